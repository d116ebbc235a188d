/*
 * Drives the server-list fetch end to end against a local test server and checks what lands in
 * GameInfo, in the fake platform defaults and at the scene. SetUp installs the fake defaults,
 * empties the stored server list and version, and points the web service settings at the server.
 * Each test routes the two pages; then fetch starts both requests on one object and polls it frame
 * by frame.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>

#include "data/ClientSettings.h"
#include "data/GameInfo.h"
#include "gamescene.h"
#include "http/FakePlatformServices.h"
#include "servers/HttpTestServer.h"
#include "tcpengine/PlatformServices.h"
#include "tcpengine/http/GameNetwork.h"
#include "tcpengine/http/WebService.h"

namespace {

class SignInScene : public gameScene {
public:
    SignInScene() : gameScene(200) {}
    void onConnected() override {}
    void onDisconnected() override {}
    // Counts the times the list's arrival is announced to this scene.
    void onServerListReady() override { ++ready; }
    int ready = 0;
};

class ServerListTest : public ::testing::Test {
protected:
    void SetUp() override {
        velkor::PlatformServices::install(&defaults);
        GameInfo::getInstance()->clearServerInfo();
        GameInfo::getInstance()->setSeverVersion(0);
        auto& s = ClientSettings::current();
        s.webServiceHost = "127.0.0.1";
        s.webServicePort = server.port();
        s.webServiceHttps = true;
        s.webServiceCaFile = testsrv::HttpTestServer::caFile();
    }
    void TearDown() override {
        // Uninstalled before the fixture's members, the defaults among them, are destroyed.
        velkor::PlatformServices::install(nullptr);
        ClientSettings::current() = saved;
    }

    // What the sign-in screen does: both requests on one object, then a poll
    // every frame.
    int fetch() {
        list.setUrl(velkor::webServiceUrl("/api/Server").c_str());
        list.getPageEx();
        list.setUrl(velkor::webServiceUrl("/install/clientversionnow?chanel=1").c_str());
        list.getPageEx();
        int r = list.updata();
        // Stops on 0, when every transfer is handled, or on -1, when a response was rejected; 5000
        // one-millisecond frames bound the wait.
        for (int frame = 0; r > 0 && frame < 5000; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            r = list.updata();
        }
        return r;
    }

    std::string nameAt(unsigned i) {
        CServerInfo s;
        GameInfo::getInstance()->getServerInfoByIndex(s, i);
        return s.name;
    }

    // Copied while the members are built, before SetUp changes anything.
    ClientSettings saved = ClientSettings::current();
    FakePlatformServices defaults;
    SignInScene scene;
    testsrv::HttpTestServer server{true};
    // Declared last, so it is destroyed before the server and the fake defaults.
    velkor::CNetServelList list;
};

// Two of the five entries are not objects; the tests expect them skipped, which leaves three
// servers.
const char kServers[] =
    R"([{"ip":"a.example","name":"one","port":7001,"status":1,"gid":1}, 5, "text",
        {"ip":"b.example","name":"two","port":7002,"status":3,"gid":2},
        {"ip":"c.example","name":"three","port":7003,"status":3,"gid":3}])";

TEST_F(ServerListTest, TheFirstNewServerIsChosenForAPlayerWithoutOne) {
    server.route("/api/Server", {200, kServers});
    server.route("/install/clientversionnow?chanel=1", {200, R"({"version":120,"upurl":"https://get.example/new"})"});
    EXPECT_EQ(fetch(), 0);
    GameInfo* info = GameInfo::getInstance();
    ASSERT_EQ(info->getServerInfoCount(), 3u);
    // The stored order differs from the response: "two", the first entry with status 3, is at
    // index 0.
    EXPECT_EQ(nameAt(0), "two");
    EXPECT_EQ(info->getCurrentServerIndex(), 0);
    EXPECT_EQ(scene.ready, 1);
    EXPECT_EQ(defaults.strings["name"], "two");
    EXPECT_EQ(defaults.strings["ip"], "b.example");
    EXPECT_EQ(defaults.ints["port"], 7002);
    EXPECT_EQ(defaults.ints["gid"], 2);
    EXPECT_EQ(defaults.ints["status"], 3);
    EXPECT_EQ(info->getServerVersion(), 120u);
    EXPECT_STREQ(info->getUpdataUrl(), "https://get.example/new");
}

TEST_F(ServerListTest, ASavedServerIsKeptAndAZeroVersionIsNotStored) {
    defaults.strings["name"] = "one";
    server.route("/api/Server", {200, kServers});
    server.route("/install/clientversionnow?chanel=1", {200, R"({"version":0,"upurl":"x"})"});
    EXPECT_EQ(fetch(), 0);
    EXPECT_EQ(GameInfo::getInstance()->getServerInfoCount(), 3u);
    // With a saved name, the scene is not told and the defaults are never flushed.
    EXPECT_EQ(scene.ready, 0);
    EXPECT_EQ(defaults.flushes, 0);
    EXPECT_EQ(GameInfo::getInstance()->getServerVersion(), 0u);
}

TEST_F(ServerListTest, AnUnreadableListDropsTheVersionToo) {
    server.route("/api/Server", {200, "<html>busy</html>"});
    server.route("/install/clientversionnow?chanel=1", {200, R"({"version":120,"upurl":"u"})"});
    // The list comes first in the batch, so its rejection means the version response is never
    // read.
    EXPECT_EQ(fetch(), -1);
    EXPECT_EQ(GameInfo::getInstance()->getServerInfoCount(), 0u);
    EXPECT_EQ(GameInfo::getInstance()->getServerVersion(), 0u);
}

TEST_F(ServerListTest, NumbersNoIntCanHoldReadAsZero) {
    server.route("/api/Server", {200, R"([{"name":"a","port":1e300,"status":3.0,"gid":4294967296},
                                            {"name":"b","port":-1e300,"status":-2147483649,"gid":7001.9},
                                            {"name":"c","port":18446744073709551615,"status":1,"gid":-2147483648}])"});
    server.route("/install/clientversionnow?chanel=1", {200, R"({"version":1e300,"upurl":"u"})"});
    EXPECT_EQ(fetch(), 0);
    GameInfo* info = GameInfo::getInstance();
    ASSERT_EQ(info->getServerInfoCount(), 3u);
    struct Want {
        std::string name;
        int port, status, gid;
    };
    // Traced: 1e300, -1e300, 2^32, -2147483649 and 2^64-1 all read as 0; 3.0 reads as 3 and 7001.9
    // as 7001; the smallest int is kept. It is written as -2147483647 - 1 because 2147483648 is
    // not an int literal.
    const Want want[] = {{"a", 0, 3, 0}, {"b", 0, 0, 7001}, {"c", 0, 1, -2147483647 - 1}};
    for (unsigned i = 0; i < 3; ++i) {
        CServerInfo s;
        info->getServerInfoByIndex(s, i);
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.name, want[i].name);
        EXPECT_EQ(s.port, want[i].port);
        EXPECT_EQ(s.status, want[i].status);
        EXPECT_EQ(s.gid, want[i].gid);
    }
    // A version of 1e300 also reads as 0.
    EXPECT_EQ(info->getServerVersion(), 0u);
}

}  // namespace
