#include "tcpengine/network/tcpengine.h"

#include "support/NetTestKit.h"

#include <gtest/gtest.h>

#include <atomic>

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

}  // namespace

TEST(tcpengine, SendsOutsideTheFrameLimitsAreRefusedAtOnce) {
    startNetworkOnce();
    std::vector<char> big(65536, 1);
    EXPECT_EQ(sendToSrv(5, big.data(), 0), -1);
    EXPECT_EQ(sendToSrv(5, big.data(), 65536), -1);
}

TEST(tcpengine, CallbacksRunOutsideTheCommandLock) {
    startNetworkOnce();
    // An empty host cannot be resolved: the connect command fails at once.
    ASSERT_EQ(connectToSrv("", 1, unusedConnect, unusedRecv, unusedClose, sendFromCallback), 0);
    ASSERT_TRUE(waitUntil([] { return g_errors.load() == 1; }));
    EXPECT_EQ(g_sendResult, 0);
    EXPECT_TRUE(waitNetworkTurns());
}
