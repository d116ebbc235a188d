/*
 * Checks the lineup decoders through Decoder5Test. The helpers build short and long lineup rows,
 * power replies and battle values field by field. The table test runs FrameCase rows, each with a
 * prepare step, expected facts, an expected request and a check. Later tests start scripts or run
 * a scene first, because wearing, power routing and scene changes depend on the running scene. The
 * last test cuts every frame short and checks that no notice or request escapes.
 */
#include "decoders/CardReplyFixture.h"

namespace decoders_test {
namespace {

using Facts = std::vector<std::string>;

// The short lineup row: the six worn cards are 501 to 506 (templates 2001
// to 2006), the formation card 41.
Bytes shortRow(int gid, int posFormation, int posIndex, int worn = 500) {
    // Slot k gets worn + k, so the default gives cards 501 to 506; a worn value of 0 leaves every
    // slot empty, which the formation scene test relies on.
    auto w = [worn](int k) { return worn ? worn + k : 0; };
    // posFormation and posIndex sit after the formation card; shortRow(11, 1, 4) yields the fact
    // "onGetGeneralInbattle 11 4 0", where the last number is posFormation - 1.
    return join({cardHead(gid, 7, 1001, 2, 5, 10), slot(w(1), 2001), slot(w(2), 2002), slot(w(3), 2003), i16(1),
                 i32(41), i16(3001), i16(posFormation), i16(posIndex), slot(w(4), 2004), slot(w(5), 2005),
                 slot(w(6), 2006)});
}

// One equipment group of the long row.
Bytes group(int gid, int tid, int star, int level, bool withExp) {
    // Only the last three groups of the long row carry the trailing exp int.
    Bytes b = join({i32(gid), i16(tid), i16(star), i16(level)});
    return withExp ? join({b, i32(77)}) : b;
}

// The long row: the formation card in use is 42 (template 3002); the
// weapon group carries a card of kind 2 (template 2002), the armor group
// nothing, the mount group a card of kind 3.
Bytes longRow(int gid, int posFormation) {
    // Both position fields carry posFormation, so longRow(11, 3) yields "onGetGeneralInbattle 11 3
    // 2".
    return join({i16(2), i32(42), i16(3002), i16(6), i16(3), cardHead(gid, 7, 1001, 2, 5, 10),
                 group(601, 2002, 4, 7, false), i16(posFormation), i16(posFormation), i16(1),
                 group(0, 0, 0, 0, false), group(603, 2003, 1, 1, false), i32(41), i16(3001),
                 group(604, 2004, 1, 2, true), group(0, 0, 0, 0, true), group(0, 0, 0, 0, true)});
}

// The seven ints after attack are 2 to 8, and the last one, 8, comes back as battle_attrs.dodge.
Bytes powerRow(int gid, int power, int attack) {
    return join({i32(gid), i32(power), i32(attack), i32(2), i32(3), i32(4), i32(5), i32(6), i32(7), i32(8)});
}

// The reply always carries seven rows, padded with rows for gid 0; the leading 12345 is read as
// allpower.
Bytes powerReply(std::vector<Bytes> rows) {
    while (rows.size() < 7) rows.push_back(powerRow(0, -1, -1));
    return join({i32(12345), join(rows)});
}

// The second value is negative so that sign extension can be checked; the first comes back as
// attack and the last as dodge.
Bytes battleValues() { return join({i16(1), i16(-2), i16(3), i16(4), i16(5), i16(6), i16(7), i16(8)}); }

GeneralInBattle placed(int gid, int pos = 0) {
    GeneralInBattle g;
    g.gid = gid;
    g.pos_index = static_cast<int16_t>(pos);
    return g;
}

class LineupDecoders : public Decoder5Test {
protected:
    // Reads the general at compose index i of the player's battle cards.
    const GeneralInBattle& slotGeneral(unsigned i) { return store->getBattleComposeByIndex(i).general; }
};

TEST_F(LineupDecoders, LineupAndEquipmentRepliesRebuildTheTeam) {
    const FrameCase cases[] = {
        {"the short lineup lists its generals in wire order and asks for the power", 10003,
         list({shortRow(11, 1, 4), shortRow(12, 9, 5)}), [](GameInfo& s) { s.addBattleCard(placed(99)); },
         {"onGetGeneralInbattleDone", "onGetGeneralInbattle 11 4 0", "onGetGeneralInbattle 12 5 8"}, 10090,
         [this](GameInfo& s) {
             // The prepared card 99 is gone, so the lineup replaces the team rather than adding to
             // it.
             ASSERT_EQ(s.getBattleCardCount(), 2u);
             const GeneralInBattle& g = slotGeneral(0);
             EXPECT_EQ(g.gid, 11);
             EXPECT_EQ(g.level, 5);
             EXPECT_EQ(g.degree, 1);
             EXPECT_EQ(g.attrs.attack, 100);
             EXPECT_EQ(g.weapon.gid, 501);
             EXPECT_EQ(g.magicweapon.gid, 506);
             EXPECT_EQ(g.magicweapon.tid, 2006);
             EXPECT_EQ(g.formation.gid, 41);
             EXPECT_EQ(g.pos_formation, 1);
             EXPECT_EQ(slotGeneral(1).gid, 12);
         }},
        {"an empty lineup clears the grid and the team and asks for nothing", 10003, list({}),
         [](GameInfo& s) { s.addBattleCard(placed(99)); }, {"onGetGeneralInbattleDone"}, 0,
         [](GameInfo& s) { EXPECT_EQ(s.getBattleCardCount(), 0u); }},
        {"a grid cell outside the nine reaches no screen, the general stays in the team", 10003,
         list({shortRow(11, 0, 4), shortRow(12, 10, 5)}), nullptr, {"onGetGeneralInbattleDone"}, 10090,
         [](GameInfo& s) { EXPECT_EQ(s.getBattleCardCount(), 2u); }},
        {"the long lineup puts each card on its kind's slot and makes the row's formation the one in use",
         10177, list({longRow(11, 3)}), nullptr,
         {"onGetGeneralInbattleDone", "onGetGeneralInbattle 11 3 2", "onGetPlayerPower"}, 10090,
         [this](GameInfo& s) {
             const GeneralInBattle& g = slotGeneral(0);
             // The slot is chosen by the card's kind, not by the group it arrives in.
             EXPECT_EQ(g.armor.gid, 601) << "a kind-2 card in the weapon group is armor";
             EXPECT_EQ(g.armorStarLevel.level, 7);
             EXPECT_EQ(g.mount.gid, 603);
             EXPECT_EQ(g.amulet.gid, 604);
             EXPECT_EQ(g.formation.gid, 41);
             const auto& equips = s.getBattleComposeByIndex(0).equips;
             // Each placed equipment records general 11 as its owner.
             ASSERT_EQ(equips.size(), 3u) << "armor, mount and amulet; empty groups place nothing";
             for (const auto& e : equips)
                 if (e.gid) EXPECT_EQ(e.idx_owner, 11);
             // The row's first formation card, 42, becomes the locked card in use, while the
             // general keeps 41.
             const velkor::FormationCardEx& f = s.getCurrentFormationCard();
             EXPECT_EQ(f.gid, 42);
             EXPECT_EQ(f.degree, 2);
             EXPECT_EQ(f.isLock, 1);
         }},
        {"the formation card broadcast becomes the locked card in use", 10018,
         join({i32(43), i16(3003), i16(2), i16(9), i32(50)}), nullptr,
         {"onGetPlayerPower", "onBoardCastEquipment"}, 0,
         [](GameInfo& s) {
             // A broadcast card has no owner and is locked on arrival.
             const velkor::FormationCardEx& f = s.getCurrentFormationCard();
             EXPECT_EQ(f.gid, 43);
             EXPECT_EQ(f.level, 9);
             EXPECT_EQ(f.isLock, 1);
             EXPECT_EQ(f.idx_owner, 0);
         }},
        {"an equipment broadcast puts the card on by its script kind", 10020,
         join({i32(701), i16(2003), i16(3), i16(4), i32(5), i16(1), i32(11)}),
         [](GameInfo& s) { s.addBattleCard(placed(11)); }, {"onBoardCastEquipmentDone", "onBoardCastEquipment"}, 0,
         [this](GameInfo& s) {
             // Template 2003 selects the mount slot, and the trailing 11 names the general who
             // wears it.
             EXPECT_EQ(slotGeneral(0).mount.gid, 701);
             EXPECT_EQ(s.getBattleComposeByIndex(0).equips.at(0).idx_owner, 11);
         }},
        {"putting on a card replaces the same kind and asks for the power", 10021,
         join({i32(11), i16(1), i32(0), i32(702), i16(2003), i16(2), i16(3), i32(4)}),
         [](GameInfo& s) { s.addBattleCard(placed(11)); }, {}, 10090,
         [this](GameInfo&) { EXPECT_EQ(slotGeneral(0).mount.gid, 702); }},
        {"taking off carries five fields", 10021, join({i32(11), i16(1), i32(702), i32(0), i16(0)}),
         [](GameInfo& s) {
             // Puts mount 702 (kind 3) on general 11, so the five-field take-off has something to
             // remove.
             s.addBattleCard(placed(11));
             velkor::EquipCardEx e;
             e.gid = 702;
             e.kind = 3;
             s.getBattleCardInfo().wearEquip(0, e);
         },
         {}, 10090,
         [this](GameInfo& s) {
             // Both the slot and the equipment list are emptied.
             EXPECT_EQ(slotGeneral(0).mount.gid, 0);
             EXPECT_TRUE(s.getBattleComposeByIndex(0).equips.empty());
         }},
        {"a leader message is read and dropped", 10156, i32(11), nullptr, {}, 0, nullptr},
    };
    // Runs each FrameCase the same way the other decoder tables do.
    runTable(cases);
}

TEST_F(LineupDecoders, TheFormationSceneMarksWornCardsUnknownUntilTheyArePlaced) {
    // The scripts are needed so the formation scene can judge the worn cards.
    startScripts();
    runScene(900);
    run(10003, list({shortRow(11, 1, 4)}));
    // In the formation scene the worn cards are stored with gid -1 until a placement names them.
    EXPECT_EQ(slotGeneral(0).weapon.gid, -1);
    EXPECT_EQ(slotGeneral(0).magicweapon.gid, -1);
    EXPECT_EQ(slotGeneral(0).formation.gid, -1);
    run(10003, list({shortRow(12, 1, 4, 0)}));
    // A slot sent as 0 is not marked -1.
    EXPECT_EQ(slotGeneral(0).weapon.gid, 0) << "an empty slot stays empty";

    run(10177, list({longRow(11, 3)}));
    EXPECT_EQ(slotGeneral(0).armor.gid, 601) << "the placement writes the real gid";
    EXPECT_EQ(slotGeneral(0).bookofwar.gid, 0);
    // The long row writes the formation only as the card in use, so the general's formation stays
    // -1.
    EXPECT_EQ(slotGeneral(0).formation.gid, -1);
}

TEST_F(LineupDecoders, ALineupOnTheSettingsSceneReturnsHome) {
    runScene(1900);
    // A history entry is pushed so the reply must clear it when it returns home.
    store->pushSceneID(400);
    run(10003, list({shortRow(11, 1, 4)}));
    EXPECT_EQ(facts(), (Facts{"onGetGeneralInbattleDone", "onGetGeneralInbattle 11 4 0", "goToShouYeScene 1"}));
    EXPECT_EQ(store->getSceneHistorySize(), 0u);
}

TEST_F(LineupDecoders, PowerReachesTheScreenOfTheRunningScene) {
    struct Row {
        int scene;
        Facts facts;
    };
    // Each scene maps to the facts the power reply emits; scene 1100 emits none.
    const Row rows[] = {{900, {"onGetPlayerPower"}}, {1400, {"onBoardCastEquipment"}},
                        {400, {"reLoadPlayerInfo"}}, {1100, {}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scene);
        // SetUp runs again for each row so that no store or facts carry over.
        SetUp();
        runScene(row.scene);
        store->addBattleCard(placed(11));
        store->addBattleCard(placed(12));
        // Two rows name general 11 (500 then 700), and the row for gid 0 matches no card.
        run(10090, powerReply({powerRow(11, 500, 60), powerRow(0, 9, 9), powerRow(11, 700, 80)}));
        EXPECT_EQ(facts(), row.facts);
        EXPECT_EQ(store->getPlayerInfo().allpower, 12345);
        EXPECT_EQ(slotGeneral(0).power, 700) << "a later row for the same general wins";
        EXPECT_EQ(slotGeneral(0).battle_attrs.attack, 80);
        EXPECT_EQ(slotGeneral(0).battle_attrs.dodge, 8);
        EXPECT_EQ(slotGeneral(1).power, 0) << "no row names it";
    }
}

TEST_F(LineupDecoders, CompanionTeamsAreTheAskedPlayers) {
    startScripts();
    // The reply's first int 7 matches the player idx, so the team is the player's own.
    store->getPlayerInfo().idx = 7;
    store->setTeamFlag(7);
    store->addLittleFriendCard(placed(90));
    // Row fields: owner 3, position 2, gid 21, then three 16-bit values.
    const Bytes rows = list({join({i32(3), i16(2), i32(21), i16(1005), i16(1), i16(8)})});
    run(10167, join({i32(7), rows}));
    EXPECT_EQ(lastRequest(), 0);
    // For the player's own team no request is sent and the team flag is cleared.
    EXPECT_EQ(store->getTeamFlag(), 0);
    velkor::BattleCardInfo& own = store->getLittleFriendsCardInfo();
    ASSERT_EQ(own.getBattleComposeSize(), 1u);
    const GeneralInBattle& c = own.getBattleComposeByIndex(0).general;
    EXPECT_EQ(c.gid, 21);
    EXPECT_EQ(c.idx_owner, 3);
    EXPECT_EQ(c.pos_index, 2);
    EXPECT_EQ(c.degree, 1);
    EXPECT_EQ(c.attrs.attack, 100);

    store->setTeamFlag(5);
    run(10167, join({i32(8), rows}));
    // Another player's id stores the team as the other companions, sends 10079 and keeps the flag.
    EXPECT_EQ(lastRequest(), 10079);
    EXPECT_EQ(store->getTeamFlag(), 5);
    EXPECT_EQ(store->getOtherLittleFriendsCardInfo().getBattleComposeSize(), 1u);
    EXPECT_EQ(own.getBattleComposeSize(), 1u) << "the player's own companions stay";
}

TEST_F(LineupDecoders, ACompanionChangeRemovesOrPlacesByPosition) {
    velkor::BattleCardInfo& team = store->getLittleFriendsCardInfo();
    team.addGeneralInBattle(placed(21, 1));
    team.addGeneralInBattle(placed(22, 2));
    GeneralCardClint stored;
    stored.gid = 30;
    stored.level = 12;
    store->addGeneralCard(stored);

    // Body: an i16, a position, a gid and an i16; gid 0 removes whoever stands at that position.
    run(10168, join({i16(0), i16(5), i32(0), i16(2)}));
    EXPECT_EQ(team.getBattleComposeSize(), 2u) << "no companion stands at 5";
    run(10168, join({i16(0), i16(1), i32(0), i16(2)}));
    ASSERT_EQ(team.getBattleComposeSize(), 1u);
    EXPECT_EQ(team.getBattleComposeByIndex(0).general.gid, 22);
    // A removal emits the broadcast fact and asks for the power.
    EXPECT_EQ(facts(), Facts{"onBoardCastEquipment"});
    EXPECT_EQ(lastRequest(), 10090);

    // A non-zero gid places that general at the position, replacing 22 and copying level 12 from
    // the stored card 30.
    run(10168, join({i16(0), i16(2), i32(30), i16(3)}));
    ASSERT_EQ(team.getBattleComposeSize(), 1u);
    EXPECT_EQ(team.getBattleComposeByPos(2).general.gid, 30);
    EXPECT_EQ(team.getBattleComposeByPos(2).general.level, 12);
}

TEST_F(LineupDecoders, BattleValuesAndSkills) {
    store->addBattleCard(placed(11));
    // Seeds three skills so the reply can be seen replacing the list.
    store->getBattleGeneralByIndex(0).skill_tids = {1, 2, 3};
    run(10025, join({i32(11), battleValues(), list({i16(6001), i16(6002)})}));
    EXPECT_EQ(facts(), Facts{"onCalculateEffect"});
    EXPECT_EQ(slotGeneral(0).skill_tids, (std::vector<int16_t>{6001, 6002}));
    // Gid 12 is not in the team, so the skills of 11 stay, yet the fact is still emitted.
    run(10025, join({i32(12), battleValues(), list({i16(6003)})}));
    EXPECT_EQ(facts(), Facts{"onCalculateEffect"});
    EXPECT_EQ(slotGeneral(0).skill_tids.size(), 2u);

    // The list reply stores one addition per entry on the scene, even when the entry has no
    // skills.
    run(10031, list({join({i32(11), battleValues(), list({i16(6001)})}), join({i32(12), battleValues(), list({})})}));
    EXPECT_EQ(facts(), Facts{"onCalculateEffectlists 2"});
    ASSERT_EQ(scene5->additions.size(), 2u);
    const GeneralAddition& a = scene5->additions[0];
    EXPECT_EQ(a.gid, 11);
    EXPECT_EQ(a.attack, 1);
    EXPECT_EQ(a.defense, -2) << "sign-extended";
    EXPECT_EQ(a.dodge, 8);
    EXPECT_EQ(a.hitRate, 0);
    EXPECT_EQ(scene5->additions[1].gid, 12);
}

TEST_F(LineupDecoders, ShortFramesStopBeforeAnyNotice) {
    // Each named fact must not appear after a cut, and the later checks show that no request was
    // sent.
    expectEveryCutFails(10003, list({shortRow(11, 1, 4)}), "onGetGeneralInbattle 11 4 0");
    EXPECT_EQ(lastRequest(), 0);
    expectEveryCutFails(10177, list({longRow(11, 3)}), "onGetGeneralInbattle 11 3 2");
    EXPECT_EQ(lastRequest(), 0);
    expectEveryCutFails(10018, join({i32(43), i16(3003), i16(2), i16(9), i32(50)}), "");
    EXPECT_EQ(store->getCurrentFormationCard().gid, 0);
    expectEveryCutFails(10020, join({i32(701), i16(2003), i16(3), i16(4), i32(5), i16(1), i32(11)}),
                        "onBoardCastEquipmentDone");
    expectEveryCutFails(10021, join({i32(11), i16(1), i32(0), i32(702), i16(2003), i16(2), i16(3), i32(4)}), "");
    EXPECT_EQ(lastRequest(), 0);
    expectEveryCutFails(10090, powerReply({powerRow(11, 500, 60)}), "reLoadPlayerInfo");
    EXPECT_EQ(store->getPlayerInfo().allpower, 0);
    expectEveryCutFails(10156, i32(11), "");
    expectEveryCutFails(10167, join({i32(8), list({join({i32(3), i16(2), i32(21), i16(1005), i16(1), i16(8)})})}), "");
    EXPECT_EQ(lastRequest(), 0);
    // These three only log.
    expectEveryCutFails(10168, join({i16(0), i16(1), i32(0), i16(2)}), "onBoardCastEquipment", true);
    expectEveryCutFails(10025, join({i32(11), battleValues(), list({i16(6001)})}), "onCalculateEffect", true);
    expectEveryCutFails(10031, list({join({i32(11), battleValues(), list({i16(6001)})})}), "onCalculateEffectlists 1",
                        true);
}

}  // namespace
}  // namespace decoders_test
