/*
 * Scrolls a container node inside a fixed-size view that can clip what it draws. Touches come from
 * the touch dispatcher: ccTouchBegan records the first finger, ccTouchMoved shifts the container
 * by each move along the allowed direction, and ccTouchEnded, after a drag, schedules
 * deaccelerateScrolling, which repeats the last move with decay and then calls relocateContainer
 * to pull the content back into range. Every immediate offset change goes through
 * setContentOffset, which clamps when bounce is off and notifies the delegate. visit wraps drawing
 * in beforeDraw and afterDraw, which set and then restore a scissor rectangle and flush the
 * renderer each time.
 */
#include "CCScrollView.h"

#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCArray.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCRenderer.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"

#include <algorithm>
#include <cmath>

namespace cocos2d {
namespace extension {

namespace {
// Multiplies the glide step each frame: a 10-point step moves 10, then 9.5, then about 9.03, and
// falls to 1 point or less after about 45 frames.
constexpr float kDeaccelRate = 0.95f;   // glide speed kept per frame
constexpr float kDeaccelDist = 1.0f;    // glide stops below this many points per frame
constexpr float kBounceDuration = 0.15f;
constexpr float kInsetRatio = 0.2f;     // how far beyond its range bouncing content may go
} // namespace

CCScrollView::CCScrollView() = default;

// The touch array is created once in initWithViewSize and owned by this view.
CCScrollView::~CCScrollView() { CC_SAFE_RELEASE(m_pTouches); }

// A failed init deletes the object directly, because it has not been autoreleased yet.
CCScrollView* CCScrollView::create(CCSize size, CCNode* container) {
    auto* view = new CCScrollView();
    if (!view->initWithViewSize(size, container)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

CCScrollView* CCScrollView::create() {
    auto* view = new CCScrollView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool CCScrollView::init() { return initWithViewSize(CCSize(200, 200), nullptr); }

// Default values for bounce, clipping and zoom are set here rather than in the header, so a view
// is bounceable and clipped after init.
bool CCScrollView::initWithViewSize(CCSize size, CCNode* container) {
    if (!CCLayer::init()) return false;
    m_pContainer = container;
    // An empty layer anchored at its bottom-left becomes the container when none is given, so its
    // position is the position of its bottom-left corner.
    if (!m_pContainer) {
        m_pContainer = CCLayer::create();
        m_pContainer->ignoreAnchorPointForPosition(false);
        m_pContainer->setAnchorPoint(ccp(0, 0));
    }
    setViewSize(size);
    setTouchEnabled(true);
    // Guarded so that a second init reuses the existing array.
    if (!m_pTouches) m_pTouches = new CCArray();
    m_pDelegate = nullptr;
    m_bBounceable = true;
    m_bClippingToBounds = true;
    m_pContainer->setPosition(ccp(0, 0));
    m_fTouchLength = 0;
    // Goes through this class's addChild, which recognises the container and adds it to the layer
    // itself rather than to the container.
    addChild(m_pContainer);
    // With a minimum and maximum of 1, zoom stays fixed until setMinScale and setMaxScale widen
    // the range that setZoomScale clamps to.
    m_fMinScale = m_fMaxScale = 1;
    return true;
}

void CCScrollView::registerWithTouchDispatcher() {
    // Passing false means claimed touches also reach lower-priority handlers.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), false);
}

bool CCScrollView::isNodeVisible(CCNode* node) {
    CCPoint offset = getContentOffset();
    CCSize size = getViewSize();
    float scale = getZoomScale();
    // The visible area in container coordinates: with offset (-100, 0), zoom 2 and a 200 x 200
    // view, the rectangle starts at x 50 and is 100 wide.
    CCRect viewRect(-offset.x / scale, -offset.y / scale, size.width / scale, size.height / scale);
    return viewRect.intersectsRect(node->boundingBox());
}

// Pauses only the container and its direct children, not deeper descendants.
void CCScrollView::pause(CCObject*) {
    m_pContainer->pauseSchedulerAndActions();
    if (CCArray* children = m_pContainer->getChildren())
        for (unsigned i = 0; i < children->count(); ++i)
            static_cast<CCNode*>(children->objectAtIndex(i))->pauseSchedulerAndActions();
}

void CCScrollView::resume(CCObject*) {
    if (CCArray* children = m_pContainer->getChildren())
        for (unsigned i = 0; i < children->count(); ++i)
            static_cast<CCNode*>(children->objectAtIndex(i))->resumeSchedulerAndActions();
    m_pContainer->resumeSchedulerAndActions();
}

void CCScrollView::setTouchEnabled(bool enabled) {
    CCLayer::setTouchEnabled(enabled);
    // Dropping tracked touches means the next touch starts again as a first finger.
    if (!enabled) {
        m_bDragging = false;
        m_bTouchMoved = false;
        if (m_pTouches) m_pTouches->removeAllObjects();
    }
}

void CCScrollView::setContentOffset(CCPoint offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kBounceDuration);
        return;
    }
    // Each axis is clamped between minContainerOffset and maxContainerOffset: a 200-wide view over
    // a 500-wide container allows x from -300 to 0, so -350 becomes -300. With bounce on, any
    // offset is accepted.
    if (!m_bBounceable) {
        CCPoint lo = minContainerOffset(), hi = maxContainerOffset();
        offset.x = std::max(lo.x, std::min(hi.x, offset.x));
        offset.y = std::max(lo.y, std::min(hi.y, offset.y));
    }
    m_pContainer->setPosition(offset);
    if (m_pDelegate) m_pDelegate->scrollViewDidScroll(this);
}

// The move action ends with stoppedAnimatedScroll. Until then, performedAnimatedScroll runs every
// frame and reports each step to the delegate.
void CCScrollView::setContentOffsetInDuration(CCPoint offset, float dt) {
    auto* scroll = CCMoveTo::create(dt, offset);
    auto* expire = CCCallFuncN::create(this, callfuncN_selector(CCScrollView::stoppedAnimatedScroll));
    m_pContainer->runAction(CCSequence::create(scroll, expire, nullptr));
    schedule(schedule_selector(CCScrollView::performedAnimatedScroll));
}

CCPoint CCScrollView::getContentOffset() { return m_pContainer->getPosition(); }

void CCScrollView::setZoomScale(float scale) {
    // Compares the requested scale, before clamping, with the current one.
    if (m_pContainer->getScale() == scale) return;
    // Zoom about the view's centre: the point under it stays under it.
    CCPoint centre(m_tViewSize.width / 2, m_tViewSize.height / 2);
    CCPoint before = m_pContainer->convertToNodeSpace(convertToWorldSpace(centre));
    m_pContainer->setScale(std::max(m_fMinScale, std::min(m_fMaxScale, scale)));
    CCPoint after = m_pContainer->convertToNodeSpace(convertToWorldSpace(centre));
    // The centre's position in container coordinates moved by (after - before); multiplying by the
    // new scale gives how far, in view points, the container must shift to bring the earlier point
    // back under the centre.
    CCPoint shift = (after - before) * m_pContainer->getScale();
    setContentOffset(m_pContainer->getPosition() + shift);
    if (m_pDelegate) m_pDelegate->scrollViewDidZoom(this);
}

void CCScrollView::setZoomScale(float scale, bool animated) {
    if (animated) setZoomScaleInDuration(scale, kBounceDuration);
    else setZoomScale(scale);
}

float CCScrollView::getZoomScale() { return m_pContainer->getScale(); }

void CCScrollView::setZoomScaleInDuration(float scale, float dt) {
    // A zero duration or an unchanged scale is applied immediately; otherwise a scale action
    // animates the container to the requested scale.
    if (dt <= 0 || scale == getZoomScale()) {
        setZoomScale(scale);
        return;
    }
    auto* zoom = CCScaleTo::create(dt, scale);
    m_pContainer->runAction(zoom);
}

void CCScrollView::setViewSize(CCSize size) {
    m_tViewSize = size;
    CCLayer::setContentSize(size);
}

void CCScrollView::setContainer(CCNode* container) {
    // A null container is ignored. All children are removed with cleanup, including the old
    // container and everything added through it.
    if (!container) return;
    removeAllChildrenWithCleanup(true);
    m_pContainer = container;
    m_pContainer->ignoreAnchorPointForPosition(false);
    m_pContainer->setAnchorPoint(ccp(0, 0));
    addChild(m_pContainer);
    setViewSize(m_tViewSize);
}

// Clamps only the axes the direction allows, and calls setContentOffset only when a value changed,
// so content already in range causes no delegate call.
void CCScrollView::relocateContainer(bool animated) {
    CCPoint lo = minContainerOffset(), hi = maxContainerOffset();
    CCPoint old = m_pContainer->getPosition();
    float x = old.x, y = old.y;
    if (m_eDirection == kCCScrollViewDirectionBoth || m_eDirection == kCCScrollViewDirectionHorizontal)
        x = std::max(std::min(x, hi.x), lo.x);
    if (m_eDirection == kCCScrollViewDirectionBoth || m_eDirection == kCCScrollViewDirectionVertical)
        y = std::max(std::min(y, hi.y), lo.y);
    if (x != old.x || y != old.y) setContentOffset(ccp(x, y), animated);
}

// Offset (0, 0) aligns the container's bottom-left corner with the view's.
CCPoint CCScrollView::maxContainerOffset() { return ccp(0, 0); }

CCPoint CCScrollView::minContainerOffset() {
    // View size minus scaled content size: a 200-high view over 500-high content gives -300. For
    // content smaller than the view, say 100 high, this is +100, above the maximum, and clamping
    // then puts the container's top edge at the top of the view.
    const CCSize& s = m_pContainer->getContentSize();
    return ccp(m_tViewSize.width - s.width * m_pContainer->getScaleX(),
               m_tViewSize.height - s.height * m_pContainer->getScaleY());
}

void CCScrollView::deaccelerateScrolling(float) {
    // A new drag ends the glide.
    if (m_bDragging) {
        unschedule(schedule_selector(CCScrollView::deaccelerateScrolling));
        return;
    }
    // With bounce the limits are the widened insets from updateInset; without it they are the
    // exact range.
    CCPoint hi = m_bBounceable ? m_fMaxInset : maxContainerOffset();
    CCPoint lo = m_bBounceable ? m_fMinInset : minContainerOffset();
    // The position is advanced before the step decays, so the first glide frame repeats the full
    // last move.
    CCPoint p = m_pContainer->getPosition() + m_tScrollDistance;
    m_tScrollDistance = m_tScrollDistance * kDeaccelRate;
    setContentOffset(p);
    // Read back because setContentOffset may have clamped the position.
    p = m_pContainer->getPosition();
    bool slow = std::fabs(m_tScrollDistance.x) <= kDeaccelDist && std::fabs(m_tScrollDistance.y) <= kDeaccelDist;
    bool outside = p.y >= hi.y || p.y <= lo.y || p.x >= hi.x || p.x <= lo.x;
    // The glide stops once both components are at most 1 point or the content touches a limit,
    // then slides back into range in kBounceDuration.
    if (slow || outside) {
        unschedule(schedule_selector(CCScrollView::deaccelerateScrolling));
        relocateContainer(true);
    }
}

// Runs at the end of the animated scroll's action sequence: it stops the per-frame reports and
// sends a final one.
void CCScrollView::stoppedAnimatedScroll(CCNode*) {
    unschedule(schedule_selector(CCScrollView::performedAnimatedScroll));
    if (m_pDelegate) m_pDelegate->scrollViewDidScroll(this);
}

void CCScrollView::performedAnimatedScroll(float) {
    // A drag that starts during an animated scroll stops the per-frame delegate reports.
    if (m_bDragging) {
        unschedule(schedule_selector(CCScrollView::performedAnimatedScroll));
        return;
    }
    if (m_pDelegate) m_pDelegate->scrollViewDidScroll(this);
}

const CCSize& CCScrollView::getContentSize() const {
    // Before a container exists, the layer's own size is returned.
    return m_pContainer ? m_pContainer->getContentSize() : CCLayer::getContentSize();
}

void CCScrollView::setContentSize(const CCSize& size) {
    if (!m_pContainer) return;
    m_pContainer->setContentSize(size);
    // Resizing content moves the offset range, so the bounce limits are recomputed.
    updateInset();
}

void CCScrollView::updateInset() {
    if (!m_pContainer) return;
    // A fifth of the view each way: a 300 x 200 view allows 60 points beyond the range
    // horizontally and 40 vertically.
    CCPoint margin(m_tViewSize.width * kInsetRatio, m_tViewSize.height * kInsetRatio);
    m_fMaxInset = maxContainerOffset() + margin;
    m_fMinInset = minContainerOffset() - margin;
}

void CCScrollView::addChild(CCNode* child, int zOrder, int tag) {
    // Every child is anchored at its bottom-left corner.
    child->ignoreAnchorPointForPosition(false);
    child->setAnchorPoint(ccp(0, 0));
    // Anything except the container goes into the container, so it scrolls with it.
    if (child != m_pContainer) m_pContainer->addChild(child, zOrder, tag);
    else CCLayer::addChild(child, zOrder, tag);
}

// The z order and tag not given are taken from the child itself.
void CCScrollView::addChild(CCNode* child, int zOrder) { addChild(child, zOrder, child->getTag()); }
void CCScrollView::addChild(CCNode* child) { addChild(child, child->getZOrder(), child->getTag()); }

CCRect CCScrollView::getViewRect() {
    CCPoint screen = convertToWorldSpace(CCPointZero);
    float sx = getScaleX(), sy = getScaleY();
    // Multiplies the scales of every ancestor to get the view's size on screen.
    for (CCNode* p = getParent(); p; p = p->getParent()) {
        sx *= p->getScaleX();
        sy *= p->getScaleY();
    }
    // A negative total scale flips the view, so the origin moves back by the flipped width: a
    // 200-wide view with total scale -1 gets its origin 200 points to the left and a width of 200.
    if (sx < 0) {
        screen.x += m_tViewSize.width * sx;
        sx = -sx;
    }
    if (sy < 0) {
        screen.y += m_tViewSize.height * sy;
        sy = -sy;
    }
    return CCRect(screen.x, screen.y, m_tViewSize.width * sx, m_tViewSize.height * sy);
}

// The renderer batches: what was queued before the clip changes is drawn first.
void CCScrollView::beforeDraw() {
    if (!m_bClippingToBounds) return;
    CCRenderer::sharedRenderer()->flush();
    // Reset each frame so afterDraw knows whether to restore an outer rectangle or turn the test
    // off.
    m_bScissorRestored = false;
    CCRect frame = getViewRect();
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    if (view->isScissorEnabled()) {
        // Inside another clip: draw only where both allow.
        m_bScissorRestored = true;
        m_tParentScissorRect = view->getScissorRect();
        const CCRect& outer = m_tParentScissorRect;
        float x = std::max(frame.getMinX(), outer.getMinX()), y = std::max(frame.getMinY(), outer.getMinY());
        float xx = std::min(frame.getMaxX(), outer.getMaxX()), yy = std::min(frame.getMaxY(), outer.getMaxY());
        // Disjoint rectangles give zero size: frame x 0 to 100 inside an outer clip of 150 to 300
        // gives width 0, so nothing is drawn.
        view->setScissorInPoints(x, y, std::max(0.0f, xx - x), std::max(0.0f, yy - y));
    } else {
        glEnable(GL_SCISSOR_TEST);
        view->setScissorInPoints(frame.origin.x, frame.origin.y, frame.size.width, frame.size.height);
    }
}

void CCScrollView::afterDraw() {
    if (!m_bClippingToBounds) return;
    // Draws this view's batched children while its scissor is still set.
    CCRenderer::sharedRenderer()->flush();
    if (m_bScissorRestored) {
        const CCRect& r = m_tParentScissorRect;
        CCEGLView::sharedOpenGLView()->setScissorInPoints(r.origin.x, r.origin.y, r.size.width, r.size.height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

// The clip is in world points, so it does not depend on this node's transform.
void CCScrollView::visit() {
    // An invisible view changes no scissor state.
    if (!isVisible()) return;
    beforeDraw();
    CCLayer::visit();
    afterDraw();
}

bool CCScrollView::ccTouchBegan(CCTouch* touch, CCEvent*) {
    if (!isVisible()) return false;
    CCRect frame = getViewRect();
    // The dispatcher knows nothing of clipping: touches outside the view are refused.
    if (m_pTouches->count() > 2 || m_bTouchMoved || !frame.containsPoint(touch->getLocation())) return false;
    if (!m_pTouches->containsObject(touch)) m_pTouches->addObject(touch);
    // The first finger starts a drag and clears the glide step; a second finger stops dragging, so
    // moves are then ignored.
    if (m_pTouches->count() == 1) {
        m_tTouchPoint = convertTouchToNodeSpace(touch);
        m_bTouchMoved = false;
        m_bDragging = true;
        m_tScrollDistance = ccp(0, 0);
        m_fTouchLength = 0;
    } else if (m_pTouches->count() == 2) {
        m_bDragging = false;
    }
    // Returning true claims the touch, so its move, end and cancel events reach this view.
    return true;
}

void CCScrollView::ccTouchMoved(CCTouch* touch, CCEvent*) {
    if (!isVisible() || !m_pTouches->containsObject(touch)) return;
    // Only a drag with a single finger moves the content.
    if (m_pTouches->count() != 1 || !m_bDragging) return;
    m_bTouchMoved = true;
    CCRect frame = getViewRect();
    CCPoint point = convertTouchToNodeSpace(static_cast<CCTouch*>(m_pTouches->objectAtIndex(0)));
    CCPoint move = point - m_tTouchPoint;
    // The touch point is updated before the bounds check, so a finger that leaves and re-enters
    // the view does not cause a jump.
    m_tTouchPoint = point;
    if (!frame.containsPoint(convertToWorldSpace(point))) return;
    if (m_eDirection == kCCScrollViewDirectionVertical) move = ccp(0, move.y);
    else if (m_eDirection == kCCScrollViewDirectionHorizontal) move = ccp(move.x, 0);
    else if (m_eDirection == kCCScrollViewDirectionNone) move = ccp(0, 0);
    // Only the latest move is kept; it becomes the glide step if the finger lifts now.
    m_tScrollDistance = move;
    setContentOffset(m_pContainer->getPosition() + move);
}

void CCScrollView::ccTouchEnded(CCTouch* touch, CCEvent*) {
    if (!isVisible()) return;
    if (m_pTouches->containsObject(touch)) {
        // A glide starts only when the last remaining finger lifts after moving.
        if (m_pTouches->count() == 1 && m_bTouchMoved) schedule(schedule_selector(CCScrollView::deaccelerateScrolling));
        m_pTouches->removeObject(touch);
    }
    // The drag flags are cleared only once every finger is gone.
    if (m_pTouches->count() == 0) {
        m_bDragging = false;
        m_bTouchMoved = false;
    }
}

// A cancelled touch is dropped without starting a glide.
void CCScrollView::ccTouchCancelled(CCTouch* touch, CCEvent*) {
    if (!isVisible()) return;
    m_pTouches->removeObject(touch);
    if (m_pTouches->count() == 0) {
        m_bDragging = false;
        m_bTouchMoved = false;
    }
}

} // namespace extension
} // namespace cocos2d
