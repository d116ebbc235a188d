#ifndef VELKOR_BATTLE_SKILLEFFECTS_H
#define VELKOR_BATTLE_SKILLEFFECTS_H

// The small presentation helpers the skill steps, the generals and a few
// other screens share: numbered-frame animations, the bearing between two
// points, the blend codes of the skill data and the placement of effect
// nodes on the battle map.
//
// Frame names are made from a printf pattern and the frame number from 1;
// a pattern that is not a single integer conversion (as a script might give)
// is refused, and the builder then makes nothing. Frames missing from the
// frame cache are left out of an animation.

#include "CCGeometry.h"

namespace cocos2d {
class CCActionInterval;
class CCAnimation;
class CCNode;
class CCSprite;
}
class CSuperSprite;

namespace velkor {

// Frames 1..count of the pattern, `delay` seconds each, through `out` (not
// retained), and a new sprite showing frame 1; null for a refused pattern.
cocos2d::CCSprite* createAnimationSprite(cocos2d::CCAnimation** out, const char* format, unsigned count, float delay);
// The same sprite, running the animation for ever.
cocos2d::CCSprite* createAnimationSprite(const char* format, unsigned count, float delay);
// The same as a super sprite; null also when frame 1 is not in the cache.
CSuperSprite* createAnimationSuperSprite(cocos2d::CCAnimation** out, const char* format, unsigned count, float delay);
cocos2d::CCSprite* createFirstFrameSprite(const char* format);
CSuperSprite* createFirstFrameSuperSprite(const char* format);

// The animation played `loops` times, or for ever for 0.
cocos2d::CCActionInterval* loopAnimation(cocos2d::CCAnimation* animation, int loops);

// Degrees clockwise from straight up (the engine's rotation sense) of the
// direction from `from` to `to`; 0 for equal points.
float getAngle(const cocos2d::CCPoint& from, const cocos2d::CCPoint& to);

// The OpenGL factor of a blend code 1-11 (ZERO, ONE, SRC_COLOR, ...,
// SRC_ALPHA_SATURATE); -1 for any other code.
int getBlendFactor(int code);

// Places an effect node on the battle map at the point: with both blend
// codes set it draws with them on the root; otherwise in the batch node of
// the loaded skill sheet that holds the animation, or on the root.
void addEffectNode(const cocos2d::CCPoint& point, cocos2d::CCNode* node, int animationId, int blendSrc, int blendDst,
                   unsigned char opacity);

// Plays a battle sound effect through the running scene; an empty name, "0"
// or a name that is not a plain resource name plays nothing. `remember`
// records the name for unloading when the battle is left.
void playBattleSound(const char* name, bool remember);

}  // namespace velkor

#endif
