-- Fixture: fixture.dungeons event dungeons (tids 60001...), each allowing
-- three attempts a day; fixture.fail makes the call fail.
fixture = fixture or {}
function getactionfubeninfo(x)
  if fixture.fail then error("no table") end
  local n = fixture.dungeons or 3
  for i = 0, math.min(n, 20) - 1 do
    g_actionfubeninfo[i].m_tid = 60001 + i
    g_actionfubeninfo[i].m_name = "dungeon" .. i
    g_actionfubeninfo[i].m_levellimit = 10
    g_actionfubeninfo[i].m_logoImage = "logo" .. i
    g_actionfubeninfo[i].m_maxnumeveryday = 3
    g_actionfubeninfo[i].m_orderIndex = i
  end
  return n
end
