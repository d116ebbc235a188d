-- The three first generals of a new player. The picture name carries one
-- leading character that is not part of the file name.
local generals = {
  { name = "关羽", img = "#first_general_1.png", introduce = "忠义无双，威震华夏。",
    introduce2 = "攻击力强，擅长单挑。", tid = 1001, star = 3, profession = 1 },
  { name = "诸葛亮", img = "#first_general_2.png", introduce = "运筹帷幄之中，决胜千里之外。",
    introduce2 = "法术伤害高，控制全场。", tid = 1002, star = 3, profession = 5 },
  { name = "赵云", img = "#first_general_3.png", introduce = "一身是胆，七进七出。",
    introduce2 = "速度快，闪避高。", tid = 1003, star = 3, profession = 4 },
}

local function fill(index)
  local g = generals[index]
  if not g then return -1 end
  local out = g_GeneralSelectInfo[0]
  out.name, out.img, out.introduce, out.introduce2 = g.name, g.img, g.introduce, g.introduce2
  out.tid, out.star, out.general_profession = g.tid, g.star, g.profession
  return 1
end

function getGeneral(index) return fill(index) end
function getGeneralNew(index) return fill(index) end
