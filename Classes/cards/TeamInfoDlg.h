#ifndef VELKOR_CARDS_TEAMINFODLG_H
#define VELKOR_CARDS_TEAMINFODLG_H

// Another player's lineup in a dialog: a view-only team screen of that
// lineup, the player's nick on top and a close button. The lineup record
// belongs to the store and outlives the dialog.

#include "framework/GameDlgBase.h"

class TeamStaticLayer;

namespace velkor {
class BattleCardInfo;
}

class CTeamInfoDlg : public velkor::CGameDlgBase {
public:
    static CTeamInfoDlg* create();
    using velkor::CGameDlgBase::init;
    // Builds the content for the lineup; the host calls it after create.
    virtual bool init(velkor::BattleCardInfo* lineup);

    TeamStaticLayer* getTeam() const { return m_team; }
    void onClose(cocos2d::CCObject* sender);

private:
    velkor::BattleCardInfo* m_lineup = nullptr;
    TeamStaticLayer* m_team = nullptr;
};

#endif
