/*
 * Tests the engine's actions by running them on one CCNodeRGBA in a running scene, stepping
 * frames, and checking end values, callback order, repeat and speed timing, tags, copies,
 * reverses, and targets that come and go mid-frame. SetUp calls EngineTest::SetUp before making
 * the node, so each test starts with a node attached to the running scene and no actions.
 * framesUntilIdle is the shared driver, and several tests assert the number of frames it returns.
 * Recorder objects collect callback names in a CallLog so tests can compare the joined order of
 * calls.
 */
#include "EngineTestSupport.h"

using namespace cocos2d;

class Actions : public EngineTest {
protected:
    // Raw pointer only; the scene it is added to in SetUp keeps it alive.
    CCNode* node = 0;
    void SetUp() override {
        EngineTest::SetUp();
        CCScene* scene = runScene();
        // CCNodeRGBA rather than CCNode so the fade and tint cases can reach opacity and colour
        // through CCRGBAProtocol.
        node = CCNodeRGBA::create();
        scene->addChild(node);
    }
    // Frames until the node has no running action, at most a bound.
    int framesUntilIdle(int limit = 200) {
        int n = 0;
        // The limit keeps an endless action such as CCRepeatForever from hanging a test; in that
        // case the returned count equals the limit.
        while (node->numberOfRunningActions() > 0 && n < limit) {
            frames();
            ++n;
        }
        return n;
    }
};

TEST_F(Actions, IntervalActionsReachTheirExactEndValues) {
    // Pairs a factory with a check so every action runs on the same node after the same reset.
    struct Case {
        const char* name;
        CCFiniteTimeAction* (*make)();
        void (*check)(CCNode*);
    };
    // Rotating to 270 from 0 ends at -90 because the shorter turn is taken, while rotating by 450
    // is not wrapped. The jump cases compare with tolerances rather than exactly, and blink must
    // end visible whatever its on and off steps were.
    const Case cases[] = {
        {"move to", [] { return (CCFiniteTimeAction*)CCMoveTo::create(0.35f, ccp(33, -7)); },
         [](CCNode* n) { EXPECT_TRUE(n->getPosition().equals(ccp(33, -7))); }},
        {"move by", [] { return (CCFiniteTimeAction*)CCMoveBy::create(0.3f, ccp(10, 20)); },
         [](CCNode* n) { EXPECT_TRUE(n->getPosition().equals(ccp(10, 20))); }},
        {"scale to", [] { return (CCFiniteTimeAction*)CCScaleTo::create(0.3f, 2.5f, 0.5f); },
         [](CCNode* n) { EXPECT_FLOAT_EQ(n->getScaleX(), 2.5f); EXPECT_FLOAT_EQ(n->getScaleY(), 0.5f); }},
        {"scale by", [] { return (CCFiniteTimeAction*)CCScaleBy::create(0.3f, 3); },
         [](CCNode* n) { EXPECT_FLOAT_EQ(n->getScale(), 3); }},
        {"rotate to short way", [] { return (CCFiniteTimeAction*)CCRotateTo::create(0.3f, 270); },
         [](CCNode* n) { EXPECT_FLOAT_EQ(n->getRotation(), -90); }},
        {"rotate by", [] { return (CCFiniteTimeAction*)CCRotateBy::create(0.3f, 450); },
         [](CCNode* n) { EXPECT_FLOAT_EQ(n->getRotation(), 450); }},
        {"jump by lands", [] { return (CCFiniteTimeAction*)CCJumpBy::create(0.5f, ccp(40, 0), 30, 3); },
         [](CCNode* n) { EXPECT_NEAR(n->getPositionX(), 40, 1e-4); EXPECT_NEAR(n->getPositionY(), 0, 1e-3); }},
        {"jump to", [] { return (CCFiniteTimeAction*)CCJumpTo::create(0.5f, ccp(-5, 6), 30, 2); },
         [](CCNode* n) { EXPECT_NEAR(n->getPositionX(), -5, 1e-4); EXPECT_NEAR(n->getPositionY(), 6, 1e-3); }},
        {"fade out", [] { return (CCFiniteTimeAction*)CCFadeOut::create(0.3f); },
         [](CCNode* n) { EXPECT_EQ(dynamic_cast<CCRGBAProtocol*>(n)->getOpacity(), 0); }},
        {"fade to", [] { return (CCFiniteTimeAction*)CCFadeTo::create(0.3f, 100); },
         [](CCNode* n) { EXPECT_EQ(dynamic_cast<CCRGBAProtocol*>(n)->getOpacity(), 100); }},
        {"tint to", [] { return (CCFiniteTimeAction*)CCTintTo::create(0.3f, 10, 20, 30); },
         [](CCNode* n) { EXPECT_TRUE(ccc3BEqual(dynamic_cast<CCRGBAProtocol*>(n)->getColor(), ccc3(10, 20, 30))); }},
        {"blink restores visibility", [] { return (CCFiniteTimeAction*)CCBlink::create(0.55f, 3); },
         [](CCNode* n) { EXPECT_TRUE(n->isVisible()); }},
        {"place", [] { return (CCFiniteTimeAction*)CCPlace::create(ccp(1, 2)); },
         [](CCNode* n) { EXPECT_TRUE(n->getPosition().equals(ccp(1, 2))); }},
        {"hide", [] { return (CCFiniteTimeAction*)CCHide::create(); }, [](CCNode* n) { EXPECT_FALSE(n->isVisible()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset on every pass because the node is shared and the by-actions build on its current
        // state: move by (10, 20) only lands at (10, 20) from the origin. Colour is not reset, and
        // only the tint case checks it.
        node->setPosition(CCPointZero);
        node->setScale(1);
        node->setRotation(0);
        node->setVisible(true);
        dynamic_cast<CCRGBAProtocol*>(node)->setOpacity(255);
        node->runAction(c.make());
        // The check waits until the node is idle, so the instant place and hide actions have also
        // run by then.
        framesUntilIdle();
        c.check(node);
    }
}

// The first step only starts the clock, so a 0.3 s action at 0.1 s frames
// takes four frames and sees t = 0, 1/3, 2/3 and exactly 1.
TEST_F(Actions, IntervalTimeRunsFromZeroToExactlyOne) {
    // Records every t passed to update; seen must be set before the action runs, because update
    // writes through it.
    struct Probe : CCActionInterval {
        std::vector<float>* seen = 0;
        void update(float t) override { seen->push_back(t); }
    };
    std::vector<float> seen;
    Probe* p = new Probe();
    p->initWithDuration(0.3f);
    p->seen = &seen;
    node->runAction(ccAutorelease(p));
    EXPECT_EQ(framesUntilIdle(), 4);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_FLOAT_EQ(seen[0], 0);
    EXPECT_NEAR(seen[1], 1 / 3.f, 1e-5);
    EXPECT_NEAR(seen[2], 2 / 3.f, 1e-5);
    // Compared exactly, not near, since the end values in the first test rely on the last step
    // being exactly 1.
    EXPECT_EQ(seen[3], 1.0f);
}

// Callback target for CCCallFunc, CCCallFuncN and CCCallFuncND, each method appending one word to
// log. hitND reads its data pointer as a C string, so the data passed must be one; removeTarget
// removes the node it is called for from its parent, with cleanup.
struct Recorder : CCObject {
    CallLog log;
    void hit() { log.add("hit"); }
    void hitN(CCNode* n) { log.add(n ? "node" : "null"); }
    void hitND(CCNode*, void* d) { log.add(static_cast<const char*>(d)); }
    void removeTarget(CCNode* n) {
        log.add("remove");
        n->removeFromParentAndCleanup(true);
    }
};

TEST_F(Actions, SequenceRunsInOrderAndCallsBackWithTheNode) {
    Recorder* r = new Recorder();
    node->runAction(CCSequence::create(CCMoveBy::create(0.2f, ccp(10, 0)), CCCallFunc::create(r, callfunc_selector(Recorder::hit)),
                                       CCMoveBy::create(0.2f, ccp(0, 10)), CCCallFuncN::create(r, callfuncN_selector(Recorder::hitN)),
                                       CCCallFuncND::create(r, callfuncND_selector(Recorder::hitND), (void*)"data"), nullptr));
    // Three frames: one to start, then 0.2 s, which finishes the first move and runs the
    // CCCallFunc, while the second move has not yet advanced the node.
    frames(3);
    EXPECT_TRUE(node->getPosition().equals(ccp(10, 0)));
    EXPECT_EQ(r->log.joined(), "hit");
    framesUntilIdle();
    EXPECT_TRUE(node->getPosition().equals(ccp(10, 10)));
    // hitN received the running node rather than null, and hitND received the "data" pointer.
    EXPECT_EQ(r->log.joined(), "hit node data");
    // Made with new, so the test releases it itself.
    r->release();
}

TEST_F(Actions, CallbackRemovingItsOwnTargetWithCleanupEndsTheSequenceSafely) {
    Recorder* r = new Recorder();
    CCNode* victim = CCNode::create();
    // Retained so victim outlives its removal from the parent and the test can still inspect it.
    victim->retain();
    node->addChild(victim);
    victim->runAction(CCSequence::create(CCDelayTime::create(0.1f),
                                         CCCallFuncN::create(r, callfuncN_selector(Recorder::removeTarget)),
                                         CCMoveBy::create(0.2f, ccp(50, 0)),
                                         CCCallFunc::create(r, callfunc_selector(Recorder::hit)), nullptr));
    // A second, endless action on the same target, which the cleanup in removeTarget must also
    // stop.
    victim->runAction(CCRepeatForever::create(CCRotateBy::create(0.1f, 10)));
    // Six frames would be time enough for the whole sequence, yet the log holds only remove, the
    // move never advanced victim, and a retain count of 1 means only the test's retain is left.
    frames(6);
    EXPECT_EQ(r->log.joined(), "remove");
    EXPECT_EQ(victim->getParent(), nullptr);
    EXPECT_NEAR(victim->getPositionX(), 0, 1);
    EXPECT_EQ(victim->retainCount(), 1u);
    victim->release();
    r->release();
}

TEST_F(Actions, RepeatRunsItsInnerActionTheGivenNumberOfTimes) {
    Recorder* r = new Recorder();
    node->runAction(CCRepeat::create(
        CCSequence::create(CCMoveBy::create(0.2f, ccp(5, 0)), CCCallFunc::create(r, callfunc_selector(Recorder::hit)), nullptr),
        3));
    framesUntilIdle();
    // Each of the three passes runs the move and the call once, so the moves add up to 15 in x.
    EXPECT_EQ(r->log.calls.size(), 3u);
    EXPECT_FLOAT_EQ(node->getPositionX(), 15);
    // An instant action repeated three times runs three times, not four.
    r->log.calls.clear();
    node->runAction(CCRepeat::create(CCCallFunc::create(r, callfunc_selector(Recorder::hit)), 3));
    framesUntilIdle();
    EXPECT_EQ(r->log.calls.size(), 3u);
    r->release();
}

TEST_F(Actions, RepeatForeverCarriesOvershootIntoTheNextPass) {
    node->runAction(CCRepeatForever::create(CCRotateBy::create(0.25f, 90)));
    frames(11);  // one frame to start, then ten frames of 0.1 s: four passes of 0.25 s
    // Four passes of 90 add up to 360 only if the 0.05 s by which a 0.1 s frame runs past each
    // 0.25 s pass is carried into the next pass rather than lost.
    EXPECT_NEAR(node->getRotation(), 360, 1e-2);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(Actions, SpawnRunsBothAndLastsAsLongAsTheLonger) {
    node->runAction(CCSpawn::create(CCMoveBy::create(0.2f, ccp(10, 0)), CCScaleTo::create(0.4f, 2), nullptr));
    // Five frames: one to start, then four of 0.1 s cover the longer 0.4 s scale; the 0.2 s move
    // has finished halfway through.
    EXPECT_EQ(framesUntilIdle(), 5);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    EXPECT_FLOAT_EQ(node->getScale(), 2);
}

TEST_F(Actions, SpeedAdvancesTheInnerActionByDtTimesSpeed) {
    CCSpeed* fast = CCSpeed::create(CCMoveBy::create(1.0f, ccp(100, 0)), 2.5f);
    node->runAction(fast);
    frames(3);  // start, then 2 x 0.1 s x 2.5 = 0.5 s of the inner action
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    fast->setSpeed(0.5f);
    frames(2);  // 2 x 0.05 s
    // 0.5 s plus 0.1 s is 60 percent of the inner 1 s move, so x is 60.
    EXPECT_NEAR(node->getPositionX(), 60, 1e-3);
    // A speed of 100 overshoots the remaining 0.4 s in one frame; the move still ends exactly at
    // 100 and the speed action stops with it.
    fast->setSpeed(100);
    frames();
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(Actions, TagsFindAndStopActions) {
    CCAction* a = CCMoveBy::create(1, ccp(10, 0));
    a->setTag(7);
    node->runAction(a);
    // Untagged, so stopping tag 7 leaves this rotation as the one running action.
    node->runAction(CCRotateBy::create(1, 90));
    EXPECT_EQ(node->getActionByTag(7), a);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    node->stopAllActions();
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(Actions, CopiesRunIndependentlyAndReversesUndo) {
    CCNode* other = CCNode::create();
    node->getParent()->addChild(other);
    CCFiniteTimeAction* move = CCSequence::create(CCMoveBy::create(0.2f, ccp(10, 0)), CCMoveBy::create(0.2f, ccp(0, 4)), nullptr);
    // Retained so the test still holds the sequence when it calls reverse after the run has
    // finished.
    move->retain();
    node->runAction(move);
    // The copy starts from scratch on other, so both nodes reach (10, 4) independently.
    other->runAction(static_cast<CCAction*>(move->copy()->autorelease()));
    framesUntilIdle();
    EXPECT_TRUE(node->getPosition().equals(ccp(10, 4)));
    EXPECT_TRUE(other->getPosition().equals(ccp(10, 4)));
    // The reverse undoes both moves in the opposite order, bringing node back to the origin.
    node->runAction(move->reverse());
    move->release();
    framesUntilIdle();
    EXPECT_TRUE(node->getPosition().equals(CCPointZero));
}

// A target's step that gives actions to many new targets moves the manager's
// storage; the target being stepped still runs the rest of its actions that
// frame, and the newcomers start in the same frame. A target runs more than
// a handful of actions at once, and most targets losing theirs between
// frames leaves the others running and findable.
TEST_F(Actions, TargetsComingAndGoingDuringAndBetweenStepsKeepEveryOtherTargetsActions) {
    // Runs inside node's step: spawn gives each of 64 new sibling nodes one move tagged with its
    // index, so the manager gains many targets while it is stepping node.
    struct Spawner : CCObject {
        std::vector<CCNode*> made;
        void spawn(CCNode* parent) {
            for (int i = 0; i < 64; ++i) {
                CCNode* n = CCNode::create();
                parent->getParent()->addChild(n);
                CCAction* move = CCMoveBy::create(0.4f, ccp(20, 0));
                move->setTag(i);
                n->runAction(move);
                made.push_back(n);
            }
        }
    };
    Spawner* spawner = new Spawner();
    // Added before node's four other actions, so those must still be stepped after the manager's
    // storage has grown.
    node->runAction(CCCallFuncN::create(spawner, callfuncN_selector(Spawner::spawn)));
    node->runAction(CCMoveBy::create(0.2f, ccp(0, 20)));
    node->runAction(CCRotateBy::create(0.2f, 90));
    node->runAction(CCScaleTo::create(0.2f, 2));
    node->runAction(CCFadeTo::create(0.2f, 55));
    frames(2);  // the spawning frame starts everything; then one 0.1 s step
    ASSERT_EQ(spawner->made.size(), 64u);
    // After the start frame and one 0.1 s step every 0.2 s action is half done: y 10, rotation 45,
    // scale 1.5, and opacity halfway from 255 to 55 is 155. Each new 0.4 s move is a quarter done
    // at x 5.
    EXPECT_NEAR(node->getPositionY(), 10, 1e-4);
    EXPECT_NEAR(node->getRotation(), 45, 1e-4);
    EXPECT_NEAR(node->getScale(), 1.5f, 1e-4);
    EXPECT_EQ(static_cast<CCNodeRGBA*>(node)->getOpacity(), 155);
    for (CCNode* n : spawner->made) EXPECT_NEAR(n->getPositionX(), 5, 1e-4);

    // Stops seven of every eight new targets between frames, keeping indices 0, 8, 16 and so on.
    for (size_t i = 0; i < spawner->made.size(); ++i)
        if (i % 8 != 0) spawner->made[i]->stopAllActions();
    frames();
    for (size_t i = 0; i < spawner->made.size(); ++i) {
        CCNode* n = spawner->made[i];
        const bool kept = i % 8 == 0;
        SCOPED_TRACE(i);
        // Kept nodes advance another 0.1 s to x 10; stopped ones stay at 5 with no actions, and
        // their tag lookup finds nothing.
        EXPECT_NEAR(n->getPositionX(), kept ? 10 : 5, 1e-4);
        EXPECT_EQ(n->numberOfRunningActions(), kept ? 1u : 0u);
        CCAction* move = n->getActionByTag((int)i);
        EXPECT_EQ(move != nullptr, kept);
        if (move) EXPECT_EQ(move->getOriginalTarget(), n);
    }
    // node's 0.2 s actions finish on this frame, leaving it idle at y 20.
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_NEAR(node->getPositionY(), 20, 1e-4);
    spawner->release();
}
