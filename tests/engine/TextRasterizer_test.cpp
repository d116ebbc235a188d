/*
 * Checks the text rasterizer and the font catalog behind it. Catalog names resolve to faces that
 * open and hold CJK glyphs, and measurement repeats and adds up glyph by glyph. A Latin face falls
 * back to a CJK face for CJK text, wrap breaks at spaces or between CJK characters, and blockSize
 * sizes a box from width and height limits. render draws premultiplied white ink, placed by the
 * alignment, inside a bitmap of the requested size. Two helpers count inked pixels over bands of
 * rows or columns.
 */
#include "TextRasterizer.h"

#include "FontCatalog.h"

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <numeric>

using cocos2d::FontCatalog;
using cocos2d::TextRasterizer;

namespace {

// Each phone font name is resolved with faceFor and opened at size 20, and SCOPED_TRACE names the
// one that fails. A null font fails the ASSERT, which ends the whole test before the glyph query.
TEST(FontCatalog, PhoneFontNamesMapToFacesWithChineseGlyphs) {
    auto& catalog = FontCatalog::shared();
    for (const char* name : {"STHeitiSC-Medium", "LiSu", "STLiti", "Microsoft YaHei UI", "FZCCHJW--GB1-0"}) {
        SCOPED_TRACE(name);
        TTF_Font* font = catalog.open(catalog.faceFor(name), 20);
        ASSERT_NE(nullptr, font);
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, U'汉'));
    }
    // Latin names are matched by a substring of the face's file. An unknown name still yields a
    // face with a non-empty file, and asking twice for one name gives equal faces.
    EXPECT_NE(std::string::npos, catalog.faceFor("Helvetica").file.find("DejaVuSans.ttf"));
    EXPECT_NE(std::string::npos, catalog.faceFor("Helvetica-Bold").file.find("DejaVuSans-Bold.ttf"));
    EXPECT_FALSE(catalog.faceFor("No Such Font Family").file.empty()) << "unknown names still give a face";
    EXPECT_EQ(catalog.faceFor("LiSu"), catalog.faceFor("LiSu")) << "one name, one face";
}

TEST(TextRasterizer, MeasurementIsStableAndAdditiveForMonospacedCJK) {
    TextRasterizer t("STHeitiSC-Medium", 24);
    ASSERT_TRUE(t.valid());
    int one = t.measure("汉");
    EXPECT_GT(one, 15);
    // Four glyphs must measure exactly four times one glyph, so this face adds nothing between CJK
    // glyphs. At 24 points one glyph is wider than 15.
    EXPECT_EQ(one * 4, t.measure("汉字测试"));
    // A second rasterizer built from the same name and size must give the same width, so the
    // result depends only on those two.
    EXPECT_EQ(t.measure("回合:3/20"), TextRasterizer("STHeitiSC-Medium", 24).measure("回合:3/20"));
    EXPECT_GT(t.lineHeight("汉"), 20);
}

TEST(TextRasterizer, LatinFontFallsBackToTheChineseFaceForChineseText) {
    TextRasterizer helvetica("Helvetica", 24), heiti("STHeitiSC-Medium", 24);
    // Five full-width glyphs, not five narrow boxes for missing ones.
    EXPECT_GE(helvetica.measure("输入邀请码"), 5 * 20);
    // Latin text keeps the Latin face, so its width differs from the width the CJK face gives.
    EXPECT_NE(heiti.measure("Hello"), helvetica.measure("Hello")) << "Latin text keeps its own face";
}

TEST(TextRasterizer, WrapsLatinAtSpacesAndCJKBetweenCharacters) {
    TextRasterizer latin("Helvetica", 20), cjk("STHeitiSC-Medium", 20);
    // cw is one CJK glyph's width. Half of it is narrower than any glyph, so each glyph in that
    // case must stand on its own line.
    int cw = cjk.measure("汉");
    // Each case names the rasterizer, the text, the width limit (0 means no limit) and the lines
    // wrap must return.
    struct Case { const char* name; TextRasterizer* r; const char* text; int width; std::vector<std::string> lines; };
    // A limit of measure(x) + 1 lets x just fit. With "hello big" + 1 the whole phrase does not
    // fit, so the break falls at the second space. With "abcd" + 1 and no space, each line takes
    // four letters.
    const Case cases[] = {
        {"no limit keeps the line", &latin, "hello big world", 0, {"hello big world"}},
        {"explicit breaks", &latin, "a\n\nb", 0, {"a", "", "b"}},
        {"wraps at the last space that fits", &latin, "hello big world", latin.measure("hello big") + 1,
         {"hello big", "world"}},
        {"a long word breaks inside", &latin, "abcdefghij", latin.measure("abcd") + 1, {"abcd", "efgh", "ij"}},
        {"CJK wraps between characters", &cjk, "一二三四五六七", cjk.measure("一二三"), {"一二三", "四五六", "七"}},
        {"a glyph wider than the width stands alone", &cjk, "一二", cw / 2, {"一", "二"}},
        {"Latin word after CJK moves whole", &cjk, "一二 ab", cjk.measure("一二 a"), {"一二", "ab"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.lines, c.r->wrap(c.text, c.width));
    }
}

TEST(TextRasterizer, BlockSizeFollowsTheBoxOrTheText) {
    TextRasterizer t("STHeitiSC-Medium", 20);
    // lh is one line's height and cw one glyph's width; the text is five glyphs.
    int lh = t.lineHeight("一"), cw = t.measure("一");
    int w = 0, h = 0;
    // With width and height both 0, the block is the text's own size: one line, five glyph widths.
    t.blockSize("一二三四五", 0, 0, w, h);
    EXPECT_EQ(cw * 5, w);
    EXPECT_EQ(lh, h);
    int two = t.measure("一二");
    // A width limit of two glyphs wraps five glyphs into lines of 2, 2 and 1. The height is
    // therefore 3 * lh and the width is the limit.
    t.blockSize("一二三四五", two, 0, w, h);
    EXPECT_EQ(two, w);
    EXPECT_EQ(lh * 3, h);
    // A nonzero height replaces the height the text would need.
    t.blockSize("一二三四五", two, 100, w, h);
    EXPECT_EQ(100, h);
    // Empty text gives a 0 x 0 block.
    t.blockSize("", 0, 0, w, h);
    EXPECT_EQ(0, w);
    EXPECT_EQ(0, h);
}

// Counts pixels with nonzero alpha in rows y0 up to but not including y1. Each row is width pixels
// of four bytes, with alpha as the fourth byte.
int inkInRows(const TextRasterizer::Bitmap& b, int y0, int y1) {
    int ink = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < b.width; ++x) ink += b.rgba[(y * b.width + x) * 4 + 3] > 0;
    return ink;
}

// Same count over columns x0 up to but not including x1, across every row.
int inkInColumns(const TextRasterizer::Bitmap& b, int x0, int x1) {
    int ink = 0;
    for (int y = 0; y < b.height; ++y)
        for (int x = x0; x < x1; ++x) ink += b.rgba[(y * b.width + x) * 4 + 3] > 0;
    return ink;
}

TEST(TextRasterizer, RendersWhiteInkAlignedInsideTheBox) {
    TextRasterizer t("STHeitiSC-Medium", 20);
    // Top-left in a 200 x 100 box: ink in the first 30 rows, none from row 50 down, and none in
    // the right half, since two 20-point glyphs are far under 100 wide.
    auto topLeft = t.render("汉字", 200, 100, cocos2d::kCCTextAlignmentLeft, cocos2d::kCCVerticalTextAlignmentTop);
    ASSERT_EQ(200, topLeft.width);
    ASSERT_EQ(100, topLeft.height);
    EXPECT_GT(inkInRows(topLeft, 0, 30), 50);
    EXPECT_EQ(0, inkInRows(topLeft, 50, 100));
    EXPECT_EQ(0, inkInColumns(topLeft, 100, 200));

    // Bottom-right mirrors it: no ink in the top or left half, and some in the last 50 columns.
    auto bottomRight = t.render("汉字", 200, 100, cocos2d::kCCTextAlignmentRight, cocos2d::kCCVerticalTextAlignmentBottom);
    EXPECT_EQ(0, inkInRows(bottomRight, 0, 50));
    EXPECT_EQ(0, inkInColumns(bottomRight, 0, 100));
    EXPECT_GT(inkInColumns(bottomRight, 150, 200), 50);

    // Every pixel's R, G and B must equal its alpha, which is white scaled by coverage.
    for (size_t i = 0; i < topLeft.rgba.size(); i += 4) {
        const uint8_t* p = &topLeft.rgba[i];
        ASSERT_TRUE(p[0] == p[3] && p[1] == p[3] && p[2] == p[3]) << "premultiplied white";
    }
}

} // namespace
