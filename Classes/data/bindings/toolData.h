/*
 * Declares plain records for tools, missions, rewards, VIP levels, world bosses and prestige
 * goods, exposed to Lua through the tolua block. missionData and activeReward embed fixed arrays
 * of rewardGoods, nine and six, each with its own count field beside it. toolData alone has a
 * member function: its init, defined in toolData.cpp, resets the record but keeps priceStepUpNum.
 */
#ifndef VELKOR_DATA_BINDINGS_TOOLDATA_H
#define VELKOR_DATA_BINDINGS_TOOLDATA_H

// Answer slots for items, missions, seven-day rewards, ranking rewards, VIP
// levels and world bosses; g_prestigegoods takes rows 0 to n-1.

#include <cstdint>
#include <string>

// tolua_begin
struct toolData {
    int16_t tool_tid;
    int16_t star;
    int16_t buy_count;
    int16_t buy_type;
    // These two are 32-bit, while the count and limit fields around them are 16-bit and hold at
    // most 32767.
    int32_t tool_velue;
    int32_t tool_listPrice;
    int16_t maxUseNumOneday;
    int16_t maxBuyNum;
    int16_t buyNumLimitEveryDay;
    int16_t playerLevelLimit;
    int16_t playerViplevelLimit;
    // The one field toolData::init carries across a reset; every other field goes back to its
    // default.
    int32_t priceStepUpNum;
    std::string tool_name;
    std::string tool_image;
    std::string tool_introduce;
    std::string tool_msg;
    void init();
};

// One reward entry; all seven fields are 16-bit, so a template id or count above 32767 does not
// fit.
struct rewardGoods {
    int16_t kind;
    int16_t Tid;
    int16_t star;
    int16_t level;
    int16_t num;
    int16_t equiptype;
    int16_t ownerTid;
};

struct missionData {
    int16_t mission_tid;
    int16_t mission_preTid;
    int16_t mission_type;
    int16_t mission_value;
    int16_t mission_packageid;
    int16_t mission_timeslimit;
    int32_t mission_exp;
    int32_t mission_gold;
    int32_t mission_silver;
    std::string mission_image;
    std::string mission_name;
    // Stored next to a fixed array of nine, so a mission holds at most nine rewards whatever this
    // says.
    int32_t mission_rewardNum;
    rewardGoods mission_rewards[9];
};

struct prestigegoods {
    int16_t tid;
    int32_t price;
    int32_t useTotalLimit;
    int32_t useLimitEveryday;
    int32_t lostbagid;
    std::string name;
    std::string image;
    std::string des;
};

struct activeReward {
    int32_t active_day;
    int32_t active_gold;
    int32_t active_sliver;
    int32_t active_losttid;
    int32_t active_rewardNum;
    int32_t active_smallpower;
    int32_t active_bigpower;
    // At most six rewards fit, whatever active_rewardNum holds.
    rewardGoods active_rewards[6];
};

struct lingjiang {
    int32_t tqt_tid;
    int32_t tqt_max_num;
    int32_t tqt_min_num;
    int16_t tqt_bget;
    int32_t tqt_sliver;
    int32_t tqt_gold;
    std::string tqt_name;
    std::string tqt_rewards;
    std::string tqt_imgname;
};

struct vipInfo {
    int32_t vipLevel;
    int32_t goldCount;
    int32_t addedSliver;
    int32_t eliteTimes;
    int32_t leaderTimes;
    int32_t convertTimes;
    int32_t useStaminaTimes;
    int32_t uerPvpstaminaTimes;
    int32_t addTreasurebowlTimes;
    std::string introduce;
    int32_t gift_id;
    int32_t gift_yuanjia;
    int32_t gift_tejia;
    int32_t gift_times;
    std::string gift_image;
    std::string gift_intro;
};

struct worldBossInfo {
    int32_t level;
    int32_t inspireCD;
    int32_t inspireMaxTime;
    std::string name;
    std::string introduce;
    std::string nameImage;
    std::string image;
    std::string itemImage;
    std::string desImage;
};

extern toolData g_toolData[1];
extern missionData g_missionData[1];
extern activeReward g_activeReward[1];
extern lingjiang g_lingjiang[1];
extern vipInfo g_vipInfo[1];
extern worldBossInfo g_worlBossInfo[1];
// Fifty rows; a longer list has no room here.
extern prestigegoods g_prestigegoods[50];
// tolua_end

#endif
