/*
 * Checks how CUnitedScene passes server replies and static relays on to the hall content.
 * WebViewLinks is installed in SetUp. The hall content is FakeHall, registered for
 * ContentClass::NewActiveLayer, and it writes what it receives into contentCalls(). Most tests
 * build a fresh autoreleased scene through scene(withLayer), and only scenes that hold a
 * CUnitedLayer child are expected to produce hall calls. The cases cover kept titles, the gift
 * info chosen by tab, month-card queries, the gold dialog and which recharge URLs open.
 * UnitedPaymentTest runs a scene on the director with the platform SDK installed, so that an order
 * can travel from the web route to the payment view.
 */
#include "../../framework/FrameworkTestSupport.h"
#include "../../login/SignInTestSupport.h"
#include "../ContentFakes.h"
#include "data/ItemRecords.h"
#include "login/PlatformBridge.h"
#include "login/RootViewController.h"
#include "main/ShouYe/UnitedScene.h"
#include "taskmanage/TaskEvents.h"
#include "tcpengine/session.h"

namespace {

using velkor::ContentClass;
using velkor::CUnitedLayer;
using velkor::CUnitedScene;

// Links that record the web views the scene asks for.
class WebViewLinks : public RecordingLinks {
public:
    // Records the title code and the URL as one string, so the recharge test can check both with a
    // single comparison. It returns a fresh node so that the caller still gets something it can
    // add.
    cocos2d::CCNode* createWebView(const char* url, int title) override {
        calls.push_back(std::string("web view ") + std::to_string(title) + " " + url);
        return cocos2d::CCNode::create();
    }
};

// The hall whose gold dialog the test sees.
class HallScene : public CUnitedScene {
public:
    // Records the request instead of opening the dialog, so the reward test can count how often
    // the scene asks for it.
    void showGoldDlg() override { calls.push_back("gold dialog"); }
    std::vector<std::string> calls;
};

class UnitedSceneTest : public FrameworkTest {
protected:
    // The links are installed before any scene is built. FakeHall::page goes back to 0 because the
    // month-card cases set it, and a leftover value would change the result of onReLoadPlayerinfo
    // in later tests.
    void SetUp() override {
        FrameworkTest::SetUp();
        velkor::CSceneLinks::install(&webLinks);
        contentCalls().clear();
        FakeHall::page = 0;
    }
    // The scene is autoreleased, so the test never frees it itself. The CUnitedLayer made with -1
    // is the child whose presence the relay tests need before any hall call is expected.
    HallScene* scene(bool withLayer) {
        auto* s = new HallScene();
        s->init();
        s->autorelease();
        if (withLayer) s->addChild(CUnitedLayer::create(-1));
        return s;
    }
    // Counts matching events by adding each bool comparison as 0 or 1. An event seen twice yields
    // 2, which the month-card test relies on.
    int seen(int event) {
        int n = 0;
        for (int e : EventLog::seen()) n += e == event;
        return n;
    }

    WebViewLinks webLinks;
    // The hall fake is registered under ContentClass::NewActiveLayer, and its calls are read back
    // through contentCalls().
    ScopedContent<FakeHall, velkor::CActivityHallInterface> hall{ContentClass::NewActiveLayer};
};

// The first title stored for 10000 returns 0. A second one returns 1 and replaces the first. Id
// 9999 is never kept, so its title reads empty, just like an id that was never given.
TEST_F(UnitedSceneTest, TitlesAreKeptForTableActivitiesOnlyAndTheSecondAnswersThatOneWasThere) {
    HallScene* s = scene(false);
    EXPECT_EQ(s->onGetActivityInfoRound3(10000, "开服狂欢"), 0);
    EXPECT_EQ(s->onActivityTitle(10000), "开服狂欢");
    EXPECT_EQ(s->onGetActivityInfoRound3(10000, "充值返利"), 1);
    EXPECT_EQ(s->onActivityTitle(10000), "充值返利");
    EXPECT_EQ(s->onGetActivityInfoRound3(9999, "不存"), 0);
    EXPECT_EQ(s->onActivityTitle(9999), "");
    EXPECT_EQ(s->onActivityTitle(12345), "");
}

TEST_F(UnitedSceneTest, TheTabValueChoosesRechargeConsumptionOrNoGifts) {
    GameInfo* info = GameInfo::getInstance();
    struct Case {
        int tab;
        velkor::RechargeConsumeGiftInfo* gifts;
    };
    // Tab 1 selects the recharge info and tabs 2, 3 and 99 select the consume info. Tabs 100 and
    // 150 give null, so the boundary tested lies between 99 and 100.
    const Case cases[] = {{1, &info->getRechargeInfo()}, {2, &info->getConsumeInfo()}, {3, &info->getConsumeInfo()},
                          {99, &info->getConsumeInfo()}, {100, nullptr}, {150, nullptr}};
    HallScene* s = scene(false);
    EXPECT_EQ(s->onRechargeConsumeGift(), &info->getConsumeInfo()) << "before any tab: the value starts at 0";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        s->onActivityTab(c.tab);
        EXPECT_EQ(s->onRechargeConsumeGift(), c.gifts);
    }
}

TEST_F(UnitedSceneTest, AMoneyChangeAsksTheMonthCardStateOnceMoreOnTheMonthCardPage) {
    struct Case {
        const char* name;
        bool layer;
        int page;
        int asked;
    };
    // Only the month-card page (13) with a hall present adds a second month-card query. Page 11,
    // or a scene with no layer, gives one query. Each case sees exactly one reload comparison.
    const Case cases[] = {{"month card page", true, 13, 2}, {"open cards page", true, 11, 1}, {"no hall", false, 13, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHall::page = c.page;
        HallScene* s = scene(c.layer);
        // The log is cleared after the scene is built, so only the events caused by
        // onReLoadPlayerinfo are counted.
        EventLog::seen().clear();
        s->onReLoadPlayerinfo();
        EXPECT_EQ(seen(kEventMonthCardAsked), c.asked);
        EXPECT_EQ(seen(kEventReloadCompare), 1);
        // The session is cleared and kEventReplySeen is delivered before the next case builds its
        // scene, so requests from this case do not reach the next one.
        Session::getInstance()->snClear();
        CTaskManage::sendEvent(kEventReplySeen);
    }
}

TEST_F(UnitedSceneTest, ScenesRepliesReachTheHallAndNothingWithoutIt) {
    struct Case {
        const char* name;
        std::function<void(CUnitedScene*)> reply;
        const char* call;
    };
    // Empty widget sets are passed to the reply handlers, because only the activity id decides the
    // call under test.
    const gameScene::ActivityWidgets none;
    const Case cases[] = {
        {"activity info", [&](CUnitedScene* s) { s->onGetActivityInfo(10001, none); }, "showActivity 10001"},
        {"activity reward", [&](CUnitedScene* s) { s->onGetActivityReward(10002, none); }, "refreshActivity 10002"},
        {"charge and consume",
         [](CUnitedScene* s) {
             // The charge status is stored first, and onGetChargeAndConsume then reports that
             // stored id (10007) to the hall.
             s->onActivityChargeStatus(10007);
             s->onGetChargeAndConsume();
         },
         "showRechargeConsumeActivity 10007"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        contentCalls().clear();
        // The same reply goes first to a bare scene, which must call nothing. It then goes to a
        // scene with the layer, which must make exactly the expected call once.
        c.reply(scene(false));
        EXPECT_TRUE(contentCalls().empty());
        c.reply(scene(true));
        EXPECT_EQ(contentCalls(), std::vector<std::string>{c.call});
    }
}

// The relays are static and take no scene. A call is expected only after a scene with the layer
// has been built, and none while only a bare one exists.
TEST_F(UnitedSceneTest, RelaysFindTheHallOnTheRunningScene) {
    struct Case {
        const char* name;
        std::function<void()> relay;
        const char* call;
    };
    const Case cases[] = {
        {"gold and silver", [] { CUnitedScene::updateGoldSilverInfo(); }, "refreshUserInfo"},
        {"open-card reward", [] { CUnitedScene::onOpenCardReward(); }, "refreshOpenCards"},
        {"open cards", [] { CUnitedScene::showOpenCards(std::vector<FFCard>(2), 3); }, "showOpenCardsActivity 2 3"},
        {"VIP privileges", [] { CUnitedScene::showVIPPro(); }, "showVIPProActivity"},
        {"month card", [] { CUnitedScene::showYueKa(); }, "showYueKaActivity"},
        {"month-card reward", [] { CUnitedScene::onYueKaReward(); }, "refreshYueKa"},
        {"free count", [] { CUnitedScene::onOpenCardFreeCount(4); }, "setOpenCardsTouchEnabled 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        contentCalls().clear();
        scene(false);
        c.relay();
        EXPECT_TRUE(contentCalls().empty());
        scene(true);
        c.relay();
        EXPECT_EQ(contentCalls(), std::vector<std::string>{c.call});
    }
}

// A done reward with 1 opens the gold dialog only on a scene with the layer. A 0 opens nothing,
// even with the layer present.
TEST_F(UnitedSceneTest, TheGoldDialogOpensForARewardWantingGoldOnlyWithTheHall) {
    HallScene* bare = scene(false);
    bare->onGetActivityRewardDone(1);
    EXPECT_TRUE(bare->calls.empty());
    HallScene* s = scene(true);
    s->onGetActivityRewardDone(0);
    EXPECT_TRUE(s->calls.empty());
    s->onGetActivityRewardDone(1);
    EXPECT_EQ(s->calls, std::vector<std::string>{"gold dialog"});
}

// The settings are copied first and written back at the end. EXPECT failures do not return early,
// so the restore always runs.
TEST_F(UnitedSceneTest, RechargePagesOpenOnlyFromTheConfiguredServiceOverHttpsAsRechargeViews) {
    ClientSettings& settings = ClientSettings::current();
    const ClientSettings saved = settings;
    settings.webServiceHost = "pay.example";
    settings.webServicePort = 0;
    settings.webServiceHttps = true;
    struct Case {
        const char* url;
        bool opens;
    };
    // Only https to exactly the configured host opens. Plain http, a longer host name, the
    // configured host inside another host's query, a custom scheme and the empty string are all
    // refused.
    const Case cases[] = {
        {"https://pay.example/alipay?idx=1&gid=2&sid=3", true},
        {"http://pay.example/alipay?idx=1", false},
        {"https://pay.example.evil/alipay", false},
        {"https://evil.example/?u=https://pay.example/", false},
        {"velkorapp:openid:X", false},
        {"", false},
    };
    HallScene* s = scene(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        webLinks.calls.clear();
        s->openWebView(c.url);
        EXPECT_EQ(webLinks.calls.size(), c.opens ? 1u : 0u);
        if (c.opens) {
            // Title code 2 is the one each opened recharge page is expected to carry.
            EXPECT_EQ(webLinks.calls[0], std::string("web view 2 ") + c.url);
        }
    }
    // A null URL is passed only to show that the call returns. Nothing is checked after it.
    s->openWebView(nullptr);
    settings.webServiceHost.clear();
    webLinks.calls.clear();
    // With no host configured, a URL with an empty host must still not open, so an empty host
    // never matches an empty setting.
    s->openWebView("https:///alipay");
    EXPECT_TRUE(webLinks.calls.empty()) << "no service configured, no recharge page";
    settings = saved;
}

// ---- payment through the platform ----

// The platform's payment view with what it was opened for.
class PaySdk : public FakeSdk {
public:
    // Records the order id and subject, so the payment test can check which order reached the
    // platform view and under which title.
    void showPayView(const PlatformPayOrder& order) override { calls.push_back("pay " + order.orderId + " " + order.subject); }
};

class UnitedPaymentTest : public SignInTest {
protected:
    // Server gid 3 and player idx 42 are the values the month-card order URL is expected to carry.
    // The scene with layer 13 is run on the director, and frames() advances it before the test
    // starts.
    void SetUp() override {
        SignInTest::SetUp();
        PlatformSdk::install(&paySdk);
        controller.launch();
        GameInfo* info = GameInfo::getInstance();
        CServerInfo server;
        server.gid = 3;
        info->addServerInfo(server);
        info->setCurrentServerIndex(0);
        info->getPlayerInfo().idx = 42;
        auto* s = new CUnitedScene();
        s->init();
        s->autorelease();
        s->addChild(CUnitedLayer::create(13));
        cocos2d::CCDirector::sharedDirector()->runWithScene(s);
        frames();
        scene = s;
    }
    void TearDown() override {
        // The SDK is uninstalled before the base teardown, so nothing keeps pointing at this
        // fixture's paySdk member afterwards.
        PlatformSdk::install(nullptr);
        SignInTest::TearDown();
    }

    PaySdk paySdk;
    AppController controller;
    CUnitedScene* scene = nullptr;
    ScopedContent<FakeHall, velkor::CActivityHallInterface> hall{ContentClass::NewActiveLayer};
};

// The platform orders the goods for the server, the tid and the player, and
// opens its payment view with the title; what the closed view asks for next
// is the platform's own (its tests step it).
TEST_F(UnitedPaymentTest, TheMonthCardIsOrderedForTheServerAndPlayerAndPaidUnderItsTitle) {
    // The route expects sid=3 from the server gid, gid=11 from the argument to onMonthCard and
    // idx=42 from the player. The reply supplies order id MC-1 and price 30.
    web1.route("/kuaiyong/index?sid=3&gid=11&idx=42", {200, R"({"orderid":"MC-1","price":30})"});
    scene->onMonthCard(11);
    // The order goes out over the web route, so frames are stepped until the SDK records a call.
    // The ASSERT stops the test if no call ever comes.
    ASSERT_TRUE(framesUntil([&] { return !paySdk.calls.empty(); }));
    EXPECT_EQ(paySdk.calls, std::vector<std::string>{"pay MC-1 元宝300个"});
    // The payment view is expected to report to the controller's view controller.
    EXPECT_EQ(paySdk.delegate, controller.viewController());
}

}  // namespace
