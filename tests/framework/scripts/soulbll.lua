-- Fixture: the card kind of a template by its thousand; 5xxx are souls again.
function GetCardType(tid)
  local kinds = { [1] = 1, [2] = 2, [6] = 3, [3] = 4, [5] = 5 }
  return kinds[math.floor(tid / 1000)] or 9
end
