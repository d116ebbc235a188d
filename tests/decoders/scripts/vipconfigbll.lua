-- Fixture: one VIP level per 100 gold recharged.
function getvipbytotalgold(gold) return math.floor(gold / 100) end
