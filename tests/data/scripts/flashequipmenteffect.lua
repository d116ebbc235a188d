function flushequipmenteffect(tid, level, star) return 1, 2, 3, 4, 5, 6, 7, 8 end
