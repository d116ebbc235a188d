/*
 * Tests two boxes. The level-up box lowers the background music to 0.3 when created. On its OK
 * button it restores full volume, clears the level-up delay flag, and either closes itself or,
 * with the guide running at level 4 but not 3, sends the player to the home scene while staying
 * attached. The network wait box closes on its button and posts event 37 only on scene id 1100.
 */
#include "framework/ShengJiInfoBox.h"

#include "FrameworkTestSupport.h"

#include <string>
#include <vector>

using namespace cocos2d;

namespace {

// Notes the music volume and the trip home the level-up box asks for.
class LevelScene : public TestScene {
public:
    // Each override records the request, so the test can read what the box asked for.
    void setBackgroundMusicVolume(float v) override { volumes.push_back(v); }
    void goToShouYeScene(bool) override { calls.push_back("home"); }
    std::vector<float> volumes;
};

class LevelUpBoxTest : public FrameworkTest {};

TEST_F(LevelUpBoxTest, OkGivesTheMusicBackAndClosesOrSendsANewPlayerHome) {
    struct Case {
        const char* name;
        int guideFlag;
        int level;
        bool home;
    };
    const Case cases[] = {
        {"guide done", 0, 12, false},
        {"guide running, level 3", 1, 3, false},
        {"guide running, level 4", 1, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelScene scene;
        GameInfo* info = GameInfo::getInstance();
        info->setNewGuideFlag(c.guideFlag);
        info->getPlayerInfo().level = static_cast<int16_t>(c.level);
        info->SetshowNewUI(true);
        info->setLevelUpDelay(true);
        info->setUserUpdateInfo(5, 300, 400);
        CShengJiInfoBox* box = CShengJiInfoBox::create(static_cast<short>(c.level));
        ASSERT_NE(box, nullptr);
        CCNode* host = CCNode::create();
        host->addChild(box, 3);
        // Creating the box alone has already turned the music down.
        EXPECT_EQ(scene.volumes, std::vector<float>{0.3f});

        CCNode* ok = CCNode::create();
        ok->setTag(1);
        CCNode* other = CCNode::create();
        other->setTag(2);
        box->onButton(other);
        EXPECT_EQ(box->getParent(), host) << "only tag 1 answers";
        box->onButton(ok);
        EXPECT_EQ(scene.volumes, (std::vector<float>{0.3f, 1.0f}));
        EXPECT_FALSE(info->getLevelUpDelay());
        // The new-UI flag is cleared only while the guide flag is 1.
        EXPECT_EQ(info->GetshowNewUI(), c.guideFlag != 1);
        EXPECT_EQ(scene.calls, c.home ? std::vector<std::string>{"home"} : std::vector<std::string>{});
        // A box that sends the player home stays under its host; otherwise it removes itself.
        EXPECT_EQ(box->getParent(), c.home ? host : nullptr);
    }
}

TEST_F(LevelUpBoxTest, TheNetworkWaitBoxRetriesTheChapterOnlyOnTheChapterScene) {
    struct Case {
        int sceneId;
        bool retries;
    };
    for (const Case& c : {Case{1100, true}, Case{400, false}}) {
        SCOPED_TRACE(c.sceneId);
        // The event log is shared, so each case starts with it empty.
        EventLog::seen().clear();
        CNetLoadingInfo* box = CNetLoadingInfo::create(c.sceneId);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getSceneId(), c.sceneId);
        CCNode* host = CCNode::create();
        host->addChild(box);
        box->onButton(nullptr);
        EXPECT_EQ(EventLog::saw(37), c.retries);
        EXPECT_EQ(box->getParent(), nullptr);
    }
}

}  // namespace
