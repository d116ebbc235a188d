/*
 * Renders CCClippingNode scenes through WidgetTest and reads back pixels. Each clip sits at (20,
 * 20) over a red 40 x 40 layer, so frame x 20 to 40 is the child's left half and 40 to 60 its
 * right half. The tests cover plain and inverted stencils, a missing stencil, two nested clips
 * beside an unclipped sibling, and the alpha threshold with a half-transparent sprite as stencil.
 */
#include "CCClippingNode.h"

#include "WidgetTestSupport.h"

#include <vector>

#include <gtest/gtest.h>

using namespace cocos2d;

namespace {

// A stencil covering the left half (20 x 40) of a 40 x 40 red child.
CCNode* leftHalf(float x = 0) {
    CCLayerColor* s = CCLayerColor::create(ccc4(255, 255, 255, 255), 20, 40);
    s->setPosition(ccp(x, 0));
    return s;
}

// A 40 x 40 sprite, opaque on its left half and transparent on the right.
CCSprite* halfOpaqueSprite() {
    std::vector<unsigned char> px(40 * 40 * 4, 0);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 20; ++x) std::fill_n(&px[(y * 40 + x) * 4], 4, 255);
    auto* t = new CCTexture2D();
    t->initWithData(px.data(), kCCTexture2DPixelFormat_RGBA8888, 40, 40, CCSize(40, 40));
    CCSprite* s = CCSprite::createWithTexture(t);
    // The sprite holds the texture now, so the reference from new is dropped.
    t->release();
    // Anchored at its corner so the sprite covers 0 to 40 of the clip, as the layer stencils do.
    s->setAnchorPoint(ccp(0, 0));
    return s;
}

class CCClippingNodeTest : public WidgetTest {
protected:
    CCClippingNode* clipped(CCNode* stencil) {
        CCClippingNode* clip = CCClippingNode::create(stencil);
        clip->setPosition(ccp(20, 20));
        clip->addChild(CCLayerColor::create(ccc4(255, 0, 0, 255), 40, 40));
        return clip;
    }
};

TEST_F(CCClippingNodeTest, ChildrenShowOnlyWhereTheStencilDraws) {
    CCClippingNode* clip = clipped(leftHalf());
    scene()->addChild(clip);
    render();
    expectPixel(30, 40, ccRED);
    expectPixel(50, 40, ccBLACK);
    clip->setInverted(true);
    render();
    expectPixel(30, 40, ccBLACK);
    expectPixel(50, 40, ccRED);
}

TEST_F(CCClippingNodeTest, WithoutAStencilNothingShowsUnlessInverted) {
    CCClippingNode* clip = clipped(nullptr);
    scene()->addChild(clip);
    render();
    expectPixel(30, 40, ccBLACK);
    clip->setInverted(true);
    render();
    expectPixel(30, 40, ccRED);
}

TEST_F(CCClippingNodeTest, NestedClipsIntersectAndLaterSiblingsAreNotClipped) {
    CCClippingNode* outer = CCClippingNode::create(leftHalf());
    outer->setPosition(ccp(20, 20));
    CCClippingNode* inner = clipped(leftHalf(10));   // x 10..30 of its own 0..40
    inner->setPosition(ccp(0, 0));
    outer->addChild(inner);
    scene()->addChild(outer);
    CCLayerColor* after = CCLayerColor::create(ccc4(0, 0, 255, 255), 20, 20);
    after->setPosition(ccp(150, 20));
    scene()->addChild(after);
    render();
    // The outer stencil covers frame x 20 to 40 and the inner one 30 to 50, so only 30 to 40 shows
    // red.
    expectPixel(25, 40, ccBLACK);   // outer stencil only
    expectPixel(35, 40, ccRED);     // both stencils
    expectPixel(45, 40, ccBLACK);   // inner stencil only
    // The blue layer was added after the clip, so it draws unclipped at 150 to 170.
    expectPixel(160, 30, ccBLUE);
}

TEST_F(CCClippingNodeTest, AlphaThresholdLeavesTransparentStencilPixelsOut) {
    struct Case { const char* name; float threshold; bool inverted; bool left, right; };
    const Case cases[] = {
        {"threshold 1: the whole stencil quad counts", 1, false, true, true},
        {"threshold 0: transparent pixels do not count", 0, false, true, false},
        {"threshold 0, inverted", 0, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCClippingNode* clip = clipped(halfOpaqueSprite());
        clip->setAlphaThreshold(c.threshold);
        clip->setInverted(c.inverted);
        scene()->addChild(clip);
        render();
        expectPixel(30, 40, c.left ? ccRED : ccBLACK);
        expectPixel(50, 40, c.right ? ccRED : ccBLACK);
        // Removed so each case renders its own clip alone.
        clip->removeFromParent();
    }
}

} // namespace
