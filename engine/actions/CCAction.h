#ifndef VELKOR_ENGINE_CCACTION_H
#define VELKOR_ENGINE_CCACTION_H

#include "CCGeometry.h"
#include "CCObject.h"
#include "SlabAllocator.h"

namespace cocos2d {

class CCNode;

enum { kCCActionTagInvalid = -1 };

// Hands an object just made with new to the autorelease pool.
template <class T>
T* ccAutorelease(T* object) {
    object->autorelease();
    return object;
}

// The copy target for copyWithZone, carrying the source's tag.
template <class T, class Source>
T* ccActionCopy(Source* source, CCZone* zone) {
    T* copy = ccZoneCopyTarget<T>(zone);
    copy->setTag(source->getTag());
    return copy;
}

// Something a node does over time. The action manager calls step(dt) once a
// frame until isDone(), then stop().
class CCAction : public CCObject {
public:
    CC_SLAB_ALLOCATED
    CCAction() = default;
    static CCAction* create();

    CCObject* copyWithZone(CCZone* pZone) override;
    virtual bool isDone() { return true; }
    virtual void startWithTarget(CCNode* pTarget);
    // After stop() the action has no target; composite actions check this to
    // notice that a callback stopped them.
    virtual void stop();
    virtual void step(float dt);
    // t runs from 0 to 1 over the action's duration.
    void update(float time) override;

    CCNode* getTarget() { return m_pTarget; }
    void setTarget(CCNode* pTarget) { m_pTarget = pTarget; }
    CCNode* getOriginalTarget() { return m_pOriginalTarget; }
    void setOriginalTarget(CCNode* pOriginalTarget) { m_pOriginalTarget = pOriginalTarget; }
    int getTag() { return m_nTag; }
    void setTag(int nTag) { m_nTag = nTag; }

protected:
    CCNode* m_pOriginalTarget = 0;
    CCNode* m_pTarget = 0;
    int m_nTag = kCCActionTagInvalid;
};

class CCFiniteTimeAction : public CCAction {
public:
    float getDuration() { return m_fDuration; }
    void setDuration(float duration) { m_fDuration = duration; }
    // The action that undoes this one; actions that cannot be reversed log and return null.
    virtual CCFiniteTimeAction* reverse();

protected:
    float m_fDuration = 0;
};

class CCActionInterval;

// Runs its inner action at a different rate: each step advances it by dt * speed.
class CCSpeed : public CCAction {
public:
    ~CCSpeed();
    static CCSpeed* create(CCActionInterval* pAction, float fSpeed);
    bool initWithAction(CCActionInterval* pAction, float fSpeed);

    float getSpeed() { return m_fSpeed; }
    void setSpeed(float fSpeed) { m_fSpeed = fSpeed; }
    CCActionInterval* getInnerAction() { return m_pInnerAction; }
    void setInnerAction(CCActionInterval* pAction);

    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() override;
    virtual CCActionInterval* reverse();

protected:
    float m_fSpeed = 1;
    CCActionInterval* m_pInnerAction = 0;
};

} // namespace cocos2d

#endif
