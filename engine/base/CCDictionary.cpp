/*
 * Implements a retaining dictionary whose keys are either all strings or all integers. Elements
 * sit in a vector that fixes the order of allKeys and randomObject, and a map for each key kind
 * points at the same elements for lookup. insert and erase keep the vector and the active map in
 * step. The key kind stays unknown until the first successful setObject, and calls with a key of
 * the other kind find nothing.
 */
#include "CCDictionary.h"

#include <algorithm>
#include <type_traits>

#include "CCFileUtils.h"
#include "CCNumber.h"

namespace cocos2d {

CCDictionary::~CCDictionary() { removeAllObjects(); }

CCDictionary* CCDictionary::create() {
    CCDictionary* d = new CCDictionary();
    d->autorelease();
    return d;
}

CCDictionary* CCDictionary::createWithDictionary(CCDictionary* srcDict) {
    // srcDict must not be null; the result is autoreleased.
    CCDictionary* d = static_cast<CCDictionary*>(srcDict->copy());
    d->autorelease();
    return d;
}

// Only a non-null result is autoreleased; the ThreadSafe variant leaves releasing to the caller.
CCDictionary* CCDictionary::createWithContentsOfFile(const char* pFileName) {
    CCDictionary* d = createWithContentsOfFileThreadSafe(pFileName);
    if (d) d->autorelease();
    return d;
}

CCDictionary* CCDictionary::createWithContentsOfFileThreadSafe(const char* pFileName) {
    return CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(pFileName);
}

CCArray* CCDictionary::allKeys() {
    // Returns null rather than an empty array when there are no elements; keys come back in
    // insertion order as CCString or CCInteger.
    if (m_elements.empty()) return 0;
    CCArray* keys = CCArray::createWithCapacity(count());
    for (CCDictElement* e : m_elements) {
        if (m_eDictType == kCCDictStr) keys->addObject(CCString::create(e->m_strKey));
        else keys->addObject(CCInteger::create((int)e->m_iKey));
    }
    return keys;
}

CCArray* CCDictionary::allKeysForObject(CCObject* object) {
    CCArray* keys = CCArray::create();
    for (CCDictElement* e : m_elements) {
        // Matches stored values with isEqual, not pointer identity; the result is null when
        // nothing matches.
        if (!e->m_pObject->isEqual(object)) continue;
        if (m_eDictType == kCCDictStr) keys->addObject(CCString::create(e->m_strKey));
        else keys->addObject(CCInteger::create((int)e->m_iKey));
    }
    return keys->count() ? keys : 0;
}

CCDictElement* CCDictionary::find(const std::string& key) const {
    auto it = m_byStr.find(key);
    return it == m_byStr.end() ? 0 : it->second;
}

CCDictElement* CCDictionary::find(intptr_t key) const {
    auto it = m_byInt.find(key);
    return it == m_byInt.end() ? 0 : it->second;
}

CCObject* CCDictionary::objectForKey(const std::string& key) {
    // An unknown kind falls through: the empty maps find nothing and no message is logged.
    if (m_eDictType == kCCDictInt) {
        CCLog("CCDictionary: asked for text key \"%s\" in a dictionary of integer keys", key.c_str());
        return 0;
    }
    CCDictElement* e = find(key);
    return e ? e->m_pObject : 0;
}

CCObject* CCDictionary::objectForKey(intptr_t key) {
    if (m_eDictType == kCCDictStr) {
        CCLog("CCDictionary: asked for integer key %ld in a dictionary of text keys", (long)key);
        return 0;
    }
    CCDictElement* e = find(key);
    return e ? e->m_pObject : 0;
}

const CCString* CCDictionary::textOf(CCDictElement* e) {
    CCString* s = e ? dynamic_cast<CCString*>(e->m_pObject) : 0;
    // Missing keys, wrong kinds and non-string values all give an autoreleased empty CCString,
    // never null.
    return s ? s : CCString::create("");
}

const CCString* CCDictionary::valueForKey(const std::string& key) {
    return textOf(m_eDictType == kCCDictInt ? 0 : find(key));
}

const CCString* CCDictionary::valueForKey(intptr_t key) {
    return textOf(m_eDictType == kCCDictStr ? 0 : find(key));
}

void CCDictionary::insert(CCDictElement* e) {
    m_elements.push_back(e);
    // store only calls insert for keys not yet present, so each key has exactly one element.
    if (m_eDictType == kCCDictStr) m_byStr[e->m_strKey] = e;
    else m_byInt[e->m_iKey] = e;
}

void CCDictionary::erase(CCDictElement* e) {
    // The element must be in the vector; removeObjectForElememt checks that before calling here.
    m_elements.erase(std::find(m_elements.begin(), m_elements.end(), e));
    if (m_eDictType == kCCDictStr) m_byStr.erase(e->m_strKey);
    else m_byInt.erase(e->m_iKey);
    // The value's reference is released and the element deleted, so e must not be used afterwards.
    e->m_pObject->release();
    delete e;
}

// The first key decides the dictionary's kind; a key of the other kind is refused.
template <class Key>
void CCDictionary::store(CCObject* pObject, const Key& key, CCDictType kind) {
    CCAssert(pObject, "setting a null object in a dictionary");
    if (m_eDictType == kCCDictUnknown) m_eDictType = kind;
    if (m_eDictType != kind) {
        CCLog("CCDictionary: a key of the other kind is refused");
        return;
    }
    // Retained before any release, so storing the object already held under the key keeps it
    // alive. A refused key takes no reference.
    pObject->retain();
    if (CCDictElement* e = find(key)) {
        e->m_pObject->release();
        e->m_pObject = pObject;
        return;
    }
    // New keys are appended, which sets their place in allKeys order.
    CCDictElement* e = new CCDictElement();
    // if constexpr picks the key field at compile time, so each instantiation assigns only the
    // member of its own key type.
    if constexpr (std::is_same_v<Key, std::string>) e->m_strKey = key;
    else e->m_iKey = key;
    e->m_pObject = pObject;
    insert(e);
}

void CCDictionary::setObject(CCObject* pObject, const std::string& key) { store(pObject, key, kCCDictStr); }
void CCDictionary::setObject(CCObject* pObject, intptr_t key) { store(pObject, key, kCCDictInt); }

void CCDictionary::removeObjectForKey(const std::string& key) {
    // A dictionary of unknown kind has nothing to remove.
    if (m_eDictType != kCCDictStr) return;
    if (CCDictElement* e = find(key)) erase(e);
}

void CCDictionary::removeObjectForKey(intptr_t key) {
    if (m_eDictType != kCCDictInt) return;
    if (CCDictElement* e = find(key)) erase(e);
}

void CCDictionary::removeObjectsForKeys(CCArray* pKeyArray) {
    CCObject* key = 0;
    CCARRAY_FOREACH(pKeyArray, key) {
        // Keys that are neither CCString nor CCInteger are skipped; a key of the other kind is
        // ignored by removeObjectForKey.
        if (CCString* s = dynamic_cast<CCString*>(key)) removeObjectForKey(s->m_sString);
        else if (CCInteger* i = dynamic_cast<CCInteger*>(key)) removeObjectForKey((intptr_t)i->getValue());
    }
}

void CCDictionary::removeObjectForElememt(CCDictElement* pElement) {
    if (pElement && std::find(m_elements.begin(), m_elements.end(), pElement) != m_elements.end())
        erase(pElement);
}

void CCDictionary::removeAllObjects() {
    std::vector<CCDictElement*> old;
    // The containers are emptied before any release, so a release that reaches back into this
    // dictionary finds it empty.
    old.swap(m_elements);
    m_byStr.clear();
    m_byInt.clear();
    for (CCDictElement* e : old) {
        e->m_pObject->release();
        delete e;
    }
}

CCObject* CCDictionary::randomObject() {
    if (m_elements.empty()) return 0;
    // Same rounding as CCArray::randomObject: with 3 elements and 0.2, 0.2 * 2 + 0.5 = 0.9 gives
    // index 0.
    return m_elements[(size_t)(CCRANDOM_0_1() * (m_elements.size() - 1) + 0.5f)]->m_pObject;
}

bool CCDictionary::writeToFile(const char* fullPath) {
    return CCFileUtils::sharedFileUtils()->writeToFile(this, fullPath);
}

CCObject* CCDictionary::copyWithZone(CCZone*) {
    CCDictionary* d = new CCDictionary();
    // The kind is copied first, so even an empty source passes its kind on.
    d->m_eDictType = m_eDictType;
    for (CCDictElement* e : m_elements) {
        CCObject* c = e->m_pObject->copy();
        if (m_eDictType == kCCDictStr) d->setObject(c, e->m_strKey);
        else d->setObject(c, e->m_iKey);
        // setObject took its own reference, so the one from copy() is dropped here; the new
        // dictionary itself is not autoreleased.
        c->release();
    }
    return d;
}

} // namespace cocos2d
