#ifndef VELKOR_DECODERS_DECODERSUPPORT_H
#define VELKOR_DECODERS_DECODERSUPPORT_H

// Row shapes that many replies share, read through a CheckedReader (whose
// header gives the wire types and the one failure path).
//
// A list is its count (i16 unless a layout says otherwise) followed by its
// rows. Counts and indexes from the frame are never trusted: a count of 0 or
// below means no rows; where rows go into a fixed array, the rows past the
// array are still read (the fields after the list depend on it) but dropped;
// an index is checked before it is used and a row whose index is out of range
// is dropped with a log line.

#include <array>
#include <cstddef>
#include <cstdint>

#include "data/BattleRecords.h"
#include "data/Card.h"
#include "data/FeatureRecords.h"
#include "data/ItemRecords.h"
#include "decoders/CheckedReader.h"

namespace velkor {

class CLocalInfo;

// A count read from a frame: `rows` are on the wire and must be read, the
// first `kept` of them fit where they go.
struct ListCount {
    int rows = 0;
    int kept = 0;
};

// A capacity for lists that grow without a fixed array: above any real reply,
// low enough that a forged count cannot make the client allocate without end.
constexpr int kUnboundedList = 0x7fff;

bool readCount16(CheckedReader& r, const char* field, ListCount& out, int capacity);
bool readCount32(CheckedReader& r, const char* field, ListCount& out, int capacity);

// A list that replaces one of the store's: an i16 count, then that many rows.
// `start(count)` runs once the count is in and before any row (it clears the
// store's list and notes the count); each row is read whole by `read` into a
// fresh Row, then `add` takes it. False when the frame ends early; the rows
// read before stay added.
template <class Row, class Start, class Read, class Add>
bool readStoreList(CheckedReader& r, const char* countField, Start&& start, Read&& read, Add&& add) {
    int16_t count;
    if (!r.i16(countField, count)) return false;
    start(count);
    for (int i = 0; i < count; ++i) {
        Row row;
        if (!read(row)) return false;
        add(row);
    }
    return true;
}

// True when lo <= index < end; otherwise logs that the row is dropped.
bool indexInRange(int index, int lo, int end, const char* what);

// A text kept in GBK for the screens to convert: copied into its field and
// cut before the first character that does not fit whole.
// The device clock plus a number of seconds, held within 32 bits: cool-downs
// arrive as seconds from now and are kept as end times.
int32_t secondsFromNow(int64_t seconds);

void storeGbkText(char* field, std::size_t cap, const char* gbk, const char* name);
template <std::size_t N>
void storeGbkText(char (&field)[N], const char* gbk, const char* name) {
    storeGbkText(field, N, gbk, name);
}

// ---- the goods entry ----
// kind i16, template id i16, star i16, level i16, count i32, equipment type
// i16, owner template id i16. Replies name the fields one of two ways.
struct GoodsFieldNames {
    const char* kind;
    const char* tid;
    const char* star;
    const char* level;
    const char* count;
    const char* equiptype;
    const char* ownerTid;
};
extern const GoodsFieldNames kGoodsFields;      // "kind", "lostTid", ...
extern const GoodsFieldNames kGoodsDataFields;  // "data.kind", "data.Tid", ...

bool readGoods(CheckedReader& r, RewardGoodsData& out, const GoodsFieldNames& names = kGoodsFields);
// Level and equipment type are read and dropped.
bool readGoods(CheckedReader& r, BATTLE_LOST& out, const GoodsFieldNames& names = kGoodsFields);

// The offer list the secret shop and the guild shop send alike. It replaces
// the store's offers: rows of offers (with flag 2 each row also carries the
// player's gold, which replaces it at once), each starting as `blank` and
// completed by the shop's own script lookup; then the refresh cool-down, the
// list type and the next refresh price, which go to the store. False when the
// frame ends early (the rows read so far stay).
bool readCovertStoreList(CheckedReader& r, const COVERT_STORE_INFO& blank,
                         void (CLocalInfo::*complete)(int, COVERT_STORE_INFO&), int16_t& type);

// ---- the player's progress ----
// level i16, exp i32, gold i32, silver i32; in the long form then stamina
// i16, its cool-down i32, arena stamina i16 and its cool-down i32. Replies
// name silver and the cool-downs their own ways.
struct PlayerProgress {
    int16_t level = 0;
    int32_t exp = 0, gold = 0, silver = 0;
    int16_t stamina = 0;
    int32_t staminaCD = 0;
    int16_t pvpStamina = 0;
    int32_t pvpStaminaCD = 0;
};
struct ProgressFieldNames {
    const char* silver;
    const char* staminaCD;
    const char* pvpStaminaCD;
};
extern const ProgressFieldNames kProgressFields;  // "silver", "deltatime", "pvpdeltatime"

bool readLevelProgress(CheckedReader& r, PlayerProgress& out, const char* silverField = "silver");
bool readProgress(CheckedReader& r, PlayerProgress& out, const ProgressFieldNames& names = kProgressFields);
// All eight values become the player's.
void storeProgress(const PlayerProgress& progress);

// ---- the power rows ----
// Seven rows of ten i32 values: a general's gid, its power, then attack,
// defense, toughness, hit rate, quick attack, health, critical attack and
// dodge.
constexpr int kPowerRows = 7;
using PowerRow = std::array<int32_t, 10>;
using PowerRows = std::array<PowerRow, kPowerRows>;
bool readPowerRows(CheckedReader& r, const char* field, PowerRows& out);
// The power and battle values of a row become the general's; its gid stays.
void applyPowerRow(const PowerRow& row, GeneralInBattle& general);

// The player's gold, silver, prestige, war soul and equipment soul, replaced.
void storePurse(int32_t gold, int32_t silver, int32_t prestige, int32_t warsoul, int32_t qisoul);
// The five, read in that order and stored. False (nothing changed) when the
// frame ends early.
bool readPurse(CheckedReader& r);

// Tells the player what an exchange cost (in `currency`) and brought.
void announceExchange(const COVERT_STORE_INFO& offer, const char* currency);

}  // namespace velkor

#endif
