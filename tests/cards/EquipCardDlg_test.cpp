/*
 * Checks the equipment card dialog that the host opens through showEquipCardDlg. The cases cover
 * which buttons a mode bitmask adds and which frame they are drawn with, how a bonus is shown for
 * plain equipment against a treasure, and when the frame shrinks or becomes a 923-high scrolled
 * view. A last case checks how a set dialog swaps in a tapped piece. Each dialog is opened through
 * the fixture's open helper and read back as the last entry of dialogs().
 */
#include "cards/EquipCardDlg.h"

#include <algorithm>

#include "CCMenu.h"
#include "CCMenuItem.h"
#include "CCSprite.h"
#include "CCSpriteFrameCache.h"
#include "CardsTestSupport.h"
#include "cards/EquipInfo.h"
#include "cards/SuitInfo.h"
#include "cards/ValueLabels.h"
#include "data/BattleCardInfo.h"
#include "framework/ScrollView.h"

using namespace cocos2d;
using cards_test::CardsTest;
using velkor::CEquipCardDlg;
using velkor::CEquipCardDlgBase;
using velkor::CSuitCardDlg;

namespace {

// SetUp registers both button frames at 146x60 so that the dialog can build its buttons from them
// and drawnWith can look them up by name.
class EquipCardDlgTest : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        for (const char* frame : {"UI_button_new_wjbb0004.png", "UI_button_new_wjqh0018.png"})
            addSolidFrame(frame, 146, 60);
    }
    // The card is taken by value, so the pointer handed to the host points at open's own copy. The
    // result is the newest dialog, or nullptr when that dialog is not a CEquipCardDlgBase.
    CEquipCardDlgBase* open(velkor::EquipCardEx card, int mode) {
        host->showEquipCardDlg(&card, mode, nullptr);
        return dynamic_cast<CEquipCardDlgBase*>(dialogs().back());
    }
    // Returns the buttons in child order, or an empty list when the dialog has no button menu.
    // Every child is cast to CCMenuItemSprite without a check.
    static std::vector<CCMenuItemSprite*> buttons(CEquipCardDlgBase* dialog) {
        std::vector<CCMenuItemSprite*> out;
        for (unsigned i = 0; dialog->getButtonMenu() && i < dialog->getButtonMenu()->getChildrenCount(); ++i)
            out.push_back(static_cast<CCMenuItemSprite*>(dialog->getButtonMenu()->getChildren()->objectAtIndex(i)));
        return out;
    }
    // True when the item's normal image shows the cached frame of that name.
    static bool drawnWith(CCMenuItemSprite* item, const char* frame) {
        auto* image = static_cast<CCSprite*>(item->getNormalImage());
        return image->isFrameDisplayed(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame));
    }
};

// Four buttons (mode 0x0F gives tags 1 to 4) use the wjbb0004 frame. Three buttons (0x07) or a
// single one (0x10, tag 5) use wjqh0018.
TEST_F(EquipCardDlgTest, RowsOfFourTakeTheWideButtonsAndFewerTheNarrowOnes) {
    struct Case {
        int mode;
        std::vector<int> tags;
        const char* frame;
    };
    const Case cases[] = {
        {0x07, {1, 2, 3}, "UI_button_new_wjqh0018.png"},
        {0x0F, {1, 2, 3, 4}, "UI_button_new_wjbb0004.png"},
        {0x10, {5}, "UI_button_new_wjqh0018.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CEquipCardDlgBase* dialog = open(equipment(2001), c.mode);
        std::vector<int> tags;
        for (CCMenuItemSprite* b : buttons(dialog)) {
            tags.push_back(b->getTag());
            EXPECT_TRUE(drawnWith(b, c.frame));
        }
        EXPECT_EQ(tags, c.tags);
        // Closing each case's dialog keeps the next case from sharing the screen with it.
        dialog->close();
    }
}

// fixture.bonus puts 50000 in the first bonus slot. Equipment 2001 shows it unchanged as "+50000",
// while treasure 2005 shows "+5", that is 50000 / 10000. The title and lock texts also change with
// the kind.
TEST_F(EquipCardDlgTest, TreasureBonusesComeTenThousandTimesLarger) {
    lua("fixture.bonus = { 50000, 0, 0, 0, 0, 0, 0, 0 }");
    struct Case {
        int tid;
        const char* bonus;
        const char* title;
        const char* lock;
    };
    const Case cases[] = {{2001, "+50000", "装备信息", "装备加锁"}, {2005, "+5", "宝物信息", "宝物加锁"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tid);
        CEquipCardDlgBase* dialog = open(equipment(c.tid), 0x10);
        EXPECT_EQ(cards_test::texts(dialog->getBonusLines()), (std::vector<std::string>{"攻击:", c.bonus}));
        EXPECT_TRUE(cards_test::hasText(dialog, c.title));
        EXPECT_TRUE(cards_test::hasText(dialog, c.lock));
        dialog->close();
    }
}

// Opened in mode 0 without fates, the dialog has no scroll view and is shorter than 923, with its
// close item 3 below the top edge. Six fates make it 923 high and scrolled, and the host centres
// it vertically.
TEST_F(EquipCardDlgTest, AShortContentShrinksTheFrameAndATallOneScrolls) {
    auto* plain = dynamic_cast<CEquipCardDlg*>(open(equipment(2001), 0));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getScrollView(), nullptr);
    const float shortHeight = plain->getContentSize().height;
    EXPECT_LT(shortHeight, 923);
    EXPECT_EQ(plain->getCloseItem()->getPositionY(), shortHeight - 3);

    std::string fates;
    // Builds six fate rows of the form {i, 'fi', '1001'}, which is enough content to pass 923.
    for (int i = 1; i <= 6; ++i) fates += "{" + std::to_string(i) + ", 'f" + std::to_string(i) + "', '1001'},";
    lua("fixture.fates = { [2001] = {" + fates + "} }");
    auto* tall = dynamic_cast<CEquipCardDlg*>(open(equipment(2001), 0));
    ASSERT_NE(tall->getScrollView(), nullptr);
    EXPECT_EQ(tall->getContentSize().height, 923);
    const float hostDesign = velkor::CGameAdapt::getInstance()->getDesignSize().height;
    EXPECT_EQ(tall->getPositionY(), (hostDesign - 923) / 2) << "the host centres a plain equipment dialog";
}

// Three pieces share suit 90, so showing piece 2001 opens a CSuitCardDlg at Y 0 rather than a
// plain equipment dialog.
TEST_F(EquipCardDlgTest, ATappedPieceOfTheSetIsShownInTheSameDialog) {
    lua("fixture.suits = { [2001] = 90, [2002] = 90, [2003] = 90 }");
    velkor::EquipCardEx piece = equipment(2001);
    host->showEquipCardDlg(&piece, 0, nullptr);
    auto* dialog = openDialog<CSuitCardDlg>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getPositionY(), 0) << "a set dialog stands at half the tall screen's extra height";
    EXPECT_TRUE(cards_test::hasText(dialog, "套装信息"));
    EXPECT_EQ(dialog->getCard().tid, 2001);

    // The sender's tag 2002 becomes both the shown card and the suit card. The name label then
    // reads E2002, and a single CSuitInfo and a single set title remain.
    CCNode* tapped = CCNode::create();
    tapped->setTag(2002);
    dialog->onSuitItem(tapped);
    EXPECT_EQ(dialog->getCard().tid, 2002);
    EXPECT_EQ(dialog->getSuitCard().tid, 2002);
    EXPECT_EQ(std::string(dialog->getInfo()->getNameLabel()->getString()), "E2002");
    EXPECT_EQ(cards_test::allNodes<velkor::CSuitInfo>(dialog).size(), 1u);
    const auto shown = cards_test::texts(dialog);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "套装信息"), 1) << "showing a piece keeps one title";
}

}  // namespace
