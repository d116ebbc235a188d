/*
 * Registers a layer's touch and keypad delegates with the director's dispatchers, and only while
 * the layer is running. The setters update the flag and register or unregister at once when
 * running. onEnter registers what the flags ask for and onExit removes it. The colour layer keeps
 * colour and opacity in the RGBA node fields and draws one quad over its content size.
 */
#include "CCLayer.h"

#include "CCDirector.h"
#include "CCRenderer.h"

namespace cocos2d {

CCLayer::CCLayer() {
    // Position names the lower-left corner while the centred anchor is still the pivot for
    // rotation and scale.
    m_bIgnoreAnchorPointForPosition = true;
    setAnchorPoint(ccp(0.5f, 0.5f));
}

bool CCLayer::init() {
    // The layer starts window-sized with touch, accelerometer and keypad all off.
    setContentSize(CCDirector::sharedDirector()->getWinSize());
    m_bTouchEnabled = m_bAccelerometerEnabled = m_bKeypadEnabled = false;
    return true;
}

void CCLayer::registerWithTouchDispatcher() {
    CCTouchDispatcher* d = CCDirector::sharedDirector()->getTouchDispatcher();
    // All-at-once mode ignores the touch priority and always registers at 0.
    if (m_eTouchMode == kCCTouchesAllAtOnce) d->addStandardDelegate(this, 0);
    else d->addTargetedDelegate(this, m_nTouchPriority, true);
}

void CCLayer::setTouchEnabled(bool enabled) {
    if (m_bTouchEnabled == enabled) return;
    m_bTouchEnabled = enabled;
    // When the layer is not running only the flag changes; onEnter registers later.
    if (!m_bRunning) return;
    if (enabled) registerWithTouchDispatcher();
    else CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
}

void CCLayer::setTouchMode(ccTouchesMode mode) {
    if (m_eTouchMode == mode) return;
    m_eTouchMode = mode;
    // A new mode only takes effect by dropping the dispatcher entry and adding it again.
    if (m_bTouchEnabled) {
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

void CCLayer::setTouchPriority(int priority) {
    if (m_nTouchPriority == priority) return;
    m_nTouchPriority = priority;
    // The priority is read only at registration, so a running registration is redone.
    if (m_bTouchEnabled) {
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

void CCLayer::setKeypadEnabled(bool enabled) {
    if (m_bKeypadEnabled == enabled) return;
    m_bKeypadEnabled = enabled;
    if (!m_bRunning) return;
    CCKeypadDispatcher* d = CCDirector::sharedDirector()->getKeypadDispatcher();
    if (enabled) d->addDelegate(this);
    else d->removeDelegate(this);
}

void CCLayer::onEnter() {
    // Touch registration happens before the children enter; keypad registration happens after.
    if (m_bTouchEnabled) registerWithTouchDispatcher();
    CCNode::onEnter();
    if (m_bKeypadEnabled) CCDirector::sharedDirector()->getKeypadDispatcher()->addDelegate(this);
}

void CCLayer::onExit() {
    CCDirector* director = CCDirector::sharedDirector();
    // Each delegate is removed only if its flag says it was added.
    if (m_bTouchEnabled) director->getTouchDispatcher()->removeDelegate(this);
    if (m_bKeypadEnabled) director->getKeypadDispatcher()->removeDelegate(this);
    CCNode::onExit();
}

bool CCLayer::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) {
    CC_UNUSED_PARAM(pTouch);
    CC_UNUSED_PARAM(pEvent);
    // The default claims every touch by returning true, and logs so that subclasses override it.
    CCLog("cocos2d: CCLayer#ccTouchBegan: a targeted layer should override ccTouchBegan");
    return true;
}

// ---- CCLayerColor ----------------------------------------------------------

CCLayerColor::CCLayerColor() : m_tBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA} {}

CCLayerColor* CCLayerColor::create(const ccColor4B& color, GLfloat width, GLfloat height) {
    CCLayerColor* l = new CCLayerColor();
    if (l->initWithColor(color, width, height)) {
        l->autorelease();
        return l;
    }
    // On a failed init the object, never autoreleased, is deleted and null returned.
    delete l;
    return 0;
}

CCLayerColor* CCLayerColor::create(const ccColor4B& color) {
    CCLayerColor* l = new CCLayerColor();
    if (l->initWithColor(color)) {
        l->autorelease();
        return l;
    }
    delete l;
    return 0;
}

// Plain init gives a window-sized layer of fully transparent black.
bool CCLayerColor::init() { return initWithColor(ccc4(0, 0, 0, 0)); }

bool CCLayerColor::initWithColor(const ccColor4B& color) {
    const CCSize s = CCDirector::sharedDirector()->getWinSize();
    return initWithColor(color, s.width, s.height);
}

bool CCLayerColor::initWithColor(const ccColor4B& color, GLfloat w, GLfloat h) {
    if (!CCLayerRGBA::init()) return false;
    // The blend is set again so that re-initialising restores standard alpha blending.
    m_tBlendFunc = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    _displayedColor = _realColor = ccc3(color.r, color.g, color.b);
    _displayedOpacity = _realOpacity = color.a;
    setContentSize(CCSize(w, h));
    return true;
}

void CCLayerColor::draw() {
    const float w = m_obContentSize.width, h = m_obContentSize.height;
    const ccColor4B c = ccc4(_displayedColor.r, _displayedColor.g, _displayedColor.b, _displayedOpacity);
    // Corners run top-left, bottom-left, top-right, bottom-right in content points, so the quad
    // covers (0,0) to (w,h).
    const ccV3F_C4B_T2F_Quad quad = {
        {{0, h, 0}, c, {0, 0}}, {{0, 0, 0}, c, {0, 1}}, {{w, h, 0}, c, {1, 0}}, {{w, 0, 0}, c, {1, 1}}};
    CCRenderer::sharedRenderer()->drawQuad(quad, 0, m_tBlendFunc);
}


} // namespace cocos2d
