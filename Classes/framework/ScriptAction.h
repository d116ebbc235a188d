#ifndef VELKOR_FRAMEWORK_SCRIPTACTION_H
#define VELKOR_FRAMEWORK_SCRIPTACTION_H

// Key-frame animations that skill steps, damage numbers and the star drop-in
// play on nodes. Frames are applied as they stand, one after another, each
// for a fixed time; there is no interpolation. Offsets are relative to where
// the node stood when the action started; rotation and scales are absolute.

#include <vector>

#include "CCActionInterval.h"
#include "data/BattleRecords.h"

namespace cocos2d {
class CCSprite;
}

namespace velkor {

class CScriptAction : public cocos2d::CCActionInterval {
public:
    bool initWithFrames(const std::vector<SCRIPT_DATA>& frames, float frameTime);

    cocos2d::CCObject* copyWithZone(cocos2d::CCZone* zone) override;
    void update(float t) override;
    // An action object drives the first node it starts on and ignores later
    // starts, so a repeat does not move its start position.
    void startWithTarget(cocos2d::CCNode* target) override;
    cocos2d::CCActionInterval* reverse() override { return nullptr; }

    virtual void applyOpacity(int /*frame*/) {}
    virtual CScriptAction* createEmpty() = 0;
    virtual cocos2d::CCNode* getScriptTarget() = 0;
    virtual void setScriptTarget(cocos2d::CCNode* node) = 0;

    float getFrameTime() const { return frameTime; }
    const std::vector<SCRIPT_DATA>& getFrames() const { return frames; }

protected:
    static GLubyte opacityByte(float opacity);

    cocos2d::CCPoint startPosition;
    float frameTime = 0;
    std::vector<SCRIPT_DATA> frames;
};

// Position, rotation and scale only; the node keeps its opacity.
class CNodeScript : public CScriptAction {
public:
    static CNodeScript* create(const std::vector<SCRIPT_DATA>& frames, float frameTime);
    CScriptAction* createEmpty() override { return new CNodeScript(); }
    cocos2d::CCNode* getScriptTarget() override { return scriptTarget; }
    void setScriptTarget(cocos2d::CCNode* node) override { scriptTarget = node; }

private:
    cocos2d::CCNode* scriptTarget = nullptr;
};

class CSpriteScript : public CScriptAction {
public:
    static CSpriteScript* create(const std::vector<SCRIPT_DATA>& frames, float frameTime);
    void applyOpacity(int frame) override;
    CScriptAction* createEmpty() override { return new CSpriteScript(); }
    cocos2d::CCNode* getScriptTarget() override;
    void setScriptTarget(cocos2d::CCNode* node) override;

private:
    cocos2d::CCSprite* scriptTarget = nullptr;
};

// For bitmap-font labels, or any node that takes a colour and opacity.
class CBMFontScript : public CScriptAction {
public:
    static CBMFontScript* create(const std::vector<SCRIPT_DATA>& frames, float frameTime);
    void applyOpacity(int frame) override;
    CScriptAction* createEmpty() override { return new CBMFontScript(); }
    cocos2d::CCNode* getScriptTarget() override { return scriptTarget; }
    void setScriptTarget(cocos2d::CCNode* node) override { scriptTarget = node; }

private:
    cocos2d::CCNode* scriptTarget = nullptr;
};

}  // namespace velkor

#endif
