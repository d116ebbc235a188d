-- Fixture: general 1777 is the one special card.
function get3sInfobyCardTid(tid) return tid == 1777 and 1 or 0 end
