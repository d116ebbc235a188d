/*
 * Drives the client from launch to the home screen against a local demo service. SetUp installs
 * fake device, platform SDK and web view objects, points the search paths at the bundled scripts,
 * aims ClientSettings' web service and account site at the demo's port, and blanks the stored user
 * defaults. TearDown undoes these steps in reverse and restores the saved settings. A test may
 * call knownPlayer to seed the account, then signInAndEnter, then poll with framesUntil. The sent,
 * sentCount and lastSent helpers read the demo game server's recorded requests, and eventsSeen
 * joins events, commands and web requests into one failure message.
 */
#ifndef VELKOR_TESTS_ROAD_ROADTESTSUPPORT_H
#define VELKOR_TESTS_ROAD_ROADTESTSUPPORT_H

// The client from start-up to the home screen against the demo service: its
// web service and game server on 127.0.0.1, the platform stand-ins faked,
// the bundled scripts, the writable folder and the log in temporary folders,
// and the director stepped frame by frame.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "../login/SignInTestSupport.h"
#include "main/MainLinks.h"
#include "servers/DemoService.h"

class RoadTest : public FrameworkTest {
protected:
    // The bundled scripts sit two levels above VELKOR_FIXTURES, under Resources/iphone.
    static std::string bundledScripts() { return std::string(VELKOR_FIXTURES) + "/../../Resources/iphone"; }
    static std::string fixtureFile(const char* name) { return std::string(VELKOR_FIXTURES) + "/http/" + name; }

    void SetUp() override {
        FrameworkTest::SetUp();
        // Request tasks left from an earlier test are ended before any of this test's setup runs.
        endRequestTasks();
        startNetworkOnce();
        // The log goes to this test's own folder; TearDown points it back at a scratch folder once
        // the test is done.
        log_init(LOG_DEBUG, logs.folder().c_str());
        DeviceIdentity::install(&device);
        PlatformSdk::install(&sdk);
        WebViewHost::install(&web);
        // Built after the three platform objects are installed; TearDown resets it before they are
        // removed.
        mainLinks.emplace();
        files->setSearchPaths({bundledScripts()});
        // Purging drops lookups resolved under earlier search paths, so files are found afresh
        // under the bundled folder.
        files->purgeCachedEntries();

        ClientSettings& s = ClientSettings::current();
        // The lines below overwrite the process-wide settings, so TearDown restores this copy.
        saved = s;
        s.webServiceHost = "127.0.0.1";
        // The web service and the account site both use the same demo web port.
        s.webServicePort = demo.web().port();
        s.webServiceHttps = true;
        s.webServiceCaFile = testsrv::HttpTestServer::caFile();
        s.accountSiteHost = "127.0.0.1";
        s.accountSitePort = demo.web().port();

        auto* defaults = cocos2d::CCUserDefault::sharedUserDefault();
        // These are blanked so that no stored server, nickname, sound switch or login state
        // carries over from an earlier run. The home-screen test later checks several of these
        // same keys.
        for (const char* key : {"name", "ip", "qqNickName", "qqLastOpenId", "userPlayerUserIdx", "bgm", "se",
                                })
            defaults->setStringForKey(key, "");
        for (const char* key : {"status", "port", "gid"}) defaults->setIntegerForKey(key, 0);
        defaults->setIntegerForKey("lastLoginState", 0);
    }

    void TearDown() override {
        // Event 14 is sent before the request tasks end and before anything else is taken down.
        CTaskManage::sendEvent(14);
        endRequestTasks();
        // What the screens scheduled; the engine keeps its own updates (the
        // action manager's), or no later test's action would ever move.
        cocos2d::CCDirector::sharedDirector()->getScheduler()->unscheduleAllWithMinPriority(
            cocos2d::kCCPriorityNonSystemMin);
        // Sign-in, the Lua state and the session are closed first, then mainLinks is reset, and
        // then the three platform objects are uninstalled in the reverse of their install order.
        CSDKHelper::getInstance()->clearSignIn();
        CToLua::getInstance()->closeLuaState();
        Session::getInstance()->snClose();
        Session::getInstance()->snClear();
        mainLinks.reset();
        WebViewHost::install(nullptr);
        PlatformSdk::install(nullptr);
        DeviceIdentity::install(nullptr);
        ClientSettings::current() = saved;
        FrameworkTest::TearDown();
        log_init(LOG_DEBUG, (scratchFolder("velkor-log") + "/").c_str());
    }

    // Tasks that wait for a screen this test built end with it.
    static void endRequestTasks() {
        CTaskManage::sendEvent(kEventEndRequestTasks);
        // The update runs the manager once, so the tasks handle the event before the caller
        // continues.
        CTaskManage::getInstance()->update();
    }

    // A player who chose a nickname before.
    void knownPlayer(const std::string& nick) {
        // The account key is "open:" plus the demo's open id; the new-player test finds the
        // account by this same key.
        const std::string account = std::string("open:") + testsrv::DemoService::kOpenId;
        demo.accounts().signIn(account);
        // With a nickname and a role already on the account, the client should go straight home
        // and send no set-nick command.
        demo.accounts().setNick(account, nick);
        demo.accounts().setRole(account, 2);
    }

    // Steps one frame before each check of done. Returns false if done has not held within 20
    // seconds.
    static bool framesUntil(const std::function<bool()>& done) {
        return waitUntil([&] {
            frames(1);
            return done();
        }, std::chrono::seconds(20));
    }

    static int sceneId() {
        gameScene* scene = gameScene::getCurrentScene();
        // Returns 0 when no game scene is current.
        return scene ? scene->getSceneId() : 0;
    }

    // Start-up, the platform's sign-in, the enter button: the handshake goes out.
    void signInAndEnter() {
        // Launch, the login scene and afterEngineStart run in this order, followed by one frame.
        // The code then waits until the fake SDK has been handed a delegate.
        controller.launch();
        LoginScene::runLoginScene();
        controller.afterEngineStart();
        frames();
        ASSERT_TRUE(framesUntil([&] { return sdk.delegate != nullptr; }));
        // The demo token reaches the client through the SDK delegate as the platform's sign-in
        // result.
        sdk.delegate->onLoginDone(testsrv::DemoService::kToken);
        ASSERT_TRUE(framesUntil([&] {
            LoginLayer* l = loginLayer();
            // Enter is pressed only after the SDK reports sign-in, the login layer shows an
            // account label and no server fetch is pending.
            return CSDKHelper::getInstance()->getLoginFlag() && l && l->getAccountLabel() && !l->isServerFetchPending();
        }));
        // menuCallback picks its action by the sender's tag, so a throwaway node carrying only the
        // enter tag is enough.
        cocos2d::CCNode enter;
        enter.setTag(LoginLayer::kTagEnter);
        loginLayer()->menuCallback(&enter);
        // Done as soon as the demo game server has recorded any request; on timeout, eventsSeen is
        // printed.
        ASSERT_TRUE(framesUntil([&] { return !demo.game().requests().empty(); })) << eventsSeen();
    }

    // Produces the event ids separated by spaces, then a "game:" line with each command sent, then
    // "web:" with one served request per line.
    std::string eventsSeen() {
        std::string out;
        for (int e : EventLog::seen()) out += std::to_string(e) + " ";
        out += "\ngame:";
        for (int16_t c : sent()) out += " " + std::to_string(c);
        return out + "\nweb:\n" + served();
    }

    std::string served() {
        std::string out;
        for (const auto& r : demo.web().requests()) out += r + "\n";
        return out;
    }

    static LoginLayer* loginLayer() {
        gameScene* scene = gameScene::getCurrentScene();
        return scene ? scene->firstChildOf<LoginLayer>() : nullptr;
    }

    // The commands the client sent, in order.
    std::vector<int16_t> sent() {
        std::vector<int16_t> commands;
        for (const auto& r : demo.game().requests()) commands.push_back(r.command);
        return commands;
    }
    int sentCount(int16_t command) {
        const auto all = sent();
        return static_cast<int>(std::count(all.begin(), all.end(), command));
    }
    GameTestServer::Request lastSent(int16_t command) {
        // Works on a copy of the request list and scans it from the newest entry. Returns a
        // default-constructed Request when the command was never sent.
        const auto all = demo.game().requests();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (it->command == command) return *it;
        return {};
    }

    cocos2d::CCFileUtils* files = cocos2d::CCFileUtils::sharedFileUtils();
    TempFolder data;
    TempDir logs;
    TempDir state;
    // The demo keeps its accounts in a JSON file under the state folder and serves with the
    // fixture's localhost certificate and key.
    testsrv::DemoService demo{(state.path() / "accounts.json").string(), fixtureFile("localhost-cert.pem"),
                              fixtureFile("localhost-key.pem")};
    FakeDevice device;
    FakeSdk sdk;
    FakeWebView web;
    ClientSettings saved;
    AppDelegate app;
    AppController controller;
    // Kept optional so SetUp can build it after the platform objects exist and TearDown can
    // destroy it before they go.
    std::optional<velkor::CMainLinks> mainLinks;
};

#endif
