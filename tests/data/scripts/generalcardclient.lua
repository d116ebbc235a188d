-- Fixture: general templates 1000 to 1999 are known; the name shows the tid.
function getGeneralInfoClient(tid, star, level, degree)
  if tid < 1000 or tid > 1999 then error("unknown general " .. tid) end
  local g = g_GeneralClientInfo[0]
  g.name = "G" .. tid
  g.general_large_image = "large_" .. tid .. ".png"
  g.max_class = 3
  g.attack = 100
  return 1
end
