/*
 * Tests the time text formatter and two timer widgets, CShowTime and TimeCountDownWidget. Engine
 * frames are fixed at a quarter second, and TestClock::seconds is advanced by hand. The fixture
 * acts as both delegates, counting onTimeOver calls and collecting the tags of ended widgets,
 * while EventRecorder appends sent events to heard. second() moves the clock and runs four frames,
 * so the two kinds of time stay in step.
 */
#include "framework/ShowTime.h"
#include "framework/TimeCountDownWidget.h"

#include <string>
#include <vector>

#include "data/GameInfo.h"
#include "framework/FrameworkTestSupport.h"

using namespace cocos2d;

namespace {

class TimeWidgetsTest : public EngineTest, public TimeDelegate, public TimeCountDownCallbackInterface {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Quarter-second frames add up to whole seconds exactly.
        CCDirector::sharedDirector()->setFixedDeltaTime(0.25f);
        scene = runScene();
        // Events sent during the test are appended to heard.
        EventRecorder::install(&heard);
    }
    void TearDown() override {
        CTaskManage::sendEvent(67);
        GameInfo::destroyInstance();
        EngineTest::TearDown();
    }
    // One second of clock and frames.
    static void second() {
        ++TestClock::seconds;
        frames(4);
    }
    // The frame a timer is scheduled in: the engine starts counting its
    // interval from the next one.
    static void scheduled() { frames(1); }
    void onTimeOver() override { ++timeOvers; }
    void timeCountDownOver(int tag) override { overTags.push_back(tag); }
    static std::string text(CShowTime* t) { return t->getLabel()->getString(); }

    TestClock clock;
    CCScene* scene = nullptr;
    std::vector<EventRecorder::Heard> heard;
    int timeOvers = 0;
    std::vector<int> overTags;
};

TEST_F(TimeWidgetsTest, TimesReadAsHoursMinutesAndSeconds) {
    struct Case { int seconds; const char* format; const char* text; };
    // 3725 = 1*3600 + 2*60 + 5 reads "01:02:05"; 90000 reads "25:00:00", so hours do not wrap at
    // 24. A full-width colon format is copied through unchanged.
    const Case cases[] = {
        {3725, "%02d:%02d:%02d", "01:02:05"},
        {90000, "%02d:%02d:%02d", "25:00:00"},
        {3725, "%02d：%02d：%02d", "01：02：05"},
        {0, "%02d:%02d:%02d", "00:00:00"},
    };
    for (const Case& c : cases) {
        // 48 bytes fit the full-width form: six digits, two three-byte colons and the terminator.
        char out[48];
        formatTimeText(out, sizeof out, c.seconds, c.format);
        EXPECT_STREQ(c.text, out);
    }
}

TEST_F(TimeWidgetsTest, ACountDownEndsOnceAndChangesSharedStateOnlyThen) {
    CShowTime* t = CShowTime::create();
    t->setDelegate(this);
    // Ends two seconds from now; one frame later the label already shows both seconds.
    ASSERT_TRUE(t->startCountDown(TestClock::seconds + 2, scene, ccp(10, 10), 0));
    frames();
    EXPECT_EQ("00:00:02", text(t));
    EXPECT_FALSE(GameInfo::getInstance()->getAbleeOnlineReward());

    // Another writer marks the reward: a running timer leaves the flag alone.
    GameInfo::getInstance()->setAbleeOnlineReward(true);
    second();
    EXPECT_EQ("00:00:01", text(t));
    EXPECT_TRUE(GameInfo::getInstance()->getAbleeOnlineReward());
    EXPECT_TRUE(heard.empty());

    GameInfo::getInstance()->setAbleeOnlineReward(false);
    // The second call passes the end and the third checks that nothing fires again, leaving
    // exactly one onTimeOver and one event.
    second();
    second();
    EXPECT_FALSE(t->getLabel()->isVisible());
    EXPECT_TRUE(t->getFalg());
    EXPECT_TRUE(t->checkTime());
    EXPECT_EQ(1, timeOvers);
    EXPECT_TRUE(GameInfo::getInstance()->getAbleeOnlineReward());
    ASSERT_EQ(1u, heard.size()) << "one coin-tree refresh for twenty ended frames";
    EXPECT_EQ(66, heard[0].id);
    EXPECT_EQ(2, heard[0].data);

    // Restarted with a new end time it runs again; the end stays recorded.
    ASSERT_TRUE(t->startCountDown(TestClock::seconds + 5, scene, ccp(10, 10), 0));
    frames();
    EXPECT_EQ("00:00:05", text(t));
    EXPECT_FALSE(GameInfo::getInstance()->getAbleeOnlineReward());
    EXPECT_TRUE(t->checkTime());
}

TEST_F(TimeWidgetsTest, ACountUpRunsPastItsEndWithoutTellingAnyone) {
    CShowTime* t = CShowTime::create();
    t->setCountDown(false);
    t->setDelegate(this);
    // Counting up from one second before now, after one more second the text shows the elapsed 2
    // seconds, and the end passing calls no delegate.
    ASSERT_TRUE(t->startCountDown(TestClock::seconds - 1, scene, ccp(0, 0), 0));
    second();
    EXPECT_EQ("00:00:02", text(t));
    EXPECT_TRUE(t->getLabel()->isVisible());
    EXPECT_EQ(0, timeOvers);
    EXPECT_TRUE(heard.empty());
}

TEST_F(TimeWidgetsTest, AnEndAlreadyPassedHidesTheTimeAtOnce) {
    CShowTime* t = CShowTime::create();
    // An end equal to now is already over: start returns false and hides the label at once.
    EXPECT_FALSE(t->startCountDown(TestClock::seconds, scene, ccp(0, 0), 0));
    EXPECT_FALSE(t->getLabel()->isVisible());
    EXPECT_TRUE(t->checkTime());
    EXPECT_FALSE(t->isTimeLeft());
}

TEST_F(TimeWidgetsTest, TheCountDownWidgetShowsEachSecondAndTellsItsTagOnce) {
    TimeCountDownWidget* w = TimeCountDownWidget::create(2, 0);
    w->setTag(7);
    w->setDelegate(this);
    w->setTimeOver("done");
    scene->addChild(w);
    scheduled();
    // Before the first interval passes, the label holds its initial text with full-width colons.
    EXPECT_EQ("00：00：00", w->getText()) << "the label was built with the default end text";
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        second();
        shown.push_back(w->getText());
    }
    // The first full second still shows the starting count; after the end the set text stays, and
    // the tag is reported only once.
    EXPECT_EQ((std::vector<std::string>{"00:00:02", "00:00:01", "done", "done"}), shown);
    EXPECT_EQ(std::vector<int>{7}, overTags);
    EXPECT_FALSE(w->isRunning());
}

TEST_F(TimeWidgetsTest, AnEndTimeShowsTheSecondsLeftAtOnceFreshOrRestarted) {
    TimeCountDownWidget* w = TimeCountDownWidget::create();
    w->setTag(3);
    w->setDelegate(this);
    scene->addChild(w);
    // The remaining seconds appear in the scheduled frame itself, before any interval has passed.
    w->setEndTime(TestClock::seconds + 10);
    scheduled();
    EXPECT_EQ("00:00:10", w->getText());
    for (int i = 0; i < 9; ++i) second();
    EXPECT_EQ("00:00:01", w->getText());
    EXPECT_TRUE(overTags.empty());
    second();
    EXPECT_EQ(std::vector<int>{3}, overTags);

    // Started again: the same timing, not a second late.
    w->setEndTime(TestClock::seconds + 3);
    scheduled();
    EXPECT_EQ("00:00:03", w->getText());
    for (int i = 0; i < 3; ++i) second();
    EXPECT_EQ((std::vector<int>{3, 3}), overTags);

    // An end already in the past leaves the widget stopped.
    w->setEndTime(TestClock::seconds - 5);
    EXPECT_FALSE(w->isRunning());
}

TEST_F(TimeWidgetsTest, ABitmapFontWidgetWritesFullWidthColons) {
    TempFolder folder;
    writeBitmapFont(folder, 4000);
    // 3725 seconds with the bitmap font written under 4000; unlike the plain label, its running
    // text uses full-width colons.
    TimeCountDownWidget* w = TimeCountDownWidget::create(3725, 4000);
    ASSERT_TRUE(w);
    scene->addChild(w);
    scheduled();
    second();
    EXPECT_EQ("01：02：05", w->getText());
}

}  // namespace
