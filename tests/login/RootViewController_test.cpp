/*
 * Tests RootViewController against the sign-in fixture's fake platform SDK and HTTPS test server.
 * It covers splash names by window size, payment orders fetched from the web service, delayed
 * reloads after payment results, the account centre's sign-out, and the token exchange after quick
 * login. The fixture launches the AppController, runs a ReplyScene and takes the controller's view
 * controller, so tests call the platform's callbacks on root directly. Network replies arrive from
 * other threads, so tests step frames until the busy layer leaves.
 */
#include "SignInTestSupport.h"

#include "login/PlatformBridge.h"
#include "login/RootViewController.h"

namespace {

TEST(RootViewController, TheSplashPictureFollowsTheWindowSize) {
    struct Case {
        float w, h;
        const char* name;
    };
    // 960 by 640 maps to iPhone5, not to the iPhone4 name that 640 by 960 gets, so width and
    // height are not simply swapped.
    static const Case kCases[] = {{768, 1024, "iPad1-2"}, {1536, 2048, "iPad3"},   {640, 960, "iPhone4"},
                                  {1242, 2208, "iPhone6+"}, {750, 1334, "iPhone6"}, {640, 1136, "iPhone5"},
                                  {960, 640, "iPhone5"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(RootViewController::splashName(c.w, c.h), c.name);
    }
}

class RootViewControllerTest : public SignInTest {
protected:
    void SetUp() override {
        SignInTest::SetUp();
        controller.launch();
        scene = new ReplyScene();
        scene->autorelease();
        cocos2d::CCDirector::sharedDirector()->runWithScene(scene);
        frames();
        root = controller.viewController();
    }
    int reloads() {
        int n = 0;
        // Each reload is counted by the busy-lock event it raises.
        for (int e : EventLog::seen()) n += e == kEventBusyLock;
        return n;
    }
    // The path that pay(3, 42, 11, ...) requests: the first argument gives sid, the second idx and
    // the third gid.
    static constexpr const char* kOrder = "/kuaiyong/index?sid=3&gid=11&idx=42";

    AppController controller;
    ReplyScene* scene = nullptr;
    RootViewController* root = nullptr;
};

TEST_F(RootViewControllerTest, AnOrderOpensThePaymentViewWithItsIdAndFee) {
    struct Case {
        const char* name;
        testsrv::HttpReply reply;
        const char* view;  // null: no payment view
    };
    // The fee is shown with two decimals, so 6 becomes 6.00 and 0.5 becomes 0.50. An empty object
    // still opens the view with an empty id and 0.00. Unreadable text or status 500 opens none.
    const Case kCases[] = {
        {"order", {200, R"({"orderid":"A1","price":6})"}, "pay A1 6.00"},
        {"fractional price", {200, R"({"orderid":"B2","price":0.5})"}, "pay B2 0.50"},
        {"no items", {200, R"({})"}, "pay  0.00"},
        {"unreadable order", {200, "oops"}, nullptr},
        {"failed transfer", {500, R"({"orderid":"C3","price":6})"}, nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        sdk.calls.clear();
        web1.route(kOrder, c.reply);
        EXPECT_TRUE(CPlatformBridge::getInstance()->pay(3, 42, 11, "元宝60个"));
        // The busy layer goes up at once and leaves once the order reply is handled.
        EXPECT_TRUE(CTaskNetEvent::busyLayer()->hasParent()) << "behind the busy layer";
        ASSERT_TRUE(framesUntil([&] { return !CTaskNetEvent::busyLayer()->hasParent(); }));
        EXPECT_EQ(sdk.calls, c.view ? std::vector<std::string>{c.view} : std::vector<std::string>{});
    }
}

TEST_F(RootViewControllerTest, PaymentResultsAskForThePlayersDataTwoAndAHalfSecondsLater) {
    struct Case {
        const char* name;
        std::function<void()> report;
        int reloads;
    };
    // A bank card reports 0 as paid, while a wallet reports 1 as paid. Each success and each view
    // close schedules a reload of its own, so paying and then closing gives two.
    const Case kCases[] = {
        {"payment view closed", [this] { root->onPayViewClosed(); }, 1},
        {"bank card paid", [this] { root->onBankCardPayResult(0); }, 1},
        {"bank card failed", [this] { root->onBankCardPayResult(1); }, 0},
        {"wallet paid", [this] { root->onWalletPayResult(1); }, 1},
        {"wallet failed", [this] { root->onWalletPayResult(0); }, 0},
        {"paid and closed: twice", [this] {
             root->onBankCardPayResult(0);
             root->onPayViewClosed();
         }, 2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EventLog::seen().clear();
        c.report();
        frames(24);  // 2.4 s on the stepped clock (the first frame starts the timer)
        EXPECT_EQ(reloads(), 0);
        // Three more frames pass the 2.5 s mark.
        frames(3);
        EXPECT_EQ(reloads(), c.reloads);
        const std::vector<char> sent = Session::getInstance()->snGetLastRequest();
        if (c.reloads) {
            ASSERT_GE(sent.size(), 5u);
            // Bytes 3 and 4 of the last request, read big-endian, hold the request's code.
            EXPECT_EQ((static_cast<uint8_t>(sent[3]) << 8) | static_cast<uint8_t>(sent[4]), 10064);
        }
        Session::getInstance()->snClear();
        // Clears the recorded request and sends kEventReplySeen, so the next case starts without
        // the previous reload pending.
        CTaskManage::sendEvent(kEventReplySeen);
    }
}

TEST_F(RootViewControllerTest, TheAccountCentreIsThePlatformsAndItsSignOutReturnsToSignIn) {
    EXPECT_TRUE(CPlatformBridge::getInstance()->showGameCenter());
    EXPECT_EQ(sdk.calls, std::vector<std::string>{"account centre"});
    ASSERT_EQ(sdk.delegate, root);
    // The SDK's sign-out reaches root as its delegate and raises kEventSignOut. A frame later the
    // sign-in layer is current.
    sdk.delegate->onLogout("guid-9");
    EXPECT_TRUE(EventLog::saw(kEventSignOut));
    frames();
    EXPECT_NE(layer(), nullptr);
}

TEST_F(RootViewControllerTest, ATokenExchangeThatBringsNoUsableOpenIdLeavesThePlayerSignedOut) {
    struct Case {
        const char* name;
        testsrv::HttpReply reply;
        bool signedIn;
        const char* nick;
    };
    // An open id of 100 characters, too long for the sign-in to take.
    const std::string overLimit = R"({"openid":")" + std::string(100, 'o') + R"(","nick":"n"})";
    const Case kCases[] = {
        {"open id and nick", {200, R"({"openid":"abc","nick":"xyz"})"}, true, "xyz"},
        {"no nick", {200, R"({"openid":"abc"})"}, true, ""},
        {"no open id", {200, R"({"nick":"xyz"})"}, false, CSDKHelper::kDefaultNickName},
        {"open id over the limit", {200, overLimit}, false, CSDKHelper::kDefaultNickName},
        {"not JSON", {200, "<html>"}, false, CSDKHelper::kDefaultNickName},
        {"server error", {502, R"({"openid":"abc","nick":"xyz"})"}, false, CSDKHelper::kDefaultNickName},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Each case starts signed out, so a success in an earlier case cannot carry over.
        CSDKHelper::getInstance()->clearSignIn();
        sdk.calls.clear();
        web1.route(std::string("/kuaiyong/oauth?token=") + kToken, c.reply);
        root->onQuickLoginDone(kToken);
        ASSERT_TRUE(framesUntil([&] { return !CTaskNetEvent::busyLayer()->hasParent(); }));
        EXPECT_EQ(CSDKHelper::getInstance()->isSignedIn(), c.signedIn);
        // Without a usable open id the nick stays the default, even when the reply names one.
        EXPECT_EQ(CSDKHelper::getInstance()->getNickName(), c.nick);
        // A failure opens the platform's sign-in again.
        EXPECT_EQ(sdk.calls, c.signedIn ? std::vector<std::string>{} : std::vector<std::string>{"login view"});
    }
}

}  // namespace
