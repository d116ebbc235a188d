-- Tips under the loading bar.
local tips = {
  "主公，升级武将可以提升战力。",
  "主公，每日登录可以领取奖励。",
  "主公，合理布阵是取胜的关键。",
}

function getRandomTips() return tips[math.random(#tips)] end
