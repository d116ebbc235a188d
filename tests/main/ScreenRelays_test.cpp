/*
 * Checks the relays through which scenes, decoders and task code reach layers on a scene:
 * gameScene's own methods and the CSceneLinks, ScreenLinks and TaskScreens tables, which the
 * fixture points at the main implementations. check runs each case first on a scene without the
 * needed layer, where nothing may be recorded, then on a new scene that holds the layer, where the
 * fakes' records in contentCalls must match in order. The fixture also installs fakes for the
 * ranking, dungeon, smelting, bag and activity-hall contents, so the real layers pass their calls
 * into recorders.
 */
#include <functional>

#include "../framework/FrameworkTestSupport.h"
#include "ContentFakes.h"
#include "decoders/ScreenLinks.h"
#include "main/BeiBao/BagLayer.h"
#include "main/MainLinks.h"
#include "main/ScreenLayers.h"
#include "main/Smelting/SmeltingScene.h"
#include "taskmanage/TaskScreens.h"

namespace {

using namespace velkor;

// Records only the two difficulty selections and the multi-fight result; the other calls do
// nothing because no case checks them.
class FakeBattle : public FakeContent<FakeBattle, CBattleInterface> {
public:
    void loadCarbonInfo(int, unsigned int) override {}
    void updataSection(BATTLE_ADDSECTION*, int) override {}
    void updata3StarSta() override {}
    void refreshUI() override {}
    void updateBattleInfo() override {}
    void updateChapterInfo() override {}
    void selectDifficultyThree() override { heard("selectDifficultyThree"); }
    void selectDifficultyTwo() override { heard("selectDifficultyTwo"); }
    void showResultOfMultiFight(const std::vector<std::vector<RewardEntry>>& fights) override {
        heard("showResultOfMultiFight " + std::to_string(fights.size()));
    }
};
// The advancement panel is a child of the scene itself.
class FakeShengJie : public FakeContent<FakeShengJie, CShengJieInterface> {
public:
    // Records the card's gid, or 0 for a null card.
    void setShengJie(GeneralCardEx* card) override { heard("setShengJie " + std::to_string(card ? card->gid : 0)); }
    void clearSelectedCard() override { heard("clearSelectedCard"); }
};

// Each case: the layer (or panel) the relay needs, and the relay.
struct Case {
    const char* name;
    std::function<cocos2d::CCNode*()> layer;
    std::function<void(gameScene*)> relay;
    std::vector<std::string> calls;
};

class ScreenRelaysTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The link tables are set for each test; the relays under test reach layers only through
        // them.
        CSceneLinks::install(&sceneLinks);
        ScreenLinks::install(&screenLinks);
        TaskScreens::install(&taskLinks);
        CContentCreators::install(ContentClass::ShowRank, creatorOf<FakeRank, CRankInterface>());
        CContentCreators::install(ContentClass::BattleLayer, creatorOf<FakeBattle, CBattleInterface>());
        contentCalls().clear();
    }
    void TearDown() override {
        CContentCreators::install(ContentClass::ShowRank, nullptr);
        CContentCreators::install(ContentClass::BattleLayer, nullptr);
        TaskScreens::install(nullptr);
        ScreenLinks::install(nullptr);
        FrameworkTest::TearDown();
    }
    // Runs each relay on a scene without its layer, then on one with it.
    void check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            contentCalls().clear();
            // The bare scene gets no child, so every relay must find nothing and record nothing.
            auto* bare = new TestScene(kSceneTeam);
            bare->autorelease();
            c.relay(bare);
            EXPECT_TRUE(contentCalls().empty()) << "no layer, nothing happens";
            // A second new scene gets the case's layer; relays that ignore their scene argument
            // are expected to reach this one.
            auto* scene = new TestScene(kSceneTeam);
            scene->autorelease();
            scene->addChild(c.layer());
            c.relay(scene);
            EXPECT_EQ(contentCalls(), c.calls);
        }
    }

    CMainSceneLinks sceneLinks;
    CMainScreenLinks screenLinks;
    CMainTaskScreens taskLinks;
    // These fakes stay installed for as long as the fixture lives.
    ScopedContent<FakeSmelting, CSmeltingInterface> smelting{ContentClass::SmeltingLayer};
    ScopedContent<FakeBag, CBagInterface> bag{ContentClass::BeiBaoMainNode};
    ScopedContent<FakeHall, CActivityHallInterface> hall{ContentClass::NewActiveLayer};
};

TEST_F(ScreenRelaysTest, TheBaseScenesLinksReachTheirLayersOnTheScene) {
    GeneralCardEx card;
    card.gid = 77;
    check({
        {"tower ranking", [] { return CRankListLayer::create(); }, [](gameScene* s) { s->showTowerRank(); },
         {"updateTowerRank"}},
        {"smelting result", [] { return CSmeltLayer::create(); },
         [](gameScene* s) {
             // Each smelting call is expected under the content's own name with its number kept:
             // showResult, showSmeltingRetDlg, showSmeltingEffect.
             s->onGetSmeltingCardInfo(nullptr, 1);
             s->showSmeltingResult(nullptr, 2);
             s->showSmeltingEffect(nullptr, 3);
         },
         {"showResult 1", "showSmeltingRetDlg 2", "showSmeltingEffect 3"}},
        {"advancement", [] { return FakeShengJie::create(); },
         [&card](gameScene* s) {
             // The gid 77 in the record shows that this same card reached the panel.
             s->showShengJieInfo(&card);
             s->clearShengJieInfo();
         },
         {"setShengJie 77", "clearSelectedCard"}},
        {"bag closed", [] { return CBagLayer::create(nullptr); },
         [](gameScene* s) {
             // Closing removes the bag from the scene and records nothing, so the expected list is
             // empty.
             CSceneLinks::get().closeBagLayer(s);
             EXPECT_EQ(s->firstChildOf<CBagLayer>(), nullptr);
         },
         {}},
    });
}

TEST_F(ScreenRelaysTest, TheDecodersAndTasksLinksReachTheRunningScenesLayers) {
    check({
        {"bag reload", [] { return CBagLayer::create(nullptr); },
         [](gameScene*) {
             ScreenLinks::get().reloadBag();
             ScreenLinks::get().refreshBag();
         },
         {"getOnlineDateAndReload", "refresh"}},
        {"bag refresh of the task", [] { return CBagLayer::create(nullptr); },
         [](gameScene*) { TaskScreens::get().refreshBagLayer(); }, {"refresh"}},
        {"dungeon tabs", [] { return CBattlePreLayer::create(); },
         [](gameScene*) {
             // The hero list is expected to select the second difficulty and the active list the
             // third.
             ScreenLinks::get().showHeroFuBenList();
             ScreenLinks::get().showActiveFuben();
             ScreenLinks::get().showResultOfMultiFight(std::vector<std::vector<RewardEntry>>(2));
         },
         {"selectDifficultyTwo", "selectDifficultyThree", "showResultOfMultiFight 2"}},
        {"activity hall", [] { return CUnitedLayer::create(-1); },
         [](gameScene* s) {
             ScreenLinks::get().updateGoldSilverInfo();
             ScreenLinks::get().onOpenCardReward();
             ScreenLinks::get().onYueKaReward();
             ScreenLinks::get().onOpenCardFreeCount(2);
             // An empty list with 1 is recorded as "0 1": the list size, then the number.
             ScreenLinks::get().showOpenCards({}, 1);
             // This month-card task relay is the one that takes the scene as an argument.
             TaskScreens::get().showYueKa(s);
         },
         {"refreshUserInfo", "refreshOpenCards", "refreshYueKa", "setOpenCardsTouchEnabled 2",
          "showOpenCardsActivity 0 1", "showYueKaActivity"}},
    });
}

TEST_F(ScreenRelaysTest, TheItemTaskRefreshesOnlyABagThatIsTheScenesFirstChild) {
    auto* scene = new TestScene(kSceneTeam);
    scene->autorelease();
    scene->addChild(cocos2d::CCLayer::create());
    scene->addChild(CBagLayer::create(nullptr));
    // The bag is the second child, behind a plain layer, so the task relay returns false and
    // records nothing.
    EXPECT_FALSE(TaskScreens::get().refreshBagLayer());
    EXPECT_TRUE(contentCalls().empty());
}

TEST_F(ScreenRelaysTest, TheDecodersOpenTheBagOverTheRunningScene) {
    auto* scene = new TestScene(kSceneTeam);
    scene->autorelease();
    scene->addChild(cocos2d::CCLayer::create());
    // Opening the bag needs no layer already present: the bag is added to the running scene, and
    // the first thing asked of its content is to load equipment.
    ScreenLinks::get().showBagPage(1);
    ASSERT_NE(scene->firstChildOf<CBagLayer>(), nullptr);
    EXPECT_EQ(contentCalls().front(), "loadEquip");
}

}  // namespace
