-- The player's level table. Results of getPlayerInfo(level), in order: the
-- experience that ends the level, the generals allowed in the line-up, a
-- reserved value, the stamina and energy caps, the stamina a level-up gives,
-- two level-up values, the experience where the level began, and five more
-- limits of the level.
local function lineup(level) return math.min(2 + math.floor(level / 5), 7) end

function getPlayerInfo(level)
  local start = (level - 1) * level * 50
  local finish = level * (level + 1) * 50
  return finish, lineup(level), 0, 100 + level, 30, 10, 0, 0, start, 0, 0, 0, 0, 0
end

-- The levels at which the seven line-up slots open.
function pkg4PlaylevelInfos(level) return 1, 1, 5, 10, 15, 20, 25 end
