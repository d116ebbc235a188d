-- Chapters: one chapter of one section in the demo.
function getallchapter(difficulty, vip)
  g_WarAllChapterInfo[0].chapternum = 1
  return 1
end

function getChapterByNum(section, difficulty) return 1 end
