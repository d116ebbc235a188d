/*
 * Implements the instant actions, which apply their whole effect in one call. The show, hide,
 * toggle, remove, place and flip actions each change their target node once in update. The
 * callback actions call a member function through a pointer-to-member on an object they hold. The
 * base step ignores the elapsed time and calls update(1), so one step completes the action.
 * Factories allocate the action, run the matching init and pass the object to ccAutorelease.
 * copyWithZone builds the copy with ccActionCopy and then, where the class has fields, repeats
 * init with this action's values.
 */
#include "CCActionInstant.h"

#include "CCNode.h"
#include "CCSprite.h"

namespace cocos2d {

CCObject* CCActionInstant::copyWithZone(CCZone* pZone) { return ccActionCopy<CCActionInstant>(this, pZone); }

void CCActionInstant::step(float dt) {
    CC_UNUSED_PARAM(dt);
    // Instant actions have no progress to interpolate, so any step, whatever dt is, reports the
    // end state, time 1, to update.
    update(1);
}

// The base reverse is a copy of this same action. copy() hands back an owned reference, so
// autorelease balances it for the caller.
CCFiniteTimeAction* CCActionInstant::reverse() { return static_cast<CCFiniteTimeAction*>(copy()->autorelease()); }

CCShow* CCShow::create() { return ccAutorelease(new CCShow()); }
// A null m_pTarget makes this update a no-op.
void CCShow::update(float) { if (m_pTarget) m_pTarget->setVisible(true); }
CCFiniteTimeAction* CCShow::reverse() { return CCHide::create(); }
CCObject* CCShow::copyWithZone(CCZone* pZone) { return ccActionCopy<CCShow>(this, pZone); }

CCHide* CCHide::create() { return ccAutorelease(new CCHide()); }
void CCHide::update(float) { if (m_pTarget) m_pTarget->setVisible(false); }
CCFiniteTimeAction* CCHide::reverse() { return CCShow::create(); }
CCObject* CCHide::copyWithZone(CCZone* pZone) { return ccActionCopy<CCHide>(this, pZone); }

CCToggleVisibility* CCToggleVisibility::create() { return ccAutorelease(new CCToggleVisibility()); }
// Reads the current visibility, so two toggles restore the starting state. With no reverse
// override, its reverse is the base class's copy of itself.
void CCToggleVisibility::update(float) { if (m_pTarget) m_pTarget->setVisible(!m_pTarget->isVisible()); }
CCObject* CCToggleVisibility::copyWithZone(CCZone* pZone) { return ccActionCopy<CCToggleVisibility>(this, pZone); }

CCRemoveSelf* CCRemoveSelf::create(bool isNeedCleanUp) {
    CCRemoveSelf* a = new CCRemoveSelf();
    a->init(isNeedCleanUp);
    return ccAutorelease(a);
}

bool CCRemoveSelf::init(bool isNeedCleanUp) {
    m_bIsNeedCleanUp = isNeedCleanUp;
    return true;
}

// The stored flag decides whether the target is cleaned up as it is removed from its parent.
void CCRemoveSelf::update(float) { if (m_pTarget) m_pTarget->removeFromParentAndCleanup(m_bIsNeedCleanUp); }
// The reverse is another removal with the same flag, not a re-add of the target.
CCFiniteTimeAction* CCRemoveSelf::reverse() { return create(m_bIsNeedCleanUp); }

CCObject* CCRemoveSelf::copyWithZone(CCZone* pZone) {
    CCRemoveSelf* copy = ccActionCopy<CCRemoveSelf>(this, pZone);
    copy->init(m_bIsNeedCleanUp);
    return copy;
}

CCPlace* CCPlace::create(const CCPoint& pos) {
    CCPlace* a = new CCPlace();
    a->initWithPosition(pos);
    return ccAutorelease(a);
}

bool CCPlace::initWithPosition(const CCPoint& pos) {
    m_tPosition = pos;
    return true;
}

void CCPlace::update(float) { if (m_pTarget) m_pTarget->setPosition(m_tPosition); }

CCObject* CCPlace::copyWithZone(CCZone* pZone) {
    CCPlace* copy = ccActionCopy<CCPlace>(this, pZone);
    copy->initWithPosition(m_tPosition);
    return copy;
}

CCFlipX* CCFlipX::create(bool x) {
    CCFlipX* a = new CCFlipX();
    a->initWithFlipX(x);
    return ccAutorelease(a);
}

bool CCFlipX::initWithFlipX(bool x) {
    m_bFlipX = x;
    return true;
}

void CCFlipX::update(float) {
    // Only sprites can be flipped. For any other target, or a null one, dynamic_cast yields null
    // and nothing changes.
    if (CCSprite* s = dynamic_cast<CCSprite*>(m_pTarget)) s->setFlipX(m_bFlipX);
}

// The reverse applies the opposite flag value: FlipX(true) reverses to FlipX(false), whatever the
// sprite's flip state was before.
CCFiniteTimeAction* CCFlipX::reverse() { return create(!m_bFlipX); }

CCObject* CCFlipX::copyWithZone(CCZone* pZone) {
    CCFlipX* copy = ccActionCopy<CCFlipX>(this, pZone);
    copy->initWithFlipX(m_bFlipX);
    return copy;
}

CCFlipY* CCFlipY::create(bool y) {
    CCFlipY* a = new CCFlipY();
    a->initWithFlipY(y);
    return ccAutorelease(a);
}

bool CCFlipY::initWithFlipY(bool y) {
    m_bFlipY = y;
    return true;
}

void CCFlipY::update(float) {
    if (CCSprite* s = dynamic_cast<CCSprite*>(m_pTarget)) s->setFlipY(m_bFlipY);
}

CCFiniteTimeAction* CCFlipY::reverse() { return create(!m_bFlipY); }

CCObject* CCFlipY::copyWithZone(CCZone* pZone) {
    CCFlipY* copy = ccActionCopy<CCFlipY>(this, pZone);
    copy->initWithFlipY(m_bFlipY);
    return copy;
}

// ---- callbacks -------------------------------------------------------------------

CCCallFunc::~CCCallFunc() { CC_SAFE_RELEASE(m_pSelectorTarget); }

CCCallFunc* CCCallFunc::create(CCObject* pSelectorTarget, SEL_CallFunc selector) {
    CCCallFunc* a = new CCCallFunc();
    a->initWithTarget(pSelectorTarget);
    // The base initWithTarget takes only the object, so the plain selector is stored here.
    // Subclasses store their own selectors in their own init.
    a->m_pCallFunc = selector;
    return ccAutorelease(a);
}

bool CCCallFunc::initWithTarget(CCObject* pSelectorTarget) {
    setTargetCallback(pSelectorTarget);
    return true;
}

void CCCallFunc::setTargetCallback(CCObject* pSel) {
    // Goes through ccAssignRetained, and the destructor releases m_pSelectorTarget, so the action
    // holds its callback object while it exists.
    ccAssignRetained(m_pSelectorTarget, pSel);
}

void CCCallFunc::execute() {
    // The call happens only when both the object and the selector are non-null; otherwise the
    // action does nothing.
    if (m_pSelectorTarget && m_pCallFunc) (m_pSelectorTarget->*m_pCallFunc)();
}

// update only forwards to the virtual execute, so each callback subclass needs to change execute
// alone.
void CCCallFunc::update(float) { execute(); }

CCObject* CCCallFunc::copyWithZone(CCZone* pZone) {
    CCCallFunc* copy = ccActionCopy<CCCallFunc>(this, pZone);
    // The copy calls the same object, not a copy of it.
    copy->initWithTarget(m_pSelectorTarget);
    copy->m_pCallFunc = m_pCallFunc;
    return copy;
}

CCCallFuncN* CCCallFuncN::create(CCObject* pSelectorTarget, SEL_CallFuncN selector) {
    CCCallFuncN* a = new CCCallFuncN();
    a->initWithTarget(pSelectorTarget, selector);
    return ccAutorelease(a);
}

bool CCCallFuncN::initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncN selector) {
    CCCallFunc::initWithTarget(pSelectorTarget);
    m_pCallFuncN = selector;
    return true;
}

void CCCallFuncN::execute() {
    // Passes m_pTarget, the node running this action, which is null when update runs without a
    // target.
    if (m_pSelectorTarget && m_pCallFuncN) (m_pSelectorTarget->*m_pCallFuncN)(m_pTarget);
}

CCObject* CCCallFuncN::copyWithZone(CCZone* pZone) {
    CCCallFuncN* copy = ccActionCopy<CCCallFuncN>(this, pZone);
    copy->initWithTarget(m_pSelectorTarget, m_pCallFuncN);
    return copy;
}

CCCallFuncND* CCCallFuncND::create(CCObject* pSelectorTarget, SEL_CallFuncND selector, void* d) {
    CCCallFuncND* a = new CCCallFuncND();
    a->initWithTarget(pSelectorTarget, selector, d);
    return ccAutorelease(a);
}

bool CCCallFuncND::initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncND selector, void* d) {
    CCCallFunc::initWithTarget(pSelectorTarget);
    m_pCallFuncND = selector;
    // m_pData is stored as given; the action neither retains nor releases it.
    m_pData = d;
    return true;
}

void CCCallFuncND::execute() {
    if (m_pSelectorTarget && m_pCallFuncND) (m_pSelectorTarget->*m_pCallFuncND)(m_pTarget, m_pData);
}

CCObject* CCCallFuncND::copyWithZone(CCZone* pZone) {
    CCCallFuncND* copy = ccActionCopy<CCCallFuncND>(this, pZone);
    copy->initWithTarget(m_pSelectorTarget, m_pCallFuncND, m_pData);
    return copy;
}

CCCallFuncO::~CCCallFuncO() { CC_SAFE_RELEASE(m_pObject); }

CCCallFuncO* CCCallFuncO::create(CCObject* pSelectorTarget, SEL_CallFuncO selector, CCObject* pObject) {
    CCCallFuncO* a = new CCCallFuncO();
    a->initWithTarget(pSelectorTarget, selector, pObject);
    return ccAutorelease(a);
}

bool CCCallFuncO::initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncO selector, CCObject* pObject) {
    CCCallFunc::initWithTarget(pSelectorTarget);
    setObject(pObject);
    m_pCallFuncO = selector;
    return true;
}

void CCCallFuncO::setObject(CCObject* pObj) {
    ccAssignRetained(m_pObject, pObj);
}

void CCCallFuncO::execute() {
    // The callee receives m_pObject, which is null if none was given.
    if (m_pSelectorTarget && m_pCallFuncO) (m_pSelectorTarget->*m_pCallFuncO)(m_pObject);
}

CCObject* CCCallFuncO::copyWithZone(CCZone* pZone) {
    CCCallFuncO* copy = ccActionCopy<CCCallFuncO>(this, pZone);
    // The copy shares both the callback object and the passed object with this action.
    copy->initWithTarget(m_pSelectorTarget, m_pCallFuncO, m_pObject);
    return copy;
}

} // namespace cocos2d
