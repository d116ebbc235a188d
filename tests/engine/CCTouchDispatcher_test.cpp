/*
 * Tests the touch dispatcher by feeding one finger at a time through the GL view's touch entry
 * points and recording which delegates hear each phase, in order. Target and Standard log their
 * callbacks into a shared CallLog. A Target claims a touch by returning true from ccTouchBegan and
 * can change registrations from inside that call. The tests cover priority order, claiming and
 * swallowing, registration changes made during a dispatch, conversion of frame pixels to GL
 * points, and a layer's registration as it enters and leaves the stage.
 */
#include "EngineTestSupport.h"

using namespace cocos2d;

class Touches : public EngineTest {
protected:
    // Looked up on each call, so every use reaches the shared director's current dispatcher.
    CCTouchDispatcher* dispatcher() { return CCDirector::sharedDirector()->getTouchDispatcher(); }
    void TearDown() override {
        // A finger left down would make the next test's first touch a repeat.
        touch(CCTOUCHCANCELLED, 0, 0);
        // Registrations live on the shared dispatcher, so without this they would carry over into
        // the next test.
        dispatcher()->removeAllDelegates();
        EngineTest::TearDown();
    }
    // One finger, in frame pixels with the origin at the top left.
    void touch(int phase, float x, float y, int id = 0) {
        // Each argument is passed by address as a one-element array, with a count of 1.
        CCEGLView* v = CCEGLView::sharedOpenGLView();
        switch (phase) {
            case CCTOUCHBEGAN: v->handleTouchesBegin(1, &id, &x, &y); break;
            case CCTOUCHMOVED: v->handleTouchesMove(1, &id, &x, &y); break;
            case CCTOUCHENDED: v->handleTouchesEnd(1, &id, &x, &y); break;
            // Covers CCTOUCHCANCELLED and any other phase value.
            default: v->handleTouchesCancel(1, &id, &x, &y); break;
        }
    }
    // Began and ended at the same point with id 0, so a test sees one full touch.
    void tap(float x, float y) {
        touch(CCTOUCHBEGAN, x, y);
        touch(CCTOUCHENDED, x, y);
    }
};

// A targeted delegate that logs and claims when told to; it can also change
// registrations from inside a callback.
struct Target : CCObject, CCTargetedTouchDelegate {
    CallLog* log;
    std::string name;
    // Returned from ccTouchBegan, and so decides whether this delegate claims the touch and gets
    // its moved, ended and cancelled calls.
    bool claim;
    // Runs inside ccTouchBegan before the claim is returned, which lets a test change
    // registrations in the middle of a dispatch.
    std::function<void()> onBegan;
    CCPoint lastLocation, lastDelta;
    // Autoreleased, so the pool owns the reference that new created; a test that uses the object
    // after the pool drains must retain it, as the removal test does.
    Target(CallLog* l, std::string n, bool c) : log(l), name(std::move(n)), claim(c) { autorelease(); }
    bool ccTouchBegan(CCTouch* t, CCEvent*) override {
        log->add(name + ".began");
        lastLocation = t->getLocation();
        if (onBegan) onBegan();
        return claim;
    }
    void ccTouchMoved(CCTouch* t, CCEvent*) override {
        log->add(name + ".moved");
        lastLocation = t->getLocation();
        lastDelta = t->getDelta();
    }
    void ccTouchEnded(CCTouch*, CCEvent*) override { log->add(name + ".ended"); }
    void ccTouchCancelled(CCTouch*, CCEvent*) override { log->add(name + ".cancelled"); }
};

struct Standard : CCObject, CCStandardTouchDelegate {
    CallLog* log;
    std::string name;
    Standard(CallLog* l, std::string n) : log(l), name(std::move(n)) { autorelease(); }
    // Logs the size of the touch set, so "std.began1" means one touch in the set.
    void ccTouchesBegan(CCSet* s, CCEvent*) override { log->add(name + ".began" + std::to_string(s->count())); }
    void ccTouchesEnded(CCSet* s, CCEvent*) override { log->add(name + ".ended" + std::to_string(s->count())); }
};

// Targeted delegates run in ascending priority, and among equal priorities the one added last runs
// first: -5, then p0b, then p0a, then 9. The standard delegate at -100 still runs after all of
// them.
TEST_F(Touches, LowerPriorityFirstAndLatestAmongEqualsFirst) {
    CallLog log;
    dispatcher()->addTargetedDelegate(new Target(&log, "p0a", false), 0, false);
    dispatcher()->addTargetedDelegate(new Target(&log, "p-5", false), -5, false);
    dispatcher()->addTargetedDelegate(new Target(&log, "p0b", false), 0, false);
    dispatcher()->addTargetedDelegate(new Target(&log, "p9", false), 9, false);
    dispatcher()->addStandardDelegate(new Standard(&log, "std"), -100);
    touch(CCTOUCHBEGAN, 10, 10);
    EXPECT_EQ(log.joined(), "p-5.began p0b.began p0a.began p9.began std.began1");
}

TEST_F(Touches, ClaimedTouchFollowsItsClaimerAndSwallowingHidesIt) {
    struct Case {
        const char* name;
        bool swallows;
        const char* expected;
    };
    // When the claimer swallows, "after" and "std" never see the touch. When it does not swallow,
    // both still get began. In both cases only the claimer gets moved and ended among the targets.
    // Standard has no moved handler, so "std" logs only began and ended.
    const Case cases[] = {
        {"swallowing", true, "first.began claimer.began claimer.moved claimer.ended"},
        {"not swallowing", false,
         "first.began claimer.began after.began std.began1 claimer.moved claimer.ended std.ended1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CallLog log;
        // The loop reuses one fixture, so each case clears the registrations left by the previous
        // case.
        dispatcher()->removeAllDelegates();
        dispatcher()->addTargetedDelegate(new Target(&log, "after", false), 10, true);
        dispatcher()->addTargetedDelegate(new Target(&log, "claimer", true), 5, c.swallows);
        // "first" swallows but does not claim, and the expected logs show that this hides nothing
        // from later delegates.
        dispatcher()->addTargetedDelegate(new Target(&log, "first", false), 1, true);
        dispatcher()->addStandardDelegate(new Standard(&log, "std"), 0);
        touch(CCTOUCHBEGAN, 10, 10);
        touch(CCTOUCHMOVED, 12, 10);
        touch(CCTOUCHENDED, 12, 10);
        EXPECT_EQ(log.joined(), c.expected);
    }
}

TEST_F(Touches, RegistrationChangesDuringDispatchWaitForItsEnd) {
    CallLog log;
    Target* remover = new Target(&log, "remover", false);
    Target* removed = new Target(&log, "removed", false);
    Target* added = new Target(&log, "added", false);
    // Kept alive after the dispatcher drops it, so that findHandler and the release at the end act
    // on a live object.
    removed->retain();
    remover->onBegan = [&] {
        dispatcher()->removeDelegate(removed);
        dispatcher()->addTargetedDelegate(added, -10, false);
    };
    dispatcher()->addTargetedDelegate(remover, 0, false);
    dispatcher()->addTargetedDelegate(removed, 1, false);
    tap(5, 5);
    // A removal requested during a dispatch waits for that dispatch to finish, so "removed" still
    // hears this touch. "added" does not hear it yet.
    EXPECT_EQ(log.joined(), "remover.began removed.began");
    log.calls.clear();
    remover->onBegan = nullptr;
    tap(5, 5);
    // On the next tap the delegate added at -10 runs first, and the removed one is gone.
    EXPECT_EQ(log.joined(), "added.began remover.began");
    EXPECT_EQ(dispatcher()->findHandler(removed), nullptr);
    removed->release();
}

TEST_F(Touches, RemovingAndReaddingInOneDispatchKeepsTheDelegate) {
    CallLog log;
    Target* flipper = new Target(&log, "flipper", false);
    // A remove followed by a re-add within one dispatch leaves the delegate registered: the second
    // tap reaches it again, which gives the two entries in the log.
    flipper->onBegan = [&] {
        dispatcher()->removeDelegate(flipper);
        dispatcher()->addTargetedDelegate(flipper, 0, false);
    };
    dispatcher()->addTargetedDelegate(flipper, 0, false);
    tap(5, 5);
    flipper->onBegan = nullptr;
    tap(5, 5);
    EXPECT_EQ(log.joined(), "flipper.began flipper.began");
}

TEST_F(Touches, LocationsAreGlPointsAfterTheDesignResolution) {
    // A 200x100 frame showing a 100x100 design with bars of 50 pixels left and right.
    CCEGLView::sharedOpenGLView()->setDesignResolutionSize(100, 100, kResolutionShowAll);
    CallLog log;
    Target* t = new Target(&log, "t", true);
    dispatcher()->addTargetedDelegate(t, 0, true);
    // x = 60 minus the 50-pixel bar gives 10. y = 10 from the top of a 100-high design gives 100 -
    // 10 = 90 with the GL origin at the bottom.
    touch(CCTOUCHBEGAN, 60, 10);
    EXPECT_TRUE(t->lastLocation.equals(ccp(10, 90)));
    touch(CCTOUCHMOVED, 70, 30);
    EXPECT_TRUE(t->lastLocation.equals(ccp(20, 70)));
    // Frame (70,30) maps to (20,70). The step from (10,90) is +10 in x and -20 in y, because y
    // grows downward on screen but upward in GL.
    EXPECT_TRUE(t->lastDelta.equals(ccp(10, -20)));
    // Ends the claimed touch so no finger stays down.
    touch(CCTOUCHENDED, 70, 30);
}

struct TouchLayer : CCLayer {
    // Must be set before any touch reaches the layer, because ccTouchBegan writes through it.
    CallLog* log = 0;
    bool ccTouchBegan(CCTouch*, CCEvent*) override {
        log->add("layer.began");
        return true;
    }
};

TEST_F(Touches, LayerRegistersOnEnteringTheStageAndUnregistersOnLeaving) {
    CallLog log;
    CCScene* scene = runScene();
    TouchLayer* layer = new TouchLayer();
    layer->init();
    layer->autorelease();
    layer->log = &log;
    // One-by-one mode makes the layer a targeted delegate, which is what findHandler reports on
    // below.
    layer->setTouchMode(kCCTouchesOneByOne);
    layer->setTouchEnabled(true);
    // Enabling touches while the layer is off stage registers nothing; registration happens when
    // the layer is added to the running scene.
    EXPECT_EQ(dispatcher()->findHandler(layer), nullptr);
    scene->addChild(layer);
    ASSERT_NE(dispatcher()->findHandler(layer), nullptr);
    // A layer in one-by-one mode swallows by default.
    EXPECT_TRUE(dispatcher()->findHandler(layer)->isSwallowsTouches());
    tap(5, 5);
    // Changing the priority while the layer is on stage updates its registered handler.
    layer->setTouchPriority(-7);
    EXPECT_EQ(dispatcher()->findHandler(layer)->getPriority(), -7);
    layer->removeFromParent();
    EXPECT_EQ(dispatcher()->findHandler(layer), nullptr);
    // After the layer leaves the stage this tap reaches no delegate, so the log holds only the
    // first began.
    tap(5, 5);
    EXPECT_EQ(log.joined(), "layer.began");
}
