-- Fixture: item templates; row n is item 10 * n; 4 templates in all.
function getpropscount(kind) return 4 end
function getbasicpropsbytid(tid) return math.floor(tid / 10) end
function getpropsbyindex(index, zero)
  if index < 1 or index > 4 then error("no item row " .. index) end
  local t = g_toolData[0]
  t.tool_tid = 10 * index
  t.tool_name = "item" .. index
  return 1
end
