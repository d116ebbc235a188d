/*
 * The base scene every screen derives from, through which network replies, errors and dialog calls
 * reach the screen. Building a scene makes it current for the message queue and for static
 * lookups, and pushes its id into the game's history. onEnter starts a half-second scan that
 * dispatches queued messages and updates the task manager, plus a one-second tick of the play
 * timers. Requests start with beginRequest, whose busy state onError and onNetReply end. Dialog
 * calls go to the first CShowMessage child, and go-to methods turn scene ids into scene changes or
 * server requests.
 */
#include "gamescene.h"

#include <cstdlib>
#include <string>

#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CCTextureCache.h"
#include "CCUserDefault.h"
#include "SimpleAudioEngine.h"
#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "data/WorldBossRecords.h"
#include "framework/FloatingMessage.h"
#include "framework/GameAdapt.h"
#include "framework/SceneLinks.h"
#include "framework/ShowMessage.h"
#include "framework/SpriteManage.h"
#include "framework/UIConstants.h"
#include "msgqueue.h"
#include "taskmanage/TaskCards.h"
#include "taskmanage/TaskStates.h"
#include "taskmanage/TaskCarbonInfo.h"
#include "taskmanage/TaskFriendList.h"
#include "taskmanage/TaskManage.h"
#include "taskmanage/TaskMaterial.h"
#include "tcpengine/http/AssetsManager.h"
#include "tcpengine/session.h"
#include "tcpengine/util/log.h"

using cocos2d::CCUserDefault;
using CocosDenshion::SimpleAudioEngine;
using velkor::CSceneLinks;
using velkor::CShowMessage;

namespace {

// Holds the scene most recently constructed. The destructor clears it only while it still points
// at that scene, so a scene built before the old one is destroyed stays current.
gameScene* s_currentScene = nullptr;

bool updatersFindNewPackage() {
    velkor::CMgrLuaAssets* lua = velkor::CMgrLuaAssets::getInstance();
    velkor::CMgrImgAssets* img = velkor::CMgrImgAssets::getInstance();
    // Both delegates are cleared before the check, so neither updater reports to a delegate set
    // earlier. The || stops at the first updater that finds a package, leaving the second
    // unchecked.
    lua->setDelegate(nullptr);
    img->setDelegate(nullptr);
    return lua->checkUpdate() || img->checkUpdate();
}

// setPackageCheck replaces this, and a null check puts the default back.
gameScene::PackageCheck s_packageCheck = updatersFindNewPackage;

// The fixed texts of the network and server failures every scene but the
// in-game ones shows, as indices into the client text table.
struct ErrorText {
    // The code ranges are inclusive, and the first range that holds a code picks the text.
    int first, last, textIndex;
};
// Example: 1005 falls in 1000–1009 and gets text 0. 9003 is in no range, so errorText returns null
// and onError shows nothing.
constexpr ErrorText kErrorTexts[] = {
    {1000, 1009, 0}, {5000, 5000, 0}, {9000, 9000, 0}, {9001, 9001, 2},  {9002, 9002, 6},
    {9005, 9005, 5}, {9012, 9012, 13}, {9015, 9015, 16},
};
constexpr const char* kBindingQuestion = "是否将当前游戏账号与QQ账号绑定？";
constexpr int kTagConfirmBinding = 1;
constexpr int kErrorDatabase = 9001;
constexpr int kErrorClientUpdate = 9050;

const char* errorText(int code) {
    for (const ErrorText& e : kErrorTexts) {
        if (code >= e.first && code <= e.last) return g_clientErrorText[e.textIndex];
    }
    return nullptr;
}

bool settingOn(const char* key) {
    // CCUserDefault reads a missing key back as an empty string, which counts as off.
    return CCUserDefault::sharedUserDefault()->getStringForKey(key) == kSettingOn;
}

}  // namespace

gameScene::gameScene(int16_t sceneId) : m_sceneId(sceneId) {
    // Each new scene takes over as the message queue's target at construction, before it is shown.
    s_currentScene = this;
    msgQueue::getInstance()->setCurrentScene(this);
    GameInfo::getInstance()->pushSceneID(sceneId);
}

// A destroyed scene must not stay the target of events.
gameScene::~gameScene() {
    if (s_currentScene != this) return;
    s_currentScene = nullptr;
    msgQueue::getInstance()->setCurrentScene(nullptr);
}

gameScene* gameScene::getCurrentScene() { return s_currentScene; }

Session* gameScene::beginRequest() {
    // The event carries the current scene. The session is returned so callers can chain the
    // request onto this call. The busy state ends through CTaskManage::releaseBusy, which onError
    // and onNetReply call.
    CTaskEvent event(kEventBusyLock);
    event.pushData(s_currentScene);
    CTaskManage::sendEvent(event);
    return Session::getInstance();
}

namespace {

[[noreturn]] void endProcess() {
    // Stops the director, then exits the process with status 0; this function never returns.
    cocos2d::CCDirector::sharedDirector()->end();
    LOGD("exit done");
    std::exit(0);
}

// setExitHook replaces this, and a null hook puts endProcess back; exitProgram returns 0 only when
// the hook itself returns.
gameScene::ExitHook s_exitHook = endProcess;

}  // namespace

int gameScene::exitProgram() {
    LOGD("exit");
    s_exitHook();
    return 0;
}

void gameScene::signOut() {
    // The connection is closed and cleared before the sign-out event goes out; the game data and
    // the message-box manager are destroyed last.
    Session::getInstance()->snClose();
    Session::getInstance()->snClear();
    CTaskManage::sendEvent(kEventSignOut);
    GameInfo::destroyInstance();
    CMessageBoxManage::getInstance();
    CMessageBoxManage::destroyInstance();
}

void gameScene::setExitHook(ExitHook hook) { s_exitHook = hook ? hook : endProcess; }

bool gameScene::checkSoundFile(const char* file) {
    // Null, empty and the string "0" are refused before any file lookup. A name passes only when
    // the file utilities resolve it to a full path.
    if (!file || !*file || std::string(file) == "0") return false;
    return !cocos2d::CCFileUtils::sharedFileUtils()->fullPathForFilename(file).empty();
}

void gameScene::setPackageCheck(PackageCheck check) { s_packageCheck = check ? check : updatersFindNewPackage; }

// Kinds 1, 2 and 4 pass through; anything else, such as 3, becomes 0.
int gameScene::toBagKind(int value) { return value == 1 || value == 2 || value == 4 ? value : 0; }

void gameScene::onEnter() {
    velkor::CGameAdapt* adapt = velkor::CGameAdapt::getInstance();
    // The adapt offset is set before CCScene::onEnter, so the scene is already in place when its
    // children enter.
    setPosition(adapt->getOffsetX(), adapt->getOffsetY());
    CCScene::onEnter();
    // The scan runs twice a second and the tick once a second. Both are node schedules, so they
    // pause with the scene in CCNode::onExit.
    schedule(schedule_selector(gameScene::onScanTimer), 0.5f);
    schedule(schedule_selector(gameScene::onSecondTick), 1.0f);
    cocos2d::CCTextureCache::sharedTextureCache()->dumpCachedTextureInfo();

    // Reopen the bag view the last history entry kept.
    GameInfo* info = GameInfo::getInstance();
    const int param = info->getSceneParam();
    // Parameter 1 restores three bag values; parameter 2 restores those plus the filter and two
    // flags.
    if (param == 1 || param == 2) {
        info->setBagContent(info->getSceneParamValue(0));
        info->setBagStatu(info->getSceneParamValue(1));
        info->setSameSceneStatu(info->getSceneParamValue(2));
        if (param == 2) {
            info->setBagFilter(8, info->getSceneParamValue(3));
            info->setBagSuipian(info->getSceneParamValue(4) != 0);
            info->setBagContentSwitch(info->getSceneParamValue(5) != 0);
        }
        // onBagSelect is called on the current scene, which may be another instance than this one;
        // toBagKind turns unlisted kinds into 0.
        if (s_currentScene) s_currentScene->onBagSelect(toBagKind(info->getSceneParamValue(0)));
    }
    // Cleared every time, so a later onEnter without a new parameter reopens nothing.
    info->setSceneParam(0);
}

void gameScene::onExit() {
    // Textures loaded through CSpriteManage::createSprite leave the cache as each scene exits.
    CSpriteManage::purgeTextures();
    CCScene::onExit();
}

void gameScene::onScanTimer(float) { scanMsgQueue(); }

void gameScene::scanMsgQueue() {
    msgQueue::getInstance()->dispatchMsgQueue();
    CTaskManage::getInstance()->update();
    // The background flag is cleared before returnFromBackground runs, so each time the flag is
    // set gives a single run.
    if (!m_enterBackground) return;
    m_enterBackground = false;
    returnFromBackground();
}

void gameScene::returnFromBackground() {
    // Uses the current scene's id when there is one, since this scene may not be the one on show.
    const int16_t id = s_currentScene ? s_currentScene->getSceneId() : m_sceneId;
    // Only scenes other than login check for a package. Finding one signs out and goes back to
    // login, skipping the reconnect and the sound steps; the login and nickname scenes never
    // reconnect here.
    if (id != kSceneLogin) {
        if (s_packageCheck()) {
            // Closing and clearing send nothing, so no busy state is started
            // for them: nothing would ever end it.
            signOut();
            CSceneLinks::get().backToLogin(false);
            return;
        }
    }
    // With the key still held the reconnect queues nothing and arms no
    // time-out: a busy state started for it would never end.
    if (id != kSceneLogin && id != kSceneSetNick && !Session::getInstance()->isKeyReady() &&
        Session::getInstance()->snReConn() == 0)
        beginRequest();
    LOGD("enter foreground");
    GameInfo* info = GameInfo::getInstance();
    // Music resumes only when the bgm setting is on and stopBackgroundMusic has not marked it
    // stopped since the last successful playBackgroundMusic.
    if (settingOn("bgm") && !info->getMusicStop()) {
        LOGD("resume music");
        if (s_currentScene) s_currentScene->resumeBackgroundMusic();
    }
    if (settingOn("se")) {
        LOGD("resume effects");
        if (s_currentScene) s_currentScene->resumeAllEffects();
    }
    // Both marks are set after the sound steps, whatever the settings say.
    info->markUpdateWaitInterrupted();
    info->set_Enterforeground_flag();
}

void gameScene::onSecondTick(float) {
    GameInfo* info = GameInfo::getInstance();
    // Each tick adds one to the two player timers and to the off-time counter, through the
    // references the getters return.
    ++info->getPlayerInfo()->deltatime;
    ++info->getPlayerInfo()->pvpdeltatime;
    ++info->getSystemOffTime();
}

void gameScene::onError(int code) {
    // The busy state ends first, for every code, even a code with no text.
    CTaskManage::releaseBusy();
    if (code == kErrorClientUpdate) {
        // The update dialog's x is half the design width, truncated to an unsigned.
        const float halfWidth = velkor::CGameAdapt::getInstance()->getDesignSize().width / 2;
        cocos2d::CCNode* dialog = CSceneLinks::get().createUpdateDialog(
            "UI_button_xtsj_000.png", static_cast<unsigned>(halfWidth), 500);
        if (dialog) {
            dialog->setAnchorPoint(cocos2d::CCPoint(0, 0));
            addChild(dialog);
        }
        return;
    }
    const char* text = errorText(code);
    if (!text) return;
    // The database error is also written to the error log.
    if (code == kErrorDatabase) LOGE("%s", text);
    // With no current scene, or no CShowMessage child in it, nothing is shown.
    if (s_currentScene) {
        if (CShowMessage* host = s_currentScene->firstChildOf<CShowMessage>()) host->showMessageBox(text, false);
    }
}

void gameScene::onNetReply() {
    // Every reply ends the busy state before the guide is updated on the first CBaseLayer child.
    CTaskManage::releaseBusy();
    if (auto* layer = firstChildOf<velkor::CBaseLayer>()) layer->updateNewGuide();
}

int gameScene::getNewGuideState() {
    auto* layer = firstChildOf<velkor::CBaseLayer>();
    // 0 when the scene has no CBaseLayer child.
    return layer ? layer->getNewGuideState() : 0;
}

void gameScene::onNetError(int) {
    // Every network error shows the same text, followed by the login account name.
    const std::string text = std::string("您的网络异常！") + "  网络超时！ " + CSceneLinks::get().loginAccountName();
    if (!s_currentScene) return;
    if (CShowMessage* host = s_currentScene->firstChildOf<CShowMessage>()) host->showMessageBox(text.c_str(), false);
}

// ---- reply handlers with a body ----

void gameScene::onGetRankNearPlayerInfo() { CSceneLinks::get().showScene(kSceneTongQueTai, 0); }

void gameScene::onWorldBossHarmList(velkor::WORLD_BOSS_USER) {}

// Returns a value-initialized record.
velkor::WORLD_BOSS_HARM gameScene::getFrontBossHarm() { return {}; }

// ---- card-list requests ----

void gameScene::requestBagCards() {
    GameInfo* info = GameInfo::getInstance();
    // The level-up scene keeps the cards already chosen as material.
    info->clearCardStores(s_currentScene && s_currentScene->getSceneId() == kSceneShengJi);
    // The bag's material flag picks between the material list and the general-card count request,
    // and each task is set up before its event is sent.
    if (info->getBagSuipian()) {
        CTaskBagMaterial::autoSetup();
        CTaskManage::sendEvent(kEventMaterialList);
    } else {
        velkor::CTaskGetGeneralCards::autoSetup();
        CTaskManage::sendEvent(kEventGeneralCount);
    }
}

void gameScene::requestGeneralCards() {
    // The next-page requests fetch another page without clearing the card stores; the count
    // requests clear them first.
    velkor::CTaskGetGeneralCards::autoSetup();
    CTaskManage::sendEvent(kEventGeneralNextPage);
}

void gameScene::requestEquipCards() {
    GameInfo* info = GameInfo::getInstance();
    info->clearCardStores();
    if (info->getBagSuipian()) {
        CTaskBagMaterial::autoSetup();
        CTaskManage::sendEvent(kEventMaterialList);
    } else {
        velkor::CTaskGetEquipCards::autoSetup();
        CTaskManage::sendEvent(kEventEquipCount);
    }
    const bool storeScene = s_currentScene && s_currentScene->getSceneId() == kSceneInlay;
    // Battle equipment is added to the store unless the sell flag is set or the inlay scene is
    // current.
    if (!info->getSellFlag() && !storeScene) info->addBattleEquipToStore();
}

void gameScene::requestEquipCardsTask() {
    velkor::CTaskGetEquipCards::autoSetup();
    CTaskManage::sendEvent(kEventEquipNextPage);
}

void gameScene::requestFormationCards() {
    GameInfo::getInstance()->clearCardStores();
    velkor::CTaskGetFormationCards::autoSetup();
    CTaskManage::sendEvent(kEventFormationCount);
}

void gameScene::requestFormationCardsTask() {
    velkor::CTaskGetFormationCards::autoSetup();
    CTaskManage::sendEvent(kEventFormationNextPage);
}

// Only the selected card is cleared; no request goes out.
void gameScene::countBagContent() { GameInfo::getInstance()->clearSelectedCard(); }

void gameScene::requestUpstarCards() {
    GameInfo::getInstance()->clearCardStores();
    velkor::CTaskGetUpstarCard::autoSetup();
    CTaskManage::sendEvent(kEventUpstarRequest);
}

void gameScene::requestEvolutionEquipCards() {
    GameInfo::getInstance()->clearCardStores();
    velkor::CTaskGetEvolutionEquipCard::autoSetup();
    CTaskManage::sendEvent(kEventEvolutionRequest);
}

void gameScene::requestCarbonInfo() {
    beginRequest()->snToGetMaxGameLevelTid(GameInfo::getInstance()->getDegreeOfDifficulty());
}

void gameScene::requestChapterInfo(int section) {
    GameInfo* info = GameInfo::getInstance();
    const int difficulty = info->getDegreeOfDifficulty();
    // The chapter id comes from the section number and the current difficulty, which is sent along
    // with it.
    const int chapter = info->Battle_getChapterByNum(section, difficulty);
    beginRequest()->snToGetGameLevelInfoByChapterId(chapter, difficulty);
}

void gameScene::requestChapterStars(int chapter) {
    beginRequest()->snToSetChapterDifficulty(chapter, GameInfo::getInstance()->getDegreeOfDifficulty());
}

void gameScene::requestSection() { beginRequest()->snToGetBroadcastEndWarPve(); }

// ---- go-to defaults ----

bool gameScene::alreadyIn(bool check, int sceneId) const { return check && m_sceneId == sceneId; }

void gameScene::goToShouYeScene(bool check) {
    // When check is set and this is already the home scene, the bag layer is closed instead of the
    // scene being shown again.
    if (alreadyIn(check, kSceneShouYe)) {
        CSceneLinks::get().closeBagLayer(this);
        return;
    }
    CSceneLinks::get().showScene(kSceneShouYe, 0);
}

void gameScene::goToInformationScene(bool check) {
    // The go-to methods that take check skip the change only when check is true and this scene's
    // own id already matches.
    if (!alreadyIn(check, kSceneInformation)) CSceneLinks::get().showScene(kSceneInformation, 0);
}

void gameScene::requestRankTenPlayerInfo(bool check) {
    if (!alreadyIn(check, kSceneTongQueTai)) beginRequest()->snToGetRankTenPlayerInfo();
}

void gameScene::goToBattleScene(bool) {
    // The bool is ignored: the chapter-open event is sent every time.
    CTaskCarbonInfo::autoSetup();
    CTaskManage::sendEvent(kEventChapterOpen);
}

void gameScene::goToFightingScene() { CSceneLinks::get().showScene(kSceneFighting, 0); }

void gameScene::goToCraftTowerScene(bool check) {
    if (!alreadyIn(check, kSceneCraftTower)) CSceneLinks::get().showScene(kSceneCraftTower, 0);
}

void gameScene::goToCraftWorldTongQueTaiScene(bool check) {
    if (!alreadyIn(check, kSceneCraftWorldTongQueTai)) CSceneLinks::get().showScene(kSceneCraftWorldTongQueTai, 0);
}

void gameScene::goToDifficultyFuBenScene(bool) { CSceneLinks::get().showScene(kSceneDifficultyFuBen, 0); }

void gameScene::goToRankScene(bool check) {
    if (!alreadyIn(check, kSceneRank)) CSceneLinks::get().showScene(kSceneRank, 0);
}

void gameScene::onSocietyWarRet(bool check) {
    if (!alreadyIn(check, kSceneCraftGongHuiBattle)) CSceneLinks::get().showScene(kSceneCraftGongHuiBattle, 0);
}

void gameScene::requestWorldBossStatu(bool) {
    // The scene change is asked for before the status request, which names the world boss tag's
    // tid.
    CSceneLinks::get().showScene(kSceneCraftBoss, 0);
    beginRequest()->snToGetWorldBossStatus(GameInfo::getInstance()->getWorldBossTag().tid);
}

void gameScene::goToChallengeScene() { CSceneLinks::get().showScene(kSceneChallenge, 0); }

void gameScene::goToSecretStoreScene(int page) { CSceneLinks::get().showScene(kSceneSecretStore, page); }

void gameScene::goToSmeltingScene() { CSceneLinks::get().showScene(kSceneSmelting, 0); }

void gameScene::onGetMaterialPlayerInfo(bool) { CSceneLinks::get().showScene(kSceneRobberyMaterial, 0); }

void gameScene::openWebView(const char* url) {
    cocos2d::CCNode* view = CSceneLinks::get().createWebView(url, 1);
    if (!view) return;
    view->setPosition(0, 0);
    addChild(view, 4);
}

void gameScene::jumpToSceneId(int id) {
    // Accepts only 0 to 9999 in steps of 100: 1200 passes, while 1250 and -1 are refused, although
    // jumpToScene itself maps -1 to the last scene.
    if (id < 0 || id > 9999 || id % 100 != 0) return;
    jumpToScene(id);
}

// -1 stands for the last scene id the game info recorded.
void gameScene::jumpToScene(int id) { openSceneById(id == -1 ? GameInfo::getInstance()->getLastSceneID() : id); }

bool gameScene::openSceneById(int id) {
    GameInfo* info = GameInfo::getInstance();
    // Ids with no case return false and change nothing; every listed id returns true.
    switch (id) {
        case kSceneShouYe: goToShouYeScene(true); break;
        case kSceneShangPu:
        case kSceneChange:
        case kSceneVIP: goToShangPuScene(true); break;
        case kSceneShengJi: goToShengJiScene(true); break;
        case kSceneShengJie: goToShengJieScene(true, true); break;
        case kSceneWuJiangXinXi: goToWuJiangXinXiScene(true); break;
        case kSceneZhengFa: goToZhengFaSceneFromHome(true); break;
        case kSceneZhengFaReopen: goToZhengFaScene(true); break;
        case kSceneBattle:
            // Difficulties 3 and 2 ask the server first; any other value opens chapters through
            // the carbon-info task.
            switch (info->getDegreeOfDifficulty()) {
                case 3: beginRequest()->snToGetActiveBattleTimesNew(); break;
                case 2: beginRequest()->snToGetHeroFuBenOpenInfo(); break;
                default:
                    CTaskCarbonInfo::autoSetup();
                    CTaskManage::sendEvent(kEventChapterOpen);
                    break;
            }
            break;
        case kSceneTeam: goToTeamScene(true); break;
        case kSceneMission: goToMissionScene(true); break;
        // The united scene opens with the current activity id as its page.
        case kSceneUnited: CSceneLinks::get().showScene(kSceneUnited, static_cast<int>(info->getActivityID())); break;
        case kSceneFriend: goToFriendScene(true); break;
        case kSceneInformation: goToInformationScene(true); break;
        case kSceneFighting: CSceneLinks::get().showScene(kSceneFighting, 0); break;
        case kSceneRobbery: onGetMaterialInfo(true); break;
        case kSceneRobberyMaterial: {
            onGetMaterialPlayerInfo(true);
            CTaskMaterial::autoSetup();
            CTaskEvent event(kEventMaterialHolders);
            // The first material value travels in the event as a pointer-sized integer, not as an
            // address.
            event.pushData(reinterpret_cast<void*>(static_cast<intptr_t>(info->getMaterialCard().values[0])));
            CTaskManage::sendEvent(event);
            break;
        }
        case kSceneTongQueTai: requestRankTenPlayerInfo(true); break;
        case kSceneCraftBoss: requestWorldBossStatu(true); break;
        case kSceneInvitation: beginRequest()->snToGetInviteInfo(); break;
        case kSceneRank:
            CTaskGetRankInfo::autoSetup();
            CTaskManage::sendEvent(kEventFriendPage);
            break;
        case kSceneSecretStore: beginRequest()->snToGetCovertStoreInfo(2); break;
        case kSceneCraftTower: beginRequest()->snToGetClimbTheTowerStatus(); break;
        case kSceneCraftWorldTongQueTai:
            info->setTowerFlag(2);
            beginRequest()->snToGetWorldTongQueTaiStatusByCenterServer();
            break;
        case kSceneDifficultyFuBen: {
            // The guild info is copied, the follow-up scene is set in the copy, and the copy is
            // stored back before the request goes out.
            GongHuiTempInfo guild = info->getGongHuiTempInfo();
            guild.values[GongHuiTempInfo::kFollowUpScene] = kSceneDifficultyFuBen;
            info->setGongHuiTempInfo(guild);
            beginRequest()->snToGetHeroFuBenStatus();
            break;
        }
        // Type 2 sends -1; any other type sends 0.
        case kSceneXuanShang: beginRequest()->snToGetXuanShangList(info->getXuanShangType() == 2 ? -1 : 0); break;
        case kSceneConsortiaChuZheng:
            // Calls through the current scene, which may override the method, and does nothing
            // when there is none.
            if (s_currentScene) s_currentScene->goToConsortiaChuZhengScene(true);
            break;
        default: return false;  // no scene, sign-in, nickname, the plunder return mark, card draw and unknown ids stay
    }
    return true;
}

// ---- dialog forwarders ----

#define FORWARD_TO_HOST(call)                                                  \
    do {                                                                       \
        if (CShowMessage* host = firstChildOf<CShowMessage>()) host->call;     \
    } while (0)

// Each forwarder calls the same method on the first CShowMessage child and does nothing when there
// is none; the do-while makes the macro a single statement.
void gameScene::showWorldTQTDlg(int page) { FORWARD_TO_HOST(showWorldTQTDlg(page)); }
// The fourth argument is not passed on.
void gameScene::showGoodsInfoDlg(int tid, int level, int kind, int) { FORWARD_TO_HOST(showGoodsInfoDlg(tid, level, kind)); }
void gameScene::showGeneralCardDlg(velkor::GeneralCardEx* card, int mode) { FORWARD_TO_HOST(showGeneralCardDlg(card, mode)); }
void gameScene::showEquipCardDlg(velkor::EquipCardEx* card, int mode, velkor::BattleCardInfo* lineup) { FORWARD_TO_HOST(showEquipCardDlg(card, mode, lineup)); }
void gameScene::showSkillCardDlg(velkor::SkillCardEx* card) { FORWARD_TO_HOST(showSkillCardDlg(card)); }
void gameScene::showFormationCardDlg(velkor::FormationCardEx* card, int mode) { FORWARD_TO_HOST(showFormationCardDlg(card, mode)); }
void gameScene::showToolInfoDlg(const velkor::ToolInfo& tool, int mode, int packageId) { FORWARD_TO_HOST(showToolInfoDlg(tool, mode, packageId)); }
void gameScene::showBuyVIPProGiftDlg(int vipLevel) { FORWARD_TO_HOST(showBuyVIPProGiftDlg(vipLevel)); }
void gameScene::showEmptyCardDlg(const char* name, const char* image, const char* text, int kind) { FORWARD_TO_HOST(showEmptyCardDlg(name, image, text, kind)); }
void gameScene::showInviteShareDlg() { FORWARD_TO_HOST(showInviteShareDlg()); }
void gameScene::showInviteShareDlgEx() { FORWARD_TO_HOST(showInviteShareDlgEx()); }
void gameScene::showInvitationInputDlg() { FORWARD_TO_HOST(showInvitationInputDlg()); }
void gameScene::showDonateDlg() { FORWARD_TO_HOST(showDonateDlg()); }
void gameScene::showCommiteDlg() { FORWARD_TO_HOST(showCommiteDlg()); }
void gameScene::showLeaveMessageDlg() { FORWARD_TO_HOST(showLeaveMessageDlg()); }
void gameScene::showDeleFriendDlg() { FORWARD_TO_HOST(showDeleFriendDlg()); }
void gameScene::showOnLineReward(int value) { FORWARD_TO_HOST(showOnLineReward(value)); }
void gameScene::showRewardCenter(int value) { FORWARD_TO_HOST(showRewardCenter(value)); }
void gameScene::showTowerDlg(int value) { FORWARD_TO_HOST(showTowerDlg(value)); }
// The tower rank goes through the scene links, not through the dialog host.
void gameScene::showTowerRank() { CSceneLinks::get().refreshTowerRank(this); }
void gameScene::showTowerSmallDlg(int value) { FORWARD_TO_HOST(showTowerSmallDlg(value)); }
void gameScene::closeAllDlg() { FORWARD_TO_HOST(closeAllDlg()); }
void gameScene::showShangPuGeneral(bool flag) { FORWARD_TO_HOST(showShangPuGeneral(flag)); }
void gameScene::showPublicMessage() { FORWARD_TO_HOST(showPublicMessage()); }
void gameScene::showWorldBossLayer(int tab) { FORWARD_TO_HOST(showWorldBossLayer(tab)); }
void gameScene::showPlayDramaDlg() { FORWARD_TO_HOST(showPlayDramaDlg()); }
void gameScene::showSellCardDlg() { FORWARD_TO_HOST(showSellCardDlg()); }
void gameScene::showAddNodeDlg() { FORWARD_TO_HOST(showAddNodeDlg()); }
void gameScene::showSettingDlg(int value) { FORWARD_TO_HOST(showSettingDlg(value)); }
void gameScene::showLegionMainDlg(int value) { FORWARD_TO_HOST(showLegionMainDlg(value)); }
void gameScene::showSwitchAccountDlg() { FORWARD_TO_HOST(showSwitchAccountDlg()); }
void gameScene::showBuyToolDlg(int row) { FORWARD_TO_HOST(showBuyToolDlg(row)); }
void gameScene::showUseToolDlg(velkor::ToolInfo* tool) { FORWARD_TO_HOST(showUseToolDlg(tool)); }
void gameScene::showMaterialCardDlg(int kind) { FORWARD_TO_HOST(showMaterialCardDlg(kind)); }
void gameScene::showShengJieDlg() { FORWARD_TO_HOST(showShengJieDlg()); }
void gameScene::showBagJumpDlg(int value) { FORWARD_TO_HOST(showBagJumpDlg(value)); }
void gameScene::showMissionJumpDlg(int value) { FORWARD_TO_HOST(showMissionJumpDlg(value)); }
void gameScene::showJinjieSucceed(velkor::GeneralCardEx* card) { FORWARD_TO_HOST(showJinjieSucceed(card)); }
void gameScene::showGoldDlg() { FORWARD_TO_HOST(showGoldDlg()); }
void gameScene::showGetGiftDlg(int packageId, const char* subtitle) { FORWARD_TO_HOST(showGetGiftDlg(packageId, subtitle)); }
void gameScene::showGetGiftDlgWithResult(const char* subtitle, BATTLE_RESULT* result) { FORWARD_TO_HOST(showGetGiftDlgWithResult(subtitle, result)); }
void gameScene::showPreViewGiftDlg(int packageId) { FORWARD_TO_HOST(showPreViewGiftDlg(packageId)); }
void gameScene::showPreViewGiftDlgEx(const BATTLE_RESULT& result) { FORWARD_TO_HOST(showPreViewGiftDlgEx(result)); }
void gameScene::showTeamInfoDlg(velkor::BattleCardInfo& player) { FORWARD_TO_HOST(showTeamInfoDlg(player)); }
void gameScene::showChallengeRule(int value) { FORWARD_TO_HOST(showChallengeRule(value)); }
void gameScene::showChallengeReward() { FORWARD_TO_HOST(showChallengeReward()); }
void gameScene::showJumpToSceneDlg(int kind) { FORWARD_TO_HOST(showJumpToSceneDlg(kind)); }
// The three smelting calls differ only in the mode they pass: 0, 1 and 2.
void gameScene::onGetSmeltingCardInfo(BATTLE_RESULT* result, int count) { CSceneLinks::get().showSmelting(this, 0, result, count); }
void gameScene::showSmeltingResult(BATTLE_RESULT* result, int count) { CSceneLinks::get().showSmelting(this, 1, result, count); }
void gameScene::showSmeltingEffect(BATTLE_RESULT* result, int count) { CSceneLinks::get().showSmelting(this, 2, result, count); }
void gameScene::showChangeNameDlg() { FORWARD_TO_HOST(showChangeNameDlg()); }
void gameScene::showWantedDlg(int mode) { FORWARD_TO_HOST(showWantedDlg(mode)); }
void gameScene::showWantedFightResult() { FORWARD_TO_HOST(showWantedFightResult()); }
void gameScene::showWantedRankDlg() { FORWARD_TO_HOST(showWantedRankDlg()); }
void gameScene::showGemInfoDlg(int gemTid) { FORWARD_TO_HOST(showGemInfoDlg(gemTid)); }
void gameScene::showGemCompoundDlg(int gemTid) { FORWARD_TO_HOST(showGemCompoundDlg(gemTid)); }
void gameScene::showShuoMingDlg(int topic) { FORWARD_TO_HOST(showShuoMingDlg(topic)); }
void gameScene::showLegionRankingDlg() { FORWARD_TO_HOST(showLegionRankingDlg()); }

#undef FORWARD_TO_HOST

// Hiding the bag shows the main buttons, and showing the bag hides them.
void gameScene::hideBagLayer() { CSceneLinks::get().setMainButtonsVisible(this, true); }
void gameScene::showBagLayer() { CSceneLinks::get().setMainButtonsVisible(this, false); }

void gameScene::showShengJieInfo(velkor::GeneralCardEx* card) {
    // A null card skips the store step but is still passed on.
    if (card) GameInfo::getInstance()->setShengJie(*card);
    CSceneLinks::get().setShengJie(this, card);
}

void gameScene::clearShengJieInfo() { CSceneLinks::get().clearShengJie(this); }

void gameScene::showNewGuide() {
    if (auto* layer = firstChildOf<velkor::CBaseLayer>()) layer->showNewGuide();
}

void gameScene::removeNewGuide() {
    if (auto* layer = firstChildOf<velkor::CBaseLayer>()) layer->removeNewGuide();
}

// The default opens nothing and returns false.
bool gameScene::onOpenBox(velkor::ToolInfo, int) { return false; }

// ---- sound ----

void gameScene::playEffect(const char* file) {
    // Effect playing and unloading and music playing pass checkSoundFile first; the pause, resume,
    // stop and volume calls do not.
    if (checkSoundFile(file)) SimpleAudioEngine::sharedEngine()->playEffect(file);
}

void gameScene::unloadEffect(const char* file) {
    if (checkSoundFile(file)) SimpleAudioEngine::sharedEngine()->unloadEffect(file);
}

void gameScene::resumeBackgroundMusic() { SimpleAudioEngine::sharedEngine()->resumeBackgroundMusic(); }
void gameScene::pauseBackgroundMusic() { SimpleAudioEngine::sharedEngine()->pauseBackgroundMusic(); }
void gameScene::setEffectsVolume(float volume) { SimpleAudioEngine::sharedEngine()->setEffectsVolume(volume); }
void gameScene::pauseAllEffects() { SimpleAudioEngine::sharedEngine()->pauseAllEffects(); }
void gameScene::resumeAllEffects() { SimpleAudioEngine::sharedEngine()->resumeAllEffects(); }
void gameScene::stopAllEffects() { SimpleAudioEngine::sharedEngine()->stopAllEffects(); }

void gameScene::playBackgroundMusic(const char* file, bool loop) {
    if (!checkSoundFile(file)) return;
    // The stopped mark clears only after the file passes the check, so a refused file leaves the
    // old mark for returnFromBackground.
    GameInfo::getInstance()->setMusicStop(false);
    SimpleAudioEngine::sharedEngine()->playBackgroundMusic(file, loop);
}

void gameScene::setBackgroundMusicVolume(float volume) {
    SimpleAudioEngine::sharedEngine()->setBackgroundMusicVolume(volume);
}

void gameScene::stopBackgroundMusic(bool release) {
    // The music is marked stopped before it stops, so returnFromBackground will not resume it.
    GameInfo::getInstance()->setMusicStop(true);
    SimpleAudioEngine::sharedEngine()->stopBackgroundMusic(release);
}

void gameScene::onThirdPartyLogout(const char* openId, int kind) {
    CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
    // Runs only while the third-party login flag is set.
    if (!defaults->getBoolForKey("Third_Party_logined", false)) return;
    // A page must not bind the player's game account behind their back.
    CShowMessage* host = firstChildOf<CShowMessage>();
    // Without a host the flag stays set, so a later call can still ask the question.
    if (!host) return;
    // Kept for onBindingConfirmed, which sends the id and the kind once the player confirms; a
    // null id is kept as empty.
    m_bindingOpenId = openId ? openId : "";
    m_bindingKind = kind;
    defaults->setBoolForKey("Third_Party_logined", false);
    // flush writes the cleared flag out at once, so each time the flag is set the question is
    // asked once.
    defaults->flush();
    host->showMessageSimple(kBindingQuestion, kTagConfirmBinding, this,
                            menu_selector(gameScene::onBindingConfirmed));
}

void gameScene::onBindingConfirmed(cocos2d::CCObject*) {
    if (CShowMessage* host = firstChildOf<CShowMessage>()) host->closeMessageDlg();
    // The dialog closes before the binding request, which starts a busy state through
    // beginRequest.
    beginRequest()->snToGetBindingThirdPartyAccount(static_cast<short>(m_bindingKind), m_bindingOpenId.c_str());
}
