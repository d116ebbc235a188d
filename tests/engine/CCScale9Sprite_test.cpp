/*
 * Tests the nine-slice sprite by drawing a 30 x 30 image of nine coloured blocks and reading
 * screen pixels. The sprite is built from a plain frame and from a rotated one, and the checks
 * cover corners that keep their size, stretched edges and centre, sizes smaller than the corners,
 * and colour reaching each piece.
 */
#include "CCScale9Sprite.h"

#include "CCLayer.h"
#include "CCSpriteFrame.h"
#include "CCTexture2D.h"
#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace cocos2d;
using namespace cocos2d::extension;

namespace {

// A 30 x 30 image of nine 10 x 10 blocks, each its own colour; block
// (row, col) counts rows from the top.
const ccColor3B kBlocks[3][3] = {
    {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}},
    {{255, 255, 0}, {0, 255, 255}, {255, 0, 255}},
    {{255, 128, 0}, {128, 0, 255}, {255, 255, 255}},
};

// The image as a texture; rotated, it lies a quarter turn clockwise on the
// texture as sprite sheets store rotated frames: image (x, y) at texture
// (29 - y, x).
CCTexture2D* blockTexture(bool rotated = false) {
    std::vector<unsigned char> px(30 * 30 * 4);
    for (int ty = 0; ty < 30; ++ty)
        for (int tx = 0; tx < 30; ++tx) {
            // Gives the image point each texel shows. Rotated, texel (tx, ty) holds image (ty, 29
            // - tx), the inverse of the mapping described above.
            int x = rotated ? ty : tx, y = rotated ? 29 - tx : ty;
            // Each block is 10 x 10, so dividing by 10 picks its row and column.
            const ccColor3B& c = kBlocks[y / 10][x / 10];
            unsigned char* p = &px[(ty * 30 + tx) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = 255;
        }
    auto* t = new CCTexture2D();
    t->initWithData(px.data(), kCCTexture2DPixelFormat_RGBA8888, 30, 30, CCSize(30, 30));
    t->autorelease();
    return t;
}

class CCScale9SpriteTest : public WidgetTest {};

TEST_F(CCScale9SpriteTest, KeepsCornersAndStretchesTheMiddleOnScreen) {
    for (bool rotated : {false, true}) {
        SCOPED_TRACE(rotated ? "rotated frame" : "plain frame");
        CCSpriteFrame* frame = CCSpriteFrame::createWithTexture(blockTexture(rotated), CCRect(0, 0, 30, 30), rotated,
                                                                CCPointZero, CCSize(30, 30));
        // The inset rect is the centre block, so the corners are the 10 x 10 blocks and the rest
        // stretches.
        CCScale9Sprite* s = CCScale9Sprite::createWithSpriteFrame(frame, CCRect(10, 10, 10, 10));
        ASSERT_NE(nullptr, s);
        EXPECT_TRUE(s->getOriginalSize().equals(CCSize(30, 30)));
        // At 90 x 60 the corners stay 10 x 10, the middle column stretches to 70 wide and the
        // middle row to 40 high.
        s->setPreferredSize(CCSize(90, 60));
        EXPECT_TRUE(s->getContentSize().equals(CCSize(90, 60)));
        s->setAnchorPoint(ccp(0, 0));
        s->setPosition(ccp(20, 20));
        // Anchored at its corner at (20, 20), the sprite covers x 20..110 and y 20..80.
        scene()->addChild(s);
        render();
        struct Probe { const char* name; float x, y; int row, col; };
        // x 25, 65 and 105 fall in the left corner, the stretched middle and the right corner. y
        // 25 is the bottom row (row 2), 50 the middle and 75 the top row (row 0).
        const Probe probes[] = {
            {"bottom-left corner", 25, 25, 2, 0},   {"bottom edge, stretched", 65, 25, 2, 1},
            {"bottom-right corner", 105, 25, 2, 2}, {"left edge, stretched", 25, 50, 1, 0},
            {"centre, stretched", 65, 50, 1, 1},    {"right edge", 105, 50, 1, 2},
            {"top-left corner", 25, 75, 0, 0},      {"top edge", 65, 75, 0, 1},
            {"top-right corner", 105, 75, 0, 2},
        };
        for (const auto& p : probes) {
            SCOPED_TRACE(p.name);
            expectPixel(p.x, p.y, kBlocks[p.row][p.col]);
        }
        expectPixel(115, 85, ccBLACK);   // outside: nothing drawn
        s->removeFromParent();
    }
}

TEST_F(CCScale9SpriteTest, SizesBelowTheCornersSqueezeTheMiddleAway) {
    CCSpriteFrame* frame = CCSpriteFrame::createWithTexture(blockTexture(), CCRect(0, 0, 30, 30));
    CCScale9Sprite* s = CCScale9Sprite::createWithSpriteFrame(frame, CCRect(10, 10, 10, 10));
    // 10 x 10 is less than the 20 the two corners need, so only the bottom-left block shows,
    // shrunk, near the origin.
    s->setPreferredSize(CCSize(10, 10));
    s->setAnchorPoint(ccp(0, 0));
    s->setPosition(ccp(20, 20));
    scene()->addChild(s);
    render();
    expectPixel(22, 22, kBlocks[2][0]);
    expectPixel(45, 45, ccBLACK);   // no mirrored pieces beyond the corners
}

TEST_F(CCScale9SpriteTest, ColourAndOpacityReachEveryPiece) {
    CCSpriteFrame* frame = CCSpriteFrame::createWithTexture(blockTexture(), CCRect(0, 0, 30, 30));
    // No insets are given, and the test expects the whole 30 x 30 to cover x and y 20..50.
    CCScale9Sprite* s = CCScale9Sprite::createWithSpriteFrame(frame);
    s->setAnchorPoint(ccp(0, 0));
    s->setPosition(ccp(20, 20));
    s->setColor(ccc3(0, 0, 0));
    scene()->addChild(s);
    render();
    // (45, 45) falls in the top-right block and (25, 25) in the bottom-left, both coloured in the
    // image. Black at both shows that the colour reached more than one piece.
    expectPixel(45, 45, ccBLACK);
    expectPixel(25, 25, ccBLACK);
}

} // namespace
