#ifndef VELKOR_ENGINE_CCMENU_H
#define VELKOR_ENGINE_CCMENU_H

#include "CCLayer.h"
#include "CCMenuItem.h"

namespace cocos2d {

class CCArray;

enum tCCMenuState { kCCMenuStateWaiting, kCCMenuStateTrackingTouch };

// The touch priority of menus: before the layers at 0.
constexpr int kCCMenuHandlerPriority = -128;

// A layer of menu items that follows one touch at a time. It registers as a
// targeted delegate at its touch priority (kCCMenuHandlerPriority unless
// changed) and swallows what it claims. A touch is claimed when it begins
// on a visible, enabled item while the menu is enabled and neither the menu
// nor any ancestor is hidden; moving the finger moves the press to the item
// under it; lifting it activates the pressed item.
class CCMenu : public CCLayerRGBA {
public:
    CCMenu() = default;
    static CCMenu* create();
    // The items end with a null pointer.
    static CCMenu* create(CCMenuItem* item, ...);
    static CCMenu* createWithArray(CCArray* items);
    static CCMenu* createWithItem(CCMenuItem* item);
    bool init() override;
    bool initWithArray(CCArray* items);

    void alignItemsVertically();
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally();
    void alignItemsHorizontallyWithPadding(float padding);
    // Rows of items, each number the count of columns of that row; ends with 0.
    void alignItemsInColumns(unsigned int columns, ...);
    void alignItemsInColumnsWithArray(const std::vector<unsigned int>& rows);
    // Columns of items, each number the count of rows of that column; ends with 0.
    void alignItemsInRows(unsigned int rows, ...);
    void alignItemsInRowsWithArray(const std::vector<unsigned int>& columns);

    void setHandlerPriority(int priority);
    bool isEnabled() { return m_bEnabled; }
    void setEnabled(bool enabled) { m_bEnabled = enabled; }

    using CCLayerRGBA::addChild;
    void addChild(CCNode* child) override;
    void addChild(CCNode* child, int zOrder) override;
    void addChild(CCNode* child, int zOrder, int tag) override;
    void removeChild(CCNode* child, bool cleanup) override;

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
    void onExit() override;

protected:
    // The visible, enabled item whose box holds the touch, or null.
    CCMenuItem* itemForTouch(CCTouch* touch);

    bool m_bEnabled = false;
    tCCMenuState m_eState = kCCMenuStateWaiting;
    CCMenuItem* m_pSelectedItem = nullptr;
};

} // namespace cocos2d

#endif
