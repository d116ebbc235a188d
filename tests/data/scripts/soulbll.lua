-- Fixture: the card kind of a template by its thousand.
function GetCardType(tid)
  local kinds = { [1] = 1, [2] = 2, [6] = 3, [3] = 4 }
  return kinds[math.floor(tid / 1000)] or 9
end
