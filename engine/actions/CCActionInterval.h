/*
 * Declares the interval actions, each of which runs over a duration and turns elapsed time into a
 * progress value t. Its update() then maps t onto a node property such as rotation, position,
 * scale, visibility, opacity, color or sprite frame. Composite types (CCSequence, CCRepeat,
 * CCRepeatForever, CCSpawn, CCReverseTime) hold other actions by pointer and drive them from their
 * own step or update. Each type has a static create() beside an init method, captures its starting
 * values in startWithTarget() and copies itself through copyWithZone(). Some pairs share code by
 * inheritance: CCMoveTo and CCJumpTo reuse their By parent's update(), and CCScaleBy reuses
 * CCScaleTo's.
 */
#ifndef VELKOR_ENGINE_CCACTIONINTERVAL_H
#define VELKOR_ENGINE_CCACTIONINTERVAL_H

#include <vector>

#include "CCAction.h"
#include "CCArray.h"
#include "ccTypes.h"

namespace cocos2d {

// Only pointers to these two types appear in this header, so forward declarations are enough and
// their definitions need not be included here.
class CCAnimation;
class CCSpriteFrame;

// An action with a duration. The first step after starting sets t = 0 and
// consumes no time; each later step adds dt; t is elapsed / duration clamped
// to [0, 1] and is exactly 1 on the last step.
class CCActionInterval : public CCFiniteTimeAction {
public:
    static CCActionInterval* create(float d);
    bool initWithDuration(float d);

    float getElapsed() { return m_elapsed; }
    // CCRepeat and CCRepeatForever override this; CCActionManager::update stops and removes an
    // action right after the step in which this returns true.
    bool isDone() override;
    CCObject* copyWithZone(CCZone* pZone) override;
    // By the rule above, with duration 2 and steps of 0.5, the first step gives t 0 and the next
    // ones give 0.25, 0.5, 0.75 and then exactly 1 on the fifth.
    void step(float dt) override;
    void startWithTarget(CCNode* pTarget) override;
    CCActionInterval* reverse() override;

protected:
    // Time accumulated from the dt of each step after the first one; getElapsed() returns it
    // unchanged.
    float m_elapsed = 0;
    // Starts true, matching the rule above that the first step after starting takes no time.
    bool m_bFirstTick = true;
};

// Runs two actions one after the other; create() with more nests them.
class CCSequence : public CCActionInterval {
public:
    ~CCSequence();
    // More than two actions end up as nested sequences, so each level still holds exactly one
    // pair; the CCArray overload takes the same actions as an array.
    static CCSequence* create(CCFiniteTimeAction* pAction1, ...);
    static CCSequence* create(CCArray* arrayOfActions);
    static CCSequence* createWithTwoActions(CCFiniteTimeAction* pActionOne, CCFiniteTimeAction* pActionTwo);
    bool initWithTwoActions(CCFiniteTimeAction* pActionOne, CCFiniteTimeAction* pActionTwo);

    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    void stop() override;
    void update(float t) override;
    CCActionInterval* reverse() override;

protected:
    // The action run first and the one run after it, in that order.
    CCFiniteTimeAction* m_pActions[2] = {0, 0};
    float m_split = 0;
    int m_last = -1;
};

// Runs its inner action a number of times.
class CCRepeat : public CCActionInterval {
public:
    ~CCRepeat();
    // The count is unsigned, so it can never be negative.
    static CCRepeat* create(CCFiniteTimeAction* pAction, unsigned int times);
    bool initWithAction(CCFiniteTimeAction* pAction, unsigned int times);

    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    void stop() override;
    void update(float t) override;
    bool isDone() override;
    CCActionInterval* reverse() override;
    CCFiniteTimeAction* getInnerAction() { return m_pInnerAction; }

protected:
    unsigned int m_uTimes = 0;
    unsigned int m_uTotal = 0;
    bool m_bActionInstant = false;
    CCFiniteTimeAction* m_pInnerAction = 0;
};

// Runs its inner action again and again; never done.
class CCRepeatForever : public CCActionInterval {
public:
    ~CCRepeatForever();
    // Takes a CCActionInterval rather than a CCFiniteTimeAction, so the inner action always has a
    // duration of its own.
    static CCRepeatForever* create(CCActionInterval* pAction);
    bool initWithAction(CCActionInterval* pAction);

    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    void step(float dt) override;
    // Because this is always false, CCActionManager::update never stops or removes this action on
    // its own. It leaves only through removeAction, removeActionByTag or removing its target's
    // actions.
    bool isDone() override { return false; }
    CCActionInterval* reverse() override;
    CCActionInterval* getInnerAction() { return m_pInnerAction; }

protected:
    CCActionInterval* m_pInnerAction = 0;
};

// Runs two actions at once; the shorter one is padded with a delay.
class CCSpawn : public CCActionInterval {
public:
    ~CCSpawn();
    // As with CCSequence, extra actions are nested in pairs. Because the shorter one is padded
    // with a delay, the spawn lasts as long as the longer of the two.
    static CCSpawn* create(CCFiniteTimeAction* pAction1, ...);
    static CCSpawn* create(CCArray* arrayOfActions);
    static CCSpawn* createWithTwoActions(CCFiniteTimeAction* pAction1, CCFiniteTimeAction* pAction2);
    bool initWithTwoActions(CCFiniteTimeAction* pAction1, CCFiniteTimeAction* pAction2);

    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    void stop() override;
    void update(float time) override;
    CCActionInterval* reverse() override;

protected:
    // The two actions run side by side on the same target.
    CCFiniteTimeAction* m_pOne = 0;
    CCFiniteTimeAction* m_pTwo = 0;
};

// Turns to an angle the short way round.
class CCRotateTo : public CCActionInterval {
public:
    static CCRotateTo* create(float fDuration, float fDeltaAngle);
    bool initWithDuration(float fDuration, float fDeltaAngle);
    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    void update(float time) override;

protected:
    // Start and destination angles, and the amount actually turned, which follows the
    // short-way-round rule above.
    float m_fDstAngle = 0, m_fStartAngle = 0, m_fDiffAngle = 0;
};

class CCRotateBy : public CCActionInterval {
public:
    static CCRotateBy* create(float fDuration, float fDeltaAngle);
    bool initWithDuration(float fDuration, float fDeltaAngle);
    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    void update(float time) override;
    CCActionInterval* reverse() override;

protected:
    // The amount to turn by, and the angle read from the target when the action starts.
    float m_fAngle = 0, m_fStartAngle = 0;
};

class CCMoveBy : public CCActionInterval {
public:
    static CCMoveBy* create(float duration, const CCPoint& deltaPosition);
    bool initWithDuration(float duration, const CCPoint& deltaPosition);
    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    void update(float time) override;
    CCActionInterval* reverse() override;

protected:
    // The offset to move by, and the position captured when the action starts.
    CCPoint m_positionDelta, m_startPosition;
};

// Inherits update() from CCMoveBy, so the movement is driven by m_startPosition and
// m_positionDelta. This class adds an end position and its own startWithTarget().
class CCMoveTo : public CCMoveBy {
public:
    static CCMoveTo* create(float duration, const CCPoint& position);
    bool initWithDuration(float duration, const CCPoint& position);
    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    // Skips CCMoveBy::reverse and goes straight to the CCActionInterval version.
    CCActionInterval* reverse() override { return CCActionInterval::reverse(); }

protected:
    CCPoint m_endPosition;
};

// Moves along parabolic hops; the height is reached in the middle of each jump.
class CCJumpBy : public CCActionInterval {
public:
    static CCJumpBy* create(float duration, const CCPoint& position, float height, unsigned int jumps);
    bool initWithDuration(float duration, const CCPoint& position, float height, unsigned int jumps);
    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    void update(float time) override;
    CCActionInterval* reverse() override;

protected:
    // Where the jump starts, and the total offset covered by all hops together.
    CCPoint m_startPosition, m_delta;
    float m_height = 0;
    // Number of hops spread over the duration; unsigned, so it cannot be negative.
    unsigned int m_nJumps = 0;
};

// Like CCMoveTo, this reuses its parent's update() and fields and adds an end position plus its
// own startWithTarget().
class CCJumpTo : public CCJumpBy {
public:
    // Takes jumps as a signed int, while CCJumpBy stores them as unsigned.
    static CCJumpTo* create(float duration, const CCPoint& position, float height, int jumps);
    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    // Skips CCJumpBy::reverse in favor of the CCActionInterval version.
    CCActionInterval* reverse() override { return CCActionInterval::reverse(); }

protected:
    CCPoint m_endPosition;
};

class CCScaleTo : public CCActionInterval {
public:
    // The single-factor form applies the same factor to both axes.
    static CCScaleTo* create(float duration, float s);
    static CCScaleTo* create(float duration, float sx, float sy);
    bool initWithDuration(float duration, float sx, float sy);
    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    void update(float time) override;

protected:
    // Per-axis target, start, end and delta scale values; the scale fields default to 1 and the
    // deltas to 0.
    float m_fScaleX = 1, m_fScaleY = 1, m_fStartScaleX = 1, m_fStartScaleY = 1;
    float m_fEndScaleX = 1, m_fEndScaleY = 1, m_fDeltaX = 0, m_fDeltaY = 0;
};

// Keeps CCScaleTo's fields and update(); only the way the start is taken and the reverse differ.
class CCScaleBy : public CCScaleTo {
public:
    static CCScaleBy* create(float duration, float s);
    static CCScaleBy* create(float duration, float sx, float sy);
    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    CCActionInterval* reverse() override;
};

// Toggles visibility a number of times; the original visibility comes back on stop.
class CCBlink : public CCActionInterval {
public:
    static CCBlink* create(float duration, unsigned int uBlinks);
    bool initWithDuration(float duration, unsigned int uBlinks);
    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    void stop() override;
    void update(float time) override;
    CCActionInterval* reverse() override;

protected:
    // How many visibility toggles happen over the duration.
    unsigned int m_nTimes = 0;
    // The visibility the node had, which stop() restores.
    bool m_bOriginalState = true;
};

// Opacity from the current value to a target value (needs a CCRGBAProtocol target).
class CCFadeTo : public CCActionInterval {
public:
    static CCFadeTo* create(float duration, GLubyte opacity);
    bool initWithDuration(float duration, GLubyte opacity);
    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    void update(float time) override;

protected:
    // Target and starting opacity as GLubyte, so both stay within 0 to 255.
    GLubyte m_toOpacity = 0, m_fromOpacity = 0;
};

// Opacity from 0 to 255.
class CCFadeIn : public CCActionInterval {
public:
    // Has no startWithTarget() of its own, so starting uses CCActionInterval's; the same holds for
    // CCFadeOut.
    static CCFadeIn* create(float d);
    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float time) override;
    CCActionInterval* reverse() override;
};

// Opacity from 255 to 0.
class CCFadeOut : public CCActionInterval {
public:
    static CCFadeOut* create(float d);
    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float time) override;
    CCActionInterval* reverse() override;
};

class CCTintTo : public CCActionInterval {
public:
    static CCTintTo* create(float duration, GLubyte red, GLubyte green, GLubyte blue);
    bool initWithDuration(float duration, GLubyte red, GLubyte green, GLubyte blue);
    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    void update(float time) override;

protected:
    // Target color, and the color read from the target at start.
    ccColor3B m_to = {0, 0, 0}, m_from = {0, 0, 0};
};

class CCTintBy : public CCActionInterval {
public:
    static CCTintBy* create(float duration, GLshort deltaRed, GLshort deltaGreen, GLshort deltaBlue);
    bool initWithDuration(float duration, GLshort deltaRed, GLshort deltaGreen, GLshort deltaBlue);
    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    void update(float time) override;
    CCActionInterval* reverse() override;

protected:
    // The deltas are GLshort, so they are signed and a channel can be moved down as well as up.
    GLshort m_deltaR = 0, m_deltaG = 0, m_deltaB = 0;
    GLshort m_fromR = 0, m_fromG = 0, m_fromB = 0;
};

class CCDelayTime : public CCActionInterval {
public:
    static CCDelayTime* create(float d);
    CCObject* copyWithZone(CCZone* pZone) override;
    // Ignores t entirely, so running this only lets its duration pass. Inside a CCSequence that
    // holds back the next action.
    void update(float time) override { CC_UNUSED_PARAM(time); }
    CCActionInterval* reverse() override;
};

// Runs another action backwards in time.
class CCReverseTime : public CCActionInterval {
public:
    ~CCReverseTime();
    static CCReverseTime* create(CCFiniteTimeAction* pAction);
    bool initWithAction(CCFiniteTimeAction* pAction);
    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    void stop() override;
    void update(float time) override;
    CCActionInterval* reverse() override;

protected:
    // The action that is run backwards in time.
    CCFiniteTimeAction* m_pOther = 0;
};

// Shows the frames of an animation on a sprite, each for its delay units
// times the animation's delay per unit; the original frame comes back on stop
// when the animation asks for it.
class CCAnimate : public CCActionInterval {
public:
    ~CCAnimate();
    static CCAnimate* create(CCAnimation* pAnimation);
    bool initWithAnimation(CCAnimation* pAnimation);

    CCAnimation* getAnimation() { return m_pAnimation; }
    // Replaces the animation that getAnimation() returns.
    void setAnimation(CCAnimation* pAnimation);

    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    void stop() override;
    void update(float t) override;
    CCActionInterval* reverse() override;

protected:
    std::vector<float> m_splitTimes;
    int m_nNextFrame = 0;
    CCAnimation* m_pAnimation = 0;
    // The frame the sprite showed before the action; stop() puts it back when the animation asks
    // for it.
    CCSpriteFrame* m_pOrigFrame = 0;
    unsigned int m_uExecutedLoops = 0;
};

} // namespace cocos2d

#endif
