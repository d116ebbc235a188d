/*
 * Keeps a team as a vector of slots, each a placed general and the equipment cards it wears. It
 * answers look-ups by index, position, general gid or equipment gid. Equipment changes keep the
 * general's worn-id and star-level groups in step with the slot's card list, one card per kind.
 * Reading a general out copies it and runs calcGeneralAddition. That step takes base values from
 * the scripts through GameInfo, then adds equipment, fate and formation bonuses from the pair of
 * teams the running scene selects.
 */
#include "data/BattleCardInfo.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "data/TextField.h"

namespace velkor {
namespace {

BATTLE_COMPOSE& emptySlot() {
    // One static slot shared by every team. Because it is handed out by reference, a write through
    // it changes what every later missing look-up returns.
    static BATTLE_COMPOSE slot;
    return slot;
}

}  // namespace

void BattleCardInfo::addGeneralInBattle(const GeneralInBattle& general) {
    // Appends with no equipment and no check for a general already in the list.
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
    // The value is narrowed to int16_t. The answer is the slot index, or -1 when the general is
    // absent.
    if (index >= 0) m_slots[index].general.state = static_cast<int16_t>(value);
    return index;
}

bool BattleCardInfo::takeOffEquipByIndex(unsigned index, int equipGid) {
    if (index >= m_slots.size()) return false;
    auto& slot = m_slots[index];
    auto it = std::find_if(slot.equips.begin(), slot.equips.end(),
                           [equipGid](const EquipCardEx& e) { return e.gid == equipGid; });
    if (it == slot.equips.end()) return false;
    // The general's worn group and star-level group for the card's kind are reset. Kinds with no
    // group answer null and are skipped.
    if (IDX_GROUP* worn = slot.general.equipSlot(it->kind)) *worn = IDX_GROUP{};
    if (STAR_LEVEL_GROUP* starLevel = slot.general.equipStarLevel(it->kind)) *starLevel = STAR_LEVEL_GROUP{};
    slot.equips.erase(it);
    return true;
}

int BattleCardInfo::takeOffEquipByGid(int gid, int equipGid) {
    const int index = findIndexByGid(gid);
    if (index < 0) return -1;
    // 1 when the card came off, 0 when the general does not wear it, -1 when no slot holds the
    // general.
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

void BattleCardInfo::setEquipByIndex(unsigned index, const EquipCard& card) {
    if (index >= m_slots.size()) return;
    EquipCardEx completed;
    // Only the EquipCard part is copied in; GameInfo then fills the rest from the scripts. An
    // index out of range returns before any script look-up.
    static_cast<EquipCard&>(completed) = card;
    GameInfo::getInstance()->getEquipCardInfo(completed);
    wearEquip(index, completed);
}

void BattleCardInfo::setEquipByGid(int gid, const EquipCard& card) {
    const int index = findIndexByGid(gid);
    if (index >= 0) setEquipByIndex(static_cast<unsigned>(index), card);
}

void BattleCardInfo::wearEquip(unsigned index, const EquipCardEx& card) {
    if (index >= m_slots.size()) return;
    auto& slot = m_slots[index];
    if (IDX_GROUP* worn = slot.general.equipSlot(card.kind)) *worn = IDX_GROUP{card.gid, card.tid};
    if (STAR_LEVEL_GROUP* starLevel = slot.general.equipStarLevel(card.kind))
        *starLevel = STAR_LEVEL_GROUP{card.star, card.level};
    auto same = std::find_if(slot.equips.begin(), slot.equips.end(),
                             [&card](const EquipCardEx& e) { return e.kind == card.kind; });
    // A card of the same kind is replaced, so a slot never holds two cards of one kind.
    if (same == slot.equips.end())
        slot.equips.push_back(card);
    else
        *same = card;
}

namespace {

// The fate computation takes at most this many generals of a team.
constexpr std::size_t kFateTeamMax = 15;

// The fate ids of the fate text: each id is followed by "&".
void appendFateIds(const char* text, std::vector<int16_t>& out) {
    const char* piece = text;
    // Only text ended by "&" counts. Example: "12&34&" gives 12 and 34, while "12&34" gives only
    // 12.
    for (const char* amp = std::strchr(piece, '&'); amp; amp = std::strchr(piece, '&')) {
        out.push_back(static_cast<int16_t>(std::atoi(std::string(piece, amp).c_str())));
        piece = amp + 1;
    }
}

}  // namespace

void BattleCardInfo::calcGeneralAddition(GeneralCardEx& general) {
    GameInfo* store = GameInfo::getInstance();
    // When the scripts have no entry for the general, it takes the default card for its tid and no
    // bonuses are added.
    if (store->getGeneralInfoClient(general, general.tid, general.star, general.level, general.degree) != 0) {
        fillDefaultCard(general, general.tid);
        return;
    }
    store->flushequipmenteffect(general, general.bonus);

    const bool ownTeam = GameInfo::runningSceneId() == kSceneTeam;
    // The player's own teams are used only on the team scene; every other scene uses the other
    // player's teams.
    BattleCardInfo& companions = ownTeam ? store->getLittleFriendsCardInfo() : store->getOtherLittleFriendsCardInfo();
    BattleCardInfo& team = ownTeam ? store->getBattleCardInfo() : store->getOtherPlayerBattleCardInfo();
    const std::size_t wanted =
        std::min<std::size_t>(companions.m_slots.size() + team.m_slots.size(), kFateTeamMax);
    std::vector<const GeneralCard*> generals;
    std::vector<GeneralCard> empties;
    // Only when this team holds the general do real generals count: companions first, then the
    // team, up to wanted.
    if (findIndexByGid(general.gid) >= 0) {
        for (const BattleCardInfo* side : {&companions, &team})
            for (const auto& slot : side->m_slots)
                if (generals.size() < wanted) generals.push_back(&slot.general);
    } else {
        // The default generals are sized before any pointers are taken, so the vector does not
        // reallocate under them. It outlives the call that reads them.
        empties.resize(wanted);
        for (const auto& empty : empties) generals.push_back(&empty);
    }

    GeneralAddition fateBonus;
    // Zeroed so the search for "&" stops within the buffer even when nothing is written to it.
    char fateText[256] = {};
    int16_t length = 0;
    store->intothe_fate(general.gid, general.attrs, generals, fateBonus, fateText, sizeof fateText, length);
    appendFateIds(fateText, general.skill_tids);

    const int index = findIndexByGid(general.gid);
    // The formation bonus applies only to a general found in this team.
    if (index >= 0) store->intotheformation(GeneralInBattle(m_slots[index].general), fateBonus);
    general.bonus + fateBonus;
}

void BattleCardInfo::getGeneralInBattleByIndex(GeneralCardEx& out, unsigned index) {
    // Only the GeneralCardClint part comes from the slot. An index past the end copies the shared
    // empty general.
    static_cast<GeneralCardClint&>(out) = getBattleComposeByIndex(index).general;
    calcGeneralAddition(out);
    GameInfo::getInstance()->getFateinfo(out, out.tid);
}

void BattleCardInfo::getGeneralInBattleByPos(GeneralCardEx& out, int pos) {
    static_cast<GeneralCardClint&>(out) = getBattleComposeByPos(pos).general;
    calcGeneralAddition(out);
    GameInfo::getInstance()->getFateinfo(out, out.tid);
}

void BattleCardInfo::getGeneralInBattleDetail(BattleCardEx& out, unsigned index) {
    getGeneralInBattleByIndex(out, index);
    const GeneralInBattle& placed = getBattleComposeByIndex(index).general;
    // The place in the team is copied from the slot after the bonuses are computed.
    out.formation = placed.formation;
    out.pos_formation = placed.pos_formation;
    out.pos_index = placed.pos_index;
}

void BattleCardInfo::delBattleComposeByGid(int gid) {
    const int index = findIndexByGid(gid);
    // Only the first match is removed; every later slot moves down one index.
    if (index >= 0) m_slots.erase(m_slots.begin() + index);
}

void BattleCardInfo::updateBattleCompose(int pos, const GeneralInBattle& general) {
    // The new slot starts with no equipment, so replacing a position drops the cards its old
    // general wore.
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
        // A zero after at least one counted entry ends the table. Example: {1, 5, 10, 0, …} gives
        // 2 at level 7 and 3 at level 20.
        if (threshold == 0 && count > 0) break;
        ++count;
    }
    m_wariorMax = count;
}

void BattleCardInfo::setPlayerLevel(int level) {
    // If the scripts instance is missing, the table stays all zero. Then one slot counts for any
    // level of 0 or more.
    int32_t thresholds[10] = {};
    if (velkor::CLocalInfo* scripts = velkor::CLocalInfo::getInstance()) scripts->pkg4PlaylevelInfos(thresholds);
    setPlayerLevel(level, thresholds);
}

void BattleCardInfo::setPlayerNick(const char* nick) {
    copyText(m_playerNick, nick, "BattleCardInfo.playerNick");
}

}  // namespace velkor
