/*
 * Autorelease pools hold deferred releases: each addObject records one pending release and raises
 * the object's autorelease count, and clearing a pool performs those releases. The pool manager
 * keeps a stack of pools, adds objects to the top one and creates the first one on demand.
 */
#include "CCAutoreleasePool.h"

#include <algorithm>

namespace cocos2d {

void CCAutoreleasePool::addObject(CCObject* pObject) {
    m_objects.push_back(pObject);
    // The same object may be added several times; each entry releases it once.
    ++pObject->m_uAutoReleaseCount;
}

void CCAutoreleasePool::removeObject(CCObject* pObject) {
    // Drops every entry for the object without releasing it.
    for (auto it = m_objects.begin(); it != m_objects.end();) {
        if (*it == pObject) {
            it = m_objects.erase(it);
            --pObject->m_uAutoReleaseCount;
        } else {
            ++it;
        }
    }
}

void CCAutoreleasePool::clear() {
    // Objects released here may autorelease others; those land in a fresh list.
    while (!m_objects.empty()) {
        std::vector<CCObject*> drained;
        drained.swap(m_objects);
        for (CCObject* o : drained) {
            // The count is lowered before release, which may destroy the object.
            --o->m_uAutoReleaseCount;
            o->release();
        }
    }
}

static CCPoolManager* s_poolManager = 0;

CCPoolManager* CCPoolManager::sharedPoolManager() {
    if (!s_poolManager) s_poolManager = new CCPoolManager();
    return s_poolManager;
}

void CCPoolManager::purgePoolManager() { CC_SAFE_DELETE(s_poolManager); }

CCPoolManager::~CCPoolManager() {
    finalize();
    for (CCAutoreleasePool* p : m_pools) delete p;
}

void CCPoolManager::finalize() {
    for (CCAutoreleasePool* p : m_pools) p->clear();
}

void CCPoolManager::push() { m_pools.push_back(new CCAutoreleasePool()); }

void CCPoolManager::pop() {
    if (m_pools.empty()) return;
    m_pools.back()->clear();
    // The bottom pool stays: it is the per-frame pool.
    if (m_pools.size() > 1) {
        delete m_pools.back();
        m_pools.pop_back();
    }
}

CCAutoreleasePool* CCPoolManager::getCurReleasePool() {
    // The bottom pool is created lazily on first use.
    if (m_pools.empty()) push();
    return m_pools.back();
}

void CCPoolManager::addObject(CCObject* pObject) { getCurReleasePool()->addObject(pObject); }

void CCPoolManager::removeObject(CCObject* pObject) {
    for (CCAutoreleasePool* p : m_pools) p->removeObject(pObject);
}

} // namespace cocos2d
