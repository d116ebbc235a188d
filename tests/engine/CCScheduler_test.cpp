/*
 * Tests the scheduler through nodes that log their callbacks: the order of updates by priority and
 * of custom selectors, actions being stepped before updates, intervals with repeats and delays,
 * pausing and resuming, and callbacks that unschedule themselves or remove their own node. A
 * frame's callbacks appear in the log in the order they ran.
 */
#include "EngineTestSupport.h"

using namespace cocos2d;

class Scheduler : public EngineTest {};

// update logs the bare name and tick logs "name.tick", keeping a count and the last dt. removeMe
// takes the node off the stage with cleanup, while stopTicking unschedules only itself.
struct Ticker : CCNode {
    CallLog* log = 0;
    std::string name;
    int ticks = 0;
    float lastDt = 0;
    static Ticker* make(CallLog* l, const std::string& n) {
        Ticker* t = new Ticker();
        t->log = l;
        t->name = n;
        t->autorelease();
        return t;
    }
    void update(float) override { log->add(name); }
    void tick(float dt) {
        ++ticks;
        lastDt = dt;
        log->add(name + ".tick");
    }
    void removeMe(float) {
        log->add(name + ".removeMe");
        removeFromParentAndCleanup(true);
    }
    void stopTicking(float) {
        log->add(name + ".stop");
        unschedule(schedule_selector(Ticker::stopTicking));
    }
};

TEST_F(Scheduler, UpdatesRunByPriorityThenCustomSelectors) {
    CallLog log;
    CCScene* s = runScene();
    Ticker* zeroA = Ticker::make(&log, "zeroA");
    Ticker* pos = Ticker::make(&log, "pos");
    Ticker* neg = Ticker::make(&log, "neg");
    Ticker* zeroB = Ticker::make(&log, "zeroB");
    Ticker* negFirst = Ticker::make(&log, "neg-5");
    for (CCNode* n : std::initializer_list<CCNode*>{zeroA, pos, neg, zeroB, negFirst}) s->addChild(n);
    zeroA->schedule(schedule_selector(Ticker::tick));
    zeroA->scheduleUpdate();
    pos->scheduleUpdateWithPriority(3);
    neg->scheduleUpdateWithPriority(-1);
    zeroB->scheduleUpdate();
    negFirst->scheduleUpdateWithPriority(-5);
    frames();  // a timer's first update only starts its clock
    log.calls.clear();
    frames();
    // Updates run in rising priority, with equal priorities in the order they were scheduled
    // (zeroA before zeroB). Custom selectors such as tick run only after every update.
    EXPECT_EQ(log.joined(), "neg-5 neg zeroA zeroB pos zeroA.tick");
}

TEST_F(Scheduler, ActionsAreSteppedBeforeAnyUpdate) {
    struct Watcher : CCNode {
        CCNode* moved = 0;
        float seen = -1;
        void update(float) override { seen = moved->getPositionX(); }
    };
    CCScene* s = runScene();
    CCNode* moved = CCNode::create();
    Watcher* w = new Watcher();
    w->autorelease();
    w->moved = moved;
    s->addChild(moved);
    s->addChild(w);
    // Even at priority -100 the update sees the finished move, so the action manager steps before
    // any update in the same frame.
    w->scheduleUpdateWithPriority(-100);
    moved->runAction(CCMoveTo::create(0.2f, ccp(20, 0)));
    frames(3);
    EXPECT_FLOAT_EQ(w->seen, 20);
}

TEST_F(Scheduler, IntervalRepeatAndDelay) {
    CallLog log;
    CCScene* s = runScene();
    Ticker* every = Ticker::make(&log, "every");
    Ticker* twice = Ticker::make(&log, "twice");
    Ticker* once = Ticker::make(&log, "once");
    s->addChild(every);
    s->addChild(twice);
    s->addChild(once);
    // 0.1 s frames: an interval of 0.25 s fires every third frame (the
    // elapsed time restarts after each call).
    every->schedule(schedule_selector(Ticker::tick), 0.25f);
    // The delay of 0.3 is reached in frame 4. A repeat of 1 gives one more call, 0.1 later in
    // frame 5, and then the timer ends.
    twice->schedule(schedule_selector(Ticker::tick), 0.1f, 1, 0.3f);
    // Fires once in frame 3, when 0.2 has passed.
    once->scheduleOnce(schedule_selector(Ticker::tick), 0.2f);
    std::vector<std::string> perFrame;
    for (int i = 0; i < 10; ++i) {
        log.calls.clear();
        frames();
        perFrame.push_back(log.joined());
    }
    const std::vector<std::string> expected = {
        "", "", "once.tick", "every.tick twice.tick", "twice.tick", "", "every.tick", "", "", "every.tick",
    };
    EXPECT_EQ(perFrame, expected);
    EXPECT_FALSE(once->isScheduled(schedule_selector(Ticker::tick)));
    EXPECT_FALSE(twice->isScheduled(schedule_selector(Ticker::tick)));
    // dt is the time gathered since the last call, three 0.1 frames.
    EXPECT_FLOAT_EQ(every->lastDt, 0.3f);
}

TEST_F(Scheduler, PausedTargetsAreSkippedAndResumeWhereTheyWere) {
    CallLog log;
    CCScene* s = runScene();
    Ticker* t = Ticker::make(&log, "t");
    s->addChild(t);
    t->schedule(schedule_selector(Ticker::tick));
    t->scheduleUpdate();
    frames();
    CCScheduler* sched = CCDirector::sharedDirector()->getScheduler();
    sched->pauseTarget(t);
    log.calls.clear();
    frames(3);
    // A paused target gets neither its update nor its custom selector.
    EXPECT_EQ(log.joined(), "");
    sched->resumeTarget(t);
    frames();
    // After resuming, one frame runs the update and then tick again.
    EXPECT_EQ(log.joined(), "t t.tick");
}

TEST_F(Scheduler, CallbacksMayUnscheduleThemselvesOrRemoveTheirTarget) {
    CallLog log;
    CCScene* s = runScene();
    Ticker* leaving = Ticker::make(&log, "leaving");
    // Cleanup removal drops the scene's reference, so this keeps the node alive to check its
    // parent afterwards.
    leaving->retain();
    Ticker* stopping = Ticker::make(&log, "stopping");
    Ticker* after = Ticker::make(&log, "after");
    s->addChild(leaving);
    s->addChild(stopping);
    s->addChild(after);
    leaving->schedule(schedule_selector(Ticker::removeMe));
    leaving->schedule(schedule_selector(Ticker::tick));
    stopping->schedule(schedule_selector(Ticker::stopTicking));
    stopping->schedule(schedule_selector(Ticker::tick));
    after->schedule(schedule_selector(Ticker::tick));
    frames(3);
    // leaving removes itself in its first call, so its tick never runs. stopping's stop runs once
    // and its tick goes on. The first of the three frames only starts the clocks, so two frames of
    // calls appear.
    EXPECT_EQ(log.joined(), "leaving.removeMe stopping.stop stopping.tick after.tick stopping.tick after.tick");
    EXPECT_EQ(leaving->getParent(), nullptr);
    leaving->release();
}

TEST_F(Scheduler, UpdateTargetUnscheduledDuringItsOwnUpdateIsTolerated) {
    struct SelfStopper : CCNode {
        int calls = 0;
        void update(float) override {
            ++calls;
            unscheduleUpdate();
            removeFromParentAndCleanup(true);
        }
    };
    CCScene* s = runScene();
    SelfStopper* n = new SelfStopper();
    s->addChild(n);
    n->scheduleUpdate();
    frames(3);
    EXPECT_EQ(n->calls, 1);
    // Created with new and never autoreleased, so after the scene let go on removal only the
    // test's reference remains, and the release below frees it.
    EXPECT_EQ(n->retainCount(), 1u);
    n->release();
}
