/*
 * Declares one animation frame, which pairs a sprite frame with delay units and optional user
 * info, and the animation that holds an array of such frames. The animation has a time per unit, a
 * loop count and a restore-original-frame flag. The setters that store object pointers are defined
 * out of line, and each destructor releases what they hold.
 */
#ifndef VELKOR_ENGINE_CCANIMATION_H
#define VELKOR_ENGINE_CCANIMATION_H

#include "CCArray.h"
#include "CCDictionary.h"
#include "CCGeometry.h"

namespace cocos2d {

class CCSpriteFrame;
class CCTexture2D;

// One frame of an animation: a sprite frame shown for a number of delay units.
class CCAnimationFrame : public CCObject {
public:
    ~CCAnimationFrame();
    bool initWithSpriteFrame(CCSpriteFrame* spriteFrame, float delayUnits, CCDictionary* userInfo);

    CCSpriteFrame* getSpriteFrame() { return m_pSpriteFrame; }
    void setSpriteFrame(CCSpriteFrame* frame);
    float getDelayUnits() { return m_fDelayUnits; }
    void setDelayUnits(float units) { m_fDelayUnits = units; }
    CCDictionary* getUserInfo() { return m_pUserInfo; }
    void setUserInfo(CCDictionary* info);
    CCObject* copyWithZone(CCZone* pZone) override;

private:
    CCSpriteFrame* m_pSpriteFrame = 0;
    // A frame made without an explicit value counts as one delay unit.
    float m_fDelayUnits = 1;
    CCDictionary* m_pUserInfo = 0;
};

// Frames with a time per delay unit; the whole lasts total units x delay per unit, times loops.
class CCAnimation : public CCObject {
public:
    ~CCAnimation();
    static CCAnimation* create();
    // The delay defaults to 0, so an animation created without one has a duration of 0 until
    // setDelayPerUnit is called.
    static CCAnimation* createWithSpriteFrames(CCArray* arrayOfSpriteFrameNames, float delay = 0.0f);
    static CCAnimation* create(CCArray* arrayOfAnimationFrameNames, float delayPerUnit, unsigned int loops = 1);

    // Gives an empty animation with no frames and a delay of 0.
    bool init() { return initWithSpriteFrames(0, 0); }
    bool initWithSpriteFrames(CCArray* pFrames, float delay = 0.0f);
    bool initWithAnimationFrames(CCArray* arrayOfAnimationFrames, float delayPerUnit, unsigned int loops);

    void addSpriteFrame(CCSpriteFrame* pFrame);
    void addSpriteFrameWithFileName(const char* pszFileName);
    void addSpriteFrameWithTexture(CCTexture2D* pobTexture, const CCRect& rect);

    float getTotalDelayUnits() { return m_fTotalDelayUnits; }
    float getDelayPerUnit() { return m_fDelayPerUnit; }
    void setDelayPerUnit(float delay) { m_fDelayPerUnit = delay; }
    // Multiplies the total units by the delay per unit; m_uLoops is not part of the product. For
    // example, 8 units at 0.05 give 0.4.
    float getDuration() { return m_fTotalDelayUnits * m_fDelayPerUnit; }
    CCArray* getFrames() { return m_pFrames; }
    void setFrames(CCArray* frames);
    bool getRestoreOriginalFrame() { return m_bRestoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { m_bRestoreOriginalFrame = restore; }
    unsigned int getLoops() { return m_uLoops; }
    void setLoops(unsigned int loops) { m_uLoops = loops; }
    CCObject* copyWithZone(CCZone* pZone) override;

private:
    // This is updated only by setFrames and addSpriteFrame. Changing a frame's delay units after
    // it has been added leaves the total stale until setFrames runs again.
    float m_fTotalDelayUnits = 0;
    float m_fDelayPerUnit = 0;
    CCArray* m_pFrames = 0;
    bool m_bRestoreOriginalFrame = false;
    // The default of one loop matches what initWithSpriteFrames sets.
    unsigned int m_uLoops = 1;
};

} // namespace cocos2d

#endif
