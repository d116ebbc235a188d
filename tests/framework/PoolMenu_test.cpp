/*
 * Tests the touch handling of CPoolMenu, the touch priorities of CPoolMenu and MoveLayerMenu, and
 * the tab behaviour of CRadioMenu, using the touch helpers of WidgetTest. Buttons are plain
 * CCMenuItem objects sized and placed by button. Every callback appends the sender's tag to a
 * Clicks object, so an empty tags vector means nothing ran. Each case drives a press through
 * touchBegin, touchMove and touchEnd in scene points, then checks which items are selected and
 * which callbacks fired.
 */
#include "framework/PoolMenu.h"

#include "../engine/WidgetTestSupport.h"
#include "CCDirector.h"
#include "CCTouchDispatcher.h"
#include "framework/ListItem.h"
#include "framework/MenuHelper.h"

#include <string>
#include <vector>

using namespace cocos2d;
using velkor::CGameMenuHelper;
using velkor::CPoolMenu;
using velkor::CRadioMenu;
using velkor::MoveLayerMenu;

namespace {

class Clicks : public CCObject {
public:
    void onClick(CCObject* sender) { tags.push_back(static_cast<CCNode*>(sender)->getTag()); }
    std::vector<int> tags;
};

// The position is the item's centre under the default menu-item anchor, so (100, 50) sized 100 by
// 80 covers x 50..150 and y 10..90.
CCMenuItem* button(Clicks* clicks, int tag, float x, float y, float w, float h) {
    CCMenuItem* item = CCMenuItem::create(clicks, menu_selector(Clicks::onClick));
    item->setContentSize(CCSize(w, h));
    item->setTag(tag);
    item->setPosition(ccp(x, y));
    return item;
}

// The strip a pool menu lies on: it claims every touch below the menu.
class Strip : public CCLayer {
public:
    // Returning true claims the touch, so this layer would swallow it whenever it is asked first.
    bool ccTouchBegan(CCTouch*, CCEvent*) override {
        ++began;
        return true;
    }
    void ccTouchEnded(CCTouch*, CCEvent*) override { ++ended; }
    int began = 0, ended = 0;
};

class PoolMenuTest : public WidgetTest {};

TEST_F(PoolMenuTest, APressActivatesUnlessItWasDraggedSidewaysFromItsStart) {
    // One wide button (x 50..150, y 10..90); the finger starts at (startX, 30).
    struct Case {
        const char* name;
        float startX;
        std::vector<CCPoint> moves;
        bool activates;
    };
    // A 19-point move in either direction and a 30-point move nearly straight up still activate, a
    // 30-point sideways move does not unless the finger comes back near the start; the last two
    // cases differ by half a point: the start x of 100.7 is cut to 100, so 95.0 is 5 away and
    // counts as dragged while 95.5 at 4.5 does not.
    const Case cases[] = {
        {"19 points right stays a tap", 100, {ccp(119, 30)}, true},
        {"19 points down-left stays a tap", 100, {ccp(90, 14)}, true},
        {"30 points straight up", 100, {ccp(102, 60)}, true},
        {"30 points sideways", 100, {ccp(130, 30)}, false},
        {"sideways and back near the start", 100, {ccp(130, 30), ccp(103, 50)}, true},
        {"start cut to 100, finger at 95.0 is 5 away", 100.7f, {ccp(95.0f, 60)}, false},
        {"start cut to 100, finger at 95.5 is 4.5 away", 100.7f, {ccp(95.5f, 60)}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clicks clicks;
        CPoolMenu* menu = CPoolMenu::create();
        ASSERT_NE(menu, nullptr);
        CCMenuItem* item = button(&clicks, 5, 100, 50, 100, 80);
        menu->addChild(item);
        menu->setPosition(ccp(0, 0));
        scene()->addChild(menu);

        touchBegin(c.startX, 30);
        // Pressing inside selects the button at once.
        EXPECT_TRUE(item->isSelected());
        for (const CCPoint& p : c.moves) touchMove(p.x, p.y);
        const CCPoint last = c.moves.back();
        touchEnd(last.x, last.y);
        // Dragged or not, the release must leave the button unselected.
        EXPECT_EQ(clicks.tags, c.activates ? std::vector<int>{5} : std::vector<int>{});
        EXPECT_FALSE(item->isSelected()) << "no button is left shown pressed";
        // Each case removes its menu so the next case's touches reach only a fresh one.
        menu->removeFromParentAndCleanup(true);
    }
}

TEST_F(PoolMenuTest, TheStripUnderneathSeesTheSameTouches) {
    Clicks clicks;
    Strip* strip = new Strip();
    strip->autorelease();
    scene()->addChild(strip);
    // The strip swallows at priority 0; the pool menu at -1 is asked first, yet the strip still
    // sees one begin and one end, so the pool menu's press does not take the touch away from it.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(strip, 0, true);
    CPoolMenu* menu = CPoolMenu::create();
    menu->addChild(button(&clicks, 5, 100, 50, 100, 80));
    menu->setPosition(ccp(0, 0));
    scene()->addChild(menu);

    touchBegin(100, 30);
    touchMove(100, 60);
    touchEnd(100, 60);
    EXPECT_EQ(clicks.tags, std::vector<int>{5});
    EXPECT_EQ(strip->began, 1);
    EXPECT_EQ(strip->ended, 1);
    // The dispatcher keeps the delegate registered beyond the test, so it is removed here.
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(strip);
}

TEST_F(PoolMenuTest, ThePoolMenuHasAFixedPriorityAndTheMovingStripsFollowsItsPlace) {
    // A minimal list item; load only has to report success.
    struct Row : velkor::IListItem {
        bool load(int) override { return true; }
    };
    Row* row = new Row();
    row->autorelease();
    scene()->addChild(row);
    CPoolMenu* pool = CPoolMenu::create();
    MoveLayerMenu* inRow = MoveLayerMenu::create();
    MoveLayerMenu* loose = MoveLayerMenu::create();
    row->addChild(pool);
    row->addChild(inRow);
    scene()->addChild(loose);
    // The pool menu's priority is fixed at -1 wherever it sits, while each MoveLayerMenu takes the
    // priority CGameMenuHelper computes for its parent, so the one in the row and the loose one
    // differ.
    EXPECT_EQ(priorityOf(pool), -1);
    EXPECT_EQ(priorityOf(inRow), CGameMenuHelper::getTouchPriority(row));
    EXPECT_EQ(priorityOf(loose), CGameMenuHelper::getTouchPriority(scene()));
    EXPECT_NE(priorityOf(inRow), priorityOf(loose));
}

// Two tabs A (x 15..65) and B (x 85..135) at y 30..70; (180, 90) is off both.
class RadioMenuTest : public WidgetTest {
protected:
    // Builds tabs A and B through the helper and attaches the radio menu to the scene with the
    // given index current; a and b are kept for the checks.
    CRadioMenu* tabs(int selected) {
        CGameMenuHelper helper;
        a = button(&clicks, 1, 40, 50, 50, 40);
        b = button(&clicks, 2, 110, 50, 50, 40);
        helper.addMenuItem(a);
        helper.addMenuItem(b);
        return helper.createRadioMenu(scene(), selected);
    }
    Clicks clicks;
    CCMenuItem* a = nullptr;
    CCMenuItem* b = nullptr;
};

TEST_F(RadioMenuTest, TouchingAnotherTabMakesItCurrentAndReleasingOffTheTabsKeepsTheOldOne) {
    CRadioMenu* menu = tabs(0);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getParent(), scene());
    EXPECT_TRUE(a->isSelected());
    EXPECT_EQ(priorityOf(menu), CGameMenuHelper::getTouchPriority(scene()));

    // Touching B shows it pressed at once and A released.
    touchBegin(110, 50);
    EXPECT_TRUE(b->isSelected());
    EXPECT_FALSE(a->isSelected());
    // Releasing off both tabs runs nothing and restores the current tab A.
    touchMove(180, 90);
    touchEnd(180, 90);
    EXPECT_TRUE(a->isSelected()) << "the old tab is shown pressed again";
    EXPECT_FALSE(b->isSelected());
    EXPECT_TRUE(clicks.tags.empty());

    // A tap on B makes it current, runs its callback once and leaves it pressed.
    tap(110, 50);
    EXPECT_EQ(menu->getSelectedItem(), b);
    EXPECT_TRUE(b->isSelected()) << "the current tab stays pressed after release";
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(clicks.tags, std::vector<int>{2});

    // Once B is current, releasing a press on it anywhere runs it again.
    touchBegin(110, 50);
    touchMove(180, 90);
    touchEnd(180, 90);
    EXPECT_EQ(clicks.tags, (std::vector<int>{2, 2})) << "releasing the current tab anywhere runs it again";
    EXPECT_TRUE(b->isSelected());
}

TEST_F(RadioMenuTest, WithoutACurrentTabReleasingOffTheTabsLeavesNothingPressed) {
    // No index, or one past the last tab: no tab is current.
    for (int index : {-1, 2, 99}) {
        SCOPED_TRACE(index);
        CRadioMenu* menu = tabs(index);
        EXPECT_FALSE(a->isSelected());
        EXPECT_FALSE(b->isSelected());
        // A tap off the tabs, then a press on A released off them, must leave no tab pressed and
        // run no callback.
        tap(180, 90);
        touchBegin(40, 50);
        touchMove(180, 90);
        touchEnd(180, 90);
        EXPECT_FALSE(a->isSelected());
        EXPECT_EQ(menu->getSelectedItem(), nullptr);
        EXPECT_TRUE(clicks.tags.empty());
        menu->removeFromParentAndCleanup(true);
    }
}

TEST_F(RadioMenuTest, ASecondFingerIsRefusedWhileTheFirstIsDown) {
    tabs(0);
    // Sends one touch phase for one touch id to the shared GL view; y is flipped because the view
    // counts from the top while the tests use bottom-left points.
    auto finger = [](void (CCEGLView::*phase)(int, int[], float[], float[]), int id, float x, float y) {
        float fy = kHeight - y;
        (CCEGLView::sharedOpenGLView()->*phase)(1, &id, &x, &fy);
    };
    finger(&CCEGLView::handleTouchesBegin, 0, 110, 50);
    // The second finger on A is refused while finger 0 is down on B, so its end runs nothing and A
    // stays unselected.
    finger(&CCEGLView::handleTouchesBegin, 1, 40, 50);
    finger(&CCEGLView::handleTouchesEnd, 1, 40, 50);
    EXPECT_TRUE(clicks.tags.empty());
    EXPECT_FALSE(a->isSelected());
    // Releasing the first finger completes the press on B.
    finger(&CCEGLView::handleTouchesEnd, 0, 110, 50);
    EXPECT_EQ(clicks.tags, std::vector<int>{2});
}

TEST_F(RadioMenuTest, SelectingATabInCodeRunsNoCallbackAndInitMenuSelectsLikeIt) {
    CRadioMenu* menu = tabs(0);
    // setSelectedItem moves the pressed state without calling the callback.
    menu->setSelectedItem(b);
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    EXPECT_TRUE(clicks.tags.empty());

    CRadioMenu* other = CRadioMenu::create(-5);
    CGameMenuHelper helper;
    CCMenuItem* c = button(&clicks, 3, 40, 50, 50, 40);
    CCMenuItem* d = button(&clicks, 4, 110, 50, 50, 40);
    helper.addMenuItem(c);
    helper.addMenuItem(d);
    // initMenu puts the helper's items into the given menu and selects index 1, the second button
    // d.
    EXPECT_TRUE(helper.initMenu(other, 1));
    EXPECT_EQ(other->getSelectedItem(), d);
    EXPECT_TRUE(d->isSelected());
}

}  // namespace
