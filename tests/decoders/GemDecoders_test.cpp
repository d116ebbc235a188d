/*
 * Checks the gem decoders: socket actions that charge silver and then request the equipment's
 * socket card, the card itself, which opens the inlay scene, a gem list filtered by what the game
 * scripts know, and an equipment page that is only read through. Cases run through runCases, and a
 * last test cuts each frame short and checks that nothing is stored or requested.
 */
#include "decoders/ScriptedFixture.h"

namespace decoders_test {
namespace {

Bytes sockets() {
    // Equipment gid 4001 and level 30, then seven stone values (101, three 0s, three -1s), then
    // the colours of stones five to seven (3, 0, 2).
    return join({i32(4001), i16(120), i16(4), i16(30), i32(900), i32(101), i32(0), i32(0), i32(0), i32(-1), i32(-1),
                 i32(-1), i32(3), i32(0), i32(2)});
}
Bytes pageRow(int gid) {
    Bytes b = join({i32(gid), i32(1), i16(120), i16(4), i16(30), i32(900), i16(1), i16(0)});
    // Ten i16 values follow the fixed header, so a three-row page tests that every row is consumed
    // to its end.
    for (int i = 0; i < 10; ++i) b = join({b, i16(i)});
    return b;
}

class GemDecoders : public ScriptedFeatureTest {};

TEST_F(GemDecoders, SocketActionsPayAndAskForTheCardAgain) {
    // Holds equipment 4001 and 100 silver, so each action's silver change is visible.
    const auto working = [](GameInfo& s, FeatureTest&) {
        s.setOldEquipGid(4001);
        s.getPlayerInfo().silver = 100;
    };
    // Every socket action except combining asks for card 10246, while combining asks for gem list
    // 10245. Where present, the second i32 is the new silver total, and it is written even when
    // ret is nonzero.
    runCases({
            {"opening a socket takes the silver even with a refusing ret", 10241, join({i32(5), i32(70)}), working,
             {}, 10246, [](GameInfo& s) { EXPECT_EQ(s.getPlayerInfo().silver, 70); }},
            {"inlaying costs no silver", 10242, i32(0), working, {}, 10246,
             [](GameInfo& s) { EXPECT_EQ(s.getPlayerInfo().silver, 100); }},
            {"removing a gem takes the silver", 10243, join({i32(0), i32(60)}), working, {}, 10246,
             [](GameInfo& s) { EXPECT_EQ(s.getPlayerInfo().silver, 60); }},
            {"combining takes the silver and asks for the gems", 10244, join({i32(0), i32(50)}), working, {}, 10245,
             [](GameInfo& s) { EXPECT_EQ(s.getPlayerInfo().silver, 50); }},
            {"sockets: stored as sent, the inlay scene opens, the power is asked", 10246, sockets(), nullptr,
             {"goToInlayScene 1"}, 10090,
             [](GameInfo& s) {
                 const velkor::EquipGemInfo& e = s.getEquipGemInfo();
                 EXPECT_EQ(e.gid, 4001);
                 EXPECT_EQ(e.level, 30);
                 EXPECT_EQ(e.stone[0], 101);
                 EXPECT_EQ(e.stone[4], -1);
                 EXPECT_EQ(e.stone5color, 3);
                 EXPECT_EQ(e.stone7color, 2);
             }},
            {"an equipment page is read to its end and kept nowhere", 10247, join({i16(3), pageRow(1), pageRow(2), pageRow(3)}),
             nullptr, {}, 0, [](GameInfo& s) { EXPECT_EQ(s.getEquipCardCount(), 0u); }},
    });
}

TEST_F(GemDecoders, GemListKeepsKnownGemsAndOpensTheBag) {
    const auto held = [](GameInfo& s, FeatureTest&) { s.addGemInfo({7, 1}); };
    const auto bag = [](GameInfo& s) {
        EXPECT_EQ(s.getBagContent(), 5u);
        EXPECT_EQ(s.getBagStatu(), 1);
        EXPECT_EQ(s.getSameSceneStatu(), 4);
    };
    runCases({
            {"a gem the script does not know is dropped, the others kept", 10245,
             join({i16(3), i32(101), i32(2), i32(950), i32(1), i32(102), i32(5)}), held, {"showBagPage 4"}, 0,
             [&](GameInfo& s) {
                 // Rows 101/2, 950/1 and 102/5 arrive. 950 is dropped, and the rest replace the
                 // held gem 7, so index 1 is 102.
                 ASSERT_EQ(s.getGemInfoCount(), 2u);
                 EXPECT_EQ(s.getGemInfoByIndex(1).tid, 102);
                 EXPECT_EQ(s.getGemInfoByIndex(1).count, 5);
                 bag(s);
             }},
            {"no rows keep the gems held before", 10245, i16(0), held, {"showBagPage 4"}, 0,
             [&](GameInfo& s) {
                 // A zero-row list leaves gem 7 in place, yet the bag page still opens with the
                 // same bag values.
                 ASSERT_EQ(s.getGemInfoCount(), 1u);
                 bag(s);
             }},
    });
}

TEST_F(GemDecoders, ShortFramesChangeNothing) {
    const auto working = [this] {
        store->setOldEquipGid(4001);
        store->getPlayerInfo().silver = 100;
    };
    for (int command : {10241, 10243, 10244}) {
        // working runs before each cut. A cut action frame must leave the 100 silver untouched and
        // send no follow-up request.
        expectEveryCutFails(command, join({i32(0), i32(70)}), "", false, working);
        EXPECT_EQ(store->getPlayerInfo().silver, 100);
        EXPECT_EQ(lastRequest(), 0);
    }
    expectEveryCutFails(10242, i32(0), "");
    EXPECT_EQ(lastRequest(), 0);
    expectEveryCutFails(10246, sockets(), "goToInlayScene 1");
    // A cut socket card must not store the equipment, so gid stays 0.
    EXPECT_EQ(store->getEquipGemInfo().gid, 0);
    expectEveryCutFails(10245, join({i16(2), i32(101), i32(2), i32(102), i32(5)}), "showBagPage 4");
    expectEveryCutFails(10247, join({i16(2), pageRow(1), pageRow(2)}), "");
}

}  // namespace
}  // namespace decoders_test
