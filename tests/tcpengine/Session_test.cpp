/*
 * Drives the Session singleton end to end against a GameTestServer on loopback. A request given to
 * snSend opens a connection and sends a handshake (command 10194) in the clear, and the request is
 * held until the key arrives. The network thread pushes each reply onto the msgQueue singleton,
 * and replies reach the RecordingScene only when scan() drains that queue on the test thread.
 * SetUp resets the session, the queue, the pending time-out event and the login count, then sets
 * the connect info. TearDown closes every socket and waits for the network thread to settle, so no
 * callback from one test lands in the next.
 */
#include "tcpengine/session.h"

#include "data/ClientSettings.h"
#include "data/GameInfo.h"
#include "msgqueue.h"
#include "servers/GameTestServer.h"
#include "support/NetTestKit.h"
#include "taskmanage/TaskManage.h"
#include "taskmanage/TaskNetEvent.h"
#include "tcpengine/network/tcpengine.h"
#include "tcpengine/util/Clock.h"
#include "tcpengine/util/log.h"
#include "support/Bytes.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <thread>

namespace {

// Both helpers return process-wide instances, which is why SetUp and TearDown reset them around
// every test.
Session* session() { return Session::getInstance(); }
msgQueue* queue() { return msgQueue::getInstance(); }

// Writes the high byte first; for example be16(9005) gives {0x23, 0x2D}.
std::vector<char> be16(int v) { return {static_cast<char>(v >> 8), static_cast<char>(v)}; }
// Writes four bytes, high byte first; for example be32(70) gives {0, 0, 0, 70}.
std::vector<char> be32(int v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}
// Builds a length-prefixed string: a two-byte length, then the bytes; str("acct-77") starts {0, 7,
// 'a'}.
std::vector<char> str(const std::string& s) {
    auto out = be16(static_cast<int>(s.size()));
    appendBytes(out, s);
    return out;
}
// Joins the parts in order; the tests use it to spell out the expected handshake fields.
std::vector<char> cat(std::initializer_list<std::vector<char>> parts) {
    std::vector<char> out;
    for (const auto& p : parts) appendBytes(out, p);
    return out;
}

// A socket bound to a free loopback port.
int loopbackSocket() {
    // The port stays zero from the value-initialised address, so bind lets the kernel pick a free
    // one.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    return fd;
}

// Reads back the address the kernel gave the socket and returns its port in host order.
int portOf(int fd) {
    sockaddr_in sa{};
    socklen_t len = sizeof sa;
    getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len);
    return ntohs(sa.sin_port);
}

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Logging goes to this test's own folder before any session call, so log() sees only this
        // test's lines.
        startNetworkOnce();
        log_init(0, m_logDir.folder().c_str());
        session()->snClear();
        queue()->emptyMsgQueue();
        CTaskManage::cancelDelayEvent(kEventRequestTimeout);
        // Resets the count that getdenglucishu reports; the tests expect 1 after the first
        // handshake.
        GameInfo::initdenglucishu();
        // The scene must exist before any scan, because records wait in the queue until a scene is
        // there.
        m_scene = std::make_unique<RecordingScene>();
        // After host and port, the values reappear in this order as the handshake fields: 1, 3,
        // "device-1", 2, "acct-77", 70.
        ASSERT_TRUE(session()->snSetConnectInfo("127.0.0.1", m_server.port(), 1, 3, "device-1", 2, "acct-77", 70));
    }

    // Closes whatever the engine holds and lets it settle, so that nothing of
    // this test reaches the next one.
    void TearDown() override {
        closeSocket(0);
        // Lets the close callbacks run before the queue is emptied; emptying first could leave a
        // late record behind.
        waitNetworkTurns();
        session()->snClear();
        queue()->emptyMsgQueue();
        CTaskManage::cancelDelayEvent(kEventRequestTimeout);
        m_scene.reset();
        // Points the log away from the folder of this test.
        log_init(0, "");
        // Restores the default clock after the test that installs a manual one.
        Clock::setSource(nullptr);
    }

    // One dispatch pass, run on the test thread as if it were the main thread; each pass handles
    // at most five records.
    void scan() { m_scene->scanMsgQueue(); }

    // Returns false if waitUntil gives up before n records are queued.
    bool waitQueued(size_t n) {
        return waitUntil([n] { return queue()->size() >= n; });
    }

    // Sends a first request, lets the handshake complete and resends the
    // kept request as the reply dispatch does; the server has then received
    // the handshake and that request.
    void handshakeWith(int16_t command) {
        // The request cannot go out yet: it is kept while the connection shakes hands.
        auto req = builtRequest(command);
        session()->snSend(req.data(), static_cast<int>(req.size()));
        ASSERT_TRUE(waitQueued(1));
        ASSERT_TRUE(session()->isKeyReady());
        scan();
        // The count is taken before the resend, so the wait below targets exactly the one resent
        // request.
        const size_t received = m_server.requests().size();
        ASSERT_EQ(session()->snResendLast(), 0);
        ASSERT_TRUE(m_server.waitForRequests(received + 1));
    }

    // Handshakes go out in the clear, so this list holds only the requests sent under a key.
    std::vector<int16_t> encipheredCommands() {
        std::vector<int16_t> out;
        for (const auto& r : m_server.requests()) {
            if (r.enciphered) out.push_back(r.command);
        }
        return out;
    }

    // The log holds everything written so far, so counts taken from it grow across scans.
    std::string log() { return readLog(m_logDir); }

    TempDir m_logDir;
    GameTestServer m_server;
    std::unique_ptr<RecordingScene> m_scene;
};

}  // namespace

TEST_F(SessionTest, RequestBeforeAnyConnectionWaitsForTheHandshakeAndGoesOutEnciphered) {
    // No connection exists yet: this send starts the connect and the handshake.
    auto req = builtRequest(10100, be32(7));
    session()->snSend(req.data(), static_cast<int>(req.size()));
    ASSERT_TRUE(waitQueued(1));
    EXPECT_TRUE(session()->isKeyReady());
    ASSERT_TRUE(m_server.waitForRequests(1));

    // The first thing the server receives is the handshake, in the clear, with the fields given to
    // snSetConnectInfo.
    const auto handshake = m_server.requests().at(0);
    EXPECT_EQ(handshake.command, 10194);
    EXPECT_FALSE(handshake.enciphered);
    EXPECT_EQ(handshake.fields, cat({be16(1), be16(3), str("device-1"), be16(2), str("acct-77"), be32(70)}));
    EXPECT_EQ(GameInfo::getdenglucishu(), 1);
    EXPECT_EQ(m_server.requests().size(), 1u) << "the request waits for the key";

    scan();  // the handshake reply reaches the dispatch on the main thread
    EXPECT_EQ(countOf(log(), "read isReg error"), 1) << "the key alone is not a whole login reply";
    // Zero means a kept request existed and was resent, now enciphered under the key.
    ASSERT_EQ(session()->snResendLast(), 0);
    ASSERT_TRUE(m_server.waitForRequests(2));
    const auto sent = m_server.requests().at(1);
    EXPECT_TRUE(sent.enciphered);
    EXPECT_EQ(sent.command, 10100);
    EXPECT_EQ(sent.fields, be32(7));

    // The key and the ids must not appear in the log; only the key's length does.
    const std::string text = log();
    EXPECT_EQ(text.find(m_server.sessionKey()), std::string::npos) << "session key logged in the clear";
    EXPECT_EQ(text.find("device-1"), std::string::npos) << "device id logged in the clear";
    EXPECT_EQ(text.find("acct-77"), std::string::npos) << "social account logged in the clear";
    EXPECT_NE(text.find("sessionkey = ***(16 bytes)"), std::string::npos);
}

TEST_F(SessionTest, RepliesInBothFormsReachTheMainThreadFivePerScan) {
    handshakeWith(10100);
    // Ids without a handling of their own: each leaves the line "cmd = <id> error".
    const int16_t ids[7] = {10010, 10011, 10012, 10019, 10022, 10042, 10062};
    std::vector<char> burst;
    for (int i = 0; i < 7; ++i) {
        // Even indices use frameT and odd ones use frameC, so both reply forms are mixed in one
        // stream.
        const auto f = i % 2 ? m_server.frameC(ids[i], 0, be32(i)) : m_server.frameT(ids[i], 0, be32(i));
        appendBytes(burst, f);
    }
    m_server.send(burst);  // one write: several frames in one read
    ASSERT_TRUE(waitQueued(7));
    scan();
    const std::string first = log();
    // The first pass handles ids 0 to 4 of the array; 10042 and 10062 stay queued, which leaves
    // two records.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(countOf(first, "cmd = " + std::to_string(ids[i]) + " error"), 1);
    EXPECT_EQ(countOf(first, "cmd = 10042"), 0);
    EXPECT_EQ(queue()->size(), 2u);
    scan();
    const std::string second = log();
    EXPECT_EQ(countOf(second, "cmd = 10042 error"), 1);
    EXPECT_EQ(countOf(second, "cmd = 10062 error"), 1);
    EXPECT_EQ(queue()->size(), 0u);
}

TEST_F(SessionTest, FrameSplitAcrossReadsIsDeliveredOnceWhole) {
    handshakeWith(10100);
    const auto frame = m_server.frameT(10117, 0, be32(123456));
    // The cuts fall inside the length (1), right after it (2), inside the header (5) and one byte
    // before the end.
    for (size_t cut : {size_t{1}, size_t{2}, size_t{5}, frame.size() - 1}) {
        SCOPED_TRACE(cut);
        // The callback runs between the two writes, after the first part has reached the engine.
        m_server.sendSplit(frame, cut, [&] {
            ASSERT_TRUE(m_server.waitDelivered());
            ASSERT_TRUE(waitNetworkTurns());
            EXPECT_EQ(queue()->size(), 0u) << "nothing delivered before the frame is whole";
        });
        ASSERT_TRUE(waitQueued(1));
        scan();
        EXPECT_EQ(queue()->size(), 0u);
    }
    // One line for each of the four cuts: every frame was delivered exactly once.
    EXPECT_EQ(countOf(log(), "cmd = 10117 error"), 4);
}

TEST_F(SessionTest, FailureRepliesBecomeErrorsAndBadFramesAreDropped) {
    handshakeWith(10100);
    // A result of -1 marks a failure; its 16-bit field, 9005, becomes the error the scene
    // receives.
    m_server.send(m_server.frameT(10120, -1, be16(9005)));
    // A frame with an unknown mode byte is dropped and leaves one "cann't decrypt" line.
    m_server.send(GameTestServer::frameRaw('X', std::vector<char>(16, 1)));
    m_server.send({0, 2});  // a frame of nothing but its length
    m_server.send(m_server.frameT(10135, 0));
    // Only the failure and 10135 are queued; neither bad frame produces a record.
    ASSERT_TRUE(waitQueued(2));
    scan();
    EXPECT_EQ(m_scene->events, std::vector<std::string>{"error 9005"});
    const std::string text = log();
    EXPECT_EQ(countOf(text, "cann't decrypt and uncompress"), 2);
    EXPECT_EQ(countOf(text, "cmd = 10135 error"), 1);
    EXPECT_TRUE(session()->isKeyReady()) << "the connection stays";
}

TEST_F(SessionTest, HandshakeFailureReportsTheServerErrorAndKeepsNoKey) {
    // The server answers the handshake with failure code 9005 instead of a key.
    m_server.failHandshake(9005);
    auto req = builtRequest(10100);
    session()->snSend(req.data(), static_cast<int>(req.size()));
    ASSERT_TRUE(waitQueued(1));
    scan();
    EXPECT_EQ(m_scene->events, std::vector<std::string>{"error 9005"});
    EXPECT_FALSE(session()->isKeyReady());
    EXPECT_EQ(session()->snResendLast(), 0) << "the request is still kept";
}

TEST_F(SessionTest, SilentServerTimesOutAfterThirtyThreeTicks) {
    handshakeWith(10100);
    m_server.setSilent(true);
    auto req = builtRequest(10130);
    // beginRequest puts the busy layer on the scene before the send.
    gameScene::beginRequest()->snSend(req.data(), static_cast<int>(req.size()));
    // Three requests: the handshake, the resent 10100 and 10130.
    ASSERT_TRUE(m_server.waitForRequests(3));
    auto* layer = static_cast<SceneBusyLayer*>(CTaskNetEvent::busyLayer());
    EXPECT_EQ(layer->parent(), m_scene.get());

    // Each scan advances the request time-out by one tick; this many ticks pass with no effect.
    for (int tick = 0; tick < kRequestTimeoutTicks; ++tick) scan();
    EXPECT_TRUE(m_scene->events.empty());
    EXPECT_TRUE(session()->isKeyReady());
    // The next tick fires the time-out: the guide is removed, a net error is shown, the key is
    // dropped and the busy layer is released.
    scan();
    EXPECT_EQ(m_scene->events, (std::vector<std::string>{"guide removed", "net error"}));
    EXPECT_FALSE(session()->isKeyReady());
    EXPECT_FALSE(layer->hasParent());
    EXPECT_TRUE(m_server.waitDisconnected()) << "the session was closed";
}

TEST_F(SessionTest, AnsweredRequestIsNeverResentAndAReconnectSendsTheNewOneOnce) {
    // With echo on, the server sends each enciphered request straight back as its reply.
    m_server.setEcho(true);
    handshakeWith(10140);
    ASSERT_TRUE(waitQueued(1));  // the echo of 10140
    scan();
    EXPECT_EQ(session()->snResendLast(), -1) << "the answered request is no longer kept";

    // A close by the server, with nothing awaited, reaches the scene as "closed" and drops the
    // key.
    m_server.closeConnection();
    ASSERT_TRUE(waitQueued(1));
    scan();
    EXPECT_EQ(m_scene->events, std::vector<std::string>{"closed"});
    EXPECT_FALSE(session()->isKeyReady());

    // The next request opens a second connection and a second handshake, which raises the login
    // count to 2.
    handshakeWith(10141);
    EXPECT_EQ(m_server.connections(), 2);
    ASSERT_TRUE(waitQueued(1));  // its echo
    scan();
    EXPECT_EQ(session()->snResendLast(), -1);
    EXPECT_EQ(encipheredCommands(), (std::vector<int16_t>{10140, 10141}));
    EXPECT_EQ(GameInfo::getdenglucishu(), 2);
}

TEST_F(SessionTest, OnlyTheLastOfTwoRequestsMadeBeforeTheKeyIsSent) {
    auto first = builtRequest(10150);
    auto second = builtRequest(10151);
    session()->snSend(first.data(), static_cast<int>(first.size()));
    // Both sends come before the key; only the second is kept.
    session()->snSend(second.data(), static_cast<int>(second.size()));
    ASSERT_TRUE(waitUntil([] { return Session::getInstance()->isKeyReady(); }));
    ASSERT_TRUE(waitQueued(1));
    scan();
    ASSERT_EQ(session()->snResendLast(), 0);
    ASSERT_TRUE(waitUntil([&] { return !encipheredCommands().empty(); }));
    // Gives a late 10150 time to show up before the list is checked.
    ASSERT_TRUE(waitNetworkTurns());
    EXPECT_EQ(encipheredCommands(), std::vector<int16_t>{10151});
}

TEST_F(SessionTest, CloseBeforeTheKeyLeavesConnectionAndKeptRequest) {
    m_server.setSilent(true);
    auto req = builtRequest(10160);
    session()->snSend(req.data(), static_cast<int>(req.size()));
    ASSERT_TRUE(m_server.waitForRequests(1));
    // The server is silent, so the close comes while the handshake is still unanswered.
    session()->snClose();
    ASSERT_TRUE(waitNetworkTurns());
    EXPECT_EQ(m_server.connections(), 1);
    // A zero wait checks that the connection is still open right now, without waiting for it to
    // close.
    EXPECT_FALSE(m_server.waitDisconnected(std::chrono::milliseconds(0)));
    EXPECT_EQ(session()->snResendLast(), 0);
}

TEST_F(SessionTest, ServerCloseAndBadFrameLengthAreReportedWithTheirCodes) {
    struct Case {
        const char* name;
        std::function<void(GameTestServer&)> act;
        std::string event;
    };
    const Case cases[] = {
        {"orderly close", [](GameTestServer& s) { s.closeConnection(); }, "closed"},
        {"length 0", [](GameTestServer& s) { s.send({0, 0, 0}); }, "error 1008"},
        {"length 1", [](GameTestServer& s) { s.send({0, 1, 0}); }, "error 1008"},
    };
    m_server.setEcho(true);  // nothing is awaited when the server acts
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh connection, because the case before it ended with a close.
        handshakeWith(10170);
        ASSERT_TRUE(waitQueued(1));
        scan();
        // Drops the events from the handshake and the echo, so only the event caused by the action
        // is compared.
        m_scene->events.clear();
        c.act(m_server);
        ASSERT_TRUE(waitQueued(1));
        scan();
        EXPECT_EQ(m_scene->events, std::vector<std::string>{c.event});
        EXPECT_FALSE(session()->isKeyReady());
        EXPECT_TRUE(m_server.waitDisconnected());
    }
}

TEST_F(SessionTest, NewConnectClosesTheOldChannelSilentlyAndNamesAreResolved) {
    m_server.setSilent(true);
    // snConnect sends the handshake itself; with a silent server that is the only request.
    ASSERT_EQ(session()->snConnect("127.0.0.1", m_server.port(), 1, 3, "d", 2, "a", 70), 0);
    ASSERT_TRUE(m_server.waitForRequests(1));
    GameTestServer other;
    other.setSilent(true);
    // A host name instead of an address must resolve to reach the second server.
    ASSERT_EQ(session()->snConnect("localhost", other.port(), 1, 3, "d", 2, "a", 70), 0);
    ASSERT_TRUE(other.waitForRequests(1));
    EXPECT_TRUE(m_server.waitDisconnected());
    ASSERT_TRUE(waitNetworkTurns());
    // The old connection closes without queuing any record.
    EXPECT_EQ(queue()->size(), 0u) << "no callback of the old channel ran";
}

TEST_F(SessionTest, RefusedConnectIsReportedAsConnectFailure) {
    // The port is found and then released, so the connect that follows is refused.
    const int probe = loopbackSocket();
    const int port = portOf(probe);
    close(probe);  // nothing listens on that port now

    ASSERT_EQ(session()->snConnect("127.0.0.1", port, 1, 3, "d", 2, "a", 70), 0);
    ASSERT_TRUE(waitQueued(1));
    scan();
    EXPECT_EQ(m_scene->events, std::vector<std::string>{"error 1000"});
}

TEST_F(SessionTest, ConnectInformationThatDoesNotFitIsRefused) {
    const std::string longId(100, 'x');
    // Sets valid info, so that a refused set can be told apart from it.
    ASSERT_TRUE(session()->snSetConnectInfo("127.0.0.1", 1, 1, 3, "d", 2, "a", 70));
    // A 100-character device id does not fit, so the whole set is refused.
    EXPECT_FALSE(session()->snSetConnectInfo("127.0.0.1", 1, 1, 9, longId.c_str(), 2, "a", 71));
    // 3 and 70 come from the valid set; the refused set would have given 9 and 71.
    EXPECT_EQ(session()->getChannel(), 3) << "nothing of a refused set is kept";
    EXPECT_EQ(session()->getExtraValue(), 70);
    // An address that does not parse makes snConnect return -1 without connecting.
    EXPECT_EQ(session()->snConnect("255.255.255.255.12", 1, 1, 3, "d", 2, "a", 70), -1);
    EXPECT_EQ(session()->snConnect("127.0.0.1", 1, 1, 3, "d", 2, longId.c_str(), 70), -1);
}

namespace {

// Stands on 127.0.0.1:81, the upload port: takes each connection, keeps its
// first byte and closes it at once.
class UploadCatcher {
public:
    UploadCatcher() {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        sa.sin_port = htons(81);
        // Binding port 81 can fail for lack of privilege or because the port is taken; m_ready
        // then stays false and the test skips.
        m_ready = bind(m_fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) == 0 && listen(m_fd, 4) == 0;
        if (m_ready) m_thread = std::thread([this] { run(); });
    }
    // shutdown makes the blocked accept fail, so run returns and join can finish; only then is the
    // socket closed.
    ~UploadCatcher() {
        shutdown(m_fd, SHUT_RDWR);
        if (m_thread.joinable()) m_thread.join();
        close(m_fd);
    }
    bool ready() const { return m_ready; }
    // Returns a copy taken under the lock, because run appends from its own thread.
    std::vector<int> firstBytes() {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_firstBytes;
    }

private:
    void run() {
        for (;;) {
            const int conn = accept(m_fd, nullptr, nullptr);
            if (conn < 0) return;
            unsigned char first = 0;
            // A connection that sends nothing is recorded as -1, which keeps it apart from a first
            // byte of 0.
            const ssize_t n = recv(conn, &first, 1, 0);
            close(conn);
            std::lock_guard<std::mutex> lock(m_lock);
            m_firstBytes.push_back(n == 1 ? first : -1);
        }
    }
    int m_fd = -1;
    bool m_ready = false;
    std::thread m_thread;
    std::mutex m_lock;
    std::vector<int> m_firstBytes;
};

}  // namespace

TEST_F(SessionTest, SixthHandshakeUploadsTheDayLogOnceOverTlsAndOnlyToASetHost) {
    UploadCatcher catcher;
    if (!catcher.ready()) GTEST_SKIP() << "port 81 is not available here";
    LOGD("a line, so that the day file exists");
    // With a silent server, each snConnect sends only its handshake.
    m_server.setSilent(true);
    int handshakes = 0;
    // Each call opens a new connection; the total number of requests so far identifies this
    // handshake.
    auto handshake = [&] {
        ASSERT_EQ(session()->snConnect("127.0.0.1", m_server.port(), 1, 3, "d", 2, "a", 70), 0);
        ASSERT_TRUE(m_server.waitForRequests(static_cast<size_t>(++handshakes)));
    };

    // The login count reaches 6, but with no upload host set nothing is posted.
    for (int i = 1; i <= 6; ++i) handshake();
    EXPECT_EQ(GameInfo::getdenglucishu(), 6);
    EXPECT_TRUE(catcher.firstBytes().empty()) << "no host set: nothing is posted";

    GameInfo::initdenglucishu();
    ClientSettings::current().debugLogUploadHost = "127.0.0.1";
    // With a host set, only the sixth handshake posts the log: the expected size is 0 for
    // handshakes 1 to 5 and stays 1 at 7.
    for (int i = 1; i <= 7; ++i) {
        SCOPED_TRACE(i);
        handshake();
        EXPECT_EQ(catcher.firstBytes().size(), i < 6 ? 0u : 1u);
    }
    ClientSettings::current().debugLogUploadHost.clear();
    ASSERT_EQ(catcher.firstBytes().size(), 1u);
    EXPECT_EQ(catcher.firstBytes()[0], 0x16) << "a TLS handshake record starts the upload";
}

namespace {

// Atomic because the test thread advances the clock while the network thread reads it through
// Clock::setSource.
std::atomic<int64_t> s_manualMs{0};
int64_t manualNow() { return s_manualMs.load(); }

}  // namespace

// A listener whose accept queue is full: further connects get no answer.
TEST_F(SessionTest, ConnectWithoutAnswerIsGivenUpBetweenNineAndElevenSeconds) {
    const int listener = loopbackSocket();
    // A backlog of 0, plus the filler connection below, fills the accept queue.
    ASSERT_EQ(listen(listener, 0), 0);
    const int port = portOf(listener);
    const int filler = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sa.sin_port = htons(static_cast<uint16_t>(port));
    ASSERT_EQ(connect(filler, reinterpret_cast<sockaddr*>(&sa), sizeof sa), 0);

    // Starts the manual clock on the next whole second; for example 12345 ms becomes 13000.
    s_manualMs = (Clock::nowMs() / 1000 + 1) * 1000;
    Clock::setSource(manualNow);
    session()->snStartNet();
    ASSERT_EQ(session()->snConnect("127.0.0.1", port, 1, 3, "d", 2, "a", 70), 0);
    ASSERT_TRUE(waitNetworkTurns());

    int64_t elapsed = 0;
    // Moves the clock forward in 500 ms steps, letting the engine run after each step, until a
    // record appears or 15 s have passed.
    while (queue()->size() == 0 && elapsed < 15000) {
        elapsed += 500;
        s_manualMs += 500;
        ASSERT_TRUE(waitNetworkTurns());
    }
    EXPECT_GE(elapsed, 9000);
    EXPECT_LE(elapsed, 11000);
    scan();
    EXPECT_EQ(m_scene->events, std::vector<std::string>{"error 1000"});
    EXPECT_NE(log().find("connected timeout"), std::string::npos);
    close(filler);
    close(listener);
}

TEST_F(SessionTest, ACloseWhileAReplyIsAwaitedIsAnErrorThatEndsTheBusyState) {
    struct Case {
        const char* name;
        std::function<void()> awaitReply;
    };
    const Case cases[] = {
        {"the handshake's reply",
         [this] {
             m_server.setSilent(true);
             auto req = builtRequest(10130);
             gameScene::beginRequest()->snSend(req.data(), static_cast<int>(req.size()));
             ASSERT_TRUE(m_server.waitForRequests(1));
         }},
        {"a request's reply",
         [this] {
             m_server.setSilent(false);
             // The previous case ended in a close, so this opens a new connection; the requests so
             // far are handshake, handshake, 10100 and 10130, four in all.
             handshakeWith(10100);
             auto req = builtRequest(10130);
             gameScene::beginRequest()->snSend(req.data(), static_cast<int>(req.size()));
             ASSERT_TRUE(m_server.waitForRequests(4));
         }},
    };
    auto* layer = static_cast<SceneBusyLayer*>(CTaskNetEvent::busyLayer());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = m_server.connections();
        c.awaitReply();
        ASSERT_EQ(m_server.connections(), before + 1);
        EXPECT_TRUE(layer->hasParent());
        m_scene->events.clear();

        // A close while a reply is awaited gives error 1006 instead of "closed".
        m_server.closeConnection();
        ASSERT_TRUE(waitQueued(1));
        scan();
        EXPECT_EQ(m_scene->events, std::vector<std::string>{"error 1006"});
        EXPECT_FALSE(layer->hasParent()) << "released at once";
        // More ticks than the time-out needs, to show that the close also cancelled the time-out.
        for (int tick = 0; tick <= kRequestTimeoutTicks; ++tick) scan();
        EXPECT_EQ(m_scene->events, std::vector<std::string>{"error 1006"}) << "no time-out follows";
    }
}

TEST_F(SessionTest, AFrameOnTheClearedConnectionIsNoHandshakeReply) {
    handshakeWith(10100);
    // Clearing drops the key and closes the connection, so the stray frame has no handshake to
    // answer.
    session()->snClear();
    // Shaped like a handshake reply with a key of its own.
    const auto stray = cat({be16(26), be16(10194), be32(0), be16(0), str("stray-key-000000")});
    m_server.send(stray);
    EXPECT_TRUE(m_server.waitDisconnected()) << "clearing closes the connection";
    ASSERT_TRUE(waitNetworkTurns());
    EXPECT_FALSE(session()->isKeyReady());
    EXPECT_EQ(queue()->size(), 0u);

    // The next request gets its key from its own connection's handshake.
    handshakeWith(10141);
    EXPECT_EQ(m_server.connections(), 2);
    // The second request was enciphered under the key from its own connection's handshake, not
    // under the stray one.
    EXPECT_EQ(encipheredCommands(), (std::vector<int16_t>{10100, 10141})) << "enciphered under the server's key";
}

TEST_F(SessionTest, AHandshakeReplyAfterTheTimeOutSignsNothingIn) {
    m_server.setSilent(true);
    auto req = builtRequest(10100);
    gameScene::beginRequest()->snSend(req.data(), static_cast<int>(req.size()));
    ASSERT_TRUE(m_server.waitForRequests(1));  // the handshake, unanswered

    // One tick more than the limit, which is enough for the time-out to fire.
    for (int tick = 0; tick <= kRequestTimeoutTicks; ++tick) scan();
    EXPECT_EQ(m_scene->events, (std::vector<std::string>{"guide removed", "net error"}));
    EXPECT_TRUE(m_server.waitDisconnected()) << "the connection still shaking hands is closed";
    EXPECT_EQ(session()->snResendLast(), -1) << "the request was dropped with the failure";

    m_server.answerHandshake();  // four seconds late: nobody listens any more
    ASSERT_TRUE(waitNetworkTurns());
    // Enough passes to dispatch anything the late reply could have queued.
    for (int tick = 0; tick < 8; ++tick) scan();
    EXPECT_FALSE(session()->isKeyReady());
    EXPECT_EQ(queue()->size(), 0u);
    EXPECT_TRUE(encipheredCommands().empty());
    EXPECT_EQ(m_scene->events, (std::vector<std::string>{"guide removed", "net error"}));
}

TEST_F(SessionTest, ReturningFromTheBackgroundIsBusyOnlyWhileItReconnects) {
    // The package check is replaced by one that returns false for this test, and reset at its end.
    gameScene::setPackageCheck([] { return false; });
    auto* layer = static_cast<SceneBusyLayer*>(CTaskNetEvent::busyLayer());
    m_server.setEcho(true);
    handshakeWith(10100);
    ASSERT_TRUE(waitQueued(1));
    scan();  // the echo: nothing is awaited

    // With the key held, entering the background opens no connection and shows no busy layer.
    m_scene->setEnterBackground(true);
    scan();
    EXPECT_FALSE(layer->hasParent()) << "the key is held: nothing is sent and nothing would end a busy state";
    ASSERT_TRUE(waitNetworkTurns());
    EXPECT_EQ(m_server.connections(), 1);

    // Once cleared, entering the background reconnects and shows the busy layer until that is
    // done.
    session()->snClear();
    m_scene->setEnterBackground(true);
    scan();
    EXPECT_TRUE(layer->hasParent()) << "a reconnect is under way";
    EXPECT_TRUE(m_server.waitForConnections(2));
    gameScene::setPackageCheck(nullptr);
}
