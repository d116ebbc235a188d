-- Fixture: the hall of level n admits n * 10 members; level 99 has no row.
function getBuildingValue(building, level)
  if level == 99 then error("no hall row") end
  return 1, 2, 3, 4, level * 10, 6, 7
end
