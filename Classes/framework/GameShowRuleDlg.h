#ifndef VELKOR_FRAMEWORK_GAMESHOWRULEDLG_H
#define VELKOR_FRAMEWORK_GAMESHOWRULEDLG_H

// The rules of a feature: a framed dialog with a title and a vertically
// scrolling block of rule lines from the rules script, closed by a cross.
// The dialog builds a default layout; callers then move its parts with the
// placement operations.
//
// The text view takes its touches at the priority of the dialog's own
// controls, ahead of the dialog's back layer, which swallows every touch it
// is offered: a view behind the back layer could never be dragged.

#include "CCScale9Sprite.h"
#include "framework/GameDlgBase.h"

namespace cocos2d {
class CCLabelTTF;
class CCMenuItem;
namespace extension {
class CCScrollView;
}
}  // namespace cocos2d

class GameShowRuleDlg : public velkor::CGameDlgBase {
public:
    static constexpr int kCloseTag = 1;

    static GameShowRuleDlg* create(int topic);
    virtual bool init(int topic);
    virtual void buildFrame(int topic);
    virtual void buildText(int topic);

    void onEnter() override;
    void onExit() override;
    // Claims every touch without swallowing it, so the dialog's controls and
    // the text view still see it.
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

    void setTitlePosition(float x, float y);
    void setBackRect(float x, float y, float anchorX, float anchorY);
    void setBackSize(float width, float height);
    void setInnerRect(float x, float y, float anchorX, float anchorY);
    void setCloseRect(float x, float y, float anchorX, float anchorY);
    void setTextViewSize(float width, float height);
    void setTextViewPosition(float x, float y);

    void onClose(cocos2d::CCObject* sender);

    cocos2d::CCLabelTTF* getTitleLabel() const { return m_pTitleLabel; }
    cocos2d::CCNode* getTextNode() const { return m_pTextNode; }
    cocos2d::extension::CCScrollView* getScrollView() const { return m_pScrollView; }
    cocos2d::CCMenuItem* getCloseItem() const { return m_pCloseItem; }
    cocos2d::extension::CCScale9Sprite* getBackFrame() const { return m_pBackFrame; }
    cocos2d::extension::CCScale9Sprite* getInnerFrame() const { return m_pInnerFrame; }

private:
    using velkor::CGameDlgBase::init;

    cocos2d::extension::CCScale9Sprite* m_pBackFrame = nullptr;
    cocos2d::extension::CCScale9Sprite* m_pInnerFrame = nullptr;
    cocos2d::CCMenuItem* m_pCloseItem = nullptr;
    cocos2d::CCLabelTTF* m_pTitleLabel = nullptr;
    cocos2d::CCNode* m_pTextNode = nullptr;
    cocos2d::extension::CCScrollView* m_pScrollView = nullptr;
};

#endif
