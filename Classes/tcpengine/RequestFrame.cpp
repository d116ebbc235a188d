/*
 * Builds one request frame: the constructor writes the 7-byte header after the length field. Each
 * field appender goes through check, which latches the first failure in m_fits. data() flushes the
 * length field and hands the frame to Session's sender.
 */
#include "tcpengine/RequestFrame.h"

#include <algorithm>
#include <cstring>

// A command the client never sends has no buffer: not even its header fits.
RequestFrame::RequestFrame(Command command)
    : m_command(static_cast<uint16_t>(command)),
      m_bufferSize(std::min(requestBufferOf(command), kMaxBuffer)),
      m_out(m_buffer.data(), m_bufferSize) {
    check(m_out.WriteInt8(kMarker));
    check(m_out.WriteInt16(m_command));
    check(m_out.WriteInt32(0));
}

RequestFrame& RequestFrame::check(bool written) {
    // Failure is sticky: once a field does not fit, later successful writes cannot make the frame
    // fit again.
    m_fits = m_fits && written;
    return *this;
}

RequestFrame& RequestFrame::i16(int value) { return check(m_out.WriteInt16(static_cast<uint16_t>(value))); }

RequestFrame& RequestFrame::i32(int value) { return check(m_out.WriteInt32(static_cast<uint32_t>(value))); }

RequestFrame& RequestFrame::str(const char* text) {
    if (!text) text = "";
    return check(m_out.WriteCString(text, static_cast<uint32_t>(std::strlen(text))));
}

RequestFrame& RequestFrame::i16s(const short* values, int count) {
    if (count > 0 && !values) return check(false);
    // Stops at the first element that does not fit; a zero or negative count writes nothing.
    for (int i = 0; i < count && m_fits; ++i) i16(values[i]);
    return *this;
}

RequestFrame& RequestFrame::i32s(const int* values, int count) {
    if (count > 0 && !values) return check(false);
    for (int i = 0; i < count && m_fits; ++i) i32(values[i]);
    return *this;
}

const char* RequestFrame::data() {
    // Flushed on every call, so the length field always matches the bytes written so far.
    m_out.Flush();
    return m_out.GetData();
}

int RequestFrame::size() { return static_cast<int>(m_out.GetSize()); }
