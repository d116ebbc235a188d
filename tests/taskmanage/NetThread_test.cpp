/*
 * Drives the name lookup thread against the shared GameInfo store. chooseServer rebuilds the store
 * with one server, and resolve clears the finish flag, starts the thread through the kit's helper
 * and polls that flag. The tests then read the address, port and success code the thread left
 * behind. TearDown destroys the store so no test sees another's server list.
 */
#include "taskmanage/NetThread.h"

#include "data/GameInfo.h"
#include "support/NetTestKit.h"

#include <gtest/gtest.h>

namespace {

// A fresh store whose chosen server is the given host and port.
void chooseServer(const std::string& host, int port) {
    // Destroying first leaves exactly this one server in the store, so index 0 is the host and
    // port just set.
    GameInfo::destroyInstance();
    CServerInfo server;
    server.name = "test";
    server.gid = 1;
    server.ip = host;
    server.port = port;
    GameInfo::getInstance()->addServerInfo(server);
    GameInfo::getInstance()->setCurrentServerIndex(0);
}

// Runs one attempt as the sign-in sequence does: clear the flag, start,
// wait for the flag.
bool resolve(const std::string& host, int port) {
    chooseServer(host, port);
    // The flag must be cleared before the start: a flag still raised from an earlier attempt would
    // end the wait at once, before this lookup has written anything.
    GameInfo::setThreadFinish(false);
    CNetThread thread;
    if (!startResolveThread(thread)) return false;
    return waitUntil([] { return GameInfo::getThreadFinish(); });
}

class NetThread : public ::testing::Test {
protected:
    void TearDown() override { GameInfo::destroyInstance(); }
};

}  // namespace

TEST_F(NetThread, ResolvesToTheFirstIpv4AddressAndTheAskedPort) {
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

TEST_F(NetThread, FailedLookupKeepsTheLastAnswerAndStillRaisesTheFlag) {
    // A known answer is seeded so the test can show that a failed lookup of the empty host leaves
    // address and port as they were, while the success code turns non-zero.
    GameInfo::setIpAddress("10.0.0.9");
    GameInfo::setPort(7000);
    ASSERT_TRUE(resolve("", 8001));
    EXPECT_NE(GameInfo::getAnalyzeIpSuccess(), 0);
    EXPECT_EQ(GameInfo::getIpAddress(), "10.0.0.9");
    EXPECT_EQ(GameInfo::getPort(), 7000);
}

TEST_F(NetThread, ResultSurvivesTheStoreBeingDestroyed) {
    chooseServer("127.0.0.1", 8003);
    GameInfo::setThreadFinish(false);
    CNetThread thread;
    ASSERT_TRUE(startResolveThread(thread));
    // The instance is destroyed between start and finish. The port written by the lookup, 8003,
    // must still be readable through the static accessor afterwards.
    GameInfo::destroyInstance();  // sign-out while the lookup runs
    ASSERT_TRUE(waitUntil([] { return GameInfo::getThreadFinish(); }));
    EXPECT_EQ(GameInfo::getPort(), 8003);
}
