/*
 * Checks how the store builds a battle replay from a stream of calls. A play opens with a position
 * and collects positions until its first round, and each round collects steps that merge by source
 * key and by target key. Call order matters, because rounds and steps only land in an open play.
 * The file also checks the battle result, the maximum battle id per difficulty, star and battle
 * records, activity battle lists and results, and the length limits on the battle image and sound
 * strings.
 */
#include "StoreFixture.h"

namespace {

using BattleScript = StoreTest;

velkor::BATTLE_POS pos(int key) {
    velkor::BATTLE_POS p;
    p.pos = key;
    return p;
}

velkor::BATTLE_EFFECT effect(int health) {
    velkor::BATTLE_EFFECT e;
    e.healthpower = health;
    return e;
}

TEST_F(BattleScript, RoundsAndStepsNeedAPlay) {
    store->addBattleRound(1);
    // No play is open yet, so both calls are dropped.
    store->addBattleStep(1, 0, effect(1), 9, effect(2));
    EXPECT_TRUE(store->getBattlePlayList().empty());
}

TEST_F(BattleScript, PositionsGatherUntilTheFirstRound) {
    store->addBattlePlay(pos(0));
    // Positions join the open play until its first round; the next addBattlePlay opens a second
    // play.
    store->addBattlePos(pos(9));
    store->addBattleRound(1);
    store->addBattlePlay(pos(3));
    auto& plays = store->getBattlePlayList();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].positions.size(), 2u);
    EXPECT_EQ(plays[1].positions[0].pos, 3);
}

TEST_F(BattleScript, StepsOfOneSourceMergeAndTargetsOfOneKeyMerge) {
    store->addBattlePlay(pos(0));
    store->addBattleRound(1);
    store->addBattleStep(11, 5, effect(100), 9, effect(1));
    // addBattleEffect merges exactly as addBattleStep would.
    store->addBattleEffect(12, 5, effect(200), 9, effect(2));   // same source, same target
    store->addBattleStep(13, 5, effect(300), 10, effect(3));    // same source, new target
    store->addBattleStep(14, 6, effect(400), 9, effect(4));     // new source
    // Steps from source 5 fold into the first step, which keeps skill 11 and loses 12 and 13;
    // target 9 gathers two effects, target 10 is appended, and source 6 opens step 14.
    const auto& steps = store->getBattlePlay().rounds[0].steps;
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].skill, 11);
    ASSERT_EQ(steps[0].source.effects.size(), 1u);  // later source effects are dropped
    EXPECT_EQ(steps[0].source.effects[0].healthpower, 100);
    ASSERT_EQ(steps[0].targets.size(), 2u);
    EXPECT_EQ(steps[0].targets[0].effects.size(), 2u);
    EXPECT_EQ(steps[0].targets[1].key, 10);
    EXPECT_EQ(steps[1].skill, 14);
}

TEST_F(BattleScript, ResultKeepsItsFirstValueUnlessSavedAlone) {
    store->saveBattleOnlyRet(3);
    BATTLE_RESULT result;
    result.result = 9;
    result.exp = 50;
    // After saveBattleOnlyRet(3), a full result keeps result 3 but takes its exp of 50.
    store->setBattleRet(result);
    EXPECT_EQ(store->getBattleRet().result, 3);
    EXPECT_EQ(store->getBattleRet().exp, 50);
    // Saving the result alone leaves exp at 50.
    store->saveBattleOnlyRet(4);
    EXPECT_EQ(store->getBattleRet().exp, 50);
}

TEST_F(BattleScript, MaximumBattleByDifficulty) {
    store->Battle_setMaxBattleIdByDifficulty(10);
    store->setCarbonDegreeOfDifficulty(2);
    store->Battle_setMaxBattleIdByDifficulty(20);
    EXPECT_EQ(store->Battle_getMaxBattleIdByDifficulty(), 20);
    store->setCarbonDegreeOfDifficulty(3);
    store->Battle_setMaxBattleIdByDifficulty(30);
    // Difficulty 3 has nothing stored, so it reads 0.
    EXPECT_EQ(store->Battle_getMaxBattleIdByDifficulty(), 0);
    store->setCarbonDegreeOfDifficulty(1);
    // The value set before any difficulty was chosen reads back under difficulty 1.
    EXPECT_EQ(store->Battle_getMaxBattleIdByDifficulty(), 10);
}

TEST_F(BattleScript, StarsKeepTheFirstCountBattlesTheLast) {
    store->Battle_setStarInfo(1, 2);
    // Adding to an existing star entry keeps the first count, 2; an unknown id reads 0.
    store->Battle_addStarInfo(1, 3);
    EXPECT_EQ(store->Battle_getStarInfo(1), 2);
    EXPECT_EQ(store->Battle_getStarInfo(2), 0);
    store->Battle_addBattleInfo(7, velkor::BATTLE_ADDSECTION{1, 1, 0});
    // The second section for battle 7 replaces the first, so quality becomes 3 while the size
    // stays 1.
    store->Battle_addBattleInfo(7, velkor::BATTLE_ADDSECTION{3, 2, 1});
    EXPECT_EQ(store->Battle_getAllBattleInfoSize(), 1u);
    EXPECT_EQ(store->Battle_getBattleInfoById(7).CompleteQuality, 3);
    EXPECT_EQ(store->Battle_getBattleInfoById(8).times, 0);
}

TEST_F(BattleScript, ActivityBattlesSortBySortValue) {
    for (int v : {3, 1, 2, 1}) {
        ACTIVE_FUBEN_INFO info;
        info.orderIndex = v;
        // The tid is 10 times the sort value plus the list size at insertion, giving 30, 11, 22,
        // 13.
        info.tid = 10 * v + static_cast<int>(store->getActiveFubenInfoCount());
        store->addActiveFubenInfo(info);
    }
    store->sortActiveFubenInfo();
    std::vector<int> tids;
    for (unsigned i = 0; i < store->getActiveFubenInfoCount(); ++i) tids.push_back(store->getActiveFubenInfoByIndex(i).tid);
    // The order is ascending orderIndex, and the two entries with value 1 keep insertion order, 11
    // before 13.
    EXPECT_EQ(tids, (std::vector<int>{11, 13, 22, 30}));
    store->setActiveFubenTimes(99, 5);  // beyond the list: nothing
    store->setActiveFubenTimesByIndex(0, 5);
    EXPECT_EQ(store->getActiveFubenInfoByIndex(0).times, 5);
}

TEST_F(BattleScript, ActivityResultRowCountNeverWalksPastTheRows) {
    ACTIVE_RESULT result;
    result.rownum = 40;  // the server claims more rows than it sent
    result.rows.resize(2);
    result.rows[0].bget = 0;
    result.rows[1].bget = 1;
    // Only the two rows actually present are read, not 40.
    store->setActiveRet(result);
    // Row 0 with bget 0 marks the result unfinished.
    EXPECT_TRUE(store->hasUnfinishedActiveResult());
    result.rows[0].bget = 1;
    store->setActiveRet(result);
    // Once both rows have bget 1, no activeness reward is left.
    EXPECT_FALSE(store->hasActivenessRewardLeft());
    result.rownum = 1;  // only the first row counts
    result.rows[0].bget = 1;
    result.rows[1].bget = 0;
    store->setActiveRet(result);
    EXPECT_FALSE(store->hasUnfinishedActiveResult());
}

TEST_F(BattleScript, BattleImageAndSoundAreCutToTheirBuffers) {
    const std::string image(300, 'i');
    store->setBattleImage(image.c_str());
    // Of the 300 bytes given, 255 are kept.
    EXPECT_EQ(std::string(store->getBattleImage()).size(), 255u);
    std::string sound;
    for (int i = 0; i < 60; ++i) sound += "声";  // 180 bytes
    store->setBattleSound(sound.c_str());
    // Each character is three bytes in UTF-8, and the cut lands on a character boundary, so no
    // partial character remains.
    EXPECT_EQ(std::string(store->getBattleSound()).size(), 126u);  // 42 whole characters
}

TEST(BattleRecords, ACopiedPlayOwnsItsRounds) {
    velkor::BATTLE_PLAY play;
    play.rounds.push_back(velkor::BATTLE_ROUND{1, {velkor::BATTLE_STEP{}}});
    play.rounds[0].steps[0].source.effects.push_back(velkor::BATTLE_EFFECT{});
    play.rounds[0].steps[0].source.effects[0].buffs1.resize(4);
    velkor::BATTLE_PLAY copy = play;
    copy.rounds[0].steps[0].source.effects[0].buffs1[0].value = 5;
    // The copy owns its buffs, so changing them leaves the original at 0.
    EXPECT_EQ(play.rounds[0].steps[0].source.effects[0].buffs1[0].value, 0);
    EXPECT_FALSE(velkor::BATTLE_BUFF{}.late);
}

}  // namespace
