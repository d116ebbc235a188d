#ifndef VELKOR_DECODERS_CARDROWS_H
#define VELKOR_DECODERS_CARDROWS_H

// Card rows that several card, lineup and upgrade replies share, and the
// completion of card records from the rule scripts.
//
// A completed record carries the script's client values (names, images,
// attributes, prices, card type); the server's values (gid, owner, template
// id, star, level, experience, degree) are always set from the wire after
// completion, so a template the scripts do not know still stores the card
// with the values the server sent.

#include <cstdint>

#include "data/Card.h"
#include "decoders/CheckedReader.h"

namespace velkor {

// The wire names of a card row's owner and template id: the single-card
// replies say "idx" and "tid", the pages "idx_owner" and "idx_template".
struct CardRowNames {
    const char* owner;
    const char* tid;
};
extern const CardRowNames kSingleCardNames;
extern const CardRowNames kPageCardNames;

// gid, owner, template id, star, level, exp: the head of every card row.
struct CardRow {
    int32_t gid = 0;
    int32_t owner = 0;
    int16_t tid = 0;
    int16_t star = 0;
    int16_t level = 0;
    int32_t exp = 0;

    // Sets the server's values of a record.
    void applyTo(Card& card) const;
};

bool readCardRow(CheckedReader& r, CardRow& row, const CardRowNames& names);

// A general row of the pages: the head, degree and three worn slots.
struct GeneralRow {
    CardRow card;
    int16_t degree = 0;
    IDX_GROUP weapon, armor, mount;
};
bool readGeneralRow(CheckedReader& r, GeneralRow& row, const CardRowNames& names);
// gid and template id of one worn slot ("<slot>_gid" i32, "<slot>_tid" i16).
bool readWornSlot(CheckedReader& r, const char* gidName, const char* tidName, IDX_GROUP& slot);

// The script's values for a template, on a fresh record.
GeneralCardEx completedGeneral(int tid, int star, int level, int degree);
EquipCardEx completedEquip(int tid, int star, int level);
FormationCardEx completedFormation(int tid, int level);
SkillCardEx completedSkill(int tid, int level);

// A formation card completed from the scripts and carrying the wire's values
// (the template's own star does not replace the card's).
FormationCardEx formationCard(const CardRow& row, int degree = 0);

// The stored card of the record's gid, when there is one, gives the record
// its owner and lock flag: an upgrade reply carries neither.
void keepOwnerAndLock(GeneralCardClint& card);
void keepOwnerAndLock(EquipCardClient& card);
void keepOwnerAndLock(FormationCardClient& card);

// The power request (10090) that follows a change of the lineup or a card
// upgrade, sent without the busy state.
void requestPlayerPower();

}  // namespace velkor

#endif
