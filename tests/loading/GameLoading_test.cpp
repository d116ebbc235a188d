/*
 * Checks the loading scene: show() puts up a layer that loads one sheet per frame and shows an
 * n/total counter. When loading is done, it opens the target scene through the links that the
 * framework fixture records. SetUp runs a login scene first, then installs FakeSkillSheets, so
 * battle loading sees skill sheets grouped by the tens of the skill id.
 */
#include <set>

#include "../framework/FrameworkTestSupport.h"
#include "CCLabelTTF.h"
#include "data/SceneIds.h"
#include "framework/ShengJiInfoBox.h"
#include "loading/GameLoading.h"

namespace {

using velkor::CMainLoadLayer;
using velkor::CMainLoadScene;

// Skill sheets by the tens of a skill id: skills 101 and 105 share a sheet.
class FakeSkillSheets : public velkor::CSkillSheets {
public:
    void initSkillResources() override { sheets.clear(); }
    // Worked through: skills 101, 105, 201, 301 and 309 give sheets 10, 20 and 30.
    bool addSkillResource(int skill) override {
        const int sheet = skill / 10;
        if (std::find(sheets.begin(), sheets.end(), sheet) == sheets.end()) sheets.push_back(sheet);
        return true;
    }
    // Records each index asked for and fails past the last sheet.
    bool loadResource(unsigned index) override {
        loaded.push_back(index);
        return index < sheets.size();
    }
    unsigned size() override { return static_cast<unsigned>(sheets.size()); }
    std::vector<int> sheets;
    std::vector<unsigned> loaded;
};

class GameLoadingTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        auto* signIn = new TestScene(kSceneLogin);
        // Autoreleased so the director's retain keeps it alive.
        signIn->autorelease();
        cocos2d::CCDirector::sharedDirector()->runWithScene(signIn);
        frames();
        velkor::CSkillSheets::install(&skills);
    }
    void TearDown() override {
        velkor::CSkillSheets::install(nullptr);
        CMainLoadLayer::release();
        FrameworkTest::TearDown();
    }

    // Empty when the layer or its label is missing, so the comparison fails instead of
    // dereferencing null.
    static std::string counter(CMainLoadScene* scene) {
        auto* layer = scene->firstChildOf<CMainLoadLayer>();
        return layer && layer->getCounter() ? layer->getCounter()->getString() : "";
    }

    // Frames of the layer's update until the target opened (the first frame
    // only puts the new scene on the stage).
    int framesUntilOpened(CMainLoadScene* scene, std::string& lastCounter) {
        frames();
        for (int n = 1; n <= 40; ++n) {
            frames();
            lastCounter = counter(scene);
            // Counts frames after the staging one until links records a call; returns -1 after 40
            // frames.
            if (!links.calls.empty()) return n;
        }
        return -1;
    }

    // Replaces the whole play list with one play of one round, holding one step per skill.
    static void storeBattle(std::initializer_list<int> skills) {
        velkor::BATTLE_PLAY play;
        velkor::BATTLE_ROUND round;
        for (int skill : skills) {
            velkor::BATTLE_STEP step;
            step.skill = skill;
            round.steps.push_back(step);
        }
        play.rounds.push_back(round);
        GameInfo::getInstance()->getBattlePlayList() = {play};
    }

    FakeSkillSheets skills;
};

// The main sheets load once per process, so one test walks both openings.
TEST_F(GameLoadingTest, TheMainSheetsLoadOnceAFrameThenLaterOpeningsJumpStraightThere) {
    CMainLoadScene* scene = CMainLoadScene::show(kSceneShouYe);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(counter(scene), "正在更新游戏素材 0/19");
    std::string last;
    // 19 frames load, the one after opens the target through the history.
    EXPECT_EQ(framesUntilOpened(scene, last), 20);
    EXPECT_EQ(last, "正在更新游戏素材 19/19");
    EXPECT_EQ(links.calls, std::vector<std::string>{"show 400 0"});
    const auto& history = GameInfo::getInstance()->getSceneHistory();
    ASSERT_GE(history.size(), 2u);
    // The loading scene sits right under the target in the history.
    EXPECT_EQ(std::prev(history.end(), 2)->id, kSceneMainLoad);
    EXPECT_EQ(history.back().id, kSceneShouYe);

    links.calls.clear();
    GameInfo::getInstance()->pushSceneID(kSceneTeam);
    // Once the main sheets are in, show returns no scene and opens the target at once, even with
    // another scene pushed last.
    EXPECT_EQ(CMainLoadScene::show(kSceneShouYe), nullptr);
    EXPECT_EQ(links.calls, std::vector<std::string>{"show 400 0"});
    EXPECT_EQ(GameInfo::getInstance()->getLastSceneID(), kSceneShouYe);
}

TEST_F(GameLoadingTest, ABattleLoadsItsFourSheetsThenEachSkillSheetOnce) {
    storeBattle({101, 105, 201, 301, 309});
    CMainLoadScene* scene = CMainLoadScene::show(kSceneFighting);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(counter(scene), "正在加载战斗资源 0/7");
    std::string last;
    // Four battle sheets plus three skill sheets make 7 loads, so the call comes on frame 8.
    EXPECT_EQ(framesUntilOpened(scene, last), 8);
    EXPECT_EQ(last, "正在加载战斗资源 7/7");
    // Only indices 0 to 2 are asked for, so each shared sheet loads once.
    EXPECT_EQ(skills.loaded, (std::vector<unsigned>{0, 1, 2}));
    EXPECT_EQ(links.calls, std::vector<std::string>{"show 2100 0"});
}

TEST_F(GameLoadingTest, WithoutAStoredBattleOnlyTheBattleSheetsLoad) {
    GameInfo::getInstance()->getBattlePlayList().clear();
    CMainLoadScene* scene = CMainLoadScene::show(kSceneFighting);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(counter(scene), "正在加载战斗资源 0/4");
    std::string last;
    // Four loads, the target opened on frame 5, and no skill sheet asked for.
    EXPECT_EQ(framesUntilOpened(scene, last), 5);
    EXPECT_TRUE(skills.loaded.empty());
}

TEST_F(GameLoadingTest, NetworkTroubleAndLevelUpsDuringLoading) {
    storeBattle({});
    CMainLoadScene* scene = CMainLoadScene::show(kSceneFighting);
    ASSERT_NE(scene, nullptr);
    frames();
    scene->onGetUserLevelUp();
    EXPECT_TRUE(GameInfo::getInstance()->getLevelUpDelay());
    EventLog::seen().clear();
    scene->onDisconnected();
    scene->onGetMaxGameLevelTid();
    // Disconnecting and the level tid reply each send one event, in this order.
    EXPECT_EQ(EventLog::seen(), (std::vector<int>{kEventEndRequestTasks, kEventChapterLevels}));
    scene->onNetError(0);
    auto* layer = scene->firstChildOf<CMainLoadLayer>();
    ASSERT_TRUE(layer);
    bool dialog = false;
    // Scans the direct children for a network trouble dialog.
    for (unsigned i = 0; i < layer->getChildrenCount(); ++i)
        dialog = dialog || dynamic_cast<CNetLoadingInfo*>(layer->getChildren()->objectAtIndex(i));
    EXPECT_TRUE(dialog);
}

}  // namespace
