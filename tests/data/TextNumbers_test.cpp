/*
 * Tests cutIntFromString, which reads the integer before the first separator and removes it and
 * the separator from the text.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "data/TextNumbers.h"

namespace {

TEST(CutIntFromString, TakesOneNumberAtATime) {
    struct Case {
        const char* text;
        int value;
        const char* rest;
    };
    // Without a separator the text stays as it was. Values beyond int saturate to INT_MAX or
    // INT_MIN.
    const Case cases[] = {
            {"12,34", 12, "34"},
            {"34", 34, "34"},
            {"", 0, ""},
            {",5", 0, "5"},
            {"-7,x", -7, "x"},
            {"99999999999,1", INT_MAX, "1"},
            {"-99999999999", INT_MIN, "-99999999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        EXPECT_EQ(cutIntFromString(text, ','), c.value);
        EXPECT_EQ(text, c.rest);
    }
}

}  // namespace
