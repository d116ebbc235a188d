-- Fixture: marks the script folder of the decoder tests; level-dependent
-- values show the level.
fixture = fixture or {}
function pkg4PlaylevelInfos(level) return 1, 10, 20, 0, 0, 0, 0 end
function getPlayerInfo(level) return level * 100, 2, 3, 40 + level, 50, 6, 7, 8, 9, 10, 11, 12, 13, 14 end
