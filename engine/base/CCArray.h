/*
 * Declares CCArray, an ordered vector of CCObject pointers that keeps one retain per stored
 * pointer, and the macros that walk it. The walking macros read the count on every step and fetch
 * each element through objectAtIndex, so they tolerate an array that shrinks inside the loop body.
 */
#ifndef VELKOR_ENGINE_CCARRAY_H
#define VELKOR_ENGINE_CCARRAY_H

#include <vector>

#include "CCObject.h"

namespace cocos2d {

// Largest 32-bit unsigned value, returned by indexOfObject when an object is absent; no valid
// index reaches it.
#define CC_INVALID_INDEX 0xffffffff

// Walks an array by index, so an array that shrinks during the walk never
// yields a stale element.
#define CCARRAY_FOREACH(__array__, __object__)                                               \
    if ((__array__) && (__array__)->count() > 0)                                              \
        for (unsigned int __idx_##__object__ = 0;                                             \
             __idx_##__object__ < (__array__)->count() &&                                     \
             (((__object__) = (__array__)->objectAtIndex(__idx_##__object__)), true);         \
             ++__idx_##__object__)

// Starts at count and fetches index - 1, down to 0. The extra check that the index is still within
// count ends the walk, instead of reading past the end, when the body removed elements. The comma
// expression assigns the element and yields true, so only the index bounds end the loop.
#define CCARRAY_FOREACH_REVERSE(__array__, __object__)                                       \
    if ((__array__) && (__array__)->count() > 0)                                              \
        for (unsigned int __idx_##__object__ = (__array__)->count();                          \
             __idx_##__object__ > 0 && __idx_##__object__ <= (__array__)->count() &&          \
             (((__object__) = (__array__)->objectAtIndex(__idx_##__object__ - 1)), true);     \
             --__idx_##__object__)

// Calls func() on every element cast to elementType; a null or empty array does nothing. The cast
// is a C-style cast, so every element must really be of that type.
#define arrayMakeObjectsPerformSelector(pArray, func, elementType)                           \
    do {                                                                                     \
        if (pArray && pArray->count() > 0) {                                                 \
            cocos2d::CCObject* child;                                                        \
            CCARRAY_FOREACH(pArray, child) {                                                 \
                elementType pNode = (elementType)child;                                      \
                if (pNode) pNode->func();                                                    \
            }                                                                                \
        }                                                                                    \
    } while (0)

// Same walk as above, passing pObject to each call; the pObject expression is evaluated again for
// every element.
#define arrayMakeObjectsPerformSelectorWithObject(pArray, func, pObject, elementType)        \
    do {                                                                                     \
        if (pArray && pArray->count() > 0) {                                                 \
            cocos2d::CCObject* child;                                                        \
            CCARRAY_FOREACH(pArray, child) {                                                 \
                elementType pNode = (elementType)child;                                      \
                if (pNode) pNode->func(pObject);                                             \
            }                                                                                \
        }                                                                                    \
    } while (0)

// An ordered list of retained objects.
class CCArray : public CCObject {
public:
    // Releases every held object.
    ~CCArray();

    static CCArray* create();
    // The arguments must end with a null pointer.
    static CCArray* create(CCObject* pObject, ...);
    static CCArray* createWithObject(CCObject* pObject);
    static CCArray* createWithCapacity(unsigned int capacity);
    static CCArray* createWithArray(CCArray* otherArray);
    static CCArray* createWithContentsOfFile(const char* pFileName);

    // Does nothing, because a new array is already empty.
    bool init() { return true; }
    bool initWithObject(CCObject* pObject);
    bool initWithObjects(CCObject* pObject, ...);
    bool initWithCapacity(unsigned int capacity);
    bool initWithArray(CCArray* otherArray);

    // Sizes are truncated to unsigned int.
    unsigned int count() const { return (unsigned int)m_items.size(); }
    unsigned int capacity() const { return (unsigned int)m_items.capacity(); }
    unsigned int indexOfObject(CCObject* object) const;
    CCObject* objectAtIndex(unsigned int index) const;
    // Returns null when the array is empty.
    CCObject* lastObject() const { return m_items.empty() ? 0 : m_items.back(); }
    CCObject* randomObject() const;
    // Uses pointer identity, through indexOfObject.
    bool containsObject(CCObject* object) const { return indexOfObject(object) != CC_INVALID_INDEX; }
    bool isEqualToArray(CCArray* pOtherArray);

    void addObject(CCObject* object);
    void addObjectsFromArray(CCArray* otherArray);
    void insertObject(CCObject* object, unsigned int index);
    // The bReleaseObj flags default to true; passing false hands the array's reference to the
    // caller, who must release it later.
    void removeLastObject(bool bReleaseObj = true);
    void removeObject(CCObject* object, bool bReleaseObj = true);
    void removeObjectAtIndex(unsigned int index, bool bReleaseObj = true);
    void removeObjectsInArray(CCArray* otherArray);
    void removeAllObjects();
    void fastRemoveObject(CCObject* object);
    void fastRemoveObjectAtIndex(unsigned int index);
    void exchangeObject(CCObject* object1, CCObject* object2);
    void exchangeObjectAtIndex(unsigned int index1, unsigned int index2);
    // The new object is always retained; bReleaseObject only decides whether the replaced one is
    // released.
    void replaceObjectAtIndex(unsigned int uIndex, CCObject* pObject, bool bReleaseObject = true);
    void reverseObjects();
    // Gives back unused capacity; the count is unchanged.
    void reduceMemoryFootprint() { m_items.shrink_to_fit(); }

    CCObject* copyWithZone(CCZone* pZone) override;

    // Direct access for engine internals that sort in place.
    std::vector<CCObject*>& items() { return m_items; }

private:
    // Every pointer added through the array's own calls carries one reference owned by the array;
    // copyWithZone stores copies without an extra retain.
    std::vector<CCObject*> m_items;
};

} // namespace cocos2d

#endif
