-- Fixture: three shakes; shake n needs n * 5 online minutes and gives gift 100 + n.
function getMaxMoneyTreeTime() return 3 end
function getMoneyTreeInfo(n)
  if n < 1 or n > 3 then error("no shake " .. n) end
  return n * 5, 100 + n
end
