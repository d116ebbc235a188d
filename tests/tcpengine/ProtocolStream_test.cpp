/*
 * Tests ac::BinaryReadStream and ac::BinaryWriteStream, the big-endian codec for frames that start
 * with a 2-byte length counting the whole frame. The reader starts after that length field. Each
 * read either takes all its bytes or fails and leaves the cursor and its outputs untouched.
 * Strings carry a 2-byte count before their bytes. The writer reserves the length field, appends
 * values while room remains and fills in the length on Flush, so a flushed buffer reads back with
 * the reader, as the last test shows.
 */
#include "tcpengine/ProtocolStream.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// A frame whose length field matches its size; `body` follows the field.
std::vector<char> frame(std::initializer_list<int> body) {
    // The length counts its own two bytes: frame({1, 2, 3}) is 5 bytes with the field 0x0005.
    std::vector<char> f(2 + body.size());
    f[0] = static_cast<char>(f.size() >> 8);
    f[1] = static_cast<char>(f.size());
    size_t i = 2;
    for (int b : body) f[i++] = static_cast<char>(b);
    return f;
}

// Bytes consumed so far, told by how many bytes remain to skip.
uint32_t remaining(ac::BinaryReadStream& r) {
    // Works only on copies, so r's cursor never moves. The answer is the largest skip that still
    // succeeds, for example 3 when three bytes are unread.
    for (uint32_t n = 0;; ++n) {
        ac::BinaryReadStream probe = r;
        if (!probe.Skip(n + 1)) return n;
    }
}

}  // namespace

TEST(BinaryReadStream, ReadsBigEndianIntegersAndStrings) {
    // The body holds command 0x2710, the int32 -2, 0x8000, a string with count 3, and a final
    // byte.
    auto f = frame({0x27, 0x10, 0xFF, 0xFF, 0xFF, 0xFE, 0x80, 0x00, 0x00, 0x03, 'a', 'b', 'c', 0x7F});
    ac::BinaryReadStream r(f.data(), f.size());
    int16_t cmd = 0;
    int32_t v32 = 0;
    uint16_t u16 = 0;
    std::string s;
    int len = -1;
    uint8_t b = 0;
    ASSERT_TRUE(r.ReadInt16(cmd));
    EXPECT_EQ(cmd, 10000);
    ASSERT_TRUE(r.ReadInt32(v32));
    EXPECT_EQ(v32, -2);
    // ReadInt16 also fills an unsigned target, which keeps 0x8000 as a positive value.
    ASSERT_TRUE(r.ReadInt16(u16));
    EXPECT_EQ(u16, 0x8000);
    ASSERT_TRUE(r.ReadString(s, len));
    EXPECT_EQ(s, "abc");
    EXPECT_EQ(len, 3);
    EXPECT_FALSE(r.IsEnd());
    ASSERT_TRUE(r.ReadInt8(b));
    EXPECT_EQ(b, 0x7F);
    EXPECT_TRUE(r.IsEnd());
    // GetSize and GetData describe the whole frame, length field included, not just the unread
    // part.
    EXPECT_EQ(r.GetSize(), f.size());
    EXPECT_EQ(r.GetData(), f.data());
}

TEST(BinaryReadStream, EveryReadFailsOnAFrameOfOnlyItsLength) {
    auto f = frame({});
    ac::BinaryReadStream r(f.data(), f.size());
    // A frame made only of its length field counts as empty and is already at its end.
    EXPECT_TRUE(r.IsEmpty());
    EXPECT_TRUE(r.IsEnd());
    int32_t i32 = 7;
    int16_t i16 = 7;
    char c = 7;
    std::string s = "kept";
    char buf[4] = {};
    int len = 7;
    uint32_t n = 7;
    EXPECT_FALSE(r.ReadInt32(i32));
    EXPECT_FALSE(r.ReadInt16(i16));
    EXPECT_FALSE(r.ReadInt8(c));
    EXPECT_FALSE(r.ReadString(s, len));
    EXPECT_FALSE(r.ReadCString(buf, sizeof buf, len));
    EXPECT_FALSE(r.ReadLength(n));
    EXPECT_FALSE(r.Skip(1));
    // Skipping zero bytes succeeds even at the end.
    EXPECT_TRUE(r.Skip(0));
    // Every failed read left its output unchanged, including the string and its length.
    EXPECT_EQ(i32, 7);
    EXPECT_EQ(i16, 7);
    EXPECT_EQ(c, 7);
    EXPECT_EQ(s, "kept");
    EXPECT_EQ(len, 7);
}

// Each case reads one value from a body and says whether it fits; a failed
// read must leave the cursor where it was.
TEST(BinaryReadStream, ShortReadsFailAndLeaveTheCursor) {
    struct Case {
        const char* name;
        std::vector<char> frame;
        std::function<bool(ac::BinaryReadStream&)> read;
        bool ok;
    };
    auto i32 = [](ac::BinaryReadStream& r) { int32_t v; return r.ReadInt32(v); };
    auto i16 = [](ac::BinaryReadStream& r) { int16_t v; return r.ReadInt16(v); };
    auto str = [](ac::BinaryReadStream& r) { std::string v; int n; return r.ReadString(v, n); };
    auto cstr = [](uint32_t cap) {
        return [cap](ac::BinaryReadStream& r) { char v[32]; int n; return r.ReadCString(v, cap, n); };
    };
    const Case cases[] = {
        {"int32 with exactly 4 bytes", frame({1, 2, 3, 4}), i32, true},
        {"int32 with 3 bytes", frame({1, 2, 3}), i32, false},
        {"int16 with 1 byte", frame({1}), i16, false},
        {"string count fits, bytes run past the end", frame({0, 4, 'a', 'b', 'c'}), str, false},
        {"string of count 0", frame({0, 0}), str, true},
        {"string count alone, 1 byte", frame({0}), str, false},
        {"cstring of 17 into 17", frame({0, 17, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}), cstr(17), true},
        {"cstring of 17 into 16", frame({0, 17, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}), cstr(16), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ac::BinaryReadStream r(c.frame.data(), c.frame.size());
        const uint32_t before = remaining(r);
        EXPECT_EQ(c.read(r), c.ok);
        if (c.ok) {
            EXPECT_TRUE(r.IsEnd());
        } else {
            // A failed read must leave exactly as many unread bytes as before.
            EXPECT_EQ(remaining(r), before);
        }
    }
}

TEST(BinaryReadStream, CStringCopiesNoTerminatorAndTouchesNothingOnFailure) {
    auto f = frame({0, 3, 'x', 'y', 'z'});
    char buf[5];
    std::memset(buf, '#', sizeof buf);
    int len = 0;
    ac::BinaryReadStream r(f.data(), f.size());
    ASSERT_TRUE(r.ReadCString(buf, 3, len));
    EXPECT_EQ(len, 3);
    // Only the three bytes are copied. The two '#' after them show that no terminator was written.
    EXPECT_EQ(std::string(buf, 5), "xyz##");

    std::memset(buf, '#', sizeof buf);
    ac::BinaryReadStream r2(f.data(), f.size());
    EXPECT_FALSE(r2.ReadCString(buf, 2, len));
    EXPECT_EQ(std::string(buf, 5), "#####");
}

TEST(BinaryReadStream, ReadAllCopiesFromTheFrameStartAndKeepsTheCursor) {
    auto f = frame({9, 8, 7});
    ac::BinaryReadStream r(f.data(), f.size());
    char first = 0;
    ASSERT_TRUE(r.ReadInt8(first));
    std::array<char, 16> out{};
    // ReadAll copies from the frame's first byte. It is capped at the frame's 5 bytes despite the
    // request for 100, and a smaller cap copies just that many.
    EXPECT_EQ(r.ReadAll(out.data(), 100), f.size());
    EXPECT_EQ(0, std::memcmp(out.data(), f.data(), f.size()));
    EXPECT_EQ(r.ReadAll(out.data(), 2), 2u);
    char next = 0;
    ASSERT_TRUE(r.ReadInt8(next));
    // The cursor still sits after the first body byte, so the next read gives 8.
    EXPECT_EQ(next, 8);
}

TEST(BinaryReadStream, LengthPeekDoesNotMove) {
    auto f = frame({0x01, 0x02, 0x03});
    ac::BinaryReadStream r(f.data(), f.size());
    uint32_t n = 0;
    // ReadLength reads the next two bytes as an unsigned count without advancing, so ReadInt16
    // then sees the same bytes.
    ASSERT_TRUE(r.ReadLength(n));
    EXPECT_EQ(n, 0x0102u);
    int16_t v = 0;
    ASSERT_TRUE(r.ReadInt16(v));
    EXPECT_EQ(v, 0x0102);
}

TEST(BinaryWriteStream, WritesARequestAndFlushesItsLength) {
    std::array<char, 1024> buf{};
    ac::BinaryWriteStream w(buf.data(), buf.size());
    EXPECT_FALSE(w.HasData());
    ASSERT_TRUE(w.WriteInt16(10001));
    ASSERT_TRUE(w.WriteInt8(0x5D));
    ASSERT_TRUE(w.WriteInt32(0));
    // Flush writes the total size, 9, into the two reserved bytes.
    w.Flush();
    EXPECT_EQ(w.GetSize(), 9u);
    EXPECT_TRUE(w.HasData());
    const unsigned char want[] = {0x00, 0x09, 0x27, 0x11, 0x5D, 0, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(buf.data(), want, sizeof want));
    EXPECT_EQ(w.GetCurrent(), buf.data() + 9);

    ASSERT_TRUE(w.WriteCString("ab", 2));
    // Flushing twice gives the same length: 9, plus the 2-byte count, plus "ab", makes 13.
    w.Flush().Flush();
    EXPECT_EQ(buf[1], 13);
    EXPECT_EQ(std::string(buf.data() + 9, 4), std::string("\0\2ab", 4));

    // Clear goes back to just the reserved length field, size 2, in the same buffer.
    w.Clear();
    EXPECT_FALSE(w.HasData());
    EXPECT_EQ(w.GetSize(), 2u);
    EXPECT_EQ(w.GetData(), buf.data());
}

TEST(BinaryWriteStream, AcceptsExactlyTheRoomLeftAndNothingMore) {
    std::array<char, 1024> buf{};
    ac::BinaryWriteStream w(buf.data(), buf.size());
    // 511 int16 writes after the 2 reserved bytes fill the buffer to exactly 1024.
    for (int i = 0; i < 1022 / 2; ++i) ASSERT_TRUE(w.WriteInt16(0xABCD));
    EXPECT_EQ(w.GetSize(), 1024u);
    EXPECT_FALSE(w.WriteInt8(1));
    EXPECT_FALSE(w.WriteInt16(1));
    EXPECT_FALSE(w.WriteInt32(1));
    // Even an empty string needs its 2-byte count, so it fails when no room is left.
    EXPECT_FALSE(w.WriteCString("", 0));
    EXPECT_EQ(w.GetSize(), 1024u);
}

TEST(BinaryWriteStream, StringThatDoesNotFitWritesNothing) {
    std::array<char, 8> buf{};
    ac::BinaryWriteStream w(buf.data(), buf.size());
    EXPECT_FALSE(w.WriteCString("abcde", 5));  // 2 + 5 > 6 bytes of room
    EXPECT_EQ(w.GetSize(), 2u);
    // The 2-byte count plus 4 bytes exactly fills the 6 bytes left.
    EXPECT_TRUE(w.WriteCString("abcd", 4));
    EXPECT_EQ(w.GetSize(), 8u);
}

TEST(ProtocolStream, WrittenFrameReadsBack) {
    std::array<char, 1024> buf{};
    ac::BinaryWriteStream w(buf.data(), buf.size());
    w.WriteInt16(10194);
    w.WriteInt32(0xDEADBEEF);
    w.WriteCString("device", 6);
    w.WriteInt8(0xF0);
    w.Flush();
    ac::BinaryReadStream r(w.GetData(), w.GetSize());
    int16_t cmd;
    uint32_t seq;
    std::string s;
    int n;
    int8_t b;
    // The int32 read into a uint32_t gets 0xDEADBEEF back, and the byte 0xF0 read into an int8_t
    // becomes -16.
    ASSERT_TRUE(r.ReadInt16(cmd) && r.ReadInt32(seq) && r.ReadString(s, n) && r.ReadInt8(b));
    EXPECT_EQ(cmd, 10194);
    EXPECT_EQ(seq, 0xDEADBEEFu);
    EXPECT_EQ(s, "device");
    EXPECT_EQ(b, -16);
    EXPECT_TRUE(r.IsEnd());
}
