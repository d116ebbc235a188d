/*
 * Checks the seven-day, prop, achievement and level-up decoders through FeatureDecoderTest.
 * Helpers build day lists, goods rows, status triples and the level-up frame. The local runTable
 * resets the fixture for each case, opens scene 400, clears g_activeRequestFrom and then runs the
 * case's prepare step. Other tests use scripts and other scenes to reach the achievement lists,
 * the plunder refresh and the level values, and the last two cut frames short.
 */
#include "decoders/FeatureDecodersFixture.h"

namespace decoders_test {
namespace {

using Facts = std::vector<std::string>;

// Layout: a count, then per day its number (starting at 1), a text built from that number and the
// taken flag.
Bytes days(std::initializer_list<int> taken) {
    Bytes body = i16(static_cast<int>(taken.size()));
    int day = 1;
    // The comma expression appends the row first and then advances the day.
    for (int bget : taken) body = join({body, i32(day), str("2026-12-0" + std::to_string(day)), i16(bget)}), ++day;
    return body;
}
// Fields: kind, tid, two fixed values, count, another fixed value and 77, which comes back as
// ownerTid.
Bytes goods(int kind, int tid, int count) { return join({i16(kind), i16(tid), i16(3), i16(9), i32(count), i16(2), i16(77)}); }
// Six player values (stamina 30, deltatime 40, pvpstamina 8 and pvpdeltatime 90 among them), then
// loast goods with tids 300 + i and counts i + 1, then the used tid.
Bytes useProps(int loast, int tid) {
    Bytes body = join({i32(500), i32(600), i16(30), i32(40), i16(8), i32(90), i16(loast)});
    for (int i = 0; i < loast; ++i) body = join({body, goods(6, 300 + i, i + 1)});
    return join({body, i16(tid)});
}
Bytes status(int tid, int times, int complete) { return join({i16(tid), i16(times), i16(complete)}); }
// Level 12, exp 1200, then values of which the fifth, 70, becomes stamina and the last, 100,
// becomes pvpdeltatime.
Bytes levelUp() { return join({i16(12), i32(1200), i32(50), i32(60), i16(70), i32(80), i16(9), i32(100)}); }

struct Case {
    const char* name;
    int command;
    Bytes body;
    std::function<void(GameInfo&, RewardReplyScene&)> prepare;
    Facts facts;
    std::function<void(GameInfo&)> check;
};

class PropDecoders : public FeatureDecoderTest {
protected:
    void runTable(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SetUp();
            RewardReplyScene& sc = onScene(400);
            // Clears the request source so a previous case cannot decide whether the seven-day
            // scene opens.
            g_activeRequestFrom = 0;
            if (c.prepare) c.prepare(*store, sc);
            run(c.command, c.body);
            EXPECT_EQ(facts(), c.facts);
            if (c.check) c.check(*store);
        }
    }
};

TEST_F(PropDecoders, SevenDayPropAndLevelFramesWriteTheStoreAndTellTheScene) {
    runTable({
            {"seven days: the first reward not taken opens its day", 10065, days({1, 1, 0, 0}),
             [](GameInfo&, RewardReplyScene&) { g_activeRequestFrom = 1; }, {},
             [](GameInfo& s) {
                 // Days 1 and 2 are taken, so day 3 is the first one open.
                 EXPECT_EQ(g_activeFirstOpenDay, 3);
                 EXPECT_TRUE(s.getAbleSevenDay());
                 ASSERT_EQ(s.getActiveRet().rows.size(), 4u);
                 EXPECT_EQ(s.getActiveRet().rownum, 4);
                 EXPECT_STREQ(s.getActiveRet().rows[2].date, "2026-12-03");
                 EXPECT_EQ(s.getActiveRet().rows[3].idx, 4);
             }},
            {"seven days all taken from the button: day 1 and the scene opens all the same", 10065, days({1, 1}),
             [](GameInfo& s, RewardReplyScene&) {
                 g_activeRequestFrom = 2;
                 s.setAbleSevenDay(true);
             },
             {"goToSevenGiftScene 0"},
             [](GameInfo& s) {
                 // When every day is taken and the request came from the button, the first open
                 // day is 1 and the scene opens anyway, with the flag cleared.
                 EXPECT_EQ(g_activeFirstOpenDay, 1);
                 EXPECT_FALSE(s.getAbleSevenDay());
             }},
            {"seven days of no rows", 10065, i16(0), nullptr, {},
             [](GameInfo& s) {
                 // With no rows at all, the open day is 8.
                 EXPECT_EQ(g_activeFirstOpenDay, 8);
                 EXPECT_FALSE(s.getAbleSevenDay());
                 EXPECT_TRUE(s.getActiveRet().rows.empty());
             }},
            {"a negative day count is no days", 10065, i16(-3), nullptr, {},
             [](GameInfo& s) { EXPECT_EQ(s.getActiveRet().rownum, 0); }},
            {"reward taken: the scene's answer counts back from the last day", 10066, join({i32(70), i32(80)}),
             [](GameInfo& s, RewardReplyScene& sc) {
                 ACTIVE_RESULT r;
                 // Three stored days with the scene's answer 2: row 0 gets marked and row 2 does
                 // not.
                 r.rownum = 3;
                 r.rows.resize(3);
                 s.setActiveRet(r);
                 sc.chosenDay = 2;
             },
             {"onGiftReceived"},
             [](GameInfo& s) {
                 EXPECT_EQ(s.getActiveRet().rows[0].bget, 1);
                 EXPECT_EQ(s.getActiveRet().rows[2].bget, 0);
                 EXPECT_EQ(s.getPlayerInfo().gold, 70);
                 EXPECT_EQ(s.getPlayerInfo().silver, 80);
             }},
            {"reward taken with an answer beyond the stored days marks nothing", 10066, join({i32(70), i32(80)}),
             [](GameInfo& s, RewardReplyScene& sc) {
                 ACTIVE_RESULT r;
                 // An answer of 5 with only two stored days marks no row, but gold is still
                 // written.
                 r.rownum = 2;
                 r.rows.resize(2);
                 s.setActiveRet(r);
                 sc.chosenDay = 5;
             },
             {"onGiftReceived"},
             [](GameInfo& s) {
                 for (const auto& row : s.getActiveRet().rows) EXPECT_EQ(row.bget, 0);
                 EXPECT_EQ(s.getPlayerInfo().gold, 70);
             }},
            {"broadcast reaches the notice converted", 10182, str("\xC4\xE3 $red$"), nullptr,
             {"broadcast \xE4\xBD\xA0 $red$"}, nullptr},
            {"props replace the counts; a zero count leaves the bag list", 10183,
             join({i16(2), i16(11), i32(5), i16(1), i16(2), i16(12), i32(0), i16(-1), i16(4)}),
             [](GameInfo& s, RewardReplyScene&) { s.updateToolNum(99, 3, 0, 0); }, {"event 61"},
             [](GameInfo& s) {
                 // The prepared tool 99 is gone, and tool 12, with count 0, is dropped from the
                 // owned list even though its state is stored.
                 EXPECT_EQ(s.getOwnedToolCount(), 1);
                 EXPECT_EQ(s.getOwnedToolId(0), 11);
                 EXPECT_EQ(s.getToolOnlineInfo(11).count, 5);
                 EXPECT_EQ(s.getToolOnlineInfo(11).state2, 2);
                 EXPECT_EQ(s.getToolOnlineInfo(12).state2, 4);
             }},
            {"no props empties the counts", 10183, i16(0),
             [](GameInfo& s, RewardReplyScene&) { s.updateToolNum(99, 3, 0, 0); }, {"event 61"},
             [](GameInfo& s) { EXPECT_EQ(s.getOwnedToolCount(), 0); }},
            {"prop bought", 10050, join({i32(1), i32(2), i16(33)}), nullptr, {"onBuyProps 33"},
             [](GameInfo& s) { EXPECT_EQ(s.getPlayerInfo().gold * 10 + s.getPlayerInfo().silver, 12); }},
            {"prop used: goods become the gift result, the bag reloads", 10138, useProps(2, 44), nullptr,
             {"onUseProps 44", "reloadBag"},
             [](GameInfo& s) {
                 // Goods rows become the gift's lost list in order, so the second row has tid 301
                 // and count 2.
                 const BATTLE_RESULT& gift = s.getGetGift();
                 ASSERT_EQ(gift.lost.size(), 2u);
                 EXPECT_EQ(gift.lost[1].tid, 301);
                 EXPECT_EQ(gift.lost[1].count, 2);
                 EXPECT_EQ(gift.lost[1].ownerTid, 77);
                 const playerBaseInfo& p = s.getPlayerInfo();
                 EXPECT_EQ(p.stamina, 30);
                 EXPECT_EQ(p.deltatime, 40);
                 EXPECT_EQ(p.pvpstamina, 8);
                 EXPECT_EQ(p.pvpdeltatime, 90);
             }},
            {"prop sent by the server with no goods replaces the gift result", 10051, useProps(0, 45),
             [](GameInfo& s, RewardReplyScene&) {
                 // Three stale entries are replaced by an empty list.
                 BATTLE_RESULT old;
                 old.lost.resize(3);
                 s.setGetGift(old);
             },
             {"onUseProps 45", "reloadBag"},
             [](GameInfo& s) { EXPECT_TRUE(s.getGetGift().lost.empty()); }},
            {"level-up replaces the player's values and tells the scene twice", 10058, levelUp(), nullptr,
             {"onGetUserLevelUp", "onGetAchievement"},
             [](GameInfo& s) {
                 const playerBaseInfo& p = s.getPlayerInfo();
                 EXPECT_EQ(p.level, 12);
                 EXPECT_EQ(p.exp, 1200);
                 EXPECT_EQ(p.stamina, 70);
                 EXPECT_EQ(p.pvpdeltatime, 100);
             }},
    });
}

TEST_F(PropDecoders, UsedPropInThePlunderSceneRefreshesIt) {
    onScene(2200);
    // In scene 2200 a used prop also refreshes the scene's resources, and scene 2400 does the
    // same.
    run(10051, useProps(0, 45));
    EXPECT_EQ(facts(), (Facts{"onUseProps 45", "reloadBag", "onRefreshResource"}));
    onScene(2400);
    run(10138, useProps(1, 46));
    EXPECT_TRUE(saw("onRefreshResource"));
}

TEST_F(PropDecoders, AchievementStatusesGoToTheListTheirTaskTypeSelects) {
    startScripts();
    // Tid 5 arrives twice and tid 200 once; the trailing i16 of each status is read too.
    run(10053, join({i16(3), status(5, 1, 1), i16(0), status(200, 2, 0), i16(0), status(5, 9, 9), i16(9)}));
    EXPECT_EQ(facts(), (Facts{"event 66"}));
    EXPECT_EQ(EventNumbers::seen(), (std::vector<std::pair<int, int>>{{66, 4}}));
    ASSERT_EQ(store->getLevelStatus().size(), 1u);  // a level task is held once
    // The first entry for tid 5 is kept.
    EXPECT_EQ(store->getLevelStatus()[0].times, 1);
    ASSERT_EQ(store->getAchievementStatus().size(), 1u);
    EXPECT_EQ(store->getAchievementStatus()[0].tid, 200);

    // A status for an unknown tid is added to the achievement list and tells the scene.
    run(10054, status(300, 1, 0));  // a task no list holds yet
    EXPECT_EQ(facts(), (Facts{"onGetAchievement"}));
    EXPECT_EQ(store->getAchievementStatus().size(), 2u);
    // An update for a held tid changes times and completion without telling the scene.
    run(10055, status(200, 5, 1));
    EXPECT_EQ(facts(), Facts{});
    velkor::ACHIEVEMENT_STATUS got;
    store->getAchievementByTid(got, 200);
    EXPECT_EQ(got.times, 5);
    EXPECT_EQ(got.isComplete, 1);
    // The trailing 1 sets isUse.
    run(10056, join({status(5, 7, 1), i16(1)}));
    store->getAchievementByTid(got, 5);
    EXPECT_EQ(got.times, 7);
    EXPECT_EQ(got.isUse, 1);
}

TEST_F(PropDecoders, TakenAchievementRewardMarksItsStatusOnce) {
    startScripts();
    // Seeds level task 5 and achievement 200.
    run(10053, join({i16(2), status(5, 1, 1), i16(0), status(200, 2, 1), i16(0)}));
    struct Row {
        const char* name;
        int tid;
        int16_t scene;
        const char* fact;
    };
    const Row rows[] = {
            {"achievement taken", 200, 400, "onGetAchievement"},
            {"taken again: only the player's values", 200, 400, "onGetAchievement"},
            {"level gift taken in the level-gift scene", 5, 2900, "onGiftReceived"},
            {"a task no list holds marks nothing", 999, 400, "onGetAchievement"},
    };
    // Raised on every row, so each reply visibly writes the player values, even when it marks
    // nothing.
    int silver = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        onScene(row.scene);
        run(10057, join({i16(row.tid), i32(++silver), i32(20), i32(30)}));
        // Scene 2900 receives the level gift fact, and other scenes get the achievement fact.
        EXPECT_EQ(facts(), Facts{row.fact});
        EXPECT_EQ(store->getPlayerInfo().silver, silver);
        EXPECT_EQ(store->getPlayerInfo().exp, 30);
    }
    velkor::ACHIEVEMENT_STATUS got;
    store->getAchievementByTid(got, 200);
    EXPECT_EQ(got.isUse, 1);
    store->getAchievementByTid(got, 5);
    EXPECT_EQ(got.isUse, 1);
    // A taken reward never adds a status, so the two seeded ones remain.
    EXPECT_EQ(store->getAchievementStatus().size() + store->getLevelStatus().size(), 2u);
}

TEST_F(PropDecoders, LevelUpFillsTheLevelValuesFromThePlayerScript) {
    startScripts();
    run(10058, levelUp());
    EXPECT_EQ(store->getPlayerInfo().expmax, 1200);
    // maxstamina is filled from the player script, so scripts are started first.
    EXPECT_EQ(store->getPlayerInfo().maxstamina, 52);
}

TEST_F(PropDecoders, ShortFramesReportOnceAndStopBeforeTheScene) {
    ACTIVE_RESULT kept;
    kept.rownum = 1;
    kept.rows.resize(1);
    expectEveryCutFails(10065, days({1, 0}), "goToSevenGiftScene 0", false,
                        [&] { g_activeRequestFrom = 2, store->setActiveRet(kept), store->setAbleSevenDay(true); });
    // The single kept row shows that no cut stored a result.
    EXPECT_EQ(store->getActiveRet().rows.size(), 1u);  // no result stored
    EXPECT_TRUE(store->getAbleSevenDay());
    expectEveryCutFails(10066, join({i32(70), i32(80)}), "onGiftReceived");
    EXPECT_EQ(store->getPlayerInfo().gold, 0);
    // Quiet cuts of the broadcast show no message.
    expectEveryCutFails(10182, str("hello"), "broadcast hello", /*quiet=*/true);
    expectEveryCutFails(10183, join({i16(1), i16(11), i32(5), i16(1), i16(2)}), "event 61");
    expectEveryCutFails(10050, join({i32(1), i32(2), i16(33)}), "onBuyProps 33");
    expectEveryCutFails(10051, useProps(1, 44), "onUseProps 44");
    EXPECT_TRUE(store->getGetGift().lost.empty());
    EXPECT_EQ(store->getPlayerInfo().stamina, 0);
    expectEveryCutFails(10053, join({i16(1), status(200, 2, 0), i16(0)}), "event 66");
    expectEveryCutFails(10054, status(300, 1, 0), "onGetAchievement");
    expectEveryCutFails(10055, status(300, 1, 0), "");
    // No cut of the status frames adds a status.
    EXPECT_TRUE(store->getAchievementStatus().empty());
    expectEveryCutFails(10056, join({status(300, 1, 0), i16(1)}), "");
    EXPECT_TRUE(store->getAchievementStatus().empty());
    expectEveryCutFails(10057, join({i16(5), i32(1), i32(2), i32(3)}), "onGetAchievement");
    expectEveryCutFails(10058, levelUp(), "onGetUserLevelUp");
    EXPECT_EQ(store->getPlayerInfo().level, 0);
}

TEST_F(PropDecoders, PropsKeptBeforeAShortRowStay) {
    // The count says 3, but the second row stops after its count, so only tool 11 is kept and the
    // event fact is never sent.
    run(10183, join({i16(3), i16(11), i32(5), i16(1), i16(2), i16(12), i32(6)}));
    EXPECT_TRUE(saw("box BUG 协议解析问题"));
    EXPECT_FALSE(saw("event 61"));
    EXPECT_EQ(store->getOwnedToolCount(), 1);
}

}  // namespace
}  // namespace decoders_test
