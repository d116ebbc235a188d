/*
 * Checks the card value types: their default star, level, kind and type codes, the in-place
 * addition of general bonuses, deep copying of fate lists, the display ordering of material cards,
 * and the placeholder text and images that fillDefaultCard writes for templates with no data.
 */
#include "data/Card.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Card, DefaultsAndKinds) {
    Card card;
    EXPECT_EQ(card.star, 1);
    EXPECT_EQ(card.level, 1);
    EXPECT_EQ(card.card_type, 0);
    EquipCard equip;
    EXPECT_EQ(equip.kind, 1);
    // The type codes are general 1, equipment 2, skill 3 and formation 4; battle cards share the
    // general's 1.
    EXPECT_EQ(equip.card_type, 2);
    EXPECT_EQ(velkor::GeneralCardEx{}.card_type, 1);
    EXPECT_EQ(velkor::SkillCardEx{}.card_type, 3);
    EXPECT_EQ(velkor::FormationCardEx{}.card_type, 4);
    EXPECT_EQ(velkor::BattleCardEx{}.card_type, 1);
}

TEST(Card, AdditionSumsTheTenBonusesOnly) {
    GeneralAddition target;
    target.gid = 5;
    target.spare = 6;
    target.attack = 1;
    GeneralAddition other;
    other.gid = 9;
    other.spare = 9;
    other.attack = 2;
    other.tough = 3;
    other.magicdefense = 4;
    // The operator adds into its left operand, so target itself changes even though the result is
    // unused; gid and spare are left alone.
    target + other;
    EXPECT_EQ(target.gid, 5);
    EXPECT_EQ(target.spare, 6);
    EXPECT_EQ(target.attack, 3);
    EXPECT_EQ(target.tough, 3);
    EXPECT_EQ(target.magicdefense, 4);
}

TEST(Card, CopiedGeneralOwnsItsFates) {
    velkor::GeneralCardEx card;
    card.fates[1].chosen_tids = {10, 11};
    velkor::GeneralCardEx copy = card;
    // Growing the copy's list and adding key 2 touch only the copy.
    copy.fates[1].chosen_tids.push_back(12);
    copy.fates[2];
    EXPECT_EQ(card.fates.size(), 1u);
    EXPECT_EQ(card.fates[1].chosen_tids.size(), 2u);
}

TEST(Card, MaterialDisplayOrder) {
    MaterialCard a, b;
    EXPECT_STREQ(a.name, "default");
    a.values[6] = 2;
    b.values[6] = 1;
    b.values[3] = 9;
    // Index 6 outranks index 3: 2 beats 1 even though b holds 9 at index 3.
    EXPECT_TRUE(a > b);
    b.values[6] = 2;
    // With index 6 tied, b's larger value at index 3 puts b ahead.
    EXPECT_TRUE(b > a);
    // The comparison is strict.
    EXPECT_FALSE(a > a);
}

TEST(Card, DefaultDisplayValuesForUnknownTemplates) {
    velkor::GeneralCardEx general;
    general.tid = 4321;
    velkor::fillDefaultCard(general, 4321);
    EXPECT_STREQ(general.name, "TID:4321");
    EXPECT_EQ(general.tid, 1);
    EXPECT_STREQ(general.general_country, "未知");
    EXPECT_STREQ(general.general_large_image, "C_G_L_0001.png");

    struct Case { const char* name; std::string image, small; };
    velkor::EquipCardEx equip;
    equip.tid = 7;
    velkor::fillDefaultCard(equip, 7);
    velkor::FormationCardEx formation;
    velkor::fillDefaultCard(formation, 8);
    velkor::SkillCardEx skill;
    velkor::fillDefaultCard(skill, 9);
    EXPECT_EQ(equip.tid, 7);  // only the general's default changes a number
    EXPECT_STREQ(equip.name, "TID:7");
    EXPECT_STREQ(equip.image, "C_Z_L_3014.png");
    EXPECT_STREQ(formation.small_image, "C_A_S_7014.png");
    EXPECT_STREQ(skill.image, "C_S_L_6013.png");
    EXPECT_STREQ(skill.introduce, "未知");

    // "TID:" plus a sign and ten digits makes 15 characters.
    velkor::fillDefaultCard(general, -2147483647 - 1);  // the longest name still fits
    EXPECT_STREQ(general.name, "TID:-2147483648");
}

}  // namespace
