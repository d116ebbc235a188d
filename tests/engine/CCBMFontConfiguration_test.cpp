/*
 * Tests CCBMFontConfiguration, which parses bitmap-font descriptor text with a directory prefixed
 * to each page file, then lays text out into glyph origins and an overall size. kFont is the
 * shared descriptor; the tests check its parsed glyphs, pages and kerning, refusal of texts
 * lacking a common line, pages or valid page ids, and layout's pen positions, kerning, line
 * stacking, alignment, wrapping and skipping of undefined characters.
 */
#include "CCBMFontConfiguration.h"

#include <gtest/gtest.h>

using cocos2d::CCBMFontConfiguration;


namespace {

// Line height 20; "A" and "B" advance 10 with 8x16 images; space advances 5;
// "汉" advances 20; "W" is drawn wider (14) than it advances (10).
constexpr const char* kFont =
    "info face=\"Test Font\" size=20 bold=0 padding=0,0,0,0 spacing=1,1\r\n"
    "common lineHeight=20 base=16 scaleW=128 scaleH=128 pages=2 packed=0\r\n"
    "page id=0 file=\"digits_0.png\"\n"
    "page id=1 file=\"digits 1.png\"\n"
    "chars count=5\n"
    "char id=65 x=0 y=0 width=8 height=16 xoffset=1 yoffset=2 xadvance=10 page=0 chnl=15\n"
    "char id=66 x=10 y=0 width=8 height=16 xoffset=1 yoffset=2 xadvance=10 page=1 chnl=15\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0\n"
    "char id=27721 x=20 y=0 width=18 height=18 xoffset=1 yoffset=1 xadvance=20 page=0\n"
    "char id=87 x=40 y=0 width=14 height=16 xoffset=0 yoffset=2 xadvance=10 page=0\n"
    "kernings count=1\n"
    "kerning first=65 second=66 amount=-2\n";

TEST(CCBMFontConfiguration, ParsesGlyphsPagesAndKerning) {
    auto font = CCBMFontConfiguration::createWithText(kFont, "fonts/");
    ASSERT_TRUE(font);
    EXPECT_EQ(20, font->commonHeight());
    // The directory is prefixed as given, and a quoted file name keeps its space.
    EXPECT_EQ((std::vector<std::string>{"fonts/digits_0.png", "fonts/digits 1.png"}), font->pageFiles());
    const auto* b = font->definition('B');
    ASSERT_NE(nullptr, b);
    EXPECT_TRUE(b->rect.equals(cocos2d::CCRect(10, 0, 8, 16)));
    EXPECT_EQ(1, b->xOffset);
    EXPECT_EQ(2, b->yOffset);
    EXPECT_EQ(10, b->xAdvance);
    EXPECT_EQ(1, b->page);
    // Z has no char line, so definition returns null; kerning is directional, giving 0 for the
    // reversed pair.
    EXPECT_EQ(nullptr, font->definition('Z'));
    EXPECT_EQ(-2, font->kerning('A', 'B'));
    EXPECT_EQ(0, font->kerning('B', 'A'));
}

TEST(CCBMFontConfiguration, RefusesFilesWithoutCommonOrPages) {
    EXPECT_FALSE(CCBMFontConfiguration::createWithText("page id=0 file=\"a.png\"\n", ""));
    EXPECT_FALSE(CCBMFontConfiguration::createWithText("common lineHeight=20\n", ""));
    EXPECT_FALSE(CCBMFontConfiguration::createWithText("", ""));
    // Loading a file that does not exist gives null rather than a configuration.
    EXPECT_EQ(nullptr, cocos2d::FNTConfigLoadFile("/nonexistent/font.fnt"));
}

TEST(CCBMFontConfiguration, PageIdsOutsideTheDeclaredPagesAreRefused) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> pages;  // empty: the font is refused
    };
    // The declared page count bounds the ids: an id at or past it, a negative id, a count far
    // larger than the page lines given, or no count at all refuses the font, while one bad line
    // beside a valid one is dropped and the font kept.
    const Case cases[] = {
        {"an id far beyond the count", "common lineHeight=20 pages=1\npage id=2147483647 file=\"a.png\"\n", {}},
        {"a count far beyond the lines", "common lineHeight=20 pages=2147483647\npage id=2147483646 file=\"a.png\"\n", {}},
        {"a negative id", "common lineHeight=20 pages=1\npage id=-1 file=\"a.png\"\n", {}},
        {"the bad page goes, the good one stays",
         "common lineHeight=20 pages=2\npage id=0 file=\"a.png\"\npage id=5 file=\"b.png\"\n", {"a.png"}},
        {"no count declared", "common lineHeight=20\npage id=0 file=\"a.png\"\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto font = CCBMFontConfiguration::createWithText(c.text, "");
        if (c.pages.empty()) {
            EXPECT_FALSE(font);
        } else {
            ASSERT_TRUE(font);
            EXPECT_EQ(c.pages, font->pageFiles());
        }
    }
}

TEST(CCBMFontConfiguration, LaysOutPenPositionsKerningAndLines) {
    auto font = CCBMFontConfiguration::createWithText(kFont, "");
    // A width of 0 leaves lines unwrapped, so only the newline splits the text.
    auto l = font->layout("AB\nA", 0, cocos2d::kCCTextAlignmentLeft);
    ASSERT_EQ(3u, l.glyphs.size());
    EXPECT_FLOAT_EQ(18, l.size.width);   // 10 + (-2) + 10
    EXPECT_FLOAT_EQ(40, l.size.height);
    // First line's top is at 40: y = 40 - yoffset 2 - height 16.
    EXPECT_TRUE(l.glyphs[0].origin.equals(cocos2d::CCPoint(1, 22)));
    // B's pen starts at 10 - 2 = 8 after the A-B kerning, and its xoffset 1 gives 9.
    EXPECT_TRUE(l.glyphs[1].origin.equals(cocos2d::CCPoint(9, 22)));
    // The second line's top is 20: 20 - 2 - 16 = 2, with the pen back at 0 plus xoffset 1.
    EXPECT_TRUE(l.glyphs[2].origin.equals(cocos2d::CCPoint(1, 2)));
    EXPECT_EQ(1, l.glyphs[2].line);
}

TEST(CCBMFontConfiguration, AlignsLinesWrapsAndSkipsUnknownCharacters) {
    auto font = CCBMFontConfiguration::createWithText(kFont, "");
    struct Case { const char* name; const char* text; float width; cocos2d::CCTextAlignment align; float x0Last; float w; float h; size_t n; };
    // Centred, the 10-wide second line sits 5 into the 20-wide layout, plus xoffset 1 is 6;
    // right-aligned it sits at 10 + 1. Wrapping at 25, AA and the space fill the first line and
    // the last A starts at 10 + 1 on the second; with a wrap width the layout is that wide. Three
    // 20-wide 汉 overflow 45, so the third starts a line at 1.
    const Case cases[] = {
        {"centred short line", "AA\nA", 0, cocos2d::kCCTextAlignmentCenter, 5 + 1, 20, 40, 3},
        {"right aligned", "AA\nA", 0, cocos2d::kCCTextAlignmentRight, 10 + 1, 20, 40, 3},
        {"wraps at the space", "AA AA", 25, cocos2d::kCCTextAlignmentLeft, 10 + 1, 25, 40, 4},
        {"CJK breaks between characters", "汉汉汉", 45, cocos2d::kCCTextAlignmentLeft, 1, 45, 40, 3},
        {"unknown characters vanish", "AZA", 0, cocos2d::kCCTextAlignmentLeft, 10 + 1, 20, 20, 2},
        {"image wider than advance widens the line", "AW", 0, cocos2d::kCCTextAlignmentLeft, 10, 24, 20, 2},
    };
    // Z is undefined and takes no advance, so AZA lays out like AA; AW is 24 wide because W's
    // 14-wide image runs past its 10 advance.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto l = font->layout(c.text, c.width, c.align);
        ASSERT_EQ(c.n, l.glyphs.size());
        EXPECT_FLOAT_EQ(c.x0Last, l.glyphs.back().origin.x);
        EXPECT_FLOAT_EQ(c.w, l.size.width);
        EXPECT_FLOAT_EQ(c.h, l.size.height);
    }
}

} // namespace
