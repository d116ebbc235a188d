#include "taskmanage/NetThread.h"

#include "data/GameInfo.h"
#include "support/NetTestKit.h"

#include <gtest/gtest.h>

namespace {

// Runs one attempt as the sign-in sequence does: clear the flag, start,
// wait for the flag.
bool resolve(const std::string& host, int port) {
    GameInfo::setThreadFinish(false);
    CNetThread thread;
    if (!startResolveThread(thread, host, port)) return false;
    return waitUntil([] { return GameInfo::getThreadFinish(); });
}

}  // namespace

TEST(NetThread, ResolvesToTheFirstIpv4AddressAndTheAskedPort) {
    struct Case {
        const char* host;
        int port;
    };
    const Case cases[] = {{"127.0.0.1", 8001}, {"localhost", 9002}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        GameInfo::setIpAddress("");
        ASSERT_TRUE(resolve(c.host, c.port));
        EXPECT_EQ(GameInfo::getAnalyzeIpSuccess(), 0);
        EXPECT_EQ(GameInfo::getIpAddress(), "127.0.0.1");
        EXPECT_EQ(GameInfo::getPort(), c.port);
    }
}

TEST(NetThread, FailedLookupKeepsTheLastAnswerAndStillRaisesTheFlag) {
    GameInfo::setIpAddress("10.0.0.9");
    GameInfo::setPort(7000);
    ASSERT_TRUE(resolve("", 8001));
    EXPECT_NE(GameInfo::getAnalyzeIpSuccess(), 0);
    EXPECT_EQ(GameInfo::getIpAddress(), "10.0.0.9");
    EXPECT_EQ(GameInfo::getPort(), 7000);
}

TEST(NetThread, ResultSurvivesTheStoreBeingDestroyed) {
    GameInfo::getInstance();
    GameInfo::setThreadFinish(false);
    CNetThread thread;
    ASSERT_TRUE(startResolveThread(thread, "127.0.0.1", 8003));
    GameInfo::destroyInstance();  // sign-out while the lookup runs
    ASSERT_TRUE(waitUntil([] { return GameInfo::getThreadFinish(); }));
    EXPECT_EQ(GameInfo::getPort(), 8003);
}

TEST(GameInfoLoginCounter, CountsHandshakesSinceItsReset) {
    GameInfo::initdenglucishu();
    for (int i = 0; i < 3; ++i) GameInfo::biandenglucishi();
    EXPECT_EQ(GameInfo::getdenglucishu(), 3);
    GameInfo::initdenglucishu();
    EXPECT_EQ(GameInfo::getdenglucishu(), 0);
}
