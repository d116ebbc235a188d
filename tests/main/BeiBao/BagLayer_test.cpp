/*
 * Tests how the bag layer, CBagLayer, is shown over a scene and taken down. showBagPage detaches
 * the scene's current layer, keeps it as the covered layer, and sends page loads to a FakeBag
 * content; closeBagLayer or goToShouYeScene put the covered layer back. SetUp installs the scene
 * and screen links, writes two Lua scripts for items and soul materials to a temp folder and loads
 * them, and clears the shared call log and the fake's build count. TearDown uninstalls the links
 * and closes the Lua state. The cases cover which page loads what, forwarders with no content,
 * replies routed through ScreenLinks while the bag is open, the material card filter and item use.
 */
#include <fstream>

#include "../../framework/FrameworkTestSupport.h"
#include "../ContentFakes.h"
#include "CCActionInterval.h"
#include "CCMenuItem.h"
#include "data/SceneIds.h"
#include "data/bindings/Bindings.h"
#include "decoders/ScreenLinks.h"
#include "main/BeiBao/BagLayer.h"
#include "main/BeiBao/BagToggles.h"
#include "main/MainLinks.h"
#include "main/ScreenLayers.h"
#include "main/ShouYe/ShouYeScene.h"
#include "support/TempDir.h"
#include "taskmanage/TaskEvents.h"
#include "tcpengine/session.h"

namespace {

using velkor::CBagLayer;
using velkor::ContentClass;

// Items 501 and 502; soul materials whose kind is the script's first result.
constexpr const char* kItems = R"(
function getbasicpropsbytid(tid) return tid end
function getpropsbyindex(index, zero)
  local t = g_toolData[0]
  t.tool_tid, t.buy_count = index, 1
  t.tool_name, t.tool_msg = "item" .. index, "used" .. index
  return 1
end
function getpropsbytid(tid) return 9, 0, 0, 0, 0, 0, 0 end
)";
// fillSoul4client returns the kind first: tids 11 to 15 give kinds 1, 2, 4, 3 and 2, and any other
// tid gives 0.
constexpr const char* kSouls = R"(
local kinds = { [11] = 1, [12] = 2, [13] = 4, [14] = 3, [15] = 2 }
function fillSoul4client(tid, count, shown) return kinds[tid] or 0, 0, 0, 0, 0, 0, 0, "soul" .. tid, "soul.png" end
)";

class BagTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        velkor::CSceneLinks::install(&sceneLinks);
        velkor::ScreenLinks::install(&screenLinks);
        // The scripts are written before init, so loading the folder finds them.
        std::ofstream(scripts.path() / "propsbll.lua") << kItems;
        std::ofstream(scripts.path() / "soulbll.lua") << kSouls;
        CToLua* bridge = CToLua::getInstance();
        bridge->setScriptFolders({scripts.path().string()});
        bridge->init(scripts.path().string().c_str());
        // The bindings are opened on the Lua state that init just created.
        velkor::openBindings(bridge->getLuaState());
        contentCalls().clear();
        // The build count is static and survives from one test to the next, so it is reset here.
        FakeBag::made() = 0;
    }
    void TearDown() override {
        velkor::ScreenLinks::install(nullptr);
        Session::getInstance()->snClear();
        CTaskManage::sendEvent(kEventReplySeen);
        CToLua::getInstance()->closeLuaState();
        CToLua::getInstance()->setScriptFolders({});
        FrameworkTest::TearDown();
    }

    // The home scene running with its layer.
    velkor::CShouYeScene* runHome() {
        // The home scene is built by hand and given its layer. The director keeps it once it runs,
        // so the creation reference is dropped.
        auto* home = new velkor::CShouYeScene();
        home->init();
        home->addChild(velkor::CShouYeLayer::create());
        cocos2d::CCDirector::sharedDirector()->runWithScene(home);
        home->release();
        frames();
        return home;
    }

    velkor::CMainSceneLinks sceneLinks;
    velkor::CMainScreenLinks screenLinks;
    TempDir scripts;
    // Installs FakeBag as the BeiBaoMainNode content for the fixture's lifetime.
    ScopedContent<FakeBag, velkor::CBagInterface> bag{ContentClass::BeiBaoMainNode};
};

TEST_F(BagTest, TheBagTakesTheHomeScreensPlaceKeepsItAliveAndGivesItBackWhole) {
    velkor::CShouYeScene* home = runHome();
    velkor::CShouYeLayer* homeLayer = home->firstChildOf<velkor::CShouYeLayer>();
    ASSERT_NE(homeLayer, nullptr);
    auto* actions = cocos2d::CCDirector::sharedDirector()->getActionManager();
    // A running action, checked later to show that the home layer was detached without cleanup and
    // that its action resumes.
    homeLayer->runAction(cocos2d::CCRotateBy::create(10, 90));
    // With sell-dialog entries 1 and 4 set, the bag selects stars 2 and 5 for selling, as the
    // expected calls show: each entry's index plus one.
    GameInfo::getInstance()->getSellDlgInfo()[1] = 1;
    GameInfo::getInstance()->getSellDlgInfo()[4] = 1;

    // Page 4 loads tools first; the content then gets reSetBag, the sell selection, refresh and
    // onUpdateInfo, in that order.
    velkor::showBagPage(home, 4);
    frames();
    auto* open = dynamic_cast<CBagLayer*>(home->getChildren()->objectAtIndex(0));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(home->getChildrenCount(), 1u) << "the home layer is out of the scene";
    EXPECT_EQ(homeLayer->getParent(), nullptr);
    EXPECT_EQ(open->getCoveredLayer(), homeLayer);
    EXPECT_EQ(actions->numberOfRunningActionsInTarget(homeLayer), 1u) << "detached without cleanup";
    EXPECT_EQ(contentCalls(), (std::vector<std::string>{"loadTool", "reSetBag", "clearSelectForSell",
                                                         "selectForSellByStar 2", "selectForSellByStar 5", "refresh",
                                                         "onUpdateInfo"}));

    contentCalls().clear();
    // A second showBagPage reuses the open bag: no new fake is built, and page 0 starts with
    // loadGeneral.
    velkor::showBagPage(home, 0);
    EXPECT_EQ(home->getChildrenCount(), 1u);
    EXPECT_EQ(home->getChildren()->objectAtIndex(0), open) << "the open bag is reused";
    EXPECT_EQ(FakeBag::made(), 1);
    EXPECT_EQ(contentCalls().front(), "loadGeneral");

    // A row's choice toggle, as the bag's rows append them.
    cocos2d::CCMenuItemToggle* toggle = cocos2d::CCMenuItemToggle::create();
    // The test's own retain keeps the toggle alive, so its count can be compared after the list is
    // cleared.
    toggle->retain();
    velkor::bagToggles().push_back(toggle);
    const unsigned holds = toggle->retainCount();

    // Going home removes the bag and empties bagToggles without releasing the toggles. The home
    // layer is added back and running, so its rotation keeps growing.
    home->goToShouYeScene(true);
    EXPECT_EQ(home->firstChildOf<CBagLayer>(), nullptr);
    EXPECT_TRUE(velkor::bagToggles().empty()) << "the rows' toggles are forgotten as the home layer comes back";
    EXPECT_EQ(toggle->retainCount(), holds) << "and left as they were";
    toggle->release();
    EXPECT_EQ(homeLayer->getParent(), home);
    EXPECT_TRUE(homeLayer->isRunning());
    const float before = homeLayer->getRotation();
    frames(3);
    EXPECT_GT(homeLayer->getRotation(), before) << "its action goes on";
}

TEST_F(BagTest, EachPageLoadsWhatItNamesAndTheActivityHallOpensNoBag) {
    struct Case {
        int page;
        const char* load;  // null: no page loads
    };
    // Pages 2, 6 and -1 load nothing, so the first call is reSetBag. Each team scene gets a plain
    // layer for the bag to cover.
    const Case cases[] = {{0, "loadGeneral"},   {1, "loadEquip"}, {2, nullptr},          {3, "loadFormation"},
                          {4, "loadTool"},      {5, "loadVIPReward"}, {6, nullptr}, {-1, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        auto* scene = new TestScene(kSceneTeam);
        scene->autorelease();
        scene->addChild(cocos2d::CCLayer::create());
        contentCalls().clear();
        velkor::showBagPage(scene, c.page);
        ASSERT_NE(scene->firstChildOf<CBagLayer>(), nullptr);
        EXPECT_EQ(contentCalls().front(), c.load ? c.load : "reSetBag");
    }
    // In a kSceneUnited scene, showBagPage adds no bag.
    auto* hall = new TestScene(kSceneUnited);
    hall->autorelease();
    velkor::showBagPage(hall, 4);
    EXPECT_EQ(hall->firstChildOf<CBagLayer>(), nullptr);
}

TEST_F(BagTest, ABagOverNothingDetachesAndGivesBackNothing) {
    auto* scene = new TestScene(kSceneTeam);
    scene->autorelease();
    cocos2d::CCDirector::sharedDirector()->runWithScene(scene);
    frames();
    velkor::showBagPage(scene, 1);
    CBagLayer* open = scene->firstChildOf<CBagLayer>();
    ASSERT_NE(open, nullptr);
    // With no layer under it, the bag covers nothing.
    EXPECT_EQ(open->getCoveredLayer(), nullptr);
    // A null entry is enough to tell whether the list gets cleared.
    velkor::bagToggles().push_back(nullptr);
    // Closing removes the bag and returns true. Because no layer is given back, bagToggles stays
    // as it was. A second close finds no bag and returns false.
    EXPECT_TRUE(velkor::closeBagLayer(scene));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(velkor::bagToggles().size(), 1u) << "nothing given back, the toggles kept";
    velkor::clearBagToggles();
    EXPECT_FALSE(velkor::closeBagLayer(scene));
}

TEST_F(BagTest, ForwardersWithoutContentDoNothing) {
    // Removing the creator leaves the bag with no content, so every forwarder must return without
    // calling anything.
    velkor::CContentCreators::install(ContentClass::BeiBaoMainNode, nullptr);
    CBagLayer* open = CBagLayer::create(nullptr);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->getContent(), nullptr);
    open->saveNowPosition();
    open->loadGeneral();
    open->loadEquip();
    open->loadFormation();
    open->loadTool();
    open->loadVIPReward();
    open->onUpdateInfo();
    open->reSetBag();
    open->refresh();
    open->selectForSellByStar(3);
    open->clearSelectForSell();
    open->setMaxHight(4);
    open->getOnlineDateAndReload();
    EXPECT_TRUE(contentCalls().empty());
}

TEST_F(BagTest, RepliesArrivingWhileTheBagIsOpenReachItAndTheCoveredScreenComesBackWithItsContent) {
    // The level-gift screen's own content is a FakeRefresh, used to show it is still intact after
    // the bag closes.
    ScopedContent<FakeRefresh, velkor::CRefreshInterface> gifts{ContentClass::LevelGift};
    auto* scene = new TestScene(kSceneLevelGift);
    scene->autorelease();
    velkor::CLevelGiftLayer* giftLayer = velkor::CLevelGiftLayer::create();
    scene->addChild(giftLayer);
    cocos2d::CCDirector::sharedDirector()->runWithScene(scene);
    frames();
    velkor::showBagPage(scene, 3);
    contentCalls().clear();
    // The gift and item replies reload the page from the server or redraw it.
    velkor::ScreenLinks::get().reloadBag();
    velkor::ScreenLinks::get().refreshBag();
    EXPECT_EQ(contentCalls(), (std::vector<std::string>{"getOnlineDateAndReload", "refresh"}));
    EXPECT_EQ(scene->firstChildOf<velkor::CLevelGiftLayer>(), nullptr) << "the gift screen is under the bag";

    velkor::closeBagLayer(scene);
    frames();
    // After the close and one frame, the same gift layer is back, and reloadList still reaches its
    // content.
    ASSERT_EQ(scene->firstChildOf<velkor::CLevelGiftLayer>(), giftLayer);
    contentCalls().clear();
    giftLayer->reloadList();
    EXPECT_EQ(contentCalls(), std::vector<std::string>{"refresh"}) << "its content survived the bag";
}

TEST_F(BagTest, TheMaterialListHoldsTheKindAskedFor) {
    GameInfo* info = GameInfo::getInstance();
    struct Case {
        int kind;
        std::vector<int> tids;
    };
    // By the soul script, kind 1 lists 11, kind 2 lists 12 and 15 in insertion order, and kind 4
    // lists 13; kinds 3 and 5 list none.
    const Case cases[] = {{1, {11}}, {2, {12, 15}}, {4, {13}}, {3, {}}, {5, {}}};
    for (int tid : {11, 12, 13, 14, 15}) {
        velkor::MATERIAL_INFO m;
        m.tid = static_cast<int16_t>(tid);
        m.count = 2;
        info->getMaterialInfoVec().push_back(m);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        velkor::buildMaterialCardList(c.kind);
        std::vector<int> tids;
        // card.values[0] holds each card's tid.
        for (const MaterialCard& card : info->getMaterialCardVec()) tids.push_back(card.values[0]);
        EXPECT_EQ(tids, c.tids);
    }
}

TEST_F(BagTest, UsingTheLastItemWithTheBagOpenShrinksTheListAndAsksForTheItemsAgain) {
    GameInfo* info = GameInfo::getInstance();
    // Item 501 has one left and item 502 has three.
    info->updateToolNum(501, 1, 0, 0);
    info->updateToolNum(502, 3, 0, 0);
    velkor::CShouYeScene* home = runHome();
    velkor::showBagPage(home, 4);
    contentCalls().clear();
    EventLog::seen().clear();
    // Using the last 501 leaves count 0 and state1 1. The bag saves its position, its height is
    // set to 1, and the items are requested again.
    home->onUseProps(501);
    EXPECT_EQ(info->getToolOnlineInfo(501).count, 0);
    EXPECT_EQ(info->getToolOnlineInfo(501).state1, 1);
    EXPECT_EQ(contentCalls(), (std::vector<std::string>{"saveNowPosition", "setMaxHight 1"}));
    EXPECT_TRUE(EventLog::saw(kEventItemsRequest));

    contentCalls().clear();
    // 502 drops from 3 to 2: the position is saved and the height is left alone.
    home->onUseProps(502);
    EXPECT_EQ(info->getToolOnlineInfo(502).count, 2);
    EXPECT_EQ(contentCalls(), std::vector<std::string>{"saveNowPosition"}) << "the list keeps its length";
}

}  // namespace
