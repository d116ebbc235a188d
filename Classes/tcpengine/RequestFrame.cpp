#include "tcpengine/RequestFrame.h"

#include <algorithm>
#include <cstring>

// A command the client never sends has no buffer: not even its header fits.
RequestFrame::RequestFrame(Command command)
    : command_(static_cast<uint16_t>(command)),
      bufferSize_(std::min(requestBufferOf(command), kMaxBuffer)),
      out_(buffer_.data(), bufferSize_) {
    check(out_.WriteInt8(kMarker));
    check(out_.WriteInt16(command_));
    check(out_.WriteInt32(0));
}

RequestFrame& RequestFrame::check(bool written) {
    fits_ = fits_ && written;
    return *this;
}

RequestFrame& RequestFrame::i16(int value) { return check(out_.WriteInt16(static_cast<uint16_t>(value))); }

RequestFrame& RequestFrame::i32(int value) { return check(out_.WriteInt32(static_cast<uint32_t>(value))); }

RequestFrame& RequestFrame::str(const char* text) {
    if (!text) text = "";
    return check(out_.WriteCString(text, static_cast<uint32_t>(std::strlen(text))));
}

RequestFrame& RequestFrame::i16s(const short* values, int count) {
    if (count > 0 && !values) return check(false);
    for (int i = 0; i < count && fits_; ++i) i16(values[i]);
    return *this;
}

RequestFrame& RequestFrame::i32s(const int* values, int count) {
    if (count > 0 && !values) return check(false);
    for (int i = 0; i < count && fits_; ++i) i32(values[i]);
    return *this;
}

const char* RequestFrame::data() {
    out_.Flush();
    return out_.GetData();
}

int RequestFrame::size() { return static_cast<int>(out_.GetSize()); }
