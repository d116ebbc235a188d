// The general card dialog and the set dialog drawn headless with placeholder
// art in solid colours: the frame, the big card and the buttons stand where
// they are drawn.

#include "CardsTestSupport.h"
#include "cards/EquipCardDlg.h"
#include "cards/GameCardBig.h"
#include "cards/GeneralCardDlg.h"

using namespace cocos2d;
using cards_test::CardsTest;

namespace {

// Distinct solid colours let one pixel probe tell frame, picture and button apart. kClear keeps
// decorations out of the probes.
constexpr ccColor4B kFrameColour{40, 60, 200, 255};
constexpr ccColor4B kPicture{220, 30, 30, 255};
constexpr ccColor4B kNarrowButton{20, 200, 20, 255};
constexpr ccColor4B kWideButton{200, 200, 20, 255};
constexpr ccColor4B kClear{0, 0, 0, 0};

class CardScreenshotsTest : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        // A 640 × 300 frame spans the full width, and the two 146 × 60 button frames differ only
        // in colour, so a probe shows which button art a dialog chose.
        addSolidFrame("UI_button_sctck000.png", 640, 300, kFrameColour);
        addSolidFrame("UI_button_new_wjqh0018.png", 146, 60, kNarrowButton);
        addSolidFrame("UI_button_new_wjbb0004.png", 146, 60, kWideButton);
        // The card's frame, plates and marks stay out of the picture.
        for (int rank = 0; rank < 7; ++rank) {
            // Ranks 0 to 6 register transparent 1 × 1 frames for every file name the card's
            // border, plates and marks load.
            addSolidFrame(velkor::formatted("UI_button_kuang0%02d.png", rank).c_str(), 1, 1, kClear);
            addSolidFrame(velkor::formatted("UI_button_zyk0%02d.png", rank).c_str(), 1, 1, kClear);
            addSolidFrame(velkor::formatted("UI_button_gj00%d.png", rank).c_str(), 1, 1, kClear);
        }
        for (const char* f : {"UI_button_kuangditu.png", "JOB_02.png", "country.png", "UI_button_new_fb0005.png"})
            addSolidFrame(f, 1, 1, kClear);
        art.solidPng("g1001_l.png", 300, 400, kPicture);
        art.solidPng("e2001.png", 300, 400, kPicture);
    }

    void expectPicture(velkor::CCardDlgBase* dialog) {
        // The point (100, 200) in the face's own space lies inside the 300 × 400 placeholder
        // picture.
        const CCPoint inside = dialog->getBigCard()->getFace()->convertToWorldSpace(CCPoint(100, 200));
        SCOPED_TRACE("big card");
        EXPECT_COLOR_NEAR(pixel(static_cast<int>(inside.x), static_cast<int>(inside.y)), kPicture.r, kPicture.g,
                          kPicture.b, 8);
    }
    void expectButtons(int n, const ccColor4B& colour) {
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            const float x = velkor::CCardDlgBase::buttonX(i, n, 640);
            // Height 38 lies within the button row, and each button is probed at the centre
            // buttonX gives.
            EXPECT_COLOR_NEAR(pixel(static_cast<int>(x), 38), colour.r, colour.g, colour.b, 8);
            SCOPED_TRACE("the frame shows beside each button");
            // Eighty points left of a centre is past a 146-point button's 73-point half width, so
            // the frame colour should show there.
            EXPECT_COLOR_NEAR(pixel(static_cast<int>(x) - 80, 38), kFrameColour.r, kFrameColour.g, kFrameColour.b, 8);
        }
    }
};

TEST_F(CardScreenshotsTest, TheGeneralCardDialog) {
    velkor::GeneralCardEx card = general(1001);
    host->showGeneralCardDlg(&card, 0x07);
    frames(2);
    cards_test::saveScreenshot("general_card_dialog");
    auto* dialog = openDialog<velkor::CGeneralCardDlg>();
    ASSERT_NE(dialog, nullptr);
    // A point near the top-left corner must show the frame, confirming the frame covers the tall
    // window's top.
    EXPECT_COLOR_NEAR(pixel(30, 890), kFrameColour.r, kFrameColour.g, kFrameColour.b, 8);
    expectPicture(dialog);
    expectButtons(3, kNarrowButton);
}

TEST_F(CardScreenshotsTest, TheSetDialog) {
    // Three suit entries in the fixture make equipment 2001 open as the set dialog here, which
    // shows four wide buttons.
    lua("fixture.suits = { [2001] = 90, [2002] = 90, [2003] = 90 }");
    velkor::EquipCardEx card = equipment(2001);
    host->showEquipCardDlg(&card, 0x0F, nullptr);
    frames(2);
    cards_test::saveScreenshot("set_dialog");
    auto* dialog = openDialog<velkor::CSuitCardDlg>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_COLOR_NEAR(pixel(30, 890), kFrameColour.r, kFrameColour.g, kFrameColour.b, 8);
    expectPicture(dialog);
    expectButtons(4, kWideButton);
}

}  // namespace
