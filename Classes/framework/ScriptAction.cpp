/*
 * Builds and runs key-frame actions. create fills the frames and frame time through
 * initWithFrames, and the duration is the frame count times the frame time. update maps the
 * elapsed fraction to one frame. It sets position from the saved start point plus that frame's
 * offset, then rotation and scales, then calls the subclass's opacity hook. The three subclasses
 * differ only in how they hold the target and whether, and how, they apply opacity.
 */
#include "framework/CreateNode.h"
#include "framework/ScriptAction.h"

#include "CCNode.h"
#include "CCProtocols.h"
#include "CCSprite.h"

namespace velkor {

namespace {

template <class T>
T* createScript(const std::vector<SCRIPT_DATA>& frames, float frameTime) {
    return velkor::createNodeWith<T>(&T::initWithFrames, frames, frameTime);
}

}  // namespace

bool CScriptAction::initWithFrames(const std::vector<SCRIPT_DATA>& list, float time) {
    frameTime = time;
    frames = list;
    // With 8 frames at 0.05 s the action lasts 0.4 s; an empty list gives zero duration, and
    // update then does nothing.
    return initWithDuration(static_cast<float>(frames.size()) * frameTime);
}

cocos2d::CCObject* CScriptAction::copyWithZone(cocos2d::CCZone* zone) {
    cocos2d::CCZone own(nullptr);
    // Without a zone object, createEmpty supplies a blank instance of the same subclass, so the
    // copy keeps its concrete type before the frames are loaded into it.
    if (!zone || !zone->m_pCopyObject) {
        own.m_pCopyObject = createEmpty();
        zone = &own;
    }
    CScriptAction* copy = static_cast<CScriptAction*>(cocos2d::CCActionInterval::copyWithZone(zone));
    copy->initWithFrames(frames, frameTime);
    return copy;
}

void CScriptAction::startWithTarget(cocos2d::CCNode* target) {
    if (getScriptTarget()) return;
    cocos2d::CCActionInterval::startWithTarget(target);
    setScriptTarget(target);
    startPosition = target->getPosition();
}

void CScriptAction::update(float t) {
    const int n = static_cast<int>(frames.size());
    cocos2d::CCNode* target = getScriptTarget();
    if (n == 0 || !target) return;
    // The index is the truncated fraction times the count: t = 0.5 over 8 frames gives frame 4,
    // and t = 1 gives 8, which is clamped to the last frame, 7.
    int i = static_cast<int>(t * static_cast<float>(n));
    if (i >= n) i = n - 1;
    if (i < 0) i = 0;
    const SCRIPT_DATA& f = frames[i];
    target->setPosition(cocos2d::ccp(startPosition.x + f.x, startPosition.y + f.y));
    target->setRotation(f.rotation);
    target->setScaleX(f.scaleX);
    target->setScaleY(f.scaleY);
    applyOpacity(i);
}

GLubyte CScriptAction::opacityByte(float opacity) {
    // Opacity is a 0 to 1 fraction that is clamped to a byte: 0.5 gives 127, and values outside
    // the range give 0 or 255.
    const float v = opacity * 255.0f;
    if (v <= 0) return 0;
    if (v >= 255) return 255;
    return static_cast<GLubyte>(v);
}

CNodeScript* CNodeScript::create(const std::vector<SCRIPT_DATA>& frames, float frameTime) {
    return createScript<CNodeScript>(frames, frameTime);
}

CSpriteScript* CSpriteScript::create(const std::vector<SCRIPT_DATA>& frames, float frameTime) {
    return createScript<CSpriteScript>(frames, frameTime);
}

cocos2d::CCNode* CSpriteScript::getScriptTarget() { return scriptTarget; }

// A target that is not a sprite leaves the pointer null, so update returns without touching it.
void CSpriteScript::setScriptTarget(cocos2d::CCNode* node) { scriptTarget = dynamic_cast<cocos2d::CCSprite*>(node); }

void CSpriteScript::applyOpacity(int frame) { scriptTarget->setOpacity(opacityByte(frames[frame].opacity)); }

CBMFontScript* CBMFontScript::create(const std::vector<SCRIPT_DATA>& frames, float frameTime) {
    return createScript<CBMFontScript>(frames, frameTime);
}

void CBMFontScript::applyOpacity(int frame) {
    // Nodes without the colour and opacity protocol keep their own opacity while position,
    // rotation and scale still play.
    if (auto* rgba = dynamic_cast<cocos2d::CCRGBAProtocol*>(scriptTarget))
        rgba->setOpacity(opacityByte(frames[frame].opacity));
}

}  // namespace velkor
