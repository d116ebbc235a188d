/*
 * Implements the behaviour every in-game scene shares. It reacts to connection loss, server errors
 * and a sign-in finished again, turns card-list replies into task events for the waiting request
 * tasks, and updates item counts after purchases and uses. It also opens other scenes by id
 * through the installed scene links. Most go-to operations share goTo's same-scene check, but the
 * shop and the chapter scene first ask the server for data and leave the opening to a reply or a
 * task. Free helpers format item-use notices and deliver them through the running scene's first
 * dialog host. The payment tip is held as a node and interface pair that removePaymentTip clears
 * together.
 */
#include "main/MainScene.h"

#include <algorithm>
#include <iterator>

#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "decoders/ScreenLinks.h"
#include "framework/ShowMessage.h"
#include "loading/GameLoading.h"
#include "main/BeiBao/BagLayer.h"
#include "main/MainBaseLayer.h"
#include "main/MainContents.h"
#include "main/MgrNewGuide.h"
#include "framework/SceneLinks.h"
#include "main/ServerErrors.h"
#include "taskmanage/TaskCarbonInfo.h"
#include "taskmanage/TaskEvents.h"
#include "taskmanage/TaskManage.h"
#include "taskmanage/TaskStates.h"
#include "tcpengine/session.h"
#include "tcpengine/util/log.h"

namespace velkor {

namespace {

// Scenes open through the installed links (the creator table).
void openScene(int sceneId, int arg = 0) { CSceneLinks::get().showScene(sceneId, arg); }

// Scenes on which the sign-in finished again needs nothing of the scene:
// no scene, the loading, sign-in and nickname scenes, the level-up and
// advancement screens, the card draw, the battle playback, recharge and the
// plunder targets.
constexpr int kQuietAfterSignIn[] = {kSceneMainLoad, kSceneNone, kSceneLogin, kSceneSetNick, kSceneShengJi,
                                     kSceneShengJie, kSceneRobberyReturn, kSceneDrawCard, kSceneFighting,
                                     kSceneChange, kSceneRobberyMaterial};

// Wraps an event id in a CTaskEvent and hands it to the task manager; the reply handlers below use
// it to wake the task waiting on that id.
void post(TASK_EVENT id) {
    CTaskEvent event(id);
    CTaskManage::sendEvent(event);
}

// The scene must be non-null, since it is dereferenced; without a CMainBaseLayer child nothing is
// reloaded.
void reloadPlayerBar(gameScene* scene) {
    if (auto* layer = scene->firstChildOf<CMainBaseLayer>()) layer->reLoadPlayerInfo();
}

// "%s 获得%d星%s%s。": what one good of a used item gave.
std::string goodsLine(const ToolInfo& used, int star, const std::string& name, const char* suffix) {
    // Built by plain concatenation, so an empty card name still yields the star count and suffix.
    return std::string(used.tool_msg) + " 获得" + std::to_string(star) + "星" + name + suffix + "。";
}

// The name of the card a good is, by the card kind; empty for other kinds.
std::string cardName(int kind, int tid, int star) {
    // Kinds 1 to 4 fill a general, equipment, skill or formation record by template id and return
    // its name. The skill and formation lookups ignore the star.
    GameInfo* info = GameInfo::getInstance();
    switch (kind) {
        case 1: {
            GeneralCardEx card;
            info->getGeneralCardInfo(card, tid, star, 1, 0);
            return card.name;
        }
        case 2: {
            EquipCardEx card;
            info->getEquipCardInfoByTid(card, tid, star);
            return card.name;
        }
        case 3: {
            SkillCardEx card;
            info->getSkillCardInfoByTid(card, tid);
            return card.name;
        }
        case 4: {
            FormationCardEx card;
            info->getFormationCardInfoByTid(card, tid);
            return card.name;
        }
        // With an empty name the notice still appears, but it names no card.
        default: return {};
    }
}

}  // namespace

void reportUsedGoods(const ToolInfo& used, const std::vector<BATTLE_LOST>& goods,
                     const std::function<void(const std::string&)>& notice) {
    // BATTLE_LOST kind codes that get special handling; card kinds fall through to the generic
    // star line.
    constexpr int kFragment = 5, kItem = 6, kSilver = 7, kGold = 8;
    // Goods are reported in order. A card or fragment adds a notice and the loop continues, while
    // an item, silver or gold returns at once. For goods {card, gold, card}, only the first two
    // give notices.
    for (const BATTLE_LOST& good : goods) {
        int kind = good.kind;
        int tid = good.tid;
        const char* suffix = "";
        switch (kind) {
            // An item notice uses the gained tool's name rather than a card name or star.
            case kItem: {
                ToolInfo got;
                GameInfo::getInstance()->getToolInfoByTid(got, good.tid);
                notice(std::string(used.tool_msg) + " 获得" + got.tool_name + "。");
                return;
            }
            case kSilver: notice("使用成功。 获得银两" + std::to_string(good.count) + "。"); return;
            case kGold: notice("使用成功。 获得元宝" + std::to_string(good.count) + "。"); return;
            case kFragment:
                // A fragment is named after the card it belongs to.
                suffix = "碎片";
                // The fragment's own tid is swapped for its owner's tid and the kind for that
                // card's type. cardName therefore names the owner card, and the fragment suffix is
                // appended after it.
                tid = good.ownerTid;
                kind = GameInfo::getInstance()->GetCardType(tid);
                break;
            default: break;
        }
        notice(goodsLine(used, good.star, cardName(kind, tid, good.star), suffix));
    }
}

// The text is dropped silently when no scene runs or when the running scene has no CShowMessage
// child.
void showNotice(const std::string& text) {
    gameScene* scene = gameScene::getCurrentScene();
    if (!scene) return;
    if (CShowMessage* host = scene->firstChildOf<CShowMessage>()) host->showMessageBox(text.c_str(), false);
}

// A bag over the scene goes first and hands back the screen it covers.
void CMainScene::onExit() {
    closeBagLayer(this);
    gameScene::onExit();
}

// ---- connection, errors, sign-in again ----

void CMainScene::onDisconnected() {
    // Ends the running request tasks first, then removes any new-player guide from the base layer
    // if one is present.
    post(kEventEndRequestTasks);
    if (auto* layer = firstChildOf<CBaseLayer>()) layer->removeNewGuide();
}

void CMainScene::onError(int code) {
    // Any update wait is ended before the base handler runs, so an error reply does not leave the
    // client waiting. Then the error id is mapped to a gold dialog, a fixed text or a script text.
    GameInfo::getInstance()->endUpdateWait();
    gameScene::onError(code);
    const ServerErrorAnswer answer = serverErrorAnswer(code);
    switch (answer.kind) {
        case ServerErrorAnswer::GoldDialog: showGoldDlg(); break;
        case ServerErrorAnswer::Text: showNotice(answer.text); break;
        case ServerErrorAnswer::Script: showNotice(scriptErrorText(code)); break;
    }
}

void CMainScene::onSwitchAccountDone() {
    GameInfo* info = GameInfo::getInstance();
    gameScene* current = gameScene::getCurrentScene();
    // Uses the running scene's id when one runs, and otherwise this scene's own id.
    const int id = current ? current->getSceneId() : getSceneId();
    // The scene-specific requests below run only when getNewGuideTid returns 0; the share report
    // and the payment tip further down run in every case.
    if (info->getNewGuideTid() == 0) {
        const bool quiet = std::find(std::begin(kQuietAfterSignIn), std::end(kQuietAfterSignIn), id) !=
                           std::end(kQuietAfterSignIn);
        // The craft boss scene asks for the boss status unless the stored tag tid is -1, then
        // resumes the current scene. This is tested before the quiet list.
        if (id == kSceneCraftBoss) {
            const int tag = info->getWorldBossTag().tid;
            if (tag != -1) beginRequest()->snToGetWorldBossStatus(tag);
            if (current) current->onResumeScene(false);
        } else if (!quiet) {
            // The home screen asks for its first-entry data again.
            g_shouYeEntryState = 1;
            beginRequest()->snToNotifyEnterGame();
            // The active result is requested only on the first re-sign-in; setting the reconnect
            // flag makes later ones skip it.
            if (!info->getReInConnectFlag()) {
                beginRequest()->snToGetActiveResult();
                info->setReInConnectFlag(true);
            }
        }
    }
    // A pending third-party share success is reported and cleared whatever the scene or guide
    // state.
    if (info->ThirdPartyShare_IsSuccess()) {
        beginRequest()->snToGetThirdPartyShareSuccess();
        info->ThirdPartyShare_clear();
    }
    // A payment tip that is still waiting is told to show now that sign-in has finished.
    if (m_paymentTip) m_paymentTip->delayShow();
}

// ---- card-list replies ----

void CMainScene::onGetGeneralCount() { post(kEventGeneralFirstPage); }
void CMainScene::onGetGeneralPrePage() { post(kEventGeneralShown); }

// Every addition is stored before the event is posted, so the woken task reads the stored values.
void CMainScene::onCalculateEffectlists(const std::vector<GeneralAddition>& additions) {
    GameInfo* info = GameInfo::getInstance();
    for (const GeneralAddition& a : additions) info->setGeneralAddition(a.gid, a);
    post(kEventEffectListsStored);
}

void CMainScene::onGetEquipmentCount() { post(kEventEquipFirstPage); }
void CMainScene::onGetEquipmentPrepage() { post(kEventEquipWornPass); }
void CMainScene::onEquipmenyStatusByGid() { post(kEventEquipStatusShown); }
void CMainScene::onGetSkillCardCount() { post(kEventSkillCountStored); }
void CMainScene::onSkillStatusByGid() { post(kEventSkillStatusStored); }

void CMainScene::onGetFormationCount(int16_t total) {
    // The formation total is stored in GameInfo before the event is posted.
    GameInfo::getInstance()->setEvent32Value(total);
    post(kEventFormationFirstPage);
}

void CMainScene::onGetFormationPrePage() { post(kEventFormationShown); }

void CMainScene::onGetMaxGameLevelTid() {
    // Posts the chapter-levels event when the battle should start straight away, and the
    // chapter-stars event otherwise.
    post(GameInfo::getInstance()->Battle_isGoStraightToBattle() ? kEventChapterLevels : kEventChapterStars);
}

// ---- bag requests, items, level-up ----

void CMainScene::onBagSelect(int tab) {
    // Tabs 1, 2 and 4 request card lists. Tab 5 sets up the tool bag task before posting its
    // request event. Tab 3 or any other value does nothing.
    switch (tab) {
        case 1: requestBagCards(); break;
        case 2: requestEquipCards(); break;
        case 4: requestFormationCards(); break;
        case 5:
            CTaskToolBag::autoSetup();
            post(kEventItemsRequest);
            break;
        default: break;
    }
}

void CMainScene::onBagCardList(int index) {
    GameInfo* info = GameInfo::getInstance();
    // The selection is reset before the index is added.
    info->clearSelectedCard();
    info->addSelectedCard(index);
}

void CMainScene::onSelectCard() {
    if (gameScene* scene = gameScene::getCurrentScene()) scene->goToShouYeScene(true);
}

void CMainScene::onBuyProps(int16_t itemId) {
    GameInfo* info = GameInfo::getInstance();
    ToolInfo item;
    info->getToolInfoByTid(item, itemId);
    // The online entry supplies the first state value kept in the update; the counts come from the
    // static item record.
    const ToolOnlineInfo entry = info->getToolOnlineInfo(itemId);
    // Only the shop sends a chosen count, and it answers its own reply; any
    // other purchase is of one, which brings the item's unit amount.
    info->updateToolNum(itemId, item.ownedCount + item.buy_count, entry.state1, item.ownedState2 + item.buy_count);
    reloadPlayerBar(this);
    showNotice("恭喜购买成功");
    // After the notice, the running scene's dialog host, if any, has its listeners refreshed with
    // null.
    if (gameScene* scene = gameScene::getCurrentScene())
        if (CShowMessage* host = scene->firstChildOf<CShowMessage>()) host->refreshListeners(nullptr);
}

void CMainScene::onUseProps(int16_t itemId) {
    GameInfo* info = GameInfo::getInstance();
    const ToolOnlineInfo entry = info->getToolOnlineInfo(itemId);
    // The online count drops by one before the item record and the gift are read.
    info->updateToolNum(itemId, entry.count - 1, entry.state1, -1);
    ToolInfo used;
    info->getToolInfoByTid(used, itemId);
    const BATTLE_RESULT gift = info->getGetGift();
    reloadPlayerBar(this);
    // Goods are reported only when the gift lists some and applyPendingUseTool returns true;
    // otherwise a text notice follows.
    if (!gift.lost.empty() && info->applyPendingUseTool()) {
        reportUsedGoods(used, gift.lost, showNotice);
        return;
    }
    // The repeat count is read after the update. For example, times 3 gives a notice with the item
    // name, 3 and its message, while 0 or 1 shows the message alone.
    const int times = info->getToolOnlineInfo(itemId).state1;
    if (times < 2) {
        showNotice(used.tool_msg);
    } else {
        showNotice(std::string("使用了") + used.tool_name + std::to_string(times) + "次,每个" + used.tool_msg);
    }
}

void CMainScene::onGetUserLevelUp() {
    GameInfo* info = GameInfo::getInstance();
    // The level-up delay is set even when no base layer is there to show the box.
    info->setLevelUpDelay(true);
    if (auto* layer = firstChildOf<CMainBaseLayer>()) layer->showLevelUpBox(info->getPlayerInfo().level);
}

// ---- go-to operations ----

void CMainScene::goTo(int sceneId, bool check) {
    // With check false, the target scene opens even when it is already current.
    if (check && getSceneId() == sceneId) return;
    openScene(sceneId);
}

// The shop opens once the three draw-card cool-downs are known; a missing
// one is asked first and its reply opens the shop.
void CMainScene::goToShangPuScene(bool check) {
    if (check && getSceneId() == kSceneShangPu) return;
    GameInfo* info = GameInfo::getInstance();
    // Cool-down kinds 0, 1 and 2 are checked in order. The first zero time sends one request,
    // whose reply handler onGetDrawCardRemainingCDTime opens the shop. For example, times {5, 0,
    // 7} request at kind 1 and open nothing now.
    for (int kind = 0; kind < 3; ++kind) {
        if (info->getDrawCardTime(kind) == 0) {
            beginRequest()->snToGetDrawCardRemainingCDTime();
            return;
        }
    }
    openScene(kSceneShangPu);
}

void CMainScene::goToShengJiScene(bool check) { goTo(kSceneShengJi, check); }
void CMainScene::goToZhengFaScene(bool check) { goTo(kSceneZhengFa, check); }
void CMainScene::goToWuJiangXinXiScene(bool check) { goTo(kSceneWuJiangXinXi, check); }
void CMainScene::goToZhengFaSceneFromHome(bool check) { goTo(kSceneZhengFa, check); }
void CMainScene::goToFriendScene(bool check) { goTo(kSceneFriend, check); }
void CMainScene::goToInvitationScene(bool check) { goTo(kSceneInvitation, check); }
void CMainScene::goToHandbookScene(bool check) { goTo(kSceneHandbook, check); }
void CMainScene::goToSettingScene(bool check) { goTo(kSceneSetting, check); }
void CMainScene::goToLevelGiftScene(bool check) { goTo(kSceneLevelGift, check); }
void CMainScene::goToLoginGiftScene(bool check) { goTo(kSceneLoginGift, check); }
void CMainScene::goToSevenGiftScene(bool check) { goTo(kSceneSevenGift, check); }
void CMainScene::goToTeamScene(bool check) { goTo(kSceneTeam, check); }
void CMainScene::goToMissionScene(bool check) { goTo(kSceneMission, check); }
void CMainScene::goToWantedScene(bool check) { goTo(kSceneWanted, check); }
void CMainScene::goToCoinTreeScene(bool check) { goTo(kSceneCoinTree, check); }
void CMainScene::goToSevenDayScene(bool check) { goTo(kSceneSevenDay, check); }
// The second flag is ignored.
void CMainScene::goToVIPScene(bool check, bool) { goTo(kSceneVIP, check); }
void CMainScene::goToCraftTowerScene(bool check) { goTo(kSceneCraftTower, check); }
void CMainScene::goToCraftWorldTongQueTaiScene(bool check) { goTo(kSceneCraftWorldTongQueTai, check); }
void CMainScene::requestWorldBossStatu(bool check) { goTo(kSceneCraftBoss, check); }
void CMainScene::onSocietyWarRet(bool check) { goTo(kSceneCraftGongHuiBattle, check); }

// The treasure level-up shares the level-up screen's id; its creator is the
// one behind the page argument 1.
void CMainScene::goToBaoWuShengJiScene(bool check) {
    if (check && getSceneId() == kSceneShengJi) return;
    openScene(kSceneShengJi, 1);
}

// -1: the activity hall's default page.
void CMainScene::goToUnitedScene(bool check) {
    if (check && getSceneId() == kSceneUnited) return;
    openScene(kSceneUnited, -1);
}

// The chapter scene opens when the chapter task's replies arrive.
void CMainScene::goToBattleScene(bool check) {
    if (check && getSceneId() == kSceneBattle) return;
    GameInfo* info = GameInfo::getInstance();
    // The battle and chapter ids are cleared before the chapter task is set up and woken by its
    // open event.
    info->Battle_setCurrentBattleId(0);
    info->Battle_setCurrentChapterId(0);
    CTaskCarbonInfo::autoSetup();
    post(kEventChapterOpen);
}

// These openings ignore their flags: they have no same-scene check and reopen the scene even when
// it is current.
void CMainScene::goToChangeScene(bool, bool) { openScene(kSceneChange); }
void CMainScene::goToInlayScene(bool) { openScene(kSceneInlay); }
void CMainScene::goToJunTuanScene(bool) { openScene(kSceneConsortiaJunTuan); }
void CMainScene::goToConsortiaMemberScene(bool) { openScene(kSceneConsortiaMember); }
void CMainScene::goToConsortiaMainScene(bool) { openScene(kSceneConsortiaMain); }
void CMainScene::goToConsortiaDaTingScene(bool) { openScene(kSceneConsortiaDaTing); }
void CMainScene::goToConsortiaChuZhengScene(bool) { openScene(kSceneConsortiaChuZheng); }
void CMainScene::goToConsortiaChuZhengStatusScene(bool) { openScene(kSceneConsortiaChuZhengStatus); }
void CMainScene::goToConsortiaShopScene(bool) { openScene(kSceneConsortiaShop); }
void CMainScene::goToDifficultyFuBenScene(bool) { openScene(kSceneDifficultyFuBen); }
void CMainScene::goToConsortiaScene() { openScene(kSceneConsortia); }
// These replies open their scene as soon as they arrive.
void CMainScene::onGetRankNearPlayerInfo() { openScene(kSceneTongQueTai); }
void CMainScene::onGetDrawCardRemainingCDTime() { openScene(kSceneShangPu); }

void CMainScene::onGetIllustrated() {
    // Delegates to the running scene's handbook go-to with the check on; for a CMainScene, that
    // does nothing when the handbook is already current.
    if (gameScene* scene = gameScene::getCurrentScene()) scene->goToHandbookScene(true);
}

// Already there, the bounty screen refreshes instead.
void CMainScene::goToXuanShangScene(bool check) {
    if (check && getSceneId() == kSceneXuanShang) {
        if (gameScene* scene = gameScene::getCurrentScene()) scene->onGiftReceived();
        return;
    }
    openScene(kSceneXuanShang);
}

// Already there, the plunder screen refreshes instead.
void CMainScene::onGetMaterialInfo(bool check) {
    if (check && getSceneId() == kSceneRobbery) {
        if (gameScene* scene = gameScene::getCurrentScene()) scene->onRefreshResource();
        return;
    }
    openScene(kSceneRobbery);
}

void CMainScene::goToFight() {
    // The main loading layer is released before the loading scene for the fight is shown.
    CMainLoadLayer::release();
    CMainLoadScene::show(kSceneFighting);
}

// ---- bag and payment tip ----

void CMainScene::showBagPage(int page) { velkor::showBagPage(this, page); }

// Closes the bag over this scene once a card has been chosen.
void CMainScene::onSelectCardDone() { closeBagLayer(this); }

// Back from a general's card: the bag is reset without loading a page.
void CMainScene::onGeneralInfoBack() { showBagPage(6); }

void CMainScene::onPaymentTips(int code, const char* text) {
    // Any waiting tip is removed first, which keeps at most one. If creation yields no node, no
    // tip remains at all.
    removePaymentTip();
    const CContent tip = CContentCreators::createPaymentTip(code, text, this);
    if (!tip.node) return;
    addChild(tip.node);
    m_paymentTipNode = tip.node;
    // Both views are kept: the node for removal and the interface for delayShow in
    // onSwitchAccountDone.
    m_paymentTip = tip.as<CPaymentTipInterface>();
}

void CMainScene::removePaymentTip() {
    // Detaches and cleans up the node, then clears both pointers so that later calls see no tip.
    if (m_paymentTipNode) m_paymentTipNode->removeFromParentAndCleanup(true);
    m_paymentTipNode = nullptr;
    m_paymentTip = nullptr;
}

// ---- back ----

void CMainScene::onBackPage() {
    GameInfo* info = GameInfo::getInstance();
    // The current scene is popped before the last id is read, so target is the screen beneath this
    // one. The select flag and the back-page state are set before it opens.
    info->popSceneID();
    info->setSelectFlag(false);
    info->setOnBackPageState(true);
    const int target = info->getLastSceneID();
    // Back from a screen entered after a battle goes home, not into the battle.
    if (target == kSceneFighting) {
        goToShouYeScene(true);
    } else if (!openSceneById(target)) {
        // Nothing opens: the screen stays, and so does its place in the history.
        info->undoPopSceneID();
    }
    // Logs the id now at the top of the history, after any undo.
    LOGE("back page:%d", info->getLastSceneID());
}

}  // namespace velkor
