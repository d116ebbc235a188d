function getTreasureCardGetExp(star, level) return 1 end
function getTreasureCardGetSliver(star, level) return 1 end
