/*
 * Checks the chapter battle reply decoders (highest level, level rows, battle end, battle start)
 * by building bodies field by field in wire order, running them through the dispatch and then
 * reading the store, the recorded facts and the last request sent. The fixture adds two helpers on
 * the follow-up scene slot of the GongHuiTempInfo record, which decides whether the highest-level
 * reply goes on to another request. The short-frame test cuts each body at every byte to show
 * which decoders report the failure and what they have already stored.
 */
#include <ctime>

#include "decoders/CardReplyFixture.h"

namespace decoders_test {
namespace {

using Facts = std::vector<std::string>;

// Highest-level body: level tid, fights at once and cool-down seconds, 2 + 2 + 4 = 8 bytes.
Bytes maxLevel(int tid, int count, int cd) { return join({i16(tid), i16(count), i32(cd)}); }

// One level row of four shorts: tid, completion quality, fights done and resets.
Bytes level(int tid, int quality, int times, int resets) { return join({i16(tid), i16(quality), i16(times), i16(resets)}); }

// One goods row of 16 bytes: kind, tid, two fixed shorts, the count as a 32-bit value and two zero
// shorts.
Bytes goods(int kind, int tid, int count) {
    return join({i16(kind), i16(tid), i16(2), i16(3), i32(count), i16(0), i16(0)});
}

// Battle-end body: exp, gold and silver arrive as new totals, then stamina 30, its delta time 120
// and PvP stamina 8, the drop list, the quality and the first-time flag.
Bytes endWar(int exp, int gold, int silver, const std::vector<Bytes>& drops, int quality, int first) {
    return join({i16(9), i32(exp), i32(gold), i32(silver), i16(30), i32(120), i16(8), i32(60), list(drops), i16(quality),
                 i16(first)});
}

// Fixed 14-byte person row; startRound nests two person lists and two action lists, so the start
// decoder must walk nested counts.
Bytes personRow() { return join({i32(1), i16(2), i16(3), i16(4), i16(5), i16(100)}); }
Bytes actionRow() {
    return join({i32(1), i16(1), i16(1), i16(1), i16(0), i32(2), i16(2), i16(2), i16(2), i16(0), i16(1), i16(0), i16(0),
                 i16(6001), i16(50)});
}
Bytes startRound() {
    return join({list({personRow(), personRow()}), list({personRow()}), list({actionRow()}), list({actionRow()})});
}

class ChapterDecoders : public Decoder5Test {
protected:
    // Reads the whole temp record, changes only the follow-up slot and writes the record back.
    void followUp(int scene) {
        GongHuiTempInfo temp = store->getGongHuiTempInfo();
        temp.values[GongHuiTempInfo::kFollowUpScene] = scene;
        store->setGongHuiTempInfo(temp);
    }
    int followUpScene() { return store->getGongHuiTempInfo().values[GongHuiTempInfo::kFollowUpScene]; }
};

TEST_F(ChapterDecoders, HighestLevelGoesOnToTheHeroDungeonOnlyWhenItsTabAsked) {
    store->setCarbonDegreeOfDifficulty(1);
    followUp(1100);
    // The decoder takes the clock itself, so the cool-down end is bounded by before + 300 and by
    // the time after the run + 300.
    const auto before = static_cast<int>(std::time(nullptr));
    run(10046, maxLevel(120, 5, 300));
    EXPECT_TRUE(facts().empty());
    EXPECT_EQ(lastRequest(), 10224);
    EXPECT_EQ(followUpScene(), 0);
    EXPECT_EQ(store->Battle_getNormalMaxBattleId(), 120);
    EXPECT_EQ(store->Battle_getHeroMaxBattleId(), 120u);
    EXPECT_EQ(store->Battle_getMultiFightAtOnceCount(), 5);
    EXPECT_GE(store->Battle_getMultiFightCDEnd(), before + 300);
    EXPECT_LE(store->Battle_getMultiFightCDEnd(), static_cast<int>(std::time(nullptr)) + 300);

    // Clears the recorded request so that lastRequest() returning 0 proves that this second reply
    // sent nothing.
    Session::getInstance()->snClear();
    run(10046, maxLevel(121, 5, 0));
    EXPECT_EQ(facts(), Facts{"onGetMaxGameLevelTid"});
    EXPECT_EQ(lastRequest(), 0);

    // With difficulty 3 the reply raises only the hero maximum, to 130, and the normal maximum
    // stays at 121 from the run before.
    store->setCarbonDegreeOfDifficulty(3);
    run(10046, maxLevel(130, 5, 0));
    EXPECT_EQ(store->Battle_getNormalMaxBattleId(), 121) << "difficulty 3 keeps no maximum of its own";
    EXPECT_EQ(store->Battle_getHeroMaxBattleId(), 130u);
}

// The row stored for id 1 beforehand is gone afterwards; tid 5 appears twice, so the three rows
// leave two entries.
TEST_F(ChapterDecoders, LevelRowsReplaceTheLevelMap) {
    store->Battle_addBattleInfo(1, velkor::BATTLE_ADDSECTION{3, 1, 0});
    run(10047, list({level(5, 2, 1, 0), level(6, 3, 2, 1), level(5, 1, 4, 2)}));
    EXPECT_EQ(facts(), Facts{"event 41"});
    EXPECT_EQ(store->Battle_getAllBattleInfoSize(), 2u);
    const velkor::BATTLE_ADDSECTION five = store->Battle_getBattleInfoById(5);
    EXPECT_EQ(five.CompleteQuality, 1) << "the later row for a level wins";
    EXPECT_EQ(five.times, 4);
    EXPECT_EQ(five.resetcount, 2);

    // An empty list still raises event 41 and leaves the level map empty.
    run(10047, list({}));
    EXPECT_EQ(facts(), Facts{"event 41"});
    EXPECT_EQ(store->Battle_getAllBattleInfoSize(), 0u);
}

// The player holds exp 1000 and silver 5000, so totals of 1250 and 4800 give a result of +250 exp
// and -200 silver; the empty goods row is still kept as a loss.
TEST_F(ChapterDecoders, TheEndOfAChapterBattleStoresWhatWasWonAndStartsThePlayback) {
    playerBaseInfo& p = store->getPlayerInfo();
    p.exp = 1000;
    p.silver = 5000;
    p.level = 12;
    store->saveBattleOnlyRet(3);
    store->Battle_setStarInfo(1, 3);
    run(10048, endWar(1250, 77, 4800, {goods(6, 10100, 2), goods(0, 0, 0)}, 3, 2));
    EXPECT_EQ(facts(), Facts{"goToFight"});
    const BATTLE_RESULT& r = store->getBattleRet();
    EXPECT_EQ(r.result, 3) << "the code of the battle result frame stays";
    EXPECT_EQ(r.exp, 250);
    EXPECT_EQ(r.silver, -200);
    EXPECT_EQ(r.completeQuality, 3);
    EXPECT_TRUE(r.isFirst2threestar);
    ASSERT_EQ(r.lost.size(), 2u);
    EXPECT_EQ(r.lost[0].kind, 6);
    EXPECT_EQ(r.lost[0].tid, 10100);
    EXPECT_EQ(r.lost[0].count, 2);
    EXPECT_EQ(p.exp, 1250);
    EXPECT_EQ(p.silver, 4800);
    EXPECT_EQ(p.gold, 77);
    EXPECT_EQ(p.stamina, 30);
    EXPECT_EQ(p.deltatime, 120);
    EXPECT_EQ(p.pvpstamina, 8);
    EXPECT_EQ(p.level, 12);
    EXPECT_EQ(store->Battle_getStarInfo(1), 0);
}

// Two rounds, zero rounds and a 10027 body are all consumed without any fact.
TEST_F(ChapterDecoders, TheBattleStartIsReadToItsEndAndDropped) {
    run(10026, join({i16(1), i16(2), startRound(), startRound()}));
    EXPECT_TRUE(facts().empty());
    run(10026, join({i16(1), i16(0)}));
    EXPECT_TRUE(facts().empty());
    run(10027, i32(5));
    EXPECT_TRUE(facts().empty());
}

TEST_F(ChapterDecoders, ShortFrames) {
    expectEveryCutFails(10026, join({i16(1), i16(1), startRound()}), "", true);
    expectEveryCutFails(10047, list({level(5, 2, 1, 0)}), "event 41", true);
    // Each cut starts with 3 stars on chapter 1; the checks after the loop see the store of the
    // final cut, one byte short, where gold, losses and stars are all untouched.
    expectEveryCutFails(10048, endWar(1250, 77, 4800, {goods(6, 10100, 2)}, 3, 2), "goToFight", false,
                        [this] { store->Battle_setStarInfo(1, 3); });
    EXPECT_EQ(store->getPlayerInfo().gold, 0);
    EXPECT_TRUE(store->getBattleRet().lost.empty());
    EXPECT_EQ(store->Battle_getStarInfo(1), 3);

    // Only the highest level is quiet; it is stored before the rest is read.
    const Bytes body = maxLevel(120, 5, 300);
    for (size_t cut = 0; cut < body.size(); ++cut) {
        SCOPED_TRACE("cut at byte " + std::to_string(cut));
        SetUp();
        store->setCarbonDegreeOfDifficulty(1);
        run(10046, Bytes(body.begin(), body.begin() + static_cast<long>(cut)));
        // Cuts of 0 or 1 byte cannot hold the tid, so no box and no maximum appear; from 2 bytes
        // on, 120 is stored and the box shows.
        EXPECT_EQ(saw("box BUG 协议解析问题"), cut >= 2);
        EXPECT_EQ(store->Battle_getNormalMaxBattleId(), cut >= 2 ? 120 : 0);
        EXPECT_FALSE(saw("onGetMaxGameLevelTid"));
    }
}

}  // namespace
}  // namespace decoders_test
