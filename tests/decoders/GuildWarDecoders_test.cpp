/*
 * Drives the guild war decoders through the FeatureTest fixture. Each case feeds a command and a
 * body built from the byte helpers below, can prepare the store first, and then checks the emitted
 * facts, the command of the last request and the store. The first test walks the reply chain from
 * sign-up to the bracket, where each reply asks for the next one. The second shows how the bracket
 * reply adds placeholder rows according to the stored war item value and state. The third reads
 * duel lists, and the last cuts each frame short and checks that the chain state stays where it
 * was.
 */
#include "decoders/FeatureFixture.h"

namespace decoders_test {
namespace {

// One side of a pairing: an index, two fixed ints and a name string.
Bytes side(int idx, const std::string& name) { return join({i32(idx), i32(12), i32(3), str(name)}); }
// The group, round and index keys come first, and the index is what indexes() later reads back as
// SocietyToSocietyIndexKey; the left side is always 1 "L" and the right side 2 "R".
Bytes pairing(int group, int round, int index) {
    return join({i32(group), i32(round), i32(index), i32(1), i32(2), side(1, "L"), side(2, "R")});
}
// Layout: a count of pairings, the pairings themselves, then the enough value, which the status
// case reads back as enoughForWar.
Bytes bracket(const std::vector<Bytes>& pairings, int enough) {
    Bytes b = i32(static_cast<int>(pairings.size()));
    for (const Bytes& p : pairings) b = join({b, p});
    return join({b, i32(enough)});
}
// The war id places the member, and 1000 and 400 come back as hpStart and hpEnd in the duel test.
Bytes member(int warId, const std::string& nick) {
    return join({i32(301), i32(2), str(nick), i32(warId), i32(1000), i32(400)});
}
// Duels are sent right member first.
Bytes duel(int winner) { return join({i32(winner), i32(winner == 7 ? 8 : 7), member(8, "right"), member(7, "left")}); }
// The champion string comes back as champion and the last int 4 as toporderMyRound.
Bytes lastWar() { return join({i32(0), i32(3), str("champ"), i32(12), i32(1), i32(2), i32(3), i32(4)}); }

// Lists the index key of each stored detail in order, so placeholders show up as -1 among the real
// indexes.
std::vector<int> indexes(GameInfo& s) {
    std::vector<int> out;
    for (const auto& d : s.getGongHuiFightStatusInfo().details) out.push_back(d.SocietyToSocietyIndexKey);
    return out;
}

// The body of the request sent last, after its nine header bytes.
Bytes lastRequestBody() {
    // A request of nine bytes or fewer yields an empty body instead of reading past the header.
    std::vector<char> r = Session::getInstance()->snGetLastRequest();
    return r.size() > 9 ? Bytes(r.begin() + 9, r.end()) : Bytes();
}

class GuildWarDecoders : public FeatureTest {};

TEST_F(GuildWarDecoders, TheWarChainRunsFromSignUpToTheBracket) {
    // Each row: name, command, body, prepare step, expected facts, expected last request command,
    // check.
    runCases({
            {"home activities: the first state of a repeated id stays; boss times asked without the busy state",
             10234, join({i16(3), i32(5), i32(1), i32(6), i32(0), i32(5), i32(2)}),
             [](GameInfo& s, FeatureTest&) { s.activity_getShouYeActivityState()[99] = 1; },
             {"onGetShouYeActivityState"}, 10136,
             [](GameInfo& s) {
                 // Id 5 arrives twice, with states 1 and 2, and keeps 1; the prepared entry 99 is
                 // gone, leaving only ids 5 and 6.
                 auto& states = s.activity_getShouYeActivityState();
                 EXPECT_EQ(states.size(), 2u);
                 EXPECT_EQ(states[5], 1);
             }},
            {"sign-up stores the supplies left and asks for the war state", 10235, join({i32(9), i32(1200)}), nullptr,
             {"notice 报名成功！"}, 10237,
             [](GameInfo& s) { EXPECT_EQ(s.getGongHuiStatusInfo().buildLevel, 1200); }},
            {"joining asks for the war state", 10236, i32(9), nullptr, {"notice 参战成功！"}, 10237, nullptr},
            {"war state: without a server list the last war is asked of server 0", 10237,
             join({i32(31), i32(8), i32(1)}),
             [](GameInfo& s, FeatureTest&) { s.getPlayerInfo().gongHuiId = 900; }, {}, 10240,
             [](GameInfo& s) {
                 // The request for the last war carries the player's gongHuiId 900 and then server
                 // 0.
                 EXPECT_EQ(s.getGongHuiBattleYiQiDangXianInfo().id, 31);
                 EXPECT_EQ(lastRequestBody(), join({i32(900), i32(0)}));
             }},
            {"last war: stored, the war scene is wanted, the bracket asked with the war id", 10240, lastWar(),
             [](GameInfo& s, FeatureTest&) { s.setGongHuiBattleYiQiDangXianInfo({31, 0, 0}); }, {}, 10238,
             [](GameInfo& s) {
                 // The request that follows carries the war id 31 taken from the prepared info.
                 EXPECT_STREQ(s.getLastSocietyWarInfo().champion, "champ");
                 EXPECT_EQ(s.getLastSocietyWarInfo().toporderMyRound, 4);
                 EXPECT_EQ(s.getSocietyWarState(), 1);
                 EXPECT_EQ(lastRequestBody(), i32(31));
             }},
    });
}

TEST_F(GuildWarDecoders, TheBracketAddsPlaceholdersAndKeepsThePairingsOfItsView) {
    // Returns a prepare step that sets the war item value (the view) and the war state before the
    // bracket arrives.
    const auto view = [](int value, int state) {
        return [=](GameInfo& s, FeatureTest&) {
            s.setSocietyWarItemValue(value);
            s.setSocietyWarState(state);
        };
    };
    runCases({
            {"view 3: a pairing of round 2 first gets two placeholders; the next one of round 2 none", 10238,
             bracket({pairing(1, 2, 5), pairing(1, 2, 6)}, 1), view(3, 1), {"goToConsortiaChuZhengScene 1"}, 0,
             [](GameInfo& s) {
                 // Two placeholders with key -1 come before the round 2 pairings and are given
                 // group 1 and round 1; InfoNum counts only the two real pairings, and the state
                 // drops from 1 to 0.
                 EXPECT_EQ(indexes(s), (std::vector<int>{-1, -1, 5, 6}));
                 const auto& placeholder = s.getGongHuiFightStatusInfo().details[0];
                 EXPECT_EQ(placeholder.groupKey, 1);
                 EXPECT_EQ(placeholder.roundKey, 1);
                 EXPECT_EQ(s.getGongHuiFightStatusInfo().InfoNum, 2);
                 EXPECT_EQ(s.getSocietyWarState(), 0);
             }},
            {"view 4 keeps only the final group but still adds the others' placeholders", 10238,
             bracket({pairing(2, 3, 5), pairing(4, 0, 9)}, 1), view(4, 0), {}, 0,
             [](GameInfo& s) { EXPECT_EQ(indexes(s), (std::vector<int>{-1, -1, -1, 9})); }},
            {"another view keeps placeholders only", 10238, bracket({pairing(0, 1, 5)}, 1), view(7, 0), {}, 0,
             [](GameInfo& s) { EXPECT_EQ(indexes(s), (std::vector<int>{-1})); }},
            {"status view before the war: the bracket is stored and the notice shown", 10238,
             bracket({pairing(4, 0, 9)}, -1), view(100, 2), {"notice 公会战还未开始！"}, 0,
             [](GameInfo& s) {
                 // View 100 with state 2 stores the pairing without placeholders, keeps
                 // enoughForWar -1 and resets the state to 0.
                 EXPECT_EQ(indexes(s), (std::vector<int>{9}));
                 EXPECT_EQ(s.getGongHuiFightStatusInfo().enoughForWar, -1);
                 EXPECT_EQ(s.getSocietyWarState(), 0);
             }},
            {"status view during the war", 10238, bracket({}, 0), view(100, 2),
             {"goToConsortiaChuZhengStatusScene 1"}, 0, nullptr},
            {"a forged round adds no more placeholders than a bracket has rounds", 10238,
             bracket({pairing(0, 0x7fffffff, 5)}, 0), view(100, 0), {}, 0,
             [](GameInfo& s) { EXPECT_EQ(s.getGongHuiFightStatusInfo().details.size(), 65u); }},
    });
}

// The leading index n reads n + 1 duels, so index 0 reads one duel and index 2 reads three.
TEST_F(GuildWarDecoders, DuelsOfARoundNameTheirWinner) {
    runCases({
            {"index 0 reads one duel; the left member won", 10239, join({i32(0), duel(7)}), nullptr,
             {"onSocietyWarRet 1"}, 0,
             [](GameInfo& s) {
                 const auto& pairs = s.getGongHuiAllFightInfo().pairs;
                 ASSERT_EQ(pairs.size(), 1u);
                 EXPECT_EQ(pairs[0].left.winner, 1);
                 EXPECT_EQ(pairs[0].right.winner, 0);
                 EXPECT_STREQ(pairs[0].left.nick, "left");
                 EXPECT_EQ(pairs[0].left.side, 1);
                 EXPECT_EQ(pairs[0].right.side, 2);
                 EXPECT_EQ(pairs[0].right.hpStart, 1000);
                 EXPECT_EQ(pairs[0].right.hpEnd, 400);
             }},
            {"index 2 reads three duels", 10239, join({i32(2), duel(7), duel(8), duel(7)}), nullptr,
             {"onSocietyWarRet 1"}, 0,
             [](GameInfo& s) {
                 ASSERT_EQ(s.getGongHuiAllFightInfo().pairs.size(), 3u);
                 // The second duel has winner 8, so this time its right member is the winner.
                 EXPECT_EQ(s.getGongHuiAllFightInfo().pairs[1].right.winner, 1);
             }},
            {"a negative index reads none and still opens the battle", 10239, i32(-1), nullptr,
             {"onSocietyWarRet 1"}, 0,
             [](GameInfo& s) { EXPECT_TRUE(s.getGongHuiAllFightInfo().pairs.empty()); }},
    });
}

TEST_F(GuildWarDecoders, ShortFramesLeaveTheChainWhereItWas) {
    // Sets state 2 and view 100 before each cut, the setting in which the whole frame would open
    // the status scene.
    const auto state2 = [this] {
        store->setSocietyWarState(2);
        store->setSocietyWarItemValue(100);
    };
    expectEveryCutFails(10238, bracket({pairing(1, 2, 5)}, 1), "goToConsortiaChuZhengStatusScene 1", false, state2);
    // No cut stores a detail or resets the state, although the full frame would set it to 0.
    EXPECT_TRUE(store->getGongHuiFightStatusInfo().details.empty());
    EXPECT_EQ(store->getSocietyWarState(), 2);
    expectEveryCutFails(10239, join({i32(1), duel(7), duel(8)}), "onSocietyWarRet 1");
    EXPECT_TRUE(store->getGongHuiAllFightInfo().pairs.empty());
    expectEveryCutFails(10234, join({i16(2), i32(5), i32(1), i32(6), i32(0)}), "onGetShouYeActivityState");
    // No cut of the home activity frame sends the boss times request.
    EXPECT_EQ(lastRequest(), 0);
    expectEveryCutFails(10237, join({i32(31), i32(8), i32(1)}), "");
    expectEveryCutFails(10240, lastWar(), "");
    // The full last war frame would set the state to 1, but no cut does.
    EXPECT_EQ(store->getSocietyWarState(), 0);
    expectEveryCutFails(10235, join({i32(9), i32(1200)}), "notice 报名成功！");
    expectEveryCutFails(10236, i32(9), "notice 参战成功！");
    EXPECT_EQ(lastRequest(), 0);
}

}  // namespace
}  // namespace decoders_test
