-- Fixture: fates over the team the client hands over; records that team.
seen = seen or {}
function cleargeneral() seen.team = {} return 0 end
function addgeneral(gid, ...) table.insert(seen.team, gid) return 0 end
function intothe_fate(gid, ...) return 10, 0, 0, 0, 0, 0, 0, 0, "71&72&" end
