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

// The place of a read in the decoder's source, for the failure line.
#if defined(__cpp_lib_source_location)
using SourcePlace = std::source_location;
#else
// A compiler whose standard library lacks std::source_location (clang before
// 15 with libstdc++, as the fuzzing build uses) gives the place through its
// builtins.
class SourcePlace {
public:
    static constexpr SourcePlace current(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE(),
                                         const char* function = __builtin_FUNCTION()) {
        SourcePlace place;
        place.m_file = file;
        place.m_line = line;
        place.m_function = function;
        return place;
    }
    constexpr const char* file_name() const { return m_file; }
    constexpr unsigned line() const { return m_line; }
    constexpr const char* function_name() const { return m_function; }

private:
    const char* m_file = "";
    unsigned m_line = 0;
    const char* m_function = "";
};
#endif

class CheckedReader {
public:
    enum class Failure { Report, LogOnly };

    explicit CheckedReader(ac::BinaryReadStream& in, Failure failure = Failure::Report)
        : m_in(in), m_failure(failure) {}

    bool ok() const { return m_ok; }
    // From here on a failed read only logs (the fields a decoder keeps quiet).
    void setFailure(Failure failure) { m_failure = failure; }

    bool i8(const char* field, int8_t& out, SourcePlace at = SourcePlace::current());
    bool i16(const char* field, int16_t& out, SourcePlace at = SourcePlace::current());
    bool i32(const char* field, int32_t& out, SourcePlace at = SourcePlace::current());
    // A text of at most cap bytes into a zero-filled buffer of cap + 1 bytes.
    bool text(const char* field, char* out, std::size_t cap,
              SourcePlace at = SourcePlace::current());
    template <std::size_t N>
    bool text(const char* field, char (&out)[N], SourcePlace at = SourcePlace::current()) {
        return text(field, out, N - 1, at);
    }
    // A text of any length, converted from GBK to UTF-8.
    bool utf8(const char* field, std::string& out, SourcePlace at = SourcePlace::current());
    bool skip(const char* field, uint32_t bytes, SourcePlace at = SourcePlace::current());

private:
    bool check(bool read, const char* field, const SourcePlace& at);

    ac::BinaryReadStream& m_in;
    Failure m_failure;
    bool m_ok = true;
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
