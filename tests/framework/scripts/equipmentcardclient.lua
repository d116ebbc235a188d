-- Fixture: equipment 2000 to 2999; from 2500 on they belong to suit 7.
function getEquipmentInfo(tid, star, level)
  if tid < 2000 or tid > 2999 then error("unknown equipment " .. tid) end
  local e = g_EquipClientInfo[0]
  e.name = "E" .. tid
  e.small_image = "e_" .. tid .. ".png"
  e.suittid = tid >= 2500 and 7 or 0
  e.maxexp = 50
  return 1
end
