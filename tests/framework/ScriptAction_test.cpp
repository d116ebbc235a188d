/*
 * Tests the velkor keyframe actions. Each holds a list of SCRIPT_DATA frames and a fixed time per
 * frame, so an action's duration is their product. On update, the normalised time picks one frame
 * with no blending. That frame sets the target's position as an offset from where the target stood
 * at startWithTarget, along with its rotation and scales, and, for the sprite and label forms, its
 * opacity. An action object remembers its first target and start position, so replaying it takes a
 * copy.
 */
#include "engine/EngineTestSupport.h"
#include "framework/ScriptAction.h"

using namespace cocos2d;
using velkor::SCRIPT_DATA;

namespace {

// The star drop-in frames: shrinking scale, rising opacity, no offset.
std::vector<SCRIPT_DATA> starFrames() {
    return {{0, 0, 0, 1.87f, 1.87f, 0.25f},
            {0, 0, 0, 1.45f, 1.45f, 0.5f},
            {0, 0, 0, 1.03f, 1.03f, 0.75f},
            {10, -5, 30, 1.03f, 2.0f, 0.75f}};
}

}  // namespace

class ScriptActionTest : public EngineTest {};

TEST_F(ScriptActionTest, ShowsTheFrameOfTheNormalisedTimeWithoutInterpolation) {
    CCSprite* sprite = CCSprite::create();
    sprite->setPosition(ccp(100, 100));
    // Four frames at 0.05 s each give the 0.2 s duration checked below.
    velkor::CSpriteScript* action = velkor::CSpriteScript::create(starFrames(), 0.05f);
    ASSERT_TRUE(action);
    EXPECT_FLOAT_EQ(action->getDuration(), 0.2f);
    action->startWithTarget(sprite);

    struct Case { float t; float scaleX; GLubyte opacity; };
    // The frame index is the time times the frame count, kept at the last frame: 0.49 × 4 = 1.96
    // picks frame 1 (scale 1.45, opacity 0.5 × 255 → 127), 0.5 picks frame 2, and 1.0 would be 4
    // but stays on frame 3. Opacity is the frame's fraction of 255 truncated, so 0.25 gives 63.
    const Case cases[] = {{0.0f, 1.87f, 63}, {0.49f, 1.45f, 127}, {0.5f, 1.03f, 191}, {1.0f, 1.03f, 191}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        sprite->setPosition(ccp(0, 0));  // the frame sets the position outright
        action->update(c.t);
        EXPECT_FLOAT_EQ(sprite->getScaleX(), c.scaleX);
        EXPECT_EQ(sprite->getOpacity(), c.opacity);
    }
    // The last frame: offset from the start position, absolute rotation and scales.
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 110);
    // Resetting to (0, 0) on each pass has no effect here, because the offset (10, −5) is added to
    // (100, 100), the position held when the action started.
    EXPECT_FLOAT_EQ(sprite->getPositionY(), 95);
    EXPECT_FLOAT_EQ(sprite->getRotation(), 30);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 2.0f);
}

TEST_F(ScriptActionTest, OpacityIsAppliedOnlyByTheSpriteAndLabelForms) {
    std::vector<SCRIPT_DATA> frames = {{0, 0, 0, 1, 1, 0.25f}};

    CCSprite* plain = CCSprite::create();
    velkor::CNodeScript* node = velkor::CNodeScript::create(frames, 0.05f);
    node->startWithTarget(plain);
    node->update(0);
    // CNodeScript leaves opacity alone, so the sprite keeps its full 255.
    EXPECT_EQ(plain->getOpacity(), 255);

    CCSprite* lit = CCSprite::create();
    velkor::CBMFontScript* label = velkor::CBMFontScript::create(frames, 0.05f);
    label->startWithTarget(lit);
    label->update(0);
    EXPECT_EQ(lit->getOpacity(), 63);

    // A node without colour protocol still moves under the label form.
    CCNode* bare = CCNode::create();
    // With a single frame, any time, 1 included, maps to it, moving the node 4 from its start at
    // (0, 0).
    velkor::CBMFontScript* onBare = velkor::CBMFontScript::create({{4, 0, 0, 1, 1, 0}}, 0.05f);
    onBare->startWithTarget(bare);
    onBare->update(1);
    EXPECT_FLOAT_EQ(bare->getPositionX(), 4);
}

TEST_F(ScriptActionTest, AnActionObjectPlaysOnceAndItsCopyPlaysAgain) {
    CCScene* scene = runScene();
    CCNode* node = CCNode::create();
    scene->addChild(node);
    node->setPosition(ccp(100, 100));
    std::vector<SCRIPT_DATA> keys = {{10, 0, 0, 1, 1, 1}, {20, 0, 0, 1, 1, 1}};
    velkor::CNodeScript* action = velkor::CNodeScript::create(keys, 0.1f);
    // The extra retain keeps the action alive after it finishes and the node lets it go, so it can
    // be run again and copied. The release at the end balances it.
    action->retain();

    node->runAction(action);
    frames(5);
    EXPECT_FLOAT_EQ(node->getPositionX(), 120);

    // Started again on a node now at 120: the object keeps its first target
    // and start position, so nothing moves.
    node->runAction(action);
    frames(5);
    EXPECT_FLOAT_EQ(node->getPositionX(), 120);

    // The copy has the frames but not the old target, so it records 120 as its start and ends at
    // 120 + 20 = 140.
    CCAction* copy = static_cast<CCAction*>(action->copy());
    ASSERT_NE(dynamic_cast<velkor::CNodeScript*>(copy), nullptr);
    node->runAction(copy);
    // The node's action manager holds the copy from here on, so this reference can be dropped
    // before the frames run.
    copy->release();
    frames(5);
    EXPECT_FLOAT_EQ(node->getPositionX(), 140);
    action->release();
}
