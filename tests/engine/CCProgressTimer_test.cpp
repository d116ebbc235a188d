/*
 * Tests the progress timer's geometry without drawing it. Its triangles come from getShapePoints,
 * and their covered area and bounding box are compared with expectations in the sprite's unit
 * square. Bar and radial fills are checked, along with percentage clamping, keeping the percentage
 * across a sprite change, and the progress actions stepped by hand.
 */
#include "CCProgressTimer.h"

#include "CCSprite.h"
#include "CCTexture2D.h"
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace cocos2d;

namespace {

// A 64 x 32 white sprite, enough for the timer's geometry.
CCSprite* whiteSprite() {
    std::vector<unsigned char> pixels(64 * 32 * 4, 255);
    auto* texture = new CCTexture2D();
    texture->initWithData(pixels.data(), kCCTexture2DPixelFormat_RGBA8888, 64, 32, CCSize(64, 32));
    CCSprite* sprite = CCSprite::createWithTexture(texture);
    texture->release();
    return sprite;
}

// The covered share of the sprite, and the covered box, from the drawn triangles.
struct Coverage {
    // The sum of the triangle areas, where 1 means the whole sprite.
    float area = 0;
    CCRect box;
};

// No points gives zero area and a zero box. Points are read in threes as triangles, and a trailing
// one or two count for the box only. The bounds start inverted (min 1, max 0), so points inside
// the unit square set them.
Coverage coverage(CCProgressTimer* timer) {
    const auto& p = timer->getShapePoints();
    Coverage c;
    if (p.empty()) return c;
    float minX = 1, minY = 1, maxX = 0, maxY = 0;
    for (size_t i = 0; i + 2 < p.size(); i += 3) {
        const CCPoint &a = p[i], &b = p[i + 1], &d = p[i + 2];
        // Half the cross product's magnitude is the triangle's area. For (0,0), (1,0), (0,1) that
        // is |1 * 1 - 0 * 0| / 2 = 0.5.
        c.area += std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2;
    }
    for (const auto& q : p) {
        minX = std::min(minX, q.x);
        minY = std::min(minY, q.y);
        maxX = std::max(maxX, q.x);
        maxY = std::max(maxY, q.y);
    }
    c.box = CCRect(minX, minY, maxX - minX, maxY - minY);
    return c;
}

// Compares the four edges, each within 1e-4.
void expectBox(const CCRect& expected, const CCRect& actual) {
    EXPECT_NEAR(expected.getMinX(), actual.getMinX(), 1e-4);
    EXPECT_NEAR(expected.getMinY(), actual.getMinY(), 1e-4);
    EXPECT_NEAR(expected.getMaxX(), actual.getMaxX(), 1e-4);
    EXPECT_NEAR(expected.getMaxY(), actual.getMaxY(), 1e-4);
}

class CCProgressTimerTest : public EngineTest {};   // textures need the GL context

TEST_F(CCProgressTimerTest, BarsGrowFromTheMidpointAlongTheChangingAxis) {
    // With midpoint (1, 0.5) and rate (1, 0), 30 percent covers x from 0.7 to 1, and the zero y
    // rate keeps the full height. Rate (1, 1) from the centre at 50 percent grows both axes to
    // 0.25..0.75.
    struct Case { const char* name; CCPoint mid, rate; float percent; CCRect box; };
    const Case cases[] = {
        {"from the right edge, sideways", ccp(1, 0.5f), ccp(1, 0), 30, CCRect(0.7f, 0, 0.3f, 1)},
        {"from the left edge", ccp(0, 0.5f), ccp(1, 0), 40, CCRect(0, 0, 0.4f, 1)},
        {"from the bottom, upwards", ccp(0, 0), ccp(0, 1), 50, CCRect(0, 0, 1, 0.5f)},
        {"from the centre, both ways", ccp(0.5f, 0.5f), ccp(1, 1), 50, CCRect(0.25f, 0.25f, 0.5f, 0.5f)},
        {"full", ccp(1, 0.5f), ccp(1, 0), 100, CCRect(0, 0, 1, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCProgressTimer* timer = CCProgressTimer::create(whiteSprite());
        timer->setType(kCCProgressTimerTypeBar);
        timer->setMidpoint(c.mid);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(c.percent);
        expectBox(c.box, coverage(timer).box);
    }
}

// The type is never set here, so the timer's default is the one tested: it fills from the centre.
TEST_F(CCProgressTimerTest, RadialSweepsClockwiseFromTwelveOClock) {
    struct Case { const char* name; float percent; bool reverse; float area; CCRect box; };
    // A quarter fills the top-right quadrant. An eighth is the triangle from the centre to the top
    // middle and the top-right corner: area 0.125 in the same box. Reversed, the quarter fills the
    // top-left quadrant instead.
    const Case cases[] = {
        {"a quarter", 25, false, 0.25f, CCRect(0.5f, 0.5f, 0.5f, 0.5f)},
        {"an eighth stops at the corner", 12.5f, false, 0.125f, CCRect(0.5f, 0.5f, 0.5f, 0.5f)},
        {"half", 50, false, 0.5f, CCRect(0.5f, 0, 0.5f, 1)},
        {"reversed quarter goes left", 25, true, 0.25f, CCRect(0, 0.5f, 0.5f, 0.5f)},
        {"whole", 100, false, 1, CCRect(0, 0, 1, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCProgressTimer* timer = CCProgressTimer::create(whiteSprite());
        timer->setReverseProgress(c.reverse);
        timer->setPercentage(c.percent);
        Coverage cov = coverage(timer);
        EXPECT_NEAR(c.area, cov.area, 1e-4);
        expectBox(c.box, cov.box);
    }
}

TEST_F(CCProgressTimerTest, PercentageIsClampedAndZeroDrawsNothing) {
    CCProgressTimer* timer = CCProgressTimer::create(whiteSprite());
    timer->setPercentage(150);
    // Values above 100 are clamped to 100.
    EXPECT_FLOAT_EQ(100, timer->getPercentage());
    timer->setPercentage(-5);
    EXPECT_FLOAT_EQ(0, timer->getPercentage());
    // At 0 no triangles remain.
    EXPECT_TRUE(timer->getShapePoints().empty());
    // The timer takes its content size from the 64 x 32 sprite.
    EXPECT_TRUE(timer->getContentSize().equals(CCSize(64, 32)));
}

TEST_F(CCProgressTimerTest, ReplacingTheSpriteKeepsThePercentage) {
    CCProgressTimer* timer = CCProgressTimer::create(whiteSprite());
    timer->setType(kCCProgressTimerTypeBar);
    timer->setMidpoint(ccp(1, 0.5f));
    timer->setBarChangeRate(ccp(1, 0));
    timer->setPercentage(100);
    // The new sprite replaces the old one, and the timer still reads 100 and covers the whole
    // square.
    timer->setSprite(whiteSprite());
    EXPECT_FLOAT_EQ(100, timer->getPercentage());
    expectBox(CCRect(0, 0, 1, 1), coverage(timer).box);
}

TEST_F(CCProgressTimerTest, RunThePercentageOverTheDuration) {
    CCProgressTimer* timer = CCProgressTimer::create(whiteSprite());
    CCProgressFromTo* drain = CCProgressFromTo::create(2, 100, 0);
    drain->startWithTarget(timer);
    // step(0) only starts the action. Each step of 1 second is half of the 2 seconds, so 100 to 0
    // passes 50 and ends at 0 done.
    drain->step(0);
    EXPECT_FLOAT_EQ(100, timer->getPercentage());
    drain->step(1);
    EXPECT_FLOAT_EQ(50, timer->getPercentage());
    drain->step(1);
    EXPECT_FLOAT_EQ(0, timer->getPercentage());
    EXPECT_TRUE(drain->isDone());

    // A timer that stands full runs again from empty.
    timer->setPercentage(100);
    // Starting on a full timer, the action runs from 0: halfway to 80 is 40.
    CCProgressTo* fill = CCProgressTo::create(1, 80);
    fill->startWithTarget(timer);
    fill->step(0);
    fill->step(0.5f);
    EXPECT_FLOAT_EQ(40, timer->getPercentage());
    timer->setPercentage(20);
    fill->startWithTarget(timer);
    fill->step(0);
    fill->step(0.5f);
    // From 20 it starts where the timer stands: halfway from 20 to 80 is 50.
    EXPECT_FLOAT_EQ(50, timer->getPercentage());
}

} // namespace
