/*
 * Checks that a TTF label's content size comes either from its text, measured with TextRasterizer,
 * or from fixed dimensions. It also checks that the label redraws on changes to its text, size or
 * dimensions, still draws with an unknown font name, and draws CJK glyphs in its colour only.
 * Rendered pixels are read back through WidgetTest's render and pixel helpers.
 */
#include "CCLabelTTF.h"

#include "WidgetTestSupport.h"
#include "TextRasterizer.h"

#include <gtest/gtest.h>

using namespace cocos2d;

namespace {

class CCLabelTTFTest : public WidgetTest {};

TEST_F(CCLabelTTFTest, SizeIsTheTextsOrTheDimensions) {
    TextRasterizer measure("STHeitiSC-Medium", 22);
    // The line height and widths come from the same font name and size the labels use, so the
    // cases can expect exact sizes.
    int lh = measure.lineHeight("回合"), w = measure.measure("回合:3/20");
    struct Case { const char* name; const char* text; CCSize dims; CCSize size; };
    // Zero dimensions size the label to its text. A width with zero height keeps that width and
    // grows by whole lines, so seven characters at a width of three make three lines. Empty text
    // has zero size.
    const Case cases[] = {
        {"one line", "回合:3/20", CCSizeZero, CCSize(w, lh)},
        {"two lines", "回合:3/20\n回合:3/20", CCSizeZero, CCSize(w, 2 * lh)},
        {"fixed box", "回合", CCSize(300, 100), CCSize(300, 100)},
        {"width only wraps", "一二三四五六七", CCSize(measure.measure("一二三"), 0),
         CCSize(measure.measure("一二三"), 3 * lh)},
        {"empty", "", CCSizeZero, CCSizeZero},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCLabelTTF* label = CCLabelTTF::create(c.text, "STHeitiSC-Medium", 22, c.dims, kCCTextAlignmentLeft);
        ASSERT_NE(nullptr, label);
        EXPECT_FLOAT_EQ(c.size.width, label->getContentSize().width);
        EXPECT_FLOAT_EQ(c.size.height, label->getContentSize().height);
    }
}

TEST_F(CCLabelTTFTest, ChangingTheTextOrFontRedrawsAndResizes) {
    CCLabelTTF* label = CCLabelTTF::create("a", "Helvetica", 20);
    float one = label->getContentSize().width;
    label->setString("aaaa");
    // Four characters must measure more than three times one, and doubling the font size must
    // raise the height by more than 1.8 times.
    EXPECT_GT(label->getContentSize().width, 3 * one);
    EXPECT_STREQ("aaaa", label->getString());
    float before = label->getContentSize().height;
    label->setFontSize(40);
    EXPECT_GT(label->getContentSize().height, before * 1.8f);
    label->setDimensions(CCSize(50, 0));
    // A width with zero height fixes the content width at 50.
    EXPECT_FLOAT_EQ(50, label->getContentSize().width);
}

TEST_F(CCLabelTTFTest, UnknownFontNamesStillDrawText) {
    CCLabelTTF* label = CCLabelTTF::create("文字", "No Such Font", 20);
    // An unknown font name still yields a texture and a width above 30 for two CJK characters.
    EXPECT_GT(label->getContentSize().width, 30);
    EXPECT_NE(nullptr, label->getTexture());
}

TEST_F(CCLabelTTFTest, ChineseTextReallyDrawsInItsColour) {
    CCLabelTTF* label = CCLabelTTF::create("汉字测试", "STHeitiSC-Medium", 32);
    label->setAnchorPoint(ccp(0, 0));
    label->setPosition(ccp(10, 10));
    label->setColor(ccc3(0, 255, 0));
    scene()->addChild(label);
    render();
    const CCSize size = label->getContentSize();
    int green = 0, other = 0;
    // Pixels in the label's box are split into strongly green ones, ones with red or blue above
    // 64, and the rest, which count as neither.
    for (int y = 0; y < static_cast<int>(size.height); ++y)
        for (int x = 0; x < static_cast<int>(size.width); ++x) {
            ccColor4B p = pixelAt(10 + x, 10 + y);
            if (p.g > 128 && p.r < 64 && p.b < 64) ++green;
            else if (p.r > 64 || p.b > 64) ++other;
        }
    EXPECT_GT(green, 150) << "glyph strokes are drawn";
    EXPECT_EQ(0, other) << "only in the label's colour";
    EXPECT_LT(green, static_cast<int>(size.width * size.height) / 2) << "glyphs, not a filled box";
    expectPixel(10 + size.width + 3, 20, ccBLACK);
}

} // namespace
