-- Fixture: every general template is known; its small image shows the tid.
function getGeneralInfoClient(tid, star, level, degree)
  local g = g_GeneralClientInfo[0]
  g.name = "G" .. tid
  g.general_small_image = "small_" .. tid .. ".png"
  g.attack = 100 + star
  return 1
end
