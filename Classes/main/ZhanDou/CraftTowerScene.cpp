/*
 * Runs the climbing-tower and cross-server arena scenes. Both are created through showTowerScene,
 * so each sets the previous-scene id to the tower's id before it is presented. Their refresh and
 * dialog replies go to the running child layer of their own type and do nothing when it isn't
 * running.
 */
#include "main/ZhanDou/CraftTowerScene.h"

#include "data/GameInfo.h"
#include "main/SceneCreators.h"
#include "main/ScreenLayers.h"

namespace velkor {

namespace {

// The tower's scenes: the new scene, then the tower as previous scene, then
// its layer.
template <class Scene, class Layer>
void showTowerScene() {
    Scene* scene = newScene<Scene>();
    // Set after the scene is built and before it is presented.
    GameInfo::getInstance()->setPreSceneID(kSceneCraftTower);
    presentScene(scene, [] { return Layer::create(); });
}

}  // namespace

void CCraftTowerScene::show() { showTowerScene<CCraftTowerScene, CCraftTowerLayer>(); }

void CCraftTowerScene::onCraftRefresh() {
    if (auto* layer = runningChildOf<CCraftTowerLayer>()) layer->updateTowerInfo();
}

void CCraftTowerScene::onTowerRefresh(int page) {
    if (auto* layer = runningChildOf<CCraftTowerLayer>()) layer->showTowerDlg(page);
}

void CCraftTowerScene::recreateTowerLayer() {
    if (auto* layer = runningChildOf<CCraftTowerLayer>()) layer->createTowerLayer();
}

// Uses the tower helper, so the arena also records kSceneCraftTower, not its own id, as the
// previous scene.
void CCraftWorldTongQueTaiScene::show() { showTowerScene<CCraftWorldTongQueTaiScene, CCraftWorldTongQueTaiLayer>(); }

void CCraftWorldTongQueTaiScene::onCraftRefresh() {
    if (auto* layer = runningChildOf<CCraftWorldTongQueTaiLayer>()) layer->refresh(0);
}

}  // namespace velkor
