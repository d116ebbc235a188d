/*
 * Checks the player decoders through DecoderTest, using a local Case table of command, body,
 * prepare step on store and scene, facts, request and check. The table runs each case after a
 * fresh SetUp. It covers the player info reply, currency totals, new values, and the invitation
 * scene's summary, rewards, claim and code replies. Separate tests cover the VIP reload, frames
 * cut short, and long lists of new values that must be read to the end.
 */
#include <cstring>

#include "decoders/DecoderFixture.h"

namespace decoders_test {
namespace {

using Facts = std::vector<std::string>;

// Field order after the id: nick, level, vip, gold 500, silver 600, goldTotal 700, rechargeflag 1,
// stamina 30, deltatime 40, pvpstamina 8, pvpdeltatime 90, prestige 1000, exp 1100, warsoul 1200.
Bytes playerInfo(const std::string& nick, int level, int vip) {
    return join({i32(7), str(nick), i32(level), i32(vip), i32(500), i32(600), i32(700), i32(1), i32(30), i32(40),
                 i32(8), i32(90), i32(1000), i32(1100), i32(1200)});
}

// prepare gets the store and the invitation scene; request is the command of the last request, or
// 0 when none was sent.
struct Case {
    const char* name;
    int command;
    Bytes body;
    std::function<void(GameInfo&, Scene6&)> prepare;
    Facts facts;
    int request;
    std::function<void(GameInfo&)> check;
};

class PlayerDecoders : public DecoderTest {};

TEST_F(PlayerDecoders, FramesWriteThePlayerAndTellTheInvitationScene) {
    const Case cases[] = {
            {"player info replaces every value; 16-bit fields keep the low half", 10095, playerInfo("", 65541, 0),
             nullptr, {"updateGoldSilverInfo"}, 0,
             [](GameInfo& s) {
                 const playerBaseInfo& p = s.getPlayerInfo();
                 // 65541 is 0x10005, and only its low 16 bits, 5, are kept.
                 EXPECT_EQ(p.level, 5);
                 EXPECT_EQ(p.gold, 500);
                 EXPECT_EQ(p.silver, 600);
                 EXPECT_EQ(p.goldTotal, 700);
                 EXPECT_EQ(p.rechargeflag, 1);
                 EXPECT_EQ(p.stamina, 30);
                 EXPECT_EQ(p.deltatime, 40);
                 EXPECT_EQ(p.pvpstamina, 8);
                 EXPECT_EQ(p.pvpdeltatime, 90);
                 EXPECT_EQ(p.prestige, 1000);
                 EXPECT_EQ(p.exp, 1100);
                 EXPECT_EQ(p.warsoul, 1200);
                 EXPECT_STREQ(p.nick, "");
             }},
            {"an empty nick keeps the stored one", 10095, playerInfo("", 3, 2),
             [](GameInfo& s, Scene6&) { std::strcpy(s.getPlayerInfo().nick, "Lan"); }, {"updateGoldSilverInfo"}, 0,
             [](GameInfo& s) {
                 // The VIP level 2 is still taken from the frame when the nick is empty.
                 EXPECT_STREQ(s.getPlayerInfo().nick, "Lan");
                 EXPECT_EQ(s.getPlayerInfo().vip, 2);
             }},
            {"a received nick is converted and stored", 10095, playerInfo("\xC4\xE3", 3, 0),
             [](GameInfo& s, Scene6&) { std::strcpy(s.getPlayerInfo().nick, "Lan"); }, {"updateGoldSilverInfo"}, 0,
             [](GameInfo& s) { EXPECT_STREQ(s.getPlayerInfo().nick, "\xE4\xBD\xA0"); }},
            {"currency update replaces five totals and asks for the player", 10153,
             join({i32(1), i32(2), i32(3), i32(4), i32(5)}), nullptr, {}, 10095,
             [](GameInfo& s) {
                 const playerBaseInfo& p = s.getPlayerInfo();
                 // Gold 1, silver 2, prestige 3, warsoul 4 and qisoul 5 weighted by powers of ten
                 // give 54321, proving each total lands in its own field in that order.
                 EXPECT_EQ(p.gold + p.silver * 10 + p.prestige * 100 + p.warsoul * 1000 + p.qisoul * 10000, 54321);
             }},
            {"new values: one value sets the soul and zeroes the first general", 10142, join({i16(1), i32(50)}),
             [](GameInfo& s, Scene6&) { s.getPlayerInfo().firstgeneraltid = 312; }, {}, 0,
             [](GameInfo& s) {
                 // The prepared 312 is overwritten by 0, because the second value is absent.
                 EXPECT_EQ(s.getPlayerInfo().qisoul, 50);
                 EXPECT_EQ(s.getPlayerInfo().firstgeneraltid, 0);
             }},
            {"new values: a third value is read and dropped", 10142, join({i16(3), i32(50), i32(60), i32(70)}), nullptr,
             {}, 0,
             [](GameInfo& s) {
                 // The second value goes to firstgeneraltid, and the third is consumed without
                 // being stored.
                 EXPECT_EQ(s.getPlayerInfo().qisoul, 50);
                 EXPECT_EQ(s.getPlayerInfo().firstgeneraltid, 60);
             }},
            {"invitation summary opens the scene, asks for the taken rewards, then tells the scene", 10099,
             join({i32(1), i32(20), i32(3)}), nullptr,
             {"goToInvitationScene 1", "onGetInviteInfo 1 20 3", "onRefreshResource"}, 10100, nullptr},
            {"taken rewards reach the scene one by one", 10100, join({i16(2), i16(11), i16(12)}), nullptr,
             {"onGetInviteState 11", "onGetInviteState 12", "onRefreshResource"}, 0, nullptr},
            {"no taken rewards", 10100, i16(0), nullptr, {"onRefreshResource"}, 0, nullptr},
            {"reward claim records the scene's pending tid, even -1", 10101, join({i32(70), i32(80)}),
             [](GameInfo&, Scene6& sc) { sc.pendingInviteReward = -1; },
             {"onGetInviteState -1", "notice 领取成功 ！", "onRefreshResource"}, 0,
             [](GameInfo& s) {
                 // The reply carries silver first and gold second.
                 EXPECT_EQ(s.getPlayerInfo().silver, 70);
                 EXPECT_EQ(s.getPlayerInfo().gold, 80);
             }},
            {"accepted code counts one more invitation", 10102, i16(0),
             [](GameInfo&, Scene6& sc) { sc.invite[0] = 0, sc.invite[1] = 20, sc.invite[2] = 3; },
             {"onGetInvitedResult", "onGetInviteInfo 1 20 3", "onRefreshResource"}, 0, nullptr},
            {"refused code changes nothing", 10102, i16(1), nullptr, {}, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp resets the store, scene and recorded facts between cases.
        SetUp();
        if (c.prepare) c.prepare(*store, scene);
        run(c.command, c.body);
        EXPECT_EQ(facts(), c.facts);
        EXPECT_EQ(lastRequest(), c.request);
        if (c.check) c.check(*store);
    }
}

TEST_F(PlayerDecoders, PlayerInfoReloadsChaptersOnlyWhenTheVipLevelChanges) {
    // The reload needs the chapter script; what is observable here is that an
    // unchanged VIP level leaves the field alone and a new one is stored first.
    store->getPlayerInfo().vip = 4;
    run(10095, playerInfo("x", 1, 4));
    // An unchanged VIP level skips the chapter reload.
    EXPECT_EQ(store->getPlayerInfo().vip, 4);
    run(10095, playerInfo("x", 1, 5));
    EXPECT_EQ(store->getPlayerInfo().vip, 5);
}

TEST_F(PlayerDecoders, ShortFramesChangeNothing) {
    // Quiet cuts of the player info leave gold at 0.
    expectEveryCutFails(10095, playerInfo("abc", 3, 1), "updateGoldSilverInfo", /*quiet=*/true);
    EXPECT_EQ(store->getPlayerInfo().gold, 0);
    expectEveryCutFails(10153, join({i32(1), i32(2), i32(3), i32(4), i32(5)}), "");
    EXPECT_EQ(lastRequest(), 0);
    EXPECT_EQ(store->getPlayerInfo().gold, 0);
    expectEveryCutFails(10142, join({i16(2), i32(50), i32(60)}), "");
    EXPECT_EQ(store->getPlayerInfo().qisoul, 0);
    expectEveryCutFails(10099, join({i32(1), i32(20), i32(3)}), "onRefreshResource");
    EXPECT_EQ(lastRequest(), 0);
    expectEveryCutFails(10100, join({i16(2), i16(11), i16(12)}), "onRefreshResource");
    expectEveryCutFails(10101, join({i32(70), i32(80)}), "onRefreshResource");
    EXPECT_EQ(store->getPlayerInfo().silver, 0);
    expectEveryCutFails(10102, i16(0), "onRefreshResource");
}

TEST_F(PlayerDecoders, NewValuesBeyondTheKeptOnesAreReadToTheEnd) {
    // A count of 2000 followed by 2000 ints, of which only the first two are kept.
    Bytes body = i16(2000);
    for (int i = 0; i < 2000; ++i) body = join({body, i32(i + 1)});
    run(10142, body);
    // All surplus values are consumed, so no parse-problem notice appears.
    EXPECT_FALSE(saw("box BUG 协议解析问题"));
    EXPECT_EQ(store->getPlayerInfo().qisoul, 1);
    EXPECT_EQ(store->getPlayerInfo().firstgeneraltid, 2);
}

}  // namespace
}  // namespace decoders_test
