#ifndef VELKOR_DATA_ITEMRECORDS_H
#define VELKOR_DATA_ITEMRECORDS_H

#include <cstdint>

// Client records of items, missions, seven-day rewards and VIP levels. The
// query layer copies them out of the scripts' answer rows; the data store
// adds what the player owns. Texts are fixed buffers of NUL-terminated UTF-8
// (fill them with velkor::copyText).
namespace velkor {

// One reward entry, in wire order and width: the rewards of missions, seven-day
// rewards, reward lists of replies and the item icons. Kinds: 0 none, 1
// general, 2 equipment, 3 skill, 4 formation, 5 soul or fragment of the card
// `ownerTid`, 6 item, 7 silver, 8 gold, 9 war soul, 10 prestige, 11 equipment
// soul, 12 merit, 14 experience soul.
struct RewardEntry {
    int16_t kind = 0;
    int16_t tid = 0;
    int16_t star = 0;
    int16_t level = 0;
    int32_t count = 0;
    int16_t equiptype = 0;
    int16_t ownerTid = 0;
};

using RewardGoodsData = RewardEntry;

constexpr int kMissionRewardMax = 9;

}  // namespace velkor

// One face-down card of the card flip game: its prize and the counters the
// page shows (the newer game sends the two counters with the first card).
struct FFCard : velkor::RewardEntry {
    int32_t times = 0;
    int32_t refreshtimes = 0;
    int32_t opentimes = 0;
};

namespace velkor {

struct MissionInfo {
    int32_t mission_tid = 0;
    int32_t mission_preTid = 0;  // 0: no prerequisite
    int32_t mission_type = 0;    // 1: level task, other: achievement
    int32_t mission_value = 0;   // the player level a level task requires
    int32_t mission_packageid = 0;
    int32_t mission_timeslimit = 0;
    int32_t mission_exp = 0;
    int32_t mission_gold = 0;
    int32_t mission_silver = 0;
    char mission_image[128] = {};
    char mission_name[128] = {};
    int32_t mission_rewardNum = 0;  // never above kMissionRewardMax
    RewardEntry rewards[kMissionRewardMax];
};

constexpr int kActiveRewardMax = 6;

struct ActiveReward {
    int32_t day = 0;
    int32_t gold = 0;
    int32_t silver = 0;
    int32_t lostTid = 0;
    int32_t rewardNum = 0;  // never above kActiveRewardMax
    int32_t smallPower = 0;
    int32_t bigPower = 0;
    RewardEntry rewards[kActiveRewardMax];
};

struct InviteNumReward {
    int16_t num = 0;
    int16_t value = 0;
    char text[256] = {};
};

// A task status from the server.
struct ACHIEVEMENT_STATUS {
    int16_t tid = 0;
    int16_t times = 0;
    int16_t isComplete = 0;
    int16_t isUse = 0;
};

// One item (prop): the script's template plus the owned count and states.
struct ToolInfo {
    ToolInfo();
    int16_t tool_tid = 0;
    int16_t buy_count = 1;
    int16_t buy_type = 0;
    int32_t tool_velue = 100;
    int32_t ownedCount = 0;
    int32_t tool_listPrice = 0;
    int16_t ownedState1 = 0;
    int16_t maxUseNumOneday = 0;
    int16_t maxBuyNum = 0;
    int16_t buyNumLimitEveryDay = 0;
    int16_t ownedState2 = 0;
    char tool_name[64];
    char tool_image[64];
    char tool_introduce[512];
    char tool_msg[512] = {};
    int32_t playerViplevelLimit = 0;
    int16_t star = 2;
    int32_t priceStepUpNum = 0;
};

// The privileges of one VIP level.
struct VIP_INFO {
    int32_t vipLevel = 0;
    int32_t goldCount = 0;
    int32_t addedSliver = 0;
    int32_t eliteTimes = 0;
    int32_t leaderTimes = 0;
    int32_t convertTimes = 0;
    int32_t useStaminaTimes = 0;
    int32_t uerPvpstaminaTimes = 0;
    int32_t addTreasurebowlTimes = 0;
    char introduce[512] = {};
    int32_t gift_id = 0;
    int32_t gift_yuanjia = 0;
    int32_t gift_tejia = 0;
    int32_t gift_times = 0;
    char gift_image[64] = {};
    char gift_intro[512] = {};
};

}  // namespace velkor

using MissionInfo = velkor::MissionInfo;
using ActiveReward = velkor::ActiveReward;
using InviteNumReward = velkor::InviteNumReward;

struct ToolOtherInfo {
    int32_t values[3] = {-1, -1, -1};
};

#endif
