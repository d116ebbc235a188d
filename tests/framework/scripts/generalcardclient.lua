-- Fixture: generals 1000 to 1999; picture "g_<tid>.png".
function getGeneralInfoClient(tid, star, level, degree)
  if tid < 1000 or tid > 1999 then error("unknown general " .. tid) end
  local g = g_GeneralClientInfo[0]
  g.name = "G" .. tid
  g.general_small_image = "g_" .. tid .. ".png"
  return 1
end
