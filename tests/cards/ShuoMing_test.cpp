/*
 * Builds help dialogs for several topics and checks each one's title, first body line, scroll
 * content height and opening offset. It then checks the spacing of the ten smelting body lines.
 * Last, it checks that the daily rewards help lists goods, and that a tap on one opens a card
 * dialog over the help. Labels are told apart by font size: 39 for the title and 23 for body
 * lines.
 */
#include "cards/ShuoMing.h"

#include "CCLabelTTF.h"
#include "CardsTestSupport.h"
#include "cards/GeneralCardDlg.h"
#include "framework/IconData.h"
#include "framework/ScrollView.h"
#include "framework/ShowResult.h"

using namespace cocos2d;
using cards_test::CardsTest;
using velkor::onShuoMing;

namespace {

using ShuoMingTest = CardsTest;

// The ten lines of topic 0, in order of their height.
std::vector<float> lineHeights(onShuoMing* dialog) {
    // Only labels of font size 23 are kept, which leaves out the size-39 title.
    std::vector<float> ys;
    for (CCLabelTTF* label : cards_test::allNodes<CCLabelTTF>(dialog))
        if (label->getFontSize() == 23) ys.push_back(label->getPositionY());
    return ys;
}

TEST_F(ShuoMingTest, TopicsShowTheirTitleAndBody) {
    struct Case {
        int topic;
        const char* title;
        const char* firstLine;
        float contentHeight;
    };
    // Topics 3 and 7 expect no title and a height of 0, so create still returns a dialog for them.
    const Case cases[] = {
        {0, "熔炼说明", "1.炼化功能会摧毁掉卡牌，并获得投资在该卡牌上", 430},
        {1, "重生说明", "1.重生功能会将卡牌重置到初始状态，并获得强化", 460},
        {2, "每日福利说明", "VIP等级越高，每天免费领取的奖励越多", 1930},
        {4, "公会说明", "城池（暂未开放）", 1040},
        {3, nullptr, nullptr, 0},
        {7, nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        onShuoMing* dialog = onShuoMing::create(c.topic);
        ASSERT_NE(dialog, nullptr);
        bool titled = false;
        for (CCLabelTTF* label : cards_test::allNodes<CCLabelTTF>(dialog))
            if (label->getFontSize() == 39) titled = c.title && std::string(label->getString()) == c.title;
        EXPECT_EQ(titled, c.title != nullptr);
        if (c.firstLine) EXPECT_TRUE(cards_test::hasText(dialog, c.firstLine));
        EXPECT_EQ(dialog->getContent()->getContentSize().height, c.contentHeight);
        const float offset = dialog->getScrollView()->getContentOffset().y;
        // With a 600-high view, topic 2's 1930 gives 600 - 1930 = -1330 and topic 4's 1040 gives
        // -440; bodies of 600 or less stay at 0.
        EXPECT_EQ(offset, c.contentHeight > 600 ? 600 - c.contentHeight : 0) << "a tall body opens at its top";
    }
}

TEST_F(ShuoMingTest, TheSmeltingLinesLeaveWiderGapsBeforeNewParagraphs) {
    const auto ys = lineHeights(onShuoMing::create(0));
    ASSERT_EQ(ys.size(), 10u);
    std::vector<float> steps;
    for (std::size_t i = 1; i < ys.size(); ++i) steps.push_back(ys[i - 1] - ys[i]);
    // A step of 30 keeps a paragraph together and 60 starts a new one; the nine steps add up to
    // 360 from the first line to the last.
    EXPECT_EQ(steps, (std::vector<float>{30, 60, 30, 30, 30, 30, 60, 30, 60}));
}

TEST_F(ShuoMingTest, TheDailyRewardsOpenTheGoodsAboveTheHelp) {
    host->showShuoMingDlg(2);
    auto* help = openDialog<onShuoMing>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(cards_test::allNodes<CShowResult>(help).size(), 16u);
    CCNode* icon = CCNode::create();
    // onMenu gets a bare node that carries only the encoded goods tag, so the tag alone must lead
    // to the card dialog.
    icon->setTag(velkor::GoodsTag::encode(1, 3, 1001).value());
    help->onMenu(icon);
    EXPECT_NE(openDialog<velkor::CGeneralCardDlg>(), nullptr);
    EXPECT_EQ(openDialog<onShuoMing>(), help) << "the help stays open";
}

}  // namespace
