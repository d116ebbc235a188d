/*
 * Implements the bounds-checked big-endian cursors declared in ProtocolStream.h. Both streams keep
 * a start pointer, a size and a cursor that starts just past the 2-byte length field. Each read or
 * write is checked with fits against the bytes left, and the cursor moves only after that check
 * passes. The writer's Flush stores the cursor's distance from the start as the length field.
 */
#include "tcpengine/ProtocolStream.h"

#include <cassert>
#include <cstring>

namespace ac {

namespace {
constexpr uint32_t kLengthField = 2;
}

// For a frame shorter than 2 bytes, the cursor is clamped to its end, so fits never sees a cursor
// past the end.
BinaryReadStream::BinaryReadStream(const char* frame, uint32_t length)
    : m_ptr(frame), m_len(length), m_cur(frame + (length < kLengthField ? length : kLengthField)) {}

// Compared as remaining byte counts, so no pointer is ever formed past the end.
bool BinaryReadStream::fits(uint32_t count) const {
    return count <= static_cast<uint32_t>((m_ptr + m_len) - m_cur);
}

bool BinaryReadStream::readBigEndian(uint32_t width, uint32_t& out) {
    if (!fits(width)) return false;
    uint32_t value = 0;
    // Bytes are folded in high byte first: 01 02 gives 0x0102.
    for (uint32_t i = 0; i < width; ++i) value = (value << 8) | static_cast<uint8_t>(m_cur[i]);
    m_cur += width;
    out = value;
    return true;
}

// A peek: the cursor does not move, so ReadString and ReadCString still skip the 2 count bytes
// themselves.
bool BinaryReadStream::ReadLength(uint32_t& out) const {
    if (!fits(kLengthField)) return false;
    out = (static_cast<uint32_t>(static_cast<uint8_t>(m_cur[0])) << 8) | static_cast<uint8_t>(m_cur[1]);
    return true;
}

bool BinaryReadStream::ReadString(std::string& out, int& length) {
    uint32_t count = 0;
    // Both the count and its bytes must fit; a count larger than what is left fails without moving
    // the cursor.
    if (!ReadLength(count) || !fits(kLengthField + count)) return false;
    out.assign(m_cur + kLengthField, count);
    length = static_cast<int>(count);
    m_cur += kLengthField + count;
    return true;
}

bool BinaryReadStream::ReadCString(char* out, uint32_t capacity, int& length) {
    uint32_t count = 0;
    // The bytes are copied only when the count is at most `capacity`.
    if (!ReadLength(count) || !fits(kLengthField + count) || count > capacity) return false;
    std::memcpy(out, m_cur + kLengthField, count);
    length = static_cast<int>(count);
    m_cur += kLengthField + count;
    return true;
}

template <typename T>
bool BinaryReadStream::readValue(T& out) {
    uint32_t v = 0;
    if (!readBigEndian(sizeof(T), v)) return false;
    // The value is read unsigned and narrowed: the 16-bit 0xFFFF gives -1 for int16_t and 65535
    // for uint16_t.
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
    // Copies from the frame start, so the length field is included, and never more than the frame
    // length.
    const uint32_t n = count < m_len ? count : m_len;
    std::memcpy(dest, m_ptr, n);
    return n;
}

bool BinaryReadStream::IsEnd() const {
    // Equality with the end; the assert guards the invariant that the cursor never passes the end.
    assert(m_cur <= m_ptr + m_len);
    return m_cur == m_ptr + m_len;
}

bool BinaryReadStream::Skip(uint32_t count) {
    if (!fits(count)) return false;
    m_cur += count;
    return true;
}

BinaryWriteStream::BinaryWriteStream(char* buffer, uint32_t capacity)
    : m_ptr(buffer), m_capacity(capacity), m_cur(buffer + (capacity < kLengthField ? capacity : kLengthField)) {}

bool BinaryWriteStream::fits(uint32_t count) const {
    return count <= static_cast<uint32_t>((m_ptr + m_capacity) - m_cur);
}

bool BinaryWriteStream::writeBigEndian(uint32_t width, uint32_t value) {
    if (!fits(width)) return false;
    // The most significant byte is written first: 0x0102 with width 2 writes 01 02.
    for (uint32_t i = 0; i < width; ++i) m_cur[i] = static_cast<char>(value >> (8 * (width - 1 - i)));
    m_cur += width;
    return true;
}

bool BinaryWriteStream::WriteLength(uint32_t count) {
    // Counts above 65535 are refused, since they cannot fit in the 16-bit count.
    if (count > 0xFFFF) return false;
    return writeBigEndian(2, count);
}

bool BinaryWriteStream::WriteCString(const char* bytes, uint32_t count) {
    if (count > 0xFFFF || !fits(kLengthField + count)) return false;
    // Its result is not checked, because the fits test above has already reserved the count bytes.
    WriteLength(count);
    if (count > 0) std::memcpy(m_cur, bytes, count);
    m_cur += count;
    return true;
}

bool BinaryWriteStream::WriteInt32(uint32_t value) { return writeBigEndian(4, value); }
bool BinaryWriteStream::WriteInt16(uint16_t value) { return writeBigEndian(2, value); }
bool BinaryWriteStream::WriteInt8(uint8_t value) { return writeBigEndian(1, value); }

BinaryWriteStream& BinaryWriteStream::Flush() {
    // A buffer too small for the length field is left untouched.
    if (m_capacity >= kLengthField) {
        const uint32_t size = GetSize();
        m_ptr[0] = static_cast<char>(size >> 8);
        m_ptr[1] = static_cast<char>(size);
    }
    return *this;
}

BinaryWriteStream& BinaryWriteStream::Clear() {
    // Only the cursor moves back; the bytes already written stay in the buffer.
    m_cur = m_ptr + (m_capacity < kLengthField ? m_capacity : kLengthField);
    return *this;
}

}  // namespace ac
