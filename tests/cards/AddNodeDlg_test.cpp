/*
 * Checks the dialog that buys five more places in a bag. The open bag and its kind filter decide
 * the purchase kind and the price shown. The price is the number already bought for that bag plus
 * 5. Confirming on a bag that cannot grow, cancelling or closing all close the dialog and send
 * nothing.
 */
#include "cards/AddNodeDlg.h"

#include "CCMenuItem.h"
#include "CardsTestSupport.h"

using namespace cocos2d;
using cards_test::CardsTest;
using velkor::addNodeDlg;

namespace {

using AddNodeDlgTest = CardsTest;

TEST_F(AddNodeDlgTest, TheOpenBagSetsThePriceAndTheKindBought) {
    GameInfo* store = GameInfo::getInstance();
    playerBaseInfo& player = store->getPlayerInfo();
    // These counts set the prices below. Generals 3 + 5 = 8, treasures 15 + 5 = 20, equipment 4 +
    // 5 = 9, props 0 + 5 = 5.
    player.generalPKGNum = 3;
    player.buyTreasurePKGNum = 15;
    player.buyEquipmentPKGNum = 4;
    player.buyToolPKGNum = 0;
    struct Case {
        const char* bag;
        unsigned content;
        int kindFilter;
        int kind;
        const char* price;
    };
    // Content 2 means treasures with filter 10 and equipment with filter 9. Kind 0, for equipment
    // of no kind or for formations, still shows the equipment price of 9.
    const Case cases[] = {
        {"generals", 1, 0, 1, "购买5个背包上限，需要花费8个元宝"},
        {"treasures", 2, 10, 2, "购买5个背包上限，需要花费20个元宝"},
        {"equipment", 2, 9, 3, "购买5个背包上限，需要花费9个元宝"},
        {"props", 5, 0, 4, "购买5个背包上限，需要花费5个元宝"},
        {"equipment of no kind", 2, 0, 0, "购买5个背包上限，需要花费9个元宝"},
        {"formations", 4, 0, 0, "购买5个背包上限，需要花费9个元宝"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bag);
        store->setBagContent(c.content);
        store->setBagFilter(8, c.kindFilter);
        EXPECT_EQ(velkor::openBagPurchase().kind, c.kind);
        addNodeDlg* dialog = addNodeDlg::create();
        EXPECT_TRUE(cards_test::hasText(dialog, c.price));
    }
}

TEST_F(AddNodeDlgTest, ABagThatCannotGrowBuysNothingAndTheDialogCloses) {
    // Content 4 is the formation bag, which has purchase kind 0.
    GameInfo::getInstance()->setBagContent(4);
    host->showAddNodeDlg();
    auto* dialog = openDialog<addNodeDlg>();
    ASSERT_NE(dialog, nullptr);
    CCMenuItem* confirm = CCMenuItem::create();
    confirm->setTag(addNodeDlg::kTagConfirm);
    EventLog::seen().clear();
    dialog->onMenu(confirm);
    EXPECT_EQ(openDialog<addNodeDlg>(), nullptr);
    // An empty event log shows that no purchase request was sent.
    EXPECT_TRUE(EventLog::seen().empty()) << "no request, no busy state";
}

TEST_F(AddNodeDlgTest, CancelAndCloseSendNothing) {
    for (int tag : {addNodeDlg::kTagCancel, addNodeDlg::kTagClose}) {
        host->showAddNodeDlg();
        CCMenuItem* item = CCMenuItem::create();
        item->setTag(tag);
        EventLog::seen().clear();
        openDialog<addNodeDlg>()->onMenu(item);
        EXPECT_EQ(openDialog<addNodeDlg>(), nullptr);
        EXPECT_TRUE(EventLog::seen().empty());
    }
}

}  // namespace
