#ifndef VELKOR_DECODERS_CHECKEDREADER_H
#define VELKOR_DECODERS_CHECKEDREADER_H

// Reading one reply body after the frame header.
//
// Wire conventions: big-endian; i16 and i32 two's complement; a text is a u16
// byte count and that many GBK bytes, no terminator. Every read checks the
// room left first and leaves cursor and destination alone when it fails.
//
// A decoder reads its fields in order through a CheckedReader. The first read
// that fails logs "read <field> error" with the decoder's place and, unless
// the reader is quiet, shows the protocol error box and releases the busy
// state (task event 100003); every later read fails at once without a second
// report, so a decoder only tests each result and returns.

#include <cstddef>
#include <cstdint>
#include <source_location>
#include <string>

namespace ac {
class BinaryReadStream;
}

namespace velkor {

class CheckedReader {
public:
    enum class Failure { Report, LogOnly };

    explicit CheckedReader(ac::BinaryReadStream& in, Failure failure = Failure::Report)
        : in_(in), failure_(failure) {}

    bool ok() const { return ok_; }
    // From here on a failed read only logs (the fields a decoder keeps quiet).
    void setFailure(Failure failure) { failure_ = failure; }

    bool i8(const char* field, int8_t& out, std::source_location at = std::source_location::current());
    bool i16(const char* field, int16_t& out, std::source_location at = std::source_location::current());
    bool i32(const char* field, int32_t& out, std::source_location at = std::source_location::current());
    // A text of at most cap bytes into a zero-filled buffer of cap + 1 bytes.
    bool text(const char* field, char* out, std::size_t cap,
              std::source_location at = std::source_location::current());
    template <std::size_t N>
    bool text(const char* field, char (&out)[N], std::source_location at = std::source_location::current()) {
        return text(field, out, N - 1, at);
    }
    // A text of any length, converted from GBK to UTF-8.
    bool utf8(const char* field, std::string& out, std::source_location at = std::source_location::current());
    bool skip(const char* field, uint32_t bytes, std::source_location at = std::source_location::current());

private:
    bool check(bool read, const char* field, const std::source_location& at);

    ac::BinaryReadStream& in_;
    Failure failure_;
    bool ok_ = true;
};

// A count from a frame that sizes a loop over stored or local rows: negative
// counts as zero, more than cap is cut to cap (logged once per field).
int boundedCount(int count, int cap, const char* field);

// GBK text converted to UTF-8 and cut to the field on a character boundary.
template <std::size_t N>
void storeText(char (&field)[N], const char* gbk, const char* name);
void storeText(char* field, std::size_t cap, const char* gbk, const char* name);

template <std::size_t N>
void storeText(char (&field)[N], const char* gbk, const char* name) {
    storeText(field, N, gbk, name);
}

}  // namespace velkor

#endif
