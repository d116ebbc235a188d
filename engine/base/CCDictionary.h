/*
 * Declares a dictionary that maps text or integer keys to objects, and the entry type it stores.
 * Each entry lives once in m_elements, which keeps insertion order, and m_byStr or m_byInt point
 * at those same entries for lookup by key. CCDICT_FOREACH walks m_elements through count() and
 * elementAt(). m_eDictType records which key kind the dictionary is using, and the private store
 * template takes that kind along with the key.
 */
#ifndef VELKOR_ENGINE_CCDICTIONARY_H
#define VELKOR_ENGINE_CCDICTIONARY_H

#include <string>
#include <unordered_map>
#include <vector>

#include "CCArray.h"
#include "CCString.h"

namespace cocos2d {

// One key/object pair; only CCDictionary can set its fields, through the friend declaration.
class CCDictElement {
public:
    // The pointer stays valid only while this element exists and its key text is unchanged.
    const char* getStrKey() const { return m_strKey.c_str(); }
    intptr_t getIntKey() const { return m_iKey; }
    CCObject* getObject() const { return m_pObject; }

private:
    friend class CCDictionary;
    std::string m_strKey;
    intptr_t m_iKey = 0;
    CCObject* m_pObject = 0;
};

// Walks the elements in insertion order.
#define CCDICT_FOREACH(__dict__, __el__)                                                    \
    if (__dict__)                                                                           \
        for (unsigned int __idx_##__el__ = 0; __idx_##__el__ < (__dict__)->count() &&      \
                                              ((__el__) = (__dict__)->elementAt(__idx_##__el__)); \
             ++__idx_##__el__)

// A map from text or integer keys (one kind per dictionary) to retained objects.
class CCDictionary : public CCObject {
public:
    ~CCDictionary();

    static CCDictionary* create();
    static CCDictionary* createWithDictionary(CCDictionary* srcDict);
    static CCDictionary* createWithContentsOfFile(const char* pFileName);
    static CCDictionary* createWithContentsOfFileThreadSafe(const char* pFileName);

    unsigned int count() const { return (unsigned int)m_elements.size(); }
    CCArray* allKeys();
    CCArray* allKeysForObject(CCObject* object);

    CCObject* objectForKey(const std::string& key);
    CCObject* objectForKey(intptr_t key);
    // The value as text; an empty string when the key is missing or not text.
    const CCString* valueForKey(const std::string& key);
    const CCString* valueForKey(intptr_t key);

    void setObject(CCObject* pObject, const std::string& key);
    void setObject(CCObject* pObject, intptr_t key);
    void removeObjectForKey(const std::string& key);
    void removeObjectForKey(intptr_t key);
    void removeObjectsForKeys(CCArray* pKeyArray);
    void removeObjectForElememt(CCDictElement* pElement);
    void removeAllObjects();
    CCObject* randomObject();
    bool writeToFile(const char* fullPath);

    // An index past the end gives null, so the assignment in CCDICT_FOREACH also ends the loop.
    // With three elements, index 3 returns 0.
    CCDictElement* elementAt(unsigned int index) const {
        return index < m_elements.size() ? m_elements[index] : 0;
    }
    CCObject* copyWithZone(CCZone* pZone) override;

    enum CCDictType { kCCDictUnknown = 0, kCCDictStr, kCCDictInt };
    // Starts as kCCDictUnknown before any key kind has been recorded.
    CCDictType m_eDictType = kCCDictUnknown;

private:
    CCDictElement* find(const std::string& key) const;
    CCDictElement* find(intptr_t key) const;
    // A single template covers both key kinds; the caller passes the matching kind.
    template <class Key>
    void store(CCObject* pObject, const Key& key, CCDictType kind);
    void insert(CCDictElement* e);
    void erase(CCDictElement* e);
    const CCString* textOf(CCDictElement* e);

    // Holds the entries in the order that CCDICT_FOREACH visits them.
    std::vector<CCDictElement*> m_elements;
    // The two maps index the same element pointers as m_elements, by text key or by integer key.
    std::unordered_map<std::string, CCDictElement*> m_byStr;
    std::unordered_map<intptr_t, CCDictElement*> m_byInt;
};

} // namespace cocos2d

#endif
