-- Fixture: skills 6000 to 6999.
function getSkillInfo(tid, level)
  if tid < 6000 or tid > 6999 then error("unknown skill " .. tid) end
  g_SkillInfo[0].name = "S" .. tid
  g_SkillInfo[0].small_image = "s_" .. tid .. ".png"
  return 1
end
