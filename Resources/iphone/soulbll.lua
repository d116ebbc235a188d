-- Card kinds by template id (1 general, 2 equipment, 3 skill, 4 formation)
-- and the display names broadcasts ask for.
local names = { [1001] = "关羽", [1002] = "诸葛亮", [1003] = "赵云" }

function GetCardType(tid)
  if tid >= 4000 then return 4 elseif tid >= 3000 then return 3 elseif tid >= 2000 then return 2 end
  return 1
end

-- A number, the name, and a non-empty text when the card is known.
function getCardDisplayInfo(id, kind)
  local name = names[id]
  if not name then return 0, "", "" end
  return 1, name, "known"
end
