#ifndef VELKOR_ENGINE_CCOBJECT_H
#define VELKOR_ENGINE_CCOBJECT_H

#include "CCMacros.h"

namespace cocos2d {

class CCObject;
class CCNode;
class CCEvent;

// Carries the object a subclass already created into its parents' copyWithZone.
class CCZone {
public:
    explicit CCZone(CCObject* object = 0) : m_pCopyObject(object) {}
    CCObject* m_pCopyObject;
};

class CCCopying {
public:
    virtual ~CCCopying() = default;
    virtual CCObject* copyWithZone(CCZone* pZone);
};

// Reference-counted base. A new object holds one reference; autorelease hands
// that reference to the current pool, which the director drains once a frame.
class CCObject : public CCCopying {
public:
    unsigned int m_uID;
    int m_nLuaID;

    CCObject();
    virtual ~CCObject();

    // Inline: every walk over the scene retains and releases.
    void retain() {
        CCAssert(m_uReference > 0, "reference count should be greater than 0");
        ++m_uReference;
    }
    void release() {
        CCAssert(m_uReference > 0, "reference count should be greater than 0");
        if (--m_uReference == 0) delete this;
    }
    CCObject* autorelease();
    CCObject* copy();
    bool isSingleReference() const { return m_uReference == 1; }
    unsigned int retainCount() const { return m_uReference; }
    virtual bool isEqual(const CCObject* pObject) { return this == pObject; }
    virtual void update(float dt) { CC_UNUSED_PARAM(dt); }

protected:
    unsigned int m_uReference;
    unsigned int m_uAutoReleaseCount;
    friend class CCAutoreleasePool;
};

typedef void (CCObject::*SEL_SCHEDULE)(float);
typedef void (CCObject::*SEL_CallFunc)();
typedef void (CCObject::*SEL_CallFuncN)(CCNode*);
typedef void (CCObject::*SEL_CallFuncND)(CCNode*, void*);
typedef void (CCObject::*SEL_CallFuncO)(CCObject*);
typedef void (CCObject::*SEL_MenuHandler)(CCObject*);
typedef void (CCObject::*SEL_EventHandler)(CCEvent*);
typedef int (CCObject::*SEL_Compare)(CCObject*);

#define schedule_selector(_SELECTOR) (cocos2d::SEL_SCHEDULE)(&_SELECTOR)
#define callfunc_selector(_SELECTOR) (cocos2d::SEL_CallFunc)(&_SELECTOR)
#define callfuncN_selector(_SELECTOR) (cocos2d::SEL_CallFuncN)(&_SELECTOR)
#define callfuncND_selector(_SELECTOR) (cocos2d::SEL_CallFuncND)(&_SELECTOR)
#define callfuncO_selector(_SELECTOR) (cocos2d::SEL_CallFuncO)(&_SELECTOR)
#define menu_selector(_SELECTOR) (cocos2d::SEL_MenuHandler)(&_SELECTOR)
#define event_selector(_SELECTOR) (cocos2d::SEL_EventHandler)(&_SELECTOR)
#define compare_selector(_SELECTOR) (cocos2d::SEL_Compare)(&_SELECTOR)

// Makes a fresh copy target unless a subclass already supplied one in the zone.
template <class T>
T* ccZoneCopyTarget(CCZone* zone) {
    return (zone && zone->m_pCopyObject) ? static_cast<T*>(zone->m_pCopyObject) : new T();
}

// The create() idiom: a new T set up by init(object); autoreleased when init
// succeeds, deleted (and null returned) when it fails.
template <class T, class Init>
T* ccCreate(Init init) {
    T* object = new T();
    if (init(object)) {
        object->autorelease();
        return object;
    }
    delete object;
    return 0;
}

// Points a member at a new object: retains the new one, releases the old one.
template <class T, class U>
void ccAssignRetained(T*& member, U* value) {
    if (member == value) return;
    if (value) value->retain();
    if (member) member->release();
    member = value;
}

} // namespace cocos2d

#endif
