/*
 * Builds animations out of sprite frames, each of which is shown for a number of delay units. A
 * CCAnimationFrame holds a sprite frame and an optional user-info dictionary, and its destructor
 * releases both. A CCAnimation keeps an array of those frames together with a running total of
 * their delay units. setFrames recomputes the total from scratch, and addSpriteFrame adds exactly
 * 1 to it, so the total stays in step as long as frames are added through these two paths.
 */
#include "CCAnimation.h"

#include "CCSpriteFrame.h"
#include "CCTextureCache.h"

namespace cocos2d {

CCAnimationFrame::~CCAnimationFrame() {
    CC_SAFE_RELEASE(m_pSpriteFrame);
    CC_SAFE_RELEASE(m_pUserInfo);
}

bool CCAnimationFrame::initWithSpriteFrame(CCSpriteFrame* spriteFrame, float delayUnits, CCDictionary* userInfo) {
    // This always succeeds, and passing a null frame or null user info is accepted as is.
    setSpriteFrame(spriteFrame);
    setUserInfo(userInfo);
    m_fDelayUnits = delayUnits;
    return true;
}

void CCAnimationFrame::setSpriteFrame(CCSpriteFrame* frame) { ccAssignRetained(m_pSpriteFrame, frame); }
void CCAnimationFrame::setUserInfo(CCDictionary* info) { ccAssignRetained(m_pUserInfo, info); }

CCObject* CCAnimationFrame::copyWithZone(CCZone*) {
    CCAnimationFrame* copy = new CCAnimationFrame();
    // The sprite frame is deep-copied, but the user-info dictionary is shared with the original.
    CCSpriteFrame* frame = static_cast<CCSpriteFrame*>(m_pSpriteFrame->copy());
    copy->initWithSpriteFrame(frame, m_fDelayUnits, m_pUserInfo);
    // The reference owned from copy() is dropped once the new animation frame holds the sprite
    // frame through its setter.
    frame->release();
    return copy;
}

CCAnimation::~CCAnimation() { CC_SAFE_RELEASE(m_pFrames); }

CCAnimation* CCAnimation::create() { return ccCreate<CCAnimation>([](CCAnimation* a) { return a->init(); }); }

CCAnimation* CCAnimation::createWithSpriteFrames(CCArray* frames, float delay) {
    return ccCreate<CCAnimation>([&](CCAnimation* a) { return a->initWithSpriteFrames(frames, delay); });
}

CCAnimation* CCAnimation::create(CCArray* arrayOfAnimationFrameNames, float delayPerUnit, unsigned int loops) {
    return ccCreate<CCAnimation>(
        [&](CCAnimation* a) { return a->initWithAnimationFrames(arrayOfAnimationFrameNames, delayPerUnit, loops); });
}

bool CCAnimation::initWithSpriteFrames(CCArray* pFrames, float delay) {
    // Frames built from plain sprite frames always play once, each for one delay unit. For
    // example, 4 frames with a delay of 0.1 give 4 units and a duration of 0.4.
    m_uLoops = 1;
    m_fDelayPerUnit = delay;
    setFrames(CCArray::create());
    CCObject* o = 0;
    CCARRAY_FOREACH(pFrames, o) addSpriteFrame(static_cast<CCSpriteFrame*>(o));
    return true;
}

bool CCAnimation::initWithAnimationFrames(CCArray* arrayOfAnimationFrames, float delayPerUnit, unsigned int loops) {
    m_fDelayPerUnit = delayPerUnit;
    m_uLoops = loops;
    // The new array holds the same CCAnimationFrame objects as the caller's array, so changing a
    // frame changes it in both places.
    setFrames(CCArray::createWithArray(arrayOfAnimationFrames));
    return true;
}

void CCAnimation::setFrames(CCArray* frames) {
    ccAssignRetained(m_pFrames, frames);
    m_fTotalDelayUnits = 0;
    CCObject* o = 0;
    // Sums every frame's delay units; for example, frames of 1, 2 and 0.5 units give 3.5.
    CCARRAY_FOREACH(m_pFrames, o) m_fTotalDelayUnits += static_cast<CCAnimationFrame*>(o)->getDelayUnits();
}

void CCAnimation::addSpriteFrame(CCSpriteFrame* pFrame) {
    // m_pFrames must already exist, which every init path ensures by calling setFrames first.
    CCAnimationFrame* f = new CCAnimationFrame();
    f->initWithSpriteFrame(pFrame, 1.0f, 0);
    m_pFrames->addObject(f);
    // After addObject, the array is the only holder of the new frame.
    f->release();
    // The increment matches the delay unit of 1 given to the frame on the line above.
    m_fTotalDelayUnits++;
}

void CCAnimation::addSpriteFrameWithFileName(const char* pszFileName) {
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(pszFileName);
    CCRect rect;
    // The rect starts at the origin and has the texture's content size, so the whole image becomes
    // one frame.
    rect.size = texture->getContentSize();
    addSpriteFrame(CCSpriteFrame::createWithTexture(texture, rect));
}

void CCAnimation::addSpriteFrameWithTexture(CCTexture2D* pobTexture, const CCRect& rect) {
    addSpriteFrame(CCSpriteFrame::createWithTexture(pobTexture, rect));
}

CCObject* CCAnimation::copyWithZone(CCZone*) {
    CCAnimation* copy = new CCAnimation();
    // The frame array is rebuilt, but the frame objects themselves are shared, and the delay total
    // is recomputed by setFrames.
    copy->initWithAnimationFrames(m_pFrames, m_fDelayPerUnit, m_uLoops);
    copy->setRestoreOriginalFrame(m_bRestoreOriginalFrame);
    return copy;
}

} // namespace cocos2d
