/*
 * Declares the singleton name-to-animation cache, which can only be built through
 * sharedAnimationCache.
 */
#ifndef VELKOR_ENGINE_CCANIMATIONCACHE_H
#define VELKOR_ENGINE_CCANIMATIONCACHE_H

#include "CCDictionary.h"

namespace cocos2d {

class CCAnimation;

// Animations by name.
class CCAnimationCache : public CCObject {
public:
    static CCAnimationCache* sharedAnimationCache();
    static void purgeSharedAnimationCache();
    ~CCAnimationCache();

    void addAnimation(CCAnimation* animation, const char* name);
    void removeAnimationByName(const char* name);
    CCAnimation* animationByName(const char* name);

private:
    // The private constructor keeps sharedAnimationCache as the only way to make a cache. The
    // dictionary made here is released in the destructor.
    CCAnimationCache() : m_pAnimations(new CCDictionary()) {}
    CCDictionary* m_pAnimations;
};

} // namespace cocos2d

#endif
