#include "framework/ScrollMoveMenu.h"

#include "../engine/WidgetTestSupport.h"
#include "FrameworkTestSupport.h"
#include "CCMenu.h"
#include "CCMenuItem.h"
#include "CCSprite.h"

#include <vector>

using namespace cocos2d;

namespace {

// A strip 150 x 40 at (25, 30) of the window over content 600 wide: x runs
// from 0 to -450 in steps of 126.
class ScrollMoveMenuTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        for (const char* frame : {"UI_button_new_duiwu016.png", "UI_button_new_duiwu016_1.png",
                                  "UI_button_new_duiwu016_2.png"})
            FrameworkTest::addSolidFrame(frame, 20, 30);
        menu = CScrollMoveMenuWithLR::create(CCSize(150, 40), nullptr);
        menu->setMoveStep(126, false);
        menu->setPosition(ccp(25, 30));
        // Content first: a view that enters narrower than its content takes no touches.
        menu->setContent(CCNode::create(), CCSize(600, 40));
        scene()->addChild(menu);
    }
    CCMenuItem* arrow(int tag) { return static_cast<CCMenuItem*>(menu->getArrowMenu()->getChildByTag(tag)); }
    std::vector<bool> arrowsEnabled() { return {arrow(1)->isEnabled(), arrow(2)->isEnabled()}; }
    float x() { return menu->getContentOffset().x; }
    void press(int tag) { menu->onArrow(arrow(tag)); }

    CScrollMoveMenuWithLR* menu = nullptr;
};

TEST_F(ScrollMoveMenuTest, TheArrowsStepTheContentAndShowWhereItCanStillGo) {
    EXPECT_EQ(arrow(1)->getPosition().x, -14);
    auto image = [this](int tag) {
        return static_cast<CCSprite*>(static_cast<CCMenuItemSprite*>(arrow(tag))->getNormalImage());
    };
    EXPECT_TRUE(image(1)->isFlipX());
    EXPECT_FALSE(image(2)->isFlipX());
    EXPECT_EQ(arrow(2)->getPosition().x, 164);
    EXPECT_EQ(menu->getArrowMenu()->getPosition().y, 20);

    struct Step {
        int arrow;
        float x;
        std::vector<bool> enabled;
    };
    const Step steps[] = {
        {0, 0, {false, true}},  // at the start only the forward arrow
        {1, 0, {false, true}},  // stepping back at the start goes nowhere
        {2, -126, {true, true}},
        {2, -252, {true, true}},
        {2, -378, {true, true}},
        {2, -450, {true, false}},  // the last step stops at the end
        {1, -324, {true, true}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.x);
        if (s.arrow) press(s.arrow);
        EXPECT_EQ(x(), s.x);
        EXPECT_EQ(arrowsEnabled(), s.enabled);
    }

    // New content replaces the old; content that fits enables neither arrow.
    menu->scrollToStart();
    CCNode* narrow = CCNode::create();
    menu->setContent(narrow, CCSize(100, 40));
    ASSERT_EQ(menu->getView()->getContainer()->getChildrenCount(), 1u);
    EXPECT_EQ(menu->getView()->getContainer()->getChildren()->objectAtIndex(0), narrow);
    EXPECT_EQ(arrowsEnabled(), (std::vector<bool>{false, false}));
}

TEST_F(ScrollMoveMenuTest, ARoundingMovesToTheNearerWholeStepAndAGlideLeavesThePlaceAlone) {
    struct Case {
        float from;
        bool glide;
        float to;
    };
    const Case cases[] = {
        {-200, false, -252},  // 74 past a step is more than half of it
        {-150, false, -126},
        {-189, false, -126},  // exactly half-way goes back
        {-200, true, -200},
        {0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        menu->getView()->setContentOffset(ccp(c.from, 0));
        menu->getView()->setGlide(c.glide);
        menu->scrollBy(0);
        EXPECT_EQ(x(), c.to);
    }
}

TEST_F(ScrollMoveMenuTest, AReleaseBetweenTheEndsSnapsWithoutGlidingAndOneAtAnEndGlides) {
    touchBegin(150, 50);
    touchMove(100, 50);
    touchMove(70, 50);
    touchMove(70, 50);  // the finger rests before it lifts
    touchEnd(70, 50);
    EXPECT_EQ(x(), -126) << "-80 rounds to the next step";
    EXPECT_FALSE(menu->getView()->isGlide());
    frames(30);
    EXPECT_EQ(x(), -126);
    EXPECT_EQ(arrowsEnabled(), (std::vector<bool>{true, true}));

    // A flick adds twenty times its last movement to the snap, once only.
    touchBegin(150, 50);
    touchMove(145, 50);
    touchMove(142, 50);
    touchEnd(142, 50);
    EXPECT_EQ(x(), -126 - 60);
    press(2);
    EXPECT_EQ(x(), -126 - 60 - 126) << "the arrow moves one step, with no fling";

    // Dragged to the end: the view may glide, and stays at the end.
    touchBegin(170, 50);
    touchMove(30, 50);
    touchEnd(30, 50);
    EXPECT_EQ(x(), -450);
    EXPECT_TRUE(menu->getView()->isGlide());
    EXPECT_EQ(arrowsEnabled(), (std::vector<bool>{true, false}));
    frames(30);
    EXPECT_EQ(x(), -450);
}

}  // namespace
