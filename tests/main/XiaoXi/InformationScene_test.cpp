/*
 * Tests the message centre scene against a local HTTPS test server. SetUp points the global client
 * settings at that server and TearDown puts the saved settings back. open() builds a scene holding
 * a CInformationLayer and hands it to the director, which sends the first page request;
 * untilAnswered() then steps frames until the layer stops waiting. The fake list and tab content
 * record their calls in contentCalls(), and MessageScene records each onNetError. Together these
 * let each test check the query sent and who handled the reply.
 */
#include "../../framework/FrameworkTestSupport.h"
#include "../ContentFakes.h"
#include "data/ClientSettings.h"
#include "main/XiaoXi/InformationScene.h"
#include "servers/HttpTestServer.h"
#include "support/NetTestKit.h"
#include "taskmanage/TaskEvents.h"

namespace {

using velkor::CInformationLayer;
using velkor::ContentClass;

// The message centre with its network failures written down.
class MessageScene : public velkor::CInformationScene {
public:
    // Records each failure code, so a test can tell that the scene, not the list, handled a failed
    // page.
    void onNetError(int code) override { calls.push_back("net error " + std::to_string(code)); }
    std::vector<std::string> calls;
};

class InformationTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ClientSettings& s = ClientSettings::current();
        // The settings are process-wide, so a copy is kept for TearDown to restore.
        saved = s;
        s.webServiceHost = "127.0.0.1";
        // The server's own port, over HTTPS with the server's CA file, so requests reach only this
        // test's server.
        s.webServicePort = web.port();
        s.webServiceHttps = true;
        s.webServiceCaFile = testsrv::HttpTestServer::caFile();
        GameInfo* info = GameInfo::getInstance();
        info->getPlayerInfo().idx = 42;
        // The recorded calls are shared across tests, so each test starts with none.
        contentCalls().clear();
    }
    void TearDown() override {
        ClientSettings::current() = saved;
        FrameworkTest::TearDown();
    }

    // The message centre running; its first page is on its way.
    MessageScene* open() {
        // Created with new and initialised by hand; the release at the end drops this creation
        // reference once the director holds the scene.
        auto* scene = new MessageScene();
        scene->init();
        layer = CInformationLayer::create();
        scene->addChild(layer);
        cocos2d::CCDirector* director = cocos2d::CCDirector::sharedDirector();
        // runWithScene only works for the first scene, and tests open the centre several times, so
        // later opens replace the running scene.
        if (director->getRunningScene())
            director->replaceScene(scene);
        else
            director->runWithScene(scene);
        scene->release();
        return scene;
    }
    // Frames until the page was handled (the server answers from its own thread).
    void untilAnswered() {
        // Each check advances one frame so the layer can pick up the server thread's answer. The
        // 20 second bound only ends a run that hangs.
        ASSERT_TRUE(waitUntil(
            [&] {
                frames(1);
                return !layer->isWaiting();
            },
            std::chrono::seconds(20)));
    }
    // Keeps only the message API requests from the server's log, so counts before and after an
    // open isolate that open's request.
    std::vector<std::string> messageRequests() {
        std::vector<std::string> found;
        for (const std::string& r : web.requests())
            if (r.find("/api/message") != std::string::npos) found.push_back(r);
        return found;
    }

    testsrv::HttpTestServer web{true};
    ClientSettings saved;
    CInformationLayer* layer = nullptr;
    ScopedContent<FakeMessageList, velkor::CMsgInterface> list{ContentClass::InformationBackLayer};
    ScopedContent<FakeMessageTabs, velkor::CMsgButInterface> tabs{ContentClass::InformationButton};
};

// One unread entry; once handled, it shows as the badge counts "0 0 1".
constexpr const char* kOneNotice = R"([{"kind":0,"mid":5,"sendtime":60,"isread":0,"msg":"维护通知","cmd":0}])";

TEST_F(InformationTest, TheStoredPageChoosesTheQueryKindAndStaysThePageToShow) {
    struct Case {
        int stored;  // 0: none stored
        int tab;
        const char* kind;
    };
    // Stored page to tab and query: none (0) gives tab 1 and kind=-1, 2 gives kind=1, 3 gives
    // kind=2, and 4 gives kind=0. So the query kind is not simply the page minus one.
    const Case cases[] = {{0, 1, "kind=-1&"}, {2, 2, "kind=1&"}, {3, 3, "kind=2&"}, {4, 4, "kind=0&"}};
    web.routePrefix("/api/message?", {200, "[]"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        GameInfo::getInstance()->information_set_show_kind(c.stored);
        const size_t before = messageRequests().size();
        open();
        untilAnswered();
        const std::vector<std::string> sent = messageRequests();
        // Exactly one new request per open, even though the server's log keeps growing across
        // cases.
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_NE(sent.back().find(c.kind), std::string::npos) << sent.back();
        EXPECT_NE(sent.back().find("&act=1"), std::string::npos);
        EXPECT_EQ(contentCalls().front(), "onGetMessage " + std::to_string(c.tab) + " 0");
        // Taking the stored kind yields the tab actually shown, for example 1 when nothing was
        // stored.
        EXPECT_EQ(GameInfo::getInstance()->information_take_show_kind(), c.tab) << "the list shows the page asked for";
        contentCalls().clear();
    }
}

TEST_F(InformationTest, AnAnsweredPageFillsTheListAndTheBadgesBehindTheBusyLayer) {
    web.routePrefix("/api/message?", {200, kOneNotice});
    EventLog::seen().clear();
    MessageScene* scene = open();
    // While the page is on its way the layer waits and the busy lock event has been sent; the
    // reply-seen event follows the answer.
    EXPECT_TRUE(layer->isWaiting());
    EXPECT_TRUE(EventLog::saw(kEventBusyLock));
    untilAnswered();
    EXPECT_EQ(contentCalls(), (std::vector<std::string>{"onGetMessage 1 0", "updataNumInfo 0 0 1"}));
    EXPECT_TRUE(EventLog::saw(kEventReplySeen));
    EXPECT_TRUE(scene->calls.empty());
}

TEST_F(InformationTest, AFailedOrUnreadablePageShowsTheNetworkNoticeAndKeepsTheList) {
    struct Case {
        const char* name;
        testsrv::HttpReply reply;
    };
    // A 500 status (even with a valid body), a body that is not JSON, and JSON that is not a list
    // all count as failure.
    const Case cases[] = {{"server error", {500, kOneNotice}}, {"not JSON", {200, "<html>"}}, {"a number", {200, "7"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        web.routePrefix("/api/message?", c.reply);
        contentCalls().clear();
        EventLog::seen().clear();
        MessageScene* scene = open();
        untilAnswered();
        EXPECT_EQ(scene->calls, std::vector<std::string>{"net error 0"});
        EXPECT_TRUE(contentCalls().empty());
        // The reply-seen event comes even on failure, so the busy lock is not left behind.
        EXPECT_TRUE(EventLog::saw(kEventReplySeen));
    }
}

TEST_F(InformationTest, ASecondTabReplacesThePageStillOnItsWay) {
    web.routePrefix("/api/message?", {200, "[]"});
    open();
    // Asks for tab 3 while the first page is still unanswered; only tab 3's answer reaches the
    // list.
    layer->requestMessage(3);
    untilAnswered();
    EXPECT_EQ(contentCalls(), (std::vector<std::string>{"onGetMessage 3 0", "updataNumInfo 0 0 0"}));
    // Extra frames give a late answer to the first request time to show up; the count must stay at
    // two.
    frames(3);
    EXPECT_EQ(contentCalls().size(), 2u) << "the replaced request is never handled";
}

}  // namespace
