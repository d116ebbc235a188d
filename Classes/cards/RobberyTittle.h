#ifndef VELKOR_CARDS_ROBBERYTITTLE_H
#define VELKOR_CARDS_ROBBERYTITTLE_H

// The strip of the robbery screens: the store's robbery materials as a
// sliding row of framed pictures with names. The owner hears the taps: each
// item's tap area carries the item's index + 1 as its tag.

#include "CCNode.h"

class CScrollMoveMenuWithLR;
class CShowResult;

namespace velkor {

class CRobberyTittle : public cocos2d::CCNode {
public:
    static constexpr float kItemStep = 140;

    // Without a target the bar hears its own taps.
    static CRobberyTittle* create(cocos2d::CCObject* target, cocos2d::SEL_MenuHandler selector);
    virtual bool initWithTarget(cocos2d::CCObject* target, cocos2d::SEL_MenuHandler selector);
    virtual void refresh();
    virtual void selectItem(int index);
    virtual void scrollToItem(int index);
    virtual void moveBy(float dx);
    virtual void scrollToStart();
    virtual int getScrollOffsetX();

    void onItemTouched(cocos2d::CCObject* sender);

    CShowResult* getGrid() const { return m_grid; }
    CScrollMoveMenuWithLR* getScrollMenu() const { return m_scroll; }
    int getSelectedItem() const { return m_selected; }

private:
    void onItemArea(cocos2d::CCNode* area);
    void updateTouchRect();

    CScrollMoveMenuWithLR* m_scroll = nullptr;
    cocos2d::SEL_MenuHandler m_selector = nullptr;
    cocos2d::CCObject* m_target = nullptr;
    cocos2d::CCRect m_touchRect{0, 0, 0, 0};
    CShowResult* m_grid = nullptr;
    int m_selected = -1;
    float m_offsetY = 0;
};

}  // namespace velkor

#endif
