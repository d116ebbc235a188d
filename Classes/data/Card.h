#ifndef VELKOR_DATA_CARD_H
#define VELKOR_DATA_CARD_H

#include <cstdint>
#include <map>
#include <vector>

// The card data family. The server sends a card's identity and growth values
// (gid, owner, template id, star, level, experience, degree, equipment worn);
// names, texts, images and attribute values come from the rule scripts by
// template id. Each layer adds one source of values:
//   Card and its four kinds           numbers from the wire and the scripts
//   *Client (GeneralCardClint, ...)   client state of a stored card
//   velkor::*Ex                       display texts in fixed buffers, fates
//   GeneralInBattle, BattleCardEx     the place of a general in its team
// Every record copies member-wise (containers deeply). The classes are
// polymorphic for their destructor only; the kind is read from card_type.
// Text buffers hold NUL-terminated UTF-8; fill them with velkor::copyText.

// Card kinds and equipment kinds.
enum CardKind : int16_t { kCardNone = 0, kCardGeneral = 1, kCardEquip = 2, kCardSkill = 3, kCardFormation = 4 };
enum EquipKind : int { kEquipWeapon = 1, kEquipArmor, kEquipMount, kEquipAmulet, kEquipBookOfWar, kEquipMagicWeapon };
constexpr int kEquipKindCount = 6;

struct gameAttribute {
    int32_t attack = 0;
    int32_t defense = 0;
    int32_t magicpower = 0;
    int32_t magicdefense = 0;
    int32_t quickattack = 0;
    int32_t healthpower = 0;
    int32_t criticalattack = 0;
    int32_t dodge = 0;
    int32_t hitRate = 0;
    int32_t tough = 0;
};

// Gid and template id of a card worn or used (gid 0: the slot is empty).
struct IDX_GROUP {
    int32_t gid = 0;
    int32_t tid = 0;
};

// Star and level of the equipment worn in one slot.
struct STAR_LEVEL_GROUP {
    int32_t star = 0;
    int16_t level = 0;
};

struct GeneralAddition {
    int32_t gid = 0;
    int32_t attack = 0;
    int32_t defense = 0;
    int32_t magicpower = 0;
    int32_t magicdefense = 0;
    int32_t quickattack = 0;
    int32_t healthpower = 0;
    int32_t criticalattack = 0;
    int32_t dodge = 0;
    int32_t hitRate = 0;
    int32_t tough = 0;
    int32_t spare = 0;

    // Adds the ten bonus values of other into this record; gid and spare stay.
    GeneralAddition& operator+(const GeneralAddition& other);
};

namespace velkor {
// One fate of a general: texts from the script's fate table and the template
// ids of the generals the fate needs.
struct ITEM_CHOSEN {
    char chosen_name[64] = {};
    char chosen_explanation[1024] = {};
    char description[1024] = {};
    std::vector<uint32_t> chosen_tids;
};
}  // namespace velkor

class Card {
public:
    Card() = default;
    Card(const Card&) = default;
    Card& operator=(const Card&) = default;
    virtual ~Card() = default;

    int32_t idx_owner = 0;
    int32_t gid = 0;
    int32_t exp = 0;
    int32_t maxexp = 0;
    int32_t maxbeforeexp = 0;
    int32_t sellsliver = 0;
    int16_t tid = 0;
    int16_t star = 1;
    int16_t degree = 0;
    int16_t level = 1;
    int32_t costsliver = 0;
    int32_t eatexp = 0;
    int16_t card_type = kCardNone;
    int32_t upusesliver = 0;
    int16_t state = 0;
    int16_t isLock = 0;  // 1: locked by the player, kept out of smelting

protected:
    explicit Card(int16_t type) : card_type(type) {}
};

class GeneralCard : public Card {
public:
    GeneralCard() : Card(kCardGeneral) {}

    gameAttribute attrs;
    int16_t max_class = 0;
    int16_t max_star = 0;
    int32_t normalskillTid = 0;
    int32_t initiativeskillid = 0;
    std::vector<int16_t> skill_tids;
    IDX_GROUP weapon;
    IDX_GROUP armor;
    IDX_GROUP mount;
    IDX_GROUP amulet;
    IDX_GROUP bookofwar;
    IDX_GROUP magicweapon;
    int32_t reserved = 0;

    // The equipment slot of an equipment kind (1 to 6), null for other kinds.
    IDX_GROUP* equipSlot(int kind);
};

class GeneralCardClint : public GeneralCard {
public:
    GeneralAddition bonus;
    STAR_LEVEL_GROUP weaponStarLevel;
    STAR_LEVEL_GROUP armorStarLevel;
    STAR_LEVEL_GROUP mountStarLevel;
    STAR_LEVEL_GROUP amuletStarLevel;
    STAR_LEVEL_GROUP bookofwarStarLevel;
    STAR_LEVEL_GROUP magicweaponStarLevel;

    // The star-and-level pair of an equipment kind (1 to 6), null otherwise.
    STAR_LEVEL_GROUP* equipStarLevel(int kind);
};

class EquipCard : public Card {
public:
    EquipCard() : Card(kCardEquip) {}

    uint8_t kind = kEquipWeapon;
    gameAttribute attrs;
};

class EquipCardClient : public EquipCard {
public:
    int32_t status = 0;
};

class SkillCard : public Card {
public:
    SkillCard() : Card(kCardSkill) {}

    gameAttribute attrs;
};

class SkillCardClient : public SkillCard {
public:
    int32_t status = 0;
};

class FormationCard : public Card {
public:
    FormationCard() : Card(kCardFormation) {}
};

class FormationCardClient : public FormationCard {
public:
    int32_t pos[10] = {};
    int16_t row1type1 = 0;
    int32_t row1type1value = 0;
    int16_t row2type1 = 0;
    int32_t row2type1value = 0;
    int16_t row3type1 = 0;
    int32_t row3type1value = 0;
};

namespace velkor {

class GeneralCardEx : public GeneralCardClint {
public:
    char name[16] = {};
    int32_t general_profession = 0;
    int16_t general_country_short = 0;
    char general_country[128] = {};
    char general_country_image[64] = {};
    char general_introduce[512] = {};
    char general_small_image[64] = {};
    char general_large_image[64] = {};
    char general_image[64] = {};
    char general_medium_image[64] = {};
    std::map<uint32_t, ITEM_CHOSEN> fates;
};

class EquipCardEx : public EquipCardClient {
public:
    char name[64] = {};
    char introduce[512] = {};
    char small_image[64] = {};
    char image[64] = {};
    std::map<uint32_t, ITEM_CHOSEN> chosen;
    int32_t suittid = 0;
};

class SkillCardEx : public SkillCardClient {
public:
    char effect1[64] = {};
    int32_t effectvalue1 = 0;
    char effect2[64] = {};
    int32_t effectvalue2 = 0;
    char name[64] = {};
    char introduce[512] = {};
    char effectDescription[68] = {};
    char small_image[64] = {};
    char image[64] = {};
};

class FormationCardEx : public FormationCardClient {
public:
    char name[64] = {};
    char introduce[512] = {};
    char small_image[64] = {};
    char image[64] = {};
};

}  // namespace velkor

// A general as placed in a team.
class GeneralInBattle : public GeneralCardClint {
public:
    gameAttribute battle_attrs;
    int32_t power = 0;  // the server's power value of the general
    IDX_GROUP formation;
    int16_t pos_formation = 0;
    int16_t pos_index = 0;
};

namespace velkor {
// A general of a team shown with its texts.
class BattleCardEx : public GeneralCardEx {
public:
    IDX_GROUP formation;
    int16_t pos_formation = 0;
    int16_t pos_index = 0;
};
}  // namespace velkor

// A material, soul or fragment card of the robbery and exchange screens.
struct MaterialCard {
    MaterialCard();

    int16_t values[9] = {};
    char name[128];
    char image[64];

    // Display order: larger values[6] first, then larger values[3].
    bool operator>(const MaterialCard& other) const;
};

// Default display values for a template id the scripts do not know. Only the
// general's default changes a number: its tid becomes 1.
namespace velkor {
void fillDefaultCard(GeneralCardEx& card, int tid);
void fillDefaultCard(EquipCardEx& card, int tid);
void fillDefaultCard(FormationCardEx& card, int tid);
void fillDefaultCard(SkillCardEx& card, int tid);
}  // namespace velkor

#endif
