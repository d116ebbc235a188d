/*
 * Implements the time-based actions. CCActionInterval turns elapsed time into a progress fraction
 * from 0 to 1 and passes it to update. The first step after startWithTarget only resets the clock,
 * so progress starts at 0. Composite actions (sequence, spawn, repeat, repeat-forever,
 * reverse-time) retain their inner actions and forward startWithTarget and stop to them. They
 * drive the inner actions by calling update with a rescaled fraction. Leaf actions read the
 * target's state in startWithTarget and interpolate from it in update. Copies deep-copy inner
 * actions, and composite reverse methods return 0 when an inner reverse is 0.
 */
#include "CCActionInterval.h"

#include <cstdarg>

#include "CCActionInstant.h"
#include "CCAnimation.h"
#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCNode.h"

namespace cocos2d {

// ---- CCActionInterval ----------------------------------------------------

CCActionInterval* CCActionInterval::create(float d) {
    CCActionInterval* a = new CCActionInterval();
    a->initWithDuration(d);
    return ccAutorelease(a);
}

bool CCActionInterval::initWithDuration(float d) {
    // A zero duration would divide by zero; it becomes the smallest step.
    m_fDuration = d == 0 ? FLT_EPSILON : d;
    // Resetting elapsed time and the first-tick flag here lets a re-initialized action start its
    // clock over.
    m_elapsed = 0;
    m_bFirstTick = true;
    return true;
}

// Done once elapsed time reaches the duration, e.g. after 2.0 seconds of steps for a 2-second
// action; composites may override this.
bool CCActionInterval::isDone() { return m_elapsed >= m_fDuration; }

CCObject* CCActionInterval::copyWithZone(CCZone* pZone) {
    CCActionInterval* copy = ccActionCopy<CCActionInterval>(this, pZone);
    copy->initWithDuration(m_fDuration);
    return copy;
}

void CCActionInterval::step(float dt) {
    // The first step after a start only zeroes the clock and ignores dt, so update first sees
    // progress 0 whatever dt was.
    if (m_bFirstTick) {
        m_bFirstTick = false;
        m_elapsed = 0;
    } else {
        m_elapsed += dt;
    }
    // Progress is elapsed time over duration, clamped to 0..1. With duration 2, elapsed 0.5 gives
    // update(0.25) and elapsed 2.3 gives update(1). The FLT_EPSILON floor keeps the divisor
    // positive.
    update(std::max(0.0f, std::min(1.0f, m_elapsed / std::max(m_fDuration, FLT_EPSILON))));
}

void CCActionInterval::startWithTarget(CCNode* pTarget) {
    CCFiniteTimeAction::startWithTarget(pTarget);
    m_elapsed = 0;
    m_bFirstTick = true;
}

// The base has no reverse and returns 0; the composite reverse methods below check for 0 before
// building.
CCActionInterval* CCActionInterval::reverse() {
    CCLog("cocos2d: CCIntervalAction: reverse not implemented for this action");
    return 0;
}

// ---- CCSequence ------------------------------------------------------------

CCSequence::~CCSequence() {
    CC_SAFE_RELEASE(m_pActions[0]);
    CC_SAFE_RELEASE(m_pActions[1]);
}

CCSequence* CCSequence::createWithTwoActions(CCFiniteTimeAction* pActionOne, CCFiniteTimeAction* pActionTwo) {
    CCSequence* s = new CCSequence();
    s->initWithTwoActions(pActionOne, pActionTwo);
    return ccAutorelease(s);
}

// Sequences and spawns of more than two actions nest pairs from the left; a
// single action is paired with an empty delay.
template <class T>
static T* chainActions(CCFiniteTimeAction* first, va_list args) {
    // The argument list must end with a null pointer. A, B, C, null becomes Seq(Seq(A, B), C), or
    // the same shape with CCSpawn, so each level splits time by its own two durations.
    CCFiniteTimeAction* prev = first;
    for (CCFiniteTimeAction* next = va_arg(args, CCFiniteTimeAction*); next; next = va_arg(args, CCFiniteTimeAction*))
        prev = T::createWithTwoActions(prev, next);
    // prev still equal to first means no second action was given. Pairing it with a zero delay
    // still yields an object of type T.
    if (prev == first) return T::createWithTwoActions(first, CCDelayTime::create(0));
    return static_cast<T*>(prev);
}

template <class T>
static T* chainActions(CCArray* actions) {
    // A null or empty array yields 0 rather than an action.
    if (!actions || actions->count() == 0) return 0;
    CCFiniteTimeAction* prev = static_cast<CCFiniteTimeAction*>(actions->objectAtIndex(0));
    if (actions->count() == 1) return T::createWithTwoActions(prev, CCDelayTime::create(0));
    for (unsigned int i = 1; i < actions->count(); ++i)
        prev = T::createWithTwoActions(prev, static_cast<CCFiniteTimeAction*>(actions->objectAtIndex(i)));
    return static_cast<T*>(prev);
}

CCSequence* CCSequence::create(CCFiniteTimeAction* pAction1, ...) {
    va_list args;
    va_start(args, pAction1);
    CCSequence* s = chainActions<CCSequence>(pAction1, args);
    va_end(args);
    return s;
}

CCSequence* CCSequence::create(CCArray* arrayOfActions) { return chainActions<CCSequence>(arrayOfActions); }

bool CCSequence::initWithTwoActions(CCFiniteTimeAction* pActionOne, CCFiniteTimeAction* pActionTwo) {
    CCAssert(pActionOne && pActionTwo, "CCSequence needs two actions");
    // The total duration is the sum of the two: 1 s then 3 s gives 4 s.
    CCActionInterval::initWithDuration(pActionOne->getDuration() + pActionTwo->getDuration());
    // Both inner actions are retained here and released in the destructor.
    pActionOne->retain();
    pActionTwo->retain();
    m_pActions[0] = pActionOne;
    m_pActions[1] = pActionTwo;
    return true;
}

CCObject* CCSequence::copyWithZone(CCZone* pZone) {
    CCSequence* copy = ccActionCopy<CCSequence>(this, pZone);
    // Inner actions are deep-copied. copy() returns an owned reference, init retains it again, and
    // the releases below balance the extra reference.
    CCFiniteTimeAction* one = static_cast<CCFiniteTimeAction*>(m_pActions[0]->copy());
    CCFiniteTimeAction* two = static_cast<CCFiniteTimeAction*>(m_pActions[1]->copy());
    copy->initWithTwoActions(one, two);
    one->release();
    two->release();
    return copy;
}

void CCSequence::startWithTarget(CCNode* pTarget) {
    CCActionInterval::startWithTarget(pTarget);
    // m_split is the share of total time that belongs to the first action: 1 s then 3 s gives
    // 0.25. An m_last of -1 means no inner action has been started yet.
    m_split = m_pActions[0]->getDuration() / m_fDuration;
    m_last = -1;
}

void CCSequence::stop() {
    // Only the inner action that last ran is stopped.
    if (m_last != -1) m_pActions[m_last]->stop();
    CCActionInterval::stop();
}

// After each inner call the target is checked: a callback inside may have
// stopped this sequence (for example by removing its target with cleanup).
void CCSequence::update(float t) {
    int found;
    float new_t;
    // With m_split 0.25, t 0.1 maps to the first action at 0.4. t 0.625 maps to the second at
    // (0.625 - 0.25) / 0.75 = 0.5. The guards avoid dividing by zero when m_split is 0 or 1.
    if (t < m_split) {
        found = 0;
        new_t = m_split != 0 ? t / m_split : 1;
    } else {
        found = 1;
        new_t = m_split == 1 ? 1 : (t - m_split) / (1 - m_split);
    }
    CCNode* target = m_pTarget;
    // On crossing into the second action, the first is brought to its end state and stopped,
    // whether it had been running or a large step jumped over it.
    if (found == 1) {
        if (m_last == -1) {
            // The first action was skipped over: run it to its end now.
            m_pActions[0]->startWithTarget(target);
            m_pActions[0]->update(1.0f);
            m_pActions[0]->stop();
        } else if (m_last == 0) {
            m_pActions[0]->update(1.0f);
            m_pActions[0]->stop();
        }
    } else if (m_last == 1) {
        m_pActions[1]->update(0);
        m_pActions[1]->stop();
    }
    if (!m_pTarget) return;
    // Nothing more is done when the same inner action is already finished, so it is not updated
    // again past its end.
    if (found == m_last && m_pActions[found]->isDone()) return;
    // A switch of inner action starts the new one on the current target before its first update.
    if (found != m_last) m_pActions[found]->startWithTarget(m_pTarget);
    m_last = found;
    m_pActions[found]->update(new_t);
}

CCActionInterval* CCSequence::reverse() {
    // The reverse plays the reversed second action first, then the reversed first; it is 0 if
    // either has no reverse.
    CCFiniteTimeAction* two = m_pActions[1]->reverse();
    CCFiniteTimeAction* one = m_pActions[0]->reverse();
    return two && one ? createWithTwoActions(two, one) : 0;
}

// ---- CCRepeat ------------------------------------------------------------------

CCRepeat::~CCRepeat() { CC_SAFE_RELEASE(m_pInnerAction); }

CCRepeat* CCRepeat::create(CCFiniteTimeAction* pAction, unsigned int times) {
    CCRepeat* r = new CCRepeat();
    r->initWithAction(pAction, times);
    return ccAutorelease(r);
}

bool CCRepeat::initWithAction(CCFiniteTimeAction* pAction, unsigned int times) {
    // The duration is one pass times the count: 0.5 s repeated 4 times is 2 s. A count of 0 gives
    // duration 0, which initWithDuration turns into FLT_EPSILON.
    CCActionInterval::initWithDuration(pAction->getDuration() * times);
    m_uTimes = times;
    ccAssignRetained(m_pInnerAction, pAction);
    // The type is tested once here, so update only reads a flag.
    m_bActionInstant = dynamic_cast<CCActionInstant*>(pAction) != 0;
    m_uTotal = 0;
    return true;
}

CCObject* CCRepeat::copyWithZone(CCZone* pZone) {
    CCRepeat* copy = ccActionCopy<CCRepeat>(this, pZone);
    CCFiniteTimeAction* inner = static_cast<CCFiniteTimeAction*>(m_pInnerAction->copy());
    copy->initWithAction(inner, m_uTimes);
    inner->release();
    return copy;
}

void CCRepeat::startWithTarget(CCNode* pTarget) {
    // The pass count resets on each start, so a repeat that is started again runs all its passes.
    m_uTotal = 0;
    CCActionInterval::startWithTarget(pTarget);
    // The inner action is started at once for the first pass; update restarts it for later passes.
    m_pInnerAction->startWithTarget(pTarget);
}

void CCRepeat::stop() {
    m_pInnerAction->stop();
    CCActionInterval::stop();
}

// t * times says which pass is running and how far into it; every pass
// before it is finished with update(1) exactly once. An instant inner action
// only runs at the end of each pass.
void CCRepeat::update(float t) {
    const float passes = t * m_uTimes;
    // With 3 times and t 0.5, passes is 1.5 and finished is 1. Pass one is ended with update(1)
    // and restarted, then updated at 0.5. A t of 1 or more marks every pass finished, whatever
    // rounding t * times gives.
    const unsigned int finished = t >= 1.0f ? m_uTimes : std::min(m_uTimes, (unsigned int)passes);
    while (m_uTotal < finished) {
        m_pInnerAction->update(1.0f);
        // A callback inside the inner action may have removed the target. The loop then returns
        // without stopping or restarting anything.
        if (!m_pTarget) return;
        m_pInnerAction->stop();
        ++m_uTotal;
        // The inner action is restarted only while passes remain, so after the last pass it stays
        // stopped.
        if (m_uTotal < m_uTimes) m_pInnerAction->startWithTarget(m_pTarget);
    }
    // passes - m_uTotal is the time within the running pass: 0.5 in the example above.
    if (m_uTotal < m_uTimes && !m_bActionInstant) m_pInnerAction->update(passes - m_uTotal);
}

// Done by pass count rather than elapsed time, so it becomes true when update has finished the
// last pass.
bool CCRepeat::isDone() { return m_uTotal == m_uTimes; }

CCActionInterval* CCRepeat::reverse() {
    CCFiniteTimeAction* inner = m_pInnerAction->reverse();
    // Repeats the reversed inner action the same number of times; it is 0 when the inner action
    // has no reverse.
    return inner ? create(inner, m_uTimes) : 0;
}

// ---- CCRepeatForever -----------------------------------------------------------

CCRepeatForever::~CCRepeatForever() { CC_SAFE_RELEASE(m_pInnerAction); }

CCRepeatForever* CCRepeatForever::create(CCActionInterval* pAction) {
    CCRepeatForever* r = new CCRepeatForever();
    r->initWithAction(pAction);
    return ccAutorelease(r);
}

bool CCRepeatForever::initWithAction(CCActionInterval* pAction) {
    CCAssert(pAction, "CCRepeatForever needs an action");
    ccAssignRetained(m_pInnerAction, pAction);
    return true;
}

CCObject* CCRepeatForever::copyWithZone(CCZone* pZone) {
    CCRepeatForever* copy = ccActionCopy<CCRepeatForever>(this, pZone);
    CCActionInterval* inner = static_cast<CCActionInterval*>(m_pInnerAction->copy());
    copy->initWithAction(inner);
    inner->release();
    return copy;
}

void CCRepeatForever::startWithTarget(CCNode* pTarget) {
    CCActionInterval::startWithTarget(pTarget);
    m_pInnerAction->startWithTarget(pTarget);
}

// The overshoot of a finished pass carries into the next one.
void CCRepeatForever::step(float dt) {
    // Steps the inner action directly, so it keeps its own clock and first-tick handling rather
    // than receiving a fraction through update.
    m_pInnerAction->step(dt);
    // The target is checked because the inner step may have removed it.
    if (m_pTarget && m_pInnerAction->isDone()) {
        // Overshoot example: duration 1 and elapsed 1.1 give diff 0.1. After the restart, step(0)
        // uses up the first tick, which only zeroes the clock, so step(0.1) puts the new pass at
        // progress 0.1.
        const float diff = m_pInnerAction->getElapsed() - m_pInnerAction->getDuration();
        m_pInnerAction->startWithTarget(m_pTarget);
        m_pInnerAction->step(0.0f);
        m_pInnerAction->step(diff);
    }
}

CCActionInterval* CCRepeatForever::reverse() {
    // Loops the reversed inner action; it is 0 if the inner action has no reverse.
    CCActionInterval* inner = m_pInnerAction->reverse();
    return inner ? create(inner) : 0;
}

// ---- CCSpawn ---------------------------------------------------------------------

CCSpawn::~CCSpawn() {
    CC_SAFE_RELEASE(m_pOne);
    CC_SAFE_RELEASE(m_pTwo);
}

CCSpawn* CCSpawn::createWithTwoActions(CCFiniteTimeAction* pAction1, CCFiniteTimeAction* pAction2) {
    CCSpawn* s = new CCSpawn();
    s->initWithTwoActions(pAction1, pAction2);
    return ccAutorelease(s);
}

CCSpawn* CCSpawn::create(CCFiniteTimeAction* pAction1, ...) {
    va_list args;
    va_start(args, pAction1);
    CCSpawn* s = chainActions<CCSpawn>(pAction1, args);
    va_end(args);
    return s;
}

CCSpawn* CCSpawn::create(CCArray* arrayOfActions) { return chainActions<CCSpawn>(arrayOfActions); }

bool CCSpawn::initWithTwoActions(CCFiniteTimeAction* pAction1, CCFiniteTimeAction* pAction2) {
    CCAssert(pAction1 && pAction2, "CCSpawn needs two actions");
    const float d1 = pAction1->getDuration(), d2 = pAction2->getDuration();
    // Both actions run in parallel, so the spawn lasts as long as the longer one.
    CCActionInterval::initWithDuration(std::max(d1, d2));
    m_pOne = pAction1;
    m_pTwo = pAction2;
    // The shorter action is padded with a delay so both reach time 1 together. For 3 s and 1 s,
    // m_pTwo becomes a sequence of the 1 s action and a 2 s delay. The fields may then hold that
    // wrapper, which copies and reverses then act on.
    if (d1 > d2) m_pTwo = CCSequence::createWithTwoActions(pAction2, CCDelayTime::create(d1 - d2));
    else if (d1 < d2) m_pOne = CCSequence::createWithTwoActions(pAction1, CCDelayTime::create(d2 - d1));
    // Retained here and released in the destructor, whether the field holds the given action or
    // its padding sequence.
    m_pOne->retain();
    m_pTwo->retain();
    return true;
}

CCObject* CCSpawn::copyWithZone(CCZone* pZone) {
    CCSpawn* copy = ccActionCopy<CCSpawn>(this, pZone);
    CCFiniteTimeAction* one = static_cast<CCFiniteTimeAction*>(m_pOne->copy());
    CCFiniteTimeAction* two = static_cast<CCFiniteTimeAction*>(m_pTwo->copy());
    copy->initWithTwoActions(one, two);
    one->release();
    two->release();
    return copy;
}

void CCSpawn::startWithTarget(CCNode* pTarget) {
    CCActionInterval::startWithTarget(pTarget);
    m_pOne->startWithTarget(pTarget);
    m_pTwo->startWithTarget(pTarget);
}

void CCSpawn::stop() {
    m_pOne->stop();
    m_pTwo->stop();
    CCActionInterval::stop();
}

void CCSpawn::update(float time) {
    m_pOne->update(time);
    // The second action is only updated if the first did not remove the target.
    if (m_pTarget) m_pTwo->update(time);
}

CCActionInterval* CCSpawn::reverse() {
    CCFiniteTimeAction* one = m_pOne->reverse();
    CCFiniteTimeAction* two = m_pTwo->reverse();
    // The reversed actions run in parallel again; the result is 0 if either has no reverse.
    return one && two ? createWithTwoActions(one, two) : 0;
}

// ---- rotation --------------------------------------------------------------------

CCRotateTo* CCRotateTo::create(float fDuration, float fDeltaAngle) {
    CCRotateTo* a = new CCRotateTo();
    a->initWithDuration(fDuration, fDeltaAngle);
    return ccAutorelease(a);
}

bool CCRotateTo::initWithDuration(float fDuration, float fDeltaAngle) {
    CCActionInterval::initWithDuration(fDuration);
    m_fDstAngle = fDeltaAngle;
    return true;
}

CCObject* CCRotateTo::copyWithZone(CCZone* pZone) {
    CCRotateTo* copy = ccActionCopy<CCRotateTo>(this, pZone);
    copy->initWithDuration(m_fDuration, m_fDstAngle);
    return copy;
}

void CCRotateTo::startWithTarget(CCNode* pTarget) {
    CCActionInterval::startWithTarget(pTarget);
    m_fStartAngle = pTarget->getRotation();
    // The start angle is brought into (-360, 360) by fmod, keeping its sign.
    m_fStartAngle = m_fStartAngle > 0 ? std::fmod(m_fStartAngle, 360.0f) : std::fmod(m_fStartAngle, -360.0f);
    m_fDiffAngle = m_fDstAngle - m_fStartAngle;
    // The difference is wrapped into [-180, 180] so the shorter way is taken. Start 350 and target
    // 10 give -340, then +20, ending at 370, the same heading as 10.
    if (m_fDiffAngle > 180) m_fDiffAngle -= 360;
    if (m_fDiffAngle < -180) m_fDiffAngle += 360;
}

void CCRotateTo::update(float time) {
    if (m_pTarget) m_pTarget->setRotation(m_fStartAngle + m_fDiffAngle * time);
}

CCRotateBy* CCRotateBy::create(float fDuration, float fDeltaAngle) {
    CCRotateBy* a = new CCRotateBy();
    a->initWithDuration(fDuration, fDeltaAngle);
    return ccAutorelease(a);
}

bool CCRotateBy::initWithDuration(float fDuration, float fDeltaAngle) {
    CCActionInterval::initWithDuration(fDuration);
    m_fAngle = fDeltaAngle;
    return true;
}

CCObject* CCRotateBy::copyWithZone(CCZone* pZone) {
    CCRotateBy* copy = ccActionCopy<CCRotateBy>(this, pZone);
    copy->initWithDuration(m_fDuration, m_fAngle);
    return copy;
}

void CCRotateBy::startWithTarget(CCNode* pTarget) {
    CCActionInterval::startWithTarget(pTarget);
    // The delta is added to whatever rotation the target has when the action starts.
    m_fStartAngle = pTarget->getRotation();
}

void CCRotateBy::update(float time) {
    if (m_pTarget) m_pTarget->setRotation(m_fStartAngle + m_fAngle * time);
}

CCActionInterval* CCRotateBy::reverse() { return create(m_fDuration, -m_fAngle); }

// ---- movement ----------------------------------------------------------------------

CCMoveBy* CCMoveBy::create(float duration, const CCPoint& deltaPosition) {
    CCMoveBy* a = new CCMoveBy();
    a->initWithDuration(duration, deltaPosition);
    return ccAutorelease(a);
}

bool CCMoveBy::initWithDuration(float duration, const CCPoint& deltaPosition) {
    CCActionInterval::initWithDuration(duration);
    m_positionDelta = deltaPosition;
    return true;
}

CCObject* CCMoveBy::copyWithZone(CCZone* pZone) {
    CCMoveBy* copy = ccActionCopy<CCMoveBy>(this, pZone);
    copy->initWithDuration(m_fDuration, m_positionDelta);
    return copy;
}

void CCMoveBy::startWithTarget(CCNode* pTarget) {
    CCActionInterval::startWithTarget(pTarget);
    // The start position is read at each start, so the move is relative to where the target is at
    // that moment.
    m_startPosition = pTarget->getPosition();
}

void CCMoveBy::update(float t) {
    // Linear in t: start (0,0) with delta (100,50) at t 0.5 gives (50,25).
    if (m_pTarget) m_pTarget->setPosition(m_startPosition + m_positionDelta * t);
}

CCActionInterval* CCMoveBy::reverse() { return create(m_fDuration, -m_positionDelta); }

CCMoveTo* CCMoveTo::create(float duration, const CCPoint& position) {
    CCMoveTo* a = new CCMoveTo();
    a->initWithDuration(duration, position);
    return ccAutorelease(a);
}

bool CCMoveTo::initWithDuration(float duration, const CCPoint& position) {
    CCActionInterval::initWithDuration(duration);
    m_endPosition = position;
    return true;
}

CCObject* CCMoveTo::copyWithZone(CCZone* pZone) {
    CCMoveTo* copy = ccActionCopy<CCMoveTo>(this, pZone);
    copy->initWithDuration(m_fDuration, m_endPosition);
    return copy;
}

void CCMoveTo::startWithTarget(CCNode* pTarget) {
    CCMoveBy::startWithTarget(pTarget);
    // MoveTo reuses the MoveBy update by turning the end point into a delta at start: from (10,0)
    // to (30,40) the delta is (20,40).
    m_positionDelta = m_endPosition - pTarget->getPosition();
}

CCJumpBy* CCJumpBy::create(float duration, const CCPoint& position, float height, unsigned int jumps) {
    CCJumpBy* a = new CCJumpBy();
    a->initWithDuration(duration, position, height, jumps);
    return ccAutorelease(a);
}

bool CCJumpBy::initWithDuration(float duration, const CCPoint& position, float height, unsigned int jumps) {
    CCActionInterval::initWithDuration(duration);
    m_delta = position;
    m_height = height;
    m_nJumps = jumps;
    return true;
}

CCObject* CCJumpBy::copyWithZone(CCZone* pZone) {
    CCJumpBy* copy = ccActionCopy<CCJumpBy>(this, pZone);
    copy->initWithDuration(m_fDuration, m_delta, m_height, m_nJumps);
    return copy;
}

void CCJumpBy::startWithTarget(CCNode* pTarget) {
    CCActionInterval::startWithTarget(pTarget);
    m_startPosition = pTarget->getPosition();
}

void CCJumpBy::update(float t) {
    if (!m_pTarget) return;
    // frac is the position within the current jump. 4 * frac * (1 - frac) peaks at 1 when frac is
    // 0.5, so the target reaches m_height above the straight path at mid-jump.
    const float frac = std::fmod(t * m_nJumps, 1.0f);
    // With 2 jumps, t 0.25 is the top of the first arc. At t 1, fmod(2, 1) is 0, so the target
    // lands on start + delta.
    const float y = m_height * 4 * frac * (1 - frac) + m_delta.y * t;
    m_pTarget->setPosition(m_startPosition + CCPoint(m_delta.x * t, y));
}

CCActionInterval* CCJumpBy::reverse() { return create(m_fDuration, -m_delta, m_height, m_nJumps); }

CCJumpTo* CCJumpTo::create(float duration, const CCPoint& position, float height, int jumps) {
    CCJumpTo* a = new CCJumpTo();
    // The end point is also passed in as the delta here; startWithTarget replaces the delta with
    // end minus start.
    a->initWithDuration(duration, position, height, (unsigned int)jumps);
    a->m_endPosition = position;
    return ccAutorelease(a);
}

CCObject* CCJumpTo::copyWithZone(CCZone* pZone) {
    CCJumpTo* copy = ccActionCopy<CCJumpTo>(this, pZone);
    copy->initWithDuration(m_fDuration, m_endPosition, m_height, m_nJumps);
    copy->m_endPosition = m_endPosition;
    return copy;
}

void CCJumpTo::startWithTarget(CCNode* pTarget) {
    CCJumpBy::startWithTarget(pTarget);
    m_delta = m_endPosition - m_startPosition;
}

// ---- scale -------------------------------------------------------------------------

CCScaleTo* CCScaleTo::create(float duration, float s) { return create(duration, s, s); }

CCScaleTo* CCScaleTo::create(float duration, float sx, float sy) {
    CCScaleTo* a = new CCScaleTo();
    a->initWithDuration(duration, sx, sy);
    return ccAutorelease(a);
}

bool CCScaleTo::initWithDuration(float duration, float sx, float sy) {
    CCActionInterval::initWithDuration(duration);
    // The end scale and the raw factor get the same values. CCScaleBy uses this init and reads
    // m_fScaleX and m_fScaleY as factors.
    m_fEndScaleX = m_fScaleX = sx;
    m_fEndScaleY = m_fScaleY = sy;
    return true;
}

CCObject* CCScaleTo::copyWithZone(CCZone* pZone) {
    CCScaleTo* copy = ccActionCopy<CCScaleTo>(this, pZone);
    copy->initWithDuration(m_fDuration, m_fScaleX, m_fScaleY);
    return copy;
}

void CCScaleTo::startWithTarget(CCNode* pTarget) {
    CCActionInterval::startWithTarget(pTarget);
    m_fStartScaleX = pTarget->getScaleX();
    m_fStartScaleY = pTarget->getScaleY();
    m_fDeltaX = m_fEndScaleX - m_fStartScaleX;
    m_fDeltaY = m_fEndScaleY - m_fStartScaleY;
}

void CCScaleTo::update(float time) {
    if (!m_pTarget) return;
    m_pTarget->setScaleX(m_fStartScaleX + m_fDeltaX * time);
    m_pTarget->setScaleY(m_fStartScaleY + m_fDeltaY * time);
}

CCScaleBy* CCScaleBy::create(float duration, float s) { return create(duration, s, s); }

CCScaleBy* CCScaleBy::create(float duration, float sx, float sy) {
    CCScaleBy* a = new CCScaleBy();
    a->initWithDuration(duration, sx, sy);
    return ccAutorelease(a);
}

CCObject* CCScaleBy::copyWithZone(CCZone* pZone) {
    CCScaleBy* copy = ccActionCopy<CCScaleBy>(this, pZone);
    copy->initWithDuration(m_fDuration, m_fScaleX, m_fScaleY);
    return copy;
}

void CCScaleBy::startWithTarget(CCNode* pTarget) {
    CCScaleTo::startWithTarget(pTarget);
    // The deltas are recomputed as multiples of the start scale: start 2 with factor 1.5 gives
    // delta 1, ending at 3.
    m_fDeltaX = m_fStartScaleX * m_fScaleX - m_fStartScaleX;
    m_fDeltaY = m_fStartScaleY * m_fScaleY - m_fStartScaleY;
}

// The reverse uses the reciprocal factors, so a factor of 1.5 reverses to about 0.667.
CCActionInterval* CCScaleBy::reverse() { return create(m_fDuration, 1 / m_fScaleX, 1 / m_fScaleY); }

// ---- blink, fades and tints --------------------------------------------------------

CCBlink* CCBlink::create(float duration, unsigned int uBlinks) {
    CCBlink* a = new CCBlink();
    a->initWithDuration(duration, uBlinks);
    return ccAutorelease(a);
}

bool CCBlink::initWithDuration(float duration, unsigned int uBlinks) {
    CCActionInterval::initWithDuration(duration);
    m_nTimes = uBlinks;
    return true;
}

CCObject* CCBlink::copyWithZone(CCZone* pZone) {
    CCBlink* copy = ccActionCopy<CCBlink>(this, pZone);
    copy->initWithDuration(m_fDuration, m_nTimes);
    return copy;
}

void CCBlink::startWithTarget(CCNode* pTarget) {
    CCActionInterval::startWithTarget(pTarget);
    // The visibility at start is kept so stop can put it back, whatever state the last blink left.
    m_bOriginalState = pTarget->isVisible();
}

void CCBlink::stop() {
    if (m_pTarget) m_pTarget->setVisible(m_bOriginalState);
    CCActionInterval::stop();
}

void CCBlink::update(float time) {
    // No change once the clock has reached the duration, or when the count is 0, which would
    // divide by zero below.
    if (!m_pTarget || isDone() || m_nTimes == 0) return;
    const float slice = 1.0f / m_nTimes;
    // Each blink takes a slice of 1 / times. The target is hidden in the first half of a slice and
    // visible in the second. With 3 blinks, t 0.1 hides it and t 0.2 shows it.
    m_pTarget->setVisible(std::fmod(time, slice) > slice / 2);
}

CCActionInterval* CCBlink::reverse() { return create(m_fDuration, m_nTimes); }

// Targets that do not implement CCRGBAProtocol give null, and the fade and tint actions then leave
// them untouched.
static CCRGBAProtocol* rgbaOf(CCNode* target) { return dynamic_cast<CCRGBAProtocol*>(target); }

CCFadeTo* CCFadeTo::create(float duration, GLubyte opacity) {
    CCFadeTo* a = new CCFadeTo();
    a->initWithDuration(duration, opacity);
    return ccAutorelease(a);
}

bool CCFadeTo::initWithDuration(float duration, GLubyte opacity) {
    CCActionInterval::initWithDuration(duration);
    m_toOpacity = opacity;
    return true;
}

CCObject* CCFadeTo::copyWithZone(CCZone* pZone) {
    CCFadeTo* copy = ccActionCopy<CCFadeTo>(this, pZone);
    copy->initWithDuration(m_fDuration, m_toOpacity);
    return copy;
}

void CCFadeTo::startWithTarget(CCNode* pTarget) {
    CCActionInterval::startWithTarget(pTarget);
    if (CCRGBAProtocol* p = rgbaOf(pTarget)) m_fromOpacity = p->getOpacity();
}

void CCFadeTo::update(float time) {
    if (CCRGBAProtocol* p = rgbaOf(m_pTarget))
        p->setOpacity((GLubyte)(m_fromOpacity + (m_toOpacity - m_fromOpacity) * time));
}

CCFadeIn* CCFadeIn::create(float d) {
    CCFadeIn* a = new CCFadeIn();
    a->initWithDuration(d);
    return ccAutorelease(a);
}

CCObject* CCFadeIn::copyWithZone(CCZone* pZone) {
    CCFadeIn* copy = ccActionCopy<CCFadeIn>(this, pZone);
    copy->initWithDuration(m_fDuration);
    return copy;
}

void CCFadeIn::update(float time) {
    // Always runs from 0 to 255, ignoring the opacity the target had at start.
    if (CCRGBAProtocol* p = rgbaOf(m_pTarget)) p->setOpacity((GLubyte)(255 * time));
}

CCActionInterval* CCFadeIn::reverse() { return CCFadeOut::create(m_fDuration); }

CCFadeOut* CCFadeOut::create(float d) {
    CCFadeOut* a = new CCFadeOut();
    a->initWithDuration(d);
    return ccAutorelease(a);
}

CCObject* CCFadeOut::copyWithZone(CCZone* pZone) {
    CCFadeOut* copy = ccActionCopy<CCFadeOut>(this, pZone);
    copy->initWithDuration(m_fDuration);
    return copy;
}

void CCFadeOut::update(float time) {
    // Runs from 255 down to 0, the mirror of CCFadeIn, which is its reverse.
    if (CCRGBAProtocol* p = rgbaOf(m_pTarget)) p->setOpacity((GLubyte)(255 * (1 - time)));
}

CCActionInterval* CCFadeOut::reverse() { return CCFadeIn::create(m_fDuration); }

CCTintTo* CCTintTo::create(float duration, GLubyte red, GLubyte green, GLubyte blue) {
    CCTintTo* a = new CCTintTo();
    a->initWithDuration(duration, red, green, blue);
    return ccAutorelease(a);
}

bool CCTintTo::initWithDuration(float duration, GLubyte red, GLubyte green, GLubyte blue) {
    CCActionInterval::initWithDuration(duration);
    m_to = ccc3(red, green, blue);
    return true;
}

CCObject* CCTintTo::copyWithZone(CCZone* pZone) {
    CCTintTo* copy = ccActionCopy<CCTintTo>(this, pZone);
    copy->initWithDuration(m_fDuration, m_to.r, m_to.g, m_to.b);
    return copy;
}

void CCTintTo::startWithTarget(CCNode* pTarget) {
    CCActionInterval::startWithTarget(pTarget);
    if (CCRGBAProtocol* p = rgbaOf(pTarget)) m_from = p->getColor();
}

void CCTintTo::update(float time) {
    if (CCRGBAProtocol* p = rgbaOf(m_pTarget))
        p->setColor(ccc3((GLubyte)(m_from.r + (m_to.r - m_from.r) * time),
                         (GLubyte)(m_from.g + (m_to.g - m_from.g) * time),
                         (GLubyte)(m_from.b + (m_to.b - m_from.b) * time)));
}

CCTintBy* CCTintBy::create(float duration, GLshort deltaRed, GLshort deltaGreen, GLshort deltaBlue) {
    CCTintBy* a = new CCTintBy();
    a->initWithDuration(duration, deltaRed, deltaGreen, deltaBlue);
    return ccAutorelease(a);
}

bool CCTintBy::initWithDuration(float duration, GLshort deltaRed, GLshort deltaGreen, GLshort deltaBlue) {
    CCActionInterval::initWithDuration(duration);
    // The deltas are signed shorts, so a channel can move down as well as up.
    m_deltaR = deltaRed;
    m_deltaG = deltaGreen;
    m_deltaB = deltaBlue;
    return true;
}

CCObject* CCTintBy::copyWithZone(CCZone* pZone) {
    CCTintBy* copy = ccActionCopy<CCTintBy>(this, pZone);
    copy->initWithDuration(m_fDuration, m_deltaR, m_deltaG, m_deltaB);
    return copy;
}

void CCTintBy::startWithTarget(CCNode* pTarget) {
    CCActionInterval::startWithTarget(pTarget);
    if (CCRGBAProtocol* p = rgbaOf(pTarget)) {
        const ccColor3B c = p->getColor();
        m_fromR = c.r;
        m_fromG = c.g;
        m_fromB = c.b;
    }
}

void CCTintBy::update(float time) {
    if (CCRGBAProtocol* p = rgbaOf(m_pTarget))
        p->setColor(ccc3((GLubyte)(m_fromR + m_deltaR * time), (GLubyte)(m_fromG + m_deltaG * time),
                         (GLubyte)(m_fromB + m_deltaB * time)));
}

CCActionInterval* CCTintBy::reverse() {
    // The negated deltas, over the same duration, run the colour back the other way.
    return create(m_fDuration, (GLshort)-m_deltaR, (GLshort)-m_deltaG, (GLshort)-m_deltaB);
}

// ---- delay and reverse time ----------------------------------------------------------

CCDelayTime* CCDelayTime::create(float d) {
    CCDelayTime* a = new CCDelayTime();
    a->initWithDuration(d);
    return ccAutorelease(a);
}

CCObject* CCDelayTime::copyWithZone(CCZone* pZone) {
    CCDelayTime* copy = ccActionCopy<CCDelayTime>(this, pZone);
    copy->initWithDuration(m_fDuration);
    return copy;
}

// A delay is its own reverse, over the same duration.
CCActionInterval* CCDelayTime::reverse() { return create(m_fDuration); }

CCReverseTime::~CCReverseTime() { CC_SAFE_RELEASE(m_pOther); }

CCReverseTime* CCReverseTime::create(CCFiniteTimeAction* pAction) {
    CCReverseTime* a = new CCReverseTime();
    a->initWithAction(pAction);
    return ccAutorelease(a);
}

bool CCReverseTime::initWithAction(CCFiniteTimeAction* pAction) {
    CCActionInterval::initWithDuration(pAction->getDuration());
    ccAssignRetained(m_pOther, pAction);
    return true;
}

CCObject* CCReverseTime::copyWithZone(CCZone* pZone) {
    CCReverseTime* copy = ccActionCopy<CCReverseTime>(this, pZone);
    CCFiniteTimeAction* other = static_cast<CCFiniteTimeAction*>(m_pOther->copy());
    copy->initWithAction(other);
    other->release();
    return copy;
}

void CCReverseTime::startWithTarget(CCNode* pTarget) {
    CCActionInterval::startWithTarget(pTarget);
    m_pOther->startWithTarget(pTarget);
}

void CCReverseTime::stop() {
    m_pOther->stop();
    CCActionInterval::stop();
}

void CCReverseTime::update(float time) { m_pOther->update(1 - time); }

// Reversing a reversal gives back an autoreleased copy of the inner action.
CCActionInterval* CCReverseTime::reverse() { return static_cast<CCActionInterval*>(m_pOther->copy()->autorelease()); }

// ---- CCAnimate ----------------------------------------------------------------------

CCAnimate::~CCAnimate() {
    CC_SAFE_RELEASE(m_pAnimation);
    CC_SAFE_RELEASE(m_pOrigFrame);
}

CCAnimate* CCAnimate::create(CCAnimation* pAnimation) {
    CCAnimate* a = new CCAnimate();
    a->initWithAnimation(pAnimation);
    return ccAutorelease(a);
}

// Each frame starts at its share of the accumulated delay units.
bool CCAnimate::initWithAnimation(CCAnimation* pAnimation) {
    CCAssert(pAnimation, "Animate: argument Animation must be non-NULL");
    const float singleDuration = pAnimation->getDuration();
    // The total duration covers every loop: a 0.5 s animation with 3 loops runs 1.5 s.
    CCActionInterval::initWithDuration(singleDuration * pAnimation->getLoops());
    m_nNextFrame = 0;
    setAnimation(pAnimation);
    // Drops any frame saved by a previous start before this init.
    CC_SAFE_RELEASE_NULL(m_pOrigFrame);
    m_uExecutedLoops = 0;
    m_splitTimes.clear();
    float accumUnits = 0;
    const float unit = pAnimation->getTotalDelayUnits() > 0 ? singleDuration / pAnimation->getTotalDelayUnits() : 0;
    CCObject* o = 0;
    CCARRAY_FOREACH(pAnimation->getFrames(), o) {
        // Split times are each frame's start as a fraction of one loop: delay units 1, 2, 1 give
        // 0, 0.25 and 0.75. With zero total units or zero duration, every frame gets 0.
        m_splitTimes.push_back(singleDuration > 0 ? accumUnits * unit / singleDuration : 0);
        accumUnits += static_cast<CCAnimationFrame*>(o)->getDelayUnits();
    }
    return true;
}

void CCAnimate::setAnimation(CCAnimation* pAnimation) { ccAssignRetained(m_pAnimation, pAnimation); }

CCObject* CCAnimate::copyWithZone(CCZone* pZone) {
    CCAnimate* copy = ccActionCopy<CCAnimate>(this, pZone);
    CCAnimation* animation = static_cast<CCAnimation*>(m_pAnimation->copy());
    copy->initWithAnimation(animation);
    animation->release();
    return copy;
}

void CCAnimate::startWithTarget(CCNode* pTarget) {
    CCActionInterval::startWithTarget(pTarget);
    CCSprite* sprite = static_cast<CCSprite*>(pTarget);
    // A frame saved by an earlier run is released before a new one is taken.
    CC_SAFE_RELEASE_NULL(m_pOrigFrame);
    if (m_pAnimation->getRestoreOriginalFrame()) {
        // The current frame is saved and retained only when the animation asks for it to be
        // restored on stop.
        m_pOrigFrame = sprite->displayFrame();
        m_pOrigFrame->retain();
    }
    m_nNextFrame = 0;
    m_uExecutedLoops = 0;
}

void CCAnimate::stop() {
    // The saved frame is put back only if restoring is enabled and a frame was saved.
    if (m_pAnimation->getRestoreOriginalFrame() && m_pTarget && m_pOrigFrame)
        static_cast<CCSprite*>(m_pTarget)->setDisplayFrame(m_pOrigFrame);
    CCActionInterval::stop();
}

void CCAnimate::update(float t) {
    CCSprite* sprite = dynamic_cast<CCSprite*>(m_pTarget);
    // Targets that are not sprites are skipped.
    if (!sprite) return;
    // Before the end, t is split into the loop number and the time within the loop.
    if (t < 1.0f) {
        t *= m_pAnimation->getLoops();
        const unsigned int loopNumber = (unsigned int)t;
        // Passing into a later loop restarts the frame index. With 2 loops, t 0.6 becomes 1.2,
        // which is loop 1 at 0.2 within it. At t 1 this split is skipped, so the last frames of
        // the final loop are still shown.
        if (loopNumber > m_uExecutedLoops) {
            m_nNextFrame = 0;
            m_uExecutedLoops++;
        }
        t = std::fmod(t, 1.0f);
    }
    CCArray* frames = m_pAnimation->getFrames();
    // Several frames may be due in one step; the last one due is shown.
    for (unsigned int i = (unsigned int)m_nNextFrame; i < frames->count() && i < m_splitTimes.size(); i++) {
        // m_nNextFrame keeps frames already shown in this loop from being set again.
        if (m_splitTimes[i] > t) break;
        sprite->setDisplayFrame(static_cast<CCAnimationFrame*>(frames->objectAtIndex(i))->getSpriteFrame());
        m_nNextFrame = (int)i + 1;
    }
}

CCActionInterval* CCAnimate::reverse() {
    // Frames are copied in reverse order, each keeping its own delay units, so the timing is
    // mirrored as well as the order.
    CCArray* reversed = CCArray::createWithCapacity(m_pAnimation->getFrames()->count());
    CCObject* o = 0;
    CCARRAY_FOREACH_REVERSE(m_pAnimation->getFrames(), o) {
        CCAnimationFrame* f = static_cast<CCAnimationFrame*>(o->copy());
        reversed->addObject(f);
        f->release();
    }
    CCAnimation* animation =
        CCAnimation::create(reversed, m_pAnimation->getDelayPerUnit(), m_pAnimation->getLoops());
    // The restore flag and the loop count carry over to the reversed animation.
    animation->setRestoreOriginalFrame(m_pAnimation->getRestoreOriginalFrame());
    return create(animation);
}

} // namespace cocos2d
