-- Fixture: marks the script folder; the slot thresholds of the line-up.
fixture = fixture or {}
seen = seen or {}
function pkg4PlaylevelInfos(level) return 1, 10, 20, 0, 0, 0, 0 end
