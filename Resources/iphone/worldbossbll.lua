-- World bosses: none scheduled in the demo.
function getAllBosstid() return 0 end
function getWordBossInfobytid(tid) return -1 end
