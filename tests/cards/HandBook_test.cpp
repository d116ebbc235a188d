/*
 * Tests the handbook screen CHandBook by building it on the test host with one collected general
 * and stepping frames so it lays itself out. The tests read its lists through categoryList and its
 * keys through getKeys, drive the grid with Finger touches, and call onTab directly. A list's
 * order and greying are checked, then how kinds register keys, how a tap differs from a drag, and
 * whether re-choosing the shown tab rebuilds anything.
 */
#include "cards/HandBook.h"

#include "CCMenuItem.h"
#include "CardsTestSupport.h"
#include "cards/EquipCardDlg.h"
#include "cards/GeneralCardDlg.h"
#include "framework/ShowResult.h"
#include "framework/ScrollView.h"
#include "framework/TouchHelper.h"

using namespace cocos2d;
using cards_test::CardsTest;

namespace {

class HandBookTest : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        // A 60x60 solid picture under the file name tied to template 1001, so that template's icon
        // has art to load.
        art.solidPng("g1001_s.png", 60, 60, {100, 100, 100, 255});
        // Template 1001 at 4 stars is collected; the first test expects only that entry to be
        // known and lit.
        GameInfo::getInstance()->addIllustratedCard(1001, 4);
        book = CHandBook::create();
        ASSERT_NE(book, nullptr);
        host->addChild(book);
        // Steps frames so the grid and scroll view exist before any test reads them.
        frames();
    }

    // The stars of the listed templates, in list order.
    static std::vector<std::pair<int, int>> listed(const BATTLE_RESULT& list) {
        std::vector<std::pair<int, int>> out;
        for (const auto& item : list.lost) out.emplace_back(item.tid, item.star);
        return out;
    }
    CCPoint iconCentre(int index) {
        // The icon's touch area is the index-th CTouchHelper in the grid; at() throws if the index
        // is past the end. The centre is taken from the area's parent, converted to world space
        // for Finger.
        CTouchHelper* area = cards_test::allNodes<CTouchHelper>(book->getGrid()).at(static_cast<size_t>(index));
        return area->getParent()->convertToWorldSpace(CCPoint(area->getParent()->getContentSize().width / 2,
                                                              area->getParent()->getContentSize().height / 2));
    }

    CHandBook* book = nullptr;
};

TEST_F(HandBookTest, OpensOnTheFirstKingdomWithEachGeneralListedOncePerStar) {
    EXPECT_EQ(book->getSelectedSubTab(), 100);
    // Ordered by stars falling, then template id: at 4 stars, 1001 comes before 1003.
    const auto generals = listed(book->categoryList(1, 0));
    EXPECT_EQ(generals, (std::vector<std::pair<int, int>>{{1001, 5}, {1001, 4}, {1003, 4}, {1001, 3}, {1002, 2}, {1002, 1}}))
        << "stars falling, then template ids";
    for (const auto& item : book->categoryList(1, 0).lost) {
        SCOPED_TRACE(std::to_string(item.tid) + "/" + std::to_string(item.star));
        const bool collected = item.tid == 1001 && item.star == 4;
        EXPECT_EQ(item.known, collected ? 1 : 0);
        EXPECT_EQ(item.lit, collected ? 1 : 0) << "an uncollected general is drawn grey";
    }
    EXPECT_GE(book->getScrollView()->getContentSize().height, book->getScrollView()->getViewSize().height)
        << "a short list still fills the view";
}

TEST_F(HandBookTest, TreasuresKeepTheirDataAfterTheEquipmentTypes) {
    const auto keysBefore = book->getKeys();
    // Only the first kind's keys (100 to 103) exist until a list of kind 2 is asked for.
    EXPECT_EQ(keysBefore, (std::vector<int32_t>{100, 101, 102, 103}));
    EXPECT_EQ(listed(book->categoryList(2, 4)), (std::vector<std::pair<int, int>>{{2005, 2}})) << "type 5, the 兵书";
    EXPECT_EQ(listed(book->categoryList(2, 0)), (std::vector<std::pair<int, int>>{{2001, 3}}));
    for (int key : {200, 201, 202, 203, 204, 205})
        EXPECT_NE(std::find(book->getKeys().begin(), book->getKeys().end(), key), book->getKeys().end()) << key;
    // Four keys from kind 1 and six from kind 2 make 10, although categoryList(2, 4) is called
    // twice.
    EXPECT_EQ(book->getKeys().size(), 10u) << "a kind's keys are registered once";
    for (const auto& item : book->categoryList(2, 4).lost) EXPECT_EQ(item.lit, 1) << "only generals are greyed";
}

TEST_F(HandBookTest, ATapOpensTheCardAndADragOpensNothing) {
    // Drag first: 25 points is a drag.
    CCPoint at = iconCentre(1);
    // A 25-point move between down and up counts as a drag, even though the finger is lifted where
    // it started.
    Finger::down(at.x, at.y);
    Finger::move(at.x, at.y + 25);
    Finger::up(at.x, at.y);
    frames();
    EXPECT_EQ(openDialog<velkor::CGeneralCardDlg>(), nullptr);

    // Recomputed because the drag may have scrolled the grid.
    at = iconCentre(1);
    Finger::down(at.x, at.y);
    Finger::up(at.x, at.y);
    frames();
    auto* dialog = openDialog<velkor::CGeneralCardDlg>();
    ASSERT_NE(dialog, nullptr);
    // Index 1 of the list is {1001, 4}, so the tap opens the collected card.
    EXPECT_EQ(dialog->getCard().tid, 1001);
    EXPECT_EQ(dialog->getCard().star, 4);
    ASSERT_NE(dialog->getButtonMenu(), nullptr);
    EXPECT_NE(dialog->getButtonMenu()->getChildByTag(velkor::CGeneralCardDlg::kTagAvatar), nullptr)
        << "a collected general may become the avatar";
}

TEST_F(HandBookTest, ChoosingTheShownTabAgainRebuildsNothing) {
    CShowResult* grid = book->getGrid();
    const int shown = grid->getItemCount();
    CCNode* first = grid->getItem(0);
    CCMenuItem* tab = CCMenuItem::create();
    tab->setTag(1);
    // Tag 1 is the kind already shown (key 100), so the first item must stay the same node.
    book->onTab(tab);
    EXPECT_EQ(grid->getItem(0), first);
    tab->setTag(3);
    book->onTab(tab);
    // Tag 3 selects key 300, so the tag picks the kind and the sub-tab key is that tag times 100.
    EXPECT_EQ(book->getSelectedSubTab(), 300);
    EXPECT_NE(grid->getItemCount(), shown);
}

}  // namespace
