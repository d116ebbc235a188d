/*
 * Checks the battle scene's bookkeeping and its ways in and out: the range setRound and
 * setRoundNum accept, opening from a stored battle with or without a split-rows transition, going
 * home when no battle is stored, unloading skill sheets on leaving unless the battle is replayed,
 * ending request tasks on a lost connection, and opening other scenes through the scene table. The
 * fixture starts on the start scene; storeDuel feeds a war result and one round of process info
 * into the stored battle that show then reads.
 */
#include "battle/BattleTestSupport.h"

#include "CCTransition.h"
#include "battle/FightingScene.h"
#include "main/SceneCreators.h"

namespace battle_test {
namespace {

using Lines = std::vector<std::string>;

class BattleScene : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        runStartScene();
    }
    // Feeds the war result first and then one round with a single entry; the tests below open the
    // scene from this stored battle.
    static void storeDuel() {
        feed(kCmdBroadcastWarResult, resultBody({{1, 500}}, {{1, 300}}));
        feed(kCmdBroadcastWarProcessInfo, roundBody(1, {{kLower, 1, kUpper, 1, 102, 200, -100, 500}}));
    }
};

TEST_F(BattleScene, RoundsOutsideOneToTwentyAreIgnored) {
    CFightingScene* scene = new CFightingScene();
    scene->autorelease();
    // Each pair is the value set and the value then read: an out-of-range value leaves the last
    // accepted round, so 21, 0 and -3 all keep 20, while 1 is accepted again.
    const std::pair<int, int> rounds[] = {{5, 5}, {20, 20}, {21, 20}, {0, 20}, {-3, 20}, {1, 1}};
    for (const auto& [set, kept] : rounds) {
        scene->setRound(set);
        EXPECT_EQ(scene->getRound(), kept) << set;
    }
    // setRoundNum likewise rejects 25, and the scene keeps reporting 1.
    scene->setRoundNum(25);
    EXPECT_EQ(scene->getRoundNum(), 1) << "25 rounds are not counted";
    scene->setRoundNum(7);
    EXPECT_EQ(scene->getRoundNum(), 7);
}

TEST_F(BattleScene, TheSceneOpensAtOnceOrThroughTheSplitRows) {
    for (bool change : {false, true}) {
        SCOPED_TRACE(change);
        // Cleared first, so each iteration opens only the duel it stores itself.
        GameInfo::getInstance()->clearBattlePlay();
        storeDuel();
        GameInfo::getInstance()->SetShowSceneChange(change);
        CFightingScene* scene = CFightingScene::show();
        ASSERT_TRUE(scene);
        EXPECT_EQ(gameScene::getCurrentScene(), scene);
        // One frame lets the director put the new scene, or the transition wrapping it, in place
        // as the running scene.
        run(1);
        cocos2d::CCScene* running = cocos2d::CCDirector::sharedDirector()->getRunningScene();
        EXPECT_EQ(dynamic_cast<cocos2d::CCTransitionSplitRows*>(running) != nullptr, change);
        EXPECT_EQ(scene->getRoundNum(), 1);
        // Runs the transition out before the next iteration opens another scene.
        run(100);
    }
}

TEST_F(BattleScene, WithoutAStoredBattleThePlayerGoesHome) {
    // With nothing stored, show returns null and records a single loading request instead.
    EXPECT_FALSE(CFightingScene::show());
    EXPECT_EQ(ends.calls, Lines{"loading 400"});
    run(1);
    // Nothing was put on a field: the running scene has no child with the battle field tag.
    EXPECT_EQ(cocos2d::CCDirector::sharedDirector()->getRunningScene()->getChildByTag(velkor::kBattleFieldTag), nullptr);
}

TEST_F(BattleScene, LeavingTheBattleUnloadsTheSkillSheetsUnlessItIsReplayed) {
    for (bool replay : {true, false}) {
        SCOPED_TRACE(replay);
        velkor::CMgrResources* sheets = velkor::CMgrResources::getInstance();
        sheets->initSkillResources();
        sheets->addSkillResource(102);
        GameInfo::getInstance()->clearBattlePlay();
        storeDuel();
        CFightingScene::show();
        run(2);
        // The flag is set only after the battle opened, so what counts is its value when the scene
        // is left.
        GameInfo::getInstance()->setReplayFlag(replay);
        auto* next = new TestScene(kSceneShouYe);
        next->autorelease();
        cocos2d::CCDirector::sharedDirector()->replaceScene(next);
        run(2);
        // With the flag set, the one sheet added above survives leaving; without it the manager is
        // emptied.
        EXPECT_EQ(velkor::CMgrResources::getInstance()->size(), replay ? 1u : 0u);
        EXPECT_EQ(GameInfo::getInstance()->getReplayFlag(), replay) << "the flag is left as it is";
    }
}

TEST_F(BattleScene, ALostConnectionEndsTheRequestTasks) {
    storeDuel();
    CFightingScene* scene = CFightingScene::show();
    run(1);
    // The log is cleared so that only events raised by onDisconnected are seen.
    EventLog::seen().clear();
    scene->onDisconnected();
    EXPECT_TRUE(EventLog::saw(kEventEndRequestTasks));
}

TEST_F(BattleScene, ScenesOpenedFromTheBattleGoThroughTheSceneTable) {
    CFightingScene* scene = new CFightingScene();
    scene->autorelease();
    scene->goToFriendScene(true);
    scene->goToTeamScene(true);
    scene->goToXuanShangScene(true);
    scene->goToChangeScene(true, true);
    // Each call adds one show line to the test scene table, in call order.
    EXPECT_EQ(links.calls, (Lines{"show 1800 0", "show 1400 0", "show 5000 0", "show 2300 0"}));
}

// The client's road into a battle: the loading scene for 2100 loads the
// stored battle's skill sheets through the installed loader and then opens
// the battle scene through the scene table.
TEST_F(BattleScene, TheLoadingSceneLoadsTheBattlesSheetsAndOpensTheBattle) {
    // Real scene links and a real sheet loader replace the test ones for this test only; both are
    // put back at its end so that later tests get the test ones again.
    velkor::CMainSceneLinks scenes;
    velkor::CSkillSheetLoader loader;
    velkor::CSceneLinks::install(&scenes);
    velkor::CSkillSheets::install(&loader);
    // What an earlier battle left: another skill's sheet and a replay.
    velkor::CMgrResources::getInstance()->initSkillResources();
    velkor::CMgrResources::getInstance()->addSkillResource(106);
    GameInfo::getInstance()->setReplayFlag(true);
    storeDuel();

    // The loading scene is asked for the fighting scene; up to 600 frames are allowed for the
    // battle scene to become current.
    ASSERT_TRUE(velkor::CMainLoadScene::show(kSceneFighting));
    runUntil([] { return dynamic_cast<CFightingScene*>(gameScene::getCurrentScene()) != nullptr; }, 600);
    ASSERT_TRUE(dynamic_cast<CFightingScene*>(gameScene::getCurrentScene()));
    velkor::CMgrResources* sheets = velkor::CMgrResources::getInstance();
    EXPECT_EQ(sheets->size(), 1u) << "only the stored battle's sheet, in a fresh manager";
    EXPECT_TRUE(sheets->getBatchNode(6011));
    // Opening through the loading scene clears the replay flag set above.
    EXPECT_FALSE(GameInfo::getInstance()->getReplayFlag());
    // The battle gets up to 30 seconds of 60 frames to reach its end line, and exactly one step
    // line is expected on the way.
    EXPECT_LT(runUntil([&] { return trace.count("end") > 0; }), 60 * 30) << "the battle plays to its end";
    EXPECT_EQ(trace.count("step"), 1);

    velkor::CSkillSheets::install(nullptr);
    velkor::CSceneLinks::install(&links);
}

}  // namespace
}  // namespace battle_test
