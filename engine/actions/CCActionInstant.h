/*
 * Declares the instant actions. The base CCActionInstant reports itself done from the start and
 * turns any step into update(1). Its subclasses set visibility, remove, place or flip their
 * target. The CCCallFunc family invokes a member function on a held object. Classes with
 * parameters keep them in fields set by an init method, and copyWithZone calls that init again on
 * the copy. The callback classes share one selector union declared in CCCallFunc.
 */
#ifndef VELKOR_ENGINE_CCACTIONINSTANT_H
#define VELKOR_ENGINE_CCACTIONINSTANT_H

#include "CCAction.h"

namespace cocos2d {

// An action that happens in one step, with no duration.
class CCActionInstant : public CCFiniteTimeAction {
public:
    CCObject* copyWithZone(CCZone* pZone) override;
    // isDone is true from the start; the single step is what performs the effect.
    bool isDone() override { return true; }
    void step(float dt) override;
    // The base update ignores the time and does nothing; subclasses put their effect here.
    void update(float time) override { CC_UNUSED_PARAM(time); }
    CCFiniteTimeAction* reverse() override;
};

class CCShow : public CCActionInstant {
public:
    static CCShow* create();
    void update(float time) override;
    CCFiniteTimeAction* reverse() override;
    CCObject* copyWithZone(CCZone* pZone) override;
};

class CCHide : public CCActionInstant {
public:
    static CCHide* create();
    void update(float time) override;
    CCFiniteTimeAction* reverse() override;
    CCObject* copyWithZone(CCZone* pZone) override;
};

class CCToggleVisibility : public CCActionInstant {
public:
    static CCToggleVisibility* create();
    void update(float time) override;
    CCObject* copyWithZone(CCZone* pZone) override;
};

// Removes its target from its parent, with cleanup unless asked otherwise.
class CCRemoveSelf : public CCActionInstant {
public:
    static CCRemoveSelf* create(bool isNeedCleanUp = true);
    bool init(bool isNeedCleanUp);
    void update(float time) override;
    CCFiniteTimeAction* reverse() override;
    CCObject* copyWithZone(CCZone* pZone) override;

protected:
    bool m_bIsNeedCleanUp = true;
};

class CCPlace : public CCActionInstant {
public:
    static CCPlace* create(const CCPoint& pos);
    bool initWithPosition(const CCPoint& pos);
    void update(float time) override;
    CCObject* copyWithZone(CCZone* pZone) override;

protected:
    // Absolute position written to the target on update.
    CCPoint m_tPosition;
};

// Mirror a sprite horizontally or vertically.
class CCFlipX : public CCActionInstant {
public:
    static CCFlipX* create(bool x);
    bool initWithFlipX(bool x);
    void update(float time) override;
    CCFiniteTimeAction* reverse() override;
    CCObject* copyWithZone(CCZone* pZone) override;

protected:
    bool m_bFlipX = false;
};

class CCFlipY : public CCActionInstant {
public:
    static CCFlipY* create(bool y);
    bool initWithFlipY(bool y);
    void update(float time) override;
    CCFiniteTimeAction* reverse() override;
    CCObject* copyWithZone(CCZone* pZone) override;

protected:
    bool m_bFlipY = false;
};

// Calls a member function of a target object; the object is retained.
class CCCallFunc : public CCActionInstant {
public:
    // m_pCallFunc starts null, so execute does nothing until a selector is set.
    CCCallFunc() : m_pCallFunc(0) {}
    ~CCCallFunc();
    static CCCallFunc* create(CCObject* pSelectorTarget, SEL_CallFunc selector);
    // Subclasses declare initWithTarget overloads with more parameters, and these hide this one in
    // their scope. They therefore call CCCallFunc::initWithTarget explicitly.
    virtual bool initWithTarget(CCObject* pSelectorTarget);
    virtual void execute();
    void update(float time) override;
    CCObject* copyWithZone(CCZone* pZone) override;

    // Returns the stored pointer without retaining it.
    CCObject* getTargetCallback() { return m_pSelectorTarget; }
    void setTargetCallback(CCObject* pSel);

protected:
    CCObject* m_pSelectorTarget = 0;
    // Each object uses one selector. Each class's execute reads the member that its own init
    // wrote.
    union {
        SEL_CallFunc m_pCallFunc;
        SEL_CallFuncN m_pCallFuncN;
        SEL_CallFuncND m_pCallFuncND;
        SEL_CallFuncO m_pCallFuncO;
    };
};

// Passes the node running the action.
class CCCallFuncN : public CCCallFunc {
public:
    static CCCallFuncN* create(CCObject* pSelectorTarget, SEL_CallFuncN selector);
    virtual bool initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncN selector);
    void execute() override;
    CCObject* copyWithZone(CCZone* pZone) override;
};

// Passes the node running the action and a data pointer.
class CCCallFuncND : public CCCallFuncN {
public:
    static CCCallFuncND* create(CCObject* pSelectorTarget, SEL_CallFuncND selector, void* d);
    virtual bool initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncND selector, void* d);
    void execute() override;
    CCObject* copyWithZone(CCZone* pZone) override;

protected:
    // Caller-owned data pointer, passed through unchanged to the callee.
    void* m_pData = 0;
};

// Passes an object, retained by the action.
class CCCallFuncO : public CCCallFunc {
public:
    ~CCCallFuncO();
    static CCCallFuncO* create(CCObject* pSelectorTarget, SEL_CallFuncO selector, CCObject* pObject);
    virtual bool initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncO selector, CCObject* pObject);
    void execute() override;
    CCObject* copyWithZone(CCZone* pZone) override;
    CCObject* getObject() { return m_pObject; }
    void setObject(CCObject* pObj);

protected:
    // Set through setObject and released in the destructor.
    CCObject* m_pObject = 0;
};

} // namespace cocos2d

#endif
