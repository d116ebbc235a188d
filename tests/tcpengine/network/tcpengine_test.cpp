#include "tcpengine/network/tcpengine.h"

#include "servers/GameTestServer.h"
#include "support/NetTestKit.h"

#include <fcntl.h>
#include <linux/sockios.h>
#include <unistd.h>
#include <sys/ioctl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace {

std::atomic<int> g_errors{0};
std::atomic<int> g_sendResult{1};

void unusedConnect(int) {}
int unusedRecv(int, const char*, int) { return 0; }
void unusedClose(int) {}

// Queues a further command from inside the callback: this only returns when
// the engine does not hold its command lock while calling back.
void sendFromCallback(int, int code) {
    const char byte = 1;
    g_sendResult = sendToSrv(-5, &byte, 1);
    if (code == kErrConnect) ++g_errors;
}

std::atomic<int> g_fd{0};
std::vector<int> g_codes;  // written on the network thread, read after it settled
std::mutex g_codesLock;

void recordConnect(int fd) { g_fd = fd; }
void recordError(int, int code) {
    std::lock_guard<std::mutex> lock(g_codesLock);
    g_codes.push_back(code);
}
std::vector<int> codes() {
    std::lock_guard<std::mutex> lock(g_codesLock);
    return g_codes;
}

// The engine turn in which each connect failure was reported.
std::vector<long long> g_failTurns;
std::mutex g_failTurnsLock;
void recordFailTurn(int, int) {
    std::lock_guard<std::mutex> lock(g_failTurnsLock);
    g_failTurns.push_back(engineTurns());
}
std::vector<long long> failTurns() {
    std::lock_guard<std::mutex> lock(g_failTurnsLock);
    return g_failTurns;
}
// Queued from a callback, on the network thread: all six wait for the
// engine's next turn together, whatever the machine's speed.
void queueSixConnects(int, int) {
    for (int i = 0; i < 6; ++i) connectToSrv("", 1, unusedConnect, unusedRecv, unusedClose, recordFailTurn);
}

// A frame of `len` bytes carrying `index` where a command id would stand and
// a pattern after it.
std::vector<char> numberedFrame(int index, size_t len) {
    std::vector<char> f(len);
    f[0] = static_cast<char>(len >> 8);
    f[1] = static_cast<char>(len);
    f[2] = static_cast<char>(index >> 8);
    f[3] = static_cast<char>(index);
    for (size_t i = 4; i < len; ++i) f[i] = static_cast<char>(i * 7 + index);
    return f;
}

// The engine connected to a server that has stopped reading. The kernel
// takes in what its socket buffers hold (a few megabytes, tuned at run
// time); what is left stays in the engine's send buffer.
class SendBufferTest : public ::testing::Test {
protected:
    static constexpr size_t kFrame = 60000;
    static constexpr int kBatch = 5;  // commands the engine runs per turn

    void SetUp() override {
        startNetworkOnce();
        g_fd = 0;
        {
            std::lock_guard<std::mutex> lock(g_codesLock);
            g_codes.clear();
        }
        m_server.setSilent(true);
        ASSERT_EQ(connectToSrv("127.0.0.1", m_server.port(), recordConnect, unusedRecv, unusedClose, recordError), 0);
        ASSERT_TRUE(waitUntil([] { return g_fd.load() > 0; }));
        m_server.pauseReading(true);
    }
    void TearDown() override {
        closeSocket(0);
        waitNetworkTurns();
    }

    // Bytes handed to the engine that the kernel has not taken yet.
    long heldByEngine() {
        int queued = 0;
        ioctl(g_fd, SIOCOUTQ, &queued);
        return static_cast<long>(m_sent) * kFrame - queued - m_server.unreadBytes();
    }

    // Sends batches of frames until `enough` holds (at most 200 frames).
    void sendUntil(const std::function<bool()>& enough) {
        while (!enough() && m_sent < 200) {
            for (int i = 0; i < kBatch; ++i, ++m_sent) {
                const auto f = numberedFrame(m_sent, kFrame);
                ASSERT_EQ(sendToSrv(g_fd, f.data(), static_cast<int>(f.size())), 0);
            }
            ASSERT_TRUE(waitNetworkTurns());
        }
    }

    GameTestServer m_server{"0123456789abcdef", 4096};
    int m_sent = 0;
};

}  // namespace

TEST_F(SendBufferTest, BytesLeftAfterPartialWritesFollowInOrder) {
    sendUntil([&] { return heldByEngine() > 0; });
    ASSERT_GT(heldByEngine(), 0) << "the kernel never stopped taking bytes";
    EXPECT_TRUE(codes().empty());
    m_server.pauseReading(false);
    ASSERT_TRUE(m_server.waitForRequests(static_cast<size_t>(m_sent), std::chrono::seconds(20)));
    const auto got = m_server.requests();
    for (int i = 0; i < m_sent; ++i) {
        SCOPED_TRACE(i);
        const auto want = numberedFrame(i, kFrame);
        ASSERT_EQ(got[i].command, i);
        ASSERT_TRUE(std::equal(got[i].fields.begin(), got[i].fields.end(), want.begin() + 8));
    }
}

TEST_F(SendBufferTest, MoreThanTheSendBufferHoldsIsAnError) {
    sendUntil([] { return !codes().empty(); });
    EXPECT_EQ(codes(), std::vector<int>{kErrSendFull});
    m_server.pauseReading(false);
    EXPECT_TRUE(m_server.waitDisconnected());
}

TEST(tcpengine, SendsOutsideTheFrameLimitsAreRefusedAtOnce) {
    startNetworkOnce();
    std::vector<char> big(65536, 1);
    EXPECT_EQ(sendToSrv(5, big.data(), 0), -1);
    EXPECT_EQ(sendToSrv(5, big.data(), 65536), -1);
}

TEST(tcpengine, CallbacksRunOutsideTheCommandLock) {
    startNetworkOnce();
    g_errors = 0;
    g_sendResult = 1;
    // An empty host cannot be resolved: the connect command fails at once.
    ASSERT_EQ(connectToSrv("", 1, unusedConnect, unusedRecv, unusedClose, sendFromCallback), 0);
    ASSERT_TRUE(waitUntil([] { return g_errors.load() == 1; }));
    EXPECT_EQ(g_sendResult, 0);
    EXPECT_TRUE(waitNetworkTurns());
}

TEST(tcpengine, SixQueuedCommandsRunFiveInOneTurnAndTheSixthInTheNext) {
    startNetworkOnce();
    {
        std::lock_guard<std::mutex> lock(g_failTurnsLock);
        g_failTurns.clear();
    }
    // An empty host cannot be resolved: each connect fails as it runs.
    ASSERT_EQ(connectToSrv("", 1, unusedConnect, unusedRecv, unusedClose, queueSixConnects), 0);
    ASSERT_TRUE(waitUntil([] { return failTurns().size() == 6; }));
    const auto turns = failTurns();
    EXPECT_EQ(std::count(turns.begin(), turns.end(), turns[0]), 5);
    EXPECT_EQ(turns[5], turns[0] + 1);
}

// The engine closes its own connections only: a close or send for a number
// that is no connection's (any more) leaves whatever holds it open.
TEST(tcpengine, ACloseOrSendForADescriptorThatIsNoConnectionClosesNothing) {
    startNetworkOnce();
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const char byte = 1;
    ASSERT_EQ(sendToSrv(pipeFds[0], &byte, 1), 0);
    closeSocket(pipeFds[1]);
    ASSERT_TRUE(waitNetworkTurns());
    EXPECT_NE(fcntl(pipeFds[0], F_GETFD), -1) << "still open";
    EXPECT_NE(fcntl(pipeFds[1], F_GETFD), -1) << "still open";
    close(pipeFds[0]);
    close(pipeFds[1]);
}
