// Reinforcement candidates and results, card upgrades, card state values
// and combining materials: 10029 to 10030, 10032 to 10041, 10043, 10132.
//
// An upgrade reply carries the card's new values but not its owner or lock
// flag; whatever record it replaces keeps those of the stored card.

#include <algorithm>
#include <vector>

#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "decoders/CardRows.h"
#include "decoders/CheckedReader.h"
#include "decoders/DecoderSupport.h"
#include "decoders/ScreenLinks.h"
#include "gamescene.h"
#include "msgqueue.h"
#include "tcpengine/util/log.h"

using velkor::CardRow;
using velkor::CheckedReader;
using velkor::tellScene;

namespace {

// Passed as the last argument of onGetReinforceInfo so the scene can tell which candidate list
// arrived: 1 for generals, 2 for equipment.
constexpr int kCandidateGenerals = 1;
constexpr int kCandidateEquipment = 2;
constexpr int kStatusPairs = 50;
// kMaterialFilter is the slot handed to getBagFilter in materialTaken; kComposeCard is the kind a
// material's combine parameters must have there.
constexpr int kMaterialFilter = 8;
constexpr int kComposeCard = 2;

// The silver in each reply replaces the player's silver; it is not added to it.
void setSilver(int32_t silver) { GameInfo::getInstance()->getPlayerInfo().silver = silver; }

// The values a lineup general or companion takes from its upgraded card.
void refreshGeneral(GeneralCardClint& g, const velkor::GeneralCardEx& done, const CardRow& reply) {
    // Level and experience come from the reply; the caps, attributes and prices come from the
    // template-completed card. Star and degree are not touched, so callers set the one their reply
    // changes.
    g.level = reply.level;
    g.exp = reply.exp;
    g.maxexp = done.maxexp;
    g.maxbeforeexp = done.maxbeforeexp;
    g.attrs.attack = done.attrs.attack;
    g.attrs.defense = done.attrs.defense;
    g.attrs.magicpower = done.attrs.magicpower;
    g.attrs.healthpower = done.attrs.healthpower;
    g.attrs.hitRate = done.attrs.hitRate;
    g.attrs.tough = done.attrs.tough;
    g.costsliver = done.costsliver;
    g.sellsliver = done.sellsliver;
}

// Which experience values a worn card's records take after an upgrade.
enum class WornExp { FromReply, FromScripts };

// The general wearing the equipment gid shows the card's new star and level.
void refreshWorn(const velkor::EquipCardEx& done, const CardRow& reply, WornExp exp) {
    GameInfo* info = GameInfo::getInstance();
    // -1 means no lineup general wears this gid, and nothing else is refreshed.
    const int index = info->findBattleCardByEquipGid(reply.gid);
    if (index == -1) return;
    const auto slot = static_cast<unsigned>(index);
    // Only kinds from weapon to mount have a star-and-level slot on the general; a kind outside
    // that range still has its compose copies updated below.
    if (done.kind >= kEquipWeapon && done.kind <= kEquipMount)
        *info->getBattleGeneralByIndex(slot).equipStarLevel(done.kind) = STAR_LEVEL_GROUP{reply.star, reply.level};
    // Every worn copy with the reply's gid is updated, not just the first.
    for (velkor::EquipCardEx& e : info->getBattleComposeByIndex(slot).equips) {
        if (e.gid != reply.gid) continue;
        e.level = reply.level;
        e.star = reply.star;
        // FromReply is used where the reply carries exp (onReinforceEquipCard). FromScripts is
        // used where it does not, so the experience caps come from the template.
        if (exp == WornExp::FromReply) {
            e.exp = reply.exp;
        } else {
            e.maxbeforeexp = done.maxbeforeexp;
            e.maxexp = done.maxexp;
        }
        // Each kind copies only its own attribute: a mount its health, armor its defense, a weapon
        // attack and magic power.
        switch (done.kind) {
            case kEquipMount: e.attrs.healthpower = done.attrs.healthpower; break;
            case kEquipArmor: e.attrs.defense = done.attrs.defense; break;
            case kEquipWeapon:
                e.attrs.attack = done.attrs.attack;
                e.attrs.magicpower = done.attrs.magicpower;
                break;
            default: break;
        }
    }
}

// Field order on the wire: gid, tid, star, level, exp. The first missing field fails the whole
// row.
bool readCandidate(CheckedReader& r, CardRow& row) {
    return r.i32("gid", row.gid) && r.i16("tid", row.tid) && r.i16("star", row.star) && r.i16("level", row.level) &&
           r.i32("exp", row.exp);
}

// The candidate lists: a count, also kept as the card total, then the rows.
template <typename Store>
bool readCandidates(CheckedReader& r, int& count, void (*beforeRows)(int), Store store) {
    velkor::ListCount n;
    // The count is read before anything is cleared, so a reply without it leaves the stores as
    // they were.
    if (!velkor::readCount16(r, "count", n, velkor::kUnboundedList)) return false;
    count = n.rows;
    // beforeRows runs before any row is stored, so the stores are prepared before rows arrive. A
    // row that fails halfway leaves the earlier rows stored and returns false, so the caller skips
    // its scene notice.
    beforeRows(count);
    for (int i = 0; i < n.rows; ++i) {
        CardRow row;
        if (!readCandidate(r, row)) return false;
        store(row);
    }
    return true;
}

void startCandidateList(int count) {
    GameInfo* info = GameInfo::getInstance();
    // Unlike startMaterialList, this does not empty the card stores; it resets only the new-card
    // gid list and the total.
    info->clearNewCardGid();
    info->setGeneralCardTotal(count);
}

// The material candidates for one card replace every card store.
void startMaterialList(int count) {
    GameInfo* info = GameInfo::getInstance();
    // The content switch goes off here, and materialTaken then accepts every material until
    // something turns it back on.
    info->clearCardStores();
    info->setBagContentSwitch(false);
    info->clearNewCardGid();
    info->setGeneralCardTotal(count);
    info->clearGeneralCard();
}

// What a general offered or used as material takes from its template.
void copyGrowthValues(GeneralCard& card, const velkor::GeneralCardEx& done) {
    // attrs is copied whole, unlike refreshGeneral, which copies six attribute fields one by one.
    card.maxexp = done.maxexp;
    card.sellsliver = done.sellsliver;
    card.maxbeforeexp = done.maxbeforeexp;
    card.eatexp = done.eatexp;
    card.costsliver = done.costsliver;
    card.attrs = done.attrs;
}

GeneralCardClint plainGeneral(const CardRow& row) {
    // Only the row's own values are set; no template values are filled in.
    // onGetReinforceGeneralCardInfo adds them afterwards with copyGrowthValues.
    GeneralCardClint card;
    row.applyTo(card);
    return card;
}

// Up to fifty pairs of a state value and a card gid; gid 0 ends them.
template <typename Apply>
bool readStatusPairs(CheckedReader& r, Apply apply) {
    for (int i = 0; i < kStatusPairs; ++i) {
        int32_t state, gid;
        // Both halves are read under the name "count", so a log line cannot tell state from gid.
        if (!(r.i32("count", state) && r.i32("count", gid))) return false;
        // The gid-0 pair is dropped before apply, whatever its state value.
        if (gid == 0) break;
        apply(gid, state);
    }
    return true;
}

bool materialTaken(int tid) {
    GameInfo* info = GameInfo::getInstance();
    // Outside the bag every material is taken.
    if (!info->isBageContentSwitch()) return true;
    const auto filter = static_cast<int8_t>(info->getBagFilter(kMaterialFilter));
    if (filter != 9 && filter != 10) return true;
    int16_t kind = -1, grade = -1;
    info->getComposecardParameter(tid, &kind, &grade);
    // Filter 9 gives lo 1, so grades 1 to 3 pass; filter 10 gives lo 4, so grades 4 to 6 pass.
    // kind and grade start at -1, so a tid whose parameters are not filled in is rejected.
    const int lo = filter == 9 ? 1 : 4;
    return kind == kComposeCard && grade >= lo && grade <= lo + 2;
}

// The equipment and formation upgrades end with a result; anything but
// success ends the wait for the answer and the reply there.
bool upgraded(CheckedReader& r) {
    int16_t ret;
    if (!r.i16("ret", ret)) return false;
    // On a nonzero ret nothing more is read, so the card stores and silver stay as they were.
    if (ret == 0) return true;
    GameInfo::getInstance()->endUpdateWait();
    return false;
}

bool readUpgrade(CheckedReader& r, CardRow& row, int32_t& silver) {
    // The order differs from readCandidate: silver sits between tid and level, and no exp is read.
    return r.i32("gid", row.gid) && r.i16("star", row.star) && r.i16("tid", row.tid) && r.i32("silver", silver) &&
           r.i16("level", row.level);
}

// The stored equipment card takes the upgraded values, keeping its owner
// and lock flag (which the record then carries on).
void storeUpgradedEquip(velkor::EquipCardEx& card) {
    velkor::keepOwnerAndLock(card);
    GameInfo::getInstance()->updateEquipCardByGid(card.gid, card);
    // The logged exp is whatever the card holds. readUpgrade reads no exp, so in
    // onGetUpdateEquipCard it is not a server value.
    LOGD("UpdateCard card star %d level %d tid %d maxexp %d exp %d", card.star, card.level, card.tid, card.maxexp,
         card.exp);
}

}  // namespace

void msgQueue::onUpdateGeneralCard(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t silver;
    int16_t degree;
    CardRow row;
    // This reply starts with silver and then carries gid, owner, tid, star, level, exp and degree.
    if (!(r.i32("silver", silver) && r.i32("gid", row.gid) && r.i32("idx", row.owner) && r.i16("tid", row.tid) &&
          r.i16("star", row.star) && r.i16("level", row.level) && r.i32("exp", row.exp) && r.i16("degree", degree)))
        return;
    // A negative degree is clamped, for example -3 becomes 0, before the template lookup and
    // before it is stored on the card.
    degree = std::max<int16_t>(degree, 0);
    setSilver(silver);
    GameInfo* info = GameInfo::getInstance();
    velkor::GeneralCardEx card = velkor::completedGeneral(row.tid, row.star, row.level, degree);
    info->setUpdateCardFlag(1);
    // A gid may be both a lineup general and a companion; each copy is looked up and refreshed
    // separately.
    const int slot = info->findBattleCardByGid(row.gid);
    if (slot != -1) {
        GeneralCardClint& g = info->getBattleGeneralByIndex(static_cast<unsigned>(slot));
        refreshGeneral(g, card, row);
        g.degree = card.degree;
    }
    const int companion = info->findLittleFriendByGid(row.gid);
    if (companion != -1) {
        GeneralCardClint& g = info->getLittleFriendCompose(static_cast<unsigned>(companion)).general;
        refreshGeneral(g, card, row);
        g.degree = card.degree;
    }
    // The row's values go onto the completed card only after the lineup and companion copies are
    // refreshed.
    row.applyTo(card);
    card.degree = degree;
    info->calcGeneralAddition(card);
    tellScene(&gameScene::onUpdateGeneralCard, static_cast<Card*>(&card));
    // Asked only after every stored copy holds the new values.
    velkor::requestPlayerPower();
}

void msgQueue::onGetCanReinforceEquipCard(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int count = 0;
    if (!readCandidates(r, count, startCandidateList, [](const CardRow& row) {
            // Template values are filled in first; applyTo then lays the server's row values over
            // them.
            velkor::EquipCardEx card = velkor::completedEquip(row.tid, row.star, row.level);
            row.applyTo(card);
            GameInfo::getInstance()->addEquipCard(card);
        }))
        return;
    tellScene(&gameScene::onGetReinforceInfo, count, kCandidateEquipment);
}

void msgQueue::onGetReinforceGeneralCardInfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int count = 0;
    if (!readCandidates(r, count, startCandidateList, [](const CardRow& row) {
            GeneralCardClint card = plainGeneral(row);
            const velkor::GeneralCardEx done = velkor::completedGeneral(row.tid, row.star, row.level, 0);
            copyGrowthValues(card, done);
            // The card type comes from the template, since the candidate row does not carry it.
            card.card_type = done.card_type;
            GameInfo::getInstance()->addGeneralCard(card);
        }))
        return;
    tellScene(&gameScene::onGetReinforceInfo, count, kCandidateGenerals);
}

void msgQueue::ongetReinforceInfoByEquipGid(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int count = 0;
    if (!readCandidates(r, count, startMaterialList, [](const CardRow& row) {
            velkor::EquipCardEx card;
            row.applyTo(card);
            GameInfo* info = GameInfo::getInstance();
            // Material equipment gets its experience and silver values from star and level through
            // this call, not from completedEquip.
            info->getTreasureCardGetExpAndSliver(card, row.star, row.level);
            info->addEquipCard(card);
        }))
        return;
    // Two notices in this order: the selection is done, then the material list is ready.
    tellScene(&gameScene::onSelectCardDone);
    tellScene(&gameScene::onGetReinforceInfoByGid);
}

// A lineup general or a companion is never offered as material.
void msgQueue::onGetReinforceInfoByGeneralGid(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int count = 0;
    if (!readCandidates(r, count, startMaterialList, [](const CardRow& row) {
            GameInfo* info = GameInfo::getInstance();
            if (info->findBattleCardByGid(row.gid) == -1 && info->findLittleFriendByGid(row.gid) == -1)
                info->addGeneralCard(plainGeneral(row));
        }))
        return;
    tellScene(&gameScene::onSelectCardDone);
    tellScene(&gameScene::onGetReinforceInfoByGid);
}

void msgQueue::onReinforceEquipCard(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t silver;
    int16_t equiptype;
    CardRow row;
    // equiptype is read only to consume it; its value is dropped.
    if (!(r.i32("silver", silver) && readCandidate(r, row) && r.i16("equiptype", equiptype))) return;
    setSilver(silver);
    const velkor::EquipCardEx done = velkor::completedEquip(row.tid, row.star, row.level);
    EquipCardClient card = done;
    row.applyTo(card);
    // The owner and lock flag of the stored card are carried over before the card is handed on as
    // the updated card.
    velkor::keepOwnerAndLock(card);
    refreshWorn(done, row, WornExp::FromReply);
    GameInfo::getInstance()->setUpdateEquipCard(card);
    tellScene(&gameScene::onReinforceCard);
}

void msgQueue::onGetReinforceGeneralCard(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t silver;
    CardRow row;
    IDX_GROUP weapon, armor, mount;
    if (!(r.i32("silver", silver) && readCandidate(r, row) &&
          velkor::readWornSlot(r, "weapon_gid", "weapon_tid", weapon) &&
          velkor::readWornSlot(r, "armor_gid", "armor_tid", armor) &&
          velkor::readWornSlot(r, "mount_gid", "mount_tid", mount)))
        return;
    setSilver(silver);
    GameInfo* info = GameInfo::getInstance();
    const velkor::GeneralCardEx done = velkor::completedGeneral(row.tid, row.star, row.level, 0);
    GeneralInBattle card;
    row.applyTo(card);
    copyGrowthValues(card, done);
    card.weapon = weapon;
    card.armor = armor;
    card.mount = mount;
    // The owner and lock flag of the stored card are carried over before the card is handed on as
    // the updated card.
    velkor::keepOwnerAndLock(card);
    const int slot = info->findBattleCardByGid(row.gid);
    // Only a lineup general is refreshed here, not a companion, and its star is set explicitly
    // because refreshGeneral leaves it alone.
    if (slot != -1) {
        GeneralCardClint& g = info->getBattleGeneralByIndex(static_cast<unsigned>(slot));
        refreshGeneral(g, done, row);
        g.star = row.star;
    }
    info->setUpdateGeneralCard(card);
    tellScene(&gameScene::onReinforceCard);
}

// In the bag (content switch on) the material tabs show only the materials
// that combine into cards of their grade range.
void msgQueue::onGetMaterialInfo(ac::BinaryReadStream& in) {
    GameInfo* info = GameInfo::getInstance();
    // Cleared before the count is read, so a failed read leaves an empty or partial list.
    info->clearMaterialInfoVec();
    CheckedReader r(in);
    int16_t rownum;
    if (!r.i16("rownum", rownum)) return;
    for (int i = 0; i < rownum; ++i) {
        velkor::MATERIAL_INFO material;
        if (!(r.i16("tid", material.tid) && r.i16("num", material.count))) return;
        if (materialTaken(material.tid)) info->addMaterialInfo(material);
    }
    velkor::ScreenLinks::get().reLoadPlayerInfo();
    // In the bag only reLoadPlayerInfo runs; the scene is told only when the content switch is
    // off.
    if (!info->isBageContentSwitch()) tellScene(&gameScene::onGetMaterialInfo, true);
}

// Cards that are sold, chosen or smelted leave the store once the server
// gives them a state; the smelting screen never shows a locked card.
void msgQueue::onEquipmenyStatusByGid(ac::BinaryReadStream& in) {
    // Reader failures in this decoder are only logged.
    CheckedReader r(in, CheckedReader::Failure::LogOnly);
    GameInfo* info = GameInfo::getInstance();
    if (!readStatusPairs(r, [info](int gid, int state) {
            info->setEquipCardStatus(gid, state);
            // Checked for each pair, so a scene change between pairs is seen.
            const bool smelting = GameInfo::runningSceneId() == kSceneSmelting;
            // A nonzero state removes the card while selling, choosing or smelting. State 0 keeps
            // it.
            if ((info->getSellFlag() || info->getSelectFlag() || smelting) && state != 0)
                info->delEquipCardByGid(gid);
            EquipCardClient card;
            // A locked card is removed while smelting even with state 0. The lookup fails after an
            // earlier delete, so a card is never deleted twice.
            if (info->getEquipCardByGid(card, gid) && card.isLock == 1 && smelting) info->delEquipCardByGid(gid);
        }))
        return;
    tellScene(&gameScene::onEquipmenyStatusByGid);
}

void msgQueue::onSkillStatusByGid(ac::BinaryReadStream& in) {
    CheckedReader r(in, CheckedReader::Failure::LogOnly);
    // Skill states are stored by gid through setClientInfoValue; no card is removed.
    if (!readStatusPairs(r, [](int gid, int state) { GameInfo::getInstance()->setClientInfoValue(gid, state); }))
        return;
    tellScene(&gameScene::onSkillStatusByGid);
}

void msgQueue::onGetUpdateEquipCard(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    CardRow row;
    int32_t silver;
    // The result comes before every other field; a failure stops here after upgraded ends the
    // wait.
    if (!upgraded(r) || !readUpgrade(r, row, silver)) return;
    setSilver(silver);
    GameInfo* info = GameInfo::getInstance();
    velkor::EquipCardEx done = velkor::completedEquip(row.tid, row.star, row.level);
    done.gid = row.gid;
    done.tid = row.tid;
    done.star = row.star;
    done.level = row.level;
    // Stored before the copy below is taken, so the updated card passed on also carries the kept
    // owner and lock flag.
    storeUpgradedEquip(done);
    info->setUpdateCardFlag(1);
    EquipCard card = done;
    info->setUpdateEquipCard(card);
    refreshWorn(done, row, WornExp::FromScripts);
    tellScene(&gameScene::onGetUpdateEquipCard);
    velkor::requestPlayerPower();
}

// A treasure: the lineup slots that wear it get the upgraded card.
void msgQueue::onGetUpdateEquipCard_BaoWu(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t ret, silver;
    CardRow row;
    // Here ret is 32 bits and only a positive value means success. A failure returns without
    // ending the update wait, unlike upgraded.
    if (!r.i32("ret", ret) || ret <= 0) return;
    // The treasure reply adds exp after level, so applyTo receives a server exp value.
    if (!(readUpgrade(r, row, silver) && r.i32("exp", row.exp))) return;
    setSilver(silver);
    GameInfo* info = GameInfo::getInstance();
    velkor::EquipCardEx done = velkor::completedEquip(row.tid, row.star, row.level);
    row.applyTo(done);
    const EquipCard card = done;
    for (unsigned i = 0; i < info->getBattleCardCount(); ++i) {
        // The equips are walked on a copy, so setBattleEquipByIndex does not write into the vector
        // being iterated.
        const std::vector<velkor::EquipCardEx> worn = info->getBattleComposeByIndex(i).equips;
        for (const velkor::EquipCardEx& e : worn)
            if (e.gid == row.gid) info->setBattleEquipByIndex(i, card);
    }
    storeUpgradedEquip(done);
    info->setUpdateCardFlag(1);
    refreshWorn(done, row, WornExp::FromScripts);
    // The treasure result goes to the same scene hook as a general upgrade.
    tellScene(&gameScene::onUpdateGeneralCard, static_cast<Card*>(&done));
    velkor::requestPlayerPower();
}

void msgQueue::onGetUpdateFormationCard(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    CardRow row;
    int32_t silver;
    if (!upgraded(r) || !readUpgrade(r, row, silver)) return;
    setSilver(silver);
    GameInfo* info = GameInfo::getInstance();
    // The template is looked up by tid and level only; star comes from the reply.
    const velkor::FormationCardEx done = velkor::completedFormation(row.tid, row.level);
    FormationCardClient card = done;
    card.gid = row.gid;
    card.tid = row.tid;
    card.star = row.star;
    card.level = row.level;
    velkor::keepOwnerAndLock(card);
    velkor::FormationCardEx& inUse = info->getCurrentFormationCard();
    // The formation in use is updated field by field; its gid, owner and experience stay as they
    // were.
    if (inUse.gid == row.gid) {
        inUse.star = row.star;
        inUse.level = row.level;
        inUse.costsliver = done.costsliver;
        inUse.upusesliver = done.upusesliver;
        inUse.sellsliver = done.sellsliver;
        inUse.eatexp = done.eatexp;
        inUse.maxexp = done.maxexp;
        inUse.maxbeforeexp = done.maxbeforeexp;
        inUse.row1type1 = done.row1type1;
        inUse.row1type1value = done.row1type1value;
        inUse.row2type1 = done.row2type1;
        inUse.row2type1value = done.row2type1value;
        inUse.row3type1 = done.row3type1;
        inUse.row3type1value = done.row3type1value;
        // The whole pos array is replaced by the template's.
        std::copy(std::begin(done.pos), std::end(done.pos), std::begin(inUse.pos));
    }
    info->setUpdateCardFlag(1);
    info->setUpdateFormationCard(card);
    // No scene is told; only the update flag, the updated card and the power request follow.
    velkor::requestPlayerPower();
}

void msgQueue::onGetUpdateSkillCard(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t silver;
    CardRow row;
    // The owner is read as "idx_owner"; unlike the equipment and formation upgrades, no owner or
    // lock flag of a stored card is kept.
    if (!(r.i32("silver", silver) && r.i32("gid", row.gid) && r.i32("idx_owner", row.owner) &&
          r.i16("idx_template", row.tid) && r.i16("star", row.star) && r.i16("level", row.level) &&
          r.i32("exp", row.exp)))
        return;
    setSilver(silver);
    GameInfo* info = GameInfo::getInstance();
    // The skill template is looked up by tid and level; only prices and experience caps are taken
    // from it.
    const velkor::SkillCardEx done = velkor::completedSkill(row.tid, row.level);
    SkillCardClient card;
    row.applyTo(card);
    card.sellsliver = done.sellsliver;
    card.costsliver = done.costsliver;
    card.maxexp = done.maxexp;
    card.maxbeforeexp = done.maxbeforeexp;
    info->setUpdateCardFlag(1);
    info->setUpdateSkillCard(card);
    tellScene(&gameScene::onGetUpdateSkillCard);
}
