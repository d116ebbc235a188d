/*
 * Checks the general card dialog: which buttons each mode bit adds and in what order, the lock
 * button's text, and what the advance, strengthen, refused-avatar and change buttons do. The cases
 * also cover where the content starts and that the dialog shows the card it was given. Buttons are
 * reached by tag through the dialog's button menu.
 */
#include "cards/GeneralCardDlg.h"

#include "CCMenu.h"
#include "CCMenuItem.h"
#include "CardsTestSupport.h"
#include "cards/CardLinks.h"
#include "framework/ScrollView.h"

using namespace cocos2d;
using cards_test::CardsTest;
using velkor::CGeneralCardDlg;

namespace {

class GeneralCardDlgTest : public CardsTest {
protected:
    // The host receives a pointer to a local copy, so the caller's card is never handed over.
    // Returns nullptr when no dialog is open.
    CGeneralCardDlg* open(const velkor::GeneralCardEx& card, int mode) {
        velkor::GeneralCardEx copy = card;
        host->showGeneralCardDlg(&copy, mode);
        auto all = dialogs();
        return all.empty() ? nullptr : dynamic_cast<CGeneralCardDlg*>(all.back());
    }
    static std::vector<int> tags(CGeneralCardDlg* dialog) {
        std::vector<int> out;
        CCMenu* menu = dialog->getButtonMenu();
        for (unsigned i = 0; menu && i < menu->getChildrenCount(); ++i)
            out.push_back(static_cast<CCNode*>(menu->getChildren()->objectAtIndex(i))->getTag());
        return out;
    }
    static CCMenuItem* button(CGeneralCardDlg* dialog, int tag) {
        return dialog->getButtonMenu() ? static_cast<CCMenuItem*>(dialog->getButtonMenu()->getChildByTag(tag)) : nullptr;
    }
};

// Bits 0x01, 0x02 and 0x04 add tags 1, 2 and 3, and 0x10 adds 4. 0x40 adds 5, and 0x80 adds 6 only
// without 0x40. 0x20 adds 32 only next to other buttons. So 0xFF gives 1, 2, 3, 5, 32, 4.
TEST_F(GeneralCardDlgTest, EachModeBitAddsItsButtonInRowOrder) {
    struct Case {
        int mode;
        std::vector<int> tags;
    };
    const Case cases[] = {
        {0x00, {}},
        {0x01, {1}},
        {0x07, {1, 2, 3}},
        {0x16, {2, 3, 4}},
        {0x40, {5}},
        {0xC0, {5}},
        {0x80, {6}},
        {0x20, {}},
        {0x21, {1, 32}},
        {0xFF, {1, 2, 3, 5, 32, 4}},
    };
    velkor::GeneralCardEx card = general(1001);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CGeneralCardDlg* dialog = open(card, c.mode);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(tags(dialog), c.tags);
        // The menu is missing exactly when there are no buttons.
        EXPECT_EQ(dialog->getButtonMenu() == nullptr, c.tags.empty()) << "no button, no menu";
        dialog->close();
    }
}

// Lock 0 offers the lock text and lock 1 the unlock text.
TEST_F(GeneralCardDlgTest, TheLockButtonOffersTheOppositeOfTheCardsLock) {
    for (int lock : {0, 1}) {
        SCOPED_TRACE(lock);
        velkor::GeneralCardEx card = general(1001);
        card.isLock = static_cast<int16_t>(lock);
        CGeneralCardDlg* dialog = open(card, 0x10);
        EXPECT_TRUE(cards_test::hasText(button(dialog, CGeneralCardDlg::kTagLock), lock ? "武将解锁" : "武将加锁"));
        dialog->close();
    }
}

// For both pill tids, each of the three buttons posts only its notice, logs no event and keeps the
// dialog open. The log and notices are cleared before every case so only that button's output is
// compared.
TEST_F(GeneralCardDlgTest, PillsCannotBeAdvancedOrStrengthenedAndTheRefusedAvatarOnlySaysSo) {
    struct Case {
        int tag;
        const char* notice;
    };
    const Case cases[] = {{CGeneralCardDlg::kTagAdvance, "经验丹不可进阶"},
                          {CGeneralCardDlg::kTagStrengthen, "经验丹不可强化"},
                          {CGeneralCardDlg::kTagAvatarRefused, "主公,还未拥有该武将，无法更换成该武将头像"}};
    for (int pill : {1601, 1602}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.notice);
            host->notices.clear();
            EventLog::seen().clear();
            CGeneralCardDlg* dialog = open(general(pill), 0x86);
            button(dialog, c.tag)->activate();
            EXPECT_EQ(host->notices, std::vector<std::string>{c.notice});
            EXPECT_TRUE(EventLog::seen().empty()) << "nothing is asked";
            EXPECT_EQ(openDialog<CGeneralCardDlg>(), dialog) << "the dialog stays";
            dialog->close();
        }
    }
}

// The level-up scene as the growth screens would install it.
class LevelUp : public velkor::CCardLinks {
public:
    // Records the tid of each card handed over.
    void setLevelUpCard(gameScene*, const Card& card) override { taken.push_back(card.tid); }
    std::vector<int> taken;
};

// Strengthen passes tid 1001 to the installed links and closes the dialog; the links are
// uninstalled before the next part. Change sets bag content 1 and filter 7 to 1, leaves stars 0 to
// 6 non-zero, and closes too.
TEST_F(GeneralCardDlgTest, StrengtheningHandsTheCardToTheLevelUpSceneAndChangeOpensTheBag) {
    LevelUp levelUp;
    velkor::CCardLinks::install(&levelUp);
    CGeneralCardDlg* dialog = open(general(1001), 0x07);
    button(dialog, CGeneralCardDlg::kTagStrengthen)->activate();
    EXPECT_EQ(levelUp.taken, std::vector<int>{1001});
    EXPECT_EQ(openDialog<CGeneralCardDlg>(), nullptr) << "the dialog closes";
    velkor::CCardLinks::install(nullptr);

    dialog = open(general(1001), 0x01);
    button(dialog, CGeneralCardDlg::kTagChange)->activate();
    GameInfo* store = GameInfo::getInstance();
    EXPECT_EQ(store->getBagContent(), 1u);
    EXPECT_EQ(store->getBagFilter(7), 1);
    for (int star = 0; star < 7; ++star) EXPECT_NE(store->getBagFilter(star), 0) << star;
    EXPECT_EQ(openDialog<CGeneralCardDlg>(), nullptr);
}

TEST_F(GeneralCardDlgTest, TheContentStartsAtItsTopOrOnceFurtherDownWhenAsked) {
    CGeneralCardDlg* first = open(general(1001), 0);
    const float top = first->getContent()->getPositionY();
    // The content starts with its top at the top of kContentView.
    EXPECT_EQ(top, velkor::CCardDlgBase::kContentView.height - first->getContent()->getContentSize().height);
    // Show card flag 100 moves the next dialog's content 150 higher and resets the flag to 1. The
    // dialog after that starts at the top again.
    GameInfo::getInstance()->setShowCardFlag(100);
    CGeneralCardDlg* lower = open(general(1001), 0);
    EXPECT_EQ(lower->getContent()->getPositionY(), top + 150);
    EXPECT_EQ(GameInfo::getInstance()->getShowCardFlag(), 1);
    CGeneralCardDlg* again = open(general(1001), 0);
    EXPECT_EQ(again->getContent()->getPositionY(), top);
}

// general(1001, 4, 12) shows level 12 against the star-4 cap as "12/40", along with its name, a
// rate and the title.
TEST_F(GeneralCardDlgTest, TheDialogShowsACopyOfTheCard) {
    velkor::GeneralCardEx card = general(1001, 4, 12);
    CGeneralCardDlg* dialog = open(card, 0);
    EXPECT_TRUE(cards_test::hasText(dialog, "G1001"));
    EXPECT_TRUE(cards_test::hasText(dialog, "12/40")) << "the level against the star's cap";
    EXPECT_TRUE(cards_test::hasText(dialog, "12.34%"));
    EXPECT_TRUE(cards_test::hasText(dialog, "武将信息"));
}

}  // namespace
