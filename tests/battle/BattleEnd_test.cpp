/*
 * Checks how a stored battle ends: which ending screens it shows, which end branches the trace
 * records, whether the stored plays are kept, and how the result report's replay and close buttons
 * behave. The tests use the fixture's helpers: feed to hand in server messages, run and runUntil
 * to step frames, trace to collect log lines, and the ends and links recorders to see which scenes
 * are asked for. The table test resets GameInfo, the recorders and the trace for each row because
 * one fixture instance serves them all.
 */
#include "battle/BattleTestSupport.h"

namespace battle_test {
namespace {

using Lines = std::vector<std::string>;

class BattleEnd : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Every test starts from the start scene being shown.
        runStartScene();
    }
    // Both sides keep generals standing.
    static void storeBattle(bool finalRound) {
        // The war result is fed before the round's process info; finalRound goes into the result
        // body and selects the final-round ending.
        feed(kCmdBroadcastWarResult, resultBody({{1, 500}, {2, 400}}, {{1, 300}, {5, 200}}, finalRound));
        feed(kCmdBroadcastWarProcessInfo, roundBody(1, {{kLower, 1, kUpper, 1, 102, 150, -150, 500}}));
    }
};

TEST_F(BattleEnd, AnEndedBattleLeadsOnceToWhereItsEndSays) {
    struct Case {
        const char* name;
        bool finalRound;
        int preScene;
        bool newest;
        bool storyPlays;
        Lines endings;
        Lines branches;
        bool playsKept;
    };
    const Case cases[] = {
        {"both sides standing with the final-round flag", true, kSceneBattle, false, false, {"result"},
         {"end 1", "end 4"}, true},
        {"the same, replayed from a message", true, kSceneMessageReplay, false, false, {"loading 2000"},
         {"end 1", "end 2"}, false},
        {"the newest stage without a story", false, kSceneBattle, true, false, {"story 9 3", "result"}, {"end 3"},
         true},
        {"the newest stage with a story", false, kSceneBattle, true, true, {"story 9 3"}, {"end 3"}, true},
        {"any other battle", false, kSceneBattle, false, false, {"result"}, {"end 4"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameInfo* info = GameInfo::getInstance();
        info->clearBattlePlay();
        info->setPreSceneID(c.preScene);
        info->setCarbonDegreeOfDifficulty(1);
        info->Battle_setCurrentBattleId(9);
        // A maximum battle id equal to the current id 9 makes this the newest stage; 30 makes it
        // an older one.
        info->Battle_setMaxBattleIdByDifficulty(c.newest ? 9 : 30);
        ends.calls.clear();
        ends.storyPlays = c.storyPlays;
        trace.lines.clear();
        storeBattle(c.finalRound);
        // The story at the start of the battle plays none; the end's as the row says.
        ends.storyPlays = false;
        trace.onLine = [&](const std::string& line) {
            if (line.rfind("step", 0) == 0) ends.storyPlays = c.storyPlays;
        };
        ASSERT_TRUE(CFightingScene::show());
        // The first "end" line must come within 1800 frames.
        ASSERT_LT(runUntil([&] { return trace.count("end") > 0; }), 60 * 30);
        trace.onLine = nullptr;
        // The frame of the first "end" line, against which the final round's length is measured.
        const int ended = trace.frame;
        if (c.finalRound) {
            ASSERT_EQ(endings(), Lines{"final round"});
            // The final-round screen gets up to 600 frames to give way before the timing is
            // checked.
            runUntil([&] { return endings() != Lines{"final round"}; }, 600);
            // The clash ends 4.55 s after the final round started.
            EXPECT_NEAR(seconds(trace.frame - ended), 4.55f, 2 * kStep);
        }
        // 240 more frames let the endings that follow the end branch appear.
        run(240);
        Lines endedIn = endings();
        // On the newest stage the first recorded ending is the start's story, so it is dropped
        // before comparing.
        if (c.newest) endedIn.erase(endedIn.begin());  // the start's story
        EXPECT_EQ(endedIn, c.endings);
        EXPECT_EQ(trace.matching("end"), c.branches);
        EXPECT_EQ(!info->getBattlePlayList().empty(), c.playsKept);
    }
}

// The scene table's battle row, as the client installs it.
class ReplayLinks : public RecordingLinks {
public:
    void showScene(int id, int arg) override {
        RecordingLinks::showScene(id, arg);
        // Showing the fighting scene id also starts the battle, so a replay requested through the
        // links actually plays.
        if (id == kSceneFighting) CFightingScene::show();
    }
};

TEST_F(BattleEnd, AReplayPlaysTheStoredBattleAgainOverTheLoadedSheets) {
    ReplayLinks replays;
    velkor::CSceneLinks::install(&replays);
    velkor::CMgrResources* sheets = velkor::CMgrResources::getInstance();
    sheets->initSkillResources();
    sheets->addSkillResource(102);
    sheets->loadResource(0);
    storeBattle(false);
    CFightingScene::show();
    ASSERT_LT(runUntil([&] { return endings() == Lines{"result"}; }), 60 * 30);

    CBattleResult* shown = nullptr;
    cocos2d::CCArray* children = gameScene::getCurrentScene()->firstChildOf<velkor::CBaseLayer>()->getChildren();
    for (unsigned i = 0; i < children->count(); ++i)
        if (auto* r = dynamic_cast<CBattleResult*>(children->objectAtIndex(i))) shown = r;
    ASSERT_TRUE(shown);
    cocos2d::CCNode* replay = cocos2d::CCNode::create();
    replay->setTag(CBattleResult::kReplay);
    trace.lines.clear();
    // menuCallback is handed a bare node carrying the replay tag as its sender.
    shown->menuCallback(replay);
    EXPECT_EQ(replays.calls, Lines{"show 2100 0"});
    EXPECT_TRUE(GameInfo::getInstance()->getReplayFlag());
    ASSERT_LT(runUntil([&] { return endings() == Lines{"result"}; }), 60 * 30) << "the replay plays to its end";
    // The trace was cleared before the replay, so exactly one "step" means the replay played the
    // stored battle's one round.
    EXPECT_EQ(trace.count("step"), 1);
    EXPECT_EQ(sheets->size(), 1u) << "the sheets stay loaded for the replay";
    EXPECT_TRUE(sheets->getBatchNode(6011));
    EXPECT_FALSE(GameInfo::getInstance()->getBattlePlayList().empty());
    EXPECT_FALSE(GameInfo::getInstance()->getReplayFlag()) << "the replay's report clears the flag";
    // The fixture's own links are reinstalled because replays is a local that is destroyed when
    // the test ends.
    velkor::CSceneLinks::install(&links);
}

TEST_F(BattleEnd, WithoutAStoredBattleReplayDoesNothing) {
    GameInfo::getInstance()->setPreSceneID(kSceneShouYe);
    CBattleResult* report = CBattleResult::create();
    gameScene::getCurrentScene()->addChild(report);
    // Close is pressed before replay, so close's request is recorded whatever replay does.
    for (int tag : {CBattleResult::kClose, CBattleResult::kReplay}) {
        cocos2d::CCNode* button = cocos2d::CCNode::create();
        button->setTag(tag);
        report->menuCallback(button);
    }
    // The close goes home through the ends recorder, while the replay asks the links for nothing.
    EXPECT_EQ(ends.calls, Lines{"loading 400"}) << "an unlisted scene's close goes home";
    EXPECT_TRUE(links.calls.empty()) << "no battle scene without a battle";
    EXPECT_FALSE(GameInfo::getInstance()->getReplayFlag());
}

}  // namespace
}  // namespace battle_test
