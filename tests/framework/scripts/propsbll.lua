-- Fixture: every item template is its own row; picture frame "tool_<tid>.png".
function getbasicpropsbytid(tid) return tid end
function getpropsbyindex(index, zero)
  local t = g_toolData[0]
  t.tool_tid = index
  t.tool_name = "item" .. index
  t.tool_image = "tool_" .. index .. ".png"
  return 1
end
