/*
 * Drives the event dungeon and hero dungeon reply decoders through the scripted fixture. Each case
 * sets up a store and a running scene, feeds one reply body by command number, and compares the
 * recorded scene and link calls, the last request sent and what the store then holds. Helpers
 * build the wire bodies and read back the stored dungeons, the attempts left and the follow-up
 * scene marker kept in the guild temp values. The battle cases measure gains against the player()
 * baseline. One case writes into the global chapter table, and TearDown resets it.
 */
#include "data/bindings/warAllChapterInfo.h"
#include "decoders/ScriptedFixture.h"

namespace decoders_test {
namespace {

using Facts = std::vector<std::string>;
// The player's idx; dungeon rows with this owner count as the player's own.
constexpr int kSelf = 77;

// A 16-byte goods entry with star 2, level 9, and no equipment type or owner.
Bytes goods(int kind, int tid, int count) { return join({i16(kind), i16(tid), i16(2), i16(9), i32(count), i16(0), i16(0)}); }
Bytes eventResult() { return join({i16(40), i32(1300), i32(600), i32(900), i16(2), goods(6, 501, 3), goods(7, 0, 100), i16(3)}); }
// A 16-bit row count, then each row's 32-bit template id and the times it was used.
Bytes usedTimes(std::initializer_list<std::pair<int, int>> rows) {
    Bytes b = i16(static_cast<int>(rows.size()));
    for (auto [tid, times] : rows) b = join({b, i32(tid), i32(times)});
    return b;
}
// One row: id, owner, 60 + id, 5, hp, the over value, the nick "n" and two more values; 24 bytes
// come before the nick.
Bytes dungeon(int id, int owner, int hp, int over) {
    return join({i32(id), i32(owner), i32(60 + id), i32(5), i32(hp), i32(over), str("n"), i32(7), i32(8)});
}
// Other player's running dungeon first on the wire, then the own ones.
Bytes heroStatus() {
    // A 10-byte header (3, 1000 and a row count of 4), then rows: row 1 belongs to another player,
    // row 2 is own and running, row 3 is own with hp 0, and row 4 is own with over 0.
    return join({i32(3), i32(1000), i16(4), dungeon(1, 12, 500, -1), dungeon(2, kSelf, 800, -1), dungeon(3, kSelf, 0, -1),
                 dungeon(4, kSelf, 300, 0)});
}
Bytes heroBattle() { return join({i16(0), i32(650), i32(1300), i32(900), i32(40), i32(120), i16(2)}); }

// The baseline that the gain checks subtract from: exp 1000, silver 800, gold 500 and level 30.
void player(GameInfo& s) {
    playerBaseInfo& p = s.getPlayerInfo();
    p.idx = kSelf;
    p.exp = 1000;
    p.silver = 800;
    p.gold = 500;
    p.level = 30;
}
std::vector<int> storedDungeons(GameInfo& s) {
    std::vector<int> ids;
    for (const auto& d : s.getZongHeroFubenInfo().dungeons) ids.push_back(d.fubenGId);
    return ids;
}
std::vector<int> attemptsLeft(GameInfo& s) {
    std::vector<int> left;
    for (unsigned i = 0; i < s.getActiveFubenInfoCount(); ++i) left.push_back(s.getActiveFubenInfoByIndex(i).times);
    return left;
}
// The marker tells the 10222 decoder which view to open: 1100 opens the hero tab and 4900 the hero
// dungeon scene, while 7 opens nothing.
void followUp(GameInfo& s, int scene) { s.getGongHuiTempInfo().values[GongHuiTempInfo::kFollowUpScene] = scene; }
int followUp(GameInfo& s) { return s.getGongHuiTempInfo().values[GongHuiTempInfo::kFollowUpScene]; }

class DungeonDecoders : public ScriptedFeatureTest {
protected:
    // The opening cases point section 2 at template 70 in the global chapter table; clearing it
    // here keeps later tests from finding 70 there.
    void TearDown() override {
        g_WarAllChapterInfo[0].WarChapterInfo[0].sectioninfo[2].hard_tid = 0;
        ScriptedFeatureTest::TearDown();
    }
};

// Difficulty decides what 10173 opens: 1 opens the battle scene, 2 sends a 10046 request with the
// marker set to 1100, and 3 shows the event list.
TEST_F(DungeonDecoders, EventDungeonBattlesAndAttempts) {
    const auto inScene = [](int16_t id, int difficulty) {
        return [=](GameInfo& s, FeatureTest& t) {
            t.useScene(id);
            s.setCarbonDegreeOfDifficulty(difficulty);
        };
    };
    // Gains are the wire values minus player(): 1300 - 1000 = 300 exp and 900 - 800 = 100 silver.
    // Gold is set to 600 outright, and the leading 40 leaves level at 30.
    const FeatureCase battle = {"battle: gains and goods kept, the level is not applied", 10174, eventResult(),
                                [](GameInfo& s, FeatureTest&) { player(s); }, {"goToFight"}, 0,
                                [](GameInfo& s) {
                                    const BATTLE_RESULT& r = s.getBattleRet();
                                    EXPECT_EQ(r.exp, 300);
                                    EXPECT_EQ(r.silver, 100);
                                    EXPECT_EQ(r.fourth, 0);
                                    EXPECT_EQ(r.completeQuality, 3);
                                    ASSERT_EQ(r.lost.size(), 2u);
                                    EXPECT_EQ(r.lost[0].tid, 501);
                                    EXPECT_EQ(r.lost[1].count, 100);
                                    EXPECT_EQ(s.getPlayerInfo().level, 30);
                                    EXPECT_EQ(s.getPlayerInfo().gold, 600);
                                }};
    // 10148 differs only in its command, so it keeps every expectation of 10174.
    FeatureCase unasked = battle;
    unasked.name = "the unasked battle result decodes the same";
    unasked.command = 10148;
    // In 10149 the first value is the times used and the second the times allowed, with the result
    // clamped at zero: 5 of 3 leaves 0 and 1 of 3 leaves 2. From scene 400 the chapter scene opens
    // first.
    runCases({
            battle,
            unasked,
            {"older attempts: more used than allowed leaves none; the chapter scene opens first", 10149,
             join({i16(5), i16(3)}), inScene(400, 1), {"openChapterScene", "reLoadPlayerInfo", "showActiveFuben"},
             0, [](GameInfo& s) { EXPECT_EQ(attemptsLeft(s), (std::vector<int>{0})); }},
            {"older attempts on the chapter scene", 10149, join({i16(1), i16(3)}), inScene(1100, 1),
             {"reLoadPlayerInfo", "showActiveFuben"}, 0,
             [](GameInfo& s) { EXPECT_EQ(attemptsLeft(s), (std::vector<int>{2})); }},
            {"every dungeon used up switches the red dot off; event difficulty shows the tab", 10173,
             usedTimes({{60001, 3}, {60002, 3}, {60003, 3}}), inScene(1100, 3),
             {"reLoadPlayerInfo", "showActiveFuben"}, 0,
             [](GameInfo& s) {
                 EXPECT_EQ(attemptsLeft(s), (std::vector<int>{0, 0, 0}));
                 EXPECT_FALSE(s.getHongDianView());
                 EXPECT_STREQ(s.getActiveFubenInfoByIndex(2).logo, "logo2");
             }},
            {"a dungeon with attempts left keeps the red dot; unknown tids change nothing; overuse goes negative",
             10173, usedTimes({{60001, 3}, {99, 1}, {60003, 5}}), inScene(400, 3),
             {"reLoadPlayerInfo", "openChapterScene", "showActiveFuben"}, 0,
             [](GameInfo& s) {
                 // 10173 does not clamp: 60003, used 5 of 3 times, gives -2. Tid 99 matches no
                 // row, so 60002 keeps all 3 attempts and the red dot stays on.
                 EXPECT_EQ(attemptsLeft(s), (std::vector<int>{0, 3, -2}));
                 EXPECT_TRUE(s.getHongDianView());
             }},
            {"normal difficulty opens the battle scene", 10173, usedTimes({}), inScene(400, 1),
             {"reLoadPlayerInfo", "goToBattleScene 0"}, 0, nullptr},
            {"hero difficulty asks for the chapter levels with the hero tab marked", 10173, usedTimes({}),
             inScene(400, 2), {"reLoadPlayerInfo"}, 10046,
             [](GameInfo& s) { EXPECT_EQ(followUp(s), 1100); }},
            {"a table the script cannot give reads no row and shows nothing", 10173, usedTimes({{60001, 1}}),
             [](GameInfo& s, FeatureTest& t) {
                 // A failing script table empties even the row added beforehand and records no
                 // call.
                 static_cast<DungeonDecoders&>(t).lua("fixture = { fail = true }");
                 s.addActiveFubenInfo({});
             },
             {}, 0, [](GameInfo& s) { EXPECT_EQ(s.getActiveFubenInfoCount(), 0u); }},
            {"a script count above the table's twenty rows is cut", 10173, usedTimes({}),
             [](GameInfo& s, FeatureTest& t) {
                 // The script offers 25 dungeons, and the store holds at most 20.
                 static_cast<DungeonDecoders&>(t).lua("fixture = { dungeons = 25 }");
                 s.setCarbonDegreeOfDifficulty(1);
             },
             {"reLoadPlayerInfo", "goToBattleScene 0"}, 0,
             [](GameInfo& s) { EXPECT_EQ(s.getActiveFubenInfoCount(), 20u); }},
    });
}

TEST_F(DungeonDecoders, HeroDungeonStateKeepsRunningDungeonsForItsView) {
    // Sets the marker, a scroll height of 250 and the running scene, so each case shows which view
    // the marker picks and what gets reset.
    const auto marked = [](int scene, int16_t running) {
        return [=](GameInfo& s, FeatureTest& t) {
            player(s);
            followUp(s, scene);
            s.setHeroFuBenHight(250);
            t.useScene(running);
        };
    };
    runCases({
            {"hero tab: only the own running dungeons, the chapter scene opened", 10222, heroStatus(),
             marked(1100, 400), {"openChapterScene", "showHeroFuBenList"}, 0,
             [](GameInfo& s) {
                 // The hero tab drops row 1 (not own), row 3 (hp 0) and row 4 (over 0). Marker and
                 // scroll height go back to 0, and level 3 comes from the header.
                 EXPECT_EQ(storedDungeons(s), (std::vector<int>{2}));
                 EXPECT_EQ(followUp(s), 0);
                 EXPECT_EQ(s.getZongHeroFubenInfo().funbenlevel, 3);
                 EXPECT_EQ(s.getHeroFuBenHight(), 0);
             }},
            {"hero tab on the chapter scene", 10222, heroStatus(), marked(1100, 1100), {"showHeroFuBenList"}, 0,
             nullptr},
            {"hero dungeon scene: own first, then the others'", 10222, heroStatus(), marked(4900, 400),
             {"goToDifficultyFuBenScene 1"}, 0,
             [](GameInfo& s) {
                 // The dungeon scene also keeps the other player's running row, with own rows
                 // first although row 1 leads on the wire.
                 EXPECT_EQ(storedDungeons(s), (std::vector<int>{2, 1}));
                 EXPECT_EQ(followUp(s), 0);
             }},
            {"no marker: the same list, no view, the marker stays; after a battle the scroll stays", 10222,
             heroStatus(), marked(7, 2100), {}, 0,
             [](GameInfo& s) {
                 // Marker 7 stores the same list, but the marker and scroll height stay as they
                 // were.
                 EXPECT_EQ(storedDungeons(s), (std::vector<int>{2, 1}));
                 EXPECT_EQ(followUp(s), 7);
                 EXPECT_EQ(s.getHeroFuBenHight(), 250);
             }},
            {"open counts are appended and the state asked for the hero tab", 10224,
             join({i16(1), i32(70), i32(2)}), [](GameInfo& s, FeatureTest&) { s.addHeroFuBenOtherInfo({70, 1}); }, {},
             10222,
             [](GameInfo& s) {
                 // 10224 appends its row after the held one instead of merging tid 70, then
                 // requests 10222 with the marker on the hero tab.
                 ASSERT_EQ(s.getHeroFuBenOtherInfo().size(), 2u);
                 EXPECT_EQ(s.getHeroFuBenOtherInfo()[1].count, 2);
                 EXPECT_EQ(followUp(s), 1100);
             }},
    });
}

TEST_F(DungeonDecoders, OpeningAHeroDungeonLeavesItAloneInTheList) {
    // Points section 2 of chapter 0 at template 70, picks the hero index, and leaves one stale
    // dungeon plus an open count for tid 70.
    const auto chosen = [](int index, int count) {
        return [=](GameInfo& s, FeatureTest&) {
            player(s);
            g_WarAllChapterInfo[0].WarChapterInfo[0].sectioninfo[2].hard_tid = 70;
            s.setHeroFuBenIndex(index);
            s.getZongHeroFubenInfo().dungeons.push_back({});
            s.addHeroFuBenOtherInfo({70, count});
        };
    };
    const Bytes opened = join({i32(0), i32(555), i32(38), i32(90)});
    const Facts shown = {"showHeroFuBenList", "notice 开启英雄副本成功！"};
    runCases({
            {"the new dungeon is the player's, of the chosen section; one opening less", 10229, opened, chosen(2, 2),
             shown, 0,
             [](GameInfo& s) {
                 // The stale dungeon is gone. The new one is owned by kSelf, takes tid 70 from the
                 // chosen section and starts at 0 lost hp, and the open count drops from 2 to 1.
                 ASSERT_EQ(storedDungeons(s), (std::vector<int>{555}));
                 const HERO_FUBEN_INFO& d = s.getZongHeroFubenInfo().dungeons[0];
                 EXPECT_EQ(d.openidx, kSelf);
                 EXPECT_EQ(d.fubenTid, 70);
                 EXPECT_EQ(d.lessTotalHP, 0);
                 EXPECT_EQ(s.getHeroFuBenOtherInfo()[0].count, 1);
                 EXPECT_EQ(s.getPlayerInfo().stamina, 38);
                 EXPECT_EQ(s.getPlayerInfo().deltatime, 90);
             }},
            {"a count of 0 stays 0", 10229, opened, chosen(2, 0), shown, 0,
             [](GameInfo& s) { EXPECT_EQ(s.getHeroFuBenOtherInfo()[0].count, 0); }},
            {"a section outside the chapter table stores no dungeon", 10229, opened, chosen(-1, 2), shown, 0,
             [](GameInfo& s) {
                 // Index -1 matches no section: the list is still emptied and the count stays 2,
                 // yet stamina is taken from the reply.
                 EXPECT_TRUE(storedDungeons(s).empty());
                 EXPECT_EQ(s.getHeroFuBenOtherInfo()[0].count, 2);
                 EXPECT_EQ(s.getPlayerInfo().stamina, 38);
             }},
    });
}

TEST_F(DungeonDecoders, BothHeroBattleRepliesStoreTheSameResult) {
    // Both commands get the same body; calling TearDown and SetUp by hand gives each command a
    // fresh store.
    for (int command : {10223, 10230}) {
        SCOPED_TRACE(command);
        TearDown();
        SetUp();
        player(*store);
        run(command, heroBattle());
        EXPECT_EQ(facts(), Facts{"goToFight"});
        const BATTLE_RESULT& r = store->getBattleRet();
        EXPECT_EQ(r.exp, 300);
        EXPECT_EQ(r.silver, 100);
        EXPECT_EQ(r.completeQuality, 2);
        const playerBaseInfo& p = store->getPlayerInfo();
        EXPECT_EQ(p.gold, 650);
        EXPECT_EQ(p.stamina, 40);
        EXPECT_EQ(p.deltatime, 120);
    }
}

TEST_F(DungeonDecoders, ShortFramesLeaveWhatEachDecoderPromises) {
    // The state a cut frame must leave alone: the baseline player, marker 1100 and one stored
    // dungeon.
    const auto ready = [this] {
        player(*store);
        followUp(*store, 1100);
        store->getZongHeroFubenInfo().dungeons.push_back({});
    };
    for (int command : {10148, 10174}) expectEveryCutFails(command, eventResult(), "goToFight", false, ready);
    // No cut battle frame may apply exp or goods, so exp stays 1000 and no lost goods are kept.
    EXPECT_EQ(store->getPlayerInfo().exp, 1000);
    EXPECT_TRUE(store->getBattleRet().lost.empty());
    expectEveryCutFails(10149, join({i16(5), i16(3)}), "showActiveFuben");
    expectEveryCutFails(10173, usedTimes({{60001, 1}, {60002, 1}}), "showActiveFuben", false,
                        [this] { store->setCarbonDegreeOfDifficulty(3); });
    // (A cut inside a row's nick only logs; that case has its own test.)
    expectEveryCutFails(10222, join({i32(3), i32(1000), i16(0)}), "showHeroFuBenList", false, ready);
    // A cut 10222 still ends with the dungeon list empty but keeps the marker at 1100.
    EXPECT_TRUE(store->getZongHeroFubenInfo().dungeons.empty());
    EXPECT_EQ(followUp(*store), 1100);
    expectEveryCutFails(10224, join({i16(1), i32(70), i32(2)}), "");
    // A cut open-count reply sends no request.
    EXPECT_EQ(lastRequest(), 0);
    expectEveryCutFails(10229, join({i32(0), i32(555), i32(38), i32(90)}), "showHeroFuBenList", false, ready);
    EXPECT_TRUE(store->getZongHeroFubenInfo().dungeons.empty());
    for (int command : {10223, 10230}) expectEveryCutFails(command, heroBattle(), "goToFight", false, ready);
    // Gold stays at the baseline 500 after every cut hero battle.
    EXPECT_EQ(store->getPlayerInfo().gold, 500);
}

TEST_F(DungeonDecoders, ABrokenHeroNickOnlyLogs) {
    Bytes body = heroStatus();
    // The 10 header bytes plus 24 row bytes reach the nick's 2-byte length, and one more byte
    // leaves it half read.
    body.resize(10 + 24 + 1);  // inside the first row's nick
    run(10222, body);
    // A broken nick must neither raise the protocol box nor post event 100003.
    EXPECT_FALSE(saw("box BUG 协议解析问题"));
    EXPECT_FALSE(saw("event 100003"));
}

}  // namespace
}  // namespace decoders_test
