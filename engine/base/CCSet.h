/*
 * Declares the set and its iterator. Iteration follows std::set pointer order, not insertion
 * order.
 */
#ifndef VELKOR_ENGINE_CCSET_H
#define VELKOR_ENGINE_CCSET_H

#include <set>

#include "CCObject.h"

namespace cocos2d {

typedef std::set<CCObject*>::iterator CCSetIterator;

// An unordered collection of retained objects; touch events carry their touches in one.
class CCSet : public CCObject {
public:
    CCSet() = default;
    CCSet(const CCSet& other);
    ~CCSet();

    static CCSet* create();

    CCSet* copy();
    // Same as copy(): a new set that retains every member again and is not autoreleased, so the
    // caller owns it.
    CCSet* mutableCopy() { return copy(); }
    int count() const { return (int)m_set.size(); }
    void addObject(CCObject* pObject);
    void removeObject(CCObject* pObject);
    void removeAllObjects();
    bool containsObject(CCObject* pObject) const { return m_set.count(pObject) != 0; }
    CCSetIterator begin() { return m_set.begin(); }
    CCSetIterator end() { return m_set.end(); }
    // Returns the member with the lowest pointer value, or null when the set is empty.
    CCObject* anyObject() { return m_set.empty() ? 0 : *m_set.begin(); }

private:
    std::set<CCObject*> m_set;
};

} // namespace cocos2d

#endif
