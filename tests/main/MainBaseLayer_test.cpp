/*
 * Tests the main screens' base layer. It covers which button bar a screen gets by its scene id and
 * which requests and busy locks the first screen after a sign-in sends. It also covers how the
 * world boss table is read from a script, the pending level-up box, the stamina strip's counter,
 * and the state cleared before a jump. Screen turns a base layer into one built through
 * initMainLayer(false). running puts that layer on a new main scene, makes the scene the
 * director's running one and advances frames before the checks. SetUp clears the fake session for
 * each test.
 */
#include <fstream>

#include "../framework/FrameworkTestSupport.h"
#include "CCLabelTTF.h"
#include "data/bindings/Bindings.h"
#include "support/TempDir.h"
#include "data/SceneIds.h"
#include "framework/ShengJiInfoBox.h"
#include "main/MainBackLayer.h"
#include "main/MainBaseLayer.h"
#include "main/MainButtonLayer.h"
#include "main/MainScene.h"
#include "taskmanage/TaskEvents.h"
#include "tcpengine/session.h"

namespace {

using velkor::CBaseInfoLayer;
using velkor::CMainBaseLayer;

template <class Layer>
class Screen : public Layer {
public:
    static Screen* make() {
        auto* s = new Screen();
        s->init();
        s->autorelease();
        return s;
    }
    // Every Screen's init is initMainLayer(false), so the bars and first-screen fetches checked
    // below come from that call.
    bool init() override { return this->initMainLayer(false); }
};

class MainBaseLayerTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Session::getInstance()->snClear();
    }

    // A main scene of that id running with the layer on it.
    template <class Layer>
    Layer* running(int16_t id, Layer* (*make)()) {
        auto* scene = new velkor::CMainScene(id);
        scene->init();
        scene->autorelease();
        Layer* layer = make();
        scene->addChild(layer);
        cocos2d::CCDirector* d = cocos2d::CCDirector::sharedDirector();
        // The first scene must be started with runWithScene; after that, replaceScene swaps out
        // the running one.
        if (d->getRunningScene()) d->replaceScene(scene);
        else d->runWithScene(scene);
        // Frames are advanced so the scene change takes effect and the layer's entry work has run
        // before the caller checks it.
        frames();
        return layer;
    }
};

TEST_F(MainBaseLayerTest, GuildScreensTakeTheGuildBarOthersTheBottomBar) {
    struct Case {
        int16_t id;
        bool guild;
    };
    // The three guild ids get only the guild bar, while home and team get only the bottom bar.
    // Every one of them has a message layer.
    for (const Case c : {Case{kSceneShouYe, false}, Case{kSceneConsortiaMain, true}, Case{kSceneCraftGongHuiBattle, true},
                         Case{kSceneTeam, false}, Case{kSceneConsortiaChuZhengStatus, true}}) {
        SCOPED_TRACE(c.id);
        auto* layer = running<Screen<CMainBaseLayer>>(c.id, &Screen<CMainBaseLayer>::make);
        EXPECT_EQ(layer->getGuildButtonLayer() != nullptr, c.guild);
        EXPECT_EQ(layer->getButtonLayer() != nullptr, !c.guild);
        ASSERT_TRUE(layer->getMessageLayer());
        // The bottom bar hides and shows; the guild bar stays.
        layer->hideButtonLayer();
        // Checked only without the guild bar, because guild screens have no bottom bar to hide.
        if (!c.guild) EXPECT_FALSE(layer->getButtonLayer()->isVisible());
        layer->showButtonLayer();
        if (!c.guild) EXPECT_TRUE(layer->getButtonLayer()->isVisible());
    }
}

TEST_F(MainBaseLayerTest, TheFirstBackLayerOfASignInFetchesOnceAndTheFirstBarOfTheProcessAsksOnce) {
    GameInfo::getInstance()->init();  // a sign-in: every guard at 0
    // Reset so the counts below reflect only the bars this test builds.
    velkor::g_buttonBarCount = 0;
    CTaskManage::sendEvent(kEventEndRequestTasks);  // no task of an earlier test answers
    // Runs the task manager once so the end event is handled before the log is cleared.
    CTaskManage::getInstance()->update();
    EventLog::seen().clear();
    running<Screen<CMainBaseLayer>>(kSceneShouYe, &Screen<CMainBaseLayer>::make);
    const std::vector<int> first = EventLog::seen();
    // Counts how often an event id was logged while the first screen was set up.
    auto count = [&](int id) { return std::count(first.begin(), first.end(), id); };
    EXPECT_EQ(count(kEventItemsRequest), 1);
    EXPECT_EQ(count(kEventServerTimeAsked), 1);
    // Login gift, companions, money tree, seven days, the midnight ranking
    // and the item and server-time tasks take the busy state; the player's
    // new values do not.
    EXPECT_EQ(count(kEventBusyLock), 7);
    // The boss list is loaded once for the sign-in.
    EXPECT_EQ(g_worldBossListLoaded, 1);
    EXPECT_EQ(velkor::g_buttonBarCount, 1);

    // The replies came: a later screen asks for nothing again.
    g_loginGiftReplies = g_coinTreeReplies = g_activeResultReplies = 1;
    EventLog::seen().clear();
    running<Screen<CMainBaseLayer>>(kSceneTeam, &Screen<CMainBaseLayer>::make);
    EXPECT_TRUE(EventLog::seen().empty());
    EXPECT_EQ(g_worldBossListLoaded, 1);
    EXPECT_EQ(velkor::g_buttonBarCount, 2);
}

// The first back layer reads the scripts' boss table up to its first 0, and
// never more than the table's room, however many the script answers.
TEST_F(MainBaseLayerTest, TheWorldBossTableStopsAtItsFirstZeroOrAtAHundred) {
    TempDir scripts;
    CToLua* bridge = CToLua::getInstance();
    // Scripts are looked up in the temporary folder, and the file there is rewritten for each
    // case.
    bridge->setScriptFolders({scripts.path().string()});
    struct Case {
        const char* name;
        const char* ids;  // a Lua expression for the list the script answers
        size_t kept;
    };
    const Case cases[] = {
        {"up to the first 0", "{ 11, 12, 13, 0, 15 }", 3},
        {"a hundred and twenty", "(function() local t = {} for i = 1, 120 do t[i] = i end return t end)()", 100},
        {"none", "{}", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // getAllBosstid returns the case's list unpacked, so the script answers with as many
        // values as the list holds. Every boss info call answers 1.
        std::ofstream(scripts.path() / "worldbossbll.lua")
            << "function getAllBosstid() return unpack(" << c.ids << ") end\n"
               "function getWordBossInfobytid(tid) return 1 end\n";
        // The bridge is reinitialised and rebound for each case, so the freshly written script is
        // the one that answers.
        bridge->init(scripts.path().string().c_str());
        velkor::openBindings(bridge->getLuaState());
        GameInfo::getInstance()->init();  // a sign-in: the table is read again
        running<Screen<CMainBaseLayer>>(kSceneShouYe, &Screen<CMainBaseLayer>::make);
        EXPECT_EQ(GameInfo::getInstance()->getWorldBossScheduleVec().size(), c.kept);
        // The Lua state is closed per case so the next init starts clean. The folders are reset
        // after the loop so later tests find no temporary scripts.
        bridge->closeLuaState();
    }
    bridge->setScriptFolders({});
}

TEST_F(MainBaseLayerTest, APendingLevelUpShowsItsBoxOnEveryScreenUntilClosed) {
    GameInfo* info = GameInfo::getInstance();
    // With the delay set, the home screen adds exactly one CShengJiInfoBox child. Once the delay
    // is cleared, the next screen adds none.
    info->setLevelUpDelay(true);
    info->getPlayerInfo().level = 12;
    auto* layer = running<Screen<CMainBaseLayer>>(kSceneShouYe, &Screen<CMainBaseLayer>::make);
    int boxes = 0;
    for (unsigned i = 0; i < layer->getChildrenCount(); ++i)
        if (dynamic_cast<CShengJiInfoBox*>(layer->getChildren()->objectAtIndex(i))) ++boxes;
    EXPECT_EQ(boxes, 1);
    info->setLevelUpDelay(false);
    layer = running<Screen<CMainBaseLayer>>(kSceneTeam, &Screen<CMainBaseLayer>::make);
    for (unsigned i = 0; i < layer->getChildrenCount(); ++i)
        EXPECT_EQ(dynamic_cast<CShengJiInfoBox*>(layer->getChildren()->objectAtIndex(i)), nullptr);
}

// An info strip whose init shows the stamina counter, so the test can read the counter's label and
// caption.
class StaminaStrip : public CBaseInfoLayer {
public:
    static StaminaStrip* make() {
        auto* s = new StaminaStrip();
        s->init();
        s->autorelease();
        return s;
    }
    bool init() override {
        if (!CBaseInfoLayer::init()) return false;
        showStamina();
        return true;
    }
};

TEST_F(MainBaseLayerTest, TheInfoStripRecomputesTheCounterItShows) {
    playerBaseInfo& p = GameInfo::getInstance()->getPlayerInfo();
    // Ten of a hundred stamina, one point every 60 seconds and no time elapsed. The pvp figures
    // are set, but the strip shows stamina only.
    p.stamina = 10;
    p.maxstamina = 100;
    p.increasepresecond = 60;
    p.deltatime = 0;
    p.pvpstamina = 3;
    p.maxpvpstamina = 30;
    auto* strip = running<StaminaStrip>(kSceneDifficultyFuBen, &StaminaStrip::make);
    ASSERT_TRUE(strip->getCounterLabel());
    EXPECT_STREQ(strip->getCounterLabel()->getString(), "10/100");
    EXPECT_STREQ(strip->getCounterCaption()->getString(), "体力:");
    struct Case {
        int elapsed, secondsPerPoint, stored;
        const char* shown;
    };
    // The shown value is the stored value plus elapsed seconds divided by the interval, capped at
    // the maximum. For example, 10 + 180/60 = 13, and 10 + 9999/60 passes 100, so it shows 100. A
    // zero or negative interval adds nothing. A stored 120 is shown as stored, not lowered to the
    // cap.
    const Case cases[] = {
        {180, 60, 10, "13/100"},   // three points regenerated
        {9999, 60, 10, "100/100"}, // never past the cap
        {600, 0, 10, "10/100"},    // no interval: no regeneration
        {600, -5, 10, "10/100"},
        {0, 60, 120, "120/100"},   // above the cap stays as stored
    };
    for (const Case& c : cases) {
        p.deltatime = c.elapsed;
        p.increasepresecond = c.secondsPerPoint;
        p.stamina = static_cast<int16_t>(c.stored);
        strip->reLoadPlayerInfo();
        EXPECT_STREQ(strip->getCounterLabel()->getString(), c.shown);
        // The caption stays right before the value.
        EXPECT_FLOAT_EQ(strip->getCounterCaption()->getPositionX(),
                        330 - strip->getCounterLabel()->getContentSize().width);
    }
}

TEST_F(MainBaseLayerTest, LeavingByTheBarsForgetsTheSelectionScreensLeft) {
    GameInfo* info = GameInfo::getInstance();
    info->setSellFlag(true);
    info->setSelectFlag(true);
    info->addSelectedCard(3);
    info->getUpdateGeneralCard().state = 5;
    info->getUpdateEquipCard().state = 5;
    velkor::WORLD_BOSS_INFO boss;
    boss.tid = 7;
    info->setWorldBossTag(boss);
    // The wait started here leaves the update state at 101, which the jump's clearing must not
    // reset.
    info->startUpdateWait();
    velkor::clearInfoBeforeJump();
    EXPECT_FALSE(info->getSellFlag());
    EXPECT_FALSE(info->getSelectFlag());
    EXPECT_EQ(info->getSelectedCardCount(), 0);
    EXPECT_EQ(info->getUpdateGeneralCard().state, 0);
    EXPECT_EQ(info->getUpdateEquipCard().state, 0);
    EXPECT_EQ(info->getWorldBossTag().tid, -1);
    EXPECT_EQ(info->getUpdateState(), 101);  // the store's own upgrade state stays
}

}  // namespace
