/*
 * Checks where the host places each card dialog on the 960-high screen and on a 1136-high one,
 * where the extra height is 1136 - 960 = 176. General and equipment dialogs sit at half the extra
 * height, and the formation dialog at 180 above it. The add-bag dialog is fixed at (80, 380), and
 * the explanation dialog sits at 0 with tag 3. TearDown restores the standard size so later tests
 * are not run tall.
 */
#include "cards/CardDialogLinks.h"

#include "CardsTestSupport.h"
#include "cards/AddNodeDlg.h"
#include "cards/EquipCardDlg.h"
#include "cards/FormationCardDlg.h"
#include "cards/GeneralCardDlg.h"
#include "cards/ShuoMing.h"
#include "framework/GameAdapt.h"

using namespace cocos2d;
using cards_test::CardsTest;

namespace {

// The host's card dialogs on a 960-point screen and on a tall one.
class CardDialogHostTest : public CardsTest {
protected:
    void TearDown() override {
        velkor::CGameAdapt::getInstance()->init(CCSize(kScreenWidth, kScreenHeight));
        CardsTest::TearDown();
    }
    static void tall() { velkor::CGameAdapt::getInstance()->init(CCSize(640, 1136)); }
    CCPoint placeOfLast() { return dialogs().back()->getPosition(); }
};

TEST_F(CardDialogHostTest, DialogsStandWhereTheHostPutsThemOnEachScreen) {
    for (bool isTall : {false, true}) {
        SCOPED_TRACE(isTall ? "1136" : "960");
        if (isTall) tall();
        const float a = velkor::CGameAdapt::getInstance()->getExtraHeight();
        ASSERT_EQ(a, isTall ? 176 : 0);
        velkor::GeneralCardEx g = general(1001);
        host->showGeneralCardDlg(&g, 0);
        // On the tall screen that is 176 / 2 = 88.
        EXPECT_EQ(placeOfLast().y, isTall ? 88 : 0);
        velkor::FormationCardEx f = formation(3001);
        host->showFormationCardDlg(&f, 0);
        EXPECT_EQ(placeOfLast().y, 180 + a);
        // The suit entry lets the equipment dialog for 2001 be built; it is cleared at the end of
        // each pass.
        lua("fixture.suits = { [2001] = 90 }");
        velkor::EquipCardEx e = equipment(2001);
        host->showEquipCardDlg(&e, 0, nullptr);
        EXPECT_EQ(placeOfLast().y, a / 2);
        host->showAddNodeDlg();
        EXPECT_EQ(placeOfLast().x, 80);
        EXPECT_EQ(placeOfLast().y, 380);
        host->showShuoMingDlg(1);
        EXPECT_EQ(dialogs().back()->getTag(), 3);
        EXPECT_EQ(placeOfLast().y, 0);
        host->closeAllDlg();
        EXPECT_TRUE(dialogs().empty());
        lua("fixture.suits = {}");
    }
}

TEST_F(CardDialogHostTest, WithoutADialogTheHostAddsNothing) {
    host->showEmptyCardDlg("银两", "UI_button_dllb003.png", "text", 3);
    EXPECT_TRUE(dialogs().empty()) << "the empty card dialog never shows";

    // With no reward packages the host only posts a notice.
    lua("fixture.rewardPackages = {}");
    host->showOnLineReward(0);
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(host->notices, std::vector<std::string>{"今日的在线奖励已领取完毕"});

    // With no card dialogs installed, neither a real card nor a null one shows anything.
    velkor::CCardDialogs::install(nullptr);
    velkor::GeneralCardEx g = general(1001);
    host->showGeneralCardDlg(&g, 0);
    host->showGeneralCardDlg(nullptr, 0);
    EXPECT_TRUE(dialogs().empty()) << "no card screens installed, nothing shown";
}

}  // namespace
