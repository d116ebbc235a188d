-- Fixture: every general template is known; its small image shows the tid;
-- every template has five stars at most.
function getGeneralInfoClient(tid, star, level, degree)
  local g = g_GeneralClientInfo[0]
  g.name = "G" .. tid
  g.general_small_image = "small_" .. tid .. ".png"
  g.attack = 100 + star
  g.max_star = 5
  return 1
end
