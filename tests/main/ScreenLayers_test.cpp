/*
 * Checks that each screen layer passes its calls on to a content object, made by the creator
 * installed for the layer's content class, and that the same calls record nothing when no creator
 * is installed. Fakes built on FakeContent write each call they get into the shared contentCalls()
 * list, which the fixture clears before every test. Other tests build every layer with no content
 * and run it on a live scene through enter and exit, rebuild the exchange store with a second
 * init, and watch the ranking layer clear its rank count when it leaves. Every creator a test
 * installs is set back to nullptr before the test ends.
 */
#include <functional>

#include "../framework/FrameworkTestSupport.h"
#include "ContentFakes.h"
#include "cards/TeamStaticLayer.h"
#include "cards/ZhengFaStaticLayer.h"
#include "main/ScreenLayers.h"

namespace {

using namespace velkor;

// Fakes of the contents whose layers forward to them.
class FakeShop : public FakeContent<FakeShop, CShopInterface> {
public:
    void showToolPage() override { heard("showToolPage"); }
    void showVipGiftPage() override { heard("showVipGiftPage"); }
    void refreshLists() override { heard("refreshLists"); }
    void showTips(const char*, bool) override { heard("showTips"); }
    // Records the row number, so a case can check which row the layer passed on.
    void onLocateProps(int row) override { heard("onLocateProps " + std::to_string(row)); }
};
class FakeGeneralInfo : public FakeContent<FakeGeneralInfo, CGeneralInfoInterface> {
public:
    void showGeneralInfo() override { heard("showGeneralInfo"); }
};
class FakeBattle : public FakeContent<FakeBattle, CBattleInterface> {
public:
    void loadCarbonInfo(int chapter, unsigned int flag) override {
        // Both arguments go into the record, so a case can check that the layer passes the chapter
        // and the flag unchanged and in that order.
        heard("loadCarbonInfo " + std::to_string(chapter) + " " + std::to_string(flag));
    }
    // Only the count is recorded and the section pointer is never read, so a zero-filled section
    // is enough.
    void updataSection(BATTLE_ADDSECTION*, int count) override { heard("updataSection " + std::to_string(count)); }
    void updata3StarSta() override { heard("updata3StarSta"); }
    void refreshUI() override { heard("refreshUI"); }
    void updateBattleInfo() override { heard("updateBattleInfo"); }
    void updateChapterInfo() override { heard("updateChapterInfo"); }
    void selectDifficultyThree() override { heard("selectDifficultyThree"); }
    void selectDifficultyTwo() override { heard("selectDifficultyTwo"); }
    void showResultOfMultiFight(const std::vector<std::vector<RewardEntry>>& fights) override {
        // Records only how many fights came in, which shows the whole list was passed on.
        heard("showResultOfMultiFight " + std::to_string(fights.size()));
    }
};
class FakeMission : public FakeContent<FakeMission, CMissionInterface> {
public:
    void refresh() override { heard("mission refresh"); }
};
class FakeRobbery : public FakeContent<FakeRobbery, QuietRobberyTabs> {
public:
    // Only the two material calls are overridden; they are the ones the plunder layer's refresh is
    // expected to reach, in reload-then-refresh order.
    void refreshMaterialInfo() override { heard("refreshMaterialInfo"); }
    void reloadMaterialList() override { heard("reloadMaterialList"); }
};
class FakeBoss : public FakeContent<FakeBoss, CWorldBossInterface> {
public:
    void showBossInfo() override { heard("showBossInfo"); }
    void showBossList() override { heard("showBossList"); }
    void updateBossInfo() override { heard("updateBossInfo"); }
};
class FakeTower : public FakeContent<FakeTower, CTowerInterface> {
public:
    void updateTowerInfo() override { heard("updateTowerInfo"); }
    void showTowerDlg(int page) override { heard("showTowerDlg " + std::to_string(page)); }
};

class FakeTeam : public FakeContent<FakeTeam, CTeamInterface> {
public:
    void reLoadInfo() override { heard("reLoadInfo"); }
};
class FakeFormation : public FakeContent<FakeFormation, CFromationSetInfoInterface> {
public:
    // Reads only the ninth value. The formation case passes 1 to 9, so a forwarded array records
    // 9, and the case's null call must stop at the layer, as its expected list shows.
    void reflushFomation(int* values) override { heard("reflushFomation " + std::to_string(values[8])); }
    void reflushGeneral() override { heard("reflushGeneral"); }
};
class FakeArena : public FakeContent<FakeArena, CTongQueTaiInterface> {
public:
    void showArenaPage() override { heard("showArenaPage"); }
    void showRewardPage() override { heard("showRewardPage"); }
    void showPrestigePage() override { heard("showPrestigePage"); }
};

class ScreenLayersTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Clears the recorded calls so nothing from an earlier test or from the framework's setup
        // is counted.
        contentCalls().clear();
    }
};

TEST_F(ScreenLayersTest, EachForwarderReachesItsContentAndDoesNothingWithoutIt) {
    struct Case {
        const char* name;
        ContentClass content;
        ContentCreator fake;
        std::function<void()> forward;  // builds the layer and calls it
        std::vector<std::string> calls;
    };
    // A zero-filled section whose address the dungeon-replies case passes on; the fake never reads
    // it.
    BATTLE_ADDSECTION section{};
    // Each case gives the content class the layer asks for, a creator of the matching fake, the
    // calls to make, and the records expected in order. Some layers share a fake, as the expected
    // lists show: FakePage records showPage with its number and FakeRefresh records refresh,
    // whatever the layer's own method is called. The seven-day gifts layer uses the LevelGift
    // class.
    const Case cases[] = {
        {"shop row", ContentClass::GameShop, creatorOf<FakeShop, CShopInterface>(),
         [] { CShangPuLayer::create()->onLocateProps(4); }, {"onLocateProps 4"}},
        {"shop pages", ContentClass::GameShop, creatorOf<FakeShop, CShopInterface>(),
         [] {
             CShangPuLayer* l = CShangPuLayer::create();
             l->showToolPage();
             l->showVipGiftPage();
             l->refreshLists();
             l->showTips("tip", true);
         },
         {"showToolPage", "showVipGiftPage", "refreshLists", "showTips"}},
        {"lineup", ContentClass::TeamStaticLayer, creatorOf<FakeTeam, CTeamInterface>(),
         [] { CTeamLayer::create()->reLoadInfo(); }, {"reLoadInfo"}},
        {"formation", ContentClass::ZhengFaStaticLayer, creatorOf<FakeFormation, CFromationSetInfoInterface>(),
         [] {
             const int values[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
             CzhengFaLayer* l = CzhengFaLayer::create();
             l->reflushFomation(values);
             // No record is expected for this call: a null array is not passed to the content.
             l->reflushFomation(nullptr);
             l->reflushGeneral();
         },
         {"reflushFomation 9", "reflushGeneral"}},
        {"arena pages", ContentClass::TongQueTaiBackLayer, creatorOf<FakeArena, CTongQueTaiInterface>(),
         [] {
             CTongQueTaiLayer* l = CTongQueTaiLayer::create();
             l->showRewardPage();
             // The exchange page is expected to arrive at the content as its prestige page.
             l->showExchangePage();
         },
         {"showRewardPage", "showPrestigePage"}},
        {"general info", ContentClass::WuJiangXinXiBackLayer, creatorOf<FakeGeneralInfo, CGeneralInfoInterface>(),
         [] { CWuJiangXinXiLayer::create()->showGeneralInfo(); }, {"showGeneralInfo"}},
        {"dungeon tabs", ContentClass::BattleLayer, creatorOf<FakeBattle, CBattleInterface>(),
         [] {
             CBattlePreLayer* l = CBattlePreLayer::create();
             l->selectDifficultyThree();
             l->selectDifficultyTwo();
             l->updateBattleInfo();
             l->updateChapterInfo();
             l->refreshUI();
         },
         {"selectDifficultyThree", "selectDifficultyTwo", "updateBattleInfo", "updateChapterInfo", "refreshUI"}},
        {"dungeon replies", ContentClass::BattleLayer, creatorOf<FakeBattle, CBattleInterface>(),
         [&section] {
             CBattlePreLayer* l = CBattlePreLayer::create();
             // onGetCarbonInfo is expected to become loadCarbonInfo with 3 and 1 unchanged.
             l->onGetCarbonInfo(3, 1);
             l->onUpdataSection(&section, 2);
             // Three empty fight lists, so the record ends in 3.
             l->showResultOfMultiFight(std::vector<std::vector<RewardEntry>>(3));
         },
         {"loadCarbonInfo 3 1", "updataSection 2", "showResultOfMultiFight 3"}},
        {"missions", ContentClass::GameMission, creatorOf<FakeMission, CMissionInterface>(),
         [] { CMissionLayer::create()->refreshMission(); }, {"mission refresh"}},
        {"settings page", ContentClass::SetBackLayer, creatorOf<FakePage, CPageInterface>(),
         [] { CSettingLayer::create()->changePage(3); }, {"showPage 3"}},
        {"plunder refresh", ContentClass::GameRobbery, creatorOf<FakeRobbery, CGameRobberyInterface>(),
         [] { CRobberyLayer::create()->onRefreshResource(); }, {"reloadMaterialList", "refreshMaterialInfo"}},
        {"VIP page", ContentClass::VIPInfoPage, creatorOf<FakeRefresh, CRefreshInterface>(),
         [] { CVIPPage::create()->refreshPage(); }, {"refresh"}},
        {"level gifts", ContentClass::LevelGift, creatorOf<FakeRefresh, CRefreshInterface>(),
         [] { CLevelGiftLayer::create()->reloadList(); }, {"refresh"}},
        {"seven-day gifts", ContentClass::LevelGift, creatorOf<FakeRefresh, CRefreshInterface>(),
         [] { CSevenGiftLayer::create()->reloadList(); }, {"refresh"}},
        {"login gifts", ContentClass::LoginGift, creatorOf<FakeRefresh, CRefreshInterface>(),
         [] { CLoginGiftLayer::create()->reloadList(); }, {"refresh"}},
        {"money tree", ContentClass::YaoQianShuLayer, creatorOf<FakeRefresh, CRefreshInterface>(),
         [] { CCoinTreeLayer::create()->refresh(); }, {"refresh"}},
        {"world boss", ContentClass::WorldBossBackLayer, creatorOf<FakeBoss, CWorldBossInterface>(),
         [] {
             CCraftBossLayer* l = CCraftBossLayer::create();
             l->showBossInfo();
             l->showBossList();
             l->updateBossInfo();
         },
         {"showBossInfo", "showBossList", "updateBossInfo"}},
        {"rivals", ContentClass::ChallengeBackLayer, creatorOf<FakeRefresh, CRefreshInterface>(),
         [] { CChallengeLayer::create()->updateRivalList(); }, {"refresh"}},
        {"tower", ContentClass::TowerLayer, creatorOf<FakeTower, CTowerInterface>(),
         [] {
             CCraftTowerLayer* l = CCraftTowerLayer::create();
             l->updateTowerInfo();
             l->showTowerDlg(2);
         },
         {"updateTowerInfo", "showTowerDlg 2"}},
        {"cross-server arena", ContentClass::WorldTQTLayer, creatorOf<FakePage, CPageInterface>(),
         [] { CCraftWorldTongQueTaiLayer::create()->refresh(5); }, {"showPage 5"}},
        {"bounties", ContentClass::XuanShangStaitcLayer, creatorOf<FakeBounty, CBountyInterface>(),
         [] {
             CXuanShangLayer* l = CXuanShangLayer::create();
             // Recorded as resetTab and then updateList, in call order.
             l->resetTab();
             l->updateList();
         },
         {"resetTab", "updateList"}},
        {"wanted", ContentClass::WantedStaticLayer, creatorOf<FakeRefresh, CRefreshInterface>(),
         [] { CWantedLayer::create()->showWantedMan(); }, {"refresh"}},
        {"ranking", ContentClass::ShowRank, creatorOf<FakeRank, CRankInterface>(),
         [] {
             CRankListLayer* l = CRankListLayer::create();
             l->refresh();
             // refreshTowerRank is expected to arrive at the ranking content as updateTowerRank.
             l->refreshTowerRank();
         },
         {"rank refresh", "updateTowerRank"}},
        {"exchange store", ContentClass::SecretStore, creatorOf<FakePage, CPageInterface>(),
         [] { CSecretStoreLayer::create(2)->showStore(3); }, {"showPage 3"}},
    };
    // Each case runs twice: first with no creator for its class, where the layer must record
    // nothing, then with the fake installed. Setting the creator back to nullptr at the end means
    // the next case that shares the class, such as the two dungeon cases or the level and
    // seven-day gifts, also starts without content.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        contentCalls().clear();
        c.forward();
        EXPECT_TRUE(contentCalls().empty()) << "no content";
        CContentCreators::install(c.content, c.fake);
        c.forward();
        // The comparison covers order as well as content, because contentCalls is a list.
        EXPECT_EQ(contentCalls(), c.calls);
        CContentCreators::install(c.content, nullptr);
    }
}

// No creator is installed in this test, so every layer is built and run with no content behind it.
TEST_F(ScreenLayersTest, EveryLayerIsBuiltWithoutItsContent) {
    const std::vector<std::function<cocos2d::CCNode*()>> layers = {
        [] { return CShangPuLayer::create(); },        [] { return CWuJiangXinXiLayer::create(); },
        [] { return CzhengFaLayer::create(); },        [] { return CBattlePreLayer::create(); },
        [] { return CDrawCardLayer::create(); },       [] { return CTeamLayer::create(); },
        [] { return CMissionLayer::create(); },        [] { return CHandbookLayer::create(); },
        [] { return CSettingLayer::create(); },        [] { return CRobberyLayer::create(); },
        [] { return CRobberyMaterialLayer::create(); }, [] { return CTongQueTaiLayer::create(); },
        [] { return CVIPPage::create(); },             [] { return CConsortiaLayerFa::create(); },
        [] { return CLevelGiftLayer::create(); },      [] { return CLoginGiftLayer::create(); },
        [] { return CCoinTreeLayer::create(); },       [] { return CSevenDayLayer::create(); },
        [] { return CCraftBossLayer::create(); },      [] { return CSevenGiftLayer::create(); },
        [] { return CRankListLayer::create(); },       [] { return CChallengeLayer::create(); },
        [] { return CSecretStoreLayer::create(1); },   [] { return CCraftTowerLayer::create(); },
        [] { return CConsortiaShopLayer::create(); },  [] { return CConsortiaMainLayer::create(); },
        [] { return CGongHuiLayer::create(); },        [] { return CJunTuanLayer::create(); },
        [] { return CConsortiaDaTingLayer::create(); }, [] { return CCraftWorldTongQueTaiLayer::create(); },
        [] { return CDifficultyFuBenLayer::create(); }, [] { return CXuanShangLayer::create(); },
        [] { return CWantedLayer::create(); },         [] { return CConsortiaChuZhengLayer::create(); },
        [] { return CConsortiaChuZhengStatusLayer::create(); }, [] { return CInlayLayer::create(); },
        [] { return CCraftGongHuiBattleLayer::create(); },
    };
    // The scene is running before any layer is added, so each layer enters a live scene and goes
    // through frames before it is removed.
    auto* scene = new TestScene(400);
    scene->autorelease();
    cocos2d::CCDirector::sharedDirector()->runWithScene(scene);
    frames();
    for (size_t i = 0; i < layers.size(); ++i) {
        SCOPED_TRACE(i);
        cocos2d::CCNode* layer = layers[i]();
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer);  // entered
        // Running frames while the layer is attached lets its per-frame and enter code run without
        // content.
        frames();
        // The layer is removed with cleanup before the next one is built, so at most one layer
        // sits on the scene at a time.
        scene->removeChild(layer, true);  // left
    }
}

TEST_F(ScreenLayersTest, TheExchangeStoreBuiltAgainReplacesItsStore) {
    // The creator counts every store it makes through FakePage::made(), which is reset to 0 before
    // the layer is built.
    CContentCreators::install(ContentClass::SecretStore, creatorOf<FakePage, CPageInterface>());
    FakePage::made() = 0;
    CSecretStoreLayer* layer = CSecretStoreLayer::create(1);
    ASSERT_NE(layer, nullptr);
    // A second init on a built layer must succeed and make a new store, so two are made in total.
    ASSERT_TRUE(layer->init(2));
    EXPECT_EQ(FakePage::made(), 2);
    int stores = 0;
    // Counts the children that are FakePage stores. Exactly one means the second store replaced
    // the first rather than being added beside it.
    for (unsigned i = 0; i < layer->getChildrenCount(); ++i)
        stores += dynamic_cast<FakePage*>(layer->getChildren()->objectAtIndex(i)) != nullptr;
    EXPECT_EQ(stores, 1);
    CContentCreators::install(ContentClass::SecretStore, nullptr);
}

TEST_F(ScreenLayersTest, TheRankingForgetsItsRanksWhenItLeaves) {
    GameInfo* info = GameInfo::getInstance();
    // Sets a count of 30 for rank list 1 before the layer runs.
    info->setRankInfoCount(30, 1);
    auto* scene = new TestScene(3700);
    scene->autorelease();
    CRankListLayer* layer = CRankListLayer::create();
    scene->addChild(layer);
    cocos2d::CCDirector::sharedDirector()->runWithScene(scene);
    frames();
    // While the layer stays on the scene, the count is kept through the frames.
    EXPECT_EQ(info->getRankInfo(1).count, 30);
    scene->removeChild(layer, true);
    // Removing the layer resets the count to 0.
    EXPECT_EQ(info->getRankInfo(1).count, 0);
}

}  // namespace
