#include "CCObject.h"

#include "CCAutoreleasePool.h"

namespace cocos2d {

CCObject* CCCopying::copyWithZone(CCZone*) {
    CCAssert(false, "copyWithZone is not implemented for this class");
    return 0;
}

CCObject::CCObject() : m_nLuaID(0), m_uReference(1), m_uAutoReleaseCount(0) {
    static unsigned int s_uObjectCount = 0;
    m_uID = ++s_uObjectCount;
}

CCObject::~CCObject() {
    // An object deleted directly while still pooled must not be released again.
    if (m_uAutoReleaseCount > 0) CCPoolManager::sharedPoolManager()->removeObject(this);
}

CCObject* CCObject::autorelease() {
    CCPoolManager::sharedPoolManager()->addObject(this);
    return this;
}

CCObject* CCObject::copy() { return copyWithZone(0); }

} // namespace cocos2d
