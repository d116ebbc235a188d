/*
 * Checks the skill effect helpers. These are the bearing between two points, blend codes turned
 * into GL factors, and animations built from numbered frame names with missing frames left out.
 * addEffectNode puts a sprite into its sheet's batch node when it shares that texture and onto the
 * battle root otherwise, applying the animation's scale and the given blend, z order and opacity.
 * The placement test needs a running scene, a root set on the skill manager and a sheet loaded for
 * skill 103.
 */
#include "battle/BattleTestSupport.h"

#include "CCActionInterval.h"
#include "CCAnimation.h"
#include "CCSprite.h"
#include "CCSpriteBatchNode.h"
#include "battle/SkillEffects.h"

namespace battle_test {
namespace {

using cocos2d::CCPoint;

TEST(SkillEffects, BearingIsClockwiseFromStraightUp) {
    struct Case {
        CCPoint to;
        float degrees;
    };
    // A zero vector gives 0. For (10, 17.3205) the angle from straight up has tangent 10/17.3205,
    // which is 30 degrees.
    const Case cases[] = {{{0, 10}, 0},      {{0, 0}, 0},        {{10, 0}, 90},   {{-10, 0}, -90},
                          {{0, -10}, 180},   {{10, 10}, 45},     {{-10, 10}, -45}, {{10, -10}, 135},
                          {{-10, -10}, -135}, {{10, 17.3205f}, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_NEAR(velkor::getAngle({0, 0}, c.to), c.degrees, 0.01f);
    }
}

TEST(SkillEffects, BlendCodesMapToTheirFactors) {
    // Codes outside 1 to 11 give -1.
    const std::pair<int, int> cases[] = {{1, GL_ZERO},           {2, GL_ONE},
                                         {5, GL_SRC_ALPHA},      {6, GL_ONE_MINUS_SRC_ALPHA},
                                         {11, GL_SRC_ALPHA_SATURATE}, {0, -1},
                                         {12, -1},               {-3, -1}};
    for (const auto& [code, factor] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(velkor::getBlendFactor(code), factor);
    }
}

class EffectNodes : public BattleTest {};

TEST_F(EffectNodes, NumberedFramesBecomeAnAnimationWithoutTheMissingOnes) {
    // Frame 03 is left out on purpose.
    for (const char* name : {"fx_01.png", "fx_02.png", "fx_04.png"}) addSolidFrame(name, 8, 8);
    cocos2d::CCAnimation* animation = nullptr;
    // Frames 01 to 04 are tried, but only three exist, so the animation lasts 3 × 0.05 = 0.15 s.
    cocos2d::CCSprite* sprite = velkor::createAnimationSprite(&animation, "fx_%02d.png", 4, 0.05f);
    ASSERT_TRUE(sprite);
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->getFrames()->count(), 3u);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.15f);
    // A pattern with %s is refused, and no sprite is made.
    EXPECT_FALSE(velkor::createAnimationSprite(&animation, "fx_%s.png", 4, 0.05f)) << "a refused pattern makes nothing";
    EXPECT_FALSE(velkor::createAnimationSuperSprite(&animation, "none_%02d.png", 2, 0.05f))
        << "a super sprite needs its first frame";
    // The form without the animation out-parameter starts the animation on the sprite as one
    // running action.
    cocos2d::CCSprite* looping = velkor::createAnimationSprite("fx_%02d.png", 4, 0.05f);
    ASSERT_TRUE(looping);
    EXPECT_EQ(looping->numberOfRunningActions(), 1u);
}

TEST_F(EffectNodes, AnEffectNodeGoesToItsSheetOrTheRoot) {
    runBattleScene();
    auto* root = velkor::CBattleField::create();
    layer->addChild(root);
    // The root set here is where addEffectNode puts sprites that do not belong to a sheet.
    velkor::CMgrSkill::getMgr()->setRoot(root);
    velkor::CMgrResources* sheets = velkor::CMgrResources::getInstance();
    sheets->initSkillResources();
    sheets->addSkillResource(103);
    sheets->loadResource(0);
    cocos2d::CCSpriteBatchNode* batch = sheets->getBatchNode(6801);
    ASSERT_TRUE(batch);

    cocos2d::CCSprite* sheetSprite = cocos2d::CCSprite::createWithTexture(batch->getTexture());
    // The sprite shares the batch's texture, so it joins the batch and takes animation 6801's half
    // scale.
    velkor::addEffectNode({10, 20}, sheetSprite, 6801, 0, 0, 255);
    EXPECT_EQ(sheetSprite->getParent(), batch);
    EXPECT_FLOAT_EQ(sheetSprite->getScale(), 0.5f) << "animation 6801 is drawn at half size";
    EXPECT_FLOAT_EQ(sheetSprite->getPositionX(), 10);

    addSolidFrame("other.png", 8, 8);
    cocos2d::CCSprite* other = cocos2d::CCSprite::createWithSpriteFrameName("other.png");
    velkor::addEffectNode({0, 0}, other, 6801, 0, 0, 255);
    EXPECT_EQ(other->getParent(), root) << "a sprite of another texture draws on the root";

    cocos2d::CCSprite* blended = cocos2d::CCSprite::createWithSpriteFrameName("other.png");
    // Blend codes 5 and 2 map to GL_SRC_ALPHA and GL_ONE, as in the table test above.
    velkor::addEffectNode({0, 0}, blended, 6801, 5, 2, 128);
    EXPECT_EQ(blended->getParent(), root);
    EXPECT_EQ(blended->getZOrder(), 100);
    EXPECT_EQ(blended->getBlendFunc().src, static_cast<GLenum>(GL_SRC_ALPHA));
    EXPECT_EQ(blended->getBlendFunc().dst, static_cast<GLenum>(GL_ONE));
    EXPECT_EQ(blended->getOpacity(), 128);
}

}  // namespace
}  // namespace battle_test
