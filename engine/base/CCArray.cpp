/*
 * Implements a reference-counting array: each stored pointer holds one retain taken when it is
 * added, and removing it releases that reference unless the caller asks otherwise. The create
 * functions hand back an autoreleased array and then run the matching init. Each initWith function
 * empties the array first, so re-initializing an array releases what it held. Index-based calls
 * ignore or clamp out-of-range indices instead of touching memory past the end.
 */
#include "CCArray.h"

#include <algorithm>
#include <cstdarg>

#include "CCFileUtils.h"

namespace cocos2d {

// Releases every held object through removeAllObjects.
CCArray::~CCArray() { removeAllObjects(); }

CCArray* CCArray::create() {
    CCArray* a = new CCArray();
    a->autorelease();
    return a;
}

// The list must end with a null pointer; reading stops at the first null, and a null first
// argument gives an empty array.
CCArray* CCArray::create(CCObject* pObject, ...) {
    CCArray* a = create();
    if (!pObject) return a;
    a->addObject(pObject);
    va_list args;
    va_start(args, pObject);
    for (CCObject* o = va_arg(args, CCObject*); o; o = va_arg(args, CCObject*)) a->addObject(o);
    va_end(args);
    return a;
}

CCArray* CCArray::createWithObject(CCObject* pObject) {
    CCArray* a = create();
    a->initWithObject(pObject);
    return a;
}

CCArray* CCArray::createWithCapacity(unsigned int capacity) {
    CCArray* a = create();
    a->initWithCapacity(capacity);
    return a;
}

CCArray* CCArray::createWithArray(CCArray* otherArray) {
    CCArray* a = create();
    a->initWithArray(otherArray);
    return a;
}

// Only a non-null result is autoreleased, so a file that cannot be read gives null.
CCArray* CCArray::createWithContentsOfFile(const char* pFileName) {
    CCArray* a = CCFileUtils::sharedFileUtils()->createCCArrayWithContentsOfFile(pFileName);
    if (a) a->autorelease();
    return a;
}

bool CCArray::initWithObject(CCObject* pObject) {
    removeAllObjects();
    if (pObject) addObject(pObject);
    return true;
}

bool CCArray::initWithObjects(CCObject* pObject, ...) {
    removeAllObjects();
    if (!pObject) return true;
    addObject(pObject);
    va_list args;
    va_start(args, pObject);
    for (CCObject* o = va_arg(args, CCObject*); o; o = va_arg(args, CCObject*)) addObject(o);
    va_end(args);
    return true;
}

bool CCArray::initWithCapacity(unsigned int capacity) {
    removeAllObjects();
    m_items.reserve(capacity);
    return true;
}

bool CCArray::initWithArray(CCArray* otherArray) {
    removeAllObjects();
    addObjectsFromArray(otherArray);
    return true;
}

unsigned int CCArray::indexOfObject(CCObject* object) const {
    auto it = std::find(m_items.begin(), m_items.end(), object);
    // Compares pointers, not isEqual; the first match wins, and a miss gives CC_INVALID_INDEX.
    return it == m_items.end() ? CC_INVALID_INDEX : (unsigned int)(it - m_items.begin());
}

CCObject* CCArray::objectAtIndex(unsigned int index) const {
    CCAssert(index < m_items.size(), "index out of range in objectAtIndex()");
    // If the assert does not stop the program, an out-of-range index returns null.
    return index < m_items.size() ? m_items[index] : 0;
}

CCObject* CCArray::randomObject() const {
    if (m_items.empty()) return 0;
    // Scales a 0..1 random value to 0..size-1 and rounds to nearest: with 3 items and 0.8, 0.8 * 2
    // + 0.5 = 2.1 gives index 2.
    return m_items[(size_t)(CCRANDOM_0_1() * (m_items.size() - 1) + 0.5f)];
}

bool CCArray::isEqualToArray(CCArray* other) {
    if (!other || other->count() != count()) return false;
    for (unsigned int i = 0; i < count(); ++i)
        if (!m_items[i]->isEqual(other->m_items[i])) return false;
    return true;
}

void CCArray::addObject(CCObject* object) {
    CCAssert(object, "adding a null object to an array");
    // The array's reference is taken before the pointer is stored.
    object->retain();
    m_items.push_back(object);
}

void CCArray::addObjectsFromArray(CCArray* otherArray) {
    if (!otherArray) return;
    // Copy first: the other array may be this one.
    const std::vector<CCObject*> others = otherArray->m_items;
    for (CCObject* o : others) addObject(o);
}

void CCArray::insertObject(CCObject* object, unsigned int index) {
    CCAssert(index <= m_items.size(), "insert index out of range");
    object->retain();
    // The index is clamped to the end, so an index past the size appends.
    m_items.insert(m_items.begin() + std::min<size_t>(index, m_items.size()), object);
}

void CCArray::removeLastObject(bool bReleaseObj) {
    if (m_items.empty()) return;
    removeObjectAtIndex(count() - 1, bReleaseObj);
}

void CCArray::removeObject(CCObject* object, bool bReleaseObj) {
    const unsigned int i = indexOfObject(object);
    if (i != CC_INVALID_INDEX) removeObjectAtIndex(i, bReleaseObj);
}

void CCArray::removeObjectAtIndex(unsigned int index, bool bReleaseObj) {
    if (index >= m_items.size()) return;
    CCObject* o = m_items[index];
    // Erased before release, so if the release destroys the object, the array no longer holds its
    // pointer.
    m_items.erase(m_items.begin() + index);
    if (bReleaseObj) o->release();
}

void CCArray::removeObjectsInArray(CCArray* otherArray) {
    if (!otherArray) return;
    // Copied for the same reason as in addObjectsFromArray; each entry of the other array removes
    // one matching occurrence from this one.
    const std::vector<CCObject*> others = otherArray->m_items;
    for (CCObject* o : others) removeObject(o);
}

void CCArray::removeAllObjects() {
    std::vector<CCObject*> old;
    // The items are swapped out before any release, so a release that reaches back into this array
    // finds it already empty.
    old.swap(m_items);
    for (CCObject* o : old) o->release();
}

// Both fast variants keep the order and release the object, exactly like their plain counterparts.
void CCArray::fastRemoveObject(CCObject* object) { removeObject(object); }

void CCArray::fastRemoveObjectAtIndex(unsigned int index) { removeObjectAtIndex(index); }

void CCArray::exchangeObject(CCObject* object1, CCObject* object2) {
    const unsigned int a = indexOfObject(object1), b = indexOfObject(object2);
    // Swaps only when both objects are present.
    if (a != CC_INVALID_INDEX && b != CC_INVALID_INDEX) exchangeObjectAtIndex(a, b);
}

void CCArray::exchangeObjectAtIndex(unsigned int index1, unsigned int index2) {
    if (index1 < m_items.size() && index2 < m_items.size()) std::swap(m_items[index1], m_items[index2]);
}

void CCArray::replaceObjectAtIndex(unsigned int uIndex, CCObject* pObject, bool bReleaseObject) {
    if (uIndex >= m_items.size()) return;
    // Retained before the old one is released, so replacing an object with itself keeps it alive.
    pObject->retain();
    CCObject* old = m_items[uIndex];
    m_items[uIndex] = pObject;
    if (bReleaseObject) old->release();
}

void CCArray::reverseObjects() { std::reverse(m_items.begin(), m_items.end()); }

CCObject* CCArray::copyWithZone(CCZone*) {
    CCArray* a = new CCArray();
    for (CCObject* o : m_items) {
        CCObject* c = o->copy();
        // Pushed without retain, so the reference from copy() becomes the array's own; the new
        // array is not autoreleased and belongs to the caller.
        a->m_items.push_back(c);
    }
    return a;
}

} // namespace cocos2d
