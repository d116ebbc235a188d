/*
 * Writes a 30 x 10 PNG character map to the temp folder for each test and checks that a
 * label-atlas lays out one sprite per character found in the map, taking cells in order from the
 * start character. A character outside the map keeps its width and its tag slot but gets no
 * sprite.
 */
#include "CCLabelAtlas.h"

#include "CCSprite.h"
#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include <unistd.h>

using namespace cocos2d;

namespace {

// A character map of "0", "1" and "2" in 10 x 10 cells on one 30 x 10 row.
class CCLabelAtlasTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The process id keeps separate test processes from writing to the same map file.
        map = (std::filesystem::temp_directory_path() / ("digits_" + std::to_string(getpid()) + ".png")).string();
        SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 30, 10, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(image, nullptr, SDL_MapRGBA(image->format, 255, 255, 255, 255));
        IMG_SavePNG(image, map.c_str());
        SDL_FreeSurface(image);
    }
    void TearDown() override {
        std::filesystem::remove(map);
        WidgetTest::TearDown();
    }
    std::string map;
};

TEST_F(CCLabelAtlasTest, EachCharacterTakesItsCellAndUnknownOnesStayEmpty) {
    // With '0' as the first cell, '2' maps to cell 2, '0' to cell 0 and 'x' to no cell; the width
    // is 4 characters times 10, and tags follow character positions, so tag 1 is the '0' at x 10.
    CCLabelAtlas* label = CCLabelAtlas::create("20x1", map.c_str(), 10, 10, '0');
    ASSERT_NE(nullptr, label);
    EXPECT_TRUE(label->getContentSize().equals(CCSize(40, 10)));
    EXPECT_EQ(3u, label->getChildrenCount());
    auto* zero = dynamic_cast<CCSprite*>(label->getChildByTag(1));
    ASSERT_NE(nullptr, zero);
    EXPECT_TRUE(zero->getTextureRect().equals(CCRect(0, 0, 10, 10)));
    EXPECT_TRUE(zero->getPosition().equals(ccp(10, 0)));
    EXPECT_EQ(nullptr, label->getChildByTag(2)) << "x is not on the map";
    auto* one = dynamic_cast<CCSprite*>(label->getChildByTag(3));
    ASSERT_NE(nullptr, one);
    EXPECT_TRUE(one->getTextureRect().equals(CCRect(10, 0, 10, 10)));
    label->setString("2");
    EXPECT_EQ(1u, label->getChildrenCount());
    EXPECT_STREQ("2", label->getString());
}

} // namespace
