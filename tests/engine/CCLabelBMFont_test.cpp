/*
 * Writes a tiny bitmap font, a .fnt text file and a white PNG page, into a per-process temp
 * folder. It then checks how a BMFont label lays out glyph sprites, wraps to a width and passes
 * its colour to the glyphs. When the font file fails to load, the label draws its text through a
 * TTF label child instead. TearDown purges the label's cached font data before it removes the
 * folder, so no font read from the deleted files stays cached.
 */
#include "CCLabelBMFont.h"

#include "CCArray.h"
#include "CCLabelTTF.h"
#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using namespace cocos2d;

namespace {

// A two-glyph font ("1" and "2", 10 x 20 cells, advance 12) on a 32 x 32 page.
class CCLabelBMFontTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        dir = std::filesystem::temp_directory_path() / ("bmfont_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(page, nullptr, SDL_MapRGBA(page->format, 255, 255, 255, 255));
        IMG_SavePNG(page, (dir / "digits.png").c_str());
        SDL_FreeSurface(page);
        // Ids 49 and 50 are the character codes of '1' and '2', and lineHeight 24 is what the
        // label heights of 24 and 48 below come from.
        std::ofstream(dir / "digits.fnt") << "info face=\"d\" size=20\n"
                                             "common lineHeight=24 base=20 scaleW=32 scaleH=32 pages=1\n"
                                             "page id=0 file=\"digits.png\"\n"
                                             "char id=49 x=0 y=0 width=10 height=20 xoffset=1 yoffset=2 xadvance=12 page=0\n"
                                             "char id=50 x=10 y=0 width=10 height=20 xoffset=1 yoffset=2 xadvance=12 page=0\n";
        fnt = (dir / "digits.fnt").string();
    }
    void TearDown() override {
        CCLabelBMFont::purgeCachedData();
        std::filesystem::remove_all(dir);
        WidgetTest::TearDown();
    }
    std::filesystem::path dir;
    std::string fnt;
};

TEST_F(CCLabelBMFontTest, OneSpritePerShownCharacterLaidOutByTheFont) {
    CCLabelBMFont* label = CCLabelBMFont::create("12x1", fnt.c_str());
    ASSERT_NE(nullptr, label);
    EXPECT_EQ(3u, label->getChildrenCount()) << "x is not in the font";
    EXPECT_TRUE(label->getContentSize().equals(CCSize(36, 24)));
    // Tags number only the glyphs that are shown, and 'x' adds no advance, so tag 2 is the last
    // '1' with its pen at 24, and the width of 36 is three advances of 12.
    CCNode* third = label->getChildByTag(2);
    ASSERT_NE(nullptr, third);
    EXPECT_TRUE(third->getPosition().equals(ccp(25, 2))) << "pen 24 + xoffset 1; 24 - yoffset 2 - height 20";
    // The newline starts a second line, which doubles the height to 48, while the width is the
    // widest line's single advance of 12.
    label->setString("1\n2");
    EXPECT_TRUE(label->getContentSize().equals(CCSize(12, 48)));
    EXPECT_STREQ("1\n2", label->getString());
}

TEST_F(CCLabelBMFontTest, WidthWrapsAndAlignsLines) {
    // A width of 30 fits "11" (24) but not the '2' after it, so '2' wraps to a second line; the
    // space is not in the font either, so '2' is tag 2.
    CCLabelBMFont* label = CCLabelBMFont::create("11 2", fnt.c_str(), 30, kCCTextAlignmentRight);
    ASSERT_NE(nullptr, label);
    EXPECT_TRUE(label->getContentSize().equals(CCSize(30, 48)));
    // "2" on the second line, pushed right: 30 - 12 = 18, + xoffset 1.
    CCNode* two = label->getChildByTag(2);
    ASSERT_NE(nullptr, two);
    EXPECT_FLOAT_EQ(19, two->getPosition().x);
    // The lower line gives the same y as a one-line label: 24 - yoffset 2 - height 20 = 2.
    EXPECT_FLOAT_EQ(2, two->getPosition().y);
}

TEST_F(CCLabelBMFontTest, ColourCascades) {
    CCLabelBMFont* label = CCLabelBMFont::create("12", fnt.c_str());
    label->setColor(ccc3(10, 20, 30));
    // Tag 0 is the first '1'; the check reads its displayed colour, which is the colour the label
    // passes down to its glyphs.
    auto* glyph = dynamic_cast<CCRGBAProtocol*>(label->getChildByTag(0));
    ASSERT_NE(nullptr, glyph);
    EXPECT_TRUE(ccc3BEqual(ccc3(10, 20, 30), glyph->getDisplayedColor()));
}

// Without its .fnt a label still shows its text, in the TTF font and the
// label's colour, inside the size it reports.
TEST_F(CCLabelBMFontTest, AMissingFontDrawsTheTextInTheTTFFont) {
    // The label still reports the missing path as its font file.
    CCLabelBMFont* label = CCLabelBMFont::create("提示", "/nonexistent/font.fnt");
    ASSERT_NE(nullptr, label);
    EXPECT_STREQ("/nonexistent/font.fnt", label->getFntFile());
    label->setColor(ccc3(0, 255, 0));
    label->setAnchorPoint(ccp(0, 0));
    label->setPosition(ccp(10, 10));
    scene()->addChild(label);
    render();
    const CCSize size = label->getContentSize();
    // Two CJK characters at the fallback size must be wider than one font size and at least 80
    // percent of it tall.
    ASSERT_GT(size.width, CCLabelBMFont::kFallbackFontSize);
    ASSERT_GE(size.height, CCLabelBMFont::kFallbackFontSize * 0.8f);
    int green = 0;
    // With the anchor at the origin and the position at 10,10, the reported box starts at pixel
    // 10,10, and counting strongly green pixels inside it shows the glyphs drawn in the label's
    // colour.
    for (int y = 0; y < static_cast<int>(size.height); ++y)
        for (int x = 0; x < static_cast<int>(size.width); ++x) {
            const ccColor4B p = pixelAt(10 + x, 10 + y);
            if (p.g > 128 && p.r < 64 && p.b < 64) ++green;
        }
    EXPECT_GT(green, 40) << "the glyphs are drawn";
    // A pixel three points past the reported width stays background black, so nothing is drawn
    // outside the box.
    expectPixel(10 + size.width + 3, 20, ccBLACK);
}

TEST_F(CCLabelBMFontTest, TheTTFStandInFollowsTextWidthAndFont) {
    CCLabelBMFont* label = CCLabelBMFont::create("一二三四五六七八九十", "missing.fnt", 60, kCCTextAlignmentCenter);
    ASSERT_NE(nullptr, label);
    ASSERT_EQ(1u, label->getChildrenCount());
    EXPECT_NE(nullptr, dynamic_cast<CCLabelTTF*>(label->getChildByTag(0)));
    // The set width of 60 fixes the content width and wraps the ten characters onto lines taller
    // in total than two font sizes.
    EXPECT_FLOAT_EQ(60, label->getContentSize().width);
    const float wrapped = label->getContentSize().height;
    EXPECT_GT(wrapped, CCLabelBMFont::kFallbackFontSize * 2) << "the width wraps it";
    label->setString("一");
    EXPECT_LT(label->getContentSize().height, wrapped);
    // A font that loads replaces the stand-in, and a missing one brings it back.
    label->setString("12");
    label->setFntFile(fnt.c_str());
    EXPECT_EQ(2u, label->getChildrenCount());
    EXPECT_EQ(nullptr, dynamic_cast<CCLabelTTF*>(label->getChildByTag(0)));
    label->setFntFile("missing.fnt");
    EXPECT_NE(nullptr, dynamic_cast<CCLabelTTF*>(label->getChildByTag(0)));
}

} // namespace
