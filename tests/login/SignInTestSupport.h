#ifndef VELKOR_TESTS_LOGIN_SIGNINTESTSUPPORT_H
#define VELKOR_TESTS_LOGIN_SIGNINTESTSUPPORT_H

// Fakes of the platform stand-ins and the fixture of the sign-in tests: the
// web service on the HTTPS test server, a loopback game server, the
// writable folder and the log in a temporary folder, a stepped clock.

#include "support/TempDir.h"
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "../framework/FrameworkTestSupport.h"
#include "NodeReaders.h"
#include "framework/FloatingMessage.h"
#include "framework/ShengJiInfoBox.h"
#include "AppController.h"
#include "AppDelegate.h"
#include "data/ClientSettings.h"
#include "login/CSDKHelper.h"
#include "login/DeviceIdentity.h"
#include "login/LoginScene.h"
#include "login/PlatformSdk.h"
#include "login/WebViewHost.h"
#include "servers/GameTestServer.h"
#include "servers/HttpTestServer.h"
#include "support/NetTestKit.h"
#include "tcpengine/util/log.h"

class FakeDevice : public DeviceIdentity {
public:
    std::string deviceId() override { return id; }
    std::string deviceModel() override { return model; }
    std::string versionText() override { return version; }
    bool hasNativeValue(const std::string& key) override { return values.count(key) != 0; }
    std::string nativeValue(const std::string& key) override { return values[key]; }
    void setNativeValue(const std::string& key, const std::string& value) override { values[key] = value; }

    std::string id = "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0";
    std::string model = "Linux desktop";
    std::string version = "1.2.3";
    std::map<std::string, std::string> values;
};

// Signs in when the test says so, and records what was asked of it.
class FakeSdk : public PlatformSdk {
public:
    void setDelegate(PlatformSdkDelegate* d) override { delegate = d; }
    void setLoginOption(int) override {}
    void showLoginView() override { calls.push_back("login view"); }
    void showAccountCenter() override { calls.push_back("account centre"); }
    void showPayView(const PlatformPayOrder& order) override {
        calls.push_back("pay " + order.orderId + " " + order.fee);
    }
    PlatformSdkDelegate* delegate = nullptr;
    std::vector<std::string> calls;
};

// A web view whose page the test plays: navigations are handed in by the
// test through `navigate`.
class FakeWebView : public WebViewHost {
public:
    bool open(const std::string& url, WebViewListener* l) override {
        opened.push_back(url);
        listener = l;
        return true;
    }
    void close() override {
        ++closes;
        listener = nullptr;
    }
    void runScript(const std::string& script) override { scripts.push_back(script); }
    bool canReturnSignIn() const override { return returnsSignIn; }
    void poll() override {}
    void navigate(const std::string& url, const std::string& mainFrame) {
        if (listener) listener->onNavigationRequest(url, mainFrame);
    }

    WebViewListener* listener = nullptr;
    std::vector<std::string> opened;
    std::vector<std::string> scripts;
    int closes = 0;
    bool returnsSignIn = true;
};

// A game scene that writes down what the web-service readers ask of it.
class ReplyScene : public TestScene {
public:
    ReplyScene() : TestScene(400) {}
    void showSwitchAccountDlg() override { calls.push_back("switch account"); }
    void onCheckBindInfo(int bound) override { calls.push_back("bind info " + std::to_string(bound)); }
    void onNetError(int code) override { calls.push_back("net error " + std::to_string(code)); }
    void openWebView(const char* url) override { calls.push_back(std::string("web ") + url); }
};

// The sign-in scene as it starts, against the test servers.
class SignInTest : public FrameworkTest {
protected:
    static constexpr const char* kToken = "SDK-TOKEN-7f3a";
    static constexpr const char* kOpenId = "OPENID-5d41402a";
    static constexpr const char* kNick = "xyz";

    void SetUp() override {
        FrameworkTest::SetUp();
        startNetworkOnce();
        log_init(LOG_DEBUG, logs.folder().c_str());
        DeviceIdentity::install(&device);
        PlatformSdk::install(&sdk);
        WebViewHost::install(&web);
        gameScene::setExitHook([] { exits()++; });
        exits() = 0;
        files->setSearchPaths({std::string(VELKOR_FIXTURES) + "/scripts/queries"});
        files->purgeCachedEntries();

        ClientSettings& s = ClientSettings::current();
        saved = s;
        s.webServiceHost = "127.0.0.1";
        s.webServicePort = web1.port();
        s.webServiceHttps = true;
        s.webServiceCaFile = testsrv::HttpTestServer::caFile();
        s.accountSiteHost = "127.0.0.1";
        s.accountSitePort = web1.port();

        auto* defaults = cocos2d::CCUserDefault::sharedUserDefault();
        for (const char* key : {"name", "ip", "qqNickName", "qqLastOpenId", "userPlayerUserIdx"})
            defaults->setStringForKey(key, "");
        for (const char* key : {"status", "port", "gid"}) defaults->setIntegerForKey(key, 0);
        defaults->setIntegerForKey("lastLoginState", 0);

        serveServerList();
        web1.route("/install/clientversionnow?chanel=104", {200, R"({"version":123,"upurl":"https://up.test/"})"});
        web1.route("/install/clientversionnow?chanel=1", {200, R"({"version":123,"upurl":"https://up.test/"})"});
        // Both packages current: the service names the version the client holds.
        // The updaters live for the process; each test finds them as a new
        // process would, not in the download an earlier test began.
        for (velkor::CMgrAssets* updater : {static_cast<velkor::CMgrAssets*>(velkor::CMgrLuaAssets::getInstance()),
                                            static_cast<velkor::CMgrAssets*>(velkor::CMgrImgAssets::getInstance())})
            updater->setAssertState(velkor::CMgrAssets::kChecking);
        defaults->setStringForKey("current-version-lua", "lua-3");
        defaults->setStringForKey("current-version-img", "img-5");
        web1.route("/resources/version?t=lua&s=7", {200, "lua-3"});
        web1.route("/resources/version?t=img&s=7", {200, "img-5"});
        web1.route(std::string("/kuaiyong/oauth?token=") + kToken,
                   {200, std::string(R"({"openid":")") + kOpenId + R"(","nick":")" + kNick + "\"}"});
    }

    void TearDown() override {
        // A login task that never reached the loading scene ends here.
        CTaskManage::sendEvent(14);
        // What the screens scheduled; the engine keeps its own updates (the
        // action manager's), or no later test's action would ever move.
        cocos2d::CCDirector::sharedDirector()->getScheduler()->unscheduleAllWithMinPriority(
            cocos2d::kCCPriorityNonSystemMin);
        CSDKHelper::getInstance()->clearSignIn();
        CToLua::getInstance()->closeLuaState();
        Session::getInstance()->snClose();
        Session::getInstance()->snClear();
        gameScene::setExitHook(nullptr);
        WebViewHost::install(nullptr);
        PlatformSdk::install(nullptr);
        DeviceIdentity::install(nullptr);
        ClientSettings::current() = saved;
        FrameworkTest::TearDown();
        log_init(LOG_DEBUG, (scratchFolder("velkor-log") + "/").c_str());
    }

    void serveServerList() {
        web1.route("/api/Server", {200, R"([{"ip":"127.0.0.1","name":"一区","port":)" +
                                            std::to_string(game.port()) + R"(,"status":3,"gid":7}])"});
    }

    static int& exits() {
        static int n = 0;
        return n;
    }

    // Runs frames until `done` holds (the web service and the game server
    // answer from their own threads).
    static bool framesUntil(const std::function<bool()>& done) {
        return waitUntil([&] {
            frames(1);
            return done();
        }, std::chrono::seconds(20));
    }

    // The floating notices shown or waiting, oldest first.
    static std::vector<std::string> notices() {
        std::vector<std::string> texts;
        CMessageBoxManage* manage = CMessageBoxManage::getInstance();
        for (const auto* list : {&manage->waiting(), &manage->showing()})
            for (auto it = list->rbegin(); it != list->rend(); ++it) {
                const auto labels = labelsUnder(*it);
                texts.insert(texts.end(), labels.begin(), labels.end());
            }
        return texts;
    }
    // The sign-in scene's exit notice (the network failure).
    bool showsExitNotice() {
        cocos2d::CCObject* child = nullptr;
        bool notice = false;
        CCARRAY_FOREACH(layer()->getChildren(), child) notice = notice || dynamic_cast<CNetLoadingInfo*>(child);
        return notice;
    }

    // The sign-in scene built with "lastLoginState" already stored, its
    // server list and version fetched.
    void startScene(int lastLoginState) {
        cocos2d::CCUserDefault::sharedUserDefault()->setIntegerForKey("lastLoginState", lastLoginState);
        // A second start in one test comes back to the sign-in, as after a sign-out.
        if (cocos2d::CCDirector::sharedDirector()->getRunningScene()) LoginScene::backToLogin(false);
        else LoginScene::runLoginScene();
        frames();
        ASSERT_TRUE(framesUntil([&] { return layer() && !layer()->isServerFetchPending(); }));
    }

    LoginLayer* layer() {
        gameScene* scene = gameScene::getCurrentScene();
        return scene ? scene->firstChildOf<LoginLayer>() : nullptr;
    }

    // A touch from the window, in design points with the origin bottom left
    // (the test window is the 640 x 960 design).
    static void touch(void (cocos2d::CCEGLView::*phase)(int, int[], float[], float[]), cocos2d::CCPoint at) {
        int id = 0;
        float x = at.x, y = kScreenHeight - at.y;
        (cocos2d::CCEGLView::sharedOpenGLView()->*phase)(1, &id, &x, &y);
    }
    // A touch that begins at `from` and ends at `to`, moving there first.
    static void drag(cocos2d::CCPoint from, cocos2d::CCPoint to) {
        touch(&cocos2d::CCEGLView::handleTouchesBegin, from);
        if (to.x != from.x || to.y != from.y) touch(&cocos2d::CCEGLView::handleTouchesMove, to);
        touch(&cocos2d::CCEGLView::handleTouchesEnd, to);
    }
    static void tap(cocos2d::CCPoint at) { drag(at, at); }

    // A button of the layer pressed by its tag.
    void press(int tag) {
        cocos2d::CCNode sender;
        sender.setTag(tag);
        layer()->menuCallback(&sender);
    }

    cocos2d::CCFileUtils* files = cocos2d::CCFileUtils::sharedFileUtils();
    TempFolder data;
    TempDir logs;
    testsrv::HttpTestServer web1{true};
    GameTestServer game;
    FakeDevice device;
    FakeSdk sdk;
    FakeWebView web;
    ClientSettings saved;
    AppDelegate app;  // the shell's platform services
};

#endif
