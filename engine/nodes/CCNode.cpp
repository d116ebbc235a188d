/*
 * Implements the scene-graph node: a child list sorted by z then arrival, an enter/exit/cleanup
 * life cycle that runs down the tree, a cached affine transform and model-view used for drawing,
 * and actions and schedules forwarded to the director's managers. Setters only raise dirty flags.
 * nodeToParentTransform rebuilds the affine transform lazily, and pushModelView combines it with
 * the parent's matrix only when either has changed. Nodes added to a running parent enter at once,
 * and nodes detached from one exit first. The rgba helpers pass displayed colour and opacity down
 * to RGBA children.
 */
#include "CCNode.h"

#include <algorithm>
#include <cmath>

#include "CCAction.h"
#include "CCActionManager.h"
#include "CCCamera.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "CCTouch.h"
#include "kmGL.h"

namespace cocos2d {

// Stamped on each child as it is inserted; it starts at 1, so a node never inserted keeps 0.
static unsigned int s_globalOrderOfArrival = 1;

CCNode::CCNode()
    : m_sTransform(CCAffineTransformIdentity),
      m_sAdditionalTransform(CCAffineTransformIdentity),
      m_sInverse(CCAffineTransformIdentity) {
    // The node holds its own reference on the director's action manager and scheduler; the
    // destructor releases both.
    CCDirector* director = CCDirector::sharedDirector();
    m_pActionManager = director->getActionManager();
    m_pActionManager->retain();
    m_pScheduler = director->getScheduler();
    m_pScheduler->retain();
}

CCNode::~CCNode() {
    CC_SAFE_RELEASE(m_pActionManager);
    CC_SAFE_RELEASE(m_pScheduler);
    CC_SAFE_RELEASE(m_pCamera);
    CC_SAFE_RELEASE(m_pShaderProgram);
    CC_SAFE_RELEASE(m_pUserObject);
    if (m_pChildren) {
        CCObject* child;
        // Each child's parent link is cleared before the array drops its references, so a child
        // kept alive elsewhere does not point at this freed node.
        CCARRAY_FOREACH(m_pChildren, child) static_cast<CCNode*>(child)->m_pParent = 0;
        m_pChildren->release();
    }
}

void CCNode::setZOrder(int zOrder) {
    _setZOrder(zOrder);
    // The parent re-inserts the child at its new z, which also gives it a fresh arrival number
    // placing it after siblings of equal z.
    if (m_pParent) m_pParent->reorderChild(this, zOrder);
}

// Every transform setter marks the transform, inverse and model-view dirty; nothing is recomputed
// until it is queried or drawn.
void CCNode::setScaleX(float s) { m_fScaleX = s; setDirty(); }
void CCNode::setScaleY(float s) { m_fScaleY = s; setDirty(); }
void CCNode::setScale(float s) { m_fScaleX = m_fScaleY = s; setDirty(); }

float CCNode::getScale() {
    // With differing axes the assert fires; if asserts are disabled, X is returned.
    CCAssert(m_fScaleX == m_fScaleY, "CCNode#scale. ScaleX != ScaleY. Don't know which one to return");
    return m_fScaleX;
}

void CCNode::setPosition(const CCPoint& position) { m_obPosition = position; setDirty(); }
void CCNode::setSkewX(float s) { m_fSkewX = s; setDirty(); }
void CCNode::setSkewY(float s) { m_fSkewY = s; setDirty(); }
// Sets both axes, so getRotation's assert holds afterwards.
void CCNode::setRotation(float r) { m_fRotationX = m_fRotationY = r; setDirty(); }
void CCNode::setRotationX(float r) { m_fRotationX = r; setDirty(); }
void CCNode::setRotationY(float r) { m_fRotationY = r; setDirty(); }

float CCNode::getRotation() {
    CCAssert(m_fRotationX == m_fRotationY, "CCNode#rotation. RotationX != RotationY. Don't know which one to return");
    return m_fRotationX;
}

void CCNode::setAnchorPoint(const CCPoint& point) {
    // An unchanged anchor skips the recompute. Example: content 100x50 with anchor (0.5, 0.5)
    // gives anchor in points (50, 25).
    if (point.equals(m_obAnchorPoint)) return;
    m_obAnchorPoint = point;
    m_obAnchorPointInPoints = CCPoint(m_obContentSize.width * point.x, m_obContentSize.height * point.y);
    setDirty();
}

void CCNode::setContentSize(const CCSize& size) {
    if (size.equals(m_obContentSize)) return;
    m_obContentSize = size;
    // The pivot in points follows the size, so resizing a centred node moves its pivot.
    m_obAnchorPointInPoints = CCPoint(size.width * m_obAnchorPoint.x, size.height * m_obAnchorPoint.y);
    setDirty();
}

void CCNode::ignoreAnchorPointForPosition(bool ignore) {
    if (ignore == m_bIgnoreAnchorPointForPosition) return;
    m_bIgnoreAnchorPointForPosition = ignore;
    setDirty();
}

void CCNode::setUserObject(CCObject* pUserObject) { ccAssignRetained(m_pUserObject, pUserObject); }

void CCNode::setShaderProgram(CCGLProgram* pShaderProgram) { ccAssignRetained(m_pShaderProgram, pShaderProgram); }

CCCamera* CCNode::getCamera() {
    // Created on first request and kept; merely asking for it puts this node on pushModelView's
    // uncached path.
    if (!m_pCamera) m_pCamera = new CCCamera();
    return m_pCamera;
}

// ---- children ------------------------------------------------------------

void CCNode::childrenAlloc() { m_pChildren = CCArray::createWithCapacity(4), m_pChildren->retain(); }

void CCNode::addChild(CCNode* child) {
    CCAssert(child, "Argument must be non-nil");
    // Keeps the child's current z and tag.
    addChild(child, child->m_nZOrder, child->m_nTag);
}

void CCNode::addChild(CCNode* child, int zOrder) {
    CCAssert(child, "Argument must be non-nil");
    addChild(child, zOrder, child->m_nTag);
}

void CCNode::addChild(CCNode* child, int zOrder, int tag) {
    CCAssert(child, "Argument must be non-nil");
    CCAssert(child->m_pParent == 0, "child already added. It can't be added again");
    // If the asserts are compiled out, a null or already-parented child is ignored.
    if (!child || child->m_pParent) return;
    // The child array is created on the first child.
    if (!m_pChildren) childrenAlloc();
    insertChild(child, zOrder);
    child->m_nTag = tag;
    child->setParent(this);
    // A child joining a running tree is entered and finished immediately instead of waiting for a
    // transition.
    if (m_bRunning) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// Keeps the children sorted: a newcomer goes after every sibling whose z is
// not greater, which is the z-then-arrival order.
void CCNode::insertChild(CCNode* child, int z) {
    child->_setZOrder(z);
    // Arrival numbers only grow, so a re-inserted child counts as the newest.
    child->m_uOrderOfArrival = s_globalOrderOfArrival++;
    std::vector<CCObject*>& items = m_pChildren->items();
    // upper_bound finds the first sibling whose z is greater. Example: siblings z = [-1, 0, 0, 2]
    // with z = 0 insert at index 3, after both zeros.
    auto pos = std::upper_bound(items.begin(), items.end(), z, [](int zz, CCObject* o) {
        return zz < static_cast<CCNode*>(o)->m_nZOrder;
    });
    m_pChildren->insertObject(child, (unsigned int)(pos - items.begin()));
}

void CCNode::reorderChild(CCNode* child, int zOrder) {
    CCAssert(child, "Child must be non-nil");
    if (!m_pChildren || !m_pChildren->containsObject(child)) return;
    // Retained so that removing it from the array cannot free it before it is re-inserted.
    child->retain();
    m_pChildren->removeObject(child);
    insertChild(child, zOrder);
    child->release();
}

void CCNode::sortAllChildren() {
    if (!m_pChildren) return;
    std::vector<CCObject*>& items = m_pChildren->items();
    // stable_sort keeps the existing order among equal z and gives no new arrival numbers.
    std::stable_sort(items.begin(), items.end(), [](CCObject* a, CCObject* b) {
        return static_cast<CCNode*>(a)->m_nZOrder < static_cast<CCNode*>(b)->m_nZOrder;
    });
    m_bReorderChildDirty = false;
}

CCNode* CCNode::getChildByTag(int tag) {
    CCAssert(tag != kCCNodeTagInvalid, "Invalid tag");
    CCObject* child;
    CCARRAY_FOREACH(m_pChildren, child) {
        CCNode* n = static_cast<CCNode*>(child);
        if (n->m_nTag == tag) return n;
    }
    return 0;
}

void CCNode::removeFromParentAndCleanup(bool cleanup) {
    if (m_pParent) m_pParent->removeChild(this, cleanup);
}

void CCNode::removeChild(CCNode* child, bool cleanup) {
    // Null and children of other nodes are ignored without a log.
    if (!m_pChildren || !child) return;
    if (m_pChildren->containsObject(child)) detachChild(child, cleanup);
}

void CCNode::removeChildByTag(int tag, bool cleanup) {
    CCAssert(tag != kCCNodeTagInvalid, "Invalid tag");
    CCNode* child = getChildByTag(tag);
    // A missing tag only logs.
    if (!child) CCLog("cocos2d: removeChildByTag(tag = %d): child not found!", tag);
    else removeChild(child, cleanup);
}

void CCNode::removeAllChildrenWithCleanup(bool cleanup) {
    if (!m_pChildren) return;
    // Detaching from the end means no removal shifts the remaining items.
    while (m_pChildren->count() > 0) {
        CCNode* child = static_cast<CCNode*>(m_pChildren->lastObject());
        detachChild(child, cleanup);
    }
}

void CCNode::detachChild(CCNode* child, bool doCleanup) {
    // The child stays alive through its exit calls even if they drop other references.
    child->retain();
    // Only a running child gets exit calls; an idle one is just cleaned up and unlinked.
    if (m_bRunning) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Cleanup stops actions and schedules across the subtree before the parent link is cleared.
    if (doCleanup) child->cleanup();
    child->setParent(0);
    // The child leaves the array only after its exit calls, so it is still listed while they run.
    m_pChildren->removeObject(child);
    // This can free the child if the array held the last reference.
    child->release();
}

// ---- life cycle ----------------------------------------------------------

void CCNode::onEnter() {
    // Children enter first; then this node resumes its schedules and actions and is marked
    // running.
    arrayMakeObjectsPerformSelector(m_pChildren, onEnter, CCNode*);
    resumeSchedulerAndActions();
    m_bRunning = true;
}

void CCNode::onEnterTransitionDidFinish() {
    // Only recurses; a plain node has nothing else to do when a transition finishes.
    arrayMakeObjectsPerformSelector(m_pChildren, onEnterTransitionDidFinish, CCNode*);
}

void CCNode::onExitTransitionDidStart() {
    arrayMakeObjectsPerformSelector(m_pChildren, onExitTransitionDidStart, CCNode*);
}

void CCNode::onExit() {
    // Reverses onEnter: this node pauses and stops running before its children exit.
    pauseSchedulerAndActions();
    m_bRunning = false;
    arrayMakeObjectsPerformSelector(m_pChildren, onExit, CCNode*);
}

void CCNode::cleanup() {
    // Unlike onExit, cleanup removes actions and schedules instead of pausing them, and does so
    // for every descendant.
    stopAllActions();
    unscheduleAllSelectors();
    arrayMakeObjectsPerformSelector(m_pChildren, cleanup, CCNode*);
}

// ---- drawing -------------------------------------------------------------

void CCNode::visit() {
    // An invisible node skips its whole subtree and pushes no matrix.
    if (!m_bVisible) return;
    pushModelView();
    if (m_pChildren && m_pChildren->count() > 0) {
        // Children are sorted only when the reorder flag is set.
        if (m_bReorderChildDirty) sortAllChildren();
        // A child's visit may add or remove siblings; the bounds are checked each step.
        const std::vector<CCObject*>& children = m_pChildren->items();
        size_t i = 0;
        for (; i < children.size(); ++i) {
            CCNode* child = static_cast<CCNode*>(children[i]);
            // Negative-z children are drawn before this node's draw and the rest after; the index
            // carries over into the second loop.
            if (child->m_nZOrder >= 0) break;
            child->visit();
        }
        draw();
        for (; i < children.size(); ++i) static_cast<CCNode*>(children[i])->visit();
    } else {
        draw();
    }
    // Pops the matrix pushed by pushModelView on either of its paths.
    kmGLPopMatrix();
}

// parent * [a c 0 tx; b d 0 ty; 0 0 1 z; 0 0 0 1], with the zero terms of the
// 2D transform left out.
void CCNode::multiplyAffine(kmMat4* __restrict out, const kmMat4& __restrict parent, const CCAffineTransform& t,
                            float z) {
    // Matrices are column-major, so p[row], p[4+row], p[8+row] and p[12+row] form one row of the
    // parent. The z column is copied because the 2D transform leaves z alone.
    const float* p = parent.mat;
    float* m = out->mat;
    for (int row = 0; row < 4; ++row) {
        const float p0 = p[row], p1 = p[4 + row], p2 = p[8 + row], p3 = p[12 + row];
        m[row] = t.a * p0 + t.b * p1;
        m[4 + row] = t.c * p0 + t.d * p1;
        m[8 + row] = p2;
        m[12 + row] = t.tx * p0 + t.ty * p1 + z * p2 + p3;
    }
}

void CCNode::pushModelView() {
    if (m_pCamera) {
        // A camera keeps no stamp of its own; such a node is placed afresh each time.
        kmGLPushMatrix();
        // transform multiplies onto the current top, including the camera look-at about the
        // anchor.
        transform();
        return;
    }
    // A different parent stamp means an ancestor moved or the node is drawn under another parent
    // matrix.
    const kmGLStamp parent = kmGLModelViewStamp();
    if (m_bModelViewDirty || parent != m_uParentStamp) {
        multiplyAffine(&m_sModelView, kmGLCurrentModelView(), nodeToParentTransform(), m_fVertexZ);
        m_uParentStamp = parent;
        // A fresh stamp tells this node's children that their parent matrix changed, so they
        // recompute in turn.
        m_uModelViewStamp = kmGLNewStamp();
        m_bModelViewDirty = false;
    }
    kmGLPushModelView(m_sModelView, m_uModelViewStamp);
}

void CCNode::transform() {
    kmMat4 m;
    // Column-major: a and b fill the first column, c and d the second, and translation plus vertex
    // z the fourth.
    kmMat4Identity(&m);
    const CCAffineTransform t = nodeToParentTransform();
    m.mat[0] = t.a;
    m.mat[1] = t.b;
    m.mat[4] = t.c;
    m.mat[5] = t.d;
    m.mat[12] = t.tx;
    m.mat[13] = t.ty;
    m.mat[14] = m_fVertexZ;
    kmGLMultMatrix(&m);
    if (m_pCamera) {
        // The look-at is applied about the anchor. Example: an anchor of (50, 25) translates by
        // (50, 25) before locate and by (-50, -25) after.
        const bool translate = m_obAnchorPointInPoints.x != 0 || m_obAnchorPointInPoints.y != 0;
        if (translate) kmGLTranslatef(m_obAnchorPointInPoints.x, m_obAnchorPointInPoints.y, 0);
        m_pCamera->locate();
        if (translate) kmGLTranslatef(-m_obAnchorPointInPoints.x, -m_obAnchorPointInPoints.y, 0);
    }
}

void CCNode::transformAncestors() {
    if (m_pParent) {
        // Recursing first applies the root outermost, down to this node's parent; this node's own
        // transform is left out.
        m_pParent->transformAncestors();
        m_pParent->transform();
    }
}

CCRect CCNode::boundingBox() {
    // The content rectangle goes through nodeToParentTransform, so the box is in the parent's
    // space.
    const CCRect rect(0, 0, m_obContentSize.width, m_obContentSize.height);
    return CCRectApplyAffineTransform(rect, nodeToParentTransform());
}

// ---- actions and scheduling -------------------------------------------------

void CCNode::setActionManager(CCActionManager* actionManager) {
    if (actionManager == m_pActionManager) return;
    // Actions on the old manager are stopped first, so none keep targeting this node there.
    stopAllActions();
    ccAssignRetained(m_pActionManager, actionManager);
}

CCAction* CCNode::runAction(CCAction* action) {
    CCAssert(action, "Argument must be non-nil");
    // Actions on a node that is not running start paused, and onEnter resumes them.
    m_pActionManager->addAction(action, this, !m_bRunning);
    return action;
}

void CCNode::stopAllActions() { m_pActionManager->removeAllActionsFromTarget(this); }
void CCNode::stopAction(CCAction* action) { m_pActionManager->removeAction(action); }

void CCNode::stopActionByTag(int tag) {
    CCAssert(tag != kCCActionTagInvalid, "Invalid tag");
    m_pActionManager->removeActionByTag(tag, this);
}

CCAction* CCNode::getActionByTag(int tag) {
    CCAssert(tag != kCCActionTagInvalid, "Invalid tag");
    return m_pActionManager->getActionByTag(tag, this);
}

unsigned int CCNode::numberOfRunningActions() { return m_pActionManager->numberOfRunningActionsInTarget(this); }

void CCNode::setScheduler(CCScheduler* scheduler) {
    if (scheduler == m_pScheduler) return;
    // Schedules on the old scheduler are removed first, as with the action manager.
    unscheduleAllSelectors();
    ccAssignRetained(m_pScheduler, scheduler);
}

bool CCNode::isScheduled(SEL_SCHEDULE selector) { return m_pScheduler->isScheduled(selector, this); }

void CCNode::scheduleUpdateWithPriority(int priority) {
    // Paused until the node runs, as with actions.
    m_pScheduler->scheduleUpdateForTarget(this, priority, !m_bRunning);
}

void CCNode::unscheduleUpdate() { m_pScheduler->unscheduleUpdateForTarget(this); }

void CCNode::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay) {
    CCAssert(selector, "Argument must be non-nil");
    CCAssert(interval >= 0, "Argument must be positive");
    m_pScheduler->scheduleSelector(selector, this, interval, repeat, delay, !m_bRunning);
}

void CCNode::schedule(SEL_SCHEDULE selector, float interval) {
    schedule(selector, interval, kCCRepeatForever, 0.0f);
}

void CCNode::scheduleOnce(SEL_SCHEDULE selector, float delay) { schedule(selector, 0.0f, 0, delay); }

void CCNode::unschedule(SEL_SCHEDULE selector) {
    // A null selector is ignored.
    if (selector) m_pScheduler->unscheduleSelector(selector, this);
}

void CCNode::unscheduleAllSelectors() { m_pScheduler->unscheduleAllForTarget(this); }

void CCNode::resumeSchedulerAndActions() {
    m_pScheduler->resumeTarget(this);
    m_pActionManager->resumeTarget(this);
}

void CCNode::pauseSchedulerAndActions() {
    m_pScheduler->pauseTarget(this);
    m_pActionManager->pauseTarget(this);
}

// ---- transforms ------------------------------------------------------------

// translate(position) * rotate * skew * scale * translate(-anchor); positive
// rotation turns clockwise.
CCAffineTransform CCNode::nodeToParentTransform() {
    // Rebuilt only after a setter marks it dirty; otherwise the cached transform is returned.
    if (m_bTransformDirty) {
        float x = m_obPosition.x, y = m_obPosition.y;
        // With the anchor ignored for position, position names the lower-left corner, so the
        // anchor offset is added before it is subtracted below.
        if (m_bIgnoreAnchorPointForPosition) {
            x += m_obAnchorPointInPoints.x;
            y += m_obAnchorPointInPoints.y;
        }
        float cx = 1, sx = 0, cy = 1, sy = 0;
        if (m_fRotationX != 0 || m_fRotationY != 0) {
            // Angles are negated so positive degrees turn clockwise. rotationY turns the x axis
            // (a, b) and rotationX turns the y axis (c, d). Example: 90 gives sx = -1, cx = 0, so
            // the x axis maps to (0, -1).
            const float rx = -CC_DEGREES_TO_RADIANS(m_fRotationX), ry = -CC_DEGREES_TO_RADIANS(m_fRotationY);
            sincosf(rx, &sx, &cx);
            // Equal angles reuse the first sincosf result.
            if (ry == rx) {
                sy = sx;
                cy = cx;
            } else {
                sincosf(ry, &sy, &cy);
            }
        }
        const bool skew = m_fSkewX != 0 || m_fSkewY != 0;
        const CCPoint& ap = m_obAnchorPointInPoints;
        if (!skew && (ap.x != 0 || ap.y != 0)) {
            // Without skew, the scaled and rotated anchor is folded into the translation. Example:
            // anchor (50, 25), no rotation and scale 2 move the origin by (-100, -50).
            x += cy * -ap.x * m_fScaleX + -sx * -ap.y * m_fScaleY;
            y += sy * -ap.x * m_fScaleX + cx * -ap.y * m_fScaleY;
        }
        m_sTransform = CCAffineTransformMake(cy * m_fScaleX, sy * m_fScaleX, -sx * m_fScaleY, cx * m_fScaleY, x, y);
        if (skew) {
            const CCAffineTransform skewMatrix = CCAffineTransformMake(
                1, std::tan(CC_DEGREES_TO_RADIANS(m_fSkewY)), std::tan(CC_DEGREES_TO_RADIANS(m_fSkewX)), 1, 0, 0);
            m_sTransform = CCAffineTransformConcat(skewMatrix, m_sTransform);
            // With skew, the anchor is removed by a local translation applied before the skew
            // instead of being folded in above.
            if (ap.x != 0 || ap.y != 0) m_sTransform = CCAffineTransformTranslate(m_sTransform, -ap.x, -ap.y);
        }
        if (m_bAdditionalTransformDirty) {
            m_sTransform = CCAffineTransformConcat(m_sTransform, m_sAdditionalTransform);
            m_bAdditionalTransformDirty = false;
        }
        // Cleared so later calls return the cache until a setter sets the flag again.
        m_bTransformDirty = false;
    }
    return m_sTransform;
}

void CCNode::setAdditionalTransform(const CCAffineTransform& additionalTransform) {
    m_sAdditionalTransform = additionalTransform;
    m_bTransformDirty = m_bModelViewDirty = true;
    m_bAdditionalTransformDirty = true;
}

CCAffineTransform CCNode::parentToNodeTransform() {
    if (m_bInverseDirty) {
        // The inverse has its own flag, so repeated conversions reuse it.
        m_sInverse = CCAffineTransformInvert(nodeToParentTransform());
        m_bInverseDirty = false;
    }
    return m_sInverse;
}

CCAffineTransform CCNode::nodeToWorldTransform() {
    CCAffineTransform t = nodeToParentTransform();
    // Each ancestor's transform is appended up to the root, so the node's own transform applies
    // first; nothing is cached.
    for (CCNode* p = m_pParent; p; p = p->getParent()) t = CCAffineTransformConcat(t, p->nodeToParentTransform());
    return t;
}

// Rebuilt and inverted on every call.
CCAffineTransform CCNode::worldToNodeTransform() { return CCAffineTransformInvert(nodeToWorldTransform()); }

CCPoint CCNode::convertToNodeSpace(const CCPoint& worldPoint) {
    return CCPointApplyAffineTransform(worldPoint, worldToNodeTransform());
}

CCPoint CCNode::convertToWorldSpace(const CCPoint& nodePoint) {
    return CCPointApplyAffineTransform(nodePoint, nodeToWorldTransform());
}

CCPoint CCNode::convertToNodeSpaceAR(const CCPoint& worldPoint) {
    // Measures from the anchor. Example: anchor in points (50, 25) and node point (60, 30) give
    // (10, 5).
    return convertToNodeSpace(worldPoint) - m_obAnchorPointInPoints;
}

// Adds the anchor back before converting, the reverse of convertToNodeSpaceAR.
CCPoint CCNode::convertToWorldSpaceAR(const CCPoint& nodePoint) {
    return convertToWorldSpace(nodePoint + m_obAnchorPointInPoints);
}

CCPoint CCNode::convertTouchToNodeSpace(CCTouch* touch) { return convertToNodeSpace(touch->getLocation()); }

CCPoint CCNode::convertTouchToNodeSpaceAR(CCTouch* touch) { return convertToNodeSpaceAR(touch->getLocation()); }

// ---- CCNodeRGBA ------------------------------------------------------------

namespace rgba {
GLubyte parentOpacity(CCNode* parent) {
    CCRGBAProtocol* p = dynamic_cast<CCRGBAProtocol*>(parent);
    // A non-RGBA or non-cascading parent contributes 255, so the child's own opacity shows
    // unchanged.
    return p && p->isCascadeOpacityEnabled() ? p->getDisplayedOpacity() : 255;
}

ccColor3B parentColor(CCNode* parent) {
    CCRGBAProtocol* p = dynamic_cast<CCRGBAProtocol*>(parent);
    // White from such a parent leaves the child colour unchanged under multiply.
    return p && p->isCascadeColorEnabled() ? p->getDisplayedColor() : ccWHITE;
}

ccColor3B multiply(const ccColor3B& real, const ccColor3B& parent) {
    // Example: real 200 under parent 128 gives 200*128/255 = 100.39, stored as 100.
    return ccc3((GLubyte)(real.r * parent.r / 255.0), (GLubyte)(real.g * parent.g / 255.0),
                (GLubyte)(real.b * parent.b / 255.0));
}

void cascadeOpacity(CCNode* node, GLubyte displayed) {
    CCObject* child;
    CCARRAY_FOREACH(node->getChildren(), child) {
        // Children without the RGBA protocol are skipped, and so are their descendants.
        if (CCRGBAProtocol* item = dynamic_cast<CCRGBAProtocol*>(child)) item->updateDisplayedOpacity(displayed);
    }
}

void cascadeColor(CCNode* node, const ccColor3B& displayed) {
    CCObject* child;
    CCARRAY_FOREACH(node->getChildren(), child) {
        if (CCRGBAProtocol* item = dynamic_cast<CCRGBAProtocol*>(child)) item->updateDisplayedColor(displayed);
    }
}
} // namespace rgba

} // namespace cocos2d
