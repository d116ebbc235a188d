/*
 * Tests PlaceholderArt, which turns a text table of name patterns and sizes into boxes for missing
 * images. The tests cover how a pattern is picked for a name, how a box is drawn, and how the
 * texture cache uses the table found in the search path to make a placeholder texture for each
 * missing name.
 */
#include "EngineTestSupport.h"

#include <fstream>

#include "PlaceholderArt.h"

using namespace cocos2d;

namespace {

// One pattern with a width and height per line; "#" starts a comment, and malformed or
// out-of-range lines are dropped.
const char* kTable =
    "# sizes\n"
    "*.jpg 960 640   # backgrounds\n"
    "shouye_tx_*.png 72 72\n"
    "UI_button_*.png 100 44\n"
    "shouye_tx_01.png 5 5\n"        // after a wider match: never reached
    "broken.png 10\n"                // too few fields
    "extra.png 10 10 10\n"           // too many
    "zero.png 0 10\n"
    "huge.png 4096 10\n"
    "\n";

}  // namespace

TEST(PlaceholderArt, TheFirstPatternThatMatchesTheBareNameGivesTheSizeAndListsTheName) {
    const PlaceholderArt art(PlaceholderArt::parseTable(kTable));
    struct Case {
        const char* name;
        int width, height;
        bool listed;
    };
    // The bare name after the last "/" is what is matched: "ui/UI_button_x.png" matches
    // UI_button_*.png, and "UI_button_.jpg" matches *.jpg first. Names that match no kept line,
    // including "" and "bg/", get 32x32 and are not listed.
    const Case cases[] = {
        {"bg/home.jpg", 960, 640, true},       {"shouye_tx_01.png", 72, 72, true},
        {"UI_button_sy001.png", 100, 44, true}, {"ui/UI_button_x.png", 100, 44, true},
        {"broken.png", 32, 32, false},          {"extra.png", 32, 32, false},
        {"zero.png", 32, 32, false},            {"huge.png", 32, 32, false},
        {"", 32, 32, false},                    {"UI_button_.jpg", 960, 640, true},
        {"bg/", 32, 32, false},
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        // w and h start at 0, so the 32x32 for an unmatched name comes from sizeFor itself.
        art.sizeFor(c.name, w, h);
        EXPECT_EQ(w, c.width) << c.name;
        EXPECT_EQ(h, c.height) << c.name;
        EXPECT_EQ(art.lists(c.name), c.listed) << c.name;
    }
}

TEST(PlaceholderArt, TheBoxIsOutlinedFilledAndCarriesItsName) {
    const PlaceholderArt art(PlaceholderArt::parseTable("*.png 120 40\n* 120 40\n"));
    const auto at = [](const PlaceholderArt::Bitmap& b, int x, int y) {
        // Row-major RGBA, four bytes per pixel.
        return &b.rgba[(static_cast<size_t>(y) * b.width + x) * 4];
    };
    const PlaceholderArt::Bitmap named = art.draw("ui/UI_button_sy001.png");
    ASSERT_EQ(named.width, 120);
    ASSERT_EQ(named.height, 40);
    ASSERT_EQ(named.rgba.size(), 120u * 40 * 4);
    // The left edge at mid-height shows the outline colour, while (3,3) lies inside the box and
    // shows the fill.
    const unsigned char* edge = at(named, 0, 20);
    EXPECT_EQ((std::vector<int>{edge[0], edge[1], edge[2], edge[3]}), (std::vector<int>{150, 160, 190, 255}));
    const unsigned char* corner = at(named, 3, 3);
    EXPECT_EQ((std::vector<int>{corner[0], corner[1], corner[2], corner[3]}), (std::vector<int>{38, 44, 58, 255}));

    // The label lightens pixels inside the box; an unnamed box has none.
    const auto lit = [&](const PlaceholderArt::Bitmap& b) {
        int n = 0;
        // Counts pixels with red above 100 inside a 3-pixel margin, which leaves out the outline.
        // The fill's red is 38, so only label pixels count.
        for (int y = 3; y < b.height - 3; ++y)
            for (int x = 3; x < b.width - 3; ++x) n += at(b, x, y)[0] > 100;
        return n;
    };
    EXPECT_GT(lit(named), 20);
    EXPECT_EQ(lit(art.draw("")), 0);
    // A box too small for a label is drawn whole.
    const PlaceholderArt tiny(PlaceholderArt::parseTable("*.png 4 4\n"));
    // A 4x4 box gets no label, yet still comes out with all 64 pixels.
    EXPECT_EQ(tiny.draw("x.png").rgba.size(), 4u * 4 * 4);
}

TEST(PlaceholderArt, EachMissingNameHasItsOwnBoxFromTheTableInTheSearchPath) {
    TempFolder files;
    // Purged so that textures from earlier tests cannot answer these lookups.
    CCTextureCache::purgeSharedTextureCache();
    {
        // The stream lives in its own block, so the table is closed and complete before the cache
        // reads it.
        std::ofstream(files.path + PlaceholderArt::kTableFile) << "wide_*.png 200 50\n";
    }
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    CCTexture2D* wide = cache->addImage("wide_one.png");
    CCTexture2D* other = cache->addImage("other.png");
    ASSERT_TRUE(cache->isPlaceholder(wide));
    ASSERT_TRUE(cache->isPlaceholder(other));
    EXPECT_NE(wide, other);
    // Asking again for the same missing name returns the same texture.
    EXPECT_EQ(cache->addImage("wide_one.png"), wide);
    EXPECT_TRUE(wide->getContentSize().equals(CCSize(200, 50)));
    EXPECT_TRUE(other->getContentSize().equals(CCSize(32, 32)));
    // A sprite frame name that was never loaded also gets a placeholder sized from the table
    // through wide_*.png.
    CCSprite* frame = CCSprite::createWithSpriteFrameName("wide_frame.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->getContentSize().equals(CCSize(200, 50)));
    // Placeholders nothing holds go with the unused textures: the name then
    // gets a new box (a new object id; the old pointer is gone and is not
    // looked at again).
    const unsigned int otherId = other->m_uID;
    cache->removeUnusedTextures();
    CCTexture2D* again = cache->addImage("other.png");
    ASSERT_TRUE(cache->isPlaceholder(again));
    EXPECT_NE(again->m_uID, otherId);
    // The sprite still holds its placeholder, so that texture survives the removal.
    EXPECT_TRUE(cache->isPlaceholder(frame->getTexture()));
    // Purged again so that placeholders made from this table do not reach later tests.
    CCTextureCache::purgeSharedTextureCache();
}
