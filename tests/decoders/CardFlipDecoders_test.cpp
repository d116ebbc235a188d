/*
 * Feeds the card-flip replies through the reply fixture, then checks what reaches the hall scene,
 * the player record and the free-flip request. The older reply 10104 carries rows with a flip
 * count, a prize text and a taken flag. The newer reply 10219 carries bare prize texts plus two
 * counters. Prize replies 10105 and 10220 carry gold then silver. Only the older pair asks for
 * free flips (10106) afterwards.
 */
#include "decoders/ReplyFixture.h"

namespace decoders_test {
namespace {

// One old-style row: an i16 flip count, the prize text and an i16 taken flag. Only rows whose flag
// is 1 count toward the flip number, which is why the case with times 5 and flag 0 shows 0.
Bytes flipCard(int times, const std::string& prize, int isget) { return join({i16(times), str(prize), i16(isget)}); }
// An i16 count of three, then three rows, then silver 777 as i32. The taken rows carry times 2 and
// 1, so the page shows flip number 2, and the untaken row is ignored.
Bytes oldCards() {
    return join({i16(3), flipCard(0, "6,1001,0,0,1,0,0", 0), flipCard(2, "5,300,4,1,20,0,312", 1),
                 flipCard(1, "7,0,0,0,5000,0,0", 1), i32(777)});
}
// The newer body is an i32 count of nine and prize texts only, then refresh count 3, open count 4
// and gold 888. The counters land on card 0 alone, so card 8 keeps refreshtimes 0.
Bytes newCards() {
    Bytes body = i32(9);
    for (int i = 0; i < 9; ++i) body = join({body, str("6," + std::to_string(1000 + i) + ",0,0,1,0,0")});
    return join({body, i32(3), i32(4), i32(888)});
}
// Gold 50, then silver 60, both i32.
Bytes currencies() { return join({i32(50), i32(60)}); }

class CardFlipDecoders : public ReplyTest {};

TEST_F(CardFlipDecoders, CardsGoToTheHallAndTheCurrenciesToThePlayer) {
    runCases({
            {"turned cards give the largest flip number; free flips asked for", 10104, oldCards(), nullptr,
             {"showOpenCards 3 2"}, 10106,
             [this](GameInfo& s) {
                 EXPECT_EQ(s.getPlayerInfo().silver, 777);
                 ASSERT_EQ(replyLinks.cards.size(), 3u);
                 // The seven prize fields are kind, tid, star, level, count, an unchecked sixth
                 // and ownerTid, as row 5,300,4,1,20,0,312 shows.
                 const FFCard& item = replyLinks.cards[0];
                 EXPECT_EQ(item.kind, 6);
                 EXPECT_EQ(item.tid, 1001);
                 EXPECT_EQ(item.count, 1);
                 const FFCard& soul = replyLinks.cards[1];
                 EXPECT_EQ(soul.times, 2);
                 EXPECT_EQ(soul.star, 4);
                 EXPECT_EQ(soul.level, 1);
                 EXPECT_EQ(soul.count, 20);
                 EXPECT_EQ(soul.ownerTid, 312);
                 EXPECT_EQ(replyLinks.cards[2].times, 1);
             }},
            {"no card turned: flip number 0", 10104, join({i16(1), flipCard(5, "6,1,0,0,1,0,0", 0), i32(1)}),
             nullptr, {"showOpenCards 1 0"}, 10106, nullptr},
            {"no cards at all still shows the page and asks for the free flips", 10104, join({i16(0), i32(9)}),
             nullptr, {"showOpenCards 0 0"}, 10106, [](GameInfo& s) { EXPECT_EQ(s.getPlayerInfo().silver, 9); }},
            {"newer game: nine cards, counters on the first only, always two flips", 10219, newCards(), nullptr,
             {"showOpenCards 9 2"}, 0,
             [this](GameInfo& s) {
                 EXPECT_EQ(s.getPlayerInfo().gold, 888);
                 ASSERT_EQ(replyLinks.cards.size(), 9u);
                 EXPECT_EQ(replyLinks.cards[0].refreshtimes, 3);
                 EXPECT_EQ(replyLinks.cards[0].opentimes, 4);
                 EXPECT_EQ(replyLinks.cards[8].tid, 1008);
                 EXPECT_EQ(replyLinks.cards[8].refreshtimes, 0);
             }},
            {"older prize taken: free flips asked for again", 10105, currencies(), nullptr, {"onOpenCardReward"},
             10106,
             [](GameInfo& s) {
                 EXPECT_EQ(s.getPlayerInfo().gold, 50);
                 EXPECT_EQ(s.getPlayerInfo().silver, 60);
             }},
            {"newer prize taken asks for nothing", 10220, currencies(), nullptr, {"onOpenCardReward"}, 0,
             [](GameInfo& s) { EXPECT_EQ(s.getPlayerInfo().silver, 60); }},
            {"free flips", 10106, i32(3), nullptr, {"onOpenCardFreeCount 3"}, 0, nullptr},
    });
}

TEST_F(CardFlipDecoders, PrizeTextsThatAreNotSevenNumbersStayInTheirFields) {
    struct Prize {
        const char* text;
        int kind, tid, count, ownerTid;
    };
    // An empty text leaves every field 0. A short text repeats its last number. A count beyond int
    // range is held at 2147483647, and fields past the seventh are dropped. Kind keeps 16 bits, so
    // 70000 becomes 4464, and x reads as 0.
    const Prize prizes[] = {
            {"", 0, 0, 0, 0},
            // Past the last comma the last number is taken again.
            {"5,300", 5, 300, 300, 300},
            {"6,1,0,0,99999999999,0,0,8,9", 6, 1, 2147483647, 0},
            {"70000,x,,0,-3,0,0", 70000 - 65536, 0, -3, 0},
    };
    for (const Prize& p : prizes) {
        SCOPED_TRACE(p.text);
        // One untaken row with silver 0, so only the prize parsing differs between texts.
        run(10104, join({i16(1), flipCard(0, p.text, 0), i32(0)}));
        ASSERT_EQ(replyLinks.cards.size(), 1u);
        const FFCard& card = replyLinks.cards[0];
        EXPECT_EQ(card.kind, p.kind);
        EXPECT_EQ(card.tid, p.tid);
        EXPECT_EQ(card.count, p.count);
        EXPECT_EQ(card.ownerTid, p.ownerTid);
    }
}

TEST_F(CardFlipDecoders, ShortFramesShowTheErrorOnceAndSendNothing) {
    const std::pair<int, Bytes> frames[] = {
            {10104, oldCards()}, {10219, newCards()}, {10105, currencies()}, {10220, currencies()}, {10106, i32(3)},
    };
    for (const auto& [command, body] : frames) {
        SCOPED_TRACE(command);
        // Every truncation of each body must fail without sending a request, changing silver or
        // storing a card.
        expectEveryCutFails(command, body, "");
        EXPECT_EQ(lastRequest(), 0);
        EXPECT_EQ(store->getPlayerInfo().silver, 0);
        EXPECT_TRUE(replyLinks.cards.empty());
    }
}

TEST_F(CardFlipDecoders, APrizeCutAfterTheGoldKeepsTheNewGold) {
    // Only the gold field arrives. Gold is written as soon as it is read, but the reward notice
    // and the follow-up request wait for the missing silver.
    run(10105, i32(50));
    EXPECT_EQ(store->getPlayerInfo().gold, 50);
    EXPECT_FALSE(saw("onOpenCardReward"));
    EXPECT_EQ(lastRequest(), 0);
}

}  // namespace
}  // namespace decoders_test
