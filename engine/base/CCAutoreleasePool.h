#ifndef VELKOR_ENGINE_CCAUTORELEASEPOOL_H
#define VELKOR_ENGINE_CCAUTORELEASEPOOL_H

#include <vector>

#include "CCObject.h"

namespace cocos2d {

// Holds one reference per autorelease call until it is cleared.
class CCAutoreleasePool : public CCObject {
public:
    void addObject(CCObject* pObject);
    void removeObject(CCObject* pObject);
    void clear();
    unsigned int count() const { return (unsigned int)m_objects.size(); }

private:
    std::vector<CCObject*> m_objects;
};

// The stack of pools; the director pops (drains) the current pool every frame.
class CCPoolManager {
public:
    static CCPoolManager* sharedPoolManager();
    static void purgePoolManager();

    void push();
    void pop();
    void finalize();
    void addObject(CCObject* pObject);
    void removeObject(CCObject* pObject);
    CCAutoreleasePool* getCurReleasePool();

private:
    CCPoolManager() = default;
    ~CCPoolManager();
    std::vector<CCAutoreleasePool*> m_pools;
};

} // namespace cocos2d

#endif
