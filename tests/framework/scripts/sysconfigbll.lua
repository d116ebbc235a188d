-- Fixture: what an equipment card gives when smelted.
function getTreasureCardGetExp(star, level) return 1 end
function getTreasureCardGetSliver(star, level) return 1 end
