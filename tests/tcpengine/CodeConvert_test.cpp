/*
 * Checks the UTF-8/GBK conversion helpers. utf8ToGbk and gbkToUtf8 convert whole strings and
 * return an empty string when the input can't be converted. codeConvert writes into a caller's
 * buffer and returns 0 on success, or -1 when the output room is too small or an encoding name is
 * unknown.
 */
#include "tcpengine/CodeConvert.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Repeats s n times. It builds the long euro case, which is 900 bytes of UTF-8 against 300 bytes
// of GBK.
std::string times(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

}  // namespace

TEST(CodeConvert, RoundTripsBetweenUtf8AndGbk) {
    struct Case {
        const char* name;
        std::string utf8;
        std::string gbk;
    };
    const Case cases[] = {
        {"empty", "", ""},
        {"latin", "Player_01", "Player_01"},
        {"chinese", "\xE4\xBD\xA0\xE5\xA5\xBD", "\xC4\xE3\xBA\xC3"},  // 你好
        {"mixed", "ab\xE4\xB8\xAD" "cd", "ab\xD6\xD0" "cd"},          // ab中cd
        // The single byte 0x80 is the euro sign: three bytes of UTF-8 for
        // one of GBK, more than twice the input's length.
        {"euro signs", "\xE2\x82\xAC\xE2\x82\xAC", "\x80\x80"},
        {"euro signs then latin", "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC" "AB", "\x80\x80\x80\x80" "AB"},
        {"a long run of euro signs", times("\xE2\x82\xAC", 300), std::string(300, '\x80')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8ToGbk(c.utf8.c_str()), c.gbk);
        EXPECT_EQ(gbkToUtf8(c.gbk.c_str()), c.utf8);
        // Converting there and back must return the original UTF-8 exactly.
        EXPECT_EQ(gbkToUtf8(utf8ToGbk(c.utf8.c_str()).c_str()), c.utf8);
    }
}

TEST(CodeConvert, UnconvertibleTextBecomesEmpty) {
    struct Case {
        const char* name;
        std::string input;
        bool toGbk;
    };
    const Case cases[] = {
        {"emoji has no gbk form", "ok\xF0\x9F\x98\x80", true},
        {"utf-8 cut inside a character", "ab\xE4\xBD", true},
        {"invalid utf-8 byte", "a\xFF" "b", true},
        {"gbk cut inside a character", "ab\xC4", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each bad input gives an empty string rather than a partial conversion.
        EXPECT_EQ(c.toGbk ? utf8ToGbk(c.input.c_str()) : gbkToUtf8(c.input.c_str()), "");
    }
}

TEST(CodeConvert, ReportsTooLittleRoomAndUnknownEncodings) {
    char out[4];
    // Six input bytes don't fit four bytes of room. Three bytes do fit and still leave room for
    // the terminator that EXPECT_STREQ reads.
    EXPECT_EQ(codeConvert("utf-8", "gbk", "abcdef", 6, out, sizeof out), -1);
    EXPECT_EQ(codeConvert("no-such-encoding", "gbk", "a", 1, out, sizeof out), -1);
    EXPECT_EQ(codeConvert("utf-8", "gbk", "abc", 3, out, sizeof out), 0);
    EXPECT_STREQ(out, "abc");
}
