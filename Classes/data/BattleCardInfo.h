#ifndef VELKOR_DATA_BATTLECARDINFO_H
#define VELKOR_DATA_BATTLECARDINFO_H

#include <cstdint>
#include <vector>

#include "data/Card.h"

// A team: the player's line-up, the companions, or another player's of
// either. An ordered list of slots, each a general placed in the team with
// the equipment it wears (at most one card per equipment kind).
// "index" is a slot's place in the list, "position" its general's pos_index.
// Look-ups never fail: a missing slot answers one shared empty slot, which
// callers must not change, and finders answer -1.
namespace velkor {

struct BATTLE_COMPOSE {
    GeneralInBattle general;
    std::vector<EquipCardEx> equips;
};

class BattleCardInfo {
public:
    unsigned getBattleComposeSize() const { return static_cast<unsigned>(m_slots.size()); }
    void addGeneralInBattle(const GeneralInBattle& general);
    void clearBattleCompose() { m_slots.clear(); }

    BATTLE_COMPOSE& getBattleComposeByIndex(unsigned index);
    BATTLE_COMPOSE& getBattleComposeByPos(int pos);
    GeneralCardClint& getGeneralByIndex(unsigned index) { return getBattleComposeByIndex(index).general; }
    GeneralCardClint& getGeneralByPos(int pos) { return getBattleComposeByPos(pos).general; }
    gameAttribute& getBattleAttributeByIndex(unsigned index) { return getBattleComposeByIndex(index).general.battle_attrs; }

    int findIndexByGid(int gid) const;
    int findIndexByEquipGid(int equipGid) const;
    int setGeneralStateByGid(int gid, int value);

    // Takes off the worn card with that gid and empties its kind's slot.
    bool takeOffEquipByIndex(unsigned index, int equipGid);
    // -1 when no slot holds the general.
    int takeOffEquipByGid(int gid, int equipGid);
    // Copies the first card of the kind that the slot wears; out stays when none.
    void getEquipByKind(EquipCardEx& out, unsigned index, int kind);
    // Completes a copy of the card from the scripts (the store's equipment
    // fill) and puts it on the slot's general by its kind.
    void setEquipByIndex(unsigned index, const EquipCard& card);
    void setEquipByGid(int gid, const EquipCard& card);
    // Puts an already completed card on the slot's general by its kind.
    void wearEquip(unsigned index, const EquipCardEx& card);

    // Copies the slot's general into out, computes its bonuses and fills its
    // fates; the detail form also copies the general's place in the team.
    void getGeneralInBattleByIndex(GeneralCardEx& out, unsigned index);
    void getGeneralInBattleByPos(GeneralCardEx& out, int pos);
    void getGeneralInBattleDetail(BattleCardEx& out, unsigned index);
    // Refills a general of this team from the scripts and computes its
    // bonuses: equipment, then fates over the companions and team (the
    // player's own on the line-up scene, the other player's elsewhere), then
    // the formation of its slot.
    void calcGeneralAddition(GeneralCardEx& general);

    void delBattleComposeByGid(int gid);
    // Replaces the slot at a position (same index) or appends a new slot.
    void updateBattleCompose(int pos, const GeneralInBattle& general);

    // Stores the level and counts the unlocked team slots: the thresholds
    // (levels at which each further slot opens) not above the level, from
    // the first, ending at the first threshold above it or at a zero entry.
    void setPlayerLevel(int level, const int32_t (&thresholds)[10]);
    // The same with the thresholds of the player script.
    void setPlayerLevel(int level);
    int getPlayerLevel() const { return m_playerLevel; }
    int getWariorMax() const { return m_wariorMax; }

    void setPlayerNick(const char* nick);
    const char* getPlayerNick() const { return m_playerNick; }
    bool isStateTeam() const { return m_teamState == 1; }
    void setStateTeam() { m_teamState = 1; }

private:
    std::vector<BATTLE_COMPOSE> m_slots;
    int32_t m_teamState = 0;
    int32_t m_playerLevel = 0;
    int32_t m_wariorMax = 0;
    char m_playerNick[64] = {};
};

}  // namespace velkor

#endif
