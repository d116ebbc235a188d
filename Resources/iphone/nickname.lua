-- Nicknames: random ones for the nickname screen, and the rule a chosen one
-- must pass. Names reach checknickname in GBK; only ASCII is looked at here.
local family = { "赵", "钱", "孙", "李", "周", "吴", "郑", "王" }
local given = { "云", "飞", "羽", "龙", "风", "明", "轩", "逸" }

function createanickname()
  return family[math.random(#family)] .. given[math.random(#given)] .. given[math.random(#given)]
end

local reserved = { "gm", "admin", "system" }

function checknickname(name)
  local lower = string.lower(name)
  for _, word in ipairs(reserved) do
    if string.find(lower, word, 1, true) then return 0 end
  end
  return 1
end
