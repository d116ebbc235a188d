/*
 * Declares the touch callbacks a delegate may override. Each default does nothing, and the default
 * ccTouchBegan returns false, so a delegate claims no touch unless it overrides it. Forward
 * declarations keep this header free of the touch, event and set definitions. The two subclasses
 * add nothing and mark the delegate kind by type alone.
 */
#ifndef VELKOR_ENGINE_CCTOUCHDELEGATEPROTOCOL_H
#define VELKOR_ENGINE_CCTOUCHDELEGATEPROTOCOL_H

#include "CCObject.h"

namespace cocos2d {

class CCTouch;
class CCEvent;
class CCSet;

// Targeted delegates get one touch at a time and claim it by returning true
// from ccTouchBegan; standard delegates get the set of unclaimed touches.
class CCTouchDelegate {
public:
    virtual ~CCTouchDelegate() = default;
    // Returning true claims the touch for this delegate's later moved, ended and cancelled calls.
    virtual bool ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) { CC_UNUSED_PARAM(pTouch); CC_UNUSED_PARAM(pEvent); return false; }
    virtual void ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent) { CC_UNUSED_PARAM(pTouch); CC_UNUSED_PARAM(pEvent); }
    virtual void ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) { CC_UNUSED_PARAM(pTouch); CC_UNUSED_PARAM(pEvent); }
    virtual void ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent) { CC_UNUSED_PARAM(pTouch); CC_UNUSED_PARAM(pEvent); }
    // The set-based calls receive every touch in a phase at once.
    virtual void ccTouchesBegan(CCSet* pTouches, CCEvent* pEvent) { CC_UNUSED_PARAM(pTouches); CC_UNUSED_PARAM(pEvent); }
    virtual void ccTouchesMoved(CCSet* pTouches, CCEvent* pEvent) { CC_UNUSED_PARAM(pTouches); CC_UNUSED_PARAM(pEvent); }
    virtual void ccTouchesEnded(CCSet* pTouches, CCEvent* pEvent) { CC_UNUSED_PARAM(pTouches); CC_UNUSED_PARAM(pEvent); }
    virtual void ccTouchesCancelled(CCSet* pTouches, CCEvent* pEvent) { CC_UNUSED_PARAM(pTouches); CC_UNUSED_PARAM(pEvent); }
};

class CCTargetedTouchDelegate : public CCTouchDelegate {};
class CCStandardTouchDelegate : public CCTouchDelegate {};

} // namespace cocos2d

#endif
