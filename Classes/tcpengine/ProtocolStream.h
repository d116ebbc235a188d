#ifndef VELKOR_TCPENGINE_PROTOCOLSTREAM_H
#define VELKOR_TCPENGINE_PROTOCOLSTREAM_H

// Cursor readers and writers over one game frame.
//
// Wire conventions (both directions):
//   - offset 0: u16 total frame length, counting these two bytes;
//   - every multi-byte integer is big-endian;
//   - a string is a u16 big-endian byte count followed by that many bytes,
//     with no terminator on the wire; text is GBK (see CodeConvert.h);
//   - frames are at most 65,535 bytes (the length field is 16 bits).
//
// The streams never own the buffer. Every read and write first checks that
// the value fits between the cursor and the end of the buffer; a value that
// does not fit fails with `false` and leaves the cursor and the destination
// as they were.

#include <cstdint>
#include <string>

namespace ac {

class BinaryReadStream {
public:
    // The cursor starts after the length field, which is never read through
    // the stream: the caller already knows the length.
    BinaryReadStream(const char* frame, uint32_t length);

    uint32_t GetSize() const { return m_len; }
    // True when the frame holds nothing but its length field.
    bool IsEmpty() const { return m_len < 3; }

    bool ReadString(std::string& out, int& length);
    // Accepts a string of exactly `capacity` bytes; appends no terminator.
    bool ReadCString(char* out, uint32_t capacity, int& length);
    bool ReadInt32(int32_t& out);
    bool ReadInt32(uint32_t& out);
    bool ReadInt16(int16_t& out);
    bool ReadInt16(uint16_t& out);
    bool ReadInt8(char& out);
    bool ReadInt8(int8_t& out);
    bool ReadInt8(uint8_t& out);

    const char* GetData() const { return m_ptr; }
    // Copies min(count, frame length) bytes from the frame start (not from
    // the cursor); the cursor does not move.
    uint32_t ReadAll(char* dest, uint32_t count) const;
    bool IsEnd() const;
    bool Skip(uint32_t count);

    // Peeks the u16 count at the cursor without moving it.
    bool ReadLength(uint32_t& out) const;

private:
    bool fits(uint32_t count) const;
    bool readBigEndian(uint32_t width, uint32_t& out);
    template <typename T>
    bool readValue(T& out);

    const char* m_ptr;
    uint32_t m_len;
    const char* m_cur;
};

class BinaryWriteStream {
public:
    // The cursor starts after room for the length field, which Flush fills.
    BinaryWriteStream(char* buffer, uint32_t capacity);

    // Writes the u16 count, then the bytes; nothing at all unless count + 2
    // bytes fit (and the count fits 16 bits).
    bool WriteCString(const char* bytes, uint32_t count);
    bool WriteInt32(uint32_t value);
    bool WriteInt16(uint16_t value);
    bool WriteInt8(uint8_t value);

    // Bytes written so far, the length field included.
    uint32_t GetSize() const { return static_cast<uint32_t>(m_cur - m_ptr); }
    bool HasData() const { return GetSize() > 2; }
    // Stores the current size at offset 0; may be called more than once.
    BinaryWriteStream& Flush();
    BinaryWriteStream& Clear();
    char* GetData() const { return m_ptr; }
    char* GetCurrent() const { return m_cur; }

    bool WriteLength(uint32_t count);

private:
    bool fits(uint32_t count) const;
    bool writeBigEndian(uint32_t width, uint32_t value);

    char* m_ptr;
    uint32_t m_capacity;
    char* m_cur;
};

}  // namespace ac

#endif
