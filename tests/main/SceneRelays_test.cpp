/*
 * Checks that each scene passes server replies on to the content of its screen, and that nothing
 * reaches content when the scene has no layer. AnyContent is installed as the creator for nine
 * content classes, so every layer these scenes build gets one, and it writes each interface call
 * into a shared log. BusyEnd writes "busy end" into the same log when the reply-seen event fires,
 * so the log shows whether the busy state ends before or after the content is redrawn. The message
 * centre uses its own fakes and log, and the activity hall is checked through the request it
 * sends.
 */
#include "ContentFakes.h"
#include "ScenesTestSupport.h"
#include "cards/LineupInterfaces.h"
#include "main/GongHui/ConsortiaScenes.h"
#include "main/MainContents.h"
#include "main/RenWu/MissionScene.h"
#include "main/ScreenLayers.h"
#include "main/WuJiang/ChangeGeneralScene.h"
#include "main/ZhanDou/BattleScene.h"
#include "main/ZhanDou/CraftBossScene.h"
#include "main/ZhanDou/CraftTowerScene.h"
#include "main/ZhanDou/RobberyScene.h"
#include "main/ZhanDou/TongQueTaiScene.h"
#include "taskmanage/TaskEvents.h"

namespace {

using namespace velkor;

// One content for every screen of these scenes, writing down what the
// layers ask of it.
class AnyContent : public cocos2d::CCLayer,
                   public CWorldBossInterface,
                   public CTowerInterface,
                   public CTongQueTaiInterface,
                   public CBattleInterface,
                   public CMissionInterface,
                   public CTeamInterface,
                   public CFromationSetInfoInterface,
                   public QuietRobberyTabs {
public:
    // A function-local static log shared by every AnyContent and by BusyEnd. Tests clear it before
    // each relay.
    static std::vector<std::string>& calls() {
        static std::vector<std::string> heard;
        return heard;
    }
    // Ignores its argument and logs "made", so a screen that is rebuilt shows up in the log. It
    // returns the node together with its CWorldBossInterface pointer.
    static CContent make(int) {
        auto* node = new AnyContent();
        node->init();
        node->autorelease();
        calls().push_back("made");
        return {node, static_cast<CWorldBossInterface*>(node)};
    }
    cocos2d::CCNode* toNode() override { return this; }
    void showBossInfo() override { calls().push_back("showBossInfo"); }
    void showBossList() override { calls().push_back("showBossList"); }
    void updateBossInfo() override { calls().push_back("updateBossInfo"); }
    void updateTowerInfo() override { calls().push_back("updateTowerInfo"); }
    void showTowerDlg(int page) override { calls().push_back("showTowerDlg " + std::to_string(page)); }
    void showArenaPage() override { calls().push_back("showArenaPage"); }
    void showRewardPage() override { calls().push_back("showRewardPage"); }
    void showPrestigePage() override { calls().push_back("showPrestigePage"); }
    void loadCarbonInfo(int chapter, unsigned int flag) override {
        calls().push_back("loadCarbonInfo " + std::to_string(chapter) + " " + std::to_string(flag));
    }
    void updataSection(BATTLE_ADDSECTION*, int) override { calls().push_back("updataSection"); }
    // Calls that no case expects are left empty, so they never add to the log.
    void updata3StarSta() override {}
    void refreshUI() override { calls().push_back("refreshUI"); }
    void updateBattleInfo() override {}
    void updateChapterInfo() override {}
    void selectDifficultyThree() override { calls().push_back("difficulty 3"); }
    void selectDifficultyTwo() override { calls().push_back("difficulty 2"); }
    void showResultOfMultiFight(const std::vector<std::vector<RewardEntry>>&) override {}
    void refresh() override { calls().push_back("refresh"); }
    void reLoadInfo() override { calls().push_back("reLoadInfo"); }
    // Logs only entry 8. The formation array in the test is zero except for 42 there, so the log
    // shows which array reached the content.
    void reflushFomation(int* values) override { calls().push_back("reflushFomation " + std::to_string(values[8])); }
    void reflushGeneral() override { calls().push_back("reflushGeneral"); }
    void refreshMaterialInfo() override { calls().push_back("refreshMaterialInfo"); }
    void reloadMaterialList() override { calls().push_back("reloadMaterialList"); }
};

// The release of the busy state, among the content's calls.
class BusyEnd : public CTaskHandle {
public:
    BusyEnd() { m_finishOnEvent2 = false; }
    void upData(CTaskEvent& event) override {
        // Any other event is ignored.
        if (event.getEventId() == kEventReplySeen) AnyContent::calls().push_back("busy end");
    }
};

// These classes get AnyContent in SetUp and are reset to nullptr in TearDown, so later tests see
// no fake creators.
constexpr ContentClass kContents[] = {ContentClass::WorldBossBackLayer, ContentClass::TowerLayer,
                                      ContentClass::TongQueTaiBackLayer, ContentClass::BattleLayer,
                                      ContentClass::GameMission,         ContentClass::TeamStaticLayer,
                                      ContentClass::ZhengFaStaticLayer,  ContentClass::GameRobbery,
                                      ContentClass::ConsortiaFaLayer};

class RelayTest : public ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        for (ContentClass c : kContents) CContentCreators::install(c, &AnyContent::make);
        // The static initializer runs once per process, so BusyEnd is added only once however many
        // RelayTest tests run. Adding it again would log "busy end" several times for one event.
        static const bool busyWatched = [] {
            CTaskManage::getInstance()->addHandle(new BusyEnd());
            return true;
        }();
        (void)busyWatched;
    }
    void TearDown() override {
        for (ContentClass c : kContents) CContentCreators::install(c, nullptr);
        ScenesTest::TearDown();
    }
};

template <class Scene, class Layer>
std::function<gameScene*(bool)> sceneWith() {
    return [](bool withLayer) -> gameScene* {
        Scene* scene = fresh<Scene>();
        if (withLayer) scene->addChild(Layer::create());
        return scene;
    };
}

TEST_F(RelayTest, EveryRelayReachesItsScreenAndNothingWithoutIt) {
    struct Case {
        const char* name;
        std::function<gameScene*(bool)> make;
        std::function<void(gameScene*)> relay;
        std::vector<std::string> calls;
    };
    const int formation[9] = {0, 0, 0, 0, 0, 0, 0, 0, 42};
    const Case cases[] = {
        {"boss fight page", sceneWith<CCraftBossScene, CCraftBossLayer>(),
         [](gameScene* s) { s->onGetWorldBossAttackCD(); }, {"showBossInfo"}},
        {"boss refresh", sceneWith<CCraftBossScene, CCraftBossLayer>(), [](gameScene* s) { s->onCraftRefresh(); },
         {"updateBossInfo"}},
        {"boss list", sceneWith<CCraftBossScene, CCraftBossLayer>(), [](gameScene* s) { s->onBossRefresh(); },
         {"showBossList"}},
        {"tower refresh", sceneWith<CCraftTowerScene, CCraftTowerLayer>(), [](gameScene* s) { s->onCraftRefresh(); },
         {"updateTowerInfo"}},
        {"tower dialog", sceneWith<CCraftTowerScene, CCraftTowerLayer>(), [](gameScene* s) { s->onTowerRefresh(3); },
         {"showTowerDlg 3"}},
        // A tower screen is built and dropped.
        {"tower rebuilt", sceneWith<CCraftTowerScene, CCraftTowerLayer>(),
         [](gameScene* s) { static_cast<CCraftTowerScene*>(s)->recreateTowerLayer(); }, {"made"}},
        {"arena rewards", sceneWith<CTongQueTaiScene, CTongQueTaiLayer>(),
         [](gameScene* s) { s->onGetZerotimeRank(); }, {"showRewardPage"}},
        {"arena exchange", sceneWith<CTongQueTaiScene, CTongQueTaiLayer>(),
         [](gameScene* s) { s->onGetPretigeGoods(); }, {"showPrestigePage"}},
        {"chapter info", sceneWith<CBattleScene, CBattlePreLayer>(), [](gameScene* s) { s->onGetCarbonInfo(4, 1); },
         {"loadCarbonInfo 4 1"}},
        {"chapter refresh", sceneWith<CBattleScene, CBattlePreLayer>(), [](gameScene* s) { s->onChapterRefresh(0); },
         {"refreshUI"}},
        {"difficulty tabs", sceneWith<CBattleScene, CBattlePreLayer>(),
         [](gameScene* s) {
             s->onSelectDifficultyThree();
             s->onSelectDifficultyTwo();
         },
         {"difficulty 3", "difficulty 2"}},
        // The busy state ends before the list is redrawn.
        {"mission reward", sceneWith<CMissionScene, CMissionLayer>(), [](gameScene* s) { s->onGetAchievement(); },
         {"busy end", "refresh"}},
        {"lineup reload", sceneWith<CTeamScene, CTeamLayer>(), [](gameScene* s) { s->onCalculateEffect(); },
         {"reLoadInfo"}},
        {"formation generals", sceneWith<CzhengFaScene, CzhengFaLayer>(), [](gameScene* s) { s->onGetPlayerPower(); },
         {"busy end", "reflushGeneral"}},
        {"formation card", sceneWith<CzhengFaScene, CzhengFaLayer>(),
         [&](gameScene* s) { s->onGetFormationByGid(formation); }, {"reflushFomation 42"}},
        {"plunder refresh", sceneWith<CRobberyScene, CRobberyLayer>(), [](gameScene* s) { s->onRefreshResource(); },
         {"reloadMaterialList", "refreshMaterialInfo"}},
        {"legion", sceneWith<CConsortiaScene, CConsortiaLayerFa>(),
         [](gameScene* s) { static_cast<CConsortiaScene*>(s)->refreshContent(); }, {"refresh"}},
    };
    for (const Case& c : cases) {
        for (bool withLayer : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (withLayer ? " with its layer" : " without a layer"));
            gameScene* scene = c.make(withLayer);
            // The log is cleared after the scene is built, so a "made" from building the layer is
            // not counted. The tower rebuild case then expects exactly one "made", and none
            // without a layer.
            AnyContent::calls().clear();
            c.relay(scene);
            std::vector<std::string> expected;
            if (withLayer) expected = c.calls;
            else if (c.calls.front() == "busy end") expected = {"busy end"};
            EXPECT_EQ(AnyContent::calls(), expected);
        }
    }
}

}  // namespace

#include "ContentFakes.h"
#include "main/XiaoXi/InformationScene.h"
#include "tcpengine/Commands.h"

namespace {

TEST_F(RelayTest, TheMessageCentreReloadsItsPageAfterARewardAsAfterADelete) {
    // Both fakes stay installed for the whole test body. Their calls go to contentCalls(), not to
    // AnyContent's log, so "busy end" never appears in these expectations.
    ScopedContent<FakeMessageList, velkor::CMsgInterface> list(velkor::ContentClass::InformationBackLayer);
    ScopedContent<FakeMessageTabs, velkor::CMsgButInterface> tabs(velkor::ContentClass::InformationButton);
    struct Case {
        const char* name;
        std::function<void(gameScene*)> reply;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"messages of a tab", [](gameScene* s) { s->onGetMessage(2, 7); }, {"onGetMessage 2 7"}},
        {"the page again", [](gameScene* s) { s->onGetMessageDone(); }, {"loadMessage"}},
        {"a reward claimed", [](gameScene* s) { s->onGetMsgReward(); }, {"loadMessage"}},
        {"a message deleted", [](gameScene* s) { s->onDeleteMessage(); }, {"loadMessage"}},
        {"the counts", [](gameScene* s) { s->updataNumInfo(1, 2, 3); }, {"updataNumInfo 1 2 3"}},
    };
    for (const Case& c : cases) {
        for (bool withLayer : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (withLayer ? " with its layer" : " without a layer"));
            auto* scene = fresh<velkor::CInformationScene>();
            if (withLayer) scene->addChild(velkor::CInformationLayer::create());
            // Cleared after the scene and its layer are built, so only the reply's calls are
            // compared.
            contentCalls().clear();
            c.reply(scene);
            EXPECT_EQ(contentCalls(), withLayer ? c.calls : std::vector<std::string>{});
        }
    }
}

TEST_F(RelayTest, TheActivityHallAsksForTheSevenDayResults) {
    auto* hall = fresh<velkor::CUnitedScene>();
    Session::getInstance()->snClear();
    hall->onUnitedRefresh();
    // Only the command of the last recorded request is checked; its fields are not.
    EXPECT_EQ(SentRequest::last().command, kCmdGetActiveResult);
}

}  // namespace
