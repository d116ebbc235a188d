// Another player's lineup in the host's team info dialog: where it stands,
// what it shows, that it leaves the own team's state alone and how it closes.

#include "cards/TeamInfoDlg.h"

#include "CCMenu.h"
#include "CCMenuItem.h"
#include "CardsTestSupport.h"
#include "cards/TeamStaticLayer.h"
#include "data/BattleCardInfo.h"

using namespace cocos2d;
using cards_test::CardsTest;

namespace {

// Builds another player's lineup with one general and a nickname for the dialog to show.
class TeamInfoDlgTest : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        GeneralInBattle g;
        g.gid = 71;
        g.tid = 1001;
        viewed.addGeneralInBattle(g);
        viewed.setPlayerNick("对手");
    }
    velkor::BattleCardInfo viewed;
};

class TallTeamInfoDlgTest : public TeamInfoDlgTest {
protected:
    float designHeight() const override { return 1136; }
};

TEST_F(TeamInfoDlgTest, TheDialogShowsTheLineupViewOnlyAndLeavesTheOwnTeamAlone) {
    // The own team flag and formation index are set first, so the checks after opening show that
    // the dialog left them alone.
    GameInfo::getInstance()->setTeamFlag(3);
    GameInfo::getInstance()->setFormationSelectIndex(4);
    scene->showTeamInfoDlg(viewed);
    frames();
    auto* dialog = openDialog<CTeamInfoDlg>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getPositionX(), 0);
    EXPECT_EQ(dialog->getPositionY(), -70);
    EXPECT_TRUE(cards_test::hasText(dialog, "对手"));
    ASSERT_NE(dialog->getTeam(), nullptr);
    // The dialog's team layer uses flag 0 while the game's own flag stays 3.
    EXPECT_EQ(dialog->getTeam()->getflag(), 0);
    EXPECT_EQ(GameInfo::getInstance()->getTeamFlag(), 3);
    EXPECT_EQ(GameInfo::getInstance()->getFormationSelectIndex(), 4);

    auto* close = cards_test::findNode<CCMenuItem>(
        dialog, [&](CCMenuItem* item) { return item->getParent() && item->getParent()->getParent() == dialog; });
    ASSERT_NE(close, nullptr);
    close->activate();
    EXPECT_EQ(openDialog<CTeamInfoDlg>(), nullptr);
}

TEST_F(TallTeamInfoDlgTest, OnATallScreenTheDialogRisesByHalfTheExtraHeight) {
    scene->showTeamInfoDlg(viewed);
    auto* dialog = openDialog<CTeamInfoDlg>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getPositionX(), 0);
    // The rise from -70 to 18 is 88, half of the tall screen's extra height.
    EXPECT_EQ(dialog->getPositionY(), 18);
}

}  // namespace
