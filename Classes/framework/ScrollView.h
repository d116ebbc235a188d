#ifndef VELKOR_FRAMEWORK_SCROLLVIEW_H
#define VELKOR_FRAMEWORK_SCROLLVIEW_H

// Free-form scrolling for the screens, over the engine's scroll view:
// - the view takes its touch priority from the touch-level rule;
// - content never stays beyond an edge: an overshoot is put back at once;
// - every glide stops at most 2.5 s after the finger is lifted;
// - nested scrollers do not move together: the first 20 units of a gesture
//   classify it as horizontal or vertical, and the scroller of the other
//   direction (this view, or an outer list or view) stands still until the
//   touch ends.
//
// Offsets are the engine's content offset: (0, 0) puts the content's bottom
// left at the view's; x runs down to view width - content width, y down to
// view height - content height.

#include "CCScrollView.h"

class CScrollView : public cocos2d::extension::CCScrollView {
public:
    static constexpr float kGlideLimit = 2.5f;
    static constexpr int kClassifyDistance = 20;

    static CScrollView* create();

    virtual void setMoveEnabled(bool enabled) { m_moveEnabled = enabled; }
    virtual bool findParentScroll();
    virtual void setGlide(bool glide) { m_glide = glide; }
    virtual bool isGlide() { return m_glide; }
    virtual bool isOverBottom();
    virtual bool isOverTop();
    virtual bool isOverLeft();
    virtual bool isOverRight();
    virtual void fixBottom();
    virtual void fixTop();
    virtual void fixLeft();
    virtual void fixRight();
    virtual bool checkBounds(bool force);

    void update(float dt) override;
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchMoved(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    // A cancelled touch gives the parent scroller back too, without a glide.
    void ccTouchCancelled(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

    bool isVerticalAllowed() const { return m_verticalAllowed; }
    void setVerticalAllowed(bool allowed) { m_verticalAllowed = allowed; }
    // Meaningful only while the view is in a running scene.
    cocos2d::CCNode* getParentScroller() const { return m_hasParentScroll ? m_pParentScroll : nullptr; }

protected:
    bool m_glide = true;
    bool m_hasParentScroll = true;
    // Not retained: it is an ancestor, looked up again each time the view enters.
    cocos2d::CCNode* m_pParentScroll = nullptr;
    int m_lockedDirection = cocos2d::extension::kCCScrollViewDirectionNone;
    bool m_verticalAllowed = true;
    float m_elapsed = 0;
    bool m_outOfBounds = false;
    bool m_moveEnabled = false;
    int m_lastDelta = 0;

private:
    bool insideView(cocos2d::CCTouch* touch);
    void lockParent(bool lock);
    void endGesture();
    void stopAllMotion();
};

// A horizontal view that reports the end of each touch and can be moved by
// a distance. The last movement of a drag adds a fling of 20 times itself to
// the first move made while that touch ends (the snap of a stepping menu);
// it is spent there or with the touch, so it never grows from one move or
// one drag to the next, and later arrow presses move by exactly their step.
class CScrollViewMoveX : public CScrollView {
public:
    static constexpr int kFling = 20;
    // Edge states: the content cannot scroll, at the start, at the end, between.
    enum Edge { kNoScroll = 0, kAtStart = -1, kAtEnd = 1, kBetween = 2 };

    static CScrollViewMoveX* create(const cocos2d::CCSize& viewSize, cocos2d::CCNode* container);

    void setTouchEndedCallback(cocos2d::CCObject* target, cocos2d::SEL_CallFuncO selector);
    virtual bool notifyTouchEnded();
    virtual int getEdgeState(float x);
    virtual int moveX(float dx);

    void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

private:
    cocos2d::CCObject* m_pTarget = nullptr;
    cocos2d::SEL_CallFuncO m_pSelector = nullptr;
};

#endif
