/*
 * Tests the text helpers: copyText copies into a fixed field without splitting a UTF-8 character
 * and reports whether the whole text fit, clampCount limits a count to an array's range, and
 * clampedFieldCount counts the fields clamped so far.
 */
#include "data/TextField.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// cap includes the terminator. Cap 6 leaves 5 bytes, so the second 3-byte character is dropped,
// while cap 7 leaves exactly 6 bytes for both.
TEST(TextField, TextsAreCutToTheFieldOnACharacterBoundary) {
    struct Case {
        const char* name;
        const char* src;
        std::size_t cap;
        const char* expect;
        bool whole;
    };
    // "武将" is two 3-byte characters.
    const Case cases[] = {
        {"fits", "abc", 4, "abc", true},
        {"null is empty", nullptr, 4, "", true},
        {"ascii cut", "abcdef", 4, "abc", false},
        {"cut inside a character drops it", "武将", 6, "武", false},
        {"cut right after a character keeps it", "武将x", 7, "武将", false},
        {"no room for any character", "武", 3, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        char buffer[16];
        // Filling with 'Z' lets buffer[cap] show whether anything was written past the field.
        std::memset(buffer, 'Z', sizeof buffer);
        EXPECT_EQ(velkor::copyText(buffer, c.cap, c.src, "test.text"), c.whole);
        EXPECT_STREQ(buffer, c.expect);
        EXPECT_EQ(buffer[c.cap], 'Z') << "wrote past the field";
    }
}

TEST(TextField, CountsAreClampedToTheArray) {
    EXPECT_EQ(velkor::clampCount(5, 10, "test.count"), 5);
    EXPECT_EQ(velkor::clampCount(11, 10, "test.count"), 10);
    EXPECT_EQ(velkor::clampCount(-3, 10, "test.count"), 0);
}

TEST(TextField, EachFieldsClampIsLoggedOnce) {
    // Field names of their own on every run: the once-per-field rule lasts
    // for the process.
    static int run = 0;
    // A static counter makes the names differ on each gtest repeat, since fields logged in an
    // earlier run would not count again.
    const std::string field = "test.once." + std::to_string(++run);
    const std::string other = field + ".other";
    const std::size_t before = velkor::clampedFieldCount();
    char small[2];
    // Three clamps of the same field raise the count once; a clamp of a different field by
    // clampCount raises it again.
    for (int i = 0; i < 3; ++i) velkor::copyText(small, "long text", field.c_str());
    EXPECT_EQ(velkor::clampedFieldCount(), before + 1);
    velkor::clampCount(99, 1, other.c_str());
    EXPECT_EQ(velkor::clampedFieldCount(), before + 2);
}

}  // namespace
