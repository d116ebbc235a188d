-- Fixture: formation templates 3000 to 3999; the bonus of a formation slot.
seen = seen or {}
function getFormationInfo(tid, level)
  if tid < 3000 or tid > 3999 then error("unknown formation " .. tid) end
  local f = g_FormaionInfo[0]
  f.name = "F" .. tid .. "L" .. level
  f.star = 4
  return 1
end
function intotheformation(...)
  seen.formationCalls = (seen.formationCalls or 0) + 1
  return 1000, 0, 0, 0, 0, 0, 0, 0
end
