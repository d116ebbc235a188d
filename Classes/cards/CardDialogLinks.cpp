/*
 * Implements the card-dialog factory of CCardDialogs. Each method creates its dialog, gives it the
 * card and then builds its menu for the mode, returning null when creation fails.
 * installCardDialogs installs one static instance, so the pointer the host keeps stays valid for
 * the whole program.
 */
#include "cards/CardDialogLinks.h"

#include "cards/AddNodeDlg.h"
#include "cards/EquipCardDlg.h"
#include "cards/FormationCardDlg.h"
#include "cards/GeneralCardDlg.h"
#include "cards/OnLineReward.h"
#include "cards/ShuoMing.h"
#include "cards/TeamInfoDlg.h"

namespace velkor {

CGameDlgBase* CCardDialogLinks::generalCardDlg(const GeneralCardEx& card, int mode) {
    CGeneralCardDlg* dialog = CGeneralCardDlg::create(mode);
    if (!dialog) return nullptr;
    dialog->setGeneralCard(card);
    dialog->initMenu(mode, card);
    return dialog;
}

CGameDlgBase* CCardDialogLinks::equipCardDlg(const EquipCardEx& card, int mode, BattleCardInfo* lineup) {
    // A nonzero set template id picks the set dialog. The lineup goes in first so the set view has
    // it when its set info is filled, and setSuitCard comes before setEquipCard because the set
    // dialog's layout reads the set view's size.
    if (card.suittid != 0) {
        CSuitCardDlg* dialog = CSuitCardDlg::create();
        if (!dialog) return nullptr;
        dialog->setCardList(lineup);
        dialog->setSuitCard(card);
        dialog->setEquipCard(card);
        dialog->initMenu(mode, card);
        return dialog;
    }
    CEquipCardDlg* dialog = CEquipCardDlg::create();
    if (!dialog) return nullptr;
    dialog->setEquipCard(card);
    dialog->initMenu(mode, card);
    return dialog;
}

CGameDlgBase* CCardDialogLinks::formationCardDlg(const FormationCardEx& card, int mode) {
    CFormationCardDlg* dialog = CFormationCardDlg::create();
    if (!dialog) return nullptr;
    dialog->setFormationCard(card);
    dialog->initMenu(mode, card);
    return dialog;
}

CGameDlgBase* CCardDialogLinks::emptyCardDlg(const char* name, const char* image, const char* text, int kind) {
    return createEmptyCardDlg(name, image, text, kind);
}

CGameDlgBase* CCardDialogLinks::onLineReward() { return velkor::onLineReward::create(); }

CGameDlgBase* CCardDialogLinks::shuoMingDlg(int topic) { return onShuoMing::create(topic); }

CGameDlgBase* CCardDialogLinks::addNodeDlg() { return velkor::addNodeDlg::create(); }

CGameDlgBase* CCardDialogLinks::teamInfoDlg(BattleCardInfo& lineup) {
    CTeamInfoDlg* dialog = CTeamInfoDlg::create();
    // Null when either creation or init with the lineup fails.
    if (!dialog || !dialog->init(&lineup)) return nullptr;
    return dialog;
}

void installCardDialogs() {
    // Static so the installed pointer outlives every caller.
    static CCardDialogLinks links;
    CCardDialogs::install(&links);
}

}  // namespace velkor
