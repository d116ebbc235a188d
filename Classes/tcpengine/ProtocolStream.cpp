#include "tcpengine/ProtocolStream.h"

#include <cassert>
#include <cstring>

namespace ac {

namespace {
constexpr uint32_t kLengthField = 2;
}

BinaryReadStream::BinaryReadStream(const char* frame, uint32_t length)
    : ptr_(frame), len_(length), cur_(frame + (length < kLengthField ? length : kLengthField)) {}

// Compared as remaining byte counts, so no pointer is ever formed past the end.
bool BinaryReadStream::fits(uint32_t count) const {
    return count <= static_cast<uint32_t>((ptr_ + len_) - cur_);
}

bool BinaryReadStream::readBigEndian(uint32_t width, uint32_t& out) {
    if (!fits(width)) return false;
    uint32_t value = 0;
    for (uint32_t i = 0; i < width; ++i) value = (value << 8) | static_cast<uint8_t>(cur_[i]);
    cur_ += width;
    out = value;
    return true;
}

bool BinaryReadStream::ReadLength(uint32_t& out) const {
    if (!fits(kLengthField)) return false;
    out = (static_cast<uint32_t>(static_cast<uint8_t>(cur_[0])) << 8) | static_cast<uint8_t>(cur_[1]);
    return true;
}

bool BinaryReadStream::ReadString(std::string& out, int& length) {
    uint32_t count = 0;
    if (!ReadLength(count) || !fits(kLengthField + count)) return false;
    out.assign(cur_ + kLengthField, count);
    length = static_cast<int>(count);
    cur_ += kLengthField + count;
    return true;
}

bool BinaryReadStream::ReadCString(char* out, uint32_t capacity, int& length) {
    uint32_t count = 0;
    if (!ReadLength(count) || !fits(kLengthField + count) || count > capacity) return false;
    std::memcpy(out, cur_ + kLengthField, count);
    length = static_cast<int>(count);
    cur_ += kLengthField + count;
    return true;
}

template <typename T>
bool BinaryReadStream::readValue(T& out) {
    uint32_t v = 0;
    if (!readBigEndian(sizeof(T), v)) return false;
    out = static_cast<T>(v);
    return true;
}

bool BinaryReadStream::ReadInt32(int32_t& out) { return readValue(out); }
bool BinaryReadStream::ReadInt32(uint32_t& out) { return readValue(out); }
bool BinaryReadStream::ReadInt16(int16_t& out) { return readValue(out); }
bool BinaryReadStream::ReadInt16(uint16_t& out) { return readValue(out); }
bool BinaryReadStream::ReadInt8(char& out) { return readValue(out); }
bool BinaryReadStream::ReadInt8(int8_t& out) { return readValue(out); }
bool BinaryReadStream::ReadInt8(uint8_t& out) { return readValue(out); }

uint32_t BinaryReadStream::ReadAll(char* dest, uint32_t count) const {
    const uint32_t n = count < len_ ? count : len_;
    std::memcpy(dest, ptr_, n);
    return n;
}

bool BinaryReadStream::IsEnd() const {
    assert(cur_ <= ptr_ + len_);
    return cur_ == ptr_ + len_;
}

bool BinaryReadStream::Skip(uint32_t count) {
    if (!fits(count)) return false;
    cur_ += count;
    return true;
}

BinaryWriteStream::BinaryWriteStream(char* buffer, uint32_t capacity)
    : ptr_(buffer), capacity_(capacity), cur_(buffer + (capacity < kLengthField ? capacity : kLengthField)) {}

bool BinaryWriteStream::fits(uint32_t count) const {
    return count <= static_cast<uint32_t>((ptr_ + capacity_) - cur_);
}

bool BinaryWriteStream::writeBigEndian(uint32_t width, uint32_t value) {
    if (!fits(width)) return false;
    for (uint32_t i = 0; i < width; ++i) cur_[i] = static_cast<char>(value >> (8 * (width - 1 - i)));
    cur_ += width;
    return true;
}

bool BinaryWriteStream::WriteLength(uint32_t count) {
    if (count > 0xFFFF) return false;
    return writeBigEndian(2, count);
}

bool BinaryWriteStream::WriteCString(const char* bytes, uint32_t count) {
    if (count > 0xFFFF || !fits(kLengthField + count)) return false;
    WriteLength(count);
    if (count > 0) std::memcpy(cur_, bytes, count);
    cur_ += count;
    return true;
}

bool BinaryWriteStream::WriteInt32(uint32_t value) { return writeBigEndian(4, value); }
bool BinaryWriteStream::WriteInt16(uint16_t value) { return writeBigEndian(2, value); }
bool BinaryWriteStream::WriteInt8(uint8_t value) { return writeBigEndian(1, value); }

BinaryWriteStream& BinaryWriteStream::Flush() {
    if (capacity_ >= kLengthField) {
        const uint32_t size = GetSize();
        ptr_[0] = static_cast<char>(size >> 8);
        ptr_[1] = static_cast<char>(size);
    }
    return *this;
}

BinaryWriteStream& BinaryWriteStream::Clear() {
    cur_ = ptr_ + (capacity_ < kLengthField ? capacity_ : kLengthField);
    return *this;
}

}  // namespace ac
