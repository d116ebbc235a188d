/*
 * Checks the cross-server arena replies (state, top list, challenge, rival lineup), the world boss
 * damage and boss times replies. Builder helpers lay out bodies in wire order. Table rows give a
 * name, command, body, store setup, expected facts, the expected last request (0 for none) and a
 * check. CrossServerLineup differs only in its base fixture, so lineup decodes can fill generals
 * from card templates. Later tests cut frames at every byte and break nicks partway.
 */
#include <ctime>

#include "decoders/ScriptedFixture.h"

namespace decoders_test {
namespace {

using PlayerInfo = GameInfo::TONGQUETAI_PLAYERINFO;

// Top-list row: rank, idx 100 + rank, a fixed 3, the nick, logo 301, a fixed 45 and VIP 6.
Bytes listRow(int rank, const std::string& nick) {
    return join({i32(rank), i32(100 + rank), i32(3), str(nick), i32(301), i32(45), i32(6)});
}
// A rival general at formation place 1; equipment template ids in wire
// order weapon, armor, mount, (formation), amulet, book of war, magic weapon.
Bytes rivalGeneral(int gid, std::initializer_list<int> equipTids) {
    // The general's head ends in three shorts of 1. The loop writes seven pieces, each with two
    // more shorts, 3 and 9: piece 3 is always formation 801, and the others take the given tids in
    // order, so piece 6, the magic weapon, reads equipTids[5]. At least six tids are needed. After
    // the pieces come the gid again, power 5000 and eight attributes 10 to 80.
    Bytes b = join({i32(gid), i16(301), i16(5), i16(40), i16(2), i16(7), i16(1), i16(1), i16(1)});
    const int* tid = equipTids.begin();
    for (int piece = 0; piece < 7; ++piece) b = join({b, i16(piece == 3 ? 801 : tid[piece < 3 ? piece : piece - 1]), i16(3), i16(9)});
    b = join({b, i32(gid), i32(5000)});
    for (int a = 1; a <= 8; ++a) b = join({b, i32(a * 10)});
    return b;
}
// Lineup: general count as an int, the generals, power 12345, then companions with ids 900 + i and
// place i + 1, so companion 1 sits at place 2.
Bytes lineup(const std::vector<Bytes>& generals, int companions) {
    Bytes b = i32(static_cast<int>(generals.size()));
    for (const Bytes& g : generals) b = join({b, g});
    b = join({b, i32(12345), i16(companions)});
    for (int i = 0; i < companions; ++i) b = join({b, i32(900 + i), i16(302), i16(1), i16(20), i16(i + 1)});
    return b;
}
// Quality 3, silver total 900, gold 650, exp total 1300, prestige total 400, then 50, 60 and 70;
// qisoul reads 60 and exploit 70.
Bytes challenge() { return join({i16(3), i32(900), i32(650), i32(1300), i32(400), i32(50), i32(60), i32(70)}); }
// Damage row: count 2 on every row, its index, a two-byte nick, then three fields, 1 and damage
// 8000.
Bytes harmRow(int idx) { return join({i32(2), i32(idx), str("\xC4\xE3"), i32(301), i32(40), i32(5), i32(1), i32(8000)}); }
// Each row is a start offset, an end offset, a fixed 999 and a short naming the boss; in the case
// with two rows these are bosses 1 and 2 of the schedule.
Bytes bossTimes(std::initializer_list<std::array<int, 3>> rows) {
    Bytes b = i16(static_cast<int>(rows.size()));
    for (const auto& r : rows) b = join({b, i32(r[0]), i32(r[1]), i32(999), i16(r[2])});
    return b;
}
// Drops the first nine bytes of the last request and returns the rest as the body; a request of
// nine bytes or fewer gives an empty body.
Bytes lastRequestBody() {
    std::vector<char> r = Session::getInstance()->snGetLastRequest();
    return r.size() > 9 ? Bytes(r.begin() + 9, r.end()) : Bytes();
}
// Totals the challenge reply subtracts from: silver 800, exp 1000, prestige 300.
void player(GameInfo& s) {
    playerBaseInfo& p = s.getPlayerInfo();
    p.silver = 800;
    p.exp = 1000;
    p.prestige = 300;
}
// Schedules bosses with tid 1 and 2, so boss-time rows have entries to update.
void bossSchedule(GameInfo& s) {
    for (int tid : {1, 2}) {
        velkor::WORLD_BOSS_INFO boss;
        boss.tid = tid;
        s.addWorldBossSchedule(boss);
    }
}

class CrossServerDecoders : public FeatureTest {};
// Lineups are completed from the card templates of the rule scripts.
class CrossServerLineup : public ScriptedFeatureTest {};

TEST_F(CrossServerDecoders, ArenaStateListAndChallenge) {
    // Each setup sets the tower flag and the rival address, 4321 and 7, which the state reply
    // sends on when it asks for the lineup.
    const auto flag = [](int towerFlag) {
        return [=](GameInfo& s, FeatureTest&) {
            s.setTowerFlag(towerFlag);
            GameInfo::GAME_USE_STATUS target;
            target.values[3] = 4321;
            target.values[4] = 7;
            s.setWTQTPKInfo(&target);
        };
    };
    // The same state body under flags 2, 3 and 1: the list is asked for with 10211, the lineup
    // with 10214, or nothing is sent.
    runCases({
            {"state with the list wanted", 10212, join({i32(15), i32(30), i32(2)}), flag(2), {}, 10211,
             [](GameInfo& s) {
                 // The body is 15, 30 and 2; word 0 takes the second field, word 3 the first and
                 // word 4 the third.
                 const auto& v = s.getWTQTStatus().values;
                 EXPECT_EQ(v[0], 30);
                 EXPECT_EQ(v[3], 15);
                 EXPECT_EQ(v[4], 2);
                 EXPECT_EQ(s.getTowerFlag(), 2);
             }},
            {"state with a rival wanted asks for the rival's lineup", 10212, join({i32(15), i32(30), i32(2)}), flag(3),
             {}, 10214, [](GameInfo&) { EXPECT_EQ(lastRequestBody(), join({i32(4321), i32(7)})); }},
            {"state for the tower only stores", 10212, join({i32(15), i32(30), i32(2)}), flag(1), {}, 0, nullptr},
            {"top list: numbers, converted nick; the arena scene opens", 10211, join({i16(2), listRow(1, "a"), listRow(2, "\xC4\xE3")}),
             nullptr, {"goToCraftWorldTongQueTaiScene 1"}, 0,
             [](GameInfo& s) {
                 auto& list = s.getWorldTQTTenPlayerInfoVec();
                 ASSERT_EQ(list.size(), 2u);
                 EXPECT_EQ(list[1].worldValues[PlayerInfo::kWorldRank], 2);
                 EXPECT_EQ(list[1].worldValues[PlayerInfo::kWorldIdx], 102);
                 EXPECT_EQ(list[1].worldValues[PlayerInfo::kWorldLogo], 301);
                 EXPECT_EQ(list[1].worldValues[PlayerInfo::kWorldVip], 6);
                 // Unlike damage rows, the top-list nick is stored converted, not as the bytes
                 // sent.
                 EXPECT_STREQ(list[1].worldText1, "\xE4\xBD\xA0");
             }},
            {"an empty top list still opens the scene", 10211, i16(0),
             [](GameInfo& s, FeatureTest&) { s.addWorldTQTTenPlayerInfo({}); }, {"goToCraftWorldTongQueTaiScene 1"}, 0,
             [](GameInfo& s) { EXPECT_TRUE(s.getWorldTQTTenPlayerInfoVec().empty()); }},
            {"challenge: gains from the totals held before; the bar redrawn, then the battle", 10213, challenge(),
             [](GameInfo& s, FeatureTest&) { player(s); }, {"reLoadPlayerInfo", "goToFight"}, 0,
             [](GameInfo& s) {
                 // Gains are totals minus holdings: silver 900 - 800 = 100, exp 1300 - 1000 = 300,
                 // prestige 400 - 300 = 100.
                 const GameInfo::TQTCHALLENGE_RESULT r = s.getChallengResult();
                 EXPECT_EQ(r.completeQuality, 3);
                 EXPECT_EQ(r.sliver, 100);
                 EXPECT_EQ(r.exp, 300);
                 EXPECT_EQ(r.prestige, 100);
                 EXPECT_EQ(r.pvpstamina, 0);
                 const playerBaseInfo& p = s.getPlayerInfo();
                 EXPECT_EQ(p.gold, 650);
                 EXPECT_EQ(p.exploit, 70);
                 EXPECT_EQ(p.qisoul, 60);
             }},
    });
}

TEST_F(CrossServerLineup, RivalLineupFillsTheOtherTeamAndTellsTheArenaTask) {
    runCases({
            {"no generals and no companions: an empty team, the power, the task event", 10214, lineup({}, 0),
             [](GameInfo& s, FeatureTest&) {
                 // Each team starts with one empty entry, so a size of 0 afterwards shows that the
                 // decode cleared them.
                 s.getOtherPlayerBattleCardInfo().addGeneralInBattle({});
                 s.addOtherLittleFriendCard({});
             },
             {"event 57"}, 0,
             [](GameInfo& s) {
                 EXPECT_EQ(s.getOtherPlayerBattleCardInfo().getBattleComposeSize(), 0u);
                 EXPECT_EQ(s.getOtherLittleFriendsCardInfo().getBattleComposeSize(), 0u);
                 EXPECT_EQ(s.getWTQTEmlemyInfo().power, 12345);
                 // Event 57 carries the power 12345 as its number.
                 EXPECT_EQ(EventNumbers::seen(), (std::vector<std::pair<int, int>>{{57, 12345}}))
                     << "the arena task reads the power itself";
             }},
            {"a general without equipment wears none and is reported at place 0", 10214,
             lineup({rivalGeneral(61, {0, 0, 0, 0, 0, 0})}, 2), nullptr, {"onGetGeneralInbattle 61 0 0", "event 57"}, 0,
             [](GameInfo& s) {
                 // All six given tids are 0, so no equipment is added, but the formation 801 from
                 // piece 3 is still kept.
                 velkor::BattleCardInfo& team = s.getOtherPlayerBattleCardInfo();
                 ASSERT_EQ(team.getBattleComposeSize(), 1u);
                 const velkor::BATTLE_COMPOSE& slot = team.getBattleComposeByIndex(0);
                 EXPECT_TRUE(slot.equips.empty());
                 EXPECT_EQ(slot.general.level, 40);
                 EXPECT_EQ(slot.general.degree, 2);
                 EXPECT_EQ(slot.general.power, 5000);
                 EXPECT_EQ(slot.general.battle_attrs.attack, 10);
                 EXPECT_EQ(slot.general.battle_attrs.dodge, 80);
                 EXPECT_EQ(slot.general.formation.tid, 801);
                 EXPECT_EQ(slot.general.pos_formation, 1);
                 ASSERT_EQ(s.getTQTPlayerInfoVecCount(), 1u);
                 EXPECT_EQ(s.getTQTPlayerInfoVec(0).formationTid, 801);
                 EXPECT_EQ(s.getTQTPlayerInfoVec(0).generalClasses, 2);
                 EXPECT_EQ(s.getOtherLittleFriendsCardInfo().getBattleComposeSize(), 2u);
                 const GeneralInBattle& companion = s.getOtherLittleFriendsCardInfo().getBattleComposeByIndex(1).general;
                 EXPECT_EQ(companion.pos_index, 2);
                 EXPECT_EQ(companion.star, 5) << "the template's star";
                 EXPECT_EQ(slot.general.star, 5);
             }},
            {"a general with only a magic weapon wears exactly that piece", 10214,
             lineup({rivalGeneral(61, {0, 0, 0, 0, 0, 77})}, 0), nullptr, {"onGetGeneralInbattle 61 0 0", "event 57"}, 0,
             [](GameInfo& s) {
                 const velkor::BATTLE_COMPOSE& slot = s.getOtherPlayerBattleCardInfo().getBattleComposeByIndex(0);
                 ASSERT_EQ(slot.equips.size(), 1u);
                 // Gid 11111 is not in the body; only the tid 77 comes from the wire.
                 EXPECT_EQ(slot.equips[0].gid, 11111);
                 EXPECT_EQ(slot.equips[0].tid, 77);
                 EXPECT_EQ(slot.general.magicweapon.tid, 77);
             }},
    });
}

TEST_F(CrossServerDecoders, WorldBossDamageAndTimes) {
    runCases({
            {"cross-server damage: every row carries the count, nicks stay as sent", 10217,
             join({i16(2), harmRow(1), harmRow(2)}), nullptr, {"showWorldBossLayer 1"}, 0,
             [](GameInfo& s) {
                 // Both rows carry 2, the number of rows sent.
                 auto& rows = s.getAllWorldBossHarmInfo();
                 ASSERT_EQ(rows.size(), 2u);
                 EXPECT_EQ(rows[1].count, 2);
                 EXPECT_EQ(rows[1].idx, 2);
                 EXPECT_STREQ(rows[1].nick, "\xC4\xE3");
                 EXPECT_EQ(rows[1].damage, 8000);
             }},
            {"own damage without a row", 10103, i16(0), nullptr, {"onWorldBossInfo", "onWorldBossHarmList"}, 0,
             nullptr},
            {"own damage reads one row only", 10103,
             join({i16(3), i16(4), i32(700), i32(9), i16(5), i32(1), i32(1)}), nullptr,
             {"onWorldBossInfo", "onWorldBossHarmList"}, 0, nullptr},
            {"boss times: every row schedules, a boss without times keeps the home screen untold", 10136,
             bossTimes({{5, 60, 1}, {0, 0, 2}}), [](GameInfo& s, FeatureTest&) { bossSchedule(s); }, {}, 0,
             [](GameInfo& s) {
                 // Start and end are stored as now plus the sent offsets, checked to within one
                 // second; the row with offsets 0 leaves boss 2 starting now.
                 const int now = static_cast<int>(std::time(nullptr));
                 auto& bosses = s.getWorldBossScheduleVec();
                 EXPECT_NEAR(bosses[0].startTime, now + 6, 1);
                 EXPECT_NEAR(bosses[0].endTime, now + 60, 1);
                 EXPECT_NEAR(bosses[1].startTime, now, 1);
             }},
            {"boss times all given tell the home screen", 10136, bossTimes({{5, 60, 1}}), nullptr,
             {"onGetAllWorldBossTime"}, 0, nullptr},
            {"no boss times tell nothing", 10136, i16(0), nullptr, {}, 0, nullptr},
    });
}

// An empty reply zeroes the damage but keeps the full health, which the scene holds apart from the
// rows.
TEST_F(CrossServerDecoders, OwnDamageReachesTheBossScenesRecord) {
    running->boss.fullHealth = 9000;
    running->boss.damage = 55;
    run(10103, i16(0));
    EXPECT_EQ(running->boss.fullHealth, 9000);
    EXPECT_EQ(running->boss.damage, 0);
    // The count says 3 but only one row is read: index 4, damage 700, count 9.
    run(10103, join({i16(3), i16(4), i32(700), i32(9), i16(5), i32(1), i32(1)}));
    EXPECT_EQ(running->boss.fullHealth, 9000);
    EXPECT_EQ(running->boss.index, 4);
    EXPECT_EQ(running->boss.damage, 700);
    EXPECT_EQ(running->boss.damageCount, 9);
}

TEST_F(CrossServerDecoders, ShortFramesStopBeforeTheirEnd) {
    // Tower flag 2 would ask for the list, so the checks after the loop show that the last cut
    // sent nothing and stored no state.
    expectEveryCutFails(10212, join({i32(15), i32(30), i32(2)}), "", false, [this] { store->setTowerFlag(2); });
    EXPECT_EQ(lastRequest(), 0);
    EXPECT_EQ(store->getWTQTStatus().values[3], 0);
    expectEveryCutFails(10213, challenge(), "goToFight");
    EXPECT_EQ(store->getPlayerInfo().gold, 0);
    // A lineup with a magic weapon and one companion, so cuts fall inside both kinds of row.
    expectEveryCutFails(10214, lineup({rivalGeneral(61, {0, 0, 0, 0, 0, 77})}, 1), "event 57");
    expectEveryCutFails(10103, join({i16(1), i16(4), i32(700), i32(9)}), "onWorldBossInfo");
    expectEveryCutFails(10136, bossTimes({{5, 60, 1}, {5, 60, 2}}), "onGetAllWorldBossTime");
    // Lists without nicks in the cut: a cut inside a nick only logs.
    expectEveryCutFails(10211, i16(0), "goToCraftWorldTongQueTaiScene 1");
    expectEveryCutFails(10217, i16(0), "showWorldBossLayer 1");
}

TEST_F(CrossServerDecoders, BrokenNicksOnlyLog) {
    // Cut 3 bytes into the nick, after the count (2 bytes) and the three ints before it (12
    // bytes).
    Bytes list = join({i16(1), listRow(1, "abc")});
    list.resize(2 + 12 + 3);
    run(10211, list);
    EXPECT_TRUE(facts().empty());
    // Cut 1 byte into the nick, after the count and the two ints before it.
    Bytes harm = join({i16(1), harmRow(1)});
    harm.resize(2 + 8 + 1);
    run(10217, harm);
    EXPECT_TRUE(facts().empty());  // no error box, no release, no scene
}

}  // namespace
}  // namespace decoders_test
