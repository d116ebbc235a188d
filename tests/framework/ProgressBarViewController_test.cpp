/*
 * Tests the ProgressBar static calls around a single shared ProgressBarViewController. prepare
 * creates the controller once. start shows and turns its indicator over the running scene however
 * often it is called. stop removes the indicator and clears the controller, so the next start
 * makes a new one.
 */
#include "framework/ProgressBarViewController.h"

#include "FrameworkTestSupport.h"

namespace {

using ProgressBarViewControllerTest = HostSceneTest;

TEST_F(ProgressBarViewControllerTest, ThePreparedIndicatorIsReusedUntilStopLetsItGo) {
    ProgressBar::stop();  // without a controller: nothing
    EXPECT_EQ(ProgressBar::controller(), nullptr);

    ProgressBar::prepare();
    ProgressBarViewController* prepared = ProgressBar::controller();
    ASSERT_NE(prepared, nullptr);
    cocos2d::CCNode* spinner = prepared->indicator();
    ProgressBar::prepare();
    EXPECT_EQ(ProgressBar::controller(), prepared) << "a second prepare keeps the first";

    ProgressBar::start();
    ProgressBar::start();
    EXPECT_EQ(ProgressBar::controller(), prepared);
    EXPECT_EQ(prepared->indicator(), spinner);
    EXPECT_TRUE(prepared->isAnimating());
    EXPECT_EQ(spinner->getParent(), scene) << "over the running scene";
    // Two children in all, one of them the spinner, so starting twice added it only once.
    EXPECT_EQ(scene->getChildrenCount(), 2u) << "one spinner, however often started";
    frames(3);
    EXPECT_NE(spinner->getRotation(), 0) << "it turns";

    // stop detaches the spinner and may free it, so it is retained to read its parent afterwards.
    spinner->retain();
    ProgressBar::stop();
    EXPECT_EQ(ProgressBar::controller(), nullptr);
    EXPECT_EQ(spinner->getParent(), nullptr);
    spinner->release();

    // Started again after a stop: a new controller.
    ProgressBar::start();
    ASSERT_NE(ProgressBar::controller(), nullptr);
    EXPECT_TRUE(ProgressBar::controller()->isAnimating());
    // Stopping again leaves no controller behind for the next test.
    ProgressBar::stop();
}

}  // namespace
