#ifndef VELKOR_DATA_FEATURERECORDS_H
#define VELKOR_DATA_FEATURERECORDS_H

#include <cstdint>
#include <ctime>
#include <vector>

#include "data/UserInfo.h"

// One summary record per feature screen (challenge, exchange shop, hero
// dungeons, tower, TongQueTai, guild and guild war, bounties, gifts, world
// boss, gems) and the element types of their lists. Plain values: copying
// copies the contained lists element by element. Texts are fixed buffers of
// NUL-terminated UTF-8 (fill them with velkor::copyText); texts that start as
// "default" are set by the constructor.

struct CHALLENGE_RIVAL_INFO {
    int32_t idx = 0;
    char nick[40] = {};
    int32_t level = 0;
    int32_t combat = 0;
    int32_t tid = 0;
    int32_t star = 0;
};

struct CHALLENGE_INFO {
    int32_t values[3] = {};
    std::vector<CHALLENGE_RIVAL_INFO> rivals;
};

struct COVERT_STORE_INFO {
    int32_t pos = 0;
    int32_t tid = 0;  // the offer id
    int32_t isbuy = 0;
    int32_t timestoday = 0;
    int32_t timestotal = 0;
    int32_t gold = 0;
    int32_t type = 0;
    int32_t priceKind = 0;
    int32_t price = 0;
    int32_t goodsKind = 0;
    int32_t goodsTid = 0;
    int32_t goodsValue1 = 0;
    int32_t goodsValue2 = 0;
    int32_t countPerExchange = 0;
    int32_t cardKind = 0;
    int32_t extra = 0;
};

struct COVERT_STORE_ALLINFO {
    int32_t refreshTime = 0;  // local time of the next free refresh
    int32_t nextgold = 0;
    std::vector<COVERT_STORE_INFO> goods;
};

struct HERO_FUBEN_INFO {
    int32_t fubenGId = 0;
    int32_t openidx = 0;
    int32_t fubenTid = 0;
    int32_t opentime = 0;
    int32_t lessTotalHP = 0;
    int32_t overtime = 0;
    char nick[40] = {};
    int32_t exp4hero = 0;
    int32_t hurttimes = 0;
};

struct HERO_FUBEN_OTHER_INFO {
    int32_t tid = 0;
    int32_t count = 0;
};

struct ZONG_HERO_FUBEN_INFO {
    int32_t funbenlevel = 0;
    int32_t lastFightTime = 0;
    std::vector<HERO_FUBEN_INFO> dungeons;
};

struct ACTIVE_FUBEN_INFO {
    int32_t times = 0;  // attempts left
    int32_t tid = 0;
    int32_t levelLimit = 0;
    int32_t orderIndex = 0;  // the sort value
    char name[128] = {};
    char logo[128] = {};
};

struct TQTPLAYER_INFO {
    int32_t formationTid = 0;
    int32_t formationStar = 0;
    int32_t formationLevel = 0;
    int32_t generalTid = 0;
    int32_t generalStar = 0;
    int32_t generalLevel = 0;
    int32_t generalClasses = 0;
    int16_t formationpos = 0;
    int32_t extra = 0;
};

struct DuiHuanOnlineInfo {
    int32_t total = 0;
    int32_t today = 0;
};

struct GongHuiTempInfo {
    // The places of values[], in order.
    enum Value { kEditKind, kMemberPageMode, kPendingPosition, kFollowUpScene, kShopScroll };
    char name[256] = {};
    int32_t values[6] = {};
};

struct GongHuiStatusInfo {
    char gongHuiNick[256] = {};
    int32_t daTingLevel = 0;
    int32_t junJiChuLevel = 0;
    int32_t shopLevel = 0;
    int32_t chuZhengLevel = 0;
    int32_t cityLevel = 0;
    int32_t LianBingLevel = 0;
    int32_t GongHuiLevel = 0;
    int32_t buildLevel = 0;
    int32_t memeberNum = 0;
    int32_t GongXian = 0;
    int32_t positionID = 0;
    char gongHuiGongGao[256] = {};
};

struct GongHuiBattleYiQiDangXianInfo {
    int32_t id = 0;
    int32_t truenum4member = 0;
    int32_t memberBattle = 0;
};

struct GongHuiMemberInfo {
    char nick[128] = {};
    int32_t vipLevel = 0;
    int32_t level = 0;
    int32_t combat = 0;
    int32_t contribution = 0;
    int32_t position = 0;
    int32_t lastLoginTime = 0;
    int32_t lastDonationTime = 0;
    int32_t tid = 0;
    int32_t idx = 0;
};

struct GongHuiRankInfo {
    int32_t rank = 0;
    char name[256] = {};
    int32_t level = 0;
    int32_t supplies = 0;
    int32_t memberNum = 0;
    int32_t combat = 0;
    int32_t id = 0;
};

struct GongHuiApplicationInfo {
    int32_t idx = 0;
    char nick[40] = {};
    int32_t vipLevel = 0;
    int32_t level = 0;
    int32_t combat = 0;
    int32_t tid = 0;
};

struct GongHuiLieBiaoInfo {
    int32_t id = 0;
    int32_t level = 0;
    int32_t memberNum = 0;
    char name[128] = {};
    char declaration[128] = {};
    char leaderNick[128] = {};
    int32_t leaderVip = 0;
    int32_t leaderLevel = 0;
    int32_t combat = 0;
};

struct GongHuiWuZiInfo {
    int32_t supplies = 0;
    char nick[128] = {};
};

namespace velkor {

struct XUANSHANG_INFO {
    XUANSHANG_INFO();
    int32_t theidx = 0;
    char tonick[40];
    int16_t theglevel = 0;
    int16_t theviplevel = 0;
    int32_t combat = 0;
    int32_t GeneralTid = 0;
    int32_t extra = 0;
    int32_t times4win = 0;
    float winRate = 0;
    int32_t usegold = 0;
    int32_t timeLeft = 0;
    int32_t timeOver = 0;
    int32_t CDTine = 0;
    int32_t timelength = 0;
    int32_t suspectGid = 0;
    int32_t createserver = 0;
};

}  // namespace velkor

// The bounty list's order: the larger gold first.
bool compareXuanShangInfo(const velkor::XUANSHANG_INFO& a, const velkor::XUANSHANG_INFO& b);

namespace velkor {

struct WantedRankListInfo {
    std::vector<XUANSHANG_INFO> list;
    int16_t count = 0;
};

struct WANTEDRANK_INFO {
    WANTEDRANK_INFO();
    int32_t kind = 0;
    int32_t idx = 0;
    char nick[40];
    int32_t values[6] = {};
};

// One tier of a recharge or spend activity: seven 32-bit values in the
// activity script's order, then the row text of template activities.
struct RechargeConsumeGiftItem {
    int32_t scriptValue = 0;
    int32_t package = 0;    // the reward package id
    int32_t id = 0;         // the tier's own id, sent with a claim
    int32_t threshold = 0;  // gold to reach
    int32_t values[2] = {};
    int32_t count = 0;      // times taken; 0 = not taken
    char text[256] = {};
};

struct RechargeConsumeGiftInfo {
    int32_t nowNum = 0;
    int32_t second = 1;
    std::tm startTime{};
    std::tm endTime{};
    int32_t kind = 0;
    int16_t totalnum = 0;
    std::vector<RechargeConsumeGiftItem> items;

    // Sets the count of the first item with the id (a negative count adds
    // one instead); false when no item has the id.
    bool setItemCount(int id, int count);
};

// One gem template: names, icon, the gem it combines into and its bonus in
// each kind of equipment. Zeroed on construction.
struct GemAllInfo {
    int32_t tid = 0;
    int32_t nextTid = 0;
    int32_t star = 0;
    int32_t weaponBonus = 0;
    int32_t armorBonus = 0;
    int32_t mountBonus = 0;
    char name[64] = {};
    char holeColour[64] = {};
    char icon[64] = {};
    char weaponAttr[64] = {};
    char armorAttr[64] = {};
    char mountAttr[64] = {};
};

// One world boss and one scheduled fight against it.
struct WORLD_BOSS_INFO {
    int32_t tid = -1;  // the boss id; -1: none selected
    int32_t level = 0;
    int32_t inspireCD = 0;       // silver inspire cool-down, seconds
    int32_t inspireMaxTime = 0;  // gold inspire limit
    char name[128] = {};
    char image[128] = {};
    char introduce[256] = {};
    char nameImage[128] = {};
    char itemImage[128] = {};
    char desImage[128] = {};
    int32_t startTime = 0;  // seconds of the system clock
    int32_t endTime = 0;
};

// One TongQueTai ranking reward bracket, as the ranking reward script gives it.
struct TQTLINGJIANG_INFO {
    TQTLINGJIANG_INFO();
    int32_t tqt_tid = 0;
    int32_t tqt_max_num = 0;
    int32_t tqt_min_num = 0;
    int16_t tqt_bget = 0;
    int32_t tqt_sliver = 0;
    int32_t tqt_gold = 0;
    char tqt_name[1024];
    char tqt_rewards[1024];
    char tqt_imgname[1024];
};

struct MATERIAL_INFO {
    int16_t tid = 0;
    int16_t count = 0;
};

struct GemInfo {
    int32_t tid = 0;
    int32_t count = 0;
};

}  // namespace velkor

// The server state of one widget of an activity page.
struct WidgetInfo {
    int32_t id = 0;
    int16_t stage = 0;
    int32_t value = -1;
};

// Records reached as GameInfo::<name>.
namespace gameinfo {

struct TOWER_BASE_INFO {
    int32_t curlayer = 0;
    int32_t maxlayer = 0;
    int32_t maxlayertoday = 0;
    int32_t resettimestoday = 0;
    int32_t rebirthtimestoday = 0;
    int32_t curuselife = 0;
    int32_t inspireTimes = 0;
    int32_t unused = 0;
};

struct TOWER_RANK_INFO {
    int16_t count = 0;
    int32_t orderindex = 0;
    int32_t idx = 0;
    char nick[40] = {};
    int32_t maxlayer = 0;
    int32_t tid = 0;
    int32_t star = 0;
    int32_t glevel = 0;
    int32_t viplevel = 0;
};

struct GAME_USE_STATUS {
    int32_t values[7] = {};
};

struct BATTLE_GONGHUI_MEMBERINFO {
    int32_t side = 0;
    int32_t hpEnd = 0;
    int32_t hpStart = 0;
    int32_t tid = 0;
    int32_t warId = 0;
    char nick[256] = {};
    int32_t wins = 0;
    int32_t winner = 0;
};

struct BATTLE_GONGHUI_FIGHTING_PAIR {
    BATTLE_GONGHUI_FIGHTING_PAIR() { left.side = 1; right.side = 2; }
    int32_t MemberWiner = 0;
    int32_t MemberLoser = 0;
    BATTLE_GONGHUI_MEMBERINFO left;
    BATTLE_GONGHUI_MEMBERINFO right;
};

struct BATTLE_GONGHIU_MEMBER_FIGHTING_ALLINFO {
    int32_t nowBattleMemberToMemberIndex = 0;
    std::vector<BATTLE_GONGHUI_FIGHTING_PAIR> pairs;
};

struct BATTLE_GONGHUI_SOCIETY_INFO {
    int32_t serverID = 0;
    int32_t societyWarIdx = 0;
    int32_t num4member = 0;
    char societyNick[256] = {};
};

struct BATTLE_GONGHUI_DETAIL_4VEC {
    int32_t groupKey = 0;
    int32_t roundKey = 0;
    int32_t SocietyToSocietyIndexKey = 0;
    int32_t winnerSocietyID = 0;
    int32_t loserSocietyID = 0;
    BATTLE_GONGHUI_SOCIETY_INFO left;
    BATTLE_GONGHUI_SOCIETY_INFO right;
};

struct BATTLE_SOCIETY_STATUS {
    int32_t InfoNum = 0;
    int32_t enoughForWar = 0;
    std::vector<BATTLE_GONGHUI_DETAIL_4VEC> details;
};

struct LAST_SOCIETY_WAR_INFO {
    LAST_SOCIETY_WAR_INFO();
    int32_t bdbGetInfoRet = 0;
    int32_t toporder = 0;
    char champion[128];
    int32_t serverID = 0;
    int32_t lastorderMyGroup = 0;
    int32_t lastorderMyRound = 0;
    int32_t toporderMyGroup = 0;
    int32_t toporderMyRound = 0;
};

struct TONGQUETAI_PLAYERINFO {
    TONGQUETAI_PLAYERINFO();
    int32_t idx = 0;
    int16_t tid = 0;
    char nick[128];
    char image[64];
    int16_t star = 0;
    int16_t level = 0;
    int16_t rank = 0;
    int32_t combat = 0;
    // The cross-server list's numbers, in this order, then its nick and image.
    enum WorldValue { kWorldRank, kWorldIdx, kWorldServer, kWorldLogo, kWorldLevel, kWorldVip };
    int32_t worldValues[6] = {};
    char worldText1[128];
    char worldText2[128];
};

struct TONGQUETAI_LINGJIANG {
    TONGQUETAI_LINGJIANG();
    int32_t values[4] = {};
    char name[128];
    char image[64];
};

struct TQTZEROTIMERANK_RESULT {
    int16_t num = 0;
    int16_t rank = 0;
    int16_t isGet = 0;
    int32_t resetTime = 0;
};

struct BATTLE_RESULT_ARMYINFO {
    char name[128] = {};
    int32_t power = 0;
};

struct WORLD_BOSS_LIST_INFO {
    WORLD_BOSS_LIST_INFO();
    int32_t place = 0;
    int32_t damage = 0;
    int32_t idx = 0;
    char nick[32];
    int32_t tid = 0;
    int32_t star = 0;
    int32_t level = 0;
    int32_t vipLevel = 0;
};

struct ALL_WORLD_BOSS_HARM_INFO {
    int32_t count = 0;
    int32_t serverid = 0;
    int32_t idx = 0;
    char nick[80] = {};
    int32_t logotid = 0;
    int32_t glevel = 0;
    int32_t viplevel = 0;
    int32_t bosskind = 0;
    int32_t damage = 0;
};

struct REWARD_CENTER_STATUS_INFO {
    REWARD_CENTER_STATUS_INFO();
    int32_t id = 0;
    int32_t secondId = 0;
    int16_t tid = 0;
    int32_t value = 0;
    int32_t bagId = 0;
    char description[1024];
    char title[1024];
    char date[64];
};

struct UserUpdateInfo {
    int32_t values[3] = {};
};

struct FinalRoundInfo {
    int32_t values[4] = {};
};

}  // namespace gameinfo

#endif
