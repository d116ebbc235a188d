/*
 * Implements the card helpers: summing of general bonuses, lookup of a general's equipment slot
 * and of its star-and-level pair by equipment kind, MaterialCard's default texts and display
 * order, and the fallback display values for template ids the scripts do not know. Both equipment
 * lookups map kind 1 to 6 onto a six-entry member-pointer table at index kind - 1, in the order
 * weapon, armor, mount, amulet, book of war, magic weapon. Every fallback writes the name as
 * "TID:<tid>".
 */
#include "data/Card.h"

#include <cstdio>

#include "data/TextField.h"

// The left operand is the one changed and returned, so a + b + c accumulates both b and c into a.
GeneralAddition& GeneralAddition::operator+(const GeneralAddition& other) {
    attack += other.attack;
    defense += other.defense;
    magicpower += other.magicpower;
    magicdefense += other.magicdefense;
    quickattack += other.quickattack;
    healthpower += other.healthpower;
    criticalattack += other.criticalattack;
    dodge += other.dodge;
    hitRate += other.hitRate;
    tough += other.tough;
    return *this;
}

IDX_GROUP* GeneralCard::equipSlot(int kind) {
    // The table order must follow EquipKind's values, since the index is kind - 1: kEquipMount (3)
    // reads kSlots[2], the mount slot.
    static constexpr IDX_GROUP GeneralCard::*kSlots[kEquipKindCount] = {
        &GeneralCard::weapon, &GeneralCard::armor,     &GeneralCard::mount,
        &GeneralCard::amulet, &GeneralCard::bookofwar, &GeneralCard::magicweapon};
    // Kind 0 or 7 would index outside the six entries, so it is refused before the lookup.
    if (kind < kEquipWeapon || kind > kEquipMagicWeapon) return nullptr;
    return &(this->*kSlots[kind - 1]);
}

STAR_LEVEL_GROUP* GeneralCardClint::equipStarLevel(int kind) {
    // Same order as equipSlot's table, so both lookups name the same piece of equipment for a
    // kind.
    static constexpr STAR_LEVEL_GROUP GeneralCardClint::*kSlots[kEquipKindCount] = {
        &GeneralCardClint::weaponStarLevel, &GeneralCardClint::armorStarLevel,
        &GeneralCardClint::mountStarLevel,  &GeneralCardClint::amuletStarLevel,
        &GeneralCardClint::bookofwarStarLevel, &GeneralCardClint::magicweaponStarLevel};
    if (kind < kEquipWeapon || kind > kEquipMagicWeapon) return nullptr;
    return &(this->*kSlots[kind - 1]);
}

MaterialCard::MaterialCard() {
    velkor::copyText(name, "default", "MaterialCard.name");
    velkor::copyText(image, "default", "MaterialCard.image");
}

// Example: values[6] of 5 against 3 puts the first ahead whatever values[3] holds; equal values[6]
// falls back to values[3]; a full tie is false both ways, so tied cards count as equivalent.
bool MaterialCard::operator>(const MaterialCard& other) const {
    if (values[6] != other.values[6]) return values[6] > other.values[6];
    return values[3] > other.values[3];
}

namespace velkor {
namespace {

constexpr const char* kUnknown = "未知";

// The name shown for an unknown template.
template <std::size_t N>
void writeTidName(char (&name)[N], int tid) {
    // snprintf cuts at N - 1 bytes and always ends with NUL; tid 42 gives "TID:42".
    std::snprintf(name, N, "TID:%d", tid);
}

// The four texts every non-general default writes.
template <typename CardEx>
void fillDefaultTexts(CardEx& card, int tid, const char* image, const char* smallImage) {
    writeTidName(card.name, tid);
    copyText(card.introduce, kUnknown, "card.introduce");
    copyText(card.image, image, "card.image");
    copyText(card.small_image, smallImage, "card.small_image");
}

}  // namespace

void fillDefaultCard(GeneralCardEx& card, int tid) {
    writeTidName(card.name, tid);
    copyText(card.general_country, kUnknown, "general_country");
    copyText(card.general_introduce, kUnknown, "general_introduce");
    copyText(card.general_country_image, "UI_button_gongyong002.png", "general_country_image");
    copyText(card.general_large_image, "C_G_L_0001.png", "general_large_image");
    copyText(card.general_small_image, "C_G_S_0001.png", "general_small_image");
    copyText(card.general_medium_image, "C_G_M_0001.png", "general_medium_image");
    copyText(card.general_image, "C_G_Z_0001.png", "general_image");
    // The tid argument survives only in the name text.
    card.tid = 1;
}

void fillDefaultCard(EquipCardEx& card, int tid) {
    // Each kind differs from the others only in its pair of large and small image files.
    fillDefaultTexts(card, tid, "C_Z_L_3014.png", "C_Z_S_3014.png");
}

void fillDefaultCard(FormationCardEx& card, int tid) {
    fillDefaultTexts(card, tid, "C_A_L_7014.png", "C_A_S_7014.png");
}

void fillDefaultCard(SkillCardEx& card, int tid) {
    fillDefaultTexts(card, tid, "C_S_L_6013.png", "C_S_S_6013.png");
}

}  // namespace velkor
