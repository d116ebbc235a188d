/*
 * Builds the skill steps' sprites and animations and places them on the battle map. collectFrames
 * gathers frames 1..count of a pattern from the sprite frame cache, and the create functions pair
 * that animation with a new sprite of frame 1; loopAnimation wraps the animation for a number of
 * plays. getAngle gives the bearing between two points in rotation degrees, and getBlendFactor
 * maps the data's blend codes onto GL factors. addEffectNode uses those codes, the resource
 * manager's batch nodes and the step manager's root to decide where a node draws. playBattleSound
 * plays a sound through the running scene and may record its name.
 */
#include "battle/SkillEffects.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "CCActionInterval.h"
#include "CCAnimation.h"
#include "CCSprite.h"
#include "CCSpriteBatchNode.h"
#include "CCSpriteFrameCache.h"
#include "battle/MgrResources.h"
#include "battle/BattleTrace.h"
#include "battle/MgrSkill.h"
#include "data/GameInfo.h"
#include "data/ToLua.h"
#include "framework/SpriteManage.h"
#include "gamescene.h"
#include "tcpengine/util/log.h"

using namespace cocos2d;

namespace velkor {

namespace {

constexpr int kEffectZ = 100;
constexpr int kHalfScaleAnimation = 6801;
constexpr float kDegreesPerRadian = 57.29578f;

// Indexed by blend code minus 1: code 1 is GL_ZERO, code 5 is GL_SRC_ALPHA and code 11 is
// GL_SRC_ALPHA_SATURATE.
constexpr GLenum kBlendFactors[] = {
    GL_ZERO,      GL_ONE,       GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR, GL_SRC_ALPHA,        GL_ONE_MINUS_SRC_ALPHA,
    GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA, GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR, GL_SRC_ALPHA_SATURATE,
};

// The animation of the numbered frames; false for a refused pattern.
bool collectFrames(CCAnimation** out, const char* format, unsigned count, float delay) {
    char name[1024];
    // Frame 1 is formatted first only to test the pattern; a refused pattern returns before any
    // animation is made.
    if (!formatScriptFrameName(name, sizeof name, format, 1)) return false;
    CCAnimation* animation = CCAnimation::create();
    animation->setDelayPerUnit(delay);
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    for (unsigned i = 1; i <= count; ++i) {
        formatScriptFrameName(name, sizeof name, format, static_cast<int>(i));
        // A frame missing from the cache is skipped, so the animation can hold fewer than count
        // frames, or none.
        if (CCSpriteFrame* frame = cache->spriteFrameByName(name)) animation->addSpriteFrame(frame);
    }
    // out may be null; the animation comes from CCAnimation::create and is handed out without a
    // retain.
    if (out) *out = animation;
    return true;
}

}  // namespace

CCSprite* createFirstFrameSprite(const char* format) {
    char name[64];
    if (!formatScriptFrameName(name, sizeof name, format, 1)) return nullptr;
    return CCSprite::createWithSpriteFrameName(name);
}

CSuperSprite* createFirstFrameSuperSprite(const char* format) {
    char name[64];
    if (!formatScriptFrameName(name, sizeof name, format, 1)) return nullptr;
    return CSuperSprite::createWithSpriteFrameName(name);
}

CCSprite* createAnimationSprite(CCAnimation** out, const char* format, unsigned count, float delay) {
    if (!collectFrames(out, format, count, delay)) return nullptr;
    // The returned sprite only shows frame 1; the animation is not run on it here.
    return createFirstFrameSprite(format);
}

CCSprite* createAnimationSprite(const char* format, unsigned count, float delay) {
    CCAnimation* animation = nullptr;
    CCSprite* sprite = createAnimationSprite(&animation, format, count, delay);
    if (sprite) sprite->runAction(CCRepeatForever::create(CCAnimate::create(animation)));
    return sprite;
}

CSuperSprite* createAnimationSuperSprite(CCAnimation** out, const char* format, unsigned count, float delay) {
    if (!collectFrames(out, format, count, delay)) return nullptr;
    return createFirstFrameSuperSprite(format);
}

CCActionInterval* loopAnimation(CCAnimation* animation, int loops) {
    CCAnimate* animate = CCAnimate::create(animation);
    // 0 plays for ever; negative counts play once because of the max with 1.
    if (loops == 0) return CCRepeatForever::create(animate);
    return CCRepeat::create(animate, static_cast<unsigned>(std::max(loops, 1)));
}

float getAngle(const CCPoint& from, const CCPoint& to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // Vertical and horizontal directions are handled apart so the division below never has a zero
    // dx: straight down gives 180, right 90, left -90, and equal points fall in the first case as
    // 0.
    if (dx == 0) return dy < 0 ? 180.0f : 0.0f;
    if (dy == 0) return dx > 0 ? 90.0f : -90.0f;
    // a is the angle from the horizontal. From (0,0) to (1,1): a is 45, dy and dx are positive, so
    // 90 - 45 = 45. To (1,-1): 45 + 90 = 135. To (-1,-1): -(45 + 90) = -135.
    const float a = std::atan(std::fabs(dy) / std::fabs(dx)) * kDegreesPerRadian;
    if (dy > 0) return dx > 0 ? 90.0f - a : a - 90.0f;
    return dx > 0 ? a + 90.0f : -(a + 90.0f);
}

int getBlendFactor(int code) {
    // Codes outside 1..11, 0 included, give -1.
    if (code < 1 || code > static_cast<int>(std::size(kBlendFactors))) return -1;
    return static_cast<int>(kBlendFactors[code - 1]);
}

void addEffectNode(const CCPoint& point, CCNode* node, int animationId, int blendSrc, int blendDst,
                   unsigned char opacity) {
    if (!node) return;
    node->setPosition(point);
    // The animation with this id is drawn at half size.
    if (animationId == kHalfScaleAnimation) node->setScale(0.5f);
    CMgrSkill* mgr = CMgrSkill::getMgr();
    // Two non-zero codes always put the node on the root, even when a code is out of range;
    // blending and opacity change only for a sprite with two valid codes.
    if (blendSrc != 0 && blendDst != 0) {
        const int src = getBlendFactor(blendSrc);
        const int dst = getBlendFactor(blendDst);
        auto* sprite = dynamic_cast<CCSprite*>(node);
        // Codes outside the table keep the sprite's own blending.
        if (sprite && src >= 0 && dst >= 0) {
            sprite->setBlendFunc({static_cast<GLenum>(src), static_cast<GLenum>(dst)});
            sprite->setOpacity(opacity);
        }
        mgr->addToRoot(node, kEffectZ);
        return;
    }
    // Without blend codes the node goes into the batch node of the animation's sheet when that
    // sheet is loaded.
    if (CCSpriteBatchNode* batch = CMgrResources::getInstance()->getBatchNode(animationId)) {
        batch->addChild(node);
        // A sprite of another texture is refused by the batch; it then draws on its own.
        if (node->getParent()) return;
    }
    mgr->addToRoot(node, kEffectZ);
}

void playBattleSound(const char* name, bool remember) {
    // "0" is treated the same as no sound.
    if (!name || !*name || std::strcmp(name, "0") == 0) return;
    if (!isPlainResourceName(name)) {
        LOGE("sound name refused: %s", name);
        return;
    }
    if (gameScene* scene = gameScene::getCurrentScene()) scene->playEffect(name);
    // The name is recorded even when no scene is running to play it.
    if (remember) GameInfo::getInstance()->addSpriteFramesFile(name);
    traceBattle(BattleEvent::kSound, -1, 0, name);
}

}  // namespace velkor
