/*
 * Checks the player's team, a list of slots that each pair a placed general with its worn
 * equipment, together with the owner's level, nick and team flag. Slots are found by list index,
 * board position or general gid, and every miss returns one shared empty slot. Wearing equipment
 * writes both the slot's equipment list and the general's per-kind fields, where kind 1 is the
 * weapon, 2 the armor and 3 the mount. Taking equipment off clears both.
 */
#include "data/BattleCardInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

GeneralInBattle placed(int gid, int pos) {
    GeneralInBattle g;
    g.gid = gid;
    g.pos_index = static_cast<int16_t>(pos);
    return g;
}

velkor::EquipCardEx equip(int gid, int kind, int star = 2, int level = 3) {
    velkor::EquipCardEx card;
    card.gid = gid;
    // The template id is the gid plus 1000, so the tests can check that the tid travels with the
    // card.
    card.tid = static_cast<int16_t>(gid + 1000);
    card.kind = static_cast<uint8_t>(kind);
    card.star = static_cast<int16_t>(star);
    card.level = static_cast<int16_t>(level);
    return card;
}

TEST(BattleCardInfo, MissingSlotsAnswerOneSharedEmptySlot) {
    velkor::BattleCardInfo team;
    team.addGeneralInBattle(placed(1, 4));
    // -1 cast to unsigned is the largest index; like index 1 in a one-slot team, it misses.
    velkor::BATTLE_COMPOSE& a = team.getBattleComposeByIndex(static_cast<unsigned>(-1));
    velkor::BATTLE_COMPOSE& b = team.getBattleComposeByIndex(1);
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(&team.getBattleComposeByPos(9), &a);
    EXPECT_EQ(team.getBattleComposeByPos(4).general.gid, 1);
}

TEST(BattleCardInfo, ASecondCardOfAKindReplacesTheFirst) {
    velkor::BattleCardInfo team;
    team.addGeneralInBattle(placed(1, 1));
    team.wearEquip(0, equip(10, 1));
    // A second kind-1 card, gid 11, takes the first card's place in the list, and its star 5 and
    // level 7 go to weaponStarLevel; kind 2 adds a second list entry as armor.
    team.wearEquip(0, equip(11, 1, 5, 7));
    team.wearEquip(0, equip(12, 2));
    const auto& slot = team.getBattleComposeByIndex(0);
    ASSERT_EQ(slot.equips.size(), 2u);
    EXPECT_EQ(slot.equips[0].gid, 11);
    EXPECT_EQ(slot.general.weapon.gid, 11);
    EXPECT_EQ(slot.general.weapon.tid, 1011);
    EXPECT_EQ(slot.general.weaponStarLevel.star, 5);
    EXPECT_EQ(slot.general.weaponStarLevel.level, 7);
    EXPECT_EQ(slot.general.armor.gid, 12);
}

TEST(BattleCardInfo, AKindOutsideOneToSixChangesNoSlot) {
    velkor::BattleCardInfo team;
    team.addGeneralInBattle(placed(1, 1));
    // Kind 9 fills none of the per-kind fields checked here.
    team.wearEquip(0, equip(10, 9));
    const auto& slot = team.getBattleComposeByIndex(0);
    EXPECT_EQ(slot.general.weapon.gid, 0);
    EXPECT_EQ(slot.general.magicweapon.gid, 0);
}

TEST(BattleCardInfo, TakingOffClearsTheKindsSlot) {
    velkor::BattleCardInfo team;
    team.addGeneralInBattle(placed(1, 1));
    team.wearEquip(0, equip(10, 3));
    // An unknown equipment gid returns false and leaves the list unchanged.
    EXPECT_FALSE(team.takeOffEquipByIndex(0, 99));
    EXPECT_EQ(team.getBattleComposeByIndex(0).equips.size(), 1u);
    EXPECT_TRUE(team.takeOffEquipByIndex(0, 10));
    const auto& slot = team.getBattleComposeByIndex(0);
    EXPECT_TRUE(slot.equips.empty());
    EXPECT_EQ(slot.general.mount.gid, 0);
    EXPECT_EQ(slot.general.mountStarLevel.star, 0);
}

TEST(BattleCardInfo, UnlockedSlotsByLevel) {
    // The remaining entries are zero. Level 5 passes only threshold 1; level 10 passes 1 and 10,
    // because equal counts; level 50 passes 1, 10 and 20; level 0 passes none.
    const int32_t thresholds[10] = {1, 10, 20, 0};
    struct Case { int level, slots; };
    const Case cases[] = {{5, 1}, {10, 2}, {50, 3}, {0, 0}};
    velkor::BattleCardInfo team;
    for (const auto& c : cases) {
        team.setPlayerLevel(c.level, thresholds);
        EXPECT_EQ(team.getWariorMax(), c.slots) << "level " << c.level;
        EXPECT_EQ(team.getPlayerLevel(), c.level);
    }
    const int32_t noThresholds[10] = {};
    team.setPlayerLevel(3, noThresholds);
    // With an all-zero table the team still gets one slot.
    EXPECT_EQ(team.getWariorMax(), 1);
}

TEST(BattleCardInfo, ReplacingACompanionByPosition) {
    velkor::BattleCardInfo team;
    team.addGeneralInBattle(placed(1, 1));
    team.addGeneralInBattle(placed(2, 2));
    team.wearEquip(1, equip(10, 1));
    // Position 2 has a slot, so it is replaced in place by gid 3 and its worn equipment is
    // dropped; position 5 has none, so a slot is appended.
    team.updateBattleCompose(2, placed(3, 2));
    EXPECT_EQ(team.getBattleComposeSize(), 2u);
    EXPECT_EQ(team.getBattleComposeByIndex(1).general.gid, 3);
    EXPECT_TRUE(team.getBattleComposeByIndex(1).equips.empty());
    team.updateBattleCompose(5, placed(4, 5));
    EXPECT_EQ(team.getBattleComposeSize(), 3u);
    team.delBattleComposeByGid(1);
    // After gid 1's slot is removed, the later slots move down one index.
    EXPECT_EQ(team.findIndexByGid(3), 0);
}

TEST(BattleCardInfo, StateByGidAndTeamFlag) {
    velkor::BattleCardInfo team;
    EXPECT_FALSE(team.isStateTeam());
    team.setStateTeam();
    EXPECT_TRUE(team.isStateTeam());
    team.addGeneralInBattle(placed(7, 1));
    EXPECT_EQ(team.setGeneralStateByGid(7, 2), 0);
    // 0 means the gid was found, and -1 means no slot holds it.
    EXPECT_EQ(team.setGeneralStateByGid(8, 2), -1);
    EXPECT_EQ(team.getBattleComposeByIndex(0).general.state, 2);
}

TEST(BattleCardInfo, EquipmentOfAKind) {
    velkor::BattleCardInfo team;
    team.addGeneralInBattle(placed(7, 1));
    team.wearEquip(0, equip(10, 4));
    velkor::EquipCardEx out = equip(1, 1);
    // No kind-2 equipment is worn, so out keeps the gid 1 it came in with.
    team.getEquipByKind(out, 0, 2);
    EXPECT_EQ(out.gid, 1);
    team.getEquipByKind(out, 0, 4);
    EXPECT_EQ(out.gid, 10);
}

TEST(BattleCardInfo, OwnerNickIsCutToItsBuffer) {
    velkor::BattleCardInfo team;
    const std::string nick(100, 'n');
    team.setPlayerNick(nick.c_str());
    // Of the 100 characters given, 63 are kept.
    EXPECT_EQ(std::string(team.getPlayerNick()).size(), 63u);
}

}  // namespace
