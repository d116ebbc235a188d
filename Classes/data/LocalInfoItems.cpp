// Item, mission, reward, guide, card-draw, exchange, activity and guild
// queries.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/GoodsKinds.h"
#include "data/LocalInfo.h"
#include "data/LocalInfoQuery.h"
#include "data/StoreLinks.h"
#include "data/bindings/RewardCenterInfo.h"
#include "data/bindings/clientInfo.h"
#include "data/bindings/newGugGuideInfo.h"
#include "data/bindings/toolData.h"

using namespace velkor::query;
using velkor::CLocalInfo;
using velkor::StoreLinks;

namespace {
// Each Script names a script file, the function called in it and an argument format with one "%d"
// per integer, so kPropsRow is always called with two integers and kTaskCount with none.
constexpr Script kPropsIndex{"propsbll.lua", "getbasicpropsbytid", "%d"};
constexpr Script kPropsRow{"propsbll.lua", "getpropsbyindex", "%d%d"};
constexpr Script kPropsByTid{"propsbll.lua", "getpropsbytid", "%d"};
constexpr Script kTaskByIndex{"taskbll.lua", "gettaskbyindex", "%d"};
constexpr Script kTaskByTid{"taskbll.lua", "getMissionRewardbyTasktid", "%d"};
constexpr Script kSevenDay{"sevendayconfigbll.lua", "getActiveRewardbyDay", "%d"};
constexpr Script kPropsCount{"propsbll.lua", "getpropscount", "%d"};
constexpr Script kTaskCount{"taskbll.lua", "gettaskcount", ""};
constexpr Script kTaskFromWhere{"taskbll.lua", "getTaskFromWhere", "%d"};
constexpr Script kLoginReward{"newplayerloginrewardbll.lua", "getnewplayerloginreward", "%d"};
constexpr Script kLoginRewardDays{"newplayerloginrewardbll.lua", "getnewplayerloginrewardDays", ""};
constexpr Script kShowLost{"packages.lua", "getShowLost2", "%d"};
constexpr Script kPrestige{"prestigeconvertbll.lua", "getALLPrestigeInfo", ""};
constexpr Script kRewardCenter{"rewardcenterconfigbll.lua", "getrewardcenterInfoByTid", "%d"};
constexpr Script kRewardCenterPkg{"rewardcenterbll.lua", "getRewardCenterInfoByPKG", "%d"};
constexpr Script kRewardInfo{"rewardcenterbll.lua", "getRewardInfoClient", "%d%d"};
constexpr Script kSubStepCount{"newplayerguidebll.lua", "getsubStepCountNew", "%d%d"};
constexpr Script kSubStepInfo{"newplayerguidebll.lua", "getSubStepInfoNew", "%d%d%d"};
constexpr Script kPlotTips{"plottipsbll.lua", "getPlottipsInfoNew", "%d%d"};
constexpr Script kDrawCard{"drawcard.lua", "getDrawCardInfo", "%d"};
constexpr Script kLastRed{"drawcard.lua", "calcLastTimesOfRed", "%d"};
constexpr Script kLastGold{"drawcard.lua", "calcLastTimesOfGold", "%d"};
constexpr Script kSecretGoods{"secretgoodsbll.lua", "getSecretObjectClient", "%d"};
constexpr Script kHuodongResources{"basehuodongtemplatebll.lua", "getBaseHuodongResourecesInfo", ""};
constexpr Script kBuilding{"legionbll.lua", "getBuildingValue", "%d%d"};
constexpr Script kDonation{"legionbll.lua", "getDonationforValue", "%d%d"};
constexpr Script kAuthority{"legionbll.lua", "getAuthorityByPosition", "%d%d"};
constexpr Script kPositionHigh{"legionbll.lua", "getSocietyPositionHight", "%d"};
constexpr Script kShopRefresh{"legionbll.lua", "getSocietyShopShuaXinYuanBao", "%d"};
constexpr Script kGuildGoods{"legionshopgoodstemplatebll.lua", "getSocietyShopGoodsInfoClient", "%d"};
constexpr Script kApplyForWar{"legionbll.lua", "getScocietyManagerApplyForWar", "%d%d"};
constexpr Script kWarStatus{"societytiemopenbll.lua", "checkTodaySocietyWarStatus", "%d%d"};
constexpr Script kDayText{"societytiemopenbll.lua", "getEverydayDescription", "%d%d"};
constexpr Script kDayOtherText{"societytiemopenbll.lua", "getEverydayotherDescription", "%d%d"};
constexpr Script kLegionWar{"sysconfigbll.lua", "getlegoinswarinfo", ""};

// Only getGoodsRow uses the card-row scripts: after a successful call it reads the name and small
// picture from the first row of the matching global table. kCardKind turns a soul's owner tid into
// a card kind in showRewardGoodsText.
constexpr Script kGeneralRow{"generalcardclient.lua", "getGeneralInfoClient", "%d%d%d%d"};
constexpr Script kEquipRow{"equipmentcardclient.lua", "getEquipmentInfo", "%d%d%d"};
constexpr Script kSkillRow{"skillbll.lua", "getSkillInfo", "%d%d"};
constexpr Script kFormationRow{"formation.lua", "getFormationInfo", "%d%d"};
constexpr Script kCardKind{"soulbll.lua", "GetCardType", "%d"};

// The package script's integers are read as records of kGoodsFields values, so 100 results hold
// sixteen whole records (offsets 0 to 90) and the last four values never form one.
constexpr int kPackageResults = 100;
constexpr int kGoodsFields = 6;
// Caps for the prestige and reward-center row counts and for the story's step count.
constexpr int kPrestigeRows = 50;
constexpr int kRewardCenterRows = 100;
constexpr int kDramaSteps = 10;

// Reward rows of a mission or a seven-day reward, as many as the row says
// and the record holds.
template <std::size_t N, std::size_t M>
int32_t copyRewards(velkor::RewardEntry (&to)[N], const rewardGoods (&from)[M], int32_t count, const char* field) {
    // std::min(N, M) bounds the count by both the destination and the source array, so a row
    // claiming more rewards than either holds cannot index past them; e.g. with N = 5 and M = 4
    // the cap is 4.
    const int n = velkor::clampCount(count, static_cast<int>(std::min(N, M)), field);
    for (int i = 0; i < n; ++i) {
        to[i].kind = from[i].kind;
        to[i].tid = from[i].Tid;
        to[i].star = from[i].star;
        to[i].level = from[i].level;
        to[i].count = from[i].num;
        to[i].equiptype = from[i].equiptype;
        to[i].ownerTid = from[i].ownerTid;
    }
    return n;
}

// Reads only g_missionData[0], so it must run straight after a row() call on a task script has
// filled that row; it always returns 0 and leaves failure to its two callers.
int missionFromRow(velkor::MissionInfo& m) {
    const missionData& r = g_missionData[0];
    m.mission_tid = r.mission_tid;
    m.mission_preTid = r.mission_preTid;
    m.mission_type = r.mission_type;
    m.mission_value = r.mission_value;
    m.mission_exp = r.mission_exp;
    m.mission_gold = r.mission_gold;
    m.mission_silver = r.mission_silver;
    m.mission_packageid = r.mission_packageid;
    m.mission_timeslimit = r.mission_timeslimit;
    copyField(m.mission_image, r.mission_image, "MissionInfo.mission_image");
    copyField(m.mission_name, r.mission_name, "MissionInfo.mission_name");
    // The stored reward count is the clamped one, so it never exceeds the rewards actually copied.
    m.mission_rewardNum = copyRewards(m.rewards, r.mission_rewards, r.mission_rewardNum, "mission_rewardNum");
    return 0;
}

// The sixteen values of an exchange goods record, in declared order.
constexpr int32_t COVERT_STORE_INFO::* kGoodsValues[16] = {
    &COVERT_STORE_INFO::pos,         &COVERT_STORE_INFO::tid,         &COVERT_STORE_INFO::isbuy,
    &COVERT_STORE_INFO::timestoday,  &COVERT_STORE_INFO::timestotal,  &COVERT_STORE_INFO::gold,
    &COVERT_STORE_INFO::type,        &COVERT_STORE_INFO::priceKind,   &COVERT_STORE_INFO::price,
    &COVERT_STORE_INFO::goodsKind,   &COVERT_STORE_INFO::goodsTid,    &COVERT_STORE_INFO::goodsValue1,
    &COVERT_STORE_INFO::goodsValue2, &COVERT_STORE_INFO::countPerExchange, &COVERT_STORE_INFO::cardKind,
    &COVERT_STORE_INFO::extra};

// Exchange and guild-shop goods share one layout: {value, result} pairs; the
// kind lands in value 4 and its template id in value 5, and a soul's
// material id goes to value 7.
struct Placement {
    // Index into kGoodsValues, 0 to 15, naming which goods member is set.
    int value;
    // One-based position in the script's results; placeGoods reads r[result - 1].
    int result;
};

// Every result in kSecretPlaces is at most 12 and every one in kGuildPlaces at most 13, matching
// the ask<12> and ask<13> calls, so r[p.result - 1] stays inside r; e.g. {2, 9} copies r[8] into
// kGoodsValues[2].
template <std::size_t N, std::size_t P>
void placeGoods(CLocalInfo& info, const std::array<int, N>& r, const Placement (&places)[P],
                COVERT_STORE_INFO& goods) {
    for (const auto& p : places) goods.*kGoodsValues[p.value] = r[p.result - 1];
    // The soul check runs after all placements so values 4 and 5 already hold this record's data;
    // neither table places into value 7, so for other goods it keeps what the caller stored.
    if (goods.*kGoodsValues[4] == velkor::kGoodsSoul) {
        MaterialCard material;
        info.getSoulMaterialCard(material, goods.*kGoodsValues[5]);
        goods.*kGoodsValues[7] = material.values[0];
    }
}

// Results 3, 4 and 5 fill values 4, 5 and 6, so the third of the twelve results is the one
// compared with kGoodsSoul.
constexpr Placement kSecretPlaces[] = {{2, 9}, {3, 10}, {4, 3}, {5, 4}, {6, 5}, {8, 7}, {11, 11}, {12, 12}};
// Results 4 and 5 map straight to values 4 and 5, so the fourth of the thirteen results decides
// the soul case; result 3 goes to value 14.
constexpr Placement kGuildPlaces[] = {{14, 3}, {4, 4}, {5, 5}, {6, 6}, {8, 8}, {2, 10}, {3, 11}, {11, 12}, {12, 13}};
}  // namespace

int CLocalInfo::getbasicpropsbytid(int tid) { return number(kPropsIndex, tid); }
int CLocalInfo::getpropsbyindex(int index, ToolInfo& tool) {
    // The second script argument is always 0 here; on failure tool keeps its previous contents.
    if (!row(kPropsRow, index, 0)) return -1;
    const toolData& r = g_toolData[0];
    tool.tool_tid = r.tool_tid;
    tool.buy_count = r.buy_count;
    tool.buy_type = r.buy_type;
    tool.tool_velue = r.tool_velue;
    tool.tool_listPrice = r.tool_listPrice;
    tool.maxUseNumOneday = r.maxUseNumOneday;
    tool.maxBuyNum = r.maxBuyNum;
    tool.buyNumLimitEveryDay = r.buyNumLimitEveryDay;
    tool.playerViplevelLimit = r.playerViplevelLimit;
    tool.star = r.star;
    tool.priceStepUpNum = r.priceStepUpNum;
    copyField(tool.tool_name, r.tool_name, "ToolInfo.tool_name");
    copyField(tool.tool_image, r.tool_image, "ToolInfo.tool_image");
    copyField(tool.tool_introduce, r.tool_introduce, "ToolInfo.tool_introduce");
    copyField(tool.tool_msg, r.tool_msg, "ToolInfo.tool_msg");
    return 0;
}

// The lookup's status is not passed on: 0 comes back even when the tid has no row, and tool then
// keeps its previous contents.
int CLocalInfo::getPropsInfoByTid(int tid, ToolInfo& tool) {
    getpropsbyindex(getbasicpropsbytid(tid), tool);
    return 0;
}

int CLocalInfo::getpropsbytid(int tid, ToolOtherInfo& other) {
    // Seven results are asked for, but only results 1, 2 and 6 are kept, in values[0], values[1]
    // and values[2].
    return first(into<7>(kPropsByTid, {{1, &other.values[0]}, {2, &other.values[1]}, {6, &other.values[2]}}, tid));
}

int CLocalInfo::gettaskbyindex(int index, MissionInfo& mission) {
    // On failure -1 is returned and mission is left untouched.
    return row(kTaskByIndex, index) ? missionFromRow(mission) : -1;
}

int CLocalInfo::getMissionRewardbyTasktid(int tid, MissionInfo& mission) {
    return row(kTaskByTid, tid) ? missionFromRow(mission) : -1;
}

int CLocalInfo::getActiveRewardbyDay(int day, ActiveReward& reward) {
    // On failure reward is left untouched; the row's active_sliver becomes reward.silver.
    if (!row(kSevenDay, day)) return -1;
    const activeReward& r = g_activeReward[0];
    reward.day = r.active_day;
    reward.gold = r.active_gold;
    reward.silver = r.active_sliver;
    reward.lostTid = r.active_losttid;
    reward.smallPower = r.active_smallpower;
    reward.bigPower = r.active_bigpower;
    reward.rewardNum = copyRewards(reward.rewards, r.active_rewards, r.active_rewardNum, "active_rewardNum");
    return 0;
}

int CLocalInfo::getpropscount(int kind) { return number(kPropsCount, kind); }
int CLocalInfo::gettaskcount() { return number(kTaskCount); }

int CLocalInfo::getTaskFromWhere(int tid, std::vector<int>& places) {
    // Up to twenty numbers are asked for; places is not cleared here, so the numbers are added
    // after whatever it already holds.
    auto r = ask<20>(kTaskFromWhere, tid);
    if (r) appendUntilZero(*r, places);
    return status(r);
}

int CLocalInfo::getnewplayerloginreward(int day) { return number(kLoginReward, day); }
// Returns 0 when the script cannot be asked.
int CLocalInfo::getnewplayerloginrewardDays() { return first(ask<1>(kLoginRewardDays), 0); }

int CLocalInfo::getShowLost2(int package, BATTLE_RESULT& result) {
    // Each record is six values: kind, tid, star, an unread fourth, ownerTid and count.
    auto r = ask<kPackageResults>(kShowLost, package);
    if (!r) return -1;
    // Stops at the first record whose kind is 0 or when a whole record no longer fits; e.g.
    // results 3, 12, 2, 0, 0, 5, 0 give one item of kind 3, tid 12, star 2, count 5.
    for (int g = 0; g + kGoodsFields <= kPackageResults && (*r)[g] != 0; g += kGoodsFields) {
        BATTLE_LOST item;
        // Kind, tid, star and ownerTid are narrowed to int16_t; count stays a full int.
        item.kind = static_cast<int16_t>((*r)[g]);
        item.tid = static_cast<int16_t>((*r)[g + 1]);
        item.star = static_cast<int16_t>((*r)[g + 2]);
        item.ownerTid = static_cast<int16_t>((*r)[g + 4]);
        item.count = (*r)[g + 5];
        // result.lost is appended to and never cleared here.
        result.lost.push_back(item);
    }
    // The first record's kind is returned, so 0 means the package holds no goods.
    return (*r)[0];
}

// Returns -1 when the matching row cannot be loaded, 0 for kinds without a row (name and picture
// untouched) and 1 once the requested strings are copied; either pointer may be null.
int CLocalInfo::getGoodsRow(const RewardEntry& g, std::string* name, std::string* picture) {
    const int tid = g.tid, star = g.star, level = g.level;
    // These point into the first row of a global table that later queries refill, so the strings
    // are copied out before returning.
    const std::string* rowName = nullptr;
    const std::string* rowPicture = nullptr;
    switch (g.kind) {
        case kCardGeneral:
            if (!ask<1>(kGeneralRow, tid, star, level, 0)) return -1;
            rowName = &g_GeneralClientInfo[0].name;
            rowPicture = &g_GeneralClientInfo[0].general_small_image;
            break;
        case kCardEquip:
            if (!ask<1>(kEquipRow, tid, star, level)) return -1;
            rowName = &g_EquipClientInfo[0].name;
            rowPicture = &g_EquipClientInfo[0].small_image;
            break;
        case kCardSkill:
            if (!ask<1>(kSkillRow, tid, level)) return -1;
            rowName = &g_SkillInfo[0].name;
            rowPicture = &g_SkillInfo[0].small_image;
            break;
        case kCardFormation:
            if (!ask<1>(kFormationRow, tid, level)) return -1;
            rowName = &g_FormaionInfo[0].name;
            rowPicture = &g_FormaionInfo[0].small_image;
            break;
        case velkor::kGoodsItem:
            // The item's row index, or -1, goes to the second call, which decides.
            if (!ask<1>(kPropsRow, first(ask<1>(kPropsIndex, tid)), 0)) return -1;
            rowName = &g_toolData[0].tool_name;
            rowPicture = &g_toolData[0].tool_image;
            break;
        // For such kinds showRewardGoodsText takes the name from fixedGoods instead.
        default:
            return 0;
    }
    if (name) *name = *rowName;
    if (picture) *picture = *rowPicture;
    return 1;
}

int CLocalInfo::getALLPrestigeInfo() {
    auto r = ask<1>(kPrestige);
    // Returns the reported row count capped at 50, or -1 when the call fails.
    return r ? clampCount((*r)[0], kPrestigeRows, "getALLPrestigeInfo rows") : -1;
}

int CLocalInfo::getrewardcenterInfoByTid(int tid) {
    // The first reward-center row is reset with init() before every call, whatever the call then
    // returns.
    g_RewardCenterInfo[0].init();
    auto r = ask<1>(kRewardCenter, tid);
    return r ? clampCount((*r)[0], kRewardCenterRows, "getrewardcenterInfoByTid rows") : -1;
}

int CLocalInfo::getRewardCenterInfoByPKG(int count) { return number(kRewardCenterPkg, count); }
// Three results are asked for; only the first is used.
int CLocalInfo::getRewardInfoClient(int a, int b) { return first(ask<3>(kRewardInfo, a, b)); }
int CLocalInfo::getsubStepCountNew(int adaptType, int step) { return number(kSubStepCount, adaptType, step); }

int CLocalInfo::getSubStepInfoNew(int adaptType, int step, int subStep) {
    return first(ask<1>(kSubStepInfo, adaptType, step, subStep), 0);
}

// A place without a story leaves the story empty; a step count beyond the
// ten steps is cut to them.
int CLocalInfo::getPlottipsInfoNew(int chapter, int stage) {
    auto r = ask<1>(kPlotTips, chapter, stage);
    DramaInfo& drama = g_Plottips[0];
    // g_Plottips[0] is reset both when the call fails and when its first result is 0.
    if (!r || (*r)[0] == 0) drama.init();
    // The clamp runs on every path, including rows the script just filled, so stepcount never
    // exceeds kDramaSteps.
    drama.stepcount = clampCount(drama.stepcount, kDramaSteps, "g_Plottips.stepcount");
    return first(r);
}

// Nine results go into m_drawCardInfo; the script argument is fixed at 1.
int CLocalInfo::loadDrawCardInfo() { return status(copyAll<9>(kDrawCard, m_drawCardInfo, 1)); }
int CLocalInfo::calcLastTimesOfRed(int count) { return number(kLastRed, count); }
int CLocalInfo::calcLastTimesOfGold(int count) { return number(kLastGold, count); }

void CLocalInfo::getSecretObjectClient(int id, COVERT_STORE_INFO& goods) {
    // When the call fails goods is left untouched.
    if (auto r = ask<12>(kSecretGoods, id)) placeGoods(*this, *r, kSecretPlaces, goods);
}

void CLocalInfo::getSocietyShopGoodsInfoClient(int id, COVERT_STORE_INFO& goods) {
    if (auto r = ask<13>(kGuildGoods, id)) placeGoods(*this, *r, kGuildPlaces, goods);
}

// Entries are changed in place: a soul entry becomes the owner's card, so a second call on the
// same vector no longer treats it as a soul.
void CLocalInfo::showRewardGoodsText(const char* leading, std::vector<RewardEntry>& goods) {
    for (RewardEntry& g : goods) {
        if (g.kind == 0) continue;
        const char* prefix = "";
        if (g.kind == kGoodsSoul) {
            // The owner tid is looked up as a card kind, and the suffix for that kind is placed
            // after the name.
            g.kind = static_cast<int16_t>(number(kCardKind, static_cast<int>(g.ownerTid)));
            g.tid = g.ownerTid;
            prefix = soulSuffix(g.kind);
        }
        std::string name;
        const int row = getGoodsRow(g, &name, nullptr);
        // A row that cannot be loaded skips the entry without a message.
        if (row < 0) continue;
        if (row == 0) {
            const GoodsKind* fixed = fixedGoods(g.kind, kGoodsRewardText);
            name = fixed ? fixed->name : "";
        }
        // Stays empty for a count of 1 or less, so only larger counts are shown.
        char count[16] = "";
        if (g.count > 1) std::snprintf(count, sizeof count, "%d", g.count);
        // E.g. leading "Got ", name "Sword" and count 3 give "Got Sword X 3"; count 1 gives "Got
        // Sword" followed by three spaces.
        const std::string message = std::string(leading ? leading : "") + name + prefix + " " +
                                    (g.count > 1 ? 'X' : ' ') + " " + count;
        StoreLinks::showMessageBox(message.c_str());
    }
}

int CLocalInfo::getBaseHuodongResourecesInfo(int a, int b, BaseHuodongResourcesInfo& info) {
    // Results are gathered in got and copied to info only on success, so a failed call leaves info
    // unchanged.
    BaseHuodongResourcesInfo got;
    std::vector<luaValue> results;
    for (int i = 0; i < 8; ++i) results.emplace_back(0);
    // Text slots point straight into got's arrays, so the script's strings land there.
    for (auto& t : got.texts) results.emplace_back(t, sizeof t);
    results.emplace_back(0);
    results.emplace_back(0);
    for (auto& t : got.moreTexts) results.emplace_back(t, sizeof t);
    auto r = values(kHuodongResources, {luaValue(a), luaValue(b)}, results);
    if (!r) return -1;
    for (int i = 0; i < 8; ++i) got.values[i] = (*r)[i].value;
    // Positions 12 and 13 are the two integers after the texts only while got.texts holds four
    // entries; another size shifts them.
    got.counts[0] = (*r)[12].value;
    got.counts[1] = (*r)[13].value;
    info = got;
    return 1;
}

int CLocalInfo::getBuildingValue(int building, int level, int32_t values7[7]) {
    // values7 must hold seven integers; values8 below must hold eight.
    return first(copyAll<7>(kBuilding, values7, building, level));
}

int CLocalInfo::getDonationforValue(int a, int b, int32_t values8[8]) {
    return first(copyAll<8>(kDonation, values8, a, b));
}

int CLocalInfo::getAuthorityByPosition(int position, int right) { return number(kAuthority, position, right); }
int CLocalInfo::getSocietyPositionHight(int value) { return first(ask<4>(kPositionHigh, value)); }
int CLocalInfo::getSocietyShopShuaXinYuanBao() { return first(ask<4>(kShopRefresh, 1)); }

int CLocalInfo::getScocietyManagerApplyForWar(int a, int b, int32_t* value) {
    // Only the second of two results is written to value.
    return first(into<2>(kApplyForWar, {{2, value}}, a, b));
}

int CLocalInfo::checkTodaySocietyWarStatus(int a, int b, int32_t* value) {
    // The single result is written to value and also returned.
    return first(into<1>(kWarStatus, {{1, value}}, a, b));
}

int CLocalInfo::getEverydayDescription(char* description, std::size_t capacity, int a, int b) {
    int len = 0;
    // The written length is not passed back; the return is text's status.
    return text(kDayText, description, capacity, &len, a, b);
}

int CLocalInfo::getEverydayotherDescription(char* description, std::size_t capacity, int a, int b) {
    int len = 0;
    return text(kDayOtherText, description, capacity, &len, a, b);
}

int CLocalInfo::getlegoinswarinfo(int32_t* firstValue, int32_t* second, int32_t* third, int32_t* fourth) {
    // Both texts are parsed with atoi, so only leading digits count; e.g. "20:00" gives 20 and a
    // text without leading digits gives 0.
    char begin[64] = "", end[64] = "";
    auto r = values(kLegionWar, {luaValue(1)},
                    {luaValue(0), luaValue(begin, sizeof begin), luaValue(end, sizeof end), luaValue(0)});
    // On failure -1 is returned and none of the four outputs is written; on success all four
    // pointers must be non-null.
    if (!r) return -1;
    *firstValue = (*r)[0].value;
    *second = std::atoi(begin);
    *third = std::atoi(end);
    *fourth = (*r)[3].value;
    return 0;
}
