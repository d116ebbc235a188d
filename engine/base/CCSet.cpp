/*
 * Keeps a std::set of pointers, retaining each object once on first insert and releasing it on
 * erase, clear or destruction.
 */
#include "CCSet.h"

namespace cocos2d {

CCSet::CCSet(const CCSet& other) : CCObject() {
    for (CCObject* o : other.m_set) addObject(o);
}

CCSet::~CCSet() { removeAllObjects(); }

CCSet* CCSet::create() {
    CCSet* s = new CCSet();
    s->autorelease();
    return s;
}

CCSet* CCSet::copy() { return new CCSet(*this); }

void CCSet::addObject(CCObject* pObject) {
    // A duplicate insert fails, so it adds no second retain.
    if (m_set.insert(pObject).second) pObject->retain();
}

void CCSet::removeObject(CCObject* pObject) {
    if (m_set.erase(pObject)) pObject->release();
}

void CCSet::removeAllObjects() {
    std::set<CCObject*> old;
    old.swap(m_set);
    for (CCObject* o : old) o->release();
}

} // namespace cocos2d
