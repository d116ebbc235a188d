#include "data/BattleCardInfo.h"

#include <algorithm>

#include "data/TextField.h"

namespace velkor {
namespace {

BATTLE_COMPOSE& emptySlot() {
    static BATTLE_COMPOSE slot;
    return slot;
}

}  // namespace

void BattleCardInfo::addGeneralInBattle(const GeneralInBattle& general) {
    m_slots.push_back(BATTLE_COMPOSE{general, {}});
}

BATTLE_COMPOSE& BattleCardInfo::getBattleComposeByIndex(unsigned index) {
    return index < m_slots.size() ? m_slots[index] : emptySlot();
}

BATTLE_COMPOSE& BattleCardInfo::getBattleComposeByPos(int pos) {
    for (auto& slot : m_slots)
        if (slot.general.pos_index == pos) return slot;
    return emptySlot();
}

int BattleCardInfo::findIndexByGid(int gid) const {
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].general.gid == gid) return static_cast<int>(i);
    return -1;
}

int BattleCardInfo::findIndexByEquipGid(int equipGid) const {
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        for (const auto& equip : m_slots[i].equips)
            if (equip.gid == equipGid) return static_cast<int>(i);
    return -1;
}

int BattleCardInfo::setGeneralStateByGid(int gid, int value) {
    const int index = findIndexByGid(gid);
    if (index >= 0) m_slots[index].general.state = static_cast<int16_t>(value);
    return index;
}

bool BattleCardInfo::takeOffEquipByIndex(unsigned index, int equipGid) {
    if (index >= m_slots.size()) return false;
    auto& slot = m_slots[index];
    auto it = std::find_if(slot.equips.begin(), slot.equips.end(),
                           [equipGid](const EquipCardEx& e) { return e.gid == equipGid; });
    if (it == slot.equips.end()) return false;
    if (IDX_GROUP* worn = slot.general.equipSlot(it->kind)) *worn = IDX_GROUP{};
    if (STAR_LEVEL_GROUP* starLevel = slot.general.equipStarLevel(it->kind)) *starLevel = STAR_LEVEL_GROUP{};
    slot.equips.erase(it);
    return true;
}

int BattleCardInfo::takeOffEquipByGid(int gid, int equipGid) {
    const int index = findIndexByGid(gid);
    if (index < 0) return -1;
    return takeOffEquipByIndex(static_cast<unsigned>(index), equipGid) ? 1 : 0;
}

void BattleCardInfo::getEquipByKind(EquipCardEx& out, unsigned index, int kind) {
    if (index >= m_slots.size()) return;
    for (const auto& equip : m_slots[index].equips) {
        if (equip.kind == kind) {
            out = equip;
            return;
        }
    }
}

void BattleCardInfo::wearEquip(unsigned index, const EquipCardEx& card) {
    if (index >= m_slots.size()) return;
    auto& slot = m_slots[index];
    if (IDX_GROUP* worn = slot.general.equipSlot(card.kind)) *worn = IDX_GROUP{card.gid, card.tid};
    if (STAR_LEVEL_GROUP* starLevel = slot.general.equipStarLevel(card.kind))
        *starLevel = STAR_LEVEL_GROUP{card.star, card.level};
    auto same = std::find_if(slot.equips.begin(), slot.equips.end(),
                             [&card](const EquipCardEx& e) { return e.kind == card.kind; });
    if (same == slot.equips.end())
        slot.equips.push_back(card);
    else
        *same = card;
}

void BattleCardInfo::delBattleComposeByGid(int gid) {
    const int index = findIndexByGid(gid);
    if (index >= 0) m_slots.erase(m_slots.begin() + index);
}

void BattleCardInfo::updateBattleCompose(int pos, const GeneralInBattle& general) {
    BATTLE_COMPOSE fresh{general, {}};
    for (auto& slot : m_slots) {
        if (slot.general.pos_index == pos) {
            slot = std::move(fresh);
            return;
        }
    }
    m_slots.push_back(std::move(fresh));
}

void BattleCardInfo::setPlayerLevel(int level, const int32_t (&thresholds)[10]) {
    m_playerLevel = level;
    int count = 0;
    for (int32_t threshold : thresholds) {
        if (threshold > level) break;
        if (threshold == 0 && count > 0) break;
        ++count;
    }
    m_wariorMax = count;
}

void BattleCardInfo::setPlayerNick(const char* nick) {
    copyText(m_playerNick, nick, "BattleCardInfo.playerNick");
}

}  // namespace velkor
