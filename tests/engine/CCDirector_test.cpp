/*
 * Drives the shared CCDirector with EngineTest frames to check when scene changes take effect and
 * the order of lifecycle calls, that pausing freezes actions while frames still count, and how
 * each design resolution policy sets the window size, visible area, origin and scale for a 200 x
 * 100 frame.
 */
#include "EngineTestSupport.h"

using namespace cocos2d;

class Director : public EngineTest {};

typedef LifeLogged<CCScene> LoggedScene;

TEST_F(Director, SceneChangesTakeEffectNextFrameWithOldExitBeforeNewEnter) {
    CallLog log;
    CCDirector* d = CCDirector::sharedDirector();
    LoggedScene* a = LoggedScene::make(&log, "a");
    d->runWithScene(a);
    // runWithScene only queues the scene; it becomes the running one at the next frame.
    EXPECT_EQ(d->getRunningScene(), nullptr);
    frames();
    EXPECT_EQ(d->getRunningScene(), a);
    EXPECT_EQ(log.joined(), "a.enter a.entered");

    log.calls.clear();
    LoggedScene* b = LoggedScene::make(&log, "b");
    d->replaceScene(b);
    EXPECT_EQ(d->getRunningScene(), a);
    EXPECT_EQ(log.joined(), "");
    frames();
    // The old scene finishes exiting and is cleaned up before the new one enters.
    EXPECT_EQ(log.joined(), "a.exiting a.exit a.cleanup b.enter b.entered");

    // A pushed-over scene is not cleaned up, so it resumes where it was.
    log.calls.clear();
    LoggedScene* c = LoggedScene::make(&log, "c");
    d->pushScene(c);
    frames();
    EXPECT_EQ(log.joined(), "b.exiting b.exit c.enter c.entered");
    EXPECT_EQ(d->getSceneCount(), 2u);

    log.calls.clear();
    d->popScene();
    frames();
    EXPECT_EQ(log.joined(), "c.exiting c.exit c.cleanup b.enter b.entered");
    EXPECT_EQ(d->getRunningScene(), b);

    log.calls.clear();
    d->popScene();
    frames();
    // Popping the last scene cleans it up and ends the director.
    EXPECT_EQ(log.joined(), "b.exiting b.exit b.cleanup");
    EXPECT_TRUE(d->isEnded());
}

TEST_F(Director, PauseStopsTheClockButKeepsDrawing) {
    CCScene* s = runScene();
    CCNode* n = CCNode::create();
    s->addChild(n);
    n->runAction(CCMoveBy::create(10, ccp(100, 0)));
    frames(2);
    const float x = n->getPositionX();
    EXPECT_GT(x, 0);
    CCDirector* d = CCDirector::sharedDirector();
    d->pause();
    const unsigned int drawn = d->getTotalFrames();
    frames(3);
    EXPECT_EQ(n->getPositionX(), x);
    // Paused frames are still drawn and counted, while the move's position stays exactly where it
    // was.
    EXPECT_EQ(d->getTotalFrames(), drawn + 3);
    d->resume();
    frames(2);
    EXPECT_GT(n->getPositionX(), x);
}

TEST_F(Director, DesignResolutionPolicies) {
    struct Case {
        const char* name;
        ResolutionPolicy policy;
        CCSize design, win, visible;
        CCPoint origin;
        float scaleX, scaleY;
    };
    // A 200x100 frame showing a 100x100 design.
    const Case cases[] = {
        {"exact fit", kResolutionExactFit, {100, 100}, {100, 100}, {100, 100}, {0, 0}, 2, 1},
        {"no border", kResolutionNoBorder, {100, 100}, {100, 100}, {100, 50}, {0, 25}, 2, 2},
        {"show all", kResolutionShowAll, {100, 100}, {100, 100}, {100, 100}, {0, 0}, 1, 1},
        {"fixed height", kResolutionFixedHeight, {100, 100}, {200, 100}, {200, 100}, {0, 0}, 1, 1},
        {"fixed width", kResolutionFixedWidth, {100, 100}, {100, 50}, {100, 50}, {0, 0}, 2, 2},
    };
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    CCDirector* d = CCDirector::sharedDirector();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->setDesignResolutionSize(c.design.width, c.design.height, c.policy);
        EXPECT_TRUE(d->getWinSize().equals(c.win)) << d->getWinSize().width << "x" << d->getWinSize().height;
        EXPECT_TRUE(d->getVisibleSize().equals(c.visible));
        EXPECT_TRUE(d->getVisibleOrigin().equals(c.origin));
        EXPECT_FLOAT_EQ(view->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(view->getScaleY(), c.scaleY);
    }
    // Show-all centres the design area: a 100x100 viewport in the middle of the frame.
    view->setDesignResolutionSize(100, 100, kResolutionShowAll);
    EXPECT_TRUE(view->getViewPortRect().equals(CCRect(50, 0, 100, 100)));
}
