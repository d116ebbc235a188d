-- General templates: the first generals of the demo.
local generals = {
  [1001] = { name = "关羽", profession = 1 },
  [1002] = { name = "诸葛亮", profession = 5 },
  [1003] = { name = "赵云", profession = 4 },
}

function getGeneralInfoClient(tid, star, level, degree)
  local g = generals[tid]
  if not g then return -1 end
  local out = g_GeneralClientInfo[0]
  out.name = g.name
  out.general_profession = g.profession
  out.general_small_image = "general_" .. tid .. ".png"
  out.max_class, out.max_star = 5, 5
  out.attack, out.defense, out.healthpower = 100 * level, 80 * level, 500 * level
  out.maxexp = 100 * level
  return 1
end

function getAllGeneralSimple() return 1001, 3, 1, 1002, 3, 1, 1003, 3, 1, 0 end
