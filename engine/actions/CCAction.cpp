/*
 * Holds the base action behaviour and the CCSpeed wrapper. A plain CCAction only records its
 * target in startWithTarget and clears it in stop; its step and update do nothing, and isDone is
 * always true. CCSpeed retains one inner interval action and forwards start, stop, step and isDone
 * to it, scaling each step's time by its speed. Copying and reversing both build a fresh CCSpeed
 * around a copied or reversed inner action.
 */
#include "CCAction.h"

#include "CCActionInterval.h"
#include "CCNode.h"

namespace cocos2d {

CCAction* CCAction::create() { return ccAutorelease(new CCAction()); }

CCObject* CCAction::copyWithZone(CCZone* pZone) {
    return ccActionCopy<CCAction>(this, pZone);
}

// Both targets are set here, but stop clears only m_pTarget, so getOriginalTarget still returns
// the node after the action has stopped.
void CCAction::startWithTarget(CCNode* pTarget) { m_pOriginalTarget = m_pTarget = pTarget; }
void CCAction::stop() { m_pTarget = 0; }
void CCAction::step(float dt) { CC_UNUSED_PARAM(dt); }
void CCAction::update(float time) { CC_UNUSED_PARAM(time); }

CCFiniteTimeAction* CCFiniteTimeAction::reverse() {
    CCLog("cocos2d: FiniteTimeAction#reverse: this action cannot be reversed");
    return 0;
}

// ---- CCSpeed -----------------------------------------------------------------

CCSpeed::~CCSpeed() { CC_SAFE_RELEASE(m_pInnerAction); }

CCSpeed* CCSpeed::create(CCActionInterval* pAction, float fSpeed) {
    CCSpeed* s = new CCSpeed();
    s->initWithAction(pAction, fSpeed);
    return ccAutorelease(s);
}

bool CCSpeed::initWithAction(CCActionInterval* pAction, float fSpeed) {
    CCAssert(pAction, "CCSpeed needs an inner action");
    setInnerAction(pAction);
    m_fSpeed = fSpeed;
    return true;
}

void CCSpeed::setInnerAction(CCActionInterval* pAction) {
    ccAssignRetained(m_pInnerAction, pAction);
}

CCObject* CCSpeed::copyWithZone(CCZone* pZone) {
    CCSpeed* copy = ccActionCopy<CCSpeed>(this, pZone);
    // The reference handed back by copy() is released below, once initWithAction has stored the
    // inner copy through setInnerAction.
    CCActionInterval* inner = static_cast<CCActionInterval*>(m_pInnerAction->copy());
    copy->initWithAction(inner, m_fSpeed);
    inner->release();
    return copy;
}

void CCSpeed::startWithTarget(CCNode* pTarget) {
    CCAction::startWithTarget(pTarget);
    m_pInnerAction->startWithTarget(pTarget);
}

void CCSpeed::stop() {
    // The inner action is stopped first, while this action still has its target.
    m_pInnerAction->stop();
    CCAction::stop();
}

// With speed 2 and a 1/60 s frame, the inner action advances by 1/30 s; with speed 0.5 it advances
// by 1/120 s.
void CCSpeed::step(float dt) { m_pInnerAction->step(dt * m_fSpeed); }
bool CCSpeed::isDone() { return m_pInnerAction->isDone(); }

CCActionInterval* CCSpeed::reverse() {
    CCActionInterval* inner = m_pInnerAction->reverse();
    // If the inner action cannot be reversed, no CCSpeed is made and null is returned; otherwise
    // the reversed action keeps the same speed.
    return inner ? (CCActionInterval*)CCSpeed::create(inner, m_fSpeed) : 0;
}

} // namespace cocos2d
