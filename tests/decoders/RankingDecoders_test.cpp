/*
 * Runs the ranking, share, prestige-goods and arena cool-down reply decoders on built frames and
 * checks what each leaves behind: the scene calls, the request sent last, and the store's rank,
 * goods, prestige and cool-down values. The ranking page test presets the scene's rank kind and
 * reads that kind back out of the request the decoder sends. The cut-frame test checks that a
 * truncated reply writes nothing to the store.
 */
#include <cstring>

#include "decoders/ReplyFixture.h"

namespace decoders_test {
namespace {

// One ranking row in wire order: rank, idx and nickname, then four i16 and two i32 fields. The
// page test reads these back as tid 101, star 4, glevel 30, vipLevel 2, combat 9000 and totalnum
// 77.
Bytes rankRow(int rank, int idx, const std::string& nick) {
    return join({i32(rank), i32(idx), str(nick), i16(101), i16(4), i16(30), i16(2), i32(9000), i32(77)});
}
// A prestige goods reply with two entries, each made of tid, today and total. The test expects tid
// 501 to read today 1 and total 9, and tid 502 to read total 3.
Bytes goodsCounts() { return join({i16(2), i32(501), i32(1), i32(9), i32(502), i32(0), i32(3)}); }

// The first field of the request sent last (an i16 after the 9-byte head).
int lastRequestField16() {
    std::vector<char> r = Session::getInstance()->snGetLastRequest();
    // A request too short to hold the field gives -1, which no case expects, so a missing request
    // fails the check.
    if (r.size() < 11) return -1;
    // Reads bytes 9 and 10 high byte first, then casts through int16_t, so a value above 0x7FFF
    // comes out negative.
    return static_cast<int16_t>((static_cast<unsigned char>(r[9]) << 8) | static_cast<unsigned char>(r[10]));
}

std::vector<int> ranks(GameInfo& s) {
    std::vector<int> out;
    // Rank numbers of list 1 in the store's iteration order, so the whole list can be compared as
    // one vector.
    for (const auto& [rank, user] : s.getRankInfo(1).ranks) out.push_back(rank);
    return out;
}

class RankingDecoders : public ReplyTest {};

TEST_F(RankingDecoders, SharePrestigeGoodsAndRankingRepliesReachTheirScreens) {
    runCases({
            {"rewarded share", 10125, i16(0), nullptr, {"notice 分享成功"}, 0, nullptr},
            {"share not rewarded shows nothing", 10125, i16(1), nullptr, {}, 0, nullptr},
            {"prestige goods counts replace the map", 10126, goodsCounts(),
             [](GameInfo& s, ReplyScene&) { s.settoolnumInfo(999, DuiHuanOnlineInfo{5, 5}); }, {"onGetPretigeGoods"},
             0,
             [](GameInfo& s) {
                 EXPECT_EQ(s.gettoolnumInfo(501).total, 9);
                 EXPECT_EQ(s.gettoolnumInfo(501).today, 1);
                 EXPECT_EQ(s.gettoolnumInfo(502).total, 3);
                 // Tool 999 was set before the frame but is absent from it, and it reads total 0
                 // afterwards, so the reply replaces the counts instead of merging them.
                 EXPECT_EQ(s.gettoolnumInfo(999).total, 0);
             }},
            {"no prestige goods still tells the scene", 10126, i16(0), nullptr, {"onGetPretigeGoods"}, 0, nullptr},
            {"refused exchange still asks for the counts and keeps the prestige", 10127, join({i16(4), i32(321)}),
             nullptr, {}, 10126, [](GameInfo& s) { EXPECT_EQ(s.getPlayerInfo().prestige, 321); }},
            {"arena cool-down keeps the seconds left and asks for the rivals", 10171, join({i32(600), i32(42), i32(9)}),
             nullptr, {}, 10070, [](GameInfo& s) { EXPECT_EQ(s.getTQTCDLastSecond(), 42); }},
            {"ranking state opens the ranking scene with the rank and total", 10128, join({i32(5), i32(40)}), nullptr,
             {"goToRankScene 1", "setMyRank 5", "setRankTotalNum 40", "onGiftReceived"}, 0, nullptr},
            {"ranking list state also gives the players listed now", 10154, join({i32(5), i32(40), i32(33)}), nullptr,
             {"goToRankScene 1", "setMyRank 5", "setRankTotalNum 40", "setRankListNowNum 33", "onGiftReceived"}, 0,
             nullptr},
    });
}

TEST_F(RankingDecoders, ARankingPageAsksForTheStateFirstAndAddsToTheShownList) {
    struct Case {
        const char* name;
        int sceneKind;
        int askedKind;
    };
    for (const Case& c : {Case{"scene without a kind asks for kind 1", 0, 1}, Case{"scene kind 3", 3, 3}}) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh store and recorder.
        TearDown();
        SetUp();
        replyScene.rankKind = c.sceneKind;
        velkor::_UserInfo earlier;
        earlier.idx = 90;
        // Ranks 1 and 11 are already in list 1: rank 1 must survive the page, and rank 11 must be
        // overwritten by the page's row.
        store->addRankInfo(1, earlier, 1);
        store->addRankInfo(11, earlier, 1);
        run(10129, join({i16(2), rankRow(11, 61, "\xC4\xE3"), rankRow(12, 62, "b")}));
        // The ranking state request 10154 carries the kind as its first i16. A scene kind of 0
        // becomes 1, and any other kind is sent as it is.
        EXPECT_EQ(lastRequest(), 10154);
        EXPECT_EQ(lastRequestField16(), c.askedKind);
        EXPECT_EQ(ranks(*store), (std::vector<int>{1, 11, 12}));
        // count follows the page, 2, not the three ranks the list now holds.
        EXPECT_EQ(store->getRankInfo(1).count, 2);
        const velkor::_UserInfo& row = store->getRankInfo(1).ranks[11];
        EXPECT_EQ(row.idx, 61);
        EXPECT_STREQ(row.nickName, "\xE4\xBD\xA0");
        EXPECT_EQ(row.tid, 101);
        EXPECT_EQ(row.star, 4);
        EXPECT_EQ(row.glevel, 30);
        EXPECT_EQ(row.vipLevel, 2);
        EXPECT_EQ(row.combat, 9000);
        EXPECT_EQ(row.totalnum, 77);
        // relation is not in the row bytes, so the 1 comes from the decoder itself.
        EXPECT_EQ(row.relation, 1);
        // The rows land in list 1 whatever kind was asked for. The asked kind's list, or list 2
        // when kind 1 was asked, stays empty.
        EXPECT_TRUE(store->getRankInfo(c.askedKind == 1 ? 2 : c.askedKind).ranks.empty());
    }
}

TEST_F(RankingDecoders, ANicknameLongerThanItsFieldIsCutOnACharacter) {
    // 20 two-byte GBK characters fill the wire's 40 bytes and grow to 60 in UTF-8.
    std::string nick;
    for (int i = 0; i < 20; ++i) nick += "\xC4\xE3";
    run(10129, join({i16(1), rankRow(1, 61, nick)}));
    const char* stored = store->getRankInfo(1).ranks[1].nickName;
    // 39 bytes are 13 whole three-byte characters, so the cut falls between characters.
    EXPECT_EQ(std::strlen(stored), 39u);
    EXPECT_EQ(std::strncmp(stored, "\xE4\xBD\xA0", 3), 0);
}

TEST_F(RankingDecoders, ShortFramesShowTheErrorOnceAndChangeNothingMore) {
    const std::pair<int, Bytes> frames[] = {
            {10125, i16(0)},          {10126, goodsCounts()},  {10127, join({i16(0), i32(1)})},
            {10171, join({i32(600), i32(42), i32(9)})},        {10128, join({i32(5), i32(40)})},
            {10154, join({i32(5), i32(40), i32(33)})},
    };
    for (const auto& [command, body] : frames) {
        SCOPED_TRACE(command);
        // Every cut of every frame must leave no request, no goods or ranking scene call, and
        // prestige and cool-down still at 0.
        expectEveryCutFails(command, body, "");
        EXPECT_EQ(lastRequest(), 0);
        EXPECT_FALSE(saw("onGetPretigeGoods") || saw("goToRankScene 1"));
        EXPECT_EQ(store->getPlayerInfo().prestige, 0);
        EXPECT_EQ(store->getTQTCDLastSecond(), 0);
    }
    // The state was asked for before the page was read.
    expectEveryCutFails(10129, join({i16(1), rankRow(11, 61, "a")}), "");
    EXPECT_EQ(lastRequest(), 10154);
}

}  // namespace
}  // namespace decoders_test
