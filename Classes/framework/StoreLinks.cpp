// The framework's answers to the data store's questions (data/StoreLinks.h).

#include "data/StoreLinks.h"

#include "data/SceneIds.h"
#include "decoders/ScreenLinks.h"
#include "framework/GameAdapt.h"
#include "framework/ShowMessage.h"
#include "gamescene.h"

namespace velkor {

int StoreLinks::runningSceneId() {
    // Gives kSceneNone before any scene is built and after the current one is destroyed, since the
    // destructor clears the current scene.
    const gameScene* scene = gameScene::getCurrentScene();
    return scene ? scene->getSceneId() : kSceneNone;
}

void StoreLinks::unloadEffect(const char* file) {
    if (gameScene* scene = gameScene::getCurrentScene()) scene->unloadEffect(file);
}

void StoreLinks::showNotice(const char* text) {
    gameScene* scene = gameScene::getCurrentScene();
    // With no current scene, or no CShowMessage child in it, the notice is dropped.
    if (auto* layer = scene ? scene->firstChildOf<CShowMessage>() : nullptr) layer->showMessageBox(text, false);
}

void StoreLinks::showMessageBox(const char* text) { ScreenLinks::get().showMessageBox(text); }

void StoreLinks::messageBox(const char* message, const char* title) { ScreenLinks::get().messageBox(message, title); }

float StoreLinks::adaptExtraHeight() { return CGameAdapt::getInstance()->getExtraHeight(); }

float StoreLinks::adaptOffsetX() { return CGameAdapt::getInstance()->getOffsetX(); }

// Assigns 4 to the adapt type and returns the value just stored.
int StoreLinks::useGuideAdaptType() { return CGameAdapt::getInstance()->adaptType = 4; }

}  // namespace velkor
