#ifndef VELKOR_GAMESCENE_H
#define VELKOR_GAMESCENE_H

// The base of every scene. The scene constructed last is the current scene:
// it receives the network events, drains the message queue and ticks the task
// manager on its half-second scan, and offers one virtual operation for every
// reply, go-to target, common dialog and sound call that decoders, tasks and
// layers ask of the running screen. Defaults do nothing (or answer 0) unless
// the scene that cares overrides them.

#include "CCScene.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class Session;
class Card;
struct BATTLE_RESULT;
struct WidgetInfo;
namespace velkor {
struct GENERAL_POS;
struct FriendsListInfo;
struct RankListInfo;
struct RechargeConsumeGiftInfo;
struct ToolInfo;
struct BATTLE_ADDSECTION;
struct WORLD_BOSS_HARM;
struct WORLD_BOSS_USER;
struct _crechargeitem;
class GeneralCardEx;
class EquipCardEx;
class SkillCardEx;
class FormationCardEx;
class BattleCardInfo;
}
struct GeneralAddition;

class gameScene : public cocos2d::CCScene {
public:
    // An activity's widgets by widget id, as the activity replies list them.
    using ActivityWidgets = std::vector<std::pair<int, WidgetInfo>>;

    explicit gameScene(int16_t sceneId);
    ~gameScene() override;

    // The scene constructed last; null before the first and after it is gone.
    static gameScene* getCurrentScene();
    // Posts the busy lock (task event 100000 with the current scene) and
    // returns the session, on which the caller then calls a request builder.
    static Session* beginRequest();
    // Ends the program through the exit hook (by default: the director ends
    // and the process exits with 0). Returns only when a test's hook does.
    static int exitProgram();
    // Sign-out: the session closed and forgotten, the request tasks ended
    // (task event 100002), the data store and the notices dropped. The
    // caller then returns to the sign-in scene.
    static void signOut();
    // Null restores the default.
    using ExitHook = void (*)();
    static void setExitHook(ExitHook hook);
    // A sound file name that names something: not empty, not "0", resolvable.
    static bool checkSoundFile(const char* file);
    // The bag kinds a scene can reopen: 1, 2 and 4; everything else is 0.
    static int toBagKind(int value);
    // Whether a new script or image package waits; asks the updaters unless
    // another check is set (null restores them).
    using PackageCheck = bool (*)();
    static void setPackageCheck(PackageCheck check);

    int16_t getSceneId() const { return m_sceneId; }

    // The first direct child, in child order, whose dynamic type is T.
    template <typename T>
    T* firstChildOf();
    // The guild battle answers as the chapter scene once it is built.
    void setSceneId(int16_t id) { m_sceneId = id; }

    void onEnter() override;
    void onExit() override;

    // ---- base hooks ----
    virtual void scanMsgQueue();
    virtual void onSecondTick(float dt);
    virtual void onConnected() = 0;
    virtual void onDisconnected() = 0;
    // An engine error code (1000-1009) or a server error id; ends the busy state.
    virtual void onError(int code);
    // A reply was seen: ends the busy state and cancels the time-out.
    virtual void onNetReply();
    virtual int getNewGuideState();

    // ---- reply handlers ----
    virtual void onSwitchAccount() {}
    virtual void onSetNickResult(int16_t, bool) {}
    virtual void onSwitchAccountRegister() {}
    virtual void onSelectRoleReply() {}
    virtual void onSwitchAccountDone() {}
    virtual void onGetPlayerPower() {}
    virtual void onGetQuipmentByGid() {}
    virtual void onDrawGeneralCard() {}
    virtual void onGetGeneralPrePage() {}
    virtual void onGetEquipmentPrepage() {}
    virtual void onBoardCastEquipment() {}
    virtual void onTeamChanged() {}
    virtual void onGetReinforceInfo(int /*count*/, int /*kind*/) {}
    virtual void onChangeGeneralDone() {}
    virtual void onGetFormationCount(int16_t) {}
    virtual void onGetSkillCardCount() {}
    virtual void onGetFormationByGid(const int*) {}
    virtual void onRefreshMainInfo() {}
    virtual void onGetGeneralCount() {}
    virtual void onCalculateEffect() {}
    virtual void onGetEquipmentCount() {}
    virtual void onEquipmenyStatusByGid() {}
    virtual void onSkillStatusByGid() {}
    virtual void onCalculateEffectlists(const std::vector<GeneralAddition>&) {}
    virtual void onBoardCastEquipmentDone() {}
    virtual void onGetUpdateEquipCard() {}
    virtual void onGetUpdateSkillCard() {}
    virtual void onGetFormationPrePage() {}
    virtual void onGetMessage(int /*category*/, unsigned int) {}
    virtual void onGetMessageDone() {}
    virtual void onGetCarbonInfo(int, unsigned int) {}
    virtual void onUpdataSection(velkor::BATTLE_ADDSECTION*, int) {}
    virtual void onGetMaxGameLevelTid() {}
    virtual void goToFight() {}
    virtual void onToolShopReady(bool) {}
    virtual void onShangPuRefresh(int) {}
    virtual void onVipRewardReady(bool) {}
    virtual void onUnitedRefresh() {}
    virtual void onBuyProps(int16_t /*tid*/) {}
    virtual void onUseProps(int16_t /*tid*/) {}
    virtual void onLocateProps(int /*row*/) {}
    virtual void onGetRankReward() {}
    virtual void onGetIllustrated() {}
    virtual void onGetCoinTreeReward() {}
    virtual void onTongQueTaiChallenge(int) {}
    virtual int onTongQueTaiRefresh() { return 0; }
    virtual void onGetMsgReward() {}
    virtual void onDeleteMessage() {}
    virtual void onGetRankNearPlayerInfo();
    virtual void onGetDrawCardRemainingCDTime() {}
    virtual void onGetWorldBossStatu(int /*fullHealth*/, int /*health*/, int /*toStart*/, int /*toEnd*/) {}
    virtual void onSetBossHarmId(int /*bossHealth*/, velkor::WORLD_BOSS_HARM*, int /*count*/) {}
    virtual void onWorldBossInfo(velkor::WORLD_BOSS_USER*) {}
    virtual void onWorldBossHarmList(velkor::WORLD_BOSS_USER);
    virtual void popBossHarm() {}
    virtual void setBossState(int) {}
    virtual int getBossState() { return 0; }
    virtual velkor::WORLD_BOSS_HARM getFrontBossHarm();
    virtual int getBossHarmCount() { return 0; }
    virtual void onGetWorldBossAttackCD() {}
    virtual void onCraftRefresh() {}
    virtual void onTowerRefresh(int /*page*/) {}
    virtual void onGetBindingThirdPartyAccount(int) {}

    // ---- card-list requests ----
    virtual void requestBagCards();
    virtual void requestGeneralCards();
    virtual void requestEquipCards();
    virtual void requestEquipCardsTask();
    virtual void requestFormationCards();
    virtual void requestFormationCardsTask();
    virtual void countBagContent();
    virtual void requestUpstarCards();
    virtual void requestEvolutionEquipCards();
    // Sends the chapter-info request with the current difficulty.
    virtual void requestCarbonInfo();
    virtual void requestChapterInfo(int section);
    virtual void requestChapterStars(int chapter);
    virtual void requestSection();

    // ---- go-to-scene operations; a true flag keeps a scene that is already the target ----
    virtual void showWorldTQTDlg(int);
    virtual void goToShangPuScene(bool) {}
    virtual void goToShouYeScene(bool check);
    virtual void onGetDrawCardType() {}
    virtual void goToShengJiScene(bool) {}
    virtual void goToBaoWuShengJiScene(bool) {}
    virtual void goToZhengFaScene(bool) {}
    virtual void goToWuJiangXinXiScene(bool) {}
    virtual void goToZhengFaSceneFromHome(bool) {}
    virtual void goToShengJieScene(bool, bool) {}
    virtual void goToFriendScene(bool) {}
    virtual void goToInvitationScene(bool) {}
    virtual void goToHandbookScene(bool) {}
    virtual void goToInformationScene(bool check);
    virtual void goToSettingScene(bool) {}
    virtual void goToLevelGiftScene(bool) {}
    virtual void goToLoginGiftScene(bool) {}
    virtual void goToSevenGiftScene(bool) {}
    virtual void goToTeamScene(bool) {}
    virtual void goToMissionScene(bool) {}
    virtual void goToUnitedScene(bool) {}
    virtual void onBackPage() {}
    virtual void goToBattleScene(bool);
    virtual void goToChangeScene(bool, bool) {}
    virtual void requestRankTenPlayerInfo(bool check);
    virtual void goToXuanShangScene(bool) {}
    virtual void goToWantedScene(bool) {}
    virtual void goToInlayScene(bool) {}
    virtual void onGetZerotimeRank() {}
    virtual void onGetPretigeGoods() {}
    virtual void goToJunTuanScene(bool) {}
    virtual void goToConsortiaMemberScene(bool) {}
    virtual void goToConsortiaMainScene(bool) {}
    virtual void goToConsortiaDaTingScene(bool) {}
    virtual void goToConsortiaChuZhengScene(bool) {}
    virtual void goToConsortiaChuZhengStatusScene(bool) {}
    virtual void goToConsortiaShopScene(bool) {}
    virtual void openWebView(const char* url);
    virtual void goToCoinTreeScene(bool) {}
    virtual void goToSevenDayScene(bool) {}
    virtual void goToVIPScene(bool, bool) {}
    // -1 stands for the last id of the scene history.
    virtual void jumpToScene(int id);
    // Only ids 0-9999 that are whole hundreds jump.
    virtual void jumpToSceneId(int id);
    virtual int onGetActivityInfoRound3(int /*id*/, const char* /*text*/) { return 0; }
    virtual std::string onActivityTitle(int /*id*/) { return {}; }
    virtual void goToFightingScene();
    virtual void setEnterBackground(bool flag) { m_enterBackground = flag; }
    virtual bool isEnterBackground() { return m_enterBackground; }
    virtual void goToCraftTowerScene(bool check);
    virtual void goToCraftWorldTongQueTaiScene(bool check);
    virtual void goToDifficultyFuBenScene(bool);

    // ---- friend, invitation and ranking values ----
    virtual void setFriendListKind(int) {}
    // 2000 or 2001: a friend list is shown; 2002: the enemy list.
    virtual int getFriendListKind() { return 2000; }
    // The friend list the scene shows, or null.
    virtual velkor::FriendsListInfo* getFriendList() { return nullptr; }
    virtual int onGiveGiftToFriend() { return 0; }
    virtual bool canLoadMoreFriends() { return false; }
    virtual void onGetEnemyList() {}
    virtual void onGetSearchFriendInfo() {}
    virtual void onGetAddNewFriend() {}
    virtual void onAddFriendCheck() {}
    virtual void onGetInviteInfo(int /*inviteflag*/, int /*gold*/, int /*count*/) {}
    // The base leaves the three out values unwritten.
    virtual void onGetInvitedResult(int*, int*, int*) {}
    virtual void onGetInviteState(int /*tid*/) {}
    virtual bool onInvitePage(int /*tier*/) { return false; }
    virtual void onInviteShare(int /*tier*/) {}
    virtual int onGetInviteReward() { return 0; }
    virtual void onRefreshResource() {}
    virtual int getRankKind() { return 0; }
    // The rank records the scene shows, or null.
    virtual velkor::RankListInfo* getRankInfo() { return nullptr; }
    virtual int getRankPage() { return 0; }  // counted from 1
    virtual int getPageItemCount() { return 0; }
    virtual void onInputName(int /*row*/) {}
    // The chosen row of a list, or the chosen role on the nickname scene.
    virtual int onActiveSucceed() { return 0; }
    virtual void onResumeScene(bool) {}
    virtual bool onBossInfo() { return false; }
    virtual void onGetCovertStoreInfo(int /*storeType*/) {}
    virtual void onCovertStoreRefresh(int) {}
    virtual int onGetCovertStoreReward() { return 0; }

    // The running scene's reaction to a network failure (time-out, sign-out).
    virtual void onNetError(int code);

    // ---- dialog forwarders: the first CShowMessage child opens the dialog ----
    virtual void showGoodsInfoDlg(int tid, int level, int kind, int source);
    virtual void showGeneralCardDlg(velkor::GeneralCardEx* card, int mode);
    virtual void showEquipCardDlg(velkor::EquipCardEx* card, int mode, velkor::BattleCardInfo* lineup);
    virtual void showSkillCardDlg(velkor::SkillCardEx* card);
    virtual void showFormationCardDlg(velkor::FormationCardEx* card, int mode);
    virtual void showToolInfoDlg(const velkor::ToolInfo& tool, int mode, int packageId);
    virtual void showBuyVIPProGiftDlg(int vipLevel);
    virtual void showEmptyCardDlg(const char* name, const char* image, const char* text, int kind);
    virtual void showInviteShareDlg();
    virtual void showInviteShareDlgEx();
    virtual void showInvitationInputDlg();
    virtual void showDonateDlg();
    virtual void showCommiteDlg();
    virtual void showLeaveMessageDlg();
    virtual void showDeleFriendDlg();
    virtual void showOnLineReward(int);
    virtual void showRewardCenter(int);
    virtual void showTowerDlg(int);
    virtual void showTowerRank();
    virtual void showTowerSmallDlg(int);
    virtual void closeAllDlg();
    virtual void showShangPuGeneral(bool);
    virtual void showPublicMessage();
    virtual void showWorldBossLayer(int tab);
    virtual void showPlayDramaDlg();
    virtual void showSellCardDlg();
    virtual void showAddNodeDlg();
    virtual void showSettingDlg(int);
    virtual void showLegionMainDlg(int);
    virtual void showSwitchAccountDlg();
    virtual void showBuyToolDlg(int row);
    virtual void showUseToolDlg(velkor::ToolInfo* tool);
    virtual int onUseToolBase() { return 1; }
    virtual void showMaterialCardDlg(int kind);
    virtual void showShengJieDlg();
    virtual void showBagJumpDlg(int);
    virtual void showMissionJumpDlg(int);
    virtual void showJinjieSucceed(velkor::GeneralCardEx* card);
    virtual void showGoldDlg();
    virtual void showGetGiftDlg(int packageId, const char* subtitle);
    virtual void showGetGiftDlgWithResult(const char* subtitle, BATTLE_RESULT* result);
    virtual void showPreViewGiftDlg(int packageId);
    virtual void showPreViewGiftDlgEx(const BATTLE_RESULT& result);
    virtual void showTeamInfoDlg(velkor::BattleCardInfo& player);
    virtual void showChallengeRule(int);
    virtual void showChallengeReward();
    virtual void showJumpToSceneDlg(int currencyKind);
    virtual void onGetSmeltingCardInfo(BATTLE_RESULT* result, int count);
    virtual void showSmeltingResult(BATTLE_RESULT* result, int count);
    virtual void showSmeltingEffect(BATTLE_RESULT* result, int count);
    virtual void onGetAllWorldBossTime() {}
    virtual void showChangeNameDlg();
    virtual void showWantedDlg(int mode);
    virtual void onGetXuanShangList() {}
    virtual void showWantedFightResult();
    virtual void showWantedRankDlg();
    virtual void onGetShouYeActivityState() {}
    virtual void showGemInfoDlg(int gemTid);
    virtual void showGemCompoundDlg(int gemTid);
    void showShuoMingDlg(int topic);
    void showLegionRankingDlg();

    // ---- bag, upgrade and material operations ----
    // The server list chose a server for a player who had none.
    virtual void onServerListReady() {}
    virtual void onGetMaterialInfo(bool) {}
    virtual void onGetMaterialPlayerInfo(bool);
    virtual void onGetCombineMaterial() {}
    virtual void onWebViewClosed() {}
    virtual void onPaymentTips(int /*code*/, const char* /*text*/) {}
    virtual void onReLoadPlayerinfo() {}
    virtual void hideBagLayer();
    virtual void showBagLayer();
    virtual void onGeneralInfoBack() {}
    virtual void onBagSelect(int) {}
    virtual bool acceptsCard(int) { return true; }
    virtual bool acceptsTeamCard(int) { return true; }
    virtual void onBagCardList(int /*index*/) {}
    virtual void onBagBack() {}
    virtual void onBagCardAdd(int /*index*/) {}
    virtual void onBagCardRemove(int /*index*/) {}
    virtual void onGetGeneralDone() {}
    virtual void onSelectCard() {}
    virtual void onSelectCardDone() {}
    virtual void removeNewGuide();
    virtual void onUpdateBag(int) {}
    virtual void requestWorldBossStatu(bool);
    virtual void goToRankScene(bool check);
    virtual void onBossRefresh() {}
    virtual void goToChallengeScene();
    virtual void onChallengeRefresh() {}
    virtual void goToSecretStoreScene(int page);
    virtual void goToSmeltingScene();
    // The chapter screen's dungeon difficulty tabs: 3 (activity dungeons), 2.
    virtual void onSelectDifficultyThree() {}
    virtual void onSelectDifficultyTwo() {}
    virtual void onStartShengJie(int /*count*/) {}
    virtual void onStartShengJieCheck() {}
    virtual void onGetReinforceInfoByGid() {}
    virtual void onReinforceCard() {}
    virtual void onGetUserLevelUp() {}
    virtual void onUpdateGeneralCard(Card*) {}
    virtual void onShengJiClear() {}
    virtual void onShengJiSelect() {}
    virtual bool isBagCardChosen(int /*index*/) { return false; }
    virtual int getChosenCardCount() { return 0; }
    virtual void chooseBagCard(int* /*gids*/, int /*count*/) {}
    virtual void updataNumInfo(int /*battle*/, int /*friend*/, int /*system*/) {}
    virtual void onUseTool(int /*index*/) {}
    virtual bool onOpenBox(velkor::ToolInfo, int /*count*/);
    virtual void onBuyTool(int /*index*/, bool /*fromGiftList*/, int /*count*/) {}
    virtual void onMissionRefresh(int16_t /*missionId*/) {}
    virtual void onGetAchievement() {}
    virtual void onLevelUpShow() {}
    virtual void onGiftReceived() {}
    virtual void onLoginGiftItem(int /*day*/) {}
    virtual void showNewGuide();

    // ---- sound ----
    virtual void playEffect(const char* file);
    virtual void unloadEffect(const char* file);
    virtual void resumeBackgroundMusic();
    virtual void pauseBackgroundMusic();
    virtual void setEffectsVolume(float volume);
    virtual void pauseAllEffects();
    virtual void resumeAllEffects();
    virtual void stopAllEffects();
    virtual void playBackgroundMusic(const char* file, bool loop);
    virtual void setBackgroundMusicVolume(float volume);
    virtual void stopBackgroundMusic(bool release);

    // ---- battle, team, recharge, coin-tree and activity operations ----
    // The line-up a general change sends (nine records), or null.
    virtual const velkor::GENERAL_POS* onChangeGeneralInBattle() { return nullptr; }
    virtual int onChangeGeneralTouch(int /*position*/) { return 0; }
    virtual void onGetGeneralInbattle(int /*gid*/, int /*index*/, int /*cell*/) {}
    virtual void onGetGeneralInbattleDone() {}
    virtual void onSocietyWarRet(bool check);
    virtual void setTeamFlag(unsigned int) {}
    virtual void setTeamSceneValue(int) {}
    virtual int getTeamSceneValue() { return 7; }
    // Sends the card kept beside the edited lineup general's skills.
    virtual void onSendTeamSlotCards() {}
    virtual void setBattleValue(int) {}
    virtual int getBattleValue() { return 0; }
    virtual void showShengJieInfo(velkor::GeneralCardEx* card);
    // Takes the current general's equipment of the kind (1 to 6) off.
    virtual void takeOffEquip(int /*kind*/) {}
    virtual void clearShengJieInfo();
    // Whether closing the web view ends the program.
    virtual bool onLoginBack() { return false; }
    virtual void onLoginUpdate(bool) {}
    virtual void onChangeGeneral() {}
    virtual velkor::_crechargeitem* onRechargeCard(int /*index*/) { return nullptr; }
    virtual void onGetRechargePage(velkor::_crechargeitem*) {}
    virtual int onRechargeList() { return 0; }
    virtual void onRechargeGoods() {}
    virtual void onMonthCard(int /*tid*/) {}
    virtual void onRechargeDone() {}
    // A web sign-in that came back in a game scene: the player is asked, and
    // only when they agree is the outside account bound to the game account
    // (10075). Without a message host nothing is asked and nothing sent.
    virtual void onThirdPartyLogout(const char* openId, int kind);
    void onBindingConfirmed(cocos2d::CCObject* sender);
    virtual void onCheckBindInfo(int) {}
    virtual void setCoinTreeRewarded(bool) {}
    virtual bool isCoinTreeRewarded() { return false; }
    virtual void setCoinTreeGold(int) {}
    virtual void setCoinTreeResult(int) {}
    virtual int getCoinTreeGold() { return 0; }
    virtual void setCoinTreeSliver(int) {}
    virtual int getCoinTreeSliver() { return 0; }
    virtual void onGetActivityInfo(int /*tid*/, const ActivityWidgets&) {}
    virtual void onGetActivityReward(int /*tid*/, const ActivityWidgets&) {}
    virtual void onGetActivityRewardDone(int /*type*/) {}
    virtual void onActivityTab(int /*kind*/) {}
    virtual void onActivityChargeStatus(int /*activity*/) {}
    virtual int onActivityRound3() { return 0; }
    virtual int onActivityTitleBuilt() { return 0; }
    virtual void onGetChargeAndConsume() {}
    // The gifts of the recharge or consumption page the hall shows, or null.
    virtual velkor::RechargeConsumeGiftInfo* onRechargeConsumeGift() { return nullptr; }
    virtual void onChapterRefresh(int) {}
    virtual void onGetOneKeyCardInfo(const Card* /*cards*/, int /*count*/) {}

    // ---- operations the card and battle replies call ----
    // The placements of a resolved battle are stored.
    virtual void onWarResult() {}
    // The round being played and the battle's round count; only the battle
    // scene keeps them.
    virtual int getRound() { return 0; }
    virtual void setRound(int) {}
    virtual int getRoundNum() { return 0; }
    virtual void setRoundNum(int) {}

    // ---- operations the shop, flip, switch and reward replies call ----
    // The ranking scene keeps the player's rank, the ranked total (its pages
    // hold ten rows) and the players listed now.
    virtual void setMyRank(int) {}
    virtual void setRankTotalNum(int) {}
    virtual void setRankListNowNum(int) {}
    virtual void setRankKind(int) {}
    virtual void setRankPage(int) {}
    virtual int getMyRank() { return 0; }
    virtual int getRankNowNum() { return 0; }
    virtual int getRankTotalNum() { return 0; }

protected:
    // What jumpToScene does for a scene id; false for an id without an action.
    bool openSceneById(int id);

private:
    void onScanTimer(float dt);
    void returnFromBackground();
    // The same-scene check of the go-to operations.
    bool alreadyIn(bool check, int sceneId) const;

    bool m_enterBackground = false;
    int16_t m_sceneId;
    // The outside account waiting for the player's answer.
    std::string m_bindingOpenId;
    int m_bindingKind = 0;
};

template <typename T>
T* gameScene::firstChildOf() {
    cocos2d::CCArray* children = getChildren();
    if (!children) return nullptr;
    for (unsigned int i = 0; i < children->count(); ++i) {
        if (T* found = dynamic_cast<T*>(children->objectAtIndex(i))) return found;
    }
    return nullptr;
}

#endif
