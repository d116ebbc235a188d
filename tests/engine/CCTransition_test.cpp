/*
 * Tests a scene transition between two scenes. LifeLogged scenes record the order of life-cycle
 * calls, and pixel reads show which scene is drawn. Each frame advances the fixture's fixed 0.1 s.
 */
#include "CCTransition.h"

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace cocos2d;

namespace {

using LoggedScene = LifeLogged<CCScene>;

class CCTransitionTest : public EngineTest {
protected:
    CallLog log;   // outlives the scenes, which leave in TearDown
};

TEST_F(CCTransitionTest, SplitRowsEntersTheNewSceneBeforeTheOldOneLeaves) {
    CCDirector* director = CCDirector::sharedDirector();
    director->runWithScene(LoggedScene::make(&log, "A"));
    frames();
    // Cleared so that only the calls caused by the replacement are compared.
    log.calls.clear();

    LoggedScene* b = LoggedScene::make(&log, "B");
    director->replaceScene(CCTransitionSplitRows::create(1.5f, b));
    // The first frame starts the transition: A gets exiting and B gets enter, while A's exit waits
    // until the end.
    frames();
    EXPECT_EQ("A.exiting B.enter", log.joined());
    EXPECT_FALSE(director->getTouchDispatcher()->isDispatchEvents()) << "no touches while it plays";
    EXPECT_TRUE(director->getRunningScene()->isTransition());

    frames(20);   // past 1.5 s at 0.1 s a frame
    // When the transition finishes, A exits, B is told its entry is done, and only then is A
    // cleaned up.
    EXPECT_EQ("A.exiting B.enter A.exit B.entered A.cleanup", log.joined());
    EXPECT_EQ(b, director->getRunningScene());
    EXPECT_TRUE(b->isVisible());
    EXPECT_TRUE(director->getTouchDispatcher()->isDispatchEvents());
}

TEST_F(CCTransitionTest, ShowsTheOldSceneFirstThenTheNewOne) {
    CCDirector* director = CCDirector::sharedDirector();
    CCScene* a = CCScene::create();
    a->addChild(CCLayerColor::create(ccc4(255, 0, 0, 255)));
    director->runWithScene(a);
    frames();
    CCScene* b = CCScene::create();
    b->addChild(CCLayerColor::create(ccc4(0, 0, 255, 255)));
    director->replaceScene(CCTransitionSplitRows::create(1.0f, b));
    // 0.2 s into a 1.0 s transition, so the centre pixel still shows A.
    frames(2);
    EXPECT_COLOR_NEAR(pixel(100, 50), 255, 0, 0, 8);   // rows of A, barely moved
    // After nine frames in total (0.9 s), B covers the centre pixel.
    frames(7);
    EXPECT_COLOR_NEAR(pixel(100, 50), 0, 0, 255, 8);   // rows of B, nearly home
    frames(5);
    EXPECT_EQ(b, director->getRunningScene());
}

TEST_F(CCTransitionTest, RefusesTheRunningSceneAsItsTarget) {
    CCScene* a = runScene();
    // create returns null when the target scene is the one already running.
    EXPECT_EQ(nullptr, CCTransitionSplitRows::create(1, a));
}

} // namespace
