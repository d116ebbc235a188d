-- Fixture: gems below 900 exist.
function getgeminfobytid(tid)
  if tid >= 900 then error("no such gem") end
  return "Ruby", "red", "ruby.png", "attack", "defense", "speed", tid + 1, 3, 10, 20, 30
end
