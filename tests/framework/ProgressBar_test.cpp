/*
 * Tests C9ProgressBar, whose fill is a nine-slice sprite stretched from the frame's own width up
 * to a full width, with an optional caption. setPercent and setValue size and show the fill.
 * setValue also writes a current/maximum caption into the label holder. Each init variant takes
 * its height, minimum width and cap insets from the art or from given sizes. The tests use a 20 by
 * 24 red frame registered in SetUp and a full width of 519.
 */
#include "framework/ProgressBar.h"

#include "CCLabelTTF.h"
#include "FrameworkTestSupport.h"
#include "framework/SpriteManage.h"

using namespace cocos2d;

namespace {

constexpr float kFull = 519;

class ProgressBarTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        addSolidFrame("bar_fill.png", 20, 24, {250, 20, 20, 255});
    }
    // The caption label, or null when the caption holder is empty.
    static CCLabelTTF* caption(C9ProgressBar* bar) {
        CCNode* holder = bar->getLabelNode();
        if (!holder || holder->getChildrenCount() == 0) return nullptr;
        EXPECT_EQ(holder->getChildrenCount(), 1u) << "a new caption replaces the old";
        return static_cast<CCLabelTTF*>(holder->getChildren()->objectAtIndex(0));
    }
};

TEST_F(ProgressBarTest, PercentStretchesTheFrameFromItsOwnWidthToTheFullWidth) {
    C9ProgressBar* bar = C9ProgressBar::create("bar_fill.png", kFull);
    ASSERT_NE(bar, nullptr);
    CScale9SpriteBar* fill = bar->getBar();
    EXPECT_EQ(geo(fill->getAnchorPoint()), geo(CCPoint(0, 0)));
    // For the 20 by 24 frame the insets are x 10, y 1, width 1 and height 22.
    EXPECT_EQ(geo(fill->getCapInsets()), geo(CCRect(10, 1, 1, 22))) << "stretched in the middle column only";

    struct Case {
        float percent;
        bool shown;
        float width;
    };
    // The width is the frame width plus the percent of the rest: 0.5 gives 20 + 499 * 0.5 = 269.5
    // and 0.001 gives 20.499, while zero or a negative percent hides the fill.
    const Case kCases[] = {{0, false, 0}, {-0.5f, false, 0}, {0.5f, true, 269.5f}, {1, true, kFull}, {0.001f, true, 20.499f}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.percent);
        bar->setPercent(c.percent);
        EXPECT_EQ(fill->isVisible(), c.shown);
        if (!c.shown) continue;
        EXPECT_NEAR(fill->getContentSize().width, c.width, 0.01f);
        EXPECT_EQ(fill->getContentSize().height, 24);
    }
}

TEST_F(ProgressBarTest, HalfABarDrawsHalfTheFullWidth) {
    CCScene* scene = CCScene::create();
    C9ProgressBar* bar = C9ProgressBar::create("bar_fill.png", kFull);
    bar->setPosition(CCPoint(10, 100));
    scene->addChild(bar);
    CCDirector::sharedDirector()->runWithScene(scene);
    bar->setPercent(0.5f);
    frames();
    // At half, the fill spans x 10 to 279.5, so x 278 is red and 282 is black, and y 126 lies
    // above the 24-point height.
    EXPECT_COLOR_NEAR(pixel(12, 110), 250, 20, 20, 8);
    EXPECT_COLOR_NEAR(pixel(10 + 268, 110), 250, 20, 20, 8);
    EXPECT_COLOR_NEAR(pixel(10 + 272, 110), 0, 0, 0, 8);
    EXPECT_COLOR_NEAR(pixel(12, 100 + 26), 0, 0, 0, 8);
}

TEST_F(ProgressBarTest, ValueFillsCappedAndCaptionsCurrentOverMaximum) {
    C9ProgressBar* bar = C9ProgressBar::create("bar_fill.png", kFull);
    struct Case {
        int current, maximum;
        bool shown;
        float width;
        const char* caption;
    };
    // Current over maximum is capped at a full bar; a zero or negative ratio, or a maximum of zero
    // or less, hides the fill, and in every case the caption shows both numbers as given, even at
    // the int limits.
    const Case kCases[] = {
        {10, 20, true, 269.5f, "10/20"},
        {30, 20, true, kFull, "30/20"},  // over the maximum: a full bar
        {0, 20, false, 0, "0/20"},
        {-3, 20, false, 0, "-3/20"},
        {5, 0, false, 0, "5/0"},  // no maximum: an empty bar, never a non-finite width
        {0, 0, false, 0, "0/0"},
        {7, -4, false, 0, "7/-4"},
        {2147483647, -2147483647 - 1, false, 0, "2147483647/-2147483648"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.caption);
        bar->setValue(c.current, c.maximum);
        EXPECT_EQ(bar->getBar()->isVisible(), c.shown);
        if (c.shown) EXPECT_NEAR(bar->getBar()->getContentSize().width, c.width, 0.01f);
        CCLabelTTF* label = caption(bar);
        ASSERT_NE(label, nullptr);
        EXPECT_STREQ(label->getString(), c.caption);
    }
}

TEST_F(ProgressBarTest, TheCaptionIsSizedByTheBarAndCentredOnTheFullWidth) {
    C9ProgressBar* bar = C9ProgressBar::create("bar_fill.png", kFull);
    bar->setValue(3, 4);
    CCLabelTTF* label = caption(bar);
    ASSERT_NE(label, nullptr);
    // The caption size follows the bar height: (24 / 2 - 2) * 2 = 20.
    EXPECT_EQ(label->getFontSize(), 20);
    EXPECT_STREQ(label->getFontName(), "STHeitiSC-Medium");
    EXPECT_EQ(geo(label->getAnchorPoint()), geo(CCPoint(0.5f, 0)));
    EXPECT_EQ(geo(label->getPosition()), geo(CCPoint(kFull / 2, 0)));
    EXPECT_EQ(bar->getLabelNode()->getParent(), bar) << "the caption stays when the empty bar hides";

    // Style 2 leaves the holder empty, while style 1 fills it again with the new text.
    bar->setLabel("other", 2);
    EXPECT_EQ(caption(bar), nullptr) << "other styles draw no caption";
    bar->setLabel("again", 1);
    ASSERT_NE(caption(bar), nullptr);
    EXPECT_STREQ(caption(bar)->getString(), "again");
}

TEST_F(ProgressBarTest, EachInitialisationTakesItsSizesAndFailsOnlyOnMissingArt) {
    TempFolder folder;
    folder.solidPng("bar_file.png", 30, 16, {20, 200, 20, 255});
    struct Case {
        const char* name;
        std::function<bool(C9ProgressBar*)> init;
        bool ok;
        float height, minWidth;
        CCRect insets;
    };
    // File art takes insets at half its width with y 0 and the full height, while the plain frame
    // keeps a one-point top and bottom; given sizes replace the height and minimum width, so 10
    // and 8 give insets (4, 0, 1, 10).
    const Case kCases[] = {
        {"file", [](C9ProgressBar* b) { return b->initWithFile("bar_file.png", 200); }, true, 16, 30,
         CCRect(15, 0, 1, 16)},
        {"missing file", [](C9ProgressBar* b) { return b->initWithFile("no_such_bar.png", 200); }, false},
        {"file with sizes", [](C9ProgressBar* b) { return b->initWithFileSize("bar_file.png", 10, 8, 200); }, true,
         10, 8, CCRect(4, 0, 1, 10)},
        {"frame", [](C9ProgressBar* b) { return b->initWithSpriteFrame("bar_fill.png", 200); }, true, 24, 20,
         CCRect(10, 1, 1, 22)},
        {"missing frame", [](C9ProgressBar* b) { return b->initWithSpriteFrame("no_such_frame.png", 200); }, false},
        {"frame with sizes",
         [](C9ProgressBar* b) { return b->initWithSpriteFrameSize("bar_fill.png", 12, 6, 200); }, true, 12, 6,
         CCRect(3, 0, 1, 12)},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // ccCreate runs the init and yields null when it fails, which the missing file and frame
        // cases expect.
        C9ProgressBar* bar = ccCreate<C9ProgressBar>(c.init);
        ASSERT_EQ(bar != nullptr, c.ok);
        if (!bar) continue;
        EXPECT_EQ(geo(bar->getBar()->getCapInsets()), geo(c.insets));
        bar->setPercent(0.5f);
        // Half of 200 from a minimum width of 30 gives 30 + 85 = 115 for the file case.
        EXPECT_EQ(geo(bar->getBar()->getContentSize()), geo(CCSize(c.minWidth + (200 - c.minWidth) / 2, c.height)));
        bar->setValue(1, 1);
        // The caption size is (height / 2 - 2) * 2, so a height of 16 gives 12.
        EXPECT_EQ(caption(bar)->getFontSize(), (c.height / 2 - 2) * 2);
    }
    // create fails the same way for a missing frame.
    EXPECT_EQ(C9ProgressBar::create("no_such_frame.png", 200), nullptr);
}

}  // namespace
