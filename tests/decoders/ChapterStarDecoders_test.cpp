/*
 * Checks the month card, month card gold, chapter star, star reward, taken star reward, sweep,
 * level reset and sweep cool-down reset replies. Most of them go through a runCases table. Each
 * row gives a name, the command, the body, a store setup or null, the facts expected, a request
 * number (0 throughout) and a check on the store. The builder helpers lay out bodies in wire
 * order. monthCard reads back the seven words of month card info, and playingBattle sets the
 * current level with its record so that sweep and reset replies have a level to change. Further
 * tests cut frames at every byte and check what is stored before the cut.
 */
#include <ctime>

#include "decoders/ReplyFixture.h"

namespace decoders_test {
namespace {

// One card row: gid, getFlag, interval and days, with 300, 900 and 1 as fixed filler, 22 bytes in
// all.
Bytes monthCardRow(int gid, int getFlag, int interval, int days) {
    return join({i32(gid), i32(300), i32(getFlag), i32(interval), i32(900), i16(1), i16(days)});
}
// Status 0, silver 100, gold 200, then 65546 = 65536 + 10, of which only the low 16 bits, 10,
// become stamina; then delta time 30, PvP stamina 7 and its time 40, two shorts of 2 carrying the
// tier (chapter 2 ends up marked) and the goods count, two goods rows, and war soul 900 last.
Bytes starReward() {
    return join({i16(0), i32(100), i32(200), i32(65546), i32(30), i32(7), i32(40), i16(2), i16(2), goods(6, 5, 1),
                 goods(7, 0, 500), i32(900)});
}
// Sweep head: status 0, level 12, exp 300, gold 400, silver 500, stamina 9, delta 60, PvP stamina
// 4 and PvP delta 70, checked one to one in the sweep case.
Bytes sweepHead() { return join({i16(0), i16(12), i32(300), i32(400), i32(500), i16(9), i32(60), i16(4), i32(70)}); }
// Concatenates one short per value; a sweep always carries ten of them, the goods count of each
// fight.
Bytes counts(std::initializer_list<int> values) {
    Bytes b;
    for (int v : values) b = join({b, i16(v)});
    return b;
}
// Two fights with goods counts 2 and 1, then three goods: the first fight gets tid 11 and the
// tid-0 row, the second tid 13. The display leaves out the tid-0 row, so the shown result is [ 11
// ] [ 13 ].
Bytes sweep() {
    return join({sweepHead(), i16(2), counts({2, 1, 0, 0, 0, 0, 0, 0, 0, 0}), i16(3), goods(6, 11, 1), goods(7, 0, 50),
                 goods(6, 13, 2)});
}

// getYueKaInfo fills seven ints, so the buffer is sized to exactly seven.
std::vector<int> monthCard(GameInfo& s) {
    std::vector<int> words(7);
    s.getYueKaInfo(words.data());
    return words;
}

// Stores the record under the id that is also made current, the level that sweep and reset replies
// update.
void playingBattle(GameInfo& s, int id, int quality, int times, int resets) {
    s.Battle_setCurrentBattleId(id);
    velkor::BATTLE_ADDSECTION record;
    record.CompleteQuality = static_cast<int16_t>(quality);
    record.times = static_cast<int16_t>(times);
    record.resetcount = static_cast<int16_t>(resets);
    s.Battle_addBattleInfo(id, record);
}

class ChapterStarDecoders : public ReplyTest {};

TEST_F(ChapterStarDecoders, MonthCardAndChapterRepliesFillTheChapterState) {
    // Month card trace: the state-2 case starts from words {1,0,8,0,0,9,0x1234}; the last row, gid
    // 42, sets word 1, its getFlag 1 word 3 and its interval 4 word 4, days 90 go into the high
    // half of word 6 above the kept 0x1234, word 0 drops to 0, and words 2 and 5 are kept.
    runCases({
            {"no month card", 10116, i16(1), [](GameInfo& s, ReplyScene&) { s.setYueKaInfo(0, 5, 0, 1, 9, 0, 0); },
             {"event 74"}, 0,
             [](GameInfo& s) { EXPECT_EQ(monthCard(s), (std::vector<int>{1, 5, 0, 0, 0, 0, 0})); }},
            {"two card rows: the last stands, the days in the high half of word 6", 10116,
             join({i16(2), i16(2), monthCardRow(41, 0, 3, 30), monthCardRow(42, 1, 4, 90)}),
             [](GameInfo& s, ReplyScene&) { s.setYueKaInfo(1, 0, 8, 0, 0, 9, 0x1234); }, {"event 74"}, 0,
             [](GameInfo& s) { EXPECT_EQ(monthCard(s), (std::vector<int>{0, 42, 8, 1, 4, 9, (90 << 16) | 0x1234})); }},
            {"another state reads nothing more and keeps the record", 10116, join({i16(3), i16(7)}),
             [](GameInfo& s, ReplyScene&) { s.setYueKaInfo(0, 42, 0, 1, 4, 0, 0); }, {"event 74"}, 0,
             [](GameInfo& s) { EXPECT_EQ(monthCard(s), (std::vector<int>{0, 42, 0, 1, 4, 0, 0})); }},
            {"month card gold taken", 10165, join({i16(0), i32(1234)}), nullptr, {"onYueKaReward"}, 0,
             [](GameInfo& s) { EXPECT_EQ(s.getPlayerInfo().gold, 1234); }},
            {"chapter stars replace the map; a repeated chapter keeps its first count", 10118,
             join({i16(3), i32(101), i16(3), i32(101), i16(2), i32(102), i16(1)}),
             [](GameInfo& s, ReplyScene&) { s.Battle_addStarInfo(999, 5); }, {"event 39"}, 0,
             [](GameInfo& s) {
                 // Chapter 101 is sent twice, first with 3 and then with 2, and keeps the first
                 // count, 3.
                 EXPECT_EQ(s.Battle_getStarInfo(101), 3);
                 EXPECT_EQ(s.Battle_getStarInfo(102), 1);
                 // Chapter 999 was set before the reply and is gone, so the map is emptied first.
                 EXPECT_EQ(s.Battle_getStarInfo(999), 0);
             }},
            {"star reward: totals, the tier, the goods read past", 10119, starReward(), nullptr,
             {"base notice 领取成功", "onChapterRefresh"}, 0,
             [](GameInfo& s) {
                 const playerBaseInfo& p = s.getPlayerInfo();
                 EXPECT_EQ(p.silver, 100);
                 EXPECT_EQ(p.gold, 200);
                 // Stamina is the low half of the 65546 sent, as traced at the builder.
                 EXPECT_EQ(p.stamina, 10);
                 EXPECT_EQ(p.deltatime, 30);
                 EXPECT_EQ(p.pvpstamina, 7);
                 EXPECT_EQ(p.pvpdeltatime, 40);
                 EXPECT_EQ(p.warsoul, 900);
                 EXPECT_TRUE(s.Battle_isStarRewardChapter(2));
             }},
            {"taken star rewards replace the set; chapter ids are not kept", 10120,
             join({i16(2), i16(101), i16(1), i16(101), i16(3)}),
             [](GameInfo& s, ReplyScene&) { s.Battle_addStarRewardChapter(2); }, {"event 42"}, 0,
             [](GameInfo& s) {
                 // Each row is a chapter id and a tier, and only the tiers, 1 and 3, enter the
                 // set; tier 2, held before, is dropped.
                 EXPECT_TRUE(s.Battle_isStarRewardChapter(1));
                 EXPECT_TRUE(s.Battle_isStarRewardChapter(3));
                 EXPECT_FALSE(s.Battle_isStarRewardChapter(2));
                 EXPECT_FALSE(s.Battle_isStarRewardChapter(101));
             }},
            {"sweep without stamina", 10121, join({i16(-1), i16(12)}), nullptr, {"notice 扫荡失败，您的体力不足！"}, 0,
             [](GameInfo& s) { EXPECT_EQ(s.getPlayerInfo().level, 0); }},
            {"sweep without fights left", 10121, i16(-2), nullptr, {"notice 扫荡失败，次数不够！"}, 0, nullptr},
            {"other sweep refusal shows nothing", 10121, i16(-3), nullptr, {}, 0, nullptr},
            {"sweep: the loot fight by fight without empty goods, the level's fights raised, a chapter refresh",
             10121, sweep(), [](GameInfo& s, ReplyScene&) { playingBattle(s, 7, 3, 1, 0); },
             {"showResultOfMultiFight [ 11 ] [ 13 ]", "event 43", "requestCarbonInfo"}, 0,
             [](GameInfo& s) {
                 // The totals replace the player's fields outright; the level becomes 12 from the
                 // head.
                 const playerBaseInfo& p = s.getPlayerInfo();
                 EXPECT_EQ(p.level, 12);
                 EXPECT_EQ(p.exp, 300);
                 EXPECT_EQ(p.gold, 400);
                 EXPECT_EQ(p.silver, 500);
                 EXPECT_EQ(p.stamina, 9);
                 EXPECT_EQ(p.deltatime, 60);
                 EXPECT_EQ(p.pvpstamina, 4);
                 EXPECT_EQ(p.pvpdeltatime, 70);
                 // The level had 1 fight, and two fights swept make 3, while its quality of 3
                 // stays.
                 EXPECT_EQ(s.Battle_getBattleInfoById(7).times, 3);
                 EXPECT_EQ(s.Battle_getBattleInfoById(7).CompleteQuality, 3);
             }},
            {"level reset: fights 0, one reset more, whatever ret", 10122, join({i16(5), i32(66)}),
             [](GameInfo& s, ReplyScene&) { playingBattle(s, 7, 3, 5, 0); }, {"onChapterRefresh"}, 0,
             [](GameInfo& s) {
                 // The reset zeroes the fights, 5 before, and adds one to resets, 0 to 1; the gold
                 // total 66 is written whatever the ret short says.
                 const velkor::BATTLE_ADDSECTION r = s.Battle_getBattleInfoById(7);
                 EXPECT_EQ(r.CompleteQuality, 3);
                 EXPECT_EQ(r.times, 0);
                 EXPECT_EQ(r.resetcount, 1);
                 EXPECT_EQ(s.getPlayerInfo().gold, 66);
             }},
            {"sweep cool-down reset", 10124, join({i16(0), i32(77)}), nullptr,
             {"base notice 重置扫荡时间成功", "onChapterRefresh"}, 0,
             [](GameInfo& s) {
                 // A successful reset puts the cool-down end in the past, so a new sweep is free
                 // at once.
                 EXPECT_EQ(s.getPlayerInfo().gold, 77);
                 EXPECT_LT(s.Battle_getMultiFightCDEnd(), static_cast<int>(std::time(nullptr)));
             }},
            {"refused cool-down reset keeps the gold", 10124, join({i16(1), i32(77)}), nullptr,
             {"base notice 重置扫荡时间失败"}, 0, [](GameInfo& s) { EXPECT_EQ(s.getPlayerInfo().gold, 0); }},
    });
}

// Only ten goods counts come with a sweep, so more fights than ten are cut
// to ten and the goods after the tenth fight's are not read.
TEST_F(ChapterStarDecoders, ASweepOfMoreThanTenFightsShowsTen) {
    playingBattle(*store, 7, 0, 0, 0);
    // 30000 fights are sent but only ten counts of 1 and ten goods follow, so the decode must clip
    // to ten to end cleanly; the level then goes from 0 to 10 fights.
    Bytes body = join({sweepHead(), i16(30000), counts({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), i16(10)});
    for (int i = 0; i < 10; ++i) body = join({body, goods(6, 20 + i, 1)});
    run(10121, body);
    EXPECT_FALSE(saw("box BUG 协议解析问题"));
    EXPECT_TRUE(saw("showResultOfMultiFight [ 20 ] [ 21 ] [ 22 ] [ 23 ] [ 24 ] [ 25 ] [ 26 ] [ 27 ] [ 28 ] [ 29 ]"));
    EXPECT_EQ(store->Battle_getBattleInfoById(7).times, 10);
}

TEST_F(ChapterStarDecoders, ShortFramesShowTheErrorOnceAndStopBeforeTheScene) {
    // Each frame is complete; the loop cuts it at every byte, and each cut must give one error box
    // and one release.
    const std::pair<int, Bytes> frames[] = {
            {10116, join({i16(2), i16(1), monthCardRow(41, 0, 3, 30)})},
            {10165, join({i16(0), i32(1)})},
            {10118, join({i16(1), i32(101), i16(3)})},
            {10119, starReward()},
            {10120, join({i16(1), i16(101), i16(1)})},
            {10121, sweep()},
            {10122, join({i16(0), i32(1)})},
            {10124, join({i16(0), i32(1)})},
    };
    for (const auto& [command, body] : frames) {
        SCOPED_TRACE(command);
        expectEveryCutFails(command, body, "");
        // None of the facts that close a full decode may show after any cut.
        for (const char* done : {"event 74", "event 39", "event 42", "event 43", "onChapterRefresh", "onYueKaReward"})
            EXPECT_FALSE(saw(done)) << done;
        // Only the star reward and the sweep write the player before their last field.
        if (command != 10119 && command != 10121) EXPECT_EQ(store->getPlayerInfo().gold, 0);
    }
}

// The star frame loses its last 2 bytes, the stars of chapter 102, so only row 101 is stored.
TEST_F(ChapterStarDecoders, ShortFramesKeepWhatWasStoredBeforeTheCut) {
    // The star map and the reward set are emptied first and keep the rows read.
    Bytes stars = join({i16(2), i32(101), i16(3), i32(102), i16(1)});
    run(10118, Bytes(stars.begin(), stars.end() - 2));
    EXPECT_EQ(store->Battle_getStarInfo(101), 3);
    EXPECT_EQ(store->Battle_getStarInfo(102), 0);
    // A star reward cut in its goods has written the totals and the tier.
    Bytes reward = starReward();
    // Cutting 6 bytes drops the 4-byte war soul and 2 bytes of the last goods row: gold and tier
    // are stored, war soul stays 0.
    run(10119, Bytes(reward.begin(), reward.end() - 6));
    EXPECT_EQ(store->getPlayerInfo().gold, 200);
    EXPECT_TRUE(store->Battle_isStarRewardChapter(2));
    EXPECT_EQ(store->getPlayerInfo().warsoul, 0);
    // A sweep cut in its goods has written the player, not the level.
    playingBattle(*store, 7, 0, 1, 0);
    Bytes loot = sweep();
    run(10121, Bytes(loot.begin(), loot.end() - 3));
    EXPECT_EQ(store->getPlayerInfo().level, 12);
    EXPECT_EQ(store->Battle_getBattleInfoById(7).times, 1);
}

}  // namespace
}  // namespace decoders_test
