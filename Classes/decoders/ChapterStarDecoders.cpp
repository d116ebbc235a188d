// Month card replies (10116, 10165) and the chapter star, sweep and reset
// replies of the chapter screens (10118 to 10122, 10124).

#include <vector>

#include "data/GameInfo.h"
#include "decoders/CheckedReader.h"
#include "decoders/DecoderSupport.h"
#include "decoders/ScreenLinks.h"
#include "gamescene.h"
#include "msgqueue.h"
#include "taskmanage/TaskCarbonInfo.h"
#include "taskmanage/TaskManage.h"

using velkor::CheckedReader;
using velkor::RewardGoodsData;
using velkor::ScreenLinks;
using velkor::tellScene;

namespace {


// The month card record's words.
enum YueKaWord { kYueKaState, kYueKaGid, kYueKaGetFlag = 3, kYueKaIntervalBuy, kYueKaDays = 6 };
// For ret, kYueKaNone resets the state words with no rows, and kYueKaRows is followed by a row
// count. Any other ret writes the words back unchanged and still posts the event.
constexpr int kYueKaNone = 1;
constexpr int kYueKaRows = 2;

// The sweep sends ten goods counts, one per fight, so no sweep has more
// than ten fights.
constexpr int kSweepFights = 10;

void post(int event) { CTaskManage::sendEvent(event); }

void chapterRefresh() { tellScene(&gameScene::onChapterRefresh, 0); }

}  // namespace

// Words the reply does not carry keep their stored values; with several
// rows the last one stands.
void msgQueue::onGetYueKaStatu(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t ret;
    if (!r.i16("ret", ret)) return;
    GameInfo* info = GameInfo::getInstance();
    // The seven words are indexed by YueKaWord; indices 2 and 5 are never written here and go back
    // as they were read.
    int words[7];
    info->getYueKaInfo(words);
    if (ret == kYueKaNone) {
        words[kYueKaState] = 1;
        words[kYueKaGetFlag] = 0;
        words[kYueKaIntervalBuy] = 0;
    } else if (ret == kYueKaRows) {
        int16_t num;
        if (!r.i16("num", num)) return;
        for (int i = 0; i < num; ++i) {
            int32_t gid, gold, getFlag, intervalBuy, totalGold;
            int16_t cardType, days;
            if (!(r.i32("monthCardGid", gid) && r.i32("monthCardGold", gold) && r.i32("getFlag", getFlag) &&
                  r.i32("intervalBuy", intervalBuy) && r.i32("totalGetGold", totalGold) &&
                  r.i16("cardType", cardType) && r.i16("num4day", days)))
                return;
            // A failed field returns before setYueKaInfo, so nothing from this reply is stored,
            // not even earlier complete rows. gold, totalGold and cardType are read only to move
            // past them.
            words[kYueKaState] = 0;
            words[kYueKaGid] = gid;
            words[kYueKaGetFlag] = getFlag;
            words[kYueKaIntervalBuy] = intervalBuy;
            // days goes into the high half of the word and the stored low half is kept: a stored
            // 0x00030005 with days 7 becomes 0x00070005.
            const uint32_t low = static_cast<uint32_t>(words[kYueKaDays]) & 0xffffu;
            words[kYueKaDays] = static_cast<int>((static_cast<uint32_t>(static_cast<uint16_t>(days)) << 16) | low);
        }
    }
    // This line is also reached with num zero or negative, which leaves the stored words as they
    // were.
    info->setYueKaInfo(words[0], words[1], words[2], words[3], words[4], words[5], words[6]);
    post(kEventMonthCardStored);
}

void msgQueue::onGetYueKaReward(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t ret;
    int32_t gold;
    if (!(r.i16("ret", ret) && r.i32("gold", gold))) return;
    // Only gold is stored; ret is read but never tested.
    GameInfo::getInstance()->getPlayerInfo().gold = gold;
    ScreenLinks::get().onYueKaReward();
}

// A chapter listed twice keeps its first star count.
void msgQueue::onGetChapterStarInfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t count;
    if (!r.i16("count", count)) return;
    GameInfo* info = GameInfo::getInstance();
    // The stars are cleared once the count is read, so a body cut off midway keeps only the
    // chapters read before the failure and posts no event.
    info->Battle_clearStarInfo();
    for (int i = 0; i < count; ++i) {
        int32_t chapterid;
        int16_t star;
        if (!(r.i32("chapterid", chapterid) && r.i16("star", star))) return;
        info->Battle_addStarInfo(chapterid, star);
    }
    post(kEventChapterStarsStored);
}

// The goods list only has to be read past; the screen shows the new totals.
void msgQueue::onGetChapterStarReward(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t ret, kind;
    int32_t silver, gold, stamina, staminacd, pvpstamina, pvpstaminacd;
    if (!(r.i16("ret", ret) && r.i32("silver", silver) && r.i32("gold", gold) && r.i32("stamina", stamina) &&
          r.i32("staminacd", staminacd) && r.i32("pvpstamina", pvpstamina) && r.i32("pvpstaminacd", pvpstaminacd) &&
          r.i16("kind", kind)))
        return;
    GameInfo* info = GameInfo::getInstance();
    info->Battle_addStarRewardChapter(kind);
    // These totals are stored before the goods list is read, so a later failed read keeps them but
    // shows no message and refreshes nothing.
    playerBaseInfo& p = info->getPlayerInfo();
    p.silver = silver;
    p.gold = gold;
    p.stamina = static_cast<int16_t>(stamina);
    p.deltatime = staminacd;
    p.pvpstamina = static_cast<int16_t>(pvpstamina);
    p.pvpdeltatime = pvpstaminacd;
    int16_t count;
    if (!r.i16("count", count)) return;
    for (int i = 0; i < count; ++i) {
        RewardGoodsData goods;
        if (!velkor::readGoods(r, goods, velkor::kGoodsDataFields)) return;
    }
    int32_t zhanhun;
    if (!r.i32("zhanhun", zhanhun)) return;
    p.warsoul = zhanhun;
    ScreenLinks::get().showBaseLayerMessage("领取成功");
    chapterRefresh();
}

void msgQueue::onGetChapterStarRewardInfo(ac::BinaryReadStream& in) {
    GameInfo* info = GameInfo::getInstance();
    // The rewards are cleared before anything is read, so a failed count read leaves no reward
    // chapters stored.
    info->Battle_clearStarRewardChapter();
    CheckedReader r(in);
    int16_t count;
    if (!r.i16("count", count)) return;
    for (int i = 0; i < count; ++i) {
        int16_t chapterid, kind;
        if (!(r.i16("chapterid", chapterid) && r.i16("kind", kind))) return;
        // Only kind is stored; chapterid is read just to keep the cursor in step.
        info->Battle_addStarRewardChapter(kind);
    }
    post(kEventChapterRewardsStored);
}

// A fight count above ten is cut to ten: the frame gives no goods count for
// the fights past the tenth.
void msgQueue::onGetBattleRewardAfterMultiFightAtOnce(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t ret;
    if (!r.i16("ret", ret)) return;
    // Only -1 and -2 get a message; any other nonzero ret returns silently.
    if (ret != 0) {
        if (ret == -1) ScreenLinks::get().showMessageBox("扫荡失败，您的体力不足！");
        if (ret == -2) ScreenLinks::get().showMessageBox("扫荡失败，次数不够！");
        return;
    }
    velkor::PlayerProgress progress;
    if (!velkor::readProgress(r, progress, {"silver", "staminacd", "pvpstaminacd"})) return;
    // Progress is stored before the loot is read, so a failure below keeps the new totals but
    // shows no result screen and does not update the fight count.
    velkor::storeProgress(progress);
    GameInfo* info = GameInfo::getInstance();

    int16_t count, datacount;
    int16_t lostcount[kSweepFights];
    if (!r.i16("count", count)) return;
    // All ten counts are on the wire whatever count says, so all ten are read before datacount.
    for (int16_t& goodsCount : lostcount)
        if (!r.i16("lostcount[i]", goodsCount)) return;
    if (!r.i16("datacount", datacount)) return;
    // A count of 12 becomes 10 and is logged; a count of -1 becomes 0, and no loot is read.
    const int fights = velkor::boundedCount(count, kSweepFights, "count");
    std::vector<std::vector<RewardGoodsData>> loot;
    for (int fight = 0; fight < fights; ++fight) {
        std::vector<RewardGoodsData> kept;
        // A negative goods count runs no iterations.
        for (int i = 0; i < lostcount[fight]; ++i) {
            RewardGoodsData goods;
            if (!velkor::readGoods(r, goods, velkor::kGoodsDataFields)) return;
            // Goods with template id 0 are consumed from the stream but not shown.
            if (goods.tid != 0) kept.push_back(goods);
        }
        // There is one list per fight, empty lists included, so the screen gets exactly fights
        // entries.
        loot.push_back(kept);
    }
    ScreenLinks::get().showResultOfMultiFight(loot);
    const int battle = info->Battle_getCurrentBattleId();
    velkor::BATTLE_ADDSECTION record = info->Battle_getBattleInfoById(battle);
    // The level's fight count grows by the bounded number of fights: times 3 after a sweep
    // reported as 12 becomes 13.
    record.times = static_cast<int16_t>(record.times + fights);
    info->Battle_addBattleInfo(battle, record);
    CTaskCarbonInfo::autoSetup();
    post(kEventChapterSwept);
}

// The level's fights are reset whatever ret says.
void msgQueue::onGetResultOfResetBattle(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t ret;
    int32_t gold;
    if (!(r.i16("ret", ret) && r.i32("gold", gold))) return;
    GameInfo* info = GameInfo::getInstance();
    info->getPlayerInfo().gold = gold;
    const int battle = info->Battle_getCurrentBattleId();
    velkor::BATTLE_ADDSECTION record = info->Battle_getBattleInfoById(battle);
    record.times = 0;
    // The current level's record is read, changed and written back: times 5 with resetcount 1
    // becomes times 0 with resetcount 2.
    record.resetcount = static_cast<int16_t>(record.resetcount + 1);
    info->Battle_addBattleInfo(battle, record);
    chapterRefresh();
}

void msgQueue::onGetResetMultiFightCD(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t ret;
    int32_t gold;
    if (!(r.i16("ret", ret) && r.i32("gold", gold))) return;
    // On failure the reply's gold is not stored and the cool-down stays as it was.
    if (ret != 0) {
        ScreenLinks::get().showBaseLayerMessage("重置扫荡时间失败");
        return;
    }
    GameInfo* info = GameInfo::getInstance();
    info->getPlayerInfo().gold = gold;
    // The cool-down ends a second ago, so the sweep is open at once.
    info->Battle_setMultiFightCD(-1);
    ScreenLinks::get().showBaseLayerMessage("重置扫荡时间成功");
    chapterRefresh();
}
