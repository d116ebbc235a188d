-- Fixture: formations 3000 to 3999.
function getFormationInfo(tid, level)
  if tid < 3000 or tid > 3999 then error("unknown formation " .. tid) end
  g_FormaionInfo[0].name = "F" .. tid
  g_FormaionInfo[0].small_image = "f_" .. tid .. ".png"
  return 1
end
