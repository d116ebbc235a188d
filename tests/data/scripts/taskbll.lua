-- Fixture: the task table, rows set by the tests through `tasks`.
tasks = tasks or {}
local function fill(t)
  local m = g_missionData[0]
  m.mission_tid, m.mission_preTid, m.mission_type, m.mission_value = t[1], t[2], t[3], t[4] or 0
  m.mission_rewardNum = 0
  return 1
end
function gettaskcount() return #tasks end
function gettaskbyindex(j) return fill(tasks[j]) end
function getMissionRewardbyTasktid(tid)
  for _, t in ipairs(tasks) do
    if t[1] == tid then return fill(t) end
  end
  error("no task " .. tid)
end
