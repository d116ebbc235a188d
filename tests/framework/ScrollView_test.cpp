/*
 * Tests the CScrollView touch rules. A view takes touches only when its content can scroll. It
 * clamps an overshoot during the drag and, after a release, glides for a limited time. When nested
 * in another scroller, it classes each gesture as sideways or upward to decide which of the two
 * views moves. The file also covers CScrollViewMoveX, which steps the offset by a given distance,
 * reports which edge it stands at, and turns the last drag movement into a one-time fling.
 */
#include "framework/ScrollView.h"

#include "../engine/WidgetTestSupport.h"
#include "CCDirector.h"
#include "CCTouchDispatcher.h"
#include "framework/GameList.h"
#include "framework/MenuHelper.h"

#include <vector>

using namespace cocos2d;
using namespace cocos2d::extension;

namespace {

// Views are 100 x 60 with their bottom left at (50, 20) of the window unless
// said otherwise.
class ScrollViewTest : public WidgetTest {
protected:
    // Every setting is made before addChild, so the view joins its parent already sized and with
    // its content in place, which is what the first test's touch rule is checked against.
    static CScrollView* view(CCScrollViewDirection direction, CCSize content, CCNode* parent,
                             CCPoint position = ccp(50, 20), CCSize size = CCSize(100, 60)) {
        CScrollView* v = CScrollView::create();
        v->setViewSize(size);
        v->setDirection(direction);
        v->setContentSize(content);
        v->setPosition(position);
        parent->addChild(v);
        return v;
    }
    static float y(CScrollView* v) { return v->getContentOffset().y; }
    static float x(CScrollView* v) { return v->getContentOffset().x; }
};

TEST_F(ScrollViewTest, TakesTouchesAtTheRuleLevelOnlyWhenItsContentCanScroll) {
    struct Case {
        const char* name;
        CCScrollViewDirection direction;
        CCSize content;
        bool touches;
    };
    // Content equal to the view along the scroll axis already counts as scrollable. The other axis
    // does not matter, as the 300-high content of a horizontal view shows.
    const Case cases[] = {
        {"vertical, content lower than the view", kCCScrollViewDirectionVertical, {100, 50}, false},
        {"vertical, content as high as the view", kCCScrollViewDirectionVertical, {100, 60}, true},
        {"horizontal, content narrower than the view", kCCScrollViewDirectionHorizontal, {90, 300}, false},
        {"horizontal, content as wide as the view", kCCScrollViewDirectionHorizontal, {100, 10}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CScrollView* v = view(c.direction, c.content, scene());
        EXPECT_EQ(v->isTouchEnabled(), c.touches);
        // A touch-enabled view registers at the helper's priority for its place in the tree; one
        // that takes no touches is expected to report 1000.
        EXPECT_EQ(priorityOf(v), c.touches ? velkor::CGameMenuHelper::getTouchPriority(v) : 1000);
        v->removeFromParentAndCleanup(true);
    }
}

TEST_F(ScrollViewTest, AnOvershootIsPutBackAtOnceAndNoGlideFollows) {
    // Content 200 high: y runs from -140 (top shown) to 0 (bottom shown).
    CScrollView* v = view(kCCScrollViewDirectionVertical, CCSize(100, 200), scene());
    v->setContentOffset(ccp(0, -20));
    touchBegin(100, 30);
    touchMove(100, 45);
    // Moving the finger from y 30 to 45 moves the content by the same 15: −20 + 15 = −5.
    EXPECT_EQ(y(v), -5);
    // Another 34 would give 29, past the limit of 0, so the move clamps the offset there and
    // nothing bounces after the release.
    touchMove(100, 79);
    EXPECT_EQ(y(v), 0) << "29 beyond the edge is put back by the move itself";
    touchEnd(100, 79);
    frames(5);
    EXPECT_EQ(y(v), 0);

    // A drag that stays inside glides on after the release.
    v->setContentOffset(ccp(0, -140));
    touchBegin(100, 30);
    touchMove(100, 40);
    touchMove(100, 50);
    touchEnd(100, 50);
    frames(2);
    // After two frames the glide has carried the content past −120, further than the 20 the finger
    // moved.
    EXPECT_GT(y(v), -120);
    frames(20);
    EXPECT_EQ(y(v), 0) << "the glide reaches the edge and stops there";
    frames(3);
    EXPECT_EQ(y(v), 0);
}

TEST_F(ScrollViewTest, AGlideStopsTwoAndAHalfSecondsAfterTheRelease) {
    // Far from both edges; a 50-unit flick would glide for about 75 frames.
    CScrollView* v = view(kCCScrollViewDirectionVertical, CCSize(100, 100000), scene());
    // Starting midway keeps both edges out of reach, so only the time limit can end the glide.
    v->setContentOffset(ccp(0, -50000));
    touchBegin(100, 25);
    touchMove(100, 75);
    touchEnd(100, 75);
    std::vector<float> ys;
    // ys[i] holds the offset after i + 1 frames.
    for (int i = 0; i < 40; ++i) {
        frames(1);
        ys.push_back(y(v));
    }
    EXPECT_NE(ys[23], ys[22]) << "still gliding after 2.3 s";
    EXPECT_EQ(ys[39], ys[26]) << "nothing moves after 2.6 s";
    // The glide may not go further than 26 times the 50-unit flick beyond the release position of
    // −49950.
    EXPECT_LT(ys[39] - (-50000 + 50), 50.0f * 26) << "a bounded distance";

    // A new touch stops a glide at once.
    touchBegin(100, 25);
    touchMove(100, 75);
    touchEnd(100, 75);
    frames(3);
    const float atTouch = y(v);
    // A new touch-down alone, with no move, must freeze the glide in progress.
    touchBegin(100, 40);
    frames(3);
    EXPECT_EQ(y(v), atTouch);
    touchEnd(100, 40);
}

// An outer vertical view (content 300 high, scrolled to y = -200) holds a
// horizontal view 100 x 40 (content 400 wide) that then sits at window
// y 30..70.
class NestedScrollTest : public ScrollViewTest {
protected:
    void SetUp() override {
        ScrollViewTest::SetUp();
        outer = view(kCCScrollViewDirectionVertical, CCSize(100, 300), scene());
        outer->setContentOffset(ccp(0, -200));
        // The inner view sits at container y 210. With the outer offset at −200 and the outer view
        // at window y 20, it appears at window y 30, 40 high, spanning x 50 to 150.
        inner = view(kCCScrollViewDirectionHorizontal, CCSize(400, 40), outer->getContainer(), ccp(0, 210),
                     CCSize(100, 40));
    }
    CScrollView* outer = nullptr;
    CScrollView* inner = nullptr;
};

TEST_F(NestedScrollTest, ASidewaysGestureHoldsTheOuterViewUntilTheTouchEnds) {
    EXPECT_EQ(inner->getParentScroller(), outer);
    EXPECT_EQ(outer->getParentScroller(), nullptr);
    touchBegin(120, 50);
    touchMove(95, 50);  // 25 sideways: classified
    EXPECT_FALSE(outer->isVerticalAllowed());
    touchMove(60, 60);
    // Before classification the inner view holds still; once the gesture is sideways, it takes the
    // whole 60 the finger has moved left from x 120.
    EXPECT_EQ(x(inner), -60) << "once classified, the content catches up with the finger";
    EXPECT_EQ(y(outer), -200) << "the outer view ignores the upward part";
    touchEnd(60, 60);
    // Ending the touch gives the outer view its vertical scrolling back.
    EXPECT_TRUE(outer->isVerticalAllowed());
}

TEST_F(NestedScrollTest, AnUpwardOrDiagonalGestureSwitchesTheInnerViewOffForThatTouch) {
    // |x| equal to |y| counts as upward.
    const CCPoint firstMoves[] = {{120, 60}, {105, 50}};
    // From (120, 35), the point (120, 60) is 25 straight up, and (105, 50) is 15 across and 15 up,
    // so both count as upward.
    for (const CCPoint& first : firstMoves) {
        SCOPED_TRACE(first.x);
        outer->setContentOffset(ccp(0, -200));
        inner->setContentOffset(ccp(-100, 0));
        touchBegin(120, 35);
        touchMove(first.x, first.y);
        // For the rest of the touch the inner view's direction is none; the horizontal direction
        // comes back on touch end.
        EXPECT_EQ(inner->getDirection(), kCCScrollViewDirectionNone);
        EXPECT_TRUE(outer->isVerticalAllowed());
        const float outerY = y(outer);
        touchMove(first.x - 30, first.y + 5);
        EXPECT_EQ(x(inner), -100) << "the inner view stands still";
        // The outer view follows only the 5 upward; the 30 sideways is lost.
        EXPECT_EQ(y(outer), outerY + 5);
        touchEnd(first.x - 30, first.y + 5);
        EXPECT_EQ(inner->getDirection(), kCCScrollViewDirectionHorizontal);
        // Lets any glide finish before the next case resets both offsets.
        frames(30);
    }
}

TEST_F(ScrollViewTest, ASidewaysGestureInAListLocksItsMovesUntilShortlyAfterTheRelease) {
    auto* list = new velkor::CGameList(0);
    list->initWithSize(200, 100);
    list->autorelease();
    list->setPosition(ccp(0, 100));
    scene()->addChild(list);
    CCNode* row = CCNode::create();
    list->addChild(row);
    // The view is placed in row space so it lands at window (50, 20), and its parent scroller is
    // found up the tree as the list.
    CScrollView* v = view(kCCScrollViewDirectionHorizontal, CCSize(400, 60), row, row->convertToNodeSpace(ccp(50, 20)));
    EXPECT_EQ(v->getParentScroller(), list);

    touchBegin(120, 50);
    // 30 left and 5 down is sideways, so the list locks at once.
    touchMove(90, 45);
    EXPECT_TRUE(list->isMoveLocked());
    touchEnd(90, 45);
    EXPECT_TRUE(list->isMoveLocked()) << "the list stays still for a moment";
    EXPECT_EQ(list->getInertia(), 0) << "and its glide is killed";
    frames(2);  // a timer starts counting on the frame after it is set
    EXPECT_FALSE(list->isMoveLocked());

    // An upward gesture leaves the list free.
    touchBegin(120, 30);
    // 2 across against 30 up is upward, so the list stays unlocked.
    touchMove(118, 60);
    EXPECT_FALSE(list->isMoveLocked());
    touchEnd(118, 60);
}

TEST_F(NestedScrollTest, ACancelledTouchGivesTheOuterViewBack) {
    touchBegin(120, 50);
    touchMove(95, 50);
    ASSERT_FALSE(outer->isVerticalAllowed());
    int id = 0;
    // The cancel handler takes screen coordinates with y measured from the top, so window y 50
    // becomes kHeight − 50.
    float tx = 95, ty = kHeight - 50;
    CCEGLView::sharedOpenGLView()->handleTouchesCancel(1, &id, &tx, &ty);
    EXPECT_TRUE(outer->isVerticalAllowed());
    // A cancel restores the inner direction just as a touch end would.
    EXPECT_EQ(inner->getDirection(), kCCScrollViewDirectionHorizontal);
}

// A horizontal view 300 wide over content 1000 wide: x runs from 0 to -700.
class MoveXTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        v = CScrollViewMoveX::create(CCSize(300, 60), nullptr);
        v->setDirection(kCCScrollViewDirectionHorizontal);
        // Content 1000 wide in a 300-wide view gives offsets from 0 down to −700.
        v->setContentSize(CCSize(1000, 60));
        v->setPosition(ccp(0, 20));
        scene()->addChild(v);
    }
    CScrollViewMoveX* v = nullptr;
};

TEST_F(MoveXTest, MovesByADistanceWithinTheEdgesAndAnswersWhereItStands) {
    struct Case {
        float from, dx, to;
        int edge;
    };
    const Case cases[] = {
        {-650, -100, -700, CScrollViewMoveX::kAtEnd},   // -750 is beyond the end
        {-100, 126, 0, CScrollViewMoveX::kAtStart},     // beyond the start
        {0, 126, 0, CScrollViewMoveX::kAtStart},
        {-300, -126, -426, CScrollViewMoveX::kBetween},
        {-700, 0, -700, CScrollViewMoveX::kAtEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        v->setContentOffset(ccp(c.from, 0));
        // moveX adds dx and clamps. −650 − 100 = −750 is clamped to −700 and reports kAtEnd, while
        // −300 − 126 = −426 stays between the edges.
        EXPECT_EQ(v->moveX(c.dx), c.edge);
        EXPECT_EQ(v->getContentOffset().x, c.to);
    }
    v->setDirection(kCCScrollViewDirectionVertical);
    // A vertical view is not moved by moveX, so the −700 left by the last case stands.
    EXPECT_EQ(v->moveX(-100), CScrollViewMoveX::kNoScroll);
    EXPECT_EQ(v->getContentOffset().x, -700);
    v->setDirection(kCCScrollViewDirectionHorizontal);
    v->setContentSize(CCSize(300, 60));
    // Content as wide as the view leaves nowhere to scroll, whatever offset is asked about.
    EXPECT_EQ(v->getEdgeState(-10), CScrollViewMoveX::kNoScroll);
}

class EndLog : public CCObject {
public:
    // Logs the offset when the touch-ended callback fires. With move set, it calls moveX(0), which
    // is where any pending fling is applied.
    void onEnded(CCObject* view) {
        auto* moveX = static_cast<CScrollViewMoveX*>(view);
        moves.push_back(moveX->getContentOffset().x);
        if (move) moveX->moveX(0);
    }
    std::vector<float> moves;
    bool move = false;
};

TEST_F(MoveXTest, TheLastDragMovementFlingsTheReleaseOnceAndNeverCompounds) {
    EndLog log;
    log.move = true;
    v->setTouchEndedCallback(&log, callfuncO_selector(EndLog::onEnded));
    // The single logged call expected below requires this null registration to leave EndLog's
    // callback in place.
    v->setTouchEndedCallback(nullptr, nullptr);
    v->setContentOffset(ccp(-300, 0));
    // With gliding off, only the fling moves the view after the release.
    v->setGlide(false);
    touchBegin(200, 50);
    touchMove(197, 50);
    touchMove(194, 50);  // the last movement is 3 to the left
    // The drag moved 6 left, to −306. The fling adds 20 × (−3) = −60 on the callback's moveX(0),
    // giving −366.
    touchEnd(194, 50);
    ASSERT_EQ(log.moves, std::vector<float>{-306}) << "the callback runs before the view's own handling";
    EXPECT_EQ(v->getContentOffset().x, -366) << "20 times the last movement, once";
    // Each −126 step now lands exactly: −492, −618, then −744, which is clamped to −700.
    for (float expected : {-492.0f, -618.0f, -700.0f}) {
        v->moveX(-126);
        EXPECT_EQ(v->getContentOffset().x, expected) << "later moves carry no fling";
    }

    // A release that does not move the view drops its fling with the touch.
    log.move = false;
    v->setContentOffset(ccp(-300, 0));
    touchBegin(200, 50);
    touchMove(195, 50);
    touchMove(190, 50);
    // This time the callback moves nothing, and the next moveX must find no fling left over.
    touchEnd(190, 50);
    const float released = v->getContentOffset().x;
    v->moveX(-126);
    EXPECT_EQ(v->getContentOffset().x, released - 126);
}

}  // namespace
