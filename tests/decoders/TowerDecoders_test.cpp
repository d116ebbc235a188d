/*
 * Checks the climbing-tower replies: a battle (10186), gold payments for reset (10187), revival
 * (10188) and inspiration (10193), a sweep (10190), the tower state (10189) and the ranking
 * (10196). The payment and sweep replies each ask for the state next. The state reply redraws the
 * tower or opens its scene depending on the tower flag and previous scene set beforehand. The
 * helpers write bodies field by field in the order the decoder reads them.
 */
#include <cstring>

#include "decoders/FeatureFixture.h"

namespace decoders_test {
namespace {

Bytes state(int dbret) {
    // A nonzero ret is sent alone; ret 0 is followed by seven values whose first is the current
    // layer (12) and last the inspire count (4).
    if (dbret != 0) return i32(dbret);
    return join({i32(0), i32(12), i32(30), i32(14), i32(1), i32(2), i32(3), i32(4)});
}
Bytes rankRow(int place, const std::string& nick) {
    // place, idx (50 + place), nick, then five more values ending in the vip level 7.
    return join({i32(place), i32(50 + place), str(nick), i32(40), i32(301), i32(5), i32(60), i32(7)});
}
// Two rows; the second nick is a two-byte character checked to arrive unchanged.
Bytes ranking() { return join({i16(2), rankRow(1, "a"), rankRow(2, "\xC4\xE3")}); }
// New level 31, the experience total, gold 700, silver 900 and quality 3.
Bytes battle(int exp) { return join({i16(31), i32(exp), i32(700), i32(900), i16(3)}); }

void player(GameInfo& s) {
    playerBaseInfo& p = s.getPlayerInfo();
    // Baseline totals the battle case subtracts from: exp 1000, gold 500, silver 800.
    p.exp = 1000;
    p.gold = 500;
    p.silver = 800;
    p.level = 30;
}

class TowerDecoders : public FeatureTest {};

TEST_F(TowerDecoders, RepliesPayAndChainIntoTheTowerState) {
    const auto flag = [](int towerFlag, int preScene) {
        return [=](GameInfo& s, FeatureTest&) {
            s.setTowerFlag(towerFlag);
            s.setPreSceneID(preScene);
            // Set to 2 so a stored state can be seen resetting it to 0.
            s.setTowerRankOrReward(2);
        };
    };
    runCases({
            {"battle: the result holds gains, the player the new totals", 10186, battle(1250),
             [](GameInfo& s, FeatureTest&) {
                 player(s);
                 // The battle result code 1 comes from here, not from the reply.
                 s.saveBattleOnlyRet(1);
             },
             {"goToFight"}, 0,
             [](GameInfo& s) {
                 const BATTLE_RESULT& r = s.getBattleRet();
                 EXPECT_EQ(r.result, 1);
                 // Gains are new total minus old: exp 1250 - 1000 = 250, silver 900 - 800 = 100
                 // and gold 700 - 500 = 200 in fourth.
                 EXPECT_EQ(r.exp, 250);
                 EXPECT_EQ(r.silver, 100);
                 EXPECT_EQ(r.fourth, 200);
                 EXPECT_EQ(r.completeQuality, 3);
                 // The player keeps the totals and the level 31 from the reply.
                 EXPECT_EQ(s.getPlayerInfo().level, 31);
                 EXPECT_EQ(s.getPlayerInfo().exp, 1250);
             }},
            {"battle with unchanged experience gains none", 10186, battle(1000),
             [](GameInfo& s, FeatureTest&) { player(s); }, {"goToFight"}, 0,
             [](GameInfo& s) { EXPECT_EQ(s.getBattleRet().exp, 0); }},
            {"reset pays in gold", 10187, i32(480), nullptr, {}, 10189,
             [](GameInfo& s) { EXPECT_EQ(s.getPlayerInfo().gold, 480); }},
            {"revival pays in gold", 10188, i32(470), nullptr, {}, 10189,
             [](GameInfo& s) { EXPECT_EQ(s.getPlayerInfo().gold, 470); }},
            {"sweep refused: nothing changes but the state is asked", 10190, i32(2),
             [](GameInfo& s, FeatureTest&) { player(s); }, {}, 10189,
             [](GameInfo& s) {
                 // A nonzero sweep ret leaves silver and exp at the baseline, yet the state is
                 // still requested.
                 EXPECT_EQ(s.getPlayerInfo().silver, 800);
                 EXPECT_EQ(s.getPlayerInfo().exp, 1000);
             }},
            {"sweep done", 10190, join({i32(0), i32(850), i32(1100)}), nullptr, {}, 10189,
             [](GameInfo& s) {
                 EXPECT_EQ(s.getPlayerInfo().silver, 850);
                 EXPECT_EQ(s.getPlayerInfo().exp, 1100);
             }},
            {"inspiration refused", 10193, i32(1), [](GameInfo& s, FeatureTest&) { player(s); }, {}, 10189,
             [](GameInfo& s) { EXPECT_EQ(s.getPlayerInfo().gold, 500); }},
            {"inspiration bought", 10193, join({i32(0), i32(440)}), nullptr, {}, 10189,
             [](GameInfo& s) { EXPECT_EQ(s.getPlayerInfo().gold, 440); }},
            {"state from the tower scene: stored, bar and tower redrawn", 10189, state(0), flag(0, 4200),
             {"reLoadInfoLayerPlayerInfo", "onCraftRefresh"}, 0,
             [](GameInfo& s) {
                 const GameInfo::TOWER_BASE_INFO& t = s.getClimbTowerBaseInfo();
                 EXPECT_EQ(t.curlayer, 12);
                 EXPECT_EQ(t.inspireTimes, 4);
                 EXPECT_EQ(t.unused, 0);
                 // The stored state resets the rank-or-reward value the setup put at 2.
                 EXPECT_EQ(s.getTowerRankOrReward(), 0);
             }},
            {"state elsewhere with the tower wanted: the scene opens once", 10189, state(0), flag(1, 3000),
             {"reLoadInfoLayerPlayerInfo", "goToCraftTowerScene 1"}, 0,
             [](GameInfo& s) { EXPECT_EQ(s.getTowerFlag(), 0); }},
            {"refused state keeps the stored one but still opens the wanted tower", 10189, state(1), flag(1, 4200),
             {"goToCraftTowerScene 1"}, 0,
             [](GameInfo& s) {
                 EXPECT_EQ(s.getClimbTowerBaseInfo().curlayer, 0);
                 // Opening the tower clears the flag even when the state was refused.
                 EXPECT_EQ(s.getTowerFlag(), 0);
             }},
            {"an arena flag is left to the arena", 10189, state(1), flag(2, 0), {}, 0,
             [](GameInfo& s) { EXPECT_EQ(s.getTowerFlag(), 2); }},
            {"ranking in its dialog; every row carries the count, nicks stay as sent", 10196, ranking(), nullptr,
             {"showTowerDlg 2"}, 0,
             [](GameInfo& s) {
                 auto& rows = s.getTowerRankInfoVec();
                 ASSERT_EQ(rows.size(), 2u);
                 // Both rows carry the header count 2, and idx 52 is 50 plus place 2.
                 EXPECT_EQ(rows[0].count, 2);
                 EXPECT_EQ(rows[1].count, 2);
                 EXPECT_EQ(rows[1].idx, 52);
                 EXPECT_STREQ(rows[1].nick, "\xC4\xE3");
                 EXPECT_EQ(rows[1].viplevel, 7);
             }},
            {"ranking on the ranking scene replaces the player ranking", 10196, i16(0),
             [](GameInfo& s, FeatureTest&) {
                 // Scene 3700 routes the ranking to showTowerRank and clears both the tower rows
                 // and rank list 1.
                 s.pushSceneID(3700);
                 s.addTowerRankInfo({});
                 s.getRankInfo(1).count = 4;
             },
             {"showTowerRank"}, 0,
             [](GameInfo& s) {
                 EXPECT_TRUE(s.getTowerRankInfoVec().empty());
                 EXPECT_EQ(s.getRankInfo(1).count, 0);
             }},
    });
}

TEST_F(TowerDecoders, ALongRankingNickIsCutBeforeAHalfCharacter) {
    std::string nick(38, 'a');
    nick += "\xC4\xE3";  // the 39th and 40th byte: no room for both and the end
    run(10196, join({i16(1), rankRow(1, nick)}));
    // The stored nick ends after the 38 'a's: the two-byte pair is dropped whole rather than
    // split.
    EXPECT_EQ(std::string(store->getTowerRankInfoVec().at(0).nick), std::string(38, 'a'));
}

TEST_F(TowerDecoders, ShortFramesChangeNothingAndAskNothing) {
    // Cut battle frames must not record goToFight or change the experience.
    expectEveryCutFails(10186, battle(1250), "goToFight");
    EXPECT_EQ(store->getPlayerInfo().exp, 0);
    for (int command : {10187, 10188}) expectEveryCutFails(command, i32(480), "");
    expectEveryCutFails(10190, join({i32(0), i32(850), i32(1100)}), "");
    expectEveryCutFails(10193, join({i32(0), i32(440)}), "");
    EXPECT_EQ(lastRequest(), 0);
    EXPECT_EQ(store->getPlayerInfo().gold, 0);
    // Flag 1 is restored before each cut, and a cut state reply must neither redraw nor clear it.
    expectEveryCutFails(10189, state(0), "reLoadInfoLayerPlayerInfo", false, [this] { store->setTowerFlag(1); });
    EXPECT_EQ(store->getTowerFlag(), 1);
}

TEST_F(TowerDecoders, ABrokenRankingNickOnlyLogs) {
    // Cut inside the second row's nick: the rows before it stay.
    Bytes body = ranking();
    // 2 bytes of count, the whole first row, 8 bytes for the second row's place and idx, then 3
    // bytes into its nick.
    body.resize(2 + rankRow(1, "a").size() + 8 + 3);
    run(10196, body);
    // A nick cut this way only logs: no error box, no event, no dialog, and the first row stays
    // stored.
    EXPECT_FALSE(saw("box BUG 协议解析问题"));
    EXPECT_FALSE(saw("event 100003"));
    EXPECT_FALSE(saw("showTowerDlg 2"));
    EXPECT_EQ(store->getTowerRankInfoVec().size(), 1u);
}

}  // namespace
}  // namespace decoders_test
