#ifndef VELKOR_FRAMEWORK_POOLMENU_H
#define VELKOR_FRAMEWORK_POOLMENU_H

// Menus of buttons lying on a horizontally scrolling strip. They let the
// strip underneath see every touch too, so a press that turns into a sideways
// drag scrolls the strip and activates nothing.

#include "CCMenu.h"

namespace velkor {

class CPoolMenu : public cocos2d::CCMenu {
public:
    static CPoolMenu* create();
    ~CPoolMenu() override = default;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchMoved(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void registerWithTouchDispatcher() override;

private:
    bool dragged = false;
    int touchStartX = 0;
};

// The strip of the moving button layer: its priority follows its place in
// the node tree instead of being fixed.
class MoveLayerMenu : public CPoolMenu {
public:
    static MoveLayerMenu* create();
    ~MoveLayerMenu() override = default;
    void registerWithTouchDispatcher() override;
};

// Tab-like buttons: exactly one item is current and stays shown pressed;
// touching another makes it current and runs its callback. The engine menu's
// selected item is the current one.
class CRadioMenu : public cocos2d::CCMenu {
public:
    static CRadioMenu* create(int priority);
    ~CRadioMenu() override = default;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchMoved(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void registerWithTouchDispatcher() override;

    // Makes the item current without running its callback.
    void setSelectedItem(cocos2d::CCMenuItem* item);
    cocos2d::CCMenuItem* getSelectedItem() const { return m_pSelectedItem; }

private:
    cocos2d::CCMenuItem* pressed = nullptr;
    int priority = 0;
};

}  // namespace velkor

#endif
