#ifndef VELKOR_ENGINE_CCSCROLLVIEW_H
#define VELKOR_ENGINE_CCSCROLLVIEW_H

#include "CCLayer.h"

namespace cocos2d {
class CCArray;
namespace extension {

enum CCScrollViewDirection {
    kCCScrollViewDirectionNone = -1,
    kCCScrollViewDirectionHorizontal = 0,
    kCCScrollViewDirectionVertical,
    kCCScrollViewDirectionBoth
};

class CCScrollView;

class CCScrollViewDelegate {
public:
    virtual ~CCScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(CCScrollView* view) = 0;
    virtual void scrollViewDidZoom(CCScrollView* view) = 0;
};

// A window of view size onto a larger container node, dragged by one finger.
//
// The content offset is the container's position: (0, 0) puts the
// container's bottom-left corner at the view's; the offset runs down to
// view size - container size (scaled). While dragging, the offset follows
// the finger along the direction; with bounce the container may go a fifth
// of the view beyond its range and slides back when released. A release
// after a drag glides on: the last move repeats every frame, shrinking by
// 5% a frame, until it is below a point or the content reaches its range
// (then it slides back in 0.15 s). Drawing is clipped to the view's
// rectangle on screen when clipping is on. Touches outside that rectangle
// are refused; the view registers at its touch priority without swallowing.
class CCScrollView : public CCLayer {
public:
    CCScrollView();
    ~CCScrollView() override;
    static CCScrollView* create(CCSize size, CCNode* container = nullptr);
    static CCScrollView* create();
    bool init() override;
    bool initWithViewSize(CCSize size, CCNode* container = nullptr);
    void registerWithTouchDispatcher() override;

    void setContentOffset(CCPoint offset, bool animated = false);
    CCPoint getContentOffset();
    void setContentOffsetInDuration(CCPoint offset, float dt);
    void setZoomScale(float scale);
    void setZoomScale(float scale, bool animated);
    float getZoomScale();
    void setZoomScaleInDuration(float scale, float dt);
    void setMinScale(float scale) { m_fMinScale = scale; }
    void setMaxScale(float scale) { m_fMaxScale = scale; }
    CCPoint minContainerOffset();
    CCPoint maxContainerOffset();
    bool isNodeVisible(CCNode* node);
    void pause(CCObject* sender);
    void resume(CCObject* sender);

    bool isDragging() { return m_bDragging; }
    bool isTouchMoved() { return m_bTouchMoved; }
    bool isBounceable() { return m_bBounceable; }
    void setBounceable(bool bounceable) { m_bBounceable = bounceable; }
    CCSize getViewSize() { return m_tViewSize; }
    void setViewSize(CCSize size);
    CCNode* getContainer() { return m_pContainer; }
    void setContainer(CCNode* container);
    CCScrollViewDirection getDirection() { return m_eDirection; }
    virtual void setDirection(CCScrollViewDirection direction) { m_eDirection = direction; }
    CCScrollViewDelegate* getDelegate() { return m_pDelegate; }
    void setDelegate(CCScrollViewDelegate* delegate) { m_pDelegate = delegate; }
    bool isClippingToBounds() { return m_bClippingToBounds; }
    void setClippingToBounds(bool clipping) { m_bClippingToBounds = clipping; }

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

    // The content size is the container's.
    void setContentSize(const CCSize& size) override;
    const CCSize& getContentSize() const override;
    void updateInset();
    void setTouchEnabled(bool enabled) override;

    void visit() override;
    using CCLayer::addChild;
    void addChild(CCNode* child, int zOrder, int tag) override;
    void addChild(CCNode* child, int zOrder) override;
    void addChild(CCNode* child) override;

protected:
    void relocateContainer(bool animated);
    void deaccelerateScrolling(float dt);
    void performedAnimatedScroll(float dt);
    void stoppedAnimatedScroll(CCNode* node);
    void beforeDraw();
    void afterDraw();
    // The view's rectangle in world space.
    CCRect getViewRect();

    CCScrollViewDelegate* m_pDelegate = nullptr;
    CCScrollViewDirection m_eDirection = kCCScrollViewDirectionBoth;
    bool m_bDragging = false;
    CCPoint m_tContentOffset;
    CCNode* m_pContainer = nullptr;
    bool m_bTouchMoved = false;
    CCPoint m_fMaxInset;
    CCPoint m_fMinInset;
    bool m_bBounceable = false;
    bool m_bClippingToBounds = false;
    CCPoint m_tScrollDistance;
    CCPoint m_tTouchPoint;
    float m_fTouchLength = 0;
    CCArray* m_pTouches = nullptr;
    CCSize m_tViewSize;
    float m_fMinScale = 1;
    float m_fMaxScale = 1;
    CCRect m_tParentScissorRect;
    bool m_bScissorRestored = false;
};

} // namespace extension
} // namespace cocos2d

#endif
