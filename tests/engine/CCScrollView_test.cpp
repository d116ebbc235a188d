/*
 * Checks CCScrollView under the WidgetTest harness, which feeds it synthetic touches and steps
 * frames. CCScrollViewTest builds a fresh vertical view for each test and attaches a Watcher
 * delegate that counts scroll callbacks. The drag helper sends a touch begin followed by evenly
 * spaced moves. The tests check axis-locked dragging, refusal of touches outside the view, the
 * glide after release, bounce-back, clamping when bounce is off, animated offsets, dropping a live
 * gesture, and clipping of drawn content to the view rectangle.
 */
#include "CCScrollView.h"

#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace cocos2d;
using namespace cocos2d::extension;

namespace {

// Counts scrollViewDidScroll calls so a test can tell whether the delegate heard a move or an
// animation step. Zoom callbacks are ignored.
class Watcher : public CCScrollViewDelegate {
public:
    int scrolls = 0;
    void scrollViewDidScroll(CCScrollView*) override { ++scrolls; }
    void scrollViewDidZoom(CCScrollView*) override {}
};

class CCScrollViewTest : public WidgetTest {
protected:
    // A 100 x 60 vertical view at (50, 20) over content 100 x 300; the
    // content starts with its top at the view's top (offset y = -240).
    CCScrollView* verticalView() {
        CCScrollView* view = CCScrollView::create(CCSize(100, 60));
        view->setDirection(kCCScrollViewDirectionVertical);
        view->setContentSize(CCSize(100, 300));
        // -240 is the lowest offset for this view: view height 60 minus content height 300. A
        // later test confirms this through minContainerOffset.
        view->setContentOffset(ccp(0, -240));
        // With this position the view spans x 50..150 and y 20..80 on screen. The touch and pixel
        // checks below pick points inside or outside that box.
        view->setPosition(ccp(50, 20));
        view->setDelegate(&watcher);
        scene()->addChild(view);
        return view;
    }
    // Sends steps moves, each (y1 - y0) / steps long. For example, 25 to 75 in 10 steps moves 5
    // points each time. No touchEnd is sent, so the caller decides whether the gesture ends.
    void drag(float x, float y0, float y1, int steps) {
        touchBegin(x, y0);
        for (int i = 1; i <= steps; ++i) touchMove(x, y0 + (y1 - y0) * i / steps);
    }
    Watcher watcher;
};

TEST_F(CCScrollViewTest, DragMovesTheContentAlongTheDirectionOnly) {
    CCScrollView* view = verticalView();
    touchBegin(100, 40);
    // The move is 15 points right and 15 points up. Only the vertical part counts, so the offset
    // goes from -240 to -225 and x stays 0.
    touchMove(115, 55);
    EXPECT_TRUE(view->isDragging());
    EXPECT_TRUE(view->getContentOffset().equals(ccp(0, -225)));
    touchEnd(115, 55);
    EXPECT_EQ(1, watcher.scrolls) << "the delegate hears the move";
}

TEST_F(CCScrollViewTest, TouchesOutsideTheViewAreRefused) {
    CCScrollView* view = verticalView();
    // (20, 10) lies left of and below the view's 50..150 by 20..80 box, so the whole gesture is
    // ignored and the offset stays at -240.
    touchBegin(20, 10);
    touchMove(20, 50);
    touchEnd(20, 50);
    EXPECT_TRUE(view->getContentOffset().equals(ccp(0, -240)));
    EXPECT_FALSE(view->isDragging());
}

TEST_F(CCScrollViewTest, ReleaseGlidesWithShrinkingStepsUntilSlow) {
    CCScrollView* view = verticalView();
    // A 50-point drag takes the offset from -240 to -190, and the final step is 5 points.
    drag(100, 25, 75, 10);   // the last move is 5 points up
    touchEnd(100, 75);
    float before = view->getContentOffset().y;   // -190
    EXPECT_FLOAT_EQ(-190, before);
    // The glide's steps, frame by frame, from the first frame that moves.
    std::vector<float> moves;
    float last = before;
    for (int i = 0; i < 4; ++i) {
        frames();
        float now = view->getContentOffset().y;
        // Frames before the glide starts moving are skipped. Once it moves, every frame's step is
        // kept, zero included.
        if (now != last || !moves.empty()) moves.push_back(now - last);
        last = now;
    }
    ASSERT_GE(moves.size(), 2u);
    EXPECT_NEAR(5, moves[0], 1e-3);
    // The first glide step repeats the last drag step of 5. The next is 5 × 0.95 = 4.75, so the
    // speed shrinks by that factor each frame.
    EXPECT_NEAR(4.75f, moves[1], 1e-3);
    frames(100);
    float settled = view->getContentOffset().y;
    frames(5);
    EXPECT_FLOAT_EQ(settled, view->getContentOffset().y) << "the glide ends";
    EXPECT_LT(settled, 0);
    // The glide carries the offset more than 60 points past -190 but stops before the top limit 0.
    EXPECT_GT(settled, before + 60);
}

TEST_F(CCScrollViewTest, DraggedPastTheEndBouncesBack) {
    CCScrollView* view = verticalView();
    view->setContentOffset(ccp(0, -10));
    // Starting at -10, a 20-point drag in four 5-point moves reaches 10. That is past the top
    // limit 0, which a bounceable view allows while dragging.
    drag(100, 30, 50, 4);   // 10 points past the top limit 0
    EXPECT_FLOAT_EQ(10, view->getContentOffset().y);
    touchEnd(100, 50);
    frames(10);
    // Within ten frames after release, the offset springs back exactly to the top limit.
    EXPECT_FLOAT_EQ(0, view->getContentOffset().y);
}

TEST_F(CCScrollViewTest, WithoutBounceTheOffsetStaysInRange) {
    CCScrollView* view = verticalView();
    view->setBounceable(false);
    view->setContentOffset(ccp(0, 100));
    // With bounce off, the setter clamps: 100 becomes the maximum 0 and -900 becomes the minimum
    // -240.
    EXPECT_FLOAT_EQ(0, view->getContentOffset().y);
    view->setContentOffset(ccp(0, -900));
    EXPECT_FLOAT_EQ(-240, view->getContentOffset().y);
    EXPECT_TRUE(view->minContainerOffset().equals(ccp(0, -240)));
    EXPECT_TRUE(view->maxContainerOffset().equals(ccp(0, 0)));
}

TEST_F(CCScrollViewTest, AnimatedOffsetArrivesAfterItsDuration) {
    CCScrollView* view = verticalView();
    int before = watcher.scrolls;
    view->setContentOffsetInDuration(ccp(0, -40), 0.5f);
    frames(3);
    float mid = view->getContentOffset().y;
    // After three frames the 0.5 s animation from -240 to -40 is only part way.
    EXPECT_GT(mid, -240);
    EXPECT_LT(mid, -40);
    frames(6);
    EXPECT_FLOAT_EQ(-40, view->getContentOffset().y);
    // More than two callbacks show the delegate is told at each animation step, not only at the
    // end.
    EXPECT_GT(watcher.scrolls, before + 2) << "the delegate follows the animation";
}

TEST_F(CCScrollViewTest, DisablingTouchesDropsAGestureInProgress) {
    CCScrollView* view = verticalView();
    touchBegin(100, 40);
    touchMove(100, 50);
    view->setTouchEnabled(false);
    // Disabling touches ends the drag at once. The first 10-point move has already taken the
    // offset to -230, and the later move and end are ignored.
    EXPECT_FALSE(view->isDragging());
    touchMove(100, 60);
    touchEnd(100, 60);
    EXPECT_FLOAT_EQ(-230, view->getContentOffset().y);
}

TEST_F(CCScrollViewTest, DrawsOnlyInsideTheViewRectangle) {
    CCScrollView* view = verticalView();
    // The red layer is as big as the 100 x 300 content.
    view->getContainer()->addChild(CCLayerColor::create(ccc4(255, 0, 0, 255), 100, 300));
    // At offset 0 the content's bottom sits at the view's bottom (y 20), so its top reaches y 320,
    // far above the view's top at 80.
    view->setContentOffset(ccp(0, 0));   // the content reaches far above the view
    render();
    // (100, 50) is inside the view and shows red. (100, 90) is above the view and (30, 50) is left
    // of it, so clipping leaves both black.
    expectPixel(100, 50, ccRED);
    expectPixel(100, 90, ccBLACK);
    expectPixel(30, 50, ccBLACK);
    view->setClippingToBounds(false);
    render();
    // Without clipping, the content above the view is drawn too.
    expectPixel(100, 90, ccRED);
}

} // namespace
