-- Fixture: equipment templates 2000 to 2999 are known; the kind is tid % 10.
function getEquipmentInfo(tid, star, level)
  if tid < 2000 or tid > 2999 then error("unknown equipment " .. tid) end
  local e = g_EquipClientInfo[0]
  e.name = "E" .. tid .. "L" .. level
  e.kind = tid % 10
  e.maxexp = 50
  return 1
end
