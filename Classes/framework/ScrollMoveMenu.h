#ifndef VELKOR_FRAMEWORK_SCROLLMOVEMENU_H
#define VELKOR_FRAMEWORK_SCROLLMOVEMENU_H

// A layer holding one horizontal scroll view that moves in steps (126 by
// default): a release between the ends snaps to the nearest whole step
// (half-way goes back). The variant with arrows adds a left and a right
// button that step the content and are enabled only toward where it can
// still go.

#include "CCLayer.h"
#include "framework/ScrollView.h"

namespace cocos2d {
class CCMenu;
}

class CScrollMoveMenu : public cocos2d::CCLayer {
public:
    CScrollMoveMenu();
    ~CScrollMoveMenu() override;

    virtual bool initWithViewSize(const cocos2d::CCSize& viewSize, cocos2d::CCNode* content,
                                  const cocos2d::CCSize& contentSize);
    virtual void setContent(cocos2d::CCNode* content, const cocos2d::CCSize& size);
    virtual void onContentChanged() {}
    virtual cocos2d::CCPoint getContentOffset();
    virtual int scrollBy(float dx);
    virtual void scrollToStart();
    virtual void onScrollEnded(cocos2d::CCObject* /*view*/) { scrollBy(0); }
    virtual void setScrollCallback(cocos2d::CCObject* target, cocos2d::SEL_CallFuncO selector);

    void setMoveStep(float step, bool unit);
    void setScrollContentSize(const cocos2d::CCSize& size);
    CScrollViewMoveX* getView() const { return m_pView; }

protected:
    bool m_stepping = false;
    float m_step = 126.0f;
    cocos2d::CCNode* m_pContent = nullptr;
    CScrollViewMoveX* m_pView = nullptr;
    cocos2d::CCNode* m_pContainer;
};

class CScrollMoveMenuWithLR : public CScrollMoveMenu {
public:
    static CScrollMoveMenuWithLR* create(const cocos2d::CCSize& viewSize, cocos2d::CCNode* content);
    virtual bool initWithLR(const cocos2d::CCSize& viewSize, cocos2d::CCNode* content);
    void onContentChanged() override;
    void onScrollEnded(cocos2d::CCObject* view) override;

    void onArrow(cocos2d::CCObject* sender);
    void updateArrows(int state);
    cocos2d::CCMenu* getArrowMenu() const { return m_pArrowMenu; }

private:
    void createArrows();

    cocos2d::CCMenu* m_pArrowMenu = nullptr;
};

#endif
