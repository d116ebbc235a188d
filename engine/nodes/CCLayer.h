#ifndef VELKOR_ENGINE_CCLAYER_H
#define VELKOR_ENGINE_CCLAYER_H

#include "CCAccelerometerDelegate.h"
#include "CCKeypadDispatcher.h"
#include "CCNode.h"
#include "CCTouchDelegateProtocol.h"
#include "CCTouchDispatcher.h"

namespace cocos2d {

// A full-window node that can take touches and the keypad. Touch and keypad
// registration follows the stage: it is made on entering and dropped on leaving.
class CCLayer : public CCNode, public CCTouchDelegate, public CCAccelerometerDelegate, public CCKeypadDelegate {
public:
    CCLayer();
    CREATE_FUNC(CCLayer);
    bool init() override;

    void onEnter() override;
    void onExit() override;

    bool ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) override;

    // Registers this layer: targeted (swallowing, at the touch priority) in
    // one-by-one mode, standard at priority 0 otherwise.
    virtual void registerWithTouchDispatcher();

    virtual bool isTouchEnabled() { return m_bTouchEnabled; }
    virtual void setTouchEnabled(bool value);
    virtual void setTouchMode(ccTouchesMode mode);
    virtual int getTouchMode() { return m_eTouchMode; }
    virtual void setTouchPriority(int priority);
    virtual int getTouchPriority() { return m_nTouchPriority; }
    virtual bool isAccelerometerEnabled() { return m_bAccelerometerEnabled; }
    virtual void setAccelerometerEnabled(bool value) { m_bAccelerometerEnabled = value; }
    virtual bool isKeypadEnabled() { return m_bKeypadEnabled; }
    virtual void setKeypadEnabled(bool value);

protected:
    bool m_bTouchEnabled = false;
    bool m_bAccelerometerEnabled = false;
    bool m_bKeypadEnabled = false;

private:
    int m_nTouchPriority = 0;
    ccTouchesMode m_eTouchMode = kCCTouchesAllAtOnce;
};

class CCLayerRGBA : public CCRGBANode<CCLayer> {
public:
    CREATE_FUNC(CCLayerRGBA);
};

// A layer filled with one colour.
class CCLayerColor : public CCLayerRGBA, public CCBlendProtocol {
public:
    CCLayerColor();
    CREATE_FUNC(CCLayerColor);
    static CCLayerColor* create(const ccColor4B& color, GLfloat width, GLfloat height);
    static CCLayerColor* create(const ccColor4B& color);

    bool init() override;
    virtual bool initWithColor(const ccColor4B& color, GLfloat width, GLfloat height);
    virtual bool initWithColor(const ccColor4B& color);

    void draw() override;
    void changeWidthAndHeight(GLfloat w, GLfloat h) { setContentSize(CCSize(w, h)); }
    void changeWidth(GLfloat w) { setContentSize(CCSize(w, m_obContentSize.height)); }
    void changeHeight(GLfloat h) { setContentSize(CCSize(m_obContentSize.width, h)); }

    void setBlendFunc(ccBlendFunc blendFunc) override { m_tBlendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() override { return m_tBlendFunc; }

protected:
    ccBlendFunc m_tBlendFunc;
};

} // namespace cocos2d

#endif
