#include "decoders/DecoderSupport.h"

#include <cstring>
#include <utility>
#include <vector>

#include "data/TextField.h"
#include "taskmanage/TaskManage.h"
#include "tcpengine/CodeConvert.h"
#include "tcpengine/ProtocolStream.h"
#include "tcpengine/util/log.h"

namespace velkor {
namespace {

ProtocolBoxPresenter& presenter() {
    static ProtocolBoxPresenter instance;
    return instance;
}

void showProtocolBox() {
    if (presenter()) {
        presenter()(kProtocolBoxMessage, kProtocolBoxTitle);
        return;
    }
    LOGE("%s: %s", kProtocolBoxTitle, kProtocolBoxMessage);
}

// Length of the longest prefix of GBK text s[0, len) that does not end inside
// a two-byte character (lead bytes are 0x81 and above).
std::size_t gbkPrefix(const char* s, std::size_t len, std::size_t limit) {
    std::size_t end = 0;
    while (end < len) {
        const std::size_t width = static_cast<unsigned char>(s[end]) >= 0x81 ? 2 : 1;
        if (end + width > limit) break;
        end += width;
    }
    return end;
}

}  // namespace

void setProtocolBoxPresenter(ProtocolBoxPresenter p) { presenter() = std::move(p); }

FieldReader::FieldReader(ac::BinaryReadStream& in, const char* decoder, OnFailure mode)
    : in_(in), decoder_(decoder), mode_(mode) {}

bool FieldReader::check(bool ok, FieldName field) {
    if (ok) return true;
    fail(field);
    return false;
}

void FieldReader::fail(FieldName field) {
    if (failed_) return;
    failed_ = true;
    log_write(LOG_ERROR, field.file, field.line, decoder_, "read %s error", field.name);
    if (mode_ == OnFailure::LogOnly) return;
    showProtocolBox();
    CTaskManage::sendEvent(kEventReplySeen);
}

bool FieldReader::i8(int8_t& out, FieldName field) {
    out = 0;
    return !failed_ && check(in_.ReadInt8(out), field);
}

bool FieldReader::i16(int16_t& out, FieldName field) {
    out = 0;
    return !failed_ && check(in_.ReadInt16(out), field);
}

bool FieldReader::i32(int32_t& out, FieldName field) {
    out = 0;
    return !failed_ && check(in_.ReadInt32(out), field);
}

bool FieldReader::i16(int32_t& out, FieldName field) {
    int16_t value = 0;
    const bool ok = i16(value, field);
    out = value;
    return ok;
}

bool FieldReader::i8(int16_t& out, FieldName field) {
    int8_t value = 0;
    const bool ok = i8(value, field);
    out = value;
    return ok;
}

bool FieldReader::str(std::string& out, FieldName field) {
    out.clear();
    int length = 0;
    return !failed_ && check(in_.ReadString(out, length), field);
}

bool FieldReader::gbk(char* out, std::size_t size, std::size_t wireMax, FieldName field) {
    std::memset(out, 0, size);
    std::vector<char> wire(wireMax + 1, '\0');
    int length = 0;
    if (failed_ || !check(in_.ReadCString(wire.data(), static_cast<uint32_t>(wireMax), length), field)) return false;
    const std::size_t len = std::strlen(wire.data());
    std::memcpy(out, wire.data(), gbkPrefix(wire.data(), len, size - 1));
    return true;
}

bool FieldReader::utf8(char* out, std::size_t size, std::size_t wireMax, FieldName field) {
    std::memset(out, 0, size);
    std::vector<char> wire(wireMax + 1, '\0');
    int length = 0;
    if (failed_ || !check(in_.ReadCString(wire.data(), static_cast<uint32_t>(wireMax), length), field)) return false;
    copyText(out, size, gbkToUtf8(wire.data()).c_str(), field.name);
    return true;
}

bool FieldReader::skip(std::size_t count, FieldName field) {
    return !failed_ && check(in_.Skip(static_cast<uint32_t>(count)), field);
}

void FieldReader::setCount(ListCount& out, int32_t wire, int capacity, FieldName field) {
    out.rows = wire < 0 ? 0 : wire;
    out.kept = clampCount(wire, capacity, field.name);
}

bool FieldReader::count16(ListCount& out, int capacity, FieldName field) {
    int32_t wire = 0;
    out = {};
    if (!i16(wire, field)) return false;
    setCount(out, wire, capacity, field);
    return true;
}

bool FieldReader::count32(ListCount& out, int capacity, FieldName field) {
    int32_t wire = 0;
    out = {};
    if (!i32(wire, field)) return false;
    setCount(out, wire, capacity, field);
    return true;
}

bool indexInRange(int index, int lo, int end, const char* what) {
    if (index >= lo && index < end) return true;
    LOGE("%s %d outside %d..%d, row dropped", what, index, lo, end - 1);
    return false;
}

const GoodsFieldNames kGoodsFields = {"kind", "lostTid", "loststar", "level", "lostGoodsNum", "equiptype", "ownerTid"};
const GoodsFieldNames kGoodsDataFields = {"data.kind",  "data.Tid",       "data.star",    "data.level",
                                          "data.num",   "data.equiptype", "data.ownerTid"};

bool readGoods(FieldReader& r, RewardGoodsData& out, const GoodsFieldNames& n) {
    return r.i16(out.kind, FIELD(n.kind)) && r.i16(out.tid, FIELD(n.tid)) && r.i16(out.star, FIELD(n.star)) &&
           r.i16(out.level, FIELD(n.level)) && r.i32(out.count, FIELD(n.count)) &&
           r.i16(out.equiptype, FIELD(n.equiptype)) && r.i16(out.ownerTid, FIELD(n.ownerTid));
}

bool readGoods(FieldReader& r, BATTLE_LOST& out, const GoodsFieldNames& n) {
    RewardGoodsData goods;
    if (!readGoods(r, goods, n)) return false;
    out.kind = goods.kind;
    out.tid = goods.tid;
    out.star = goods.star;
    out.ownerTid = goods.ownerTid;
    out.count = goods.count;
    return true;
}

}  // namespace velkor
