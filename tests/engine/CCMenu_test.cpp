/*
 * Tests menu touch handling through WidgetTest's touch helpers and a Recorder whose callbacks log
 * the tag of each activated item. Items are 40 x 20 nodes placed at window points in a menu at the
 * origin, so touch and item coordinates match. The tests cover which item a press selects and
 * activates, when touches are refused, and priority against other touch delegates and between
 * menus. They also cover sprite, label and toggle item states, alignment arithmetic, and removing
 * a menu mid-press or from its own item's callback.
 */
#include "CCMenu.h"

#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cocos2d;

namespace {

// Records activations and what each item was asked.
class Recorder : public CCObject {
public:
    std::vector<int> activated;
    // The sender is the activated item, so its tag names the one that fired; a toggle passes
    // itself, not its sub-item.
    void onItem(CCObject* sender) { activated.push_back(static_cast<CCNode*>(sender)->getTag()); }
    // Closes the dialog the button sits in, as close buttons do.
    void onClose(CCObject* sender) {
        onItem(sender);
        // The item's parent is the menu, so the menu is removed while its own activation is
        // running, which the last test exercises.
        static_cast<CCNode*>(sender)->getParent()->removeFromParentAndCleanup(true);
    }
};

// The item is centred on its position: at (30, 50) it covers x 10 to 50 and y 40 to 60, which the
// "between items" case at x 60 relies on.
CCMenuItem* item(Recorder* r, int tag, float x, float y) {
    CCMenuItem* it = CCMenuItem::create(r, menu_selector(Recorder::onItem));
    it->setContentSize(CCSize(40, 20));
    it->setTag(tag);
    it->setPosition(ccp(x, y));
    return it;
}

class CCMenuTest : public WidgetTest {
protected:
    // A menu at the window's origin (its items placed in window points).
    CCMenu* menuWith(std::initializer_list<CCMenuItem*> items) {
        CCMenu* menu = CCMenu::create();
        for (CCMenuItem* i : items) menu->addChild(i);
        menu->setPosition(ccp(0, 0));
        scene()->addChild(menu);
        return menu;
    }
    Recorder rec;
};

TEST_F(CCMenuTest, TapActivatesTheItemUnderTheFinger) {
    CCMenuItem* a = item(&rec, 1, 30, 50);
    CCMenuItem* b = item(&rec, 2, 90, 50);
    menuWith({a, b});
    touchBegin(90, 55);
    // A press only selects the item; activation waits for a release over the same item.
    EXPECT_TRUE(b->isSelected());
    EXPECT_FALSE(a->isSelected());
    touchEnd(90, 55);
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(std::vector<int>{2}, rec.activated);
}

TEST_F(CCMenuTest, MovingTheFingerMovesThePressAndReleaseOutsideActivatesNothing) {
    CCMenuItem* a = item(&rec, 1, 30, 50);
    CCMenuItem* b = item(&rec, 2, 90, 50);
    menuWith({a, b});
    touchBegin(30, 50);
    // Sliding onto b moves the selection to it; sliding off every item clears it, and a release
    // there activates nothing.
    touchMove(90, 50);
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    touchMove(190, 95);
    EXPECT_FALSE(b->isSelected());
    touchEnd(190, 95);
    EXPECT_TRUE(rec.activated.empty());
}

TEST_F(CCMenuTest, RefusesTouchesOffItemsOnDisabledOrHiddenItemsAndUnderHiddenAncestors) {
    CCMenuItem* a = item(&rec, 1, 30, 50);
    CCMenuItem* off = item(&rec, 2, 90, 50);
    CCMenuItem* hidden = item(&rec, 3, 150, 50);
    off->setEnabled(false);
    hidden->setVisible(false);
    CCNode* holder = CCNode::create();
    scene()->addChild(holder);
    CCMenu* menu = CCMenu::create();
    menu->setPosition(ccp(0, 0));
    menu->addChild(a);
    menu->addChild(off);
    menu->addChild(hidden);
    holder->addChild(menu);

    // Each case sets the visibility of the holder and the menu and enables or disables the menu
    // before a press at y 50. A claim shows as item a being selected, and only the first case's
    // release activates it.
    struct Case { const char* name; float x; bool holderVisible, menuVisible, menuEnabled; bool claims; };
    const Case cases[] = {
        {"on an item", 30, true, true, true, true},
        {"between items", 60, true, true, true, false},
        {"on a disabled item", 90, true, true, true, false},
        {"on a hidden item", 150, true, true, true, false},
        {"menu hidden", 30, true, false, true, false},
        {"ancestor hidden", 30, false, true, true, false},
        {"menu disabled", 30, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        holder->setVisible(c.holderVisible);
        menu->setVisible(c.menuVisible);
        menu->setEnabled(c.menuEnabled);
        touchBegin(c.x, 50);
        EXPECT_EQ(c.claims, a->isSelected());
        touchEnd(c.x, 50);
    }
    EXPECT_EQ(std::vector<int>{1}, rec.activated);
}

// A layer registered after the menu at priority 0 sees only the touches the
// menu did not claim: the menu is asked first (-128) and swallows.
class Below : public CCLayer {
public:
    int began = 0;
    void onEnter() override {
        CCLayer::onEnter();
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
    }
    void onExit() override {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        CCLayer::onExit();
    }
    // Claims every touch it is offered and counts it, so began counts only the touches the menu
    // let through.
    bool ccTouchBegan(CCTouch*, CCEvent*) override { return ++began, true; }
};

TEST_F(CCMenuTest, MenusComeBeforeLayersAndSwallowWhatTheyClaim) {
    Below* below = new Below();
    below->init();
    below->autorelease();
    scene()->addChild(below);
    menuWith({item(&rec, 1, 30, 50)});
    touchBegin(30, 50);
    touchEnd(30, 50);
    EXPECT_EQ(0, below->began);
    // A press away from every item is refused by the menu and so reaches the layer.
    touchBegin(190, 95);
    touchEnd(190, 95);
    EXPECT_EQ(1, below->began);
}

TEST_F(CCMenuTest, HandlerPriorityOrdersMenus) {
    CCMenu* first = menuWith({item(&rec, 1, 30, 50)});
    CCMenu* second = menuWith({item(&rec, 2, 30, 50)});
    // Equal priorities: the later registration is asked first.
    touchBegin(30, 50);
    touchEnd(30, 50);
    // A lower priority number is asked first, so at -200 the first menu takes the press, and the
    // activations go 2 then 1.
    first->setHandlerPriority(-200);
    touchBegin(30, 50);
    touchEnd(30, 50);
    (void)second;
    EXPECT_EQ((std::vector<int>{2, 1}), rec.activated);
}

TEST_F(CCMenuTest, SpriteItemsShowTheImageOfTheirState) {
    CCNode* normal = CCNode::create();
    CCNode* pressed = CCNode::create();
    CCNode* disabled = CCNode::create();
    normal->setContentSize(CCSize(80, 40));
    CCMenuItemSprite* it = CCMenuItemSprite::create(normal, pressed, disabled);
    // The item takes its size from the normal image; the pressed and disabled images are shown
    // only in their own states.
    EXPECT_TRUE(it->getContentSize().equals(CCSize(80, 40)));
    struct State { bool n, p, d; };
    auto shown = [&] { return State{normal->isVisible(), pressed->isVisible(), disabled->isVisible()}; };
    auto expect = [&](State s) {
        State now = shown();
        EXPECT_EQ(s.n, now.n);
        EXPECT_EQ(s.p, now.p);
        EXPECT_EQ(s.d, now.d);
    };
    expect({true, false, false});
    it->selected();
    expect({false, true, false});
    it->unselected();
    expect({true, false, false});
    it->setEnabled(false);
    expect({false, false, true});
    it->setEnabled(true);
    expect({true, false, false});
}

TEST_F(CCMenuTest, LabelItemsGreyWhileDisabledAndRestoreTheirColour) {
    CCNodeRGBA* label = CCNodeRGBA::create();
    label->setColor(ccc3(200, 100, 50));
    CCMenuItemLabel* it = CCMenuItemLabel::create(label);
    it->setEnabled(false);
    // Disabling sets the label to grey 126, and enabling restores the colour it had before.
    EXPECT_TRUE(ccc3BEqual(ccc3(126, 126, 126), label->getColor()));
    it->setEnabled(true);
    EXPECT_TRUE(ccc3BEqual(ccc3(200, 100, 50), label->getColor()));
}

TEST_F(CCMenuTest, ToggleCyclesItsSubItemsOnActivation) {
    CCMenuItem* on = item(&rec, 10, 0, 0);
    CCMenuItem* off = item(&rec, 11, 0, 0);
    // Each activation advances the index and wraps from the last sub-item to the first. It calls
    // the toggle's target with the toggle as sender, so tag 5 is logged rather than 10 or 11.
    CCMenuItemToggle* toggle = CCMenuItemToggle::createWithTarget(&rec, menu_selector(Recorder::onItem), on, off, nullptr);
    toggle->setTag(5);
    EXPECT_EQ(0u, toggle->getSelectedIndex());
    EXPECT_EQ(on, toggle->selectedItem());
    toggle->activate();
    EXPECT_EQ(1u, toggle->getSelectedIndex());
    toggle->activate();
    EXPECT_EQ(0u, toggle->getSelectedIndex());
    EXPECT_EQ((std::vector<int>{5, 5}), rec.activated);
}

TEST_F(CCMenuTest, AlignsItemsVerticallyAndHorizontallyAroundTheOrigin) {
    CCMenuItem* a = item(&rec, 1, 0, 0);
    CCMenuItem* b = item(&rec, 2, 0, 0);
    CCMenu* menu = menuWith({a, b});
    menu->alignItemsVerticallyWithPadding(10);
    // Total height 20 + 10 + 20 = 50, centred: items at y 15 and -15.
    EXPECT_FLOAT_EQ(15, a->getPosition().y);
    EXPECT_FLOAT_EQ(-15, b->getPosition().y);
    // Without an argument the padding between items is 5.
    menu->alignItemsHorizontally();
    // Total width 40 + 5 + 40 = 85: items at x -22.5 and 22.5.
    EXPECT_FLOAT_EQ(-22.5f, a->getPosition().x);
    EXPECT_FLOAT_EQ(22.5f, b->getPosition().x);
}

TEST_F(CCMenuTest, LeavingTheStageMidPressUnpressesTheItem) {
    CCMenuItem* a = item(&rec, 1, 30, 50);
    CCMenu* menu = menuWith({a});
    touchBegin(30, 50);
    // Removing the menu while the item is pressed deselects it, and the later release finds no
    // menu to activate it.
    menu->removeFromParent();
    EXPECT_FALSE(a->isSelected());
    touchEnd(30, 50);
    EXPECT_TRUE(rec.activated.empty());
}

TEST_F(CCMenuTest, AnItemMayRemoveItsOwnMenuWhenActivated) {
    CCMenuItem* close = CCMenuItem::create(&rec, menu_selector(Recorder::onClose));
    close->setContentSize(CCSize(40, 20));
    close->setTag(9);
    close->setPosition(ccp(30, 50));
    menuWith({close});
    frames();   // the menu's creation reference goes back to the pool
    touchBegin(30, 50);
    touchEnd(30, 50);
    frames();
    EXPECT_EQ(std::vector<int>{9}, rec.activated);
    // A second press on the same spot finds no menu, so no second 9 is logged.
    touchBegin(30, 50);
    touchEnd(30, 50);
    EXPECT_EQ(std::vector<int>{9}, rec.activated) << "the menu is gone";
}

} // namespace
