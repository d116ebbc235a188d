-- The online reward: three shakes a day, the n-th after n * 10 minutes.
function getMaxMoneyTreeTime() return 3 end
function getMoneyTreeInfo(times) return times * 10, 100 + times end
