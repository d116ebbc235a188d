/*
 * Checks the bounty decoders: the bounty list (10231, 10225), target lookup (10226), posting a
 * bounty (10227), wanted fights (10228) and two rankings (10232, 10233). Builders write each reply
 * body field by field in wire order. Each runCases entry gives a name, a command, a body, an
 * optional setup on the store, the expected facts, a number left at 0 and a check on the store.
 * The last two tests cut every body at each byte and check that a long nickname is cut to its
 * field.
 */
#include <cstring>

#include "decoders/FeatureFixture.h"

namespace decoders_test {
namespace {

using Facts = std::vector<std::string>;

// suspectGid, createidx, createserver, theidx, level, vip, nick, combat,
// CDTine, times4hurt, times4win, usegold, timelength, GeneralTid
Bytes bounty(int id, int gold, int cd, int hurts, int wins, const std::string& nick = "t") {
    // The level field is 65536 + 30, so a value kept in 16 bits reads 30, which is what the list
    // test expects.
    return join({i32(id), i32(5), i32(2), i32(40 + id), i32(65536 + 30), i32(4), str(nick), i32(9000), i32(cd),
                 i32(hurts), i32(wins), i32(gold), i32(3600), i32(301)});
}
Bytes bountyList() {
    // Gold is 300, 500 and 100, so a sort by gold gives ids 2, 1, 3. Bounty 2 has 4 hurts and 3
    // wins, a rate of 0.75, and bounty 1 has no hurts and reads 0. With a time length of 3600,
    // cool-down 3700 gives 0 left and 100 over, and cool-down 100 gives 3500 left.
    return join({i16(3), bounty(1, 300, 100, 0, 0), bounty(2, 500, 3700, 4, 3), bounty(3, 100, 0, 2, 0)});
}
// The nickname is sent as these two bytes and expected back as a different byte sequence, so the
// decoder converts it rather than copying it.
Bytes target(int idx) { return join({i32(idx), str("\xC4\xE3"), i32(30), i32(4), i32(7000), i32(301)}); }
Bytes lockResult(int ret) {
    // A refusal carries only its non-zero code; code 0 is followed by the target and the value
    // 350, which the posting case reads back as the player's gold.
    if (ret != 0) return i16(ret);
    return join({i16(0), i32(9), str("t"), i32(30), i32(4), i32(7000), i32(350), i32(301)});
}
Bytes fight(int n) {
    // The count n, then n prestige values 10, 20, and so on, then quality 2, gold 640, prestige
    // 900, stamina 65536 + 8 (read back as 8) and delta time 120.
    Bytes b = i32(n);
    for (int i = 0; i < n; ++i) b = join({b, i32(10 * (i + 1))});
    return join({b, i16(2), i32(640), i32(900), i32(65536 + 8), i32(120)});
}
Bytes rankRow(int kind, int idx, int ordercol) {
    return join({i32(kind), i32(idx), str("r"), i32(301), i32(3), i32(ordercol)});
}
// The kinds come in the order 1, 3, 2, and ordercol 75 marks kind 1's row and 6 marks kind 2's, so
// each check shows which row landed where.
Bytes ranks() { return join({i16(3), rankRow(1, 11, 75), rankRow(3, 12, 1), rankRow(2, 13, 6)}); }

std::vector<int> bountyIds(GameInfo& s) {
    std::vector<int> ids;
    for (const auto& b : s.getXuanShangRankInfo().list) ids.push_back(b.suspectGid);
    return ids;
}

class BountyDecoders : public FeatureTest {};

TEST_F(BountyDecoders, BountyListIsSortedByGoldWithItsRatesAndTimes) {
    // Builds a setup that selects the list tab before the frame arrives.
    const auto type = [](int t) { return [=](GameInfo& s, FeatureTest&) { s.setXuanShangType(t); }; };
    runCases({
            {"first tab", 10231, bountyList(), type(1), {"goToXuanShangScene 1"}, 0,
             [](GameInfo& s) {
                 EXPECT_EQ(bountyIds(s), (std::vector<int>{2, 1, 3}));
                 EXPECT_EQ(s.getXuanShangRankInfo().count, 3);
                 const velkor::XUANSHANG_INFO& top = s.getXuanShangRankInfo().list[0];
                 EXPECT_FLOAT_EQ(top.winRate, 0.75f);
                 EXPECT_EQ(top.timeLeft, 0);
                 EXPECT_EQ(top.timeOver, 100);
                 EXPECT_EQ(top.theglevel, 30);  // the level kept in 16 bits
                 EXPECT_EQ(top.createserver, 2);
                 const velkor::XUANSHANG_INFO& second = s.getXuanShangRankInfo().list[1];
                 EXPECT_FLOAT_EQ(second.winRate, 0.0f);
                 EXPECT_EQ(second.timeLeft, 3500);
                 EXPECT_EQ(second.timeOver, 0);
                 EXPECT_STREQ(second.tonick, "t");
                 EXPECT_FLOAT_EQ(s.getXuanShangRankInfo().list[2].winRate, 0.0f);
             }},
            {"the unasked list on the second tab also resets the tab", 10225, bountyList(), type(2),
             {"goToXuanShangScene 1", "onGetXuanShangList"}, 0, nullptr},
    });
}

TEST_F(BountyDecoders, TargetsLocksAndFights) {
    // With scene 5100 on the stack, the target and posting cases report on the wanted scene.
    const auto inWanted = [](GameInfo& s, FeatureTest&) { s.pushSceneID(5100); };
    // Target 3 and gold 1000 are seeded so a case can show whether the frame replaced them.
    const auto stored = [](GameInfo& s, FeatureTest&) {
        velkor::_UserInfo before;
        before.idx = 3;
        s.setWantedManInfo(before);
        s.getPlayerInfo().gold = 1000;
    };
    runCases({
            {"no such player keeps the stored target", 10226, i16(0), stored, {"notice 本服不存在这个玩家！"}, 0,
             [](GameInfo& s) { EXPECT_EQ(s.getWantedManInfo().idx, 3); }},
            {"the last of two targets stays; each is confirmed; the wanted scene opens", 10226,
             join({i16(2), target(8), target(9)}), stored,
             {"notice 悬赏目标锁定成功!", "notice 悬赏目标锁定成功!", "goToWantedScene 1"}, 0,
             [](GameInfo& s) {
                 const velkor::_UserInfo t = s.getWantedManInfo();
                 EXPECT_EQ(t.idx, 9);
                 EXPECT_STREQ(t.nickName, "\xE4\xBD\xA0");
                 EXPECT_EQ(t.glevel, 30);
                 EXPECT_EQ(t.tid, 301);
             }},
            {"a target found on the wanted scene is shown there", 10226, join({i16(1), target(8)}), inWanted,
             {"notice 悬赏目标锁定成功!", "onGetReinforceInfoByGid"}, 0, nullptr},
            {"a refused bounty changes nothing", 10227, lockResult(1), stored, {}, 0,
             [](GameInfo& s) { EXPECT_EQ(s.getPlayerInfo().gold, 1000); }},
            {"a posted bounty takes the gold; told on the wanted scene", 10227, lockResult(0), inWanted,
             {"notice 悬赏发布成功!"}, 0, [](GameInfo& s) { EXPECT_EQ(s.getPlayerInfo().gold, 350); }},
            {"a posted bounty elsewhere is silent", 10227, lockResult(0), nullptr, {}, 0, nullptr},
            {"one fight plays the battle with its prestige", 10228, fight(1), nullptr, {"goToFight"}, 0,
             [](GameInfo& s) {
                 EXPECT_EQ(s.getWantedPkResult().completeQuality, 2);
                 EXPECT_EQ(s.getWantedPkResult().prestige[0], 10);
                 const playerBaseInfo& p = s.getPlayerInfo();
                 EXPECT_EQ(p.gold, 640);
                 EXPECT_EQ(p.prestige, 900);
                 EXPECT_EQ(p.pvpstamina, 8);  // kept in 16 bits
                 EXPECT_EQ(p.pvpdeltatime, 120);
             }},
            {"ten fights open the result dialog and leave the battle result", 10228, fight(10), nullptr,
             {"showWantedFightResult"}, 0,
             [](GameInfo& s) {
                 // With ten values, the prestige entries go to the wanted prestige list (the tenth
                 // is 10 × 10 = 100), and the pk result's quality is left at 0.
                 EXPECT_EQ(s.getWantedPrestige()[9], 100);
                 EXPECT_EQ(s.getWantedCompleteQuality(), 2);
                 EXPECT_EQ(s.getWantedPkResult().completeQuality, 0);
             }},
            {"three fights only update the player", 10228, fight(3), nullptr, {}, 0,
             [](GameInfo& s) {
                 // Three values are neither one nor ten, so only the player record changes.
                 EXPECT_EQ(s.getPlayerInfo().gold, 640);
                 EXPECT_EQ(s.getWantedPrestige()[0], 0);
             }},
            {"more than ten values are read to the end and not kept", 10228, fight(12), nullptr, {}, 0,
             [](GameInfo& s) { EXPECT_EQ(s.getPlayerInfo().prestige, 900); }},
    });
}

TEST_F(BountyDecoders, RankingsKeepOneRowPerKind) {
    runCases({
            {"one bounty: kind 1 ranks by seconds, kind 2 by count, kind 3 is dropped", 10232, ranks(), nullptr,
             {"showWantedDlg 1"}, 0,
             [](GameInfo& s) {
                 // Kind 1's row (idx 11) goes to the first-place slot with ordercol 75 in
                 // values[3]. Kind 2's row (idx 13) goes to the other slot with ordercol in
                 // values[2] and the sixth field, 3, in values[5].
                 EXPECT_EQ(s.getWantedRankOneFirst().idx, 11);
                 EXPECT_EQ(s.getWantedRankOneFirst().values[3], 75);
                 EXPECT_EQ(s.getWantedRankOne().idx, 13);
                 EXPECT_EQ(s.getWantedRankOne().values[2], 6);
                 EXPECT_EQ(s.getWantedRankOne().values[5], 3);
             }},
            {"overall: both kinds rank by count", 10233, ranks(), nullptr, {"showWantedRankDlg"}, 0,
             [](GameInfo& s) {
                 // In the overall ranking, both kinds put ordercol in values[2].
                 EXPECT_EQ(s.gettoWantedRankAll().idx, 11);
                 EXPECT_EQ(s.gettoWantedRankAll().values[2], 75);
                 EXPECT_EQ(s.getWantedRankAll().values[2], 6);
             }},
            {"no rows empty both", 10233, i16(0),
             [](GameInfo& s, FeatureTest&) {
                 velkor::WANTEDRANK_INFO old;
                 old.idx = 4;
                 s.setWantedRankAll(old);
             },
             {"showWantedRankDlg"}, 0, [](GameInfo& s) { EXPECT_EQ(s.getWantedRankAll().idx, 0); }},
    });
}

TEST_F(BountyDecoders, ShortFramesStopWhereTheyEnd) {
    expectEveryCutFails(10231, bountyList(), "goToXuanShangScene 1");
    expectEveryCutFails(10226, join({i16(1), target(8)}), "goToWantedScene 1");
    // The setup seeds gold 1000 again before each cut; no cut of the posting body may spend it.
    expectEveryCutFails(10227, lockResult(0), "", false, [this] { store->getPlayerInfo().gold = 1000; });
    EXPECT_EQ(store->getPlayerInfo().gold, 1000);
    expectEveryCutFails(10228, fight(10), "showWantedFightResult");
    // No cut of the fight body may reach the player's prestige, which stays 0.
    EXPECT_EQ(store->getPlayerInfo().prestige, 0);
    expectEveryCutFails(10232, ranks(), "showWantedDlg 1");
    expectEveryCutFails(10233, ranks(), "showWantedRankDlg");
}

TEST_F(BountyDecoders, ALongListNickIsCutToItsField) {
    std::string nick;
    for (int i = 0; i < 40; ++i) nick += "\xC4\xE3";  // 80 GBK bytes
    run(10231, join({i16(1), bounty(1, 1, 1, 1, 1, nick)}));
    // 39 bytes hold 13 characters of three bytes each, so the converted name is cut at a character
    // boundary.
    EXPECT_EQ(std::strlen(store->getXuanShangRankInfo().list.at(0).tonick), 39u);  // 13 whole characters
}

}  // namespace
}  // namespace decoders_test
