/*
 * Extends the engine scroll view so overshoot is put back and nested scrollers split gestures by
 * direction. ccTouchBegan claims touches inside the view and records the start point. ccTouchMoved
 * classifies the gesture once it has gone 20 units, freezing this view or locking the parent
 * scroller, and otherwise scrolls and checks bounds. endGesture restores the frozen direction and
 * unlocks the parent on end or cancel, and a gliding release schedules update, which keeps
 * snapping overshoot and stops all motion after 2.5 s. CScrollViewMoveX adds edge states, a
 * clamped moveX with a one-shot fling, and a touch-end callback.
 */
#include "framework/CreateNode.h"
#include "framework/ScrollView.h"

#include "CCTouch.h"
#include "framework/GameList.h"
#include "framework/MenuHelper.h"

#include <cmath>

using namespace cocos2d;
using namespace cocos2d::extension;

namespace {

// The tolerance lets an offset within a millionth of an edge count as at that edge.
constexpr float kEdgeEpsilon = 0.000001f;

bool vertical(int direction) {
    return direction == kCCScrollViewDirectionVertical || direction == kCCScrollViewDirectionBoth;
}

bool horizontal(int direction) {
    return direction == kCCScrollViewDirectionHorizontal || direction == kCCScrollViewDirectionBoth;
}

}  // namespace

CScrollView* CScrollView::create() {
    return velkor::createNode<CScrollView>();
}

void CScrollView::registerWithTouchDispatcher() { velkor::CGameMenuHelper::registerTouchSwallow(this, false); }

// The parent scroller is looked up again on each entry, since the view may have been moved under a
// different ancestor.
void CScrollView::onEnter() {
    CCScrollView::onEnter();
    m_hasParentScroll = findParentScroll();
    const CCSize view = getViewSize();
    const CCSize content = getContentSize();
    // A single-axis view whose content is smaller than the view on that axis takes no touches; a
    // view scrolling both ways is never switched off here.
    if ((getDirection() == kCCScrollViewDirectionHorizontal && view.width > content.width) ||
        (getDirection() == kCCScrollViewDirectionVertical && view.height > content.height))
        setTouchEnabled(false);
}

bool CScrollView::findParentScroll() {
    for (CCNode* node = getParent(); node; node = node->getParent()) {
        // The nearest enclosing CScrollView or CGameList wins; when there is none the old pointer
        // stays, but m_hasParentScroll hides it.
        if (dynamic_cast<CScrollView*>(node) || dynamic_cast<velkor::CGameList*>(node)) {
            m_pParentScroll = node;
            return true;
        }
    }
    return false;
}

bool CScrollView::isOverBottom() {
    // With view height 400 and content 1000, y may go down to -600; anything lower is over the
    // bottom.
    return getContentOffset().y < getViewSize().height - getContentSize().height && vertical(getDirection());
}

bool CScrollView::isOverTop() { return getContentOffset().y > 0 && vertical(getDirection()); }

bool CScrollView::isOverLeft() { return getContentOffset().x > 0 && horizontal(getDirection()); }

bool CScrollView::isOverRight() {
    return getContentOffset().x < getViewSize().width - getContentSize().width && horizontal(getDirection());
}

void CScrollView::fixBottom() {
    setContentOffset(ccp(getContentOffset().x, getViewSize().height - getContentSize().height), false);
}

void CScrollView::fixTop() { setContentOffset(ccp(getContentOffset().x, 0), false); }

void CScrollView::fixLeft() { setContentOffset(ccp(0, getContentOffset().y), false); }

void CScrollView::fixRight() {
    setContentOffset(ccp(getViewSize().width - getContentSize().width, getContentOffset().y), false);
}

void CScrollView::stopAllMotion() {
    unscheduleAllSelectors();
    stopAllActions();
    if (CCNode* container = getContainer()) {
        container->unscheduleAllSelectors();
        container->stopAllActions();
    }
}

bool CScrollView::checkBounds(bool force) {
    bool result = force;
    struct Edge { bool (CScrollView::*over)(); void (CScrollView::*fix)(); };
    static constexpr Edge kEdges[] = {{&CScrollView::isOverBottom, &CScrollView::fixBottom},
                                      {&CScrollView::isOverTop, &CScrollView::fixTop},
                                      {&CScrollView::isOverLeft, &CScrollView::fixLeft},
                                      {&CScrollView::isOverRight, &CScrollView::fixRight}};
    // Edges are checked in order, and a later fix can undo an earlier one. With view 400, content
    // 300 and offset 50, bottom moves y to 100, then top sees 100 > 0 and moves it to 0.
    for (const Edge& e : kEdges) {
        if ((this->*e.over)()) {
            (this->*e.fix)();
            result = true;
        }
    }
    // force stops motion even when nothing overshot; that is how update ends a glide at the time
    // limit.
    if (result) stopAllMotion();
    return result;
}

void CScrollView::update(float dt) {
    m_elapsed += dt;
    // The timer restarts whenever a snap or a forced stop happens; stopAllMotion also unschedules
    // this update.
    if (checkBounds(m_elapsed > kGlideLimit)) m_elapsed = 0;
}

bool CScrollView::insideView(CCTouch* touch) { return getViewRect().containsPoint(touch->getLocation()); }

bool CScrollView::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    if (!insideView(touch)) return false;
    // The recorded start point is what the 20-unit classification in ccTouchMoved measures from.
    velkor::setTouchBeganPoint(touch->getLocation());
    // A new touch cancels the previous release's update timer and re-enables moving.
    unscheduleAllSelectors();
    m_elapsed = 0;
    m_moveEnabled = true;
    m_lastDelta = 0;
    return CCScrollView::ccTouchBegan(touch, event);
}

void CScrollView::lockParent(bool lock) {
    CCNode* parent = getParentScroller();
    if (auto* list = dynamic_cast<velkor::CGameList*>(parent))
        list->setLocked(lock);
    else if (auto* view = dynamic_cast<CScrollView*>(parent))
        view->setVerticalAllowed(!lock);
}

void CScrollView::ccTouchMoved(CCTouch* touch, CCEvent* event) {
    if (!insideView(touch)) return;
    const CCPoint delta = touch->getDelta();
    const int direction = getDirection();
    // Only single-axis views keep the last delta; it feeds the fling in CScrollViewMoveX::moveX.
    if (direction == kCCScrollViewDirectionVertical) m_lastDelta = static_cast<int>(delta.y);
    if (direction == kCCScrollViewDirectionHorizontal) m_lastDelta = static_cast<int>(delta.x);

    if (getParentScroller() && m_lockedDirection == kCCScrollViewDirectionNone) {
        const CCPoint location = touch->getLocation();
        // Until the finger has gone 20 units from the start point, a nested view neither scrolls
        // nor classifies the gesture.
        if (!velkor::isTouchMoved(location, kClassifyDistance)) return;
        const CCPoint offset = velkor::getTouchMovedOffset(location);
        if (std::fabs(offset.x) > std::fabs(offset.y)) {
            lockParent(true);
            // A horizontal gesture locks the parent; a vertical view also freezes itself with
            // direction None and remembers Vertical so endGesture can restore it.
            if (direction == kCCScrollViewDirectionVertical) {
                m_lockedDirection = kCCScrollViewDirectionVertical;
                setDirection(kCCScrollViewDirectionNone);
            }
        } else if (direction == kCCScrollViewDirectionHorizontal) {
            m_lockedDirection = kCCScrollViewDirectionHorizontal;
            setDirection(kCCScrollViewDirectionNone);
        }
        // Records the current direction so the gesture is not classified again; the move that
        // classifies never scrolls.
        if (m_lockedDirection == kCCScrollViewDirectionNone) m_lockedDirection = direction;
    } else if (horizontal(direction)) {
        if (m_moveEnabled) CCScrollView::ccTouchMoved(touch, event);
    } else if (direction == kCCScrollViewDirectionVertical) {
        // The inner view clears this flag while it holds a horizontal gesture, so an outer
        // vertical view stands still.
        if (!m_verticalAllowed) return;
        if (m_moveEnabled) CCScrollView::ccTouchMoved(touch, event);
    }
    // Remembered for ccTouchEnded, which gives an out-of-bounds release no glide.
    m_outOfBounds = checkBounds(false);
}

void CScrollView::endGesture() {
    if (getDirection() == kCCScrollViewDirectionNone)
        setDirection(static_cast<CCScrollViewDirection>(m_lockedDirection));
    lockParent(false);
    // A view scrolling both ways keeps its lock, so its later gestures skip classification.
    if (getDirection() != kCCScrollViewDirectionBoth) m_lockedDirection = kCCScrollViewDirectionNone;
}

void CScrollView::ccTouchCancelled(CCTouch* touch, CCEvent* event) {
    endGesture();
    CCScrollView::ccTouchCancelled(touch, event);
}

void CScrollView::ccTouchEnded(CCTouch* touch, CCEvent* event) {
    endGesture();
    if (m_outOfBounds) {
        // Clearing m_bTouchMoved keeps the engine from decelerating the content.
        m_bTouchMoved = false;
    } else {
        m_bTouchMoved = m_glide;
        // Whether the engine glides follows m_glide, and update then watches bounds and the 2.5 s
        // limit.
        scheduleUpdate();
    }
    CCScrollView::ccTouchEnded(touch, event);
}

// ---- horizontal view ----

CScrollViewMoveX* CScrollViewMoveX::create(const CCSize& viewSize, CCNode* container) {
    return velkor::createNodeWith<CScrollViewMoveX>(&CScrollViewMoveX::initWithViewSize, viewSize, container);
}

void CScrollViewMoveX::setTouchEndedCallback(CCObject* target, SEL_CallFuncO selector) {
    // A null target is ignored, and the previous callback stays.
    if (!target) return;
    m_pTarget = target;
    m_pSelector = selector;
}

bool CScrollViewMoveX::notifyTouchEnded() {
    // Always returns true, so the base touch-end always runs after the callback.
    if (m_pTarget && m_pSelector) (m_pTarget->*m_pSelector)(this);
    return true;
}

int CScrollViewMoveX::getEdgeState(float x) {
    const int direction = getDirection();
    const float c = getContentSize().width - getViewSize().width;
    if (!horizontal(direction) || c <= 0) return kNoScroll;
    // With content 1000 and view 400, c = 600: x = 0 is the start, -600 the end, and -300 between.
    if (x >= -kEdgeEpsilon) return kAtStart;
    if (x <= -c + kEdgeEpsilon) return kAtEnd;
    return kBetween;
}

int CScrollViewMoveX::moveX(float dx) {
    const float c = getContentSize().width - getViewSize().width;
    if (!horizontal(getDirection()) || c <= 0) return kNoScroll;
    const CCPoint offset = getContentOffset();
    // The last drag's movement carries the content on once, then is spent.
    const float fling = static_cast<int>(offset.x) == 0 ? 0.0f : static_cast<float>(m_lastDelta * kFling);
    m_lastDelta = 0;
    const float t = offset.x + dx + fling;
    float target = t;
    // The target is clamped to the range from 0 to -c, so a fling can reach an edge but never pass
    // it.
    if (t >= -kEdgeEpsilon)
        target = 0;
    else if (t <= -c + kEdgeEpsilon)
        target = -c;
    setContentOffset(ccp(target, offset.y), false);
    return getEdgeState(target);
}

void CScrollViewMoveX::ccTouchEnded(CCTouch* touch, CCEvent* event) {
    if (notifyTouchEnded()) CScrollView::ccTouchEnded(touch, event);
    m_lastDelta = 0;  // a fling the release did not use is dropped with it
}
