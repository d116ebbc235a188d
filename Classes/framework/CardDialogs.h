#ifndef VELKOR_FRAMEWORK_CARDDIALOGS_H
#define VELKOR_FRAMEWORK_CARDDIALOGS_H

// The dialogs of the card screens that the dialog host shows: each link
// builds its dialog, set up for its card and mode, and hands it back
// autoreleased, or null when there is nothing to show. The card screens
// install the links; until then every link logs and the host shows nothing.

namespace velkor {

class BattleCardInfo;
class CGameDlgBase;
class EquipCardEx;
class FormationCardEx;
class GeneralCardEx;

class CCardDialogs {
public:
    virtual ~CCardDialogs() = default;

    static CCardDialogs& get();
    // Not owned; null restores the logging links.
    static void install(CCardDialogs* dialogs);

    virtual CGameDlgBase* generalCardDlg(const GeneralCardEx& card, int mode);
    // The set dialog for a card of a set, measured against the lineup.
    virtual CGameDlgBase* equipCardDlg(const EquipCardEx& card, int mode, BattleCardInfo* lineup);
    virtual CGameDlgBase* formationCardDlg(const FormationCardEx& card, int mode);
    virtual CGameDlgBase* emptyCardDlg(const char* name, const char* image, const char* text, int kind);
    // Null once the day's online rewards are taken.
    virtual CGameDlgBase* onLineReward();
    virtual CGameDlgBase* shuoMingDlg(int topic);
    virtual CGameDlgBase* addNodeDlg();
    virtual CGameDlgBase* teamInfoDlg(BattleCardInfo& lineup);
};

}  // namespace velkor

#endif
