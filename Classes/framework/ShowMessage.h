#ifndef VELKOR_FRAMEWORK_SHOWMESSAGE_H
#define VELKOR_FRAMEWORK_SHOWMESSAGE_H

// The dialog host every scene's main layer derives from: floating notices,
// the message dialog in its kinds, and the common dialogs of the screens.
// There is one current message dialog for all hosts; a new one replaces it.
// CBaseLayer adds the new-player guide overlay, one for the whole program,
// which follows the main layer on stage.
//
// The screen interfaces let scenes, decoders and refresh listeners hold a
// screen without knowing its class: toNode gives the engine node back.

#include <vector>

#include "CCLayer.h"

class Card;
struct BATTLE_RESULT;
namespace velkor {
struct ToolInfo;
class GeneralCardEx;
class EquipCardEx;
class SkillCardEx;
class FormationCardEx;
class BattleCardInfo;
}

namespace velkor {

class CGameInterface {
public:
    virtual ~CGameInterface() = default;
    virtual cocos2d::CCNode* toNode() = 0;
};

class CRefreshInterface : public CGameInterface {
public:
    virtual void refresh() = 0;
};

// The new-player guide overlay as the base layer moves it; the guide screens
// supply the class that draws it.
class CGuideOverlay : public cocos2d::CCNode {
public:
    virtual void onStep() {}
    virtual int getState() { return 0; }
};

class CShowMessage : public cocos2d::CCLayer {
public:
    CREATE_FUNC(CShowMessage);
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Through the floating-notice queue; false shows one notice at a time.
    virtual void showMessageBox(const char* text, bool multiShow);
    // A message dialog of the given kind (1-11), added at z-order 10. A null
    // target gives the first button bagFullMenuCallback.
    virtual void showMessage(const char* text, int kind, int* param, int buttonMode, int tag,
                             cocos2d::CCObject* target, cocos2d::SEL_MenuHandler selector,
                             const char* buttonImage, const char* pressedImage);
    virtual void showMessageSimple(const char* text, int tag, cocos2d::CCObject* target,
                                   cocos2d::SEL_MenuHandler selector);
    virtual void bagFullMenuCallback(cocos2d::CCObject* sender);
    virtual void setMessageDlg(cocos2d::CCNode* dialog);
    virtual void removeMessageDlg(cocos2d::CCNode* dialog);
    virtual void closeMessageDlg();
    virtual void closeAllDlg();
    static cocos2d::CCNode* currentMessageDlg();

    virtual void showGoodsInfoDlg(int tid, int level, int kind);
    virtual void showGeneralCardDlg(GeneralCardEx* card, int mode);
    // A card of a set opens the set dialog, measured against the lineup.
    virtual void showEquipCardDlg(EquipCardEx* card, int mode, BattleCardInfo* lineup);
    virtual void showSkillCardDlg(SkillCardEx*) {}
    virtual void showFormationCardDlg(FormationCardEx* card, int mode);
    // The item dialog belongs to the item screens; until they override it the
    // host writes a log line.
    virtual void showToolInfoDlg(const ToolInfo& item, int mode, int packageId);
    virtual void showBuyVIPProGiftDlg(int) {}
    virtual void showEmptyCardDlg(const char* name, const char* image, const char* text, int kind);
    virtual void showInviteShareDlg() {}
    virtual void showInviteShareDlgEx() {}
    virtual void showInvitationInputDlg() {}
    virtual void showDonateDlg() {}
    // The notice "今日的在线奖励已领取完毕" once the day's rewards are taken.
    virtual void showOnLineReward(int);
    virtual void showRewardCenter(int) {}
    virtual void showCommiteDlg() {}
    virtual void showLeaveMessageDlg() {}
    virtual void showDeleFriendDlg() {}
    virtual void showShangPuGeneral(bool) {}
    virtual void showPublicMessage() {}
    virtual void showWorldBossLayer(int) {}
    virtual void showPlayDramaDlg() {}
    virtual void showSellCardDlg() {}
    virtual void showAddNodeDlg();
    virtual void showShengJieDlg() {}
    virtual void showSettingDlg(int) {}
    virtual void showLegionMainDlg(int) {}
    virtual void showBagJumpDlg(int) {}
    virtual void showMissionJumpDlg(int) {}
    virtual void showBuyToolDlg(int) {}
    virtual void showUseToolDlg(ToolInfo*) {}
    virtual void showWantedDlg(int) {}
    virtual void showWantedFightResult() {}
    virtual void showWantedRankDlg() {}
    virtual void showSwitchAccountDlg() {}
    virtual void showMaterialCardDlg(int) {}
    virtual void showJinjieSucceed(GeneralCardEx*) {}
    virtual void showGoldDlg() {}
    virtual void showJumpToSceneDlg(int) {}
    virtual void showGetGiftDlg(int, const char*) {}
    virtual void showGetGiftDlgWithResult(const char*, BATTLE_RESULT*) {}
    virtual void showPreViewGiftDlg(int) {}
    virtual void showPreViewGiftDlgEx(const BATTLE_RESULT&) {}
    // On the running scene's base layer, not on this host.
    virtual void showTeamInfoDlg(BattleCardInfo& lineup);
    virtual void showWorldTQTDlg(int) {}
    virtual void addRefreshListener(CRefreshInterface* listener);
    virtual void removeRefreshListener(CRefreshInterface* listener);
    // Null refreshes every listener, otherwise the entries equal to it.
    virtual void refreshListeners(CRefreshInterface* only);
    virtual void showChallengeRule(int) {}
    virtual void showChallengeReward() {}
    virtual void showChangeNameDlg() {}
    void showShuoMingDlg(int topic);
    void showLegionRankingDlg() {}
    void showTowerDlg(int) {}
    void showTowerSmallDlg(int) {}
    void showGemInfoDlg(int) {}
    void showGemCompoundDlg(int) {}

    cocos2d::CCNode* getHolder() const { return m_holder; }

private:
    cocos2d::CCNode* m_holder = nullptr;
    std::vector<CRefreshInterface*> m_listeners;
};

class CBaseLayer : public CShowMessage {
public:
    CREATE_FUNC(CBaseLayer);
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void showNewGuide();
    void removeNewGuide();
    void updateNewGuide();
    int getNewGuideState();

    // Builds the guide overlay; the guide screens install theirs.
    using GuideFactory = CGuideOverlay* (*)();
    static void setGuideFactory(GuideFactory factory);
    static CGuideOverlay* guideOverlay();
};

}  // namespace velkor

#endif
