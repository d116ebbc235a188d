/*
 * Exercises the game scene base through a TestScene: records pushed onto the shared message queue
 * are drained by scanMsgQueue into the scene's hooks. The tests cover the per-scan limit, the
 * second tick's timers, error notices, the return from the background, restoring the bag view,
 * scene jumps and the web-account binding question. Each test pushes records with the helpers
 * below, then drives the scene directly or through director frames. It reads back the scene's
 * recorded calls, the event log, the links recorder or the session's last request.
 */
#include "FrameworkTestSupport.h"

#include <memory>

#include "CCMenuItem.h"
#include "data/WorldBossRecords.h"
#include "framework/MessageDlg.h"
#include "msgqueue.h"
#include "protocol/ProtocolTestSupport.h"
#include "servers/GameTestServer.h"
#include "support/NetTestKit.h"

namespace {

// Pushes a bare record of the given type; code goes into errorId, which is what the error hook
// later receives (the 1005 case below shows it arriving as "error 1005"). The queue takes
// ownership of the record.
void queue(int16_t type, int32_t code = 0) {
    auto record = std::make_unique<msgInfo>();
    record->type = type;
    record->errorId = code;
    msgQueue::getInstance()->pushToQueue(std::move(record));
}

// A reply frame as the dispatch reads it: length, mode place, command,
// sequence, result.
void queueReply(int16_t command) {
    auto record = std::make_unique<msgInfo>();
    record->type = msgInfo::kFrame;
    record->hasModeByte = true;
    // The command is split high byte first, so 10069 becomes the two bytes 0x27 and 0x55; the
    // zeros after it fill the remaining places.
    const char body[] = {0, 13, 'T', static_cast<char>(command >> 8), static_cast<char>(command), 0, 0, 0, 0, 0, 0};
    // The braced list adds no terminating null, so sizeof body is exactly the eleven listed bytes.
    record->frame.assign(body, body + sizeof body);
    msgQueue::getInstance()->pushToQueue(std::move(record));
}

class GameSceneTest : public FrameworkTest {
protected:
    void TearDown() override {
        // The queue is a singleton, so records a test left unread are dropped here before the next
        // test's scene can scan them.
        msgQueue::getInstance()->emptyMsgQueue();
        FrameworkTest::TearDown();
    }
};

// Constructing a scene is enough to make it current, both for gameScene and for the queue, and to
// store its id as the last scene; first still exists but is no longer current.
TEST_F(GameSceneTest, TheSceneBuiltLastIsCurrentAndTheQueuesTargetAtOnce) {
    TestScene first(400);
    TestScene second(500);
    EXPECT_EQ(gameScene::getCurrentScene(), &second);
    EXPECT_EQ(msgQueue::getInstance()->getCurrentScene(), &second);
    EXPECT_EQ(GameInfo::getInstance()->getLastSceneID(), 500);
}

TEST_F(GameSceneTest, AScanHandlesAtMostFiveRecordsAndOneTaskTick) {
    TestScene scene;
    for (int i = 0; i < 6; ++i) queue(msgInfo::kConnected);
    CTaskManage::sendDelayEvent(4242, 1);

    // Six records and a one-tick delay event: this first scan stops after five records and only
    // counts the event down, and the second scan takes the sixth record and fires event 4242.
    scene.scanMsgQueue();
    EXPECT_EQ(scene.calls.size(), 5u);
    EXPECT_FALSE(EventLog::saw(4242)) << "one tick only counts the event down";

    scene.scanMsgQueue();
    EXPECT_EQ(scene.calls.size(), 6u);
    EXPECT_TRUE(EventLog::saw(4242));
}

TEST_F(GameSceneTest, ConnectCloseErrorAndReplyRecordsReachTheirHooks) {
    struct ReplyScene : TestScene {
        void onNetReply() override { calls.push_back("reply"); }
    } scene;
    queue(msgInfo::kConnected);
    queue(msgInfo::kClosed);
    queue(msgInfo::kError, 1005);
    queueReply(10069);
    scene.scanMsgQueue();
    // GE rather than EQ lets the scan add calls after the four checked, while the first four must
    // follow the order the records were queued in.
    ASSERT_GE(scene.calls.size(), 4u);
    EXPECT_EQ(scene.calls[0], "connected");
    EXPECT_EQ(scene.calls[1], "closed");
    EXPECT_EQ(scene.calls[2], "error 1005");
    EXPECT_EQ(scene.calls[3], "reply");
}

TEST_F(GameSceneTest, TheSecondTickCountsThePlayersTimersAndTheOffTime) {
    TestScene scene;
    GameInfo* info = GameInfo::getInstance();
    const int stamina = info->getPlayerInfo()->deltatime;
    const int pvp = info->getPlayerInfo()->pvpdeltatime;
    const int off = info->getSystemOffTime();
    // Two ticks of 1.0 s raise the stamina timer, the pvp timer and the off time by 2 each.
    scene.onSecondTick(1.0f);
    scene.onSecondTick(1.0f);
    EXPECT_EQ(info->getPlayerInfo()->deltatime, stamina + 2);
    EXPECT_EQ(info->getPlayerInfo()->pvpdeltatime, pvp + 2);
    EXPECT_EQ(info->getSystemOffTime(), off + 2);
}

TEST_F(GameSceneTest, OnStageTheScanAndTheTickRunOnTheirOwn) {
    auto* scene = new TestScene();
    scene->autorelease();
    cocos2d::CCDirector::sharedDirector()->runWithScene(scene);
    for (int i = 0; i < 6; ++i) queue(msgInfo::kConnected);
    // The entering frame, the timer's starting tick, then 0.5 s at 0.1 s a frame.
    frames(7);
    // Five of the six records after seven frames matches the five-per-scan cap seen in the direct
    // scan test; the sixth needs the next scan five frames later.
    EXPECT_EQ(scene->calls.size(), 5u);
    frames(5);
    EXPECT_EQ(scene->calls.size(), 6u);
}

TEST_F(GameSceneTest, ErrorsShowTheirFixedTextsAndAlwaysEndTheBusyState) {
    struct Case {
        int code;
        const char* text;  // null: no notice
    };
    // Every code must end the busy state, but only rows with text post a notice. The null rows sit
    // just outside the ranges that do: 999 and 1010 around 1000 to 1009, 4999 and 5001 around
    // 5000, 9003 after 9002, and 9049 and 9051 on either side of 9050, which is handled in its own
    // test.
    const Case kCases[] = {
        {1000, "本地网络出问题"}, {1005, "本地网络出问题"}, {1009, "本地网络出问题"}, {5000, "本地网络出问题"},
        {9000, "本地网络出问题"}, {9001, "数据库出问题"}, {9002, "数据库里面数据没有查找"},
        {9005, "内存池满了，服务器内存用完了"}, {9012, "系统有问题"}, {9015, "客户端传上来的参数有问题"},
        {999, nullptr}, {1010, nullptr}, {4999, nullptr}, {5001, nullptr}, {9003, nullptr}, {9049, nullptr},
        {9051, nullptr},
    };
    TestScene scene;
    // The notice host must be a child of the scene for notices to show; the test without a host
    // shows that the busy state still ends then.
    NoticeHost* host = NoticeHost::create();
    scene.addChild(host);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.code);
        // Both the notices and the event log are cleared per case, so each check sees only this
        // code's effects.
        host->notices.clear();
        EventLog::seen().clear();
        scene.onError(c.code);
        EXPECT_TRUE(EventLog::saw(kEventReplySeen));
        if (c.text) {
            ASSERT_EQ(host->notices.size(), 1u);
            EXPECT_EQ(host->notices[0], c.text);
        } else {
            EXPECT_TRUE(host->notices.empty());
        }
    }
}

TEST_F(GameSceneTest, ErrorNineThousandFiftyOpensTheUpdateDialogInsteadOfANotice) {
    TestScene scene;
    NoticeHost* host = NoticeHost::create();
    scene.addChild(host);
    const unsigned before = scene.getChildrenCount();
    // 9050 posts no notice; the links record an update dialog at 320, 500, and the scene gains
    // exactly one child.
    scene.onError(9050);
    EXPECT_TRUE(host->notices.empty());
    ASSERT_EQ(links.calls.size(), 1u);
    EXPECT_EQ(links.calls[0], "update dialog 320 500");
    EXPECT_EQ(scene.getChildrenCount(), before + 1);
}

// With no notice host both onError and onNetError still have to fire kEventReplySeen.
TEST_F(GameSceneTest, ASceneWithoutHostShowsNoNoticeButStillEndsTheBusyState) {
    TestScene scene;
    scene.onError(1005);
    scene.onNetError(0);
    EXPECT_TRUE(EventLog::saw(kEventReplySeen));
}

TEST_F(GameSceneTest, TheNetworkFailureNoticeNamesTheAccount) {
    struct NamedLinks : RecordingLinks {
        std::string loginAccountName() override { return "alice"; }
    } named;
    // The installed links make loginAccountName return the test account, and the network failure
    // notice ends with that name after its fixed text.
    velkor::CSceneLinks::install(&named);
    TestScene scene;
    NoticeHost* host = NoticeHost::create();
    scene.addChild(host);
    scene.onNetError(3);
    ASSERT_EQ(host->notices.size(), 1u);
    EXPECT_EQ(host->notices[0], "您的网络异常！  网络超时！ alice");
}

// One return-from-background case. The inputs are the scene id, whether the package check reports
// a new package, the stored bgm and se settings and the music-stop flag. The outputs are whether
// the package check runs, whether a reconnect or a sign-out follows, and which sound hooks resume,
// in order.
struct BackgroundCase {
    const char* name;
    int16_t sceneId;
    bool newPackage;
    const char* bgm;
    const char* se;
    bool musicStopped;
    bool checksPackages, reconnects, signsOut;
    std::vector<std::string> resumed;
};

// Package check handed to gameScene: counting calls lets a case tell whether the scene consulted
// it, and s_packageWaits decides whether it reports a new package.
int s_packageChecks = 0;
bool s_packageWaits = false;
bool countPackageCheck() {
    ++s_packageChecks;
    return s_packageWaits;
}

TEST_F(GameSceneTest, TheFirstScanAfterTheBackgroundHandlesTheReturnOnce) {
    const BackgroundCase kCases[] = {
        {"sign-in: no check, no reconnect", 200, false, "on", "on", false, false, false, false, {"music", "effects"}},
        {"nickname: check but no reconnect", 300, false, "off", "on", false, true, false, false, {"effects"}},
        {"home: check and reconnect", 400, false, "on", "off", false, true, true, false, {"music"}},
        {"music stopped stays stopped", 400, false, "on", "off", true, true, true, false, {}},
        {"new package signs out", 400, true, "on", "on", false, true, false, true, {}},
    };
    // A reconnect is a connect to this server, which never answers.
    startNetworkOnce();
    GameTestServer server;
    server.setSilent(true);
    Session* session = Session::getInstance();
    // The session is pointed at the local server's port, so any reconnect the scene starts shows
    // up there as one more connection.
    ASSERT_TRUE(session->snSetConnectInfo("127.0.0.1", server.port(), 1, 1, "d", 0, "a", 1));
    gameScene::setPackageCheck(countPackageCheck);
    auto* defaults = cocos2d::CCUserDefault::sharedUserDefault();
    for (const BackgroundCase& c : kCases) {
        SCOPED_TRACE(c.name);
        session->snClear();
        // Snapshot of the server's count, so only a connection made during this case is counted.
        const int connections = server.connections();
        GameInfo::getInstance()->setMusicStop(c.musicStopped);
        defaults->setStringForKey("bgm", c.bgm);
        defaults->setStringForKey("se", c.se);
        s_packageChecks = 0;
        s_packageWaits = c.newPackage;
        links.calls.clear();
        EventLog::seen().clear();
        TestScene scene(c.sceneId);

        // Flagging the background and then scanning makes this scan handle the return. It clears
        // the flag, may run the package check, reconnect under a busy lock or sign out, and
        // resumes the sounds whose settings are on.
        scene.setEnterBackground(true);
        scene.scanMsgQueue();
        EXPECT_FALSE(scene.isEnterBackground());
        EXPECT_EQ(s_packageChecks > 0, c.checksPackages);
        EXPECT_EQ(EventLog::saw(kEventBusyLock), c.reconnects);
        // Waits up to 5 s only when a reconnect is expected; with 0 ms it only checks that no new
        // connection has arrived.
        EXPECT_EQ(server.waitForConnections(connections + 1, std::chrono::milliseconds(c.reconnects ? 5000 : 0)),
                  c.reconnects);
        EXPECT_EQ(EventLog::saw(kEventSignOut), c.signsOut);
        // A sign-out must end with a login call on the links, and no other case may leave that as
        // the last call.
        EXPECT_EQ(!links.calls.empty() && links.calls.back() == "login", c.signsOut);
        // For example sign-in with both settings on resumes music then effects, while a stopped
        // music flag or a new package resumes nothing.
        EXPECT_EQ(scene.calls, c.resumed);

        // Handled once: the next scan does nothing of it.
        scene.calls.clear();
        s_packageChecks = 0;
        scene.scanMsgQueue();
        EXPECT_EQ(s_packageChecks, 0);
        EXPECT_TRUE(scene.calls.empty());
    }    session->snClear();
    // After the loop the session is cleared, the network turns are let finish, and any pending
    // request-timeout event is cancelled so it cannot fire in a later test.
    ASSERT_TRUE(waitNetworkTurns());
    CTaskManage::cancelDelayEvent(kEventRequestTimeout);
}

TEST_F(GameSceneTest, EnteringRestoresTheKeptBagViewOnce) {
    struct BagScene : TestScene {
        void onBagSelect(int kind) override { calls.push_back("bag " + std::to_string(kind)); }
    };
    GameInfo* info = GameInfo::getInstance();
    auto* scene = new BagScene();
    scene->autorelease();
    // Scene param 2 with six stored values. On entering, the scene spreads them over the bag state
    // (content 2, status 5, same-scene status 7, and the shard, switch and filter settings checked
    // below) and selects bag kind 2 once. The param then reads 0.
    info->setSceneParam(2);
    for (int value : {2, 5, 7, 3, 1, 0}) info->addSceneParamValue(value);

    cocos2d::CCDirector::sharedDirector()->runWithScene(scene);
    frames();
    EXPECT_EQ(info->getBagContent(), 2u);
    EXPECT_EQ(info->getBagStatu(), 5);
    EXPECT_EQ(info->getSameSceneStatu(), 7);
    EXPECT_TRUE(info->getBagSuipian());
    EXPECT_FALSE(info->isBageContentSwitch());
    EXPECT_EQ(info->getBagFilter(8), 3);
    EXPECT_EQ(scene->calls, std::vector<std::string>{"bag 2"});
    EXPECT_EQ(info->getSceneParam(), 0);
}

TEST_F(GameSceneTest, JumpsGoOnlyToWholeHundredsInRangeAndHomeClosesTheBagAtHome) {
    struct Case {
        int id;
        int16_t from;
        std::vector<std::string> calls;
    };
    // Only whole hundreds in range produce a show call, so 450, 10400 and -100 are refused and so
    // is 200 from 100. Asking for 400 while at 400 closes the bag instead, and 2000 from 2000 does
    // nothing.
    const Case kCases[] = {
        {450, 100, {}},         {10400, 100, {}},        {-100, 100, {}},
        {400, 100, {"show 400 0"}}, {400, 400, {"close bag"}}, {2000, 100, {"show 2000 0"}},
        {2000, 2000, {}},       {200, 100, {}},           {2100, 100, {"show 2100 0"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        links.calls.clear();
        TestScene scene(c.from);
        scene.jumpToSceneId(c.id);
        EXPECT_EQ(links.calls, c.calls);
    }
}

TEST_F(GameSceneTest, DefaultsAnswerWhatTheScreensExpectOfAnyScene) {
    TestScene scene;
    EXPECT_EQ(scene.getFriendListKind(), 2000);
    EXPECT_EQ(scene.getTeamSceneValue(), 7);
    EXPECT_EQ(scene.onUseToolBase(), 1);
    EXPECT_TRUE(scene.acceptsCard(0));
    const velkor::WORLD_BOSS_HARM harm = scene.getFrontBossHarm();
    EXPECT_EQ(harm.id, 0);
    EXPECT_STREQ(harm.name, "default");
    EXPECT_EQ(harm.damage, 0);
}

// A null pointer, an empty name and "0" all count as no sound file; toBagKind keeps 4 but maps 3
// to 0.
TEST_F(GameSceneTest, SoundNamesThatNameNothingAreRefused) {
    EXPECT_FALSE(gameScene::checkSoundFile(nullptr));
    EXPECT_FALSE(gameScene::checkSoundFile(""));
    EXPECT_FALSE(gameScene::checkSoundFile("0"));
    EXPECT_EQ(gameScene::toBagKind(4), 4);
    EXPECT_EQ(gameScene::toBagKind(3), 0);
}

// A web sign-in that comes back in a game scene binds the outside account
// to the game account only once the player agrees.
class WebBindingTest : public HostSceneTest {
protected:
    // The session is cleared on both sides, so the last request seen belongs to this test alone.
    void SetUp() override {
        HostSceneTest::SetUp();
        Session::getInstance()->snClear();
    }
    void TearDown() override {
        Session::getInstance()->snClear();
        HostSceneTest::TearDown();
    }
    // The web sign-in mark lives in the user defaults; a return answered by the scene leaves it
    // false.
    static void setSignedIn(bool on) { cocos2d::CCUserDefault::sharedUserDefault()->setBoolForKey("Third_Party_logined", on); }
    static bool signedIn() { return cocos2d::CCUserDefault::sharedUserDefault()->getBoolForKey("Third_Party_logined"); }
    static std::vector<char> sent() { return Session::getInstance()->snGetLastRequest(); }
};

TEST_F(WebBindingTest, TheBindingGoesOutOnlyAfterThePlayerAgrees) {
    // A 99-character open id checks that the whole id reaches the request.
    const std::string openId(99, 'q');
    setSignedIn(true);
    // The return only asks the question: no request and no busy lock come until the button is
    // pressed, though the sign-in mark is already cleared.
    scene->onThirdPartyLogout(openId.c_str(), 1);
    ASSERT_NE(velkor::CShowMessage::currentMessageDlg(), nullptr) << "the player is asked";
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(EventLog::saw(kEventBusyLock));
    EXPECT_FALSE(signedIn()) << "the return is answered once";

    auto* question = dynamic_cast<CMessageDlg*>(velkor::CShowMessage::currentMessageDlg());
    ASSERT_NE(question, nullptr);
    ASSERT_EQ(question->getButtonMenu()->getChildrenCount(), 1u);
    // The only button binds: the dialog closes, and request 10075 goes out with 1 and the full
    // open id, under a busy lock.
    static_cast<cocos2d::CCMenuItem*>(question->getButtonMenu()->getChildren()->objectAtIndex(0))->activate();  // bind
    EXPECT_EQ(velkor::CShowMessage::currentMessageDlg(), nullptr);
    EXPECT_EQ(sent(), protocol_test::request(10075, {protocol_test::i16(1), protocol_test::str(openId)}));
    EXPECT_TRUE(EventLog::saw(kEventBusyLock));
}

TEST_F(WebBindingTest, NothingGoesOutWhenThePlayerDeclinesOrCannotBeAsked) {
    struct Case {
        const char* name;
        bool signedInOnPage;
        bool withHost;
        bool asked;
    };
    const Case kCases[] = {
        {"declined", true, true, true},
        {"no web sign-in behind the return", false, true, false},
        {"no message host to ask with", true, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EventLog::seen().clear();
        setSignedIn(c.signedInOnPage);
        // The retain keeps the host alive while it is detached for the no-host case; it is added
        // back and released at the end of each case.
        host->retain();
        if (!c.withHost) host->removeFromParent();
        scene->onThirdPartyLogout("OPENID", 1);
        EXPECT_EQ(velkor::CShowMessage::currentMessageDlg() != nullptr, c.asked);
        if (c.asked) host->closeMessageDlg();  // the question closed without binding
        // Two frames pass before the check, so anything sent a frame late would still be seen.
        frames(2);
        EXPECT_TRUE(sent().empty());
        EXPECT_FALSE(EventLog::saw(kEventBusyLock));
        if (!c.withHost) scene->addChild(host);
        host->release();
    }
}

}  // namespace
