function getFateinfo(tid)
  g_FateClientInfo[0].fatetid = 70
  g_FateClientInfo[0].chosen_name = "fate of " .. tid
  g_FateClientInfo[0].chosen_tid = "1001,1002"
  return 1
end
