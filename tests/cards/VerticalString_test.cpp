/*
 * Checks that getVerticalString puts each UTF-8 character of a string on its own line, appends
 * those lines to the output and returns the character count. Stray continuation bytes, zero bytes
 * and 0xF8 leave no line. A sequence cut off by the end of the text still counts as one character.
 */
#include <gtest/gtest.h>

#include <string>

#include "cards/VerticalString.h"

namespace {

TEST(VerticalString, EveryCharacterStandsOnItsOwnLineAndStrayBytesAreSkipped) {
    struct Case {
        const char* name;
        std::string text;
        std::string lines;
        int count;
    };
    const Case cases[] = {
        {"empty", "", "", 0},
        {"two CJK characters", "武将", "武\n将\n", 2},
        {"ascii", "ab", "a\nb\n", 2},
        {"full-width punctuation, lead 0xEF", "\xEF\xBC\x9A", "\xEF\xBC\x9A\n", 1},
        {"lead 0xE0", "\xE0\xA4\x85", "\xE0\xA4\x85\n", 1},
        {"two-byte and four-byte characters", "\xC3\xA9\xF0\x9F\x98\x80", "\xC3\xA9\n\xF0\x9F\x98\x80\n", 2},
        {"a sequence cut by the end", "a\xE6\xAD", "a\n\xE6\xAD\n", 2},
        {"stray continuation, zero and 0xF8 bytes", std::string("\x80" "a\0\xF8" "b", 5), "a\nb\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string out = "kept|";
        EXPECT_EQ(getVerticalString(c.text, out), c.count);
        EXPECT_EQ(out, "kept|" + c.lines) << "the output is appended to, never cleared";
    }
}

}  // namespace
