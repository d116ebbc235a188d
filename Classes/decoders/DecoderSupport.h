#ifndef VELKOR_DECODERS_DECODERSUPPORT_H
#define VELKOR_DECODERS_DECODERSUPPORT_H

// What every decoder of a server reply shares.
//
// A decoder receives the frame reader with its cursor after the header
// (marker, cmd, seq, ret) and reads its fields in wire order:
//   i8, i16, i32   big-endian, two's complement
//   str            u16 byte count, then that many bytes (GBK text, no terminator)
//   str(N)         the same, refused when the count exceeds N
//   skip(N)        N bytes passed over unread
// A list is its count (i16 unless a layout says otherwise) followed by its
// rows; a count of 0 or below means no rows. Bytes after the last field are
// ignored.
//
// The first read that does not fit logs "read <field> error" with the file and
// line of the read and the decoder's signature, shows the protocol error box
// ("协议解析问题", title "BUG") and posts task event 100003, which releases the
// busy state. A few decoders and fields take the quiet path: the log line
// only. After a failure every further read of the same reader fails without
// another log line or box, and the decoder returns without storing more.
//
// Counts and indexes from the frame are never trusted: a count that sizes a
// fixed array is clamped to it (rows past the array are still read, then
// dropped), and an index is checked before it is used.
//
//     void msgQueue::onBuyProps(ac::BinaryReadStream& in) {
//         DECODER_READER(r, in);
//         int16_t tid = 0;
//         if (!r.i16(tid, FIELD("tid"))) return;
//         ...

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "data/BattleRecords.h"
#include "data/ItemRecords.h"

namespace ac {
class BinaryReadStream;
}

namespace velkor {

// One goods entry of a reward list, in wire order and width: the data store's
// reward record. Kinds: 0 none, 1 general, 2 equipment, 3 skill, 4 formation,
// 5 soul or fragment of the card `ownerTid`, 6 item, 7 silver, 8 gold, 9 war
// soul, 10 prestige, 11 equipment soul, 12 merit, 14 experience soul.
using RewardGoodsData = RewardEntry;

// The wire name of a field and where the decoder reads it.
struct FieldName {
    const char* name;
    const char* file;
    int line;
};

#define FIELD(name) (::velkor::FieldName{(name), __FILE__, __LINE__})
#define DECODER_READER(var, stream) ::velkor::FieldReader var((stream), __PRETTY_FUNCTION__)

// The protocol error box. The engine's message box waits for the player to
// close it, and decoders run inside the scene's message scan: the presenter
// must hand the box over to be shown and return at once. Without one the
// box is written to the log.
using ProtocolBoxPresenter = std::function<void(const char* message, const char* title)>;
void setProtocolBoxPresenter(ProtocolBoxPresenter presenter);
constexpr const char* kProtocolBoxMessage = "协议解析问题";
constexpr const char* kProtocolBoxTitle = "BUG";

// A count read from a frame: `rows` are on the wire and must be read, the
// first `kept` of them fit where they go.
struct ListCount {
    int rows = 0;
    int kept = 0;
};

class FieldReader {
public:
    enum class OnFailure { ProtocolBox, LogOnly };

    FieldReader(ac::BinaryReadStream& in, const char* decoder, OnFailure mode = OnFailure::ProtocolBox);
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    // Switches the failure path for the reads that follow.
    void setOnFailure(OnFailure mode) { mode_ = mode; }
    bool failed() const { return failed_; }

    // Each sets the destination to 0 first, so a value never read is 0.
    bool i8(int8_t& out, FieldName field);
    bool i16(int16_t& out, FieldName field);
    bool i32(int32_t& out, FieldName field);
    // Wider destinations take the value widened with its sign.
    bool i16(int32_t& out, FieldName field);
    bool i8(int16_t& out, FieldName field);
    bool str(std::string& out, FieldName field);
    // str(wireMax) kept as terminated GBK text, cut to the buffer.
    bool gbk(char* out, std::size_t size, std::size_t wireMax, FieldName field);
    // str(wireMax) converted to UTF-8, then cut to the buffer on a character
    // boundary (a text that does not convert is kept empty).
    bool utf8(char* out, std::size_t size, std::size_t wireMax, FieldName field);
    template <std::size_t N>
    bool gbk(char (&out)[N], FieldName field) { return gbk(out, N, N, field); }
    template <std::size_t N>
    bool utf8(char (&out)[N], FieldName field) { return utf8(out, N, N, field); }
    bool skip(std::size_t count, FieldName field);

    // A list count of 16 or 32 bits; negative counts become 0, `kept` is
    // clamped to capacity (logged once per field).
    bool count16(ListCount& out, int capacity, FieldName field);
    bool count32(ListCount& out, int capacity, FieldName field);

    // Takes the failure path for a value that was read but cannot be used
    // (the decoder stops as on a short read).
    void fail(FieldName field);

private:
    bool check(bool ok, FieldName field);
    void setCount(ListCount& out, int32_t wire, int capacity, FieldName field);

    ac::BinaryReadStream& in_;
    const char* decoder_;
    OnFailure mode_;
    bool failed_ = false;
};

// An index from a frame: true when lo <= index < end; otherwise logs that the
// row is dropped.
bool indexInRange(int index, int lo, int end, const char* what);

// A capacity for lists that grow without a fixed array: large enough for any
// real reply, small enough that a forged count cannot exhaust memory.
constexpr int kUnboundedList = 0x7fff;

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

bool readGoods(FieldReader& r, RewardGoodsData& out, const GoodsFieldNames& names = kGoodsFields);
// Level and equipment type are read and dropped.
bool readGoods(FieldReader& r, BATTLE_LOST& out, const GoodsFieldNames& names = kGoodsFields);

}  // namespace velkor

#endif
