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

#include <cstddef>
#include <cstdint>

#include "data/BattleRecords.h"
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

// The player's gold, silver, prestige, war soul and equipment soul, replaced.
void storePurse(int32_t gold, int32_t silver, int32_t prestige, int32_t warsoul, int32_t qisoul);
// The five, read in that order and stored. False (nothing changed) when the
// frame ends early.
bool readPurse(CheckedReader& r);

// Tells the player what an exchange cost (in `currency`) and brought.
void announceExchange(const COVERT_STORE_INFO& offer, const char* currency);

}  // namespace velkor

#endif
