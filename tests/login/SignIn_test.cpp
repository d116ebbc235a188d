/*
 * Drives the whole sign-in scene end to end against the SignInTest fixtures: the platform SDK
 * (sdk), a local web server (web1), the embedded web view (web) and the game server's request list
 * (game). Each test launches through an AppController, steps frames until a condition holds, and
 * then checks what the first game request, command 10194, carries. readHandshake decodes that
 * request's fields as big-endian 16-bit integers and 16-bit length-prefixed strings, in the fixed
 * order the Handshake struct lists. Other cases cover web sign-in return checks, a failed token
 * exchange and an unreadable server list.
 */
#include "SignInTestSupport.h"

#include "CCLabelTTF.h"
#include "framework/ModalLayer.h"
#include "login/WebViewLayer.h"
#include "framework/ShengJiInfoBox.h"

namespace {

// The handshake's fields after command and sequence.
struct Handshake {
    // Fields default to zero and empty, so enterAndConnect can return a comparable value when no
    // request arrived.
    int16_t platform = 0, channel = 0, kind = 0;
    std::string deviceId, openId;
    int32_t version = 0;
};

// Decodes in wire order. For example, bytes 00 01 00 68 give platform 1 and channel 104. Each
// string is a 16-bit length followed by that many raw bytes, with no terminator.
Handshake readHandshake(const std::vector<char>& fields) {
    Handshake h;
    size_t at = 0;
    auto i16 = [&] {
        // Puts the high byte first. Casting each char to uint8_t before shifting keeps a byte such
        // as 0xFF from sign-extending over the other byte.
        const int16_t v = static_cast<int16_t>((static_cast<uint8_t>(fields[at]) << 8) | static_cast<uint8_t>(fields[at + 1]));
        at += 2;
        return v;
    };
    auto str = [&] {
        // The length is read signed and then reinterpreted as unsigned, so a prefix of 0x8000
        // means 32768 bytes rather than a negative size.
        const size_t n = static_cast<uint16_t>(i16());
        std::string s(fields.begin() + static_cast<long>(at), fields.begin() + static_cast<long>(at + n));
        at += n;
        return s;
    };
    h.platform = i16();
    h.channel = i16();
    h.deviceId = str();
    h.kind = i16();
    h.openId = str();
    // The version is the last field, four bytes big-endian: 00 00 00 7B gives 123, the value the
    // platform test expects.
    h.version = (static_cast<uint8_t>(fields[at]) << 24) | (static_cast<uint8_t>(fields[at + 1]) << 16) |
                (static_cast<uint8_t>(fields[at + 2]) << 8) | static_cast<uint8_t>(fields[at + 3]);
    return h;
}

}  // namespace

class SignInRoad : public SignInTest {
protected:
    // Launch as the shell does: the scene is built before "lastLoginState"
    // becomes 3.
    void launch() {
        controller.launch();
        LoginScene::runLoginScene();
        controller.afterEngineStart();
        frames();
    }

    // Enter, packages current, scripts started: the login task connects.
    Handshake enterAndConnect() {
        press(LoginLayer::kTagEnter);
        // framesUntil steps frames while the predicate is false and returns whether it came true.
        // Pressing enter must produce at least one request to the game server.
        EXPECT_TRUE(framesUntil([&] { return game.requests().size() >= 1; }));
        const auto requests = game.requests();
        std::string served;
        // Gathers every path web1 served, so a missing connection's failure message shows which
        // downloads happened, next to the Lua and image asset managers' assert states.
        for (const auto& r : web1.requests()) served += r + "\n";
        EXPECT_FALSE(requests.empty()) << served << velkor::CMgrLuaAssets::getInstance()->getAssertState()
                                       << velkor::CMgrImgAssets::getInstance()->getAssertState();
        // Returns a default Handshake when there are no requests, so callers' field checks fail
        // instead of indexing an empty vector.
        if (requests.empty()) return {};
        // Only the first request is decoded, and it must be command 10194.
        EXPECT_EQ(requests[0].command, 10194);
        return readHandshake(requests[0].fields);
    }

    AppController controller;
};

TEST_F(SignInRoad, PlatformSignInExchangesTheTokenShowsTheNickAndHandsTheAccountToTheHandshake) {
    launch();
    // The splash stands for 3 s before the platform's sign-in view opens.
    frames(29);
    // After 29 frames the SDK has not been asked for anything yet; the following frames must open
    // its login view.
    EXPECT_TRUE(sdk.calls.empty());
    ASSERT_TRUE(framesUntil([&] { return !sdk.calls.empty(); }));
    EXPECT_EQ(sdk.calls[0], "login view");
    ASSERT_TRUE(sdk.delegate);
    // Delivers the token as if the platform's view had finished, which starts the token exchange
    // against web1.
    sdk.delegate->onLoginDone(kToken);
    // Waits for three things together: the helper's login flag, an account label, and no
    // server-list fetch still pending, so the later checks see settled state.
    ASSERT_TRUE(framesUntil([&] { return CSDKHelper::getInstance()->getLoginFlag() && layer()->getAccountLabel() &&
                                          !layer()->isServerFetchPending(); }));
    EXPECT_EQ(CSDKHelper::getInstance()->getOpenId(), kOpenId);
    // A platform account is account kind 1 on the layer, while its handshake carries kind 104 and
    // channel 104.
    EXPECT_EQ(layer()->getAccountKind(), 1);
    ASSERT_TRUE(framesUntil([&] { return std::string(layer()->getAccountLabel()->getString()) == kNick; }));
    EXPECT_EQ(std::string(layer()->getServerLabel()->getString()), "一区（ 推荐 ）");

    const Handshake h = enterAndConnect();
    EXPECT_EQ(h.platform, 1);
    EXPECT_EQ(h.channel, 104);
    EXPECT_EQ(h.deviceId, device.id);
    EXPECT_EQ(h.kind, 104);
    EXPECT_EQ(h.openId, kOpenId);
    EXPECT_EQ(h.version, 123);
    // Events 7, 8 and 9 must each be logged by the time the handshake is sent; the streamed value
    // names the one that is missing.
    for (int e : {7, 8, 9}) EXPECT_TRUE(EventLog::saw(e)) << e;
    EXPECT_EQ(GameInfo::getInstance()->getLoginType(), 0);

    // The day's log names none of the secrets it handled.
    const std::string log = readLog(logs);
    EXPECT_FALSE(log.empty());
    // Searches the whole log text for the raw token, open id and device id; npos means none of
    // them appears.
    for (const char* secret : {kToken, kOpenId, device.id.c_str()}) EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

// A guest sign-in stores lastLoginState 1 and labels the account 游客. Its handshake carries an
// empty open id, kind 0 and channel 1, and the login type becomes 2.
TEST_F(SignInRoad, GuestSignInSendsAnEmptyOpenIdAndKindZero) {
    launch();
    ASSERT_TRUE(framesUntil([&] { return layer()->getAccountPanel() != nullptr; }));
    press(LoginLayer::kTagChangeAccount);  // hidden for a platform account: the social panel by hand
    layer()->showSocialPanel();
    press(LoginLayer::kTagGuest);
    EXPECT_EQ(cocos2d::CCUserDefault::sharedUserDefault()->getIntegerForKey("lastLoginState"), 1);
    EXPECT_EQ(std::string(layer()->getAccountLabel()->getString()), "游客");
    const Handshake h = enterAndConnect();
    EXPECT_EQ(h.openId, "");
    EXPECT_EQ(h.kind, 0);
    EXPECT_EQ(h.channel, 1);
    EXPECT_EQ(GameInfo::getInstance()->getLoginType(), 2);
}

TEST_F(SignInRoad, WebSignInCountsOnlyFromTheAccountSiteInASignInView) {
    // web1 answers the binding check for this open id with status "0". ret is the address the
    // account site's page navigates to, with the nick percent-encoded.
    web1.route("/install/checkUserBindStatus?snskind=1&openid=" + std::string(kOpenId), {200, R"({"status":"0"})"});
    launch();
    ASSERT_TRUE(framesUntil([&] { return layer()->getAccountPanel() != nullptr; }));
    layer()->showSocialPanel();
    const std::string ret = std::string("velkorapp:openid:") + kOpenId + ":nick:%E5%B0%8F%E6%98%8E";
    const std::string site = "https://127.0.0.1:" + std::to_string(web1.port()) + "/account/login?returnUrl=iphone";

    struct Case {
        const char* name;
        bool signInView;
        std::string mainFrame;
    };
    // Four returns that must be ignored: a view opened for another purpose, another host, plain
    // HTTP, and a port that only begins with the site's port because a trailing 0 follows it.
    const Case ignored[] = {
        {"recharge view on the account site", false, site},
        {"sign-in view on another host", true, "https://127.0.0.2:" + std::to_string(web1.port()) + "/x"},
        {"sign-in view over plain HTTP", true, "http://127.0.0.1:" + std::to_string(web1.port()) + "/x"},
        {"host that only begins like the site", true, "https://127.0.0.1:" + std::to_string(web1.port()) + "0/x"},
    };
    for (const Case& c : ignored) {
        SCOPED_TRACE(c.name);
        // Only the recharge case builds a view by hand, with the default purpose; the sign-in
        // cases open their view through the layer's web sign-in button.
        CFMLayerWebView* view = c.signInView ? nullptr : CFMLayerWebView::create("https://pay.test/");
        if (c.signInView) {
            press(LoginLayer::kTagWebSignIn);
        } else {
            ASSERT_TRUE(view);
            gameScene::getCurrentScene()->addChild(view, 4);
        }
        ASSERT_TRUE(CFMLayerWebView::isOpen());
        // navigate hands the view a return address together with the main frame's URL. Nothing may
        // be stored, and the view must stay open.
        web.navigate(ret, c.mainFrame);
        EXPECT_TRUE(CFMLayerWebView::isOpen());
        EXPECT_EQ(cocos2d::CCUserDefault::sharedUserDefault()->getStringForKey("qqLastOpenId"), "");
        // Closing the page leaves everything as it was.
        web.navigate("hackCloseWindowFrame://", c.mainFrame);
        EXPECT_FALSE(CFMLayerWebView::isOpen());
    }

    // The real case: the button opens exactly the site URL, and the return from that page closes
    // the view and stores the decoded nick.
    press(LoginLayer::kTagWebSignIn);
    ASSERT_EQ(web.opened.back(), site);
    web.navigate(ret, site);
    EXPECT_FALSE(CFMLayerWebView::isOpen());
    EXPECT_EQ(cocos2d::CCUserDefault::sharedUserDefault()->getStringForKey("qqNickName"), "小明");
    // The binding check answers "0": the web account's panel.
    ASSERT_TRUE(framesUntil([&] { return layer()->getAccountKind() == 2; }));
    EXPECT_EQ(std::string(layer()->getAccountLabel()->getString()), "小明");
    const Handshake h = enterAndConnect();
    // A web account's handshake carries kind 1 with the open id, and the login type becomes 1.
    EXPECT_EQ(h.kind, 1);
    EXPECT_EQ(h.openId, kOpenId);
    EXPECT_EQ(GameInfo::getInstance()->getLoginType(), 1);
    // The return address carried the open id; the log does not.
    const std::string log = readLog(logs);
    for (const char* secret : {kOpenId, device.id.c_str()}) EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

TEST_F(SignInRoad, FailedTokenExchangeLeavesThePlayerSignedOutWithTheSignInReopened) {
    // web1 answers the token exchange with status 500.
    web1.route(std::string("/kuaiyong/oauth?token=") + kToken, {500, "{}"});
    launch();
    ASSERT_TRUE(framesUntil([&] { return !sdk.calls.empty(); }));
    sdk.delegate->onLoginDone(kToken);
    // A second SDK call, again the login view, shows that sign-in was reopened; the login flag
    // stays false and the open id stays empty.
    ASSERT_TRUE(framesUntil([&] { return sdk.calls.size() >= 2; }));
    EXPECT_EQ(sdk.calls[1], "login view");
    EXPECT_FALSE(CSDKHelper::getInstance()->getLoginFlag());
    EXPECT_TRUE(CSDKHelper::getInstance()->getOpenId().empty());
    // Entering anyway is refused: a platform sign-in needs the flag and an open id.
    press(LoginLayer::kTagEnter);
    frames(3);
    // Event 7 is among those logged on a successful enter, so its absence shows the enter press
    // went nowhere.
    EXPECT_FALSE(EventLog::saw(7));
}

TEST_F(SignInRoad, AnUnreadableServerListShowsTheExitNotice) {
    // web1 serves a server list that is not JSON.
    web1.route("/api/Server", {200, "not json"});
    launch();
    ASSERT_TRUE(framesUntil([&] { return !layer()->isServerFetchPending(); }));
    bool notice = false;
    cocos2d::CCObject* child = nullptr;
    // Scans the layer's direct children for a CNetLoadingInfo, which is the notice. The busy layer
    // must also be off the scene.
    CCARRAY_FOREACH(layer()->getChildren(), child) notice = notice || dynamic_cast<CNetLoadingInfo*>(child);
    EXPECT_TRUE(notice);
    EXPECT_FALSE(CTaskNetEvent::busyLayer()->hasParent());
}
