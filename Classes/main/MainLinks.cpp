#include "main/MainLinks.h"

#include "data/LocalInfo.h"
#include "framework/JumpManage.h"
#include "gamescene.h"
#include "loading/GameLoading.h"
#include "login/LoginScene.h"
#include "login/NickScene.h"
#include "main/BroadMessage.h"
#include "main/MainBaseLayer.h"
#include "main/MainButtonLayer.h"
#include "main/MainScene.h"

namespace velkor {

namespace {

template <class Layer>
Layer* runningLayer() {
    gameScene* scene = gameScene::getCurrentScene();
    return scene ? scene->firstChildOf<Layer>() : nullptr;
}

}  // namespace

void CMainLoginScreens::showNickScene() { setNickScene::show(); }
void CMainLoginScreens::showLoadingScene(int sceneId) { CMainLoadScene::show(sceneId); }
void CMainLoginScreens::releaseSpriteFrames() { LoginLayer::releaseSpriteFrames(); }
void CMainLoginScreens::showMessageBox(const std::string& text) { showNotice(text); }
std::string CMainLoginScreens::accountDisplayName() { return CLocalInfo::getLoginAccountName(); }
// A new player's first home screen does not count as the first of the
// process: no midnight-ranking request, no token report from it.
void CMainLoginScreens::skipHomeFirstEntry() { g_buttonBarCount = kButtonBarCountSkipFirst; }

void CMainScreenLinks::reLoadPlayerInfo() {
    if (auto* layer = runningLayer<CMainLayer>()) layer->reLoadPlayerInfo();
}

void CMainScreenLinks::reLoadInfoLayerPlayerInfo() {
    if (auto* layer = runningLayer<CBaseInfoLayer>()) layer->reLoadPlayerInfo();
}

void CMainScreenLinks::showBroadMessage(const char* text) { velkor::showBroadMessage(text); }

void CMainTaskScreens::updateAllTips() {
    if (CJumpManage* jumps = CJumpManage::getInstance()) jumps->updateAllTips();
}

CMainLinks::CMainLinks() {
    CSceneLinks::install(&scenes_);
    CTaskLogin::setScreens(&login_);
    ScreenLinks::install(&screens_);
    TaskScreens::install(&tasks_);
}

CMainLinks::~CMainLinks() {
    TaskScreens::install(nullptr);
    ScreenLinks::install(nullptr);
    CTaskLogin::setScreens(nullptr);
    CSceneLinks::install(nullptr);
}

}  // namespace velkor
