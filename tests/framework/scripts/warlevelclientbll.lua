-- Fixture: no chapter table.
function getallchapter(difficulty, vip) return 1 end
