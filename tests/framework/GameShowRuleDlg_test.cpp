/*
 * Tests the rule dialog built from a topic number: its rows come from the g_rules table filled by
 * the query scripts and are stacked upwards in a scrolling text block, under a title and beside a
 * close button. Each test opens a dialog on the host through open() and reads its parts back
 * through the dialog's getters. Teardown resets g_rules, so no topic's rows reach the next test.
 */
#include "framework/GameShowRuleDlg.h"

#include "CCLabelTTF.h"
#include "CCMenuItem.h"
#include "CCScrollView.h"
#include "FrameworkTestSupport.h"
#include "data/bindings/Notice.h"

using namespace cocos2d;
using namespace cocos2d::extension;

namespace {

// kGap is the space left at the block's top and bottom edges, and twice it lies between rows;
// kBlock is the view's height and the least height the block takes.
constexpr float kGap = 24, kBlock = 540;

class RuleDlgTest : public HostSceneTest {
protected:
    void SetUp() override {
        HostSceneTest::SetUp();
        ASSERT_TRUE(scripts.started);
    }
    void TearDown() override {
        // Clearing every row keeps one test's rows from showing up in the next test's dialog or
        // title.
        for (Rules& row : g_rules) row = Rules{};
        HostSceneTest::TearDown();
    }

    // ASSERT cannot be used in a function that returns a value, so a null dialog is only reported
    // here.
    GameShowRuleDlg* open(int topic) {
        GameShowRuleDlg* dlg = GameShowRuleDlg::create(topic);
        EXPECT_NE(dlg, nullptr);
        host->addChild(dlg);
        return dlg;
    }
    // The rule lines, lowest first.
    static std::vector<CCLabelTTF*> lines(GameShowRuleDlg* dlg) {
        std::vector<CCLabelTTF*> out;
        CCArray* children = dlg->getTextNode()->getChildren();
        // getChildren is null when no rows were added, which the loop condition allows for.
        for (unsigned i = 0; children && i < children->count(); ++i)
            out.push_back(static_cast<CCLabelTTF*>(children->objectAtIndex(i)));
        return out;
    }
    // The top is the line's y plus its height, taking the y as the line's bottom edge.
    static float top(CCNode* line) { return line->getPositionY() + line->getContentSize().height; }

    QueryScripts scripts;
};

TEST_F(RuleDlgTest, RowsStackUpwardsInABlockAtLeastAsHighAsTheView) {
    struct Case {
        const char* name;
        int topic;
        size_t lines;
        bool scrolls;
    };
    // Topic 99 gives 90 rows because the table holds no more, and a failing script leaves no rows.
    const Case kCases[] = {
        {"one short row", 1, 1, false},      {"three short rows", 3, 3, false},
        {"long rows", 20, 20, true},         {"more rows than the table", 99, 90, true},
        {"no rows", 0, 0, false},            {"the script fails", -1, 0, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Script output is captured only to keep it off the console; the captured text is thrown
        // away.
        testing::internal::CaptureStdout();
        GameShowRuleDlg* dlg = open(c.topic);
        testing::internal::GetCapturedStdout();
        const std::vector<CCLabelTTF*> rows = lines(dlg);
        ASSERT_EQ(rows.size(), c.lines);
        const float height = dlg->getTextNode()->getContentSize().height;
        EXPECT_EQ(dlg->getTextNode()->getContentSize().width, 535);
        EXPECT_EQ(geo(dlg->getScrollView()->getContentSize()), geo(dlg->getTextNode()->getContentSize()));
        // A block whose rows fit is stretched to exactly kBlock, so only content taller than 540
        // scrolls.
        EXPECT_EQ(height > kBlock, c.scrolls);
        if (!c.scrolls) EXPECT_EQ(height, kBlock);

        for (size_t j = 0; j < rows.size(); ++j) {
            EXPECT_EQ(std::string(rows[j]->getString()), g_rules[j].content);
            EXPECT_EQ(rows[j]->getPositionX(), 267);
            EXPECT_EQ(rows[j]->getDimensions().width, 480) << "lines wrap at 480";
            // Each row starts two gaps above the previous row's top; the 1-point tolerance allows
            // for rounding.
            if (j > 0) EXPECT_NEAR(rows[j]->getPositionY() - top(rows[j - 1]), 2 * kGap, 1) << "row " << j;
        }
        if (!rows.empty()) {
            EXPECT_NEAR(top(rows.back()), height - kGap, 1) << "the last row ends a gap below the block's top";
            if (c.scrolls) EXPECT_NEAR(rows.front()->getPositionY(), kGap, 0.01f);
        }

        // The view opens on the top of the block.
        const float offset = dlg->getScrollView()->getContentOffset().y;
        // The offset is 0 when the block fits, and otherwise kBlock minus the height, a negative
        // offset that shows the top: a 900-high block opens at -360.
        EXPECT_FLOAT_EQ(offset, c.scrolls ? kBlock - height : 0);
        dlg->removeFromParentAndCleanup(true);
    }
}

TEST_F(RuleDlgTest, TheTitleIsTheTopicsSceneName) {
    GameShowRuleDlg* dlg = open(3);
    EXPECT_STREQ(dlg->getTitleLabel()->getString(), "规则3");
    EXPECT_EQ(dlg->getTitleLabel()->getFontSize(), 36);
    const ccColor3B colour = dlg->getTitleLabel()->getColor();
    EXPECT_EQ(colour.r, 254);
    EXPECT_EQ(colour.g, 239);
    EXPECT_EQ(colour.b, 2);
    dlg->removeFromParentAndCleanup(true);

    dlg = open(0);
    EXPECT_STREQ(dlg->getTitleLabel()->getString(), "规则3") << "no rows: row 0 still holds the last topic's";
}

TEST_F(RuleDlgTest, ADragOnTheTextScrollsItPastTheDialogsSwallowingBack) {
    GameShowRuleDlg* dlg = open(20);
    CCScrollView* view = dlg->getScrollView();
    const float start = view->getContentOffset().y;
    const float bottom = view->minContainerOffset().y;
    ASSERT_EQ(start, bottom);

    // Starting at the lowest offset, a 120-point drag inside the view moves the text exactly 120.
    // The glide goes further but never past the maximum offset, and the same drag at x 30, outside
    // the view, changes nothing.
    Finger::down(300, 400);
    Finger::move(300, 430);
    Finger::move(300, 520);
    Finger::up(300, 520);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, start + 120) << "the text follows the finger";
    frames(60);  // the glide after release stays within the text
    EXPECT_GT(view->getContentOffset().y, start + 120);
    EXPECT_LE(view->getContentOffset().y, view->maxContainerOffset().y);

    // Outside the view the same drag moves nothing.
    const float now = view->getContentOffset().y;
    Finger::down(30, 400);
    Finger::move(30, 500);
    Finger::up(30, 500);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, now);
}

TEST_F(RuleDlgTest, TheCrossClosesTheDialog) {
    const unsigned before = host->getChildrenCount();
    GameShowRuleDlg* dlg = open(1);
    CCMenuItem* close = dlg->getCloseItem();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getTag(), GameShowRuleDlg::kCloseTag);
    const CCPoint at = close->getParent()->convertToWorldSpace(close->getPosition());
    // Nothing else holds the dialog: it goes while its own button's touch is handled.
    Finger::down(at.x, at.y);
    Finger::up(at.x, at.y);
    // The count is back to before at once, so the dialog was removed during its own touch; the
    // later tap must find no part of it to answer.
    EXPECT_EQ(host->getChildrenCount(), before);
    frames();

    Finger::down(300, 400);  // nothing of the dialog is left to take it
    Finger::up(300, 400);
}

TEST_F(RuleDlgTest, PlacementMovesOnlyTheNamedPart) {
    GameShowRuleDlg* dlg = open(3);
    const std::vector<CCLabelTTF*> rows = lines(dlg);
    std::vector<std::string> linePlaces;
    for (CCLabelTTF* l : rows) linePlaces.push_back(geo(l->getPosition()));

    // Each setter moves only its own part: the rows keep their places and the text block keeps its
    // 535 by kBlock size.
    dlg->setBackSize(560, 712);
    dlg->setBackRect(320, 500, 0.5f, 0.5f);
    dlg->setTitlePosition(320, 800);
    dlg->setInnerRect(320, 770, 0.5f, 0.5f);
    dlg->setCloseRect(560, 810, 0.5f, 0.5f);
    dlg->setTextViewSize(500, 550);
    dlg->setTextViewPosition(70, 185);

    EXPECT_EQ(geo(dlg->getBackFrame()->getContentSize()), geo(CCSize(560, 712)));
    EXPECT_EQ(geo(dlg->getBackFrame()->getPosition()), geo(CCPoint(320, 500)));
    EXPECT_EQ(geo(dlg->getBackFrame()->getAnchorPoint()), geo(CCPoint(0.5f, 0.5f)));
    EXPECT_EQ(geo(dlg->getTitleLabel()->getPosition()), geo(CCPoint(320, 800)));
    EXPECT_EQ(geo(dlg->getInnerFrame()->getPosition()), geo(CCPoint(320, 770)));
    EXPECT_EQ(geo(dlg->getInnerFrame()->getContentSize()), geo(CCSize(500, 0)));
    EXPECT_EQ(geo(dlg->getCloseItem()->getPosition()), geo(CCPoint(560, 810)));
    EXPECT_EQ(geo(dlg->getScrollView()->getViewSize()), geo(CCSize(500, 550)));
    EXPECT_EQ(geo(dlg->getScrollView()->getPosition()), geo(CCPoint(70, 185)));
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(geo(rows[i]->getPosition()), linePlaces[i]);
    EXPECT_EQ(geo(dlg->getTextNode()->getContentSize()), geo(CCSize(535, kBlock)));
}


TEST_F(RuleDlgTest, OnATallScreenTheDefaultLayoutRisesByFiveSeventhsOfTheExtraHeight) {
    velkor::CGameAdapt::getInstance()->init(CCSize(640, 1136));
    const float f = velkor::CGameAdapt::getInstance()->getExtraHeight() * 5 / 7;
    ASSERT_GT(f, 100);
    GameShowRuleDlg* dlg = GameShowRuleDlg::create(3);
    EXPECT_FLOAT_EQ(dlg->getBackFrame()->getPositionY(), 125 + f);
    EXPECT_FLOAT_EQ(dlg->getInnerFrame()->getPositionY(), 815 + f);
    EXPECT_FLOAT_EQ(dlg->getTitleLabel()->getPositionY(), 845 + f);
    EXPECT_FLOAT_EQ(dlg->getScrollView()->getPositionY(), 220 + f);
    // On a 640 x 1136 screen every default y rises by five sevenths of the extra height; the close
    // item's y is cut to an int after the rise is added.
    EXPECT_FLOAT_EQ(dlg->getCloseItem()->getPositionY(), static_cast<int>(212 + f));
}

}  // namespace
