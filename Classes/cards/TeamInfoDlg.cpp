/*
 * Builds a dialog that shows another player's lineup as a team screen, with the nick on top and a
 * close button that closes the dialog.
 */
#include "cards/TeamInfoDlg.h"

#include "cards/TeamStaticLayer.h"
#include "data/BattleCardInfo.h"
#include "framework/CreateNode.h"
#include "framework/MenuHelper.h"
#include "framework/NodeRow.h"

using namespace cocos2d;
using namespace velkor;

namespace {

constexpr NodeRow kNick = textLabel(28).at(320, 960);
constexpr CGameMenuHelper::_tMenuItem kClose = {
    .normal = "UI_button_gmdj_006.png", .selected = "UI_button_gmdj_006_1.png", .x = 595, .y = 960, .tag = 0};

}  // namespace

CTeamInfoDlg* CTeamInfoDlg::create() { return createNode<CTeamInfoDlg>(); }

// A null lineup fails before anything is placed. A team layer that cannot be created fails init
// after the nick and the close button are already added.
bool CTeamInfoDlg::init(BattleCardInfo* lineup) {
    if (!lineup) return false;
    m_lineup = lineup;
    m_team = placeMade(this, TeamStaticLayer::create(lineup), emptyNode());
    placeNode(this, kNick, {}, lineup->getPlayerNick());
    CGameMenuHelper builder;
    builder.addItem(kClose, this, menu_selector(CTeamInfoDlg::onClose));
    builder.createMenu(this);
    return m_team != nullptr;
}

void CTeamInfoDlg::onClose(CCObject*) { close(); }
