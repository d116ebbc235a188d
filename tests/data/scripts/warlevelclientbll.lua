-- Fixture: chapters; section n lies in chapter floor(n / 10) + 1.
seen = seen or {}
function getallchapter(difficulty, level) return 1 end
function getChapterByNum(section, difficulty)
  seen.chapterDifficulty = difficulty
  return math.floor(section / 10) + 1
end
