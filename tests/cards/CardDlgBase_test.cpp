/*
 * Checks the card dialog base's button row arithmetic and its close button. The table fixes each
 * button's centre and scale on a 640-point row for one to five buttons. The fixture tests then
 * show that the close item removes the dialog without sending a request, and that the item follows
 * the frame when it is resized.
 */
#include "cards/CardDlgBase.h"

#include "CCMenu.h"
#include "CardsTestSupport.h"
#include "cards/GeneralCardDlg.h"

using namespace cocos2d;
using cards_test::CardsTest;
using velkor::CCardDlgBase;

namespace {

// The expected centres imply a 146-point button with equal gaps while it fits. For two buttons, 3
// × 116 + 2 × 146 = 640, so the centres are 116 + 73 = 189 and 189 + 262 = 451. Five buttons
// instead take equal 128-point steps, with centres at 64 + 128i.
TEST(CardDlgBase, UpToFourButtonsSpreadWithEqualGapsAndMoreTakeEqualSteps) {
    struct Case {
        int n;
        std::vector<float> x;
    };
    const Case cases[] = {
        {1, {320}},
        {2, {189, 451}},
        {4, {84, 241, 398, 555}},
        {5, {64, 192, 320, 448, 576}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // EXPECT_EQ on floats means buttonX must return exactly these whole-point values.
        for (int i = 0; i < c.n; ++i) EXPECT_EQ(CCardDlgBase::buttonX(i, c.n, 640), c.x[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(CCardDlgBase::buttonScale(4, 640), 1);
    // Past four buttons the scale shrinks a button until it fits its step, for example 128 points
    // for five.
    EXPECT_LE(CCardDlgBase::buttonScale(5, 640) * CCardDlgBase::kButtonWidth, 640.0f / 5);
    EXPECT_LE(CCardDlgBase::buttonScale(6, 640) * CCardDlgBase::kButtonWidth, 640.0f / 6);
}

class CardDlgBaseTest : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        // Solid frames under these names give any sprite that loads them a size and colour without
        // real art files.
        addSolidFrame("UI_button_gonggao_004.png", 40, 40, {250, 0, 0, 255});
        addSolidFrame("UI_button_gonggao_004_1.png", 40, 40, {150, 0, 0, 255});
    }
};

TEST_F(CardDlgBaseTest, TheCloseButtonRemovesTheDialogAndAsksNothing) {
    velkor::GeneralCardEx card = general(1001);
    host->showGeneralCardDlg(&card, 0x16);
    frames();
    auto* dialog = openDialog<velkor::CGeneralCardDlg>();
    ASSERT_NE(dialog, nullptr);
    const CCPoint corner = dialog->convertToWorldSpace(dialog->getCloseItem()->getPosition());
    EventLog::seen().clear();
    // The press lands 10 points left of and below the close item's position, which must still fall
    // inside the item.
    Finger::down(corner.x - 10, corner.y - 10);
    Finger::up(corner.x - 10, corner.y - 10);
    frames();
    EXPECT_EQ(openDialog<velkor::CGeneralCardDlg>(), nullptr);
    EXPECT_TRUE(EventLog::seen().empty()) << "no request, no busy state";
}

TEST_F(CardDlgBaseTest, ResizingTheFrameMovesTheCloseButtonToTheNewCorner) {
    velkor::GeneralCardEx card = general(1001);
    velkor::CGeneralCardDlg* dialog = velkor::CGeneralCardDlg::create(0);
    // A 500 × 300 frame puts the close item 3 points in from the top-right corner, at (497, 297).
    dialog->resizeFrame(CCSize(500, 300));
    EXPECT_EQ(dialog->getCloseItem()->getPositionX(), 497);
    EXPECT_EQ(dialog->getCloseItem()->getPositionY(), 297);
}

}  // namespace
