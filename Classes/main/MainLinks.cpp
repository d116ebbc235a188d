/*
 * Implements the link objects through which lower layers reach the screens. Each override either
 * forwards to a static screen function or finds the target layer among the running scene's
 * children (or a given scene's children) and calls it; when that layer is absent, it does nothing.
 * CMainLinks owns one instance of each link set. Its constructor hands their addresses to the
 * global registries, and its destructor resets each registry to null in the reverse order. Callers
 * of the installed links therefore rely on a CMainLinks being alive while they run.
 */
#include "main/MainLinks.h"

#include "data/LocalInfo.h"
#include "data/SceneIds.h"
#include "framework/JumpManage.h"
#include "gamescene.h"
#include "loading/GameLoading.h"
#include "login/LoginScene.h"
#include "login/NickScene.h"
#include "main/BeiBao/BagLayer.h"
#include "main/BroadMessage.h"
#include "main/MainBaseLayer.h"
#include "main/MainButtonLayer.h"
#include "main/MainContents.h"
#include "main/MainScene.h"
#include "main/ScreenLayers.h"
#include "main/ShouYe/UnitedScene.h"
#include "main/Smelting/SmeltingScene.h"

namespace velkor {

namespace {

// Returns null when no scene is running or when the running scene has no child of that type. Every
// caller in this file tests the result, so an absent layer turns the call into a no-op.
template <class Layer>
Layer* runningLayer() {
    gameScene* scene = gameScene::getCurrentScene();
    return scene ? scene->firstChildOf<Layer>() : nullptr;
}

}  // namespace

void CMainLoginScreens::showNickScene() { setNickScene::show(); }
void CMainLoginScreens::showLoadingScene(int sceneId) { CMainLoadScene::show(sceneId); }
void CMainLoginScreens::releaseSpriteFrames() { LoginLayer::releaseSpriteFrames(); }
// Login-task message boxes become floating notices. showNotice drops them when no scene runs or
// when the scene has no dialog host.
void CMainLoginScreens::showMessageBox(const std::string& text) { showNotice(text); }
std::string CMainLoginScreens::accountDisplayName() { return CLocalInfo::getLoginAccountName(); }
// A new player's first home screen does not count as the first of the
// process: no midnight-ranking request, no token report from it.
void CMainLoginScreens::skipHomeFirstEntry() { g_buttonBarCount = kButtonBarCountSkipFirst; }

// Only the running scene's CMainLayer is reloaded; an info layer on the same scene is reloaded
// through the separate call below.
void CMainScreenLinks::reLoadPlayerInfo() {
    if (auto* layer = runningLayer<CMainLayer>()) layer->reLoadPlayerInfo();
}

void CMainScreenLinks::reLoadInfoLayerPlayerInfo() {
    if (auto* layer = runningLayer<CBaseInfoLayer>()) layer->reLoadPlayerInfo();
}

void CMainScreenLinks::showBroadMessage(const char* text) { velkor::showBroadMessage(text); }

void CMainTaskScreens::updateAllTips() {
    // The jump manager singleton may be null, and then no tips are updated.
    if (CJumpManage* jumps = CJumpManage::getInstance()) jumps->updateAllTips();
}

// ---- the in-game screens' layers: each found on the running scene (or the
// scene given) by the first-child rule; nothing without it ----
namespace {

// The first child of the scene that is the advancement panel.
CShengJieInterface* shengJiePanel(gameScene* scene) {
    // A null scene or a scene without a child array yields null. Children are scanned in order, so
    // the earliest one that casts to the panel interface is returned.
    cocos2d::CCArray* children = scene ? scene->getChildren() : nullptr;
    if (!children) return nullptr;
    for (unsigned i = 0; i < children->count(); ++i)
        if (auto* panel = dynamic_cast<CShengJieInterface*>(children->objectAtIndex(i))) return panel;
    return nullptr;
}

// Step codes that showSmelting accepts; any other value matches no case and is ignored.
enum SmeltingStep { kResult = 0, kResultDialog = 1, kEffect = 2 };

}  // namespace

// ---- base scene ----

bool CMainSceneLinks::closeBagLayer(gameScene* scene) { return velkor::closeBagLayer(scene); }

void CMainSceneLinks::refreshTowerRank(gameScene* scene) {
    // A null scene or a scene without a rank list does nothing.
    if (auto* ranking = scene ? scene->firstChildOf<CRankListLayer>() : nullptr) ranking->refreshTowerRank();
}

void CMainSceneLinks::showSmelting(gameScene* scene, int step, BATTLE_RESULT* result, int count) {
    CSmeltLayer* layer = scene ? scene->firstChildOf<CSmeltLayer>() : nullptr;
    if (!layer) return;
    // The step picks which smelting display receives result and count: step 1 routes them to
    // showSmeltingRetDlg, while step 5 matches nothing and the call returns quietly.
    switch (step) {
        case kResult: layer->showResult(result, count); break;
        case kResultDialog: layer->showSmeltingRetDlg(result, count); break;
        case kEffect: layer->showSmeltingEffect(result, count); break;
        default: break;
    }
}

void CMainSceneLinks::setShengJie(gameScene* scene, GeneralCardEx* card) {
    // Does nothing when the scene has no advancement panel, so a card can arrive after the panel
    // has closed.
    if (CShengJieInterface* panel = shengJiePanel(scene)) panel->setShengJie(card);
}

void CMainSceneLinks::clearShengJie(gameScene* scene) {
    if (CShengJieInterface* panel = shengJiePanel(scene)) panel->clearSelectedCard();
}

// ---- reply decoders ----

void CMainScreenLinks::updateGoldSilverInfo() { CUnitedScene::updateGoldSilverInfo(); }
void CMainScreenLinks::showOpenCards(const std::vector<FFCard>& cards, int flips) {
    CUnitedScene::showOpenCards(cards, flips);
}
void CMainScreenLinks::onOpenCardReward() { CUnitedScene::onOpenCardReward(); }
void CMainScreenLinks::onOpenCardFreeCount(int freeCount) { CUnitedScene::onOpenCardFreeCount(freeCount); }
void CMainScreenLinks::onYueKaReward() { CUnitedScene::onYueKaReward(); }

// Passes whatever scene is running now to the shared bag helper.
void CMainScreenLinks::showBagPage(int page) { velkor::showBagPage(gameScene::getCurrentScene(), page); }

// Opens the chapter scene by id at once, without the chapter task that CMainScene::goToBattleScene
// sets up first.
void CMainScreenLinks::openChapterScene() { velkor::showScene(kSceneBattle); }

// The hero dungeons are the difficulty 2 tab, the activity dungeons 3.
void CMainScreenLinks::showHeroFuBenList() {
    if (auto* layer = runningLayer<CBattlePreLayer>()) layer->selectDifficultyTwo();
}

void CMainScreenLinks::showActiveFuben() {
    if (auto* layer = runningLayer<CBattlePreLayer>()) layer->selectDifficultyThree();
}

void CMainScreenLinks::reloadBag() {
    // Both bag calls are no-ops unless a bag is a child of the running scene.
    if (auto* bag = runningLayer<CBagLayer>()) bag->getOnlineDateAndReload();
}

void CMainScreenLinks::refreshBag() {
    if (auto* bag = runningLayer<CBagLayer>()) bag->refresh();
}

void CMainScreenLinks::showResultOfMultiFight(const std::vector<std::vector<RewardEntry>>& fights) {
    if (auto* layer = runningLayer<CBattlePreLayer>()) layer->showResultOfMultiFight(fights);
}

// ---- request tasks ----

void CMainTaskScreens::showBagPage(gameScene* scene, int page) { velkor::showBagPage(scene, page); }

// Only a bag that is the scene's first child is refreshed.
bool CMainTaskScreens::refreshBagLayer() {
    // The false result tells the calling task that nothing was refreshed.
    auto* bag = firstChildAs<CBagLayer>(gameScene::getCurrentScene());
    if (!bag) return false;
    bag->refresh();
    return true;
}

void CMainTaskScreens::showYueKa(gameScene* scene) {
    // A month-card reply aimed at a scene that is no longer running, or at no scene, is dropped.
    if (!scene || scene != gameScene::getCurrentScene()) return;
    CUnitedScene::showYueKa();
}

// Each link set is installed in turn; the login screens go to the login task through setScreens
// rather than an install call.
CMainLinks::CMainLinks() {
    CSceneLinks::install(&m_scenes);
    CTaskLogin::setScreens(&m_login);
    ScreenLinks::install(&m_screens);
    TaskScreens::install(&m_tasks);
    CSkillSheets::install(&m_sheets);
}

// Uninstalls in the reverse of the constructor's order, resetting every registry to null so that
// none keeps a pointer to a member being destroyed.
CMainLinks::~CMainLinks() {
    CSkillSheets::install(nullptr);
    TaskScreens::install(nullptr);
    ScreenLinks::install(nullptr);
    CTaskLogin::setScreens(nullptr);
    CSceneLinks::install(nullptr);
}

}  // namespace velkor
