// Bag and card-growth replies: the automatic upgrades of an equipment or a
// formation card (10114, 10115), bag room bought (10130), a battle opened
// from a message (10131) and a card locked or unlocked (10163).

#include <deque>

#include "data/GameInfo.h"
#include "decoders/CheckedReader.h"
#include "decoders/ScreenLinks.h"
#include "gamescene.h"
#include "msgqueue.h"
#include "tcpengine/session.h"
#include "tcpengine/util/log.h"

using velkor::CheckedReader;
using velkor::ScreenLinks;
using velkor::tellScene;

namespace {

// The dialog modes the card dialogs reopen in after a lock change.
constexpr int kGeneralLockMode = 22;
constexpr int kEquipLockMode = 16;
constexpr int kFormationLockMode = 21;
// The stores a lock reply names; treasures live with the equipment.
enum LockedStore { kLockGeneral = 1, kLockEquip = 2, kLockTreasure = 3, kLockFormation = 4 };

// What an automatic upgrade reply carries: the card before, the level it
// reaches and the level after each step.
struct AutoUpgrade {
    // The card's gid as the server names it; it is used to find the stored card and the lineup
    // general wearing it.
    int32_t gid = 0;
    int16_t star = 0;
    int16_t tid = 0;
    int32_t silver = 0;
    int16_t targetlevel = 0;
    int16_t level = 0;
    // Holds cumulative levels, not gains. For example, level 5 with gains 2 and 3 gives the
    // entries 7 and 10.
    std::deque<int> steps;
};

// Reads the fields in wire order and returns false at the first failed read. ret and updateret are
// read only to move past them and are never checked. steps is appended to and never cleared, so a
// fresh record must be passed in.
bool readAutoUpgrade(CheckedReader& r, AutoUpgrade& out) {
    int16_t ret, count, updateret;
    if (!(r.i16("ret", ret) && r.i32("gid", out.gid) && r.i16("star", out.star) && r.i16("tid", out.tid) &&
          r.i32("silver", out.silver) && r.i16("targetlevel", out.targetlevel) && r.i16("level", out.level) &&
          r.i16("updateprogresscount", count)))
        return false;
    int running = out.level;
    for (int i = 0; i < count; ++i) {
        int16_t gained;
        if (!r.i16("updateprogresslevel", gained)) return false;
        running += gained;
        out.steps.push_back(running);
    }
    return r.i16("updateret", updateret);
}

// Both upgrade handlers call this after they have stored the update card, handing the store the
// step levels and the silver of the reply.
void queueAutoUpgrade(GameInfo* info, const AutoUpgrade& up) {
    info->setAutoUpdateList(up.steps);
    info->setAutoUpdateSilver(up.silver);
}

// The completed record's values of one equipment kind into a worn copy.
void copyKindAttributes(const gameAttribute& from, gameAttribute& to, int kind) {
    // Copies only the attributes of the given kind. Any kind other than weapon, armor or mount
    // leaves the worn copy unchanged.
    switch (kind) {
        case kEquipWeapon:
            to.attack = from.attack;
            to.magicpower = from.magicpower;
            break;
        case kEquipArmor: to.defense = from.defense; break;
        case kEquipMount: to.healthpower = from.healthpower; break;
        default: break;
    }
}

// The lineup general wearing the card shows the reached level at once.
void updateWornEquipment(GameInfo* info, const AutoUpgrade& up, const velkor::EquipCardEx& reached) {
    // -1 means that no lineup general wears this gid, so nothing on the battle side changes.
    const int slot = info->findBattleCardByEquipGid(up.gid);
    if (slot == -1) return;
    const int kind = reached.kind;
    // Star-level groups exist only for the kinds from kEquipWeapon to kEquipMount. The null check
    // covers a general that has no group for the kind.
    if (kind >= kEquipWeapon && kind <= kEquipMount) {
        STAR_LEVEL_GROUP* worn = info->getBattleGeneralByIndex(slot).equipStarLevel(kind);
        if (worn) {
            worn->star = up.star;
            worn->level = up.targetlevel;
        }
    }
    // Updates every equip entry in the slot's compose that carries this gid, not only the first
    // one.
    for (velkor::EquipCardEx& equip : info->getBattleComposeByIndex(slot).equips) {
        if (equip.gid != up.gid) continue;
        equip.level = up.targetlevel;
        equip.star = up.star;
        equip.maxbeforeexp = reached.maxbeforeexp;
        equip.maxexp = reached.maxexp;
        copyKindAttributes(reached.attrs, equip.attrs, kind);
    }
}

// The index of the card with the gid in a store, -1 when the store has none.
template <typename CardAt>
int indexOfGid(unsigned count, int gid, CardAt cardAt) {
    // Linear search that returns the first match, so with duplicate gids the earliest index wins.
    for (unsigned i = 0; i < count; ++i)
        if (cardAt(i)->gid == gid) return static_cast<int>(i);
    return -1;
}

}  // namespace

// The card keeps the owner and lock flag the store has for it.
void msgQueue::onGetAutoUpdateEquipCard(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    AutoUpgrade up;
    if (!readAutoUpgrade(r, up)) return;
    GameInfo* info = GameInfo::getInstance();
    velkor::EquipCardEx completed;
    // The "before" card is built from the table record at the starting level; the reply itself
    // carries only identity, star and levels.
    info->getEquipmentInfo(completed, up.tid, up.star, up.level);
    // Copying into EquipCard keeps only the base part of the looked-up record.
    EquipCard before = completed;
    before.gid = up.gid;
    before.tid = up.tid;
    before.star = up.star;
    before.level = up.level;
    EquipCardClient stored;
    // When the store has no card with this gid, owner and lock keep whatever the looked-up record
    // holds.
    if (info->getEquipCardByGid(stored, up.gid)) {
        before.idx_owner = stored.idx_owner;
        before.isLock = stored.isLock;
    }
    info->setUpdateCardFlag(1);
    info->setUpdateEquipCard(before);
    queueAutoUpgrade(info, up);

    velkor::EquipCardEx reached;
    // The record at the target level supplies the experience caps and attributes that the worn
    // copy shows.
    info->getEquipmentInfo(reached, up.tid, up.star, up.targetlevel);
    updateWornEquipment(info, up, reached);
    tellScene(&gameScene::onGetUpdateEquipCard);
    // The upgrade changes the card's values, so the player's power is requested again from the
    // server.
    Session::getInstance()->snToGetPlayerPower();
}

void msgQueue::onGetAutoUpdateFormationCard(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    AutoUpgrade up;
    if (!readAutoUpgrade(r, up)) return;
    GameInfo* info = GameInfo::getInstance();
    velkor::FormationCardEx completed;
    info->getFormationInfo(completed, up.tid, up.level);
    FormationCardClient before = completed;
    before.gid = up.gid;
    before.tid = up.tid;
    before.star = up.star;
    before.level = up.level;
    FormationCardClient stored;
    if (info->getFormationCardByGid(stored, up.gid)) {
        before.idx_owner = stored.idx_owner;
        before.isLock = stored.isLock;
    }
    info->setUpdateCardFlag(1);
    info->setUpdateFormationCard(before);
    queueAutoUpgrade(info, up);

    // Only the formation card in use is rewritten. Upgrading any other formation card stops after
    // the update card and step list are queued.
    velkor::FormationCardEx& inUse = info->getCurrentFormationCard();
    if (inUse.gid != up.gid) return;
    velkor::FormationCardEx reached;
    info->getFormationInfo(reached, up.tid, up.targetlevel);
    // The new values come from the target-level record, while identity, owner, experience, degree,
    // state and lock are kept from the card in use.
    FormationCardClient values = reached;
    values.idx_owner = inUse.idx_owner;
    values.gid = inUse.gid;
    values.tid = inUse.tid;
    values.exp = inUse.exp;
    values.degree = inUse.degree;
    values.state = inUse.state;
    values.isLock = inUse.isLock;
    values.star = up.star;
    values.level = up.targetlevel;
    // Assigns only the FormationCardClient part of the card in use; the fields that exist only in
    // FormationCardEx keep their old values.
    static_cast<FormationCardClient&>(inUse) = values;
    Session::getInstance()->snToGetPlayerPower();
}

void msgQueue::onGetAddBagMaxNum(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t gold;
    int16_t general, treasure, equip, props;
    // All five fields must be read before any of them is stored, so a short reply leaves the
    // player record unchanged.
    if (!(r.i32("gold", gold) && r.i16("buy_package_num_general", general) &&
          r.i16("buy_package_num_baowu", treasure) && r.i16("buy_package_num_equip", equip) &&
          r.i16("buy_package_num_props", props)))
        return;
    playerBaseInfo& p = GameInfo::getInstance()->getPlayerInfo();
    p.gold = gold;
    p.buyEquipmentPKGNum = equip;
    p.buyToolPKGNum = props;
    // The wire field buy_package_num_baowu is the one stored as the treasure bag count.
    p.buyTreasurePKGNum = treasure;
    p.generalPKGNum = general;
    ScreenLinks::get().reloadBag();
}

void msgQueue::onGetMessageBattle(ac::BinaryReadStream&) {
    // The reply body is not read. Nothing happens when no scene is current.
    if (gameScene* scene = getCurrentScene()) scene->goToFight();
}

// The card is found by the gid the reply names: the index the screen kept
// when it asked may point at another card once the store has changed.
void msgQueue::onGetLockCard(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t ret, lockflag, kind;
    int32_t gid;
    // The flag's wire name is spelled lockfalg. ret is read but not checked, so the lock flag is
    // applied whatever its value.
    if (!(r.i16("ret", ret) && r.i16("lockfalg", lockflag) && r.i32("gid", gid) && r.i16("kind", kind))) return;
    // Dialogs are closed first because the matching card dialog is reopened below in its lock
    // mode.
    ScreenLinks::get().closeBaseLayerDlgs();
    GameInfo* info = GameInfo::getInstance();
    int index = -1;
    switch (kind) {
        case kLockGeneral:
            index = indexOfGid(info->getGeneralCardCount(), gid, [&](unsigned i) { return info->getGeneralCardByIndex(i); });
            if (index >= 0) {
                info->getGeneralCardByIndex(index)->isLock = lockflag;
                velkor::GeneralCardEx card;
                info->getGeneralCardExByIndex(card, index);
                tellScene(&gameScene::showGeneralCardDlg, &card, kGeneralLockMode);
            }
            break;
        case kLockEquip:
        // Lock replies for treasures search the equipment store, where treasures are kept.
        case kLockTreasure:
            index = indexOfGid(info->getEquipCardCount(), gid, [&](unsigned i) { return info->getEquipCardByIndex(i); });
            if (index >= 0) {
                info->getEquipCardByIndex(index)->isLock = lockflag;
                velkor::EquipCardEx card;
                info->getEquipCardExByIndex(card, index);
                tellScene(&gameScene::showEquipCardDlg, &card, kEquipLockMode, nullptr);
            }
            break;
        case kLockFormation:
            index = indexOfGid(info->getFormationCardCount(), gid,
                               [&](unsigned i) { return info->getFormationCardByIndex(i); });
            if (index >= 0) {
                info->getFormationCardByIndex(index)->isLock = lockflag;
                velkor::FormationCardEx card;
                info->getFormationCardExByIndex(card, index);
                tellScene(&gameScene::showFormationCardDlg, &card, kFormationLockMode);
            }
            break;
        default:
            break;
    }
    // Only the four known kinds log a missing card. Any other kind changes nothing and is not
    // logged.
    if (index < 0 && kind >= kLockGeneral && kind <= kLockFormation) LOGE("lock reply for card %d not held", gid);
    // The bag is refreshed in every case, including when no card was found.
    ScreenLinks::get().refreshBag();
}
