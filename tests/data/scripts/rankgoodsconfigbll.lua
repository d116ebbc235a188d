-- Fixture: three TongQueTai reward brackets.
function getRankGoodsInfo(rank)
  local r = g_lingjiang[0]
  r.tqt_tid = 100 + rank
  r.tqt_max_num = 10 * rank
  r.tqt_name = "bracket" .. rank
  return 3
end
