// Tower, boss and arena queries (the chapter table is in LocalInfo.cpp).
#include "data/GameInfo.h"
#include "data/LocalInfo.h"
#include "data/LocalInfoQuery.h"
#include "data/bindings/toolData.h"

using namespace velkor::query;
using velkor::CLocalInfo;

namespace {
constexpr Script kTowerReward{"towerbll.lua", "getTowerRewardAndBoss", "%d"};
constexpr Script kTowerInspire{"towerbll.lua", "getTowerInspireInfo", "%d%d"};
constexpr Script kTowerReset{"towerbll.lua", "getTowerResetTimesUseGold", "%d"};
constexpr Script kTowerRebirth{"towerbll.lua", "getTowerRebirthInfo", "%d"};
constexpr Script kTowerRankCount{"towerbll.lua", "getTowerRankCount", ""};
constexpr Script kTowerLevel{"towerbll.lua", "getTowerLevelLimits", ""};
constexpr Script kTowerSwiping{"towerbll.lua", "getTowerSwipingInfo", "%d%d"};
constexpr Script kTqtCd{"towerbll.lua", "getWorldTQTCDtime", ""};
constexpr Script kTqtTimes{"towerbll.lua", "getWorldTQTPKtimes", ""};
constexpr Script kTqtCleanGold{"towerbll.lua", "getWorldTQTCleanCDGold", ""};
constexpr Script kTqtUseGold{"towerbll.lua", "getWorldTQTUseGold", "%d"};
constexpr Script kHeroFuBen{"warlevelclientbll.lua", "getHeroFunBenInfo", "%d"};
constexpr Script kHeroFuBenConfig{"warlevelclientbll.lua", "getHeroFuBenConfigInfo", "%d"};
constexpr Script kOpenHeroFuBen{"herowarbll.lua", "getOpenHeroFuBenInfo", "%d%d%d"};
constexpr Script kHeroEnemies{"herowarbll.lua", "getOpenHeroFuBenNPC_HPInfo", "%d%d"};
constexpr Script kWantedConst{"sysconfigbll.lua", "getWantedDlgConstInfo", "%d"};
constexpr Script kAllBoss{"worldbossbll.lua", "getAllBosstid", ""};
constexpr Script kInspire{"worldbossbll.lua", "getInspireInfo", "%d%d%d"};
constexpr Script kBossReward{"worldbossbll.lua", "getWorldBossRewardInfoByIndex", ""};
constexpr Script kBossInfo{"worldbossbll.lua", "getWordBossInfobytid", "%d"};
constexpr Script kRankGoods{"rankgoodsconfigbll.lua", "getRankGoodsInfo", "%d"};
}  // namespace

int CLocalInfo::getTowerRewardAndBoss(int floor, int32_t* a, int32_t* b, int32_t* c) {
    // Results 1, 2 and 3 are written to a, b and c.
    return status(into<3>(kTowerReward, {{1, a}, {2, b}, {3, c}}, floor));
}

int CLocalInfo::getTowerInspireInfo(int x, int y, int32_t* a, int32_t* b, int32_t* c) {
    // Results are mapped out of order: result 3 to a, 1 to b and 2 to c.
    return status(into<3>(kTowerInspire, {{3, a}, {1, b}, {2, c}}, x, y));
}

int CLocalInfo::getTowerResetTimesUseGold(int resets, int32_t out[4]) {
    // out must hold four integers.
    return status(copyAll<4>(kTowerReset, out, resets));
}

int CLocalInfo::getTowerRebirthInfo(int rebirths, int32_t out[4]) {
    return status(copyAll<4>(kTowerRebirth, out, rebirths));
}

// count here and level below each receive a single result.
int CLocalInfo::getTowerRankCount(int32_t* count) { return status(copyAll<1>(kTowerRankCount, count)); }

int CLocalInfo::getTowerLevelLimits(int32_t* level) { return status(copyAll<1>(kTowerLevel, level)); }

int CLocalInfo::getTowerSwipingInfo(int x, int y, int32_t out[4]) {
    return status(copyAll<4>(kTowerSwiping, out, x, y));
}

int CLocalInfo::getWorldTQTCDtime() { return number(kTqtCd); }
int CLocalInfo::getWorldTQTPKtimes() { return number(kTqtTimes); }
int CLocalInfo::getWorldTQTCleanCDGold() { return number(kTqtCleanGold); }
int CLocalInfo::getWorldTQTUseGold(int bought) { return number(kTqtUseGold, bought); }

int CLocalInfo::getRankGoodsInfo(int rank, TQTLINGJIANG_INFO& info) {
    auto r = ask<1>(kRankGoods, rank);
    // On failure -1 is returned and info is left untouched.
    if (!r) return -1;
    // The fields come from the first row of g_lingjiang as filled by this call; the first result
    // is returned.
    const lingjiang& row = g_lingjiang[0];
    info.tqt_tid = row.tqt_tid;
    info.tqt_max_num = row.tqt_max_num;
    info.tqt_min_num = row.tqt_min_num;
    info.tqt_bget = row.tqt_bget;
    info.tqt_sliver = row.tqt_sliver;
    info.tqt_gold = row.tqt_gold;
    copyField(info.tqt_name, row.tqt_name, "TQTLINGJIANG_INFO.tqt_name");
    copyField(info.tqt_rewards, row.tqt_rewards, "TQTLINGJIANG_INFO.tqt_rewards");
    copyField(info.tqt_imgname, row.tqt_imgname, "TQTLINGJIANG_INFO.tqt_imgname");
    return (*r)[0];
}
// The script argument is fixed at 1.
int CLocalInfo::getHeroFunBenInfo() { return number(kHeroFuBen, 1); }

int CLocalInfo::getHeroFuBenConfigInfo(int32_t* firstValue, int32_t* secondValue) {
    return first(into<2>(kHeroFuBenConfig, {{1, firstValue}, {2, secondValue}}, 1));
}

int CLocalInfo::getOpenHeroFuBenInfo(int a, int b) {
    // The stored player level goes first, so it must be current before this is called.
    return first(ask<14>(kOpenHeroFuBen, static_cast<int>(m_playerInfo.level), a, b));
}

// Each of the nine results is handed to GameInfo as the enemy power of slot i and added up; e.g.
// 100, 200 and seven zeros store those powers and return 300.
int CLocalInfo::getOpenHeroFuBenNPC_HPInfo(int a, int b) {
    auto r = ask<9>(kHeroEnemies, a, b);
    if (!r) return -1;
    int sum = 0;
    for (int i = 0; i < 9; ++i) {
        // The cast holds only because this object is the base of a GameInfo.
        static_cast<GameInfo*>(this)->setHeroFuBenEnemyPower((*r)[i], i);
        sum += (*r)[i];
    }
    return sum;
}

int CLocalInfo::getWantedDlgConstInfo(int32_t o[8]) {
    // Results 3 and 4 are swapped: result 4 goes to o[2] and result 3 to o[3]; the rest keep their
    // order.
    return first(into<8>(kWantedConst,
                         {{1, &o[0]}, {2, &o[1]}, {4, &o[2]}, {3, &o[3]}, {5, &o[4]}, {6, &o[5]}, {7, &o[6]}, {8, &o[7]}},
                         1));
}

void CLocalInfo::getAllBosstid(int32_t* ids, std::size_t capacity) {
    auto r = ask<4096>(kAllBoss);
    // Nothing is written when the call fails or ids is null.
    if (!r || !ids) return;
    // Copying stops at capacity, at the end of the results or at the first 0; no terminator is
    // written, so entries past the last copied one keep their old values.
    for (std::size_t i = 0; i < capacity && i < r->size() && (*r)[i] != 0; ++i) ids[i] = (*r)[i];
}

int CLocalInfo::getInspireInfo(int a, int b, int c) {
    auto r = ask<7>(kInspire, a, b, c);
    // Of seven results only the fifth is returned.
    return r ? (*r)[4] : -1;
}

int CLocalInfo::getWorldBossRewardInfoByIndex(int a, int b, char* text, std::size_t capacity, int32_t* value) {
    auto r = values(kBossReward, {luaValue(a), luaValue(b)}, {luaValue(text, capacity), luaValue(0)});
    if (!r) return -1;
    // value may be null; the text goes straight into the caller's buffer.
    if (value) *value = (*r)[1].value;
    return 1;
}

int CLocalInfo::getWordBossInfobytid(int tid, WORLD_BOSS_INFO& boss) {
    // On failure -1 is returned and boss is left untouched.
    if (!row(kBossInfo, tid)) return -1;
    const worldBossInfo& in = g_worlBossInfo[0];
    // tid comes from the argument, not from the row.
    boss.tid = tid;
    boss.level = in.level;
    boss.inspireCD = in.inspireCD;
    boss.inspireMaxTime = in.inspireMaxTime;
    copyField(boss.name, in.name, "WORLD_BOSS_INFO.name");
    copyField(boss.image, in.image, "WORLD_BOSS_INFO.image");
    copyField(boss.introduce, in.introduce, "WORLD_BOSS_INFO.introduce");
    copyField(boss.nameImage, in.nameImage, "WORLD_BOSS_INFO.nameImage");
    copyField(boss.itemImage, in.itemImage, "WORLD_BOSS_INFO.itemImage");
    copyField(boss.desImage, in.desImage, "WORLD_BOSS_INFO.desImage");
    return 0;
}
