/*
 * Keeps one shared, lazily created dictionary from animation names to animations. Null names and
 * null animations are ignored rather than stored or looked up, and purging drops the shared
 * instance so that the next request builds an empty one.
 */
#include "CCAnimationCache.h"

#include "CCAnimation.h"

namespace cocos2d {

static CCAnimationCache* s_sharedAnimationCache = 0;

CCAnimationCache* CCAnimationCache::sharedAnimationCache() {
    // Created on the first request and kept until purgeSharedAnimationCache is called.
    if (!s_sharedAnimationCache) s_sharedAnimationCache = new CCAnimationCache();
    return s_sharedAnimationCache;
}

// The pointer is also nulled, so a later sharedAnimationCache call starts a fresh, empty cache.
void CCAnimationCache::purgeSharedAnimationCache() { CC_SAFE_RELEASE_NULL(s_sharedAnimationCache); }

CCAnimationCache::~CCAnimationCache() { CC_SAFE_RELEASE(m_pAnimations); }

void CCAnimationCache::addAnimation(CCAnimation* animation, const char* name) {
    // Adding under a name that is already present replaces the animation stored for it.
    if (animation && name) m_pAnimations->setObject(animation, std::string(name));
}

void CCAnimationCache::removeAnimationByName(const char* name) {
    if (name) m_pAnimations->removeObjectForKey(std::string(name));
}

CCAnimation* CCAnimationCache::animationByName(const char* name) {
    // Returns 0 for a null name as well as for a name that is not in the cache.
    return name ? static_cast<CCAnimation*>(m_pAnimations->objectForKey(std::string(name))) : 0;
}

} // namespace cocos2d
