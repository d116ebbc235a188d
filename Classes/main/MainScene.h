#ifndef VELKOR_MAIN_MAINSCENE_H
#define VELKOR_MAIN_MAINSCENE_H

// The base of every in-game scene: built with its scene id, it opens any
// other scene by id (the go-to operations, over the creator table of
// SceneCreators.h), walks the scene history back, turns server error ids into
// notices and answers the replies every in-game screen shares (card-list
// events for the waiting tasks, items bought and used, level-ups, the
// sign-in finished again after a reconnection).
//
// A go-to operation with the same-scene check does nothing when `check` is
// true and this scene already has the target id. Notices go through the
// running scene's first CShowMessage child; without one they are dropped.

#include <functional>
#include <string>
#include <vector>

#include "data/BattleRecords.h"
#include "data/ItemRecords.h"
#include "gamescene.h"

namespace cocos2d {
class CCNode;
}

namespace velkor {

class CPaymentTipInterface;

class CMainScene : public gameScene {
public:
    explicit CMainScene(int16_t sceneId) : gameScene(sceneId) {}

    void onExit() override;

    // ---- connection, errors, sign-in again ----
    void onConnected() override {}
    void onDisconnected() override;
    void onError(int code) override;
    void onSwitchAccountDone() override;

    // ---- card-list replies: each wakes the tasks waiting for it ----
    void onGetGeneralCount() override;
    void onGetGeneralPrePage() override;
    void onCalculateEffectlists(const std::vector<GeneralAddition>& additions) override;
    void onGetEquipmentCount() override;
    void onGetEquipmentPrepage() override;
    void onEquipmenyStatusByGid() override;
    void onGetSkillCardCount() override;
    void onSkillStatusByGid() override;
    void onGetFormationCount(int16_t total) override;
    void onGetFormationPrePage() override;
    void onGetMaxGameLevelTid() override;

    // ---- bag requests, items, level-up ----
    void onBagSelect(int tab) override;
    void onBagCardList(int index) override;
    void onSelectCard() override;
    void onBuyProps(int16_t itemId) override;
    void onUseProps(int16_t itemId) override;
    void onGetUserLevelUp() override;
    void onStartShengJie(int value) override { m_shengJieCheckValue = value; }
    int getShengJieCheckValue() const { return m_shengJieCheckValue; }

    // ---- go-to operations ----
    void goToShangPuScene(bool check) override;
    void goToShengJiScene(bool check) override;
    void goToBaoWuShengJiScene(bool check) override;
    void goToZhengFaScene(bool check) override;
    void goToWuJiangXinXiScene(bool check) override;
    void goToZhengFaSceneFromHome(bool check) override;
    void goToShengJieScene(bool, bool) override { showShengJieDlg(); }
    void goToFriendScene(bool check) override;
    void goToInvitationScene(bool check) override;
    void goToHandbookScene(bool check) override;
    void goToSettingScene(bool check) override;
    void goToLevelGiftScene(bool check) override;
    void goToLoginGiftScene(bool check) override;
    void goToSevenGiftScene(bool check) override;
    void goToTeamScene(bool check) override;
    void goToMissionScene(bool check) override;
    void goToUnitedScene(bool check) override;
    void goToBattleScene(bool check) override;
    void goToChangeScene(bool, bool) override;
    void goToXuanShangScene(bool check) override;
    void goToWantedScene(bool check) override;
    void goToInlayScene(bool) override;
    void goToJunTuanScene(bool) override;
    void goToConsortiaMemberScene(bool) override;
    void goToConsortiaMainScene(bool) override;
    void goToConsortiaDaTingScene(bool) override;
    void goToConsortiaChuZhengScene(bool) override;
    void goToConsortiaChuZhengStatusScene(bool) override;
    void goToConsortiaShopScene(bool) override;
    void goToCoinTreeScene(bool check) override;
    void goToSevenDayScene(bool check) override;
    void goToVIPScene(bool check, bool) override;
    void goToCraftTowerScene(bool check) override;
    void goToCraftWorldTongQueTaiScene(bool check) override;
    void goToDifficultyFuBenScene(bool) override;
    void onGetMaterialInfo(bool check) override;
    void requestWorldBossStatu(bool check) override;
    void onSocietyWarRet(bool check) override;
    void onGetRankNearPlayerInfo() override;
    void onGetDrawCardRemainingCDTime() override;
    void onGetIllustrated() override;
    void goToFight() override;
    // The legion scene, without a check.
    virtual void goToConsortiaScene();

    // The back button of every in-game screen.
    void onBackPage() override;

    // ---- the bag over the scene, the payment tip ----
    // Opens the bag over this scene at a page (main/BeiBao/BagLayer.h).
    void showBagPage(int page);
    void onSelectCardDone() override;
    void onGeneralInfoBack() override;
    // One tip at most: a new result replaces the one still waiting. It shows
    // once the client has reconnected after coming back to the foreground.
    void onPaymentTips(int code, const char* text) override;
    // The waiting tip goes; the tip calls it once it has shown.
    void removePaymentTip();
    cocos2d::CCNode* getPaymentTip() const { return m_paymentTipNode; }

private:
    // The target scene unless `check` finds this scene already there.
    void goTo(int sceneId, bool check);

    int m_shengJieCheckValue = 0;
    cocos2d::CCNode* m_paymentTipNode = nullptr;
    CPaymentTipInterface* m_paymentTip = nullptr;
};

// A floating notice on the running scene's dialog host.
void showNotice(const std::string& text);

// Tells what a used item gave, one notice a good; an item, silver or gold
// ends the report.
void reportUsedGoods(const ToolInfo& used, const std::vector<BATTLE_LOST>& goods,
                     const std::function<void(const std::string&)>& notice);

// The running scene's first child that is a T, or null.
template <class T>
T* runningChildOf() {
    gameScene* scene = gameScene::getCurrentScene();
    return scene ? scene->firstChildOf<T>() : nullptr;
}

}  // namespace velkor

#endif
