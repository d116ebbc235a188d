#ifndef VELKOR_CARDS_CARDDIALOGLINKS_H
#define VELKOR_CARDS_CARDDIALOGLINKS_H

// The card dialogs as the dialog host asks for them: each made and set up for
// its card and mode in the order the dialog expects.

#include "framework/CardDialogs.h"

namespace velkor {

class CCardDialogLinks : public CCardDialogs {
public:
    CGameDlgBase* generalCardDlg(const GeneralCardEx& card, int mode) override;
    CGameDlgBase* equipCardDlg(const EquipCardEx& card, int mode, BattleCardInfo* lineup) override;
    CGameDlgBase* formationCardDlg(const FormationCardEx& card, int mode) override;
    CGameDlgBase* emptyCardDlg(const char* name, const char* image, const char* text, int kind) override;
    CGameDlgBase* onLineReward() override;
    CGameDlgBase* shuoMingDlg(int topic) override;
    CGameDlgBase* addNodeDlg() override;
    CGameDlgBase* teamInfoDlg(BattleCardInfo& lineup) override;
};

// Installs the card dialogs for the host (once for the program).
void installCardDialogs();

}  // namespace velkor

#endif
