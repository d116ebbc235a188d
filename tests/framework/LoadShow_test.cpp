/*
 * Exercises CLoadShow, the loading overlay. It holds a progress bar, whose fill stays hidden until
 * a percentage is set, and a tip holder that keeps at most one label. Its tip comes from the
 * built-in list, chosen afresh by the clock, or from a script query when the overlay is created
 * with true. If the bar's fill frame is missing, the overlay is built without a bar and still
 * shows tips.
 */
#include "framework/LoadShow.h"

#include <set>

#include "CCLabelTTF.h"
#include "FrameworkTestSupport.h"
#include "framework/ProgressBar.h"
#include "framework/UIConstants.h"

using namespace cocos2d;

namespace {

class LoadShowTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Registers the bar frames: 600×60 is the back, and the 20×24 fill sets the bar's smallest
        // visible width.
        addSolidFrame("UI_button_new_dl0003.png", 600, 60);
        addSolidFrame("UI_button_new_dl0004.png", 20, 24, {240, 200, 40, 255});
    }
    // The one tip label on show, or null.
    static CCLabelTTF* tip(CLoadShow* overlay) {
        // Any second label in the holder fails the test, since each refresh must replace the last
        // tip.
        CCNode* holder = overlay->getTip()->getTipNode();
        EXPECT_LE(holder->getChildrenCount(), 1u) << "a new tip replaces the old one";
        if (holder->getChildrenCount() == 0) return nullptr;
        return static_cast<CCLabelTTF*>(holder->getChildren()->objectAtIndex(0));
    }
    static bool isBuiltIn(const std::string& text) {
        for (const char* t : CLoadShow::kTips)
            if (text == t) return true;
        return false;
    }
};

TEST_F(LoadShowTest, TheOverlayStartsWithAHiddenBarAndNoTipAndFillsWithTheLoading) {
    CLoadShow* overlay = CLoadShow::create(false);
    ASSERT_NE(overlay, nullptr);
    C9ProgressBar* bar = overlay->getBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(geo(bar->getPosition()), geo(CCPoint(60, 63)));
    EXPECT_EQ(geo(overlay->getTip()->getPosition()), geo(CCPoint(320, 25)));
    EXPECT_FALSE(bar->getBar()->isVisible()) << "nothing loaded yet";
    EXPECT_EQ(tip(overlay), nullptr) << "no tip until the screen asks for one";

    overlay->setPercent(0.5f);
    EXPECT_TRUE(bar->getBar()->isVisible());
    // The expected widths agree with 20 + p × 499: 20 + 0.5 × 499 = 269.5 and 20 + 499 = 519.
    EXPECT_FLOAT_EQ(bar->getBar()->getContentSize().width, 269.5f);
    overlay->setPercent(1);
    EXPECT_FLOAT_EQ(bar->getBar()->getContentSize().width, 519);
}

TEST_F(LoadShowTest, BuiltInTipsComeFromTheListAndChangeWithTheTime) {
    TestClock clock;
    CLoadShow* overlay = CLoadShow::create(false);
    std::set<std::string> seen;
    // Refreshing twice per second checks that a repeat leaves one label; over 40 clock seconds at
    // least two different built-in tips must appear.
    for (int second = 0; second < 40; ++second, ++TestClock::seconds) {
        overlay->refreshTip();
        overlay->refreshTip();
        CCLabelTTF* label = tip(overlay);
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(isBuiltIn(label->getString())) << label->getString();
        seen.insert(label->getString());
    }
    EXPECT_GT(seen.size(), 1u) << "the generator is seeded afresh from the clock";

    CCLabelTTF* label = tip(overlay);
    EXPECT_EQ(label->getFontSize(), 22);
    EXPECT_EQ(geo(label->getAnchorPoint()), geo(CCPoint(0.5f, 0)));
    EXPECT_EQ(label->getColor().r, kColor40.r);
    EXPECT_EQ(label->getColor().g, kColor40.g);
    EXPECT_EQ(label->getColor().b, kColor40.b);
}

TEST_F(LoadShowTest, ScriptTipsShowTheScriptsAnswerAndNothingWithoutOne) {
    QueryScripts scripts;
    ASSERT_TRUE(scripts.started);
    CLoadShow* overlay = CLoadShow::create(true);
    overlay->refreshTip();
    ASSERT_NE(tip(overlay), nullptr);
    // A script with no tip yet still gives a label, with empty text.
    EXPECT_STREQ(tip(overlay)->getString(), "") << "the script has no tip yet";

    scripts.run("fixture.tip = '多休息'");
    overlay->refreshTip();
    EXPECT_STREQ(tip(overlay)->getString(), "多休息");

    scripts.run("fixture.tip = {}");  // not a text: the query fails
    // The failed query prints to standard output; capturing keeps that text out of the test log.
    testing::internal::CaptureStdout();
    overlay->refreshTip();
    testing::internal::GetCapturedStdout();
    EXPECT_STREQ(tip(overlay)->getString(), "") << "a failed query leaves no stale tip";
}

TEST_F(LoadShowTest, WithoutTheBarsFrameTheOverlayStillShowsItsTips) {
    // Without the fill frame no bar is built, yet setPercent and refreshTip must still work.
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrameByName("UI_button_new_dl0004.png");
    CLoadShow* overlay = CLoadShow::create(false);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getBar(), nullptr);
    overlay->setPercent(0.7f);
    overlay->refreshTip();
    EXPECT_NE(tip(overlay), nullptr);
}

}  // namespace
