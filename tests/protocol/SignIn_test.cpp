/*
 * Tests the login task against a local GameTestServer. SetUp starts networking, records events,
 * and installs a fake platform service and recording screens; it also leaves a single server entry
 * pointing at the test server. start() arms CTaskLogin, posts 7 with the device id, account id and
 * kind, and then posts 8. It waits for the lookup flag, clears it and posts 9. Tests then read the
 * handshake the server got, hand the queued reply to a scene with scanMsgQueue, and compare the
 * recorded events and screens.
 */
#include <gtest/gtest.h>

#include "data/GameInfo.h"
#include "http/FakePlatformServices.h"
#include "msgqueue.h"
#include "protocol/ProtocolTestSupport.h"
#include "servers/GameTestServer.h"
#include "support/NetTestKit.h"
#include "taskmanage/TaskLogin.h"

namespace {

using protocol_test::Bytes;
using protocol_test::EventRecorder;
using protocol_test::i16;
using protocol_test::i32;
using protocol_test::join;
using protocol_test::str;

// The login fields of the handshake answer: a known player, no nickname or
// general pending.
Bytes loginFields(int isRegnick) {
    // The i32(4242) is read back as the player's idx and the i32(31) as gongHuiId.
    return join({i16(0), i16(isRegnick), i16(0), i32(4242), str("hero"), i16(20), i32(1), i32(2), i16(3), i32(500),
                 i32(600), i16(40), i32(0), i32(300), i16(80), i16(5), i32(0), i32(600), i16(10), i16(0), i16(0),
                 i16(5), i32(0), i32(0), i16(0), i32(0), i16(0), i16(0), i16(0), i16(0), i32(0), i32(0), i32(0),
                 i32(0), i32(0), i32(0), i32(0), i32(0), i32(31), str("guild"), i32(2)});
}

// Records each screen call. accountDisplayName returns "guest", which is appended to the network
// failure message.
class Screens : public CTaskLogin::Screens {
public:
    void showNickScene() override { shown.push_back("nick"); }
    void showLoadingScene(int id) override { shown.push_back("loading " + std::to_string(id)); }
    void releaseSpriteFrames() override { shown.push_back("frames released"); }
    void showMessageBox(const std::string& text) override { shown.push_back(text); }
    std::string accountDisplayName() override { return "guest"; }
    void skipHomeFirstEntry() override { shown.push_back("home first entry skipped"); }
    std::vector<std::string> shown;
};

// The sign-in scene turns the account replies into the task's events.
class SignInScene : public gameScene {
public:
    SignInScene() : gameScene(200) {}
    void onConnected() override {}
    void onDisconnected() override {}
    void onSwitchAccount() override { CTaskManage::sendEvent(10); }
    void onSwitchAccountRegister() override { CTaskManage::sendEvent(11); }
    void onSwitchAccountDone() override { CTaskManage::sendEvent(13); }
};

class SignInTest : public ::testing::Test {
protected:
    // One server entry at index 0 with gid 5; its ip, port and gid are what the platform service
    // receives.
    void SetUp() override {
        startNetworkOnce();
        EventRecorder::install();
        velkor::PlatformServices::install(&platform);
        CTaskLogin::setScreens(&screens);
        Session::getInstance()->snClear();
        msgQueue::getInstance()->emptyMsgQueue();
        GameInfo* info = GameInfo::getInstance();
        info->clearServerInfo();
        CServerInfo chosen;
        chosen.ip = "localhost";
        chosen.port = server.port();
        chosen.name = "loopback";
        chosen.status = 3;
        chosen.gid = 5;
        info->addServerInfo(chosen);
        info->setCurrentServerIndex(0);
    }
    // Closes the session and waits for network turns before clearing, so whatever the close
    // produces is cleared along with the rest.
    void TearDown() override {
        Session::getInstance()->snClose();
        waitNetworkTurns();
        Session::getInstance()->snClear();
        msgQueue::getInstance()->emptyMsgQueue();
        CTaskManage::cancelDelayEvent(kEventRequestTimeout);
        CTaskLogin::setScreens(nullptr);
        CTaskManage::sendEvent(14);  // ends a sign-in the test left waiting
        velkor::PlatformServices::install(nullptr);
    }

    // The sign-in layer: start, then wait for the lookup and post 9.
    void start(int kind) {
        CTaskLogin::autoSetup();
        CTaskEvent accounts(7);
        accounts.pushData(const_cast<char*>("device-9")).pushData(const_cast<char*>("acct-9")).pushData(&kind);
        CTaskManage::sendEvent(accounts);
        CTaskManage::sendEvent(8);
        // A failed ASSERT here leaves only start(), not the calling test.
        ASSERT_TRUE(waitUntil([] { return GameInfo::getThreadFinish(); }));
        GameInfo::setThreadFinish(false);
        CTaskManage::sendEvent(9);
    }

    FakePlatformServices platform;
    Screens screens;
    GameTestServer server;
    SignInScene scene;
};

TEST_F(SignInTest, ResolvesConnectsHandshakesAndReachesTheLoadingScene) {
    server.setHandshakeFields(loginFields(0));
    start(2);
    ASSERT_TRUE(server.waitForRequests(1));
    const auto handshake = server.requests().at(0);
    EXPECT_EQ(handshake.command, 10194);
    // The fields carry device-9, then the kind passed to start (2 here), then acct-9 and 123, as
    // set in the account event.
    EXPECT_EQ(handshake.fields, join({i16(1), i16(1), str("device-9"), i16(2), str("acct-9"), i32(123)}));
    EXPECT_EQ(platform.strings["ip"], "localhost");
    EXPECT_EQ(platform.ints["port"], server.port());
    EXPECT_EQ(platform.ints["gid"], 5);

    ASSERT_TRUE(waitUntil([] { return msgQueue::getInstance()->size() >= 1; }));
    scene.scanMsgQueue();  // the handshake answer: the login reply
    EXPECT_EQ(GameInfo::getInstance()->getPlayerInfo().idx, 4242);
    EXPECT_EQ(GameInfo::getInstance()->getPlayerInfo().gongHuiId, 31);

    CTaskManage::sendEvent(15);  // the sign-in scene's answer to the power reply
    // 13 comes from the scene's switch-account-done callback while the reply is scanned; it is
    // followed by a second busy lock.
    EXPECT_EQ(EventRecorder::events(),
              (std::vector<int>{7, 8, kEventBusyLock, 9, 13, kEventBusyLock, 15, kEventReplySeen}));
    EXPECT_EQ(screens.shown, (std::vector<std::string>{"loading 400", "frames released"}));
    EXPECT_TRUE(Session::getInstance()->isKeyReady()) << "the connection of the sign-in stays";
}

TEST_F(SignInTest, ANewPlayerGoesToTheNicknameScene) {
    // isRegnick 1 in the login reply sends the player to the nickname screen and leaves a nickname
    // pending in the queue.
    server.setHandshakeFields(loginFields(1));
    start(1);
    ASSERT_TRUE(waitUntil([] { return msgQueue::getInstance()->size() >= 1; }));
    scene.scanMsgQueue();
    EXPECT_EQ(screens.shown, std::vector<std::string>{"nick"});
    EXPECT_TRUE(msgQueue::getInstance()->isNickPending());
}

TEST_F(SignInTest, AFailedLookupShowsTheFailureAndDoesNotConnect) {
    GameInfo* info = GameInfo::getInstance();
    info->clearServerInfo();
    CServerInfo nowhere;
    // A .invalid host never resolves, so 9 shows the failure with the account name, and neither 13
    // nor any connection follows.
    nowhere.ip = "no-such-host.invalid";
    nowhere.port = 1;
    info->addServerInfo(nowhere);
    start(1);
    EXPECT_EQ(screens.shown, std::vector<std::string>{"您的网络异常！guest"});
    EXPECT_EQ(server.connections(), 0);
    EXPECT_EQ(EventRecorder::events(), (std::vector<int>{7, 8, kEventBusyLock, 9, kEventReplySeen}));
}

class NickScene : public gameScene {
public:
    NickScene() : gameScene(300) {}
    void onConnected() override {}
    void onDisconnected() override {}
    // Returns 2; with this scene running, 11 sends 10184 with 3.
    int onActiveSucceed() override { return 2; }
};

TEST_F(SignInTest, TheNicknameStepSendsTheRoleChoiceAndWaitsBusy) {
    CTaskLogin::autoSetup();
    // A reachable server: a failed connect would drop the kept request before it is checked.
    Session::getInstance()->snSetConnectInfo("localhost", server.port(), 1, 1, "device-9", 2, "acct-9", 123);
    {
        NickScene nick;
        CTaskManage::sendEvent(11);
        EXPECT_EQ(Session::getInstance()->snGetLastRequest(), protocol_test::request(10184, {i16(3)}));
    }
    EXPECT_EQ(screens.shown, std::vector<std::string>{"home first entry skipped"});
    // Event 11 is followed by a reply-seen event and two busy locks.
    EXPECT_EQ(EventRecorder::events(), (std::vector<int>{11, kEventReplySeen, kEventBusyLock, kEventBusyLock}));
    // Elsewhere the nickname scene is opened instead.
    SignInScene other;
    // With the sign-in scene running instead, 11 opens the nickname screen.
    CTaskManage::sendEvent(11);
    EXPECT_EQ(screens.shown.back(), "nick");
}

}  // namespace
