/*
 * Checks the card decoders: single cards and pages of generals, equipment and formations, their
 * lock-flag variants, draw results and draw cool-downs. Table cases are passed to runTable. Pages
 * decide what enters the store and the new-card list by what is already in use: lineup generals,
 * companions, worn equipment and the current formation. In the smelting scene the lock flag
 * decides this as well. Short-frame tests cut bodies at every byte and check what stays before the
 * cut and that no scene fact is sent.
 */
#include <climits>
#include <ctime>

#include "decoders/CardReplyFixture.h"

namespace decoders_test {
namespace {

using Facts = std::vector<std::string>;

// A general with only a gid, enough to put it in the lineup or companion list so pages can be seen
// to skip it.
GeneralInBattle lineupGeneral(int gid) {
    GeneralInBattle g;
    g.gid = gid;
    return g;
}

// A general stored in advance, whose level lets a case tell stored values from the wire's.
GeneralCardClint storedGeneral(int gid, int level) {
    GeneralCardClint g;
    g.gid = gid;
    g.level = static_cast<int16_t>(level);
    return g;
}

// A formation to set as the one in use, which pages must then skip.
FormationCardClient formationInUse(int gid) {
    FormationCardClient f;
    f.gid = gid;
    f.tid = 3001;
    return f;
}

// Lineup general 11 wears equipment card gid as its weapon.
void wearOnALineupGeneral(GameInfo& s, int gid) {
    s.addBattleCard(lineupGeneral(11));
    velkor::EquipCardEx worn;
    worn.gid = gid;
    worn.kind = 1;
    s.getBattleCardInfo().wearEquip(0, worn);
}

class CardDecoders : public Decoder5Test {};

TEST_F(CardDecoders, PagesSingleCardsAndDrawsFillTheCardStores) {
    // Each case has a name, the command, the reply body, a setup, the expected facts, a number
    // left at 0 and a check run on the store.
    const FrameCase cases[] = {
        {"general page stores completed generals with the wire's values and worn slots", 10006,
         list({generalRow(12, 1001, 3, 9, 40, 2, 501, 502, 0)}), nullptr, {"onGetGeneralPrePage"}, 0,
         [this](GameInfo& s) {
             GeneralCardClint g;
             ASSERT_TRUE(s.getGeneralCardByGid(g, 12));
             EXPECT_EQ(g.idx_owner, 7);
             EXPECT_EQ(g.tid, 1001);
             EXPECT_EQ(g.star, 3);
             EXPECT_EQ(g.level, 9);
             EXPECT_EQ(g.exp, 40);
             EXPECT_EQ(g.degree, 2);
             EXPECT_EQ(g.attrs.attack, 100) << "attributes come from the template";
             EXPECT_EQ(g.weapon.gid, 501);
             EXPECT_EQ(g.armor.tid, 2002);
             EXPECT_EQ(g.mount.gid, 0);
             EXPECT_EQ(newGids(), std::vector<int>{12});
         }},
        {"a lineup general is neither stored nor listed from a page", 10006,
         list({generalRow(11, 1001, 1, 1, 0, 0), generalRow(12, 1002, 1, 1, 0, 0)}),
         [](GameInfo& s) { s.addBattleCard(lineupGeneral(11)); }, {"onGetGeneralPrePage"}, 0,
         [this](GameInfo& s) {
             // General 11 is in the lineup, so only 12 is stored and listed.
             EXPECT_EQ(s.getGeneralCardCount(), 1u);
             EXPECT_EQ(newGids(), std::vector<int>{12});
         }},
        {"an empty page empties the new-card list and still tells the scene", 10006, list({}),
         [](GameInfo& s) { s.addGeneralCard(storedGeneral(5, 1)); }, {"onGetGeneralPrePage"}, 0,
         [this](GameInfo& s) {
             EXPECT_TRUE(newGids().empty());
             EXPECT_EQ(s.getGeneralCardCount(), 1u) << "a page never empties the store";
         }},
        {"a stored gid keeps its old values but is listed again", 10006, list({generalRow(5, 1001, 4, 30, 0, 0)}),
         [](GameInfo& s) { s.addGeneralCard(storedGeneral(5, 2)); }, {"onGetGeneralPrePage"}, 0,
         [this](GameInfo& s) {
             GeneralCardClint g;
             ASSERT_TRUE(s.getGeneralCardByGid(g, 5));
             // The level stays 2 from the store, not 30 from the row, yet gid 5 is listed again.
             EXPECT_EQ(g.level, 2);
             EXPECT_EQ(newGids(), std::vector<int>{5});
         }},
        {"a single equipment card extends the new-card list", 10007,
         join({cardHead(31, 7, 2003, 2, 6, 12), i16(3)}),
         [](GameInfo& s) { s.addGeneralCard(storedGeneral(5, 1)); }, {"onGetQuipmentByGid"}, 0,
         [this](GameInfo& s) {
             EquipCardClient e;
             ASSERT_TRUE(s.getEquipCardByGid(e, 31));
             EXPECT_EQ(e.kind, 3) << "the kind comes from the template, not the wire";
             EXPECT_EQ(e.level, 6);
             EXPECT_EQ(e.exp, 12);
             // Gid 5 joined the new-card list when setup stored it; the single card appends 31
             // instead of clearing the list as a page does.
             EXPECT_EQ(newGids(), (std::vector<int>{5, 31}));
         }},
        {"an equipment page stores every row, worn or not", 10009,
         list({equipRow(31, 2001, 1, 1, 0), equipRow(32, 2005, 2, 3, 4)}),
         [](GameInfo& s) { wearOnALineupGeneral(s, 31); },
         {"onGetEquipmentPrepage"}, 0, [this](GameInfo& s) { EXPECT_EQ(newGids(), (std::vector<int>{31, 32})); }},
        {"a single formation card becomes the one in use", 10013,
         join({i32(41), i32(7), i32(3002), i32(5), i32(8), i32(90)}), nullptr, {"onGetFormationByGid 1 1"}, 0,
         [](GameInfo& s) {
             // The gid, tid, level and exp come from the first, third, fifth and sixth wire
             // fields: 41, 3002, 8 and 90.
             const velkor::FormationCardEx& f = s.getCurrentFormationCard();
             EXPECT_EQ(f.gid, 41);
             EXPECT_EQ(f.tid, 3002);
             EXPECT_EQ(f.level, 8);
             EXPECT_EQ(f.exp, 90);
         }},
        {"a formation page skips the formation in use", 10015,
         list({formationRow(41, 3001, 1, 1, 0), formationRow(42, 3002, 2, 2, 0)}),
         [](GameInfo& s) { s.setCurrentFormationCard(formationInUse(41)); }, {"onGetFormationPrePage"}, 0,
         [this](GameInfo& s) {
             FormationCardClient f;
             // Gid 41 is in use, so the page skips it.
             EXPECT_FALSE(s.getFormationCardByGid(f, 41));
             ASSERT_TRUE(s.getFormationCardByGid(f, 42));
             EXPECT_EQ(f.star, 2) << "the wire's star, not the template's";
             EXPECT_EQ(newGids(), std::vector<int>{42});
         }},
        {"a draw replaces the last draw; results are keyed by row index", 10017,
         join({i32(880), i32(25), i16(4), list({join({i16(1001), i16(3), i16(1)}), join({i16(1002), i16(4), i16(2)}),
                                                join({i16(1003), i16(5), i16(3)})})}),
         [](GameInfo& s) {
             velkor::GeneralCardEx old;
             old.gid = 99;
             s.addDrawCardResult(old);
         },
         {"onDrawGeneralCard"}, 0,
         [](GameInfo& s) {
             // The earlier result with gid 99 is gone; three rows give three results keyed 0, 1, 2
             // by position, each with exp 0.
             ASSERT_EQ(s.getDrawCardResultCount(), 3u);
             for (unsigned i = 0; i < 3; ++i) {
                 EXPECT_EQ(s.getDrawCardResultByIndex(i)->gid, static_cast<int>(i));
                 EXPECT_EQ(s.getDrawCardResultByIndex(i)->tid, 1001 + static_cast<int>(i));
                 EXPECT_EQ(s.getDrawCardResultByIndex(i)->exp, 0);
             }
             const playerBaseInfo& p = s.getPlayerInfo();
             // Gold 880, total 25 and last-draw count 4 come from the head fields before the list.
             EXPECT_EQ(p.gold, 880);
             EXPECT_EQ(p.totalDraw, 25);
             EXPECT_EQ(p.lastdrawtimes, 4);
         }},
        {"a single general only passes through", 10004, generalRow(12, 1001, 3, 9, 40, 2, 501), nullptr, {}, 0,
         [this](GameInfo& s) {
             // Command 10004 is decoded but leaves the store and the new-card list untouched.
             EXPECT_EQ(s.getGeneralCardCount(), 0u);
             EXPECT_TRUE(newGids().empty());
         }},
    };
    runTable(cases);
}

// Rows of the pages that carry the lock flag.
Bytes locked(const Bytes& row, int isLock) { return join({row, i16(isLock)}); }

TEST_F(CardDecoders, LockPagesKeepCardsInUseAndLockedCardsWhileSmeltingOut) {
    const FrameCase cases[] = {
        {"a general page stores the lock flag and keeps lineup generals and companions out", 10160,
         list({locked(generalRow(11, 1001, 1, 1, 0, 0), 0), locked(generalRow(12, 1002, 1, 1, 0, 0), 1),
               locked(generalRow(13, 1001, 2, 1, 0, 0), 0)}),
         [](GameInfo& s) {
             // Lineup general 11 and companion 13 must both be left out of the page.
             s.addBattleCard(lineupGeneral(11));
             s.addLittleFriendCard(lineupGeneral(13));
         },
         {"onGetGeneralPrePage"}, 0,
         [this](GameInfo& s) {
             GeneralCardClint g;
             ASSERT_TRUE(s.getGeneralCardByGid(g, 12));
             EXPECT_EQ(g.isLock, 1) << "locked cards are stored outside the smelting scene";
             EXPECT_EQ(g.attrs.attack, 100) << "completed like the plain page";
             EXPECT_EQ(newGids(), std::vector<int>{12});
         }},
        {"while smelting, only locked cards stay out; other flag values do not", 10160,
         list({locked(generalRow(21, 1001, 1, 1, 0, 0), 1), locked(generalRow(22, 1001, 1, 1, 0, 0), 2),
               locked(generalRow(23, 1001, 1, 1, 0, 0), 0)}),
         [this](GameInfo&) { runScene(4100); }, {"onGetGeneralPrePage"}, 0,
         [this](GameInfo& s) {
             GeneralCardClint g;
             // In scene 4100, gid 21 with flag 1 is kept out, while 22 with flag 2 and 23 with
             // flag 0 are stored and listed.
             EXPECT_FALSE(s.getGeneralCardByGid(g, 21));
             ASSERT_TRUE(s.getGeneralCardByGid(g, 22));
             EXPECT_EQ(g.isLock, 2);
             EXPECT_EQ(newGids(), (std::vector<int>{22, 23}));
         }},
        {"an equipment page keeps out what a lineup general wears", 10161,
         list({locked(equipRow(31, 2001, 1, 1, 0), 0), locked(equipRow(32, 2005, 2, 3, 4), 1)}),
         [](GameInfo& s) { wearOnALineupGeneral(s, 31); },
         {"onGetEquipmentPrepage"}, 0,
         [this](GameInfo& s) {
             EquipCardClient e;
             // Gid 31 is worn by lineup general 11, so the page leaves it out and keeps 32 with
             // its flag.
             EXPECT_FALSE(s.getEquipCardByGid(e, 31));
             ASSERT_TRUE(s.getEquipCardByGid(e, 32));
             EXPECT_EQ(e.isLock, 1);
             EXPECT_EQ(newGids(), std::vector<int>{32});
         }},
        {"a locked equipment card stays out while smelting", 10161, list({locked(equipRow(33, 2001, 1, 1, 0), 1)}),
         [this](GameInfo&) { runScene(4100); }, {"onGetEquipmentPrepage"}, 0,
         [this](GameInfo& s) {
             // Flag 1 in the smelting scene keeps the only row out, which leaves both the store
             // and the list empty.
             EXPECT_EQ(s.getEquipCardCount(), 0u);
             EXPECT_TRUE(newGids().empty());
         }},
        {"a formation page keeps the formation in use out and stores the flag", 10162,
         list({locked(formationRow(41, 3001, 1, 1, 0), 0), locked(formationRow(42, 3002, 2, 2, 0), 1)}),
         [](GameInfo& s) { s.setCurrentFormationCard(formationInUse(41)); }, {"onGetFormationPrePage"}, 0,
         [this](GameInfo& s) {
             FormationCardClient f;
             EXPECT_FALSE(s.getFormationCardByGid(f, 41));
             ASSERT_TRUE(s.getFormationCardByGid(f, 42));
             EXPECT_EQ(f.isLock, 1);
             EXPECT_EQ(newGids(), std::vector<int>{42});
         }},
        {"an empty lock page empties the new-card list and still tells the scene", 10162, list({}),
         [](GameInfo& s) { s.addGeneralCard(storedGeneral(5, 1)); }, {"onGetFormationPrePage"}, 0,
         [this](GameInfo&) { EXPECT_TRUE(newGids().empty()); }},
    };
    runTable(cases);
}

TEST_F(CardDecoders, ShortLockPagesShowTheErrorBoxOnceAndTellNoScene) {
    // As the test name requires, every cut must show the error box once and send no scene fact;
    // the third argument names the fact that the full body produces.
    expectEveryCutFails(10160, list({locked(generalRow(12, 1001, 3, 9, 40, 2), 1)}), "onGetGeneralPrePage");
    expectEveryCutFails(10161, list({locked(equipRow(31, 2001, 1, 1, 0), 0)}), "onGetEquipmentPrepage");
    expectEveryCutFails(10162, list({locked(formationRow(42, 3002, 2, 2, 0), 1)}), "onGetFormationPrePage");
}

TEST_F(CardDecoders, DrawCoolDownsAreKeptAsEndTimes) {
    // The stored times are now plus the offset, bracketed by clock readings taken before and after
    // the frame.
    const auto before = static_cast<int>(std::time(nullptr));
    run(10016, join({i32(0), i32(60), i32(3600)}));
    const auto after = static_cast<int>(std::time(nullptr));
    EXPECT_EQ(facts(), Facts{"onGetDrawCardRemainingCDTime"});
    const int offsets[] = {0, 60, 3600};
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(store->getDrawCardTime(i), before + offsets[i]);
        EXPECT_LE(store->getDrawCardTime(i), after + offsets[i]);
    }
    // INT32_MAX seconds added to now would overflow; the expected value shows the sum is clamped
    // at INT32_MAX, and INT32_MIN gives a time below zero.
    run(10016, join({i32(INT32_MAX), i32(INT32_MIN), i32(0)}));
    EXPECT_EQ(store->getDrawCardTime(0), INT32_MAX) << "held at the end of the clock, not wrapped";
    EXPECT_LT(store->getDrawCardTime(1), 0);
}

TEST_F(CardDecoders, ShortFramesShowTheErrorBoxOnceAndTellNoScene) {
    expectEveryCutFails(10004, generalRow(12, 1001, 3, 9, 40, 2), "");
    expectEveryCutFails(10006, list({generalRow(12, 1001, 3, 9, 40, 2)}), "onGetGeneralPrePage");
    expectEveryCutFails(10007, join({cardHead(31, 7, 2003, 2, 6, 12), i16(3)}), "onGetQuipmentByGid");
    // No cut of the single equipment card stores it.
    EXPECT_EQ(store->getEquipCardCount(), 0u);
    expectEveryCutFails(10009, list({equipRow(31, 2001, 1, 1, 0)}), "onGetEquipmentPrepage");
    expectEveryCutFails(10013, join({i32(41), i32(7), i32(3002), i32(5), i32(8), i32(90)}), "onGetFormationByGid");
    // No cut of the single formation card changes the one in use, whose gid stays 0.
    EXPECT_EQ(store->getCurrentFormationCard().gid, 0);
    expectEveryCutFails(10015, list({formationRow(42, 3002, 2, 2, 0)}), "onGetFormationPrePage");
    expectEveryCutFails(10016, join({i32(0), i32(60), i32(3600)}), "onGetDrawCardRemainingCDTime");
}

TEST_F(CardDecoders, AShortPageKeepsTheRowsBeforeTheCut) {
    const Bytes body = list({equipRow(31, 2001, 1, 1, 0), equipRow(32, 2005, 2, 3, 4)});
    // Dropping the last 3 bytes spoils only the second row; the first was complete and stays
    // stored and listed.
    run(10009, Bytes(body.begin(), body.end() - 3));
    EXPECT_EQ(newGids(), std::vector<int>{31});
    EXPECT_EQ(store->getEquipCardCount(), 1u);
}

// The two draw counts only log when they are missing; the other fields take
// the full error path. The player record is written only at the end.
TEST_F(CardDecoders, AShortDrawLeavesThePlayerAndReportsOutsideTheDrawCounts) {
    const Bytes body = join({i32(880), i32(25), i16(4), list({join({i16(1001), i16(3), i16(1)})})});
    // Cuts start at 0 here, so an empty body is tried too.
    for (size_t cut = 0; cut < body.size(); ++cut) {
        SCOPED_TRACE("cut at byte " + std::to_string(cut));
        SetUp();
        run(10017, Bytes(body.begin(), body.begin() + static_cast<long>(cut)));
        // Gold is bytes 0–3, total draws 4–7 and the last-draw count 8–9; cuts inside the last two
        // fields only log, while cuts in gold or in the list raise the box. For example, a cut at
        // 6 shows no box and a cut at 2 shows one.
        const bool inDrawCounts = cut >= 4 && cut < 10;
        EXPECT_EQ(saw("box BUG 协议解析问题"), !inDrawCounts);
        EXPECT_FALSE(saw("onDrawGeneralCard"));
        // Gold read before the cut is not applied, even when the cut falls well past it.
        EXPECT_EQ(store->getPlayerInfo().gold, 0);
        EXPECT_EQ(store->getDrawCardResultCount(), 0u);
    }
}

}  // namespace
}  // namespace decoders_test
