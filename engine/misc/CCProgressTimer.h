#ifndef VELKOR_ENGINE_CCPROGRESSTIMER_H
#define VELKOR_ENGINE_CCPROGRESSTIMER_H

#include "CCActionInterval.h"
#include "CCNode.h"

#include <vector>

namespace cocos2d {

class CCSprite;

enum CCProgressTimerType { kCCProgressTimerTypeRadial, kCCProgressTimerTypeBar };

// Shows the part of a sprite that a percentage (0 to 100) uncovers.
// Radial: a sweep clockwise from twelve o'clock around the midpoint
// (counter-clockwise when reversed). Bar: a rectangle that grows out of the
// midpoint along the axes whose bar change rate is 1 (an axis at rate 0
// stays whole); a midpoint at an edge grows from that edge.
// Midpoint and rates are fractions of the sprite (0..1 each).
class CCProgressTimer : public CCNodeRGBA {
public:
    CCProgressTimer();
    ~CCProgressTimer() override;
    static CCProgressTimer* create(CCSprite* sprite);
    bool initWithSprite(CCSprite* sprite);

    CCProgressTimerType getType() { return m_eType; }
    void setType(CCProgressTimerType type);
    float getPercentage() { return m_fPercentage; }
    void setPercentage(float percentage);
    CCSprite* getSprite() { return m_pSprite; }
    void setSprite(CCSprite* sprite);
    bool isReverseDirection() { return m_bReverseDirection; }
    void setReverseDirection(bool reverse) { m_bReverseDirection = reverse; }
    void setReverseProgress(bool reverse);
    CCPoint getMidpoint() { return m_tMidpoint; }
    void setMidpoint(CCPoint midpoint);
    CCPoint getBarChangeRate() { return m_tBarChangeRate; }
    void setBarChangeRate(CCPoint rate) { m_tBarChangeRate = rate; updateProgress(); }

    void setAnchorPoint(const CCPoint& anchor) override;
    void setColor(const ccColor3B& color) override;
    const ccColor3B& getColor() override;
    GLubyte getOpacity() override;
    void setOpacity(GLubyte opacity) override;
    void draw() override;

    // The drawn outline as fractions of the sprite, for tests and hit checks:
    // radial: the fan (midpoint first); bar: the rectangles' corners.
    const std::vector<CCPoint>& getShapePoints() const { return m_shape; }

protected:
    void updateProgress();
    void updateBar();
    void updateRadial();
    ccTex2F textureCoordFromAlphaPoint(CCPoint alpha);
    ccVertex2F vertexFromAlphaPoint(CCPoint alpha);

    CCProgressTimerType m_eType = kCCProgressTimerTypeRadial;
    float m_fPercentage = 0;
    CCSprite* m_pSprite = nullptr;
    CCPoint m_tMidpoint;
    CCPoint m_tBarChangeRate;
    bool m_bReverseDirection = false;
    std::vector<CCPoint> m_shape;   // alpha points of the triangles to draw, three by three
};

// Runs a progress timer's percentage to a value (from its current one;
// a timer standing at 100 starts from 0, so a full bar runs again).
class CCProgressTo : public CCActionInterval {
public:
    static CCProgressTo* create(float duration, float percent);
    bool initWithDuration(float duration, float percent);
    CCObject* copyWithZone(CCZone* zone) override;
    void startWithTarget(CCNode* target) override;
    void update(float time) override;

protected:
    float m_fTo = 0;
    float m_fFrom = 0;
};

// Runs a progress timer's percentage from one value to another.
class CCProgressFromTo : public CCActionInterval {
public:
    static CCProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    bool initWithDuration(float duration, float fromPercentage, float toPercentage);
    CCObject* copyWithZone(CCZone* zone) override;
    CCActionInterval* reverse() override;
    void startWithTarget(CCNode* target) override;
    void update(float time) override;

protected:
    float m_fTo = 0;
    float m_fFrom = 0;
};

} // namespace cocos2d

#endif
