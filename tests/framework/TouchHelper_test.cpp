/*
 * Exercises the tap area and the scrolling button strip by sending simulated touches through the
 * WidgetTest scene. The tap-area tests check when a tap reaches the target's callback and what
 * touch priority the area registers with. The strip tests build menu items into a strip, drag it
 * or step it with its arrows, and read its target offset. They then call settle, which steps the
 * easing frame by frame until the current offset meets the target, before reading positions and
 * the arrows' enabled state.
 */
#include "framework/TouchHelper.h"

#include "../engine/WidgetTestSupport.h"
#include "CCDirector.h"
#include "CCMenuItem.h"
#include "CCTouchDispatcher.h"
#include "framework/GameMoveButtonLayerPlus.h"
#include "framework/ListItem.h"
#include "framework/MenuHelper.h"
#include "framework/PoolMenu.h"

#include <vector>

using namespace cocos2d;
using velkor::CGameMenuHelper;

namespace {

// Records each node handed to its callback, so a case can compare the list with either just the
// tap area or nothing.
class Taps : public CCObject {
public:
    void onTap(CCNode* node) { nodes.push_back(node); }
    std::vector<CCNode*> nodes;
};

class TouchHelperTest : public WidgetTest {};

TEST_F(TouchHelperTest, ATapBeginsAndEndsInsideWithoutMoving20AndInsideTheValidRectangle) {
    // The picture covers x 50..110, y 30..70 of the window.
    struct Case {
        const char* name;
        CCRect valid;
        std::vector<CCPoint> path;  // begin, moves, end
        bool tap;
    };
    const CCRect none(0, 0, 0, 0);
    // The 19 and 25 unit detours bracket the movement limit. The far corner at (110, 70) shows
    // that the area's edge counts as inside. The last two rows share a valid rectangle reaching x
    // 80, so a touch at x 60 passes and one at x 90 fails.
    const Case cases[] = {
        {"still", none, {ccp(60, 40), ccp(60, 40)}, true},
        {"19 units and back", none, {ccp(60, 40), ccp(79, 40), ccp(62, 41)}, true},
        {"25 units and back", none, {ccp(60, 40), ccp(85, 40), ccp(60, 40)}, false},
        {"on the far corner", none, {ccp(110, 70), ccp(110, 70)}, true},
        {"begins outside", none, {ccp(120, 40), ccp(100, 40)}, false},
        {"ends outside", none, {ccp(105, 40), ccp(115, 40)}, false},
        {"valid rectangle of zero width is not tested", CCRect(0, 0, 0, 100), {ccp(60, 40), ccp(60, 40)}, true},
        {"inside the valid rectangle", CCRect(0, 0, 80, 100), {ccp(60, 40), ccp(60, 40)}, true},
        {"outside the valid rectangle", CCRect(0, 0, 80, 100), {ccp(90, 40), ccp(90, 40)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Taps taps;
        CCNode* picture = CCNode::create();
        picture->setContentSize(CCSize(60, 40));
        picture->setPosition(ccp(50, 30));
        CTouchHelper* area = CTouchHelper::create();
        // The area takes the picture's content size as a child of the picture, so its hit box is
        // the 60 by 40 picture itself.
        area->setTouchSize(picture->getContentSize());
        area->setTarget(&taps, callfuncN_selector(Taps::onTap), c.valid);
        // Every tap case still expects a callback, so this call with a null target leaves the
        // earlier target and valid rectangle in place. Otherwise the rectangle (1, 1, 1, 1) would
        // reject even the still tap at (60, 40).
        area->setTarget(nullptr, nullptr, CCRect(1, 1, 1, 1));
        picture->addChild(area);
        scene()->addChild(picture);

        touchBegin(c.path.front().x, c.path.front().y);
        // Only the points between the first and the last are sent as moves, so a two-point path
        // has a begin and an end only.
        for (size_t i = 1; i + 1 < c.path.size(); ++i) touchMove(c.path[i].x, c.path[i].y);
        touchEnd(c.path.back().x, c.path.back().y);
        // The callback receives the tap area itself, not the picture it covers.
        EXPECT_EQ(taps.nodes, c.tap ? std::vector<CCNode*>{area} : std::vector<CCNode*>{});
        picture->removeFromParentAndCleanup(true);
        EXPECT_EQ(priorityOf(area), 1000) << "leaving the scene unregisters it";
    }
}

TEST_F(TouchHelperTest, TheTapAreaTakesThePriorityOfThePicturesParentOrItsOwnLevel) {
    // The smallest list item there is; its load always succeeds, so it can act as the picture's
    // parent.
    struct Row : velkor::IListItem {
        bool load(int) override { return true; }
    };
    Row* row = new Row();
    row->autorelease();
    CCNode* picture = CCNode::create();
    row->addChild(picture);
    CTouchHelper* byRule = CTouchHelper::create();
    CTouchHelper* fixed = CTouchHelper::create();
    fixed->setTouchLevel(-7);
    picture->addChild(byRule);
    picture->addChild(fixed);
    scene()->addChild(row);
    // With no touch level set, the area takes the priority the menu helper gives the picture's
    // parent row; with setTouchLevel it keeps its own level, -7 here.
    EXPECT_EQ(priorityOf(byRule), CGameMenuHelper::getTouchPriority(row));
    EXPECT_EQ(priorityOf(fixed), -7);
}

// Six buttons 90 wide, 100 apart, in a strip 300 wide: content 590, minimum offset -290.
class MoveButtonLayerTest : public WidgetTest {
protected:
    // Each button is 90 wide and placed by addButtons at 100 times its index. Six buttons
    // therefore span 5 * 100 + 90 = 590, and the 300-wide strip can scroll to 300 - 590 = -290.
    // The arrows are kept in the fixture so the tests can read their enabled state.
    CGameMoveButtonLayerPlus* strip(int buttons) {
        CGameMenuHelper helper;
        for (int k = 0; k < buttons; ++k) {
            CCMenuItem* item = CCMenuItem::create();
            item->setContentSize(CCSize(90, 40));
            item->setPosition(ccp(0, 20));
            helper.addMenuItem(item);
        }
        CGameMoveButtonLayerPlus* layer = CGameMoveButtonLayerPlus::create(300, 60);
        layer->addButtons(helper, 100);
        first = CCMenuItem::create();
        second = CCMenuItem::create();
        layer->setArrows(first, second);
        scene()->addChild(layer);
        return layer;
    }
    // Steps the strip until it is idle and gives the menu's x at every frame.
    static std::vector<int> settle(CGameMoveButtonLayerPlus* layer) {
        std::vector<int> xs;
        // The loop ends as soon as the current offset equals the target, so a strip already at
        // rest records no frames.
        while (layer->getCurrentOffset() != layer->getTargetOffset()) {
            layer->update(0);
            xs.push_back(static_cast<int>(layer->getMoveLayer()->getPositionX()));
        }
        // One more update runs after the offsets meet; the tests read the arrows only after settle
        // returns.
        layer->update(0);
        return xs;
    }
    CCMenuItem* first = nullptr;
    CCMenuItem* second = nullptr;
};

TEST_F(MoveButtonLayerTest, ButtonsAreLaidOutByStepAndTheArrowsFollowTheEnds) {
    CGameMoveButtonLayerPlus* layer = strip(6);
    EXPECT_EQ(layer->getContentWidth(), 590);
    CCArray* items = layer->getMoveLayer()->getChildren();
    ASSERT_EQ(items->count(), 6u);
    for (unsigned k = 0; k < 6; ++k) {
        auto* item = static_cast<CCNode*>(items->objectAtIndex(k));
        EXPECT_EQ(item->getPosition().x, 100.0f * k);
        EXPECT_EQ(item->getPosition().y, 20);
    }
    settle(layer);
    EXPECT_TRUE(first->isEnabled());
    EXPECT_FALSE(second->isEnabled());

    // Dragging 125 left moves the target 250; one arrow step from there is clamped.
    touchBegin(150, 30);
    // The finger moves 150 - 25 = 125 left and the target moves twice that, to -250.
    touchMove(25, 30);
    EXPECT_EQ(layer->getTargetOffset(), -250);
    settle(layer);
    // A step of 100 from -250 would reach -350, so it stops at the minimum, -290.
    layer->moveRight();
    EXPECT_EQ(layer->getTargetOffset(), -290);
    touchEnd(25, 30);
    EXPECT_EQ(layer->getTargetOffset(), -290) << "snapping a step further stops at the last button";
    settle(layer);
    EXPECT_FALSE(first->isEnabled());
    EXPECT_TRUE(second->isEnabled());
    layer->moveLeft();
    // From the minimum, a step the other way adds 100: -290 + 100 = -190.
    EXPECT_EQ(layer->getTargetOffset(), -190);
}

TEST_F(MoveButtonLayerTest, ADragEasesHalfTheWayPerFrameAndTheReleaseSnapsToAStep) {
    CGameMoveButtonLayerPlus* layer = strip(6);
    touchBegin(150, 30);
    touchMove(110, 30);
    // A 40-unit drag doubles to a target of -80.
    EXPECT_EQ(layer->getTargetOffset(), -80);
    // Each frame covers half the remaining distance: 0, -40, -60, -70, -75, -77.5, -78.75,
    // -79.375. The int cast truncates toward zero, so -77.5 is recorded as -77.
    EXPECT_EQ(settle(layer), (std::vector<int>{-40, -60, -70, -75, -77, -78, -79}));
    EXPECT_EQ(layer->getCurrentOffset(), -80);
    touchEnd(110, 30);
    // The step is 100, so -80 is 80 past the last step and above half of it (50); the release
    // rounds out to -100.
    EXPECT_EQ(layer->getTargetOffset(), -100) << "-80 is past half a step";
    settle(layer);

    touchBegin(150, 30);
    // The vertical move of 25 leaves the target unchanged; only the following 15-unit horizontal
    // move counts, doubling to -30 for a target of -130.
    touchMove(150, 55);
    touchMove(135, 55);
    EXPECT_EQ(layer->getTargetOffset(), -130);
    touchEnd(135, 55);
    EXPECT_EQ(layer->getTargetOffset(), -100) << "-30 past a step is within half a step";

    layer->setAline(false);
    touchBegin(150, 30);
    touchMove(150, 55);
    touchMove(135, 55);
    touchEnd(135, 55);
    EXPECT_EQ(layer->getTargetOffset(), -130) << "without aligning the strip stays where it was dragged";
}

TEST_F(MoveButtonLayerTest, AStripWhoseButtonsFitDoesNotDrag) {
    CGameMoveButtonLayerPlus* layer = strip(2);
    // Two buttons span 100 + 90 = 190, less than the strip's 300. The drag is ignored and neither
    // arrow is enabled.
    EXPECT_EQ(layer->getContentWidth(), 190);
    touchBegin(150, 30);
    touchMove(60, 30);
    touchEnd(60, 30);
    EXPECT_EQ(layer->getTargetOffset(), 0);
    settle(layer);
    EXPECT_FALSE(first->isEnabled());
    EXPECT_FALSE(second->isEnabled());
}

}  // namespace
