/*
 * Tests the store's server list, which is keyed by name and kept in insertion order, where a
 * record with gid 0 is never added. Also covered are the login counter, the recharge address built
 * from player and server, the third-party account remembered in CCUserDefault, and the fixed-size
 * update address.
 */
#include <cstdlib>
#include <cstring>

#include "CCUserDefault.h"
#include "StoreFixture.h"
#include "support/TempDir.h"

namespace {

using ServerList = StoreTest;

// Builds a server record; port defaults to 0, so only tests that check ports set one.
CServerInfo server(const char* name, int gid, int port = 0) {
    CServerInfo s;
    s.name = name;
    s.gid = gid;
    s.port = port;
    return s;
}

// Reads every name in list order through the index accessor.
std::vector<std::string> names(GameInfo* store) {
    std::vector<std::string> out;
    for (unsigned i = 0; i < store->getServerInfoCount(); ++i) {
        CServerInfo s;
        store->getServerInfoByIndex(s, i);
        out.push_back(s.name);
    }
    return out;
}

TEST_F(ServerList, ServersWithoutGidAreIgnored) {
    store->addServerInfo(server("a", 0));
    EXPECT_EQ(store->getServerInfoCount(), 0u);
}

// The second "a" replaces gid and port but keeps first place.
TEST_F(ServerList, ASecondRecordOfANameReplacesTheFirstInPlace) {
    store->addServerInfo(server("a", 1, 100));
    store->addServerInfo(server("b", 2));
    store->addServerInfo(server("a", 3, 300));
    EXPECT_EQ(names(store), (std::vector<std::string>{"a", "b"}));
    CServerInfo first;
    ASSERT_TRUE(store->getServerInfoByIndex(first, 0));
    EXPECT_EQ(first.gid, 3);
    EXPECT_EQ(first.port, 300);
}

// A new name goes to the front. A listed name moves to the front and its stored values, such as
// port 200, are copied back into the argument instead of the offered 900.
TEST_F(ServerList, FrontInsertMovesAListedServerAndHandsBackItsValues) {
    store->addServerInfo(server("a", 1, 100));
    store->addServerInfo(server("b", 2, 200));
    CServerInfo fresh = server("c", 3);
    store->addServerInfoToFront(fresh);
    EXPECT_EQ(names(store), (std::vector<std::string>{"c", "a", "b"}));
    CServerInfo offered = server("b", 9, 900);
    store->addServerInfoToFront(offered);
    EXPECT_EQ(offered.port, 200);
    EXPECT_EQ(names(store), (std::vector<std::string>{"b", "c", "a"}));
}

// Index 1 is past the single entry, so the call fails and leaves the caller's record as it was.
TEST_F(ServerList, IndexAtTheEndLeavesTheCallersRecord) {
    store->addServerInfo(server("a", 1));
    CServerInfo out = server("mine", 42);
    EXPECT_FALSE(store->getServerInfoByIndex(out, 1));
    EXPECT_EQ(out.name, "mine");
}

TEST_F(ServerList, HandshakeCounter) {
    store->initdenglucishu();
    for (int i = 0; i < 3; ++i) store->biandenglucishi();
    EXPECT_EQ(store->getdenglucishu(), 3);
}

// The address is built from the player idx 777, the gid argument 12 and the gid of the server at
// the current index. Index 1 gives server "b", so sid is 5.
TEST_F(ServerList, RechargeAddressNamesPlayerGidAndChosenServer) {
    store->addServerInfo(server("a", 4));
    store->addServerInfo(server("b", 5));
    store->setCurrentServerIndex(1);
    store->getPlayerInfo().idx = 777;
    char url[256];
    store->getRechargeUrl(url, sizeof url, 12);
    EXPECT_EQ(std::strncmp(url, "https://", 8), 0) << url;
    EXPECT_NE(std::strstr(url, "/alipay?idx=777&gid=12&sid=5"), nullptr) << url;
    store->setCurrentServerIndex(9);  // out of range: the fresh record's gid 0
    store->getRechargeUrl(url, sizeof url, 12);
    EXPECT_NE(std::strstr(url, "&sid=0"), nullptr) << url;
}

TEST_F(ServerList, SocialAccountIsRemembered) {
    TempDir home;
    // XDG_DATA_HOME points at the temporary folder, and the cached instance is purged so the next
    // sharedUserDefault is created after that change.
    setenv("XDG_DATA_HOME", home.folder().c_str(), 1);
    cocos2d::CCUserDefault::purgeSharedUserDefault();
    cocos2d::CCUserDefault* defaults = cocos2d::CCUserDefault::sharedUserDefault();
    auto key = [defaults](const char* k) { return defaults->getStringForKey(k, "unset"); };

    GameInfo::saveThirdPartyAccount("Lu Bu", "open-1");
    EXPECT_EQ(key("Third_Party_id"), "open-1");
    EXPECT_EQ(key("Third_Party_name"), "Lu Bu");
    EXPECT_TRUE(defaults->getBoolForKey("Third_Party_logined"));
    EXPECT_EQ(key("qqLastOpenId"), "open-1");
    EXPECT_EQ(key("qqNickName"), "Lu Bu");

    // Without a nickname the name is empty; without an open id the
    // remembered third-party account stays.
    GameInfo::saveThirdPartyAccount(nullptr, "open-2");
    EXPECT_EQ(key("Third_Party_name"), "");
    GameInfo::saveThirdPartyAccount("Guest", nullptr);
    EXPECT_EQ(key("Third_Party_id"), "open-2");
    EXPECT_EQ(key("qqLastOpenId"), "");
    EXPECT_EQ(key("qqNickName"), "Guest");
    // Purged again so later tests do not reuse an instance tied to the removed temporary folder.
    cocos2d::CCUserDefault::purgeSharedUserDefault();
}

TEST_F(ServerList, UpdateAddressIsCutToItsBuffer) {
    const std::string longUrl(400, 'u');
    store->setUpdataUrl(longUrl.c_str());
    // 400 characters are cut to 255, which leaves room for the terminator in a 256-byte field.
    EXPECT_EQ(std::strlen(store->getUpdataUrl()), 255u);
}

}  // namespace
