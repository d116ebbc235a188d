function getMaxMoneyTreeTime() return 3 end
