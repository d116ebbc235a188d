/*
 * Reads the card row layouts that several replies share and builds client card records from them.
 * The script completion through GameInfo comes first, and CardRow::applyTo then overwrites the
 * fields the server owns, so the wire's values win over the template's. The field names handed to
 * the reader only label its failure log; the order of the reads is the wire order.
 * keepOwnerAndLock copies owner and lock from the stored card with the same gid.
 */
#include "decoders/CardRows.h"

#include "data/GameInfo.h"
#include "tcpengine/session.h"

namespace velkor {

// The two layouts differ only in the log names of owner and template id; the bytes read are the
// same i32 and i16 in both.
const CardRowNames kSingleCardNames = {"idx", "tid"};
const CardRowNames kPageCardNames = {"idx_owner", "idx_template"};

void CardRow::applyTo(Card& card) const {
    card.gid = gid;
    card.idx_owner = owner;
    card.tid = tid;
    card.star = star;
    card.level = level;
    card.exp = exp;
}

// The && chain stops at the first failed read, so the later fields of row keep what they held. The
// read order is the wire order and must not be rearranged.
bool readCardRow(CheckedReader& r, CardRow& row, const CardRowNames& names) {
    return r.i32("gid", row.gid) && r.i32(names.owner, row.owner) && r.i16(names.tid, row.tid) &&
           r.i16("star", row.star) && r.i16("level", row.level) && r.i32("exp", row.exp);
}

bool readWornSlot(CheckedReader& r, const char* gidName, const char* tidName, IDX_GROUP& slot) {
    int16_t tid;
    // slot.tid is written only after both reads succeed; the template id arrives as i16 and is
    // widened into the slot.
    if (!(r.i32(gidName, slot.gid) && r.i16(tidName, tid))) return false;
    slot.tid = tid;
    return true;
}

bool readGeneralRow(CheckedReader& r, GeneralRow& row, const CardRowNames& names) {
    return readCardRow(r, row.card, names) && r.i16("degree", row.degree) &&
           readWornSlot(r, "weapon_gid", "weapon_tid", row.weapon) &&
           readWornSlot(r, "armor_gid", "armor_tid", row.armor) &&
           readWornSlot(r, "mount_gid", "mount_tid", row.mount);
}

GeneralCardEx completedGeneral(int tid, int star, int level, int degree) {
    GeneralCardEx card;
    GameInfo::getInstance()->getGeneralInfoClient(card, tid, star, level, degree);
    return card;
}

EquipCardEx completedEquip(int tid, int star, int level) {
    EquipCardEx card;
    GameInfo::getInstance()->getEquipmentInfo(card, tid, star, level);
    return card;
}

FormationCardEx completedFormation(int tid, int level) {
    FormationCardEx card;
    GameInfo::getInstance()->getFormationInfo(card, tid, level);
    return card;
}

SkillCardEx completedSkill(int tid, int level) {
    SkillCardEx card;
    GameInfo::getInstance()->getSkillInfo(card, tid, level);
    return card;
}

FormationCardEx formationCard(const CardRow& row, int degree) {
    FormationCardEx card = completedFormation(row.tid, row.level);
    // Completion comes first and the wire values second; swapping the two would let the template's
    // star and level replace the card's.
    row.applyTo(card);
    card.degree = static_cast<int16_t>(degree);
    return card;
}

namespace {

template <typename Record>
void keepStored(Record& card, bool (GameInfo::*stored)(Record&, int) const) {
    Record kept;
    // When no stored card has this gid, the record is left unchanged.
    if (!(GameInfo::getInstance()->*stored)(kept, card.gid)) return;
    card.idx_owner = kept.idx_owner;
    card.isLock = kept.isLock;
}

}  // namespace

void keepOwnerAndLock(GeneralCardClint& card) { keepStored(card, &GameInfo::getGeneralCardByGid); }
void keepOwnerAndLock(EquipCardClient& card) { keepStored(card, &GameInfo::getEquipCardByGid); }
void keepOwnerAndLock(FormationCardClient& card) { keepStored(card, &GameInfo::getFormationCardByGid); }

void requestPlayerPower() { Session::getInstance()->snToGetPlayerPower(); }

}  // namespace velkor
