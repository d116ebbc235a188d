-- Fixture: tasks below 100 are level tasks (type 1), the others achievements.
local function fill(tid)
  local m = g_missionData[0]
  m.mission_tid, m.mission_preTid, m.mission_type = tid, 0, tid < 100 and 1 or 2
  m.mission_rewardNum = 0
  return 1
end
function gettaskcount() return 0 end
function gettaskbyindex(j) error("no task row " .. j) end
function getMissionRewardbyTasktid(tid) return fill(tid) end
