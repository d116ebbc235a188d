/*
 * Exercises two label columns. CChosenLabel stacks left-anchored lines downward, each by its
 * height plus a 6-point gap, and clear empties it and resets its cursor. CChosenLabelEx places
 * title and text entries, accumulating the column's length, and places each text either after its
 * own title or at a shared x set by setLabelStar. An entry with two texts becomes one custom label
 * whose segments show the given strings as plain text at a fixed size.
 */
#include "cards/ChosenLabel.h"

#include "CCLabelTTF.h"
#include "cards/CardArt.h"
#include "framework/FrameworkTestSupport.h"
#include "framework/GameLabel.h"

using namespace cocos2d;
using velkor::CChosenLabel;
using velkor::CChosenLabelEx;

namespace {

using ChosenLabelTest = FrameworkTest;

// A TTF label's texture rect height is its rendered line height, the unit the gaps are measured
// against.
float heightOf(CCNode* label) { return static_cast<CCLabelTTF*>(label)->getTextureRect().size.height; }

CCNode* child(CCNode* node, unsigned i) { return static_cast<CCNode*>(node->getChildren()->objectAtIndex(i)); }

TEST_F(ChosenLabelTest, LinesStackDownwardByTheirHeightPlusAGap) {
    CChosenLabel* column = CChosenLabel::create();
    const ccColor3B red{200, 0, 0};
    column->addLabel("first", kDefaultFont, 18);
    column->addLabel("second", kDefaultFont, 18, &red);
    // A null text still adds a line, as the count of three shows.
    column->addLabel(nullptr, kDefaultFont, 18);

    ASSERT_EQ(column->getChildrenCount(), 3u);
    const float h = heightOf(child(column, 0));
    ASSERT_GT(h, 0);
    EXPECT_EQ(child(column, 0)->getPositionY(), 0);
    // With a first line h tall, the second sits at -(h + 6), compared after truncating to an int.
    EXPECT_EQ(child(column, 1)->getPositionY(), static_cast<int>(-(h + 6)));
    EXPECT_EQ(static_cast<CCLabelTTF*>(child(column, 1))->getColor().r, 200);
    EXPECT_EQ(static_cast<CCLabelTTF*>(child(column, 0))->getColor().r, 255) << "no colour keeps the default";
    EXPECT_EQ(child(column, 0)->getAnchorPoint().x, 0);

    column->clear();
    EXPECT_EQ(column->getChildrenCount(), 0u);
    EXPECT_EQ(column->getCursor(), 0);
}

TEST_F(ChosenLabelTest, EntriesOfTitleAndTextTakeTheirBlockHeightAndStartTheirTextAtTheLabelStar) {
    CChosenLabelEx* column = CChosenLabelEx::create();
    column->setLaBelLen(505);
    column->addLabel("title", nullptr, kDefaultFont, 18);
    const float title = heightOf(child(column, 0));
    // A title with no text takes its own line: its height plus the 6-point gap.
    EXPECT_EQ(column->getLabelLen(), static_cast<int>(title + 6)) << "a title without text takes its own line";

    // Without a label star each text starts right after its own title.
    column->addLabel("a", "short text", kDefaultFont, 18);
    column->addLabel("a much longer title", "short text", kDefaultFont, 18);
    const float x1 = child(column, 2)->getPositionX();
    const float x2 = child(column, 4)->getPositionX();
    EXPECT_LT(x1, x2);
    // Children alternate title, text, so child 2 is the first text and child 4 the second. The
    // first text starts exactly at the right edge of the one-letter title.
    EXPECT_EQ(x1, static_cast<CCLabelTTF*>(child(column, 1))->getTextureRect().size.width);

    column->clear();
    EXPECT_EQ(column->getLabelLen(), 0);
    // After clear the indices restart at 0, and a label star of 100 puts both texts at x = 100
    // whatever their titles' widths.
    column->setLabelStar(100);
    column->addLabel("a", "short text", kDefaultFont, 18);
    column->addLabel("a much longer title", "short text", kDefaultFont, 18);
    EXPECT_EQ(child(column, 1)->getPositionX(), 100);
    EXPECT_EQ(child(column, 3)->getPositionX(), 100);
}

// With no width to wrap against, or an empty title, each of the two entries counts one line,
// giving 2 × (line + 6).
TEST_F(ChosenLabelTest, AColumnWithoutWidthOrATitleWithoutBytesTakesOneLine) {
    struct Case {
        const char* name;
        unsigned width;
        const char* title;
    };
    const Case cases[] = {{"no width", 0, "title"}, {"empty title", 505, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CChosenLabelEx* column = CChosenLabelEx::create();
        column->setLaBelLen(c.width);
        column->addLabel(c.title, "a text long enough to wrap several times over", kDefaultFont, 18);
        column->addLabelEx(c.title, "first", "second", kDefaultFont, 18, nullptr, {0, 0, 0}, {1, 1, 1});
        const float line = heightOf(child(column, 0));
        EXPECT_EQ(column->getLabelLen(), 2 * (static_cast<int>(line) + 6));
    }
}

// The two-text entry is expected as a single CGameLabelCustom at child 1, placed at the label star
// on the title's baseline.
TEST_F(ChosenLabelTest, AnEntryWithTwoTextsHoldsThemAsTwoPlainSegments) {
    CChosenLabelEx* column = CChosenLabelEx::create();
    column->setLabelStar(100);
    column->setLaBelLen(505);
    column->addLabelEx("fate", "@{@(ftc1,2,3@)x@}", "two", kDefaultFont, 30, nullptr, {10, 20, 30},
                       {40, 50, 60});
    auto* texts = dynamic_cast<CGameLabelCustom*>(child(column, 1));
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->getPositionX(), 100);
    EXPECT_EQ(texts->getPositionY(), 0) << "the block is not centred on the title";
    std::vector<std::string> shown;
    std::function<void(CCNode*)> walk = [&](CCNode* n) {
        if (auto* l = dynamic_cast<CCLabelTTF*>(n)) {
            shown.push_back(l->getString());
            // The 30 passed in is not used for the segments: each shows at 18 points.
            EXPECT_EQ(l->getFontSize(), 18) << "segments keep 18 points whatever the call says";
        }
        for (unsigned i = 0; n->getChildren() && i < n->getChildren()->count(); ++i) walk(child(n, i));
    };
    walk(texts);
    std::string joined;
    for (const auto& s : shown) joined += s;
    // Markup-like text in the strings must come out verbatim, joined in order.
    EXPECT_EQ(joined, "@{@(ftc1,2,3@)x@}two") << "script text is never read as markup";
}

}  // namespace
