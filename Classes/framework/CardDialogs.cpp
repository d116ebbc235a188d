#include "framework/CardDialogs.h"

#include "tcpengine/util/log.h"

namespace velkor {

namespace {

CCardDialogs s_logging;
CCardDialogs* s_dialogs = &s_logging;

CGameDlgBase* none(const char* dialog) {
    LOGE("the %s is not installed; nothing shown", dialog);
    return nullptr;
}

}  // namespace

CCardDialogs& CCardDialogs::get() { return *s_dialogs; }

void CCardDialogs::install(CCardDialogs* dialogs) { s_dialogs = dialogs ? dialogs : &s_logging; }

CGameDlgBase* CCardDialogs::generalCardDlg(const GeneralCardEx&, int) { return none("general card dialog"); }
CGameDlgBase* CCardDialogs::equipCardDlg(const EquipCardEx&, int, BattleCardInfo*) { return none("equipment card dialog"); }
CGameDlgBase* CCardDialogs::formationCardDlg(const FormationCardEx&, int) { return none("formation card dialog"); }
CGameDlgBase* CCardDialogs::emptyCardDlg(const char*, const char*, const char*, int) { return none("empty card dialog"); }
CGameDlgBase* CCardDialogs::onLineReward() { return none("online reward dialog"); }
CGameDlgBase* CCardDialogs::shuoMingDlg(int) { return none("help dialog"); }
CGameDlgBase* CCardDialogs::addNodeDlg() { return none("bag expansion dialog"); }
CGameDlgBase* CCardDialogs::teamInfoDlg(BattleCardInfo&) { return none("team info dialog"); }

}  // namespace velkor
