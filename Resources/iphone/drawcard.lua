-- Card draws: how many more draws until the next red and gold card.
function calcLastTimesOfRed(total) return 10 - total % 10 end
function calcLastTimesOfGold(times) return 5 - times % 5 end
function getDrawCardInfo(kind) return 0, 0, 0, 0, 0, 0, 0, 0, 0 end
