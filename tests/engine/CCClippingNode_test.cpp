#include "CCClippingNode.h"

#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

using namespace cocos2d;

namespace {

// A stencil covering the left half (20 x 40) of a 40 x 40 red child.
CCNode* leftHalf(float x = 0) {
    CCLayerColor* s = CCLayerColor::create(ccc4(255, 255, 255, 255), 20, 40);
    s->setPosition(ccp(x, 0));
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
    expectPixel(25, 40, ccBLACK);   // outer stencil only
    expectPixel(35, 40, ccRED);     // both stencils
    expectPixel(45, 40, ccBLACK);   // inner stencil only
    expectPixel(160, 30, ccBLUE);
}

} // namespace
