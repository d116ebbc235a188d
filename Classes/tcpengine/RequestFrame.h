#ifndef VELKOR_TCPENGINE_REQUESTFRAME_H
#define VELKOR_TCPENGINE_REQUESTFRAME_H

// One request frame as the builders of Session write it, before the cipher:
//
//   offset 0  u16  total length, these two bytes included
//   offset 2  u8   marker 0x5D (the cipher puts the mode byte 'T' there)
//   offset 3  u16  command id
//   offset 5  u32  sequence, always 0
//   offset 9  ...  the request's fields in order: i16 and i32 big-endian,
//                  a text as a u16 byte count and its GBK bytes (no
//                  terminator), runs element by element
//
// Every request has a fixed buffer (16, 32, 50, 64, 112, 256 or 1,024 bytes). A
// field that does not fit is never silently left out: the frame remembers
// the failure and the session refuses to send it.

#include <array>
#include <cstdint>

#include "tcpengine/Commands.h"
#include "tcpengine/ProtocolStream.h"

class RequestFrame {
public:
    static constexpr uint8_t kMarker = 0x5D;
    static constexpr uint32_t kMaxBuffer = 1024;

    // Into the buffer the command's description gives.
    explicit RequestFrame(Command command);
    RequestFrame(const RequestFrame&) = delete;
    RequestFrame& operator=(const RequestFrame&) = delete;

    RequestFrame& i16(int value);
    RequestFrame& i32(int value);
    // A null text is written as an empty one.
    RequestFrame& str(const char* text);
    RequestFrame& i16s(const short* values, int count);
    RequestFrame& i32s(const int* values, int count);

    uint16_t command() const { return m_command; }
    uint32_t bufferSize() const { return m_bufferSize; }
    bool fits() const { return m_fits; }
    // The finished frame (length field filled in).
    const char* data();
    int size();

private:
    RequestFrame& check(bool written);

    uint16_t m_command;
    uint32_t m_bufferSize;
    bool m_fits = true;
    std::array<char, kMaxBuffer> m_buffer{};
    ac::BinaryWriteStream m_out;
};

#endif
