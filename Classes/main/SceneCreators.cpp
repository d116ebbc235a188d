#include "main/SceneCreators.h"

#include <algorithm>
#include <iterator>

#include "data/SceneIds.h"
#include "gamescene.h"
#include "main/MainBaseLayer.h"
#include "main/ShouYe/ShouYeScene.h"

namespace velkor {

namespace {

struct SceneCreator {
    int sceneId;
    void (*show)(int arg);
};

// Sorted by scene id.
constexpr SceneCreator kCreators[] = {
    {kSceneShouYe, [](int) { CShouYeScene::show(); }},
};

const SceneCreator* creatorOf(int sceneId) {
    const auto* end = std::end(kCreators);
    const auto* it = std::lower_bound(std::begin(kCreators), end, sceneId,
                                      [](const SceneCreator& c, int id) { return c.sceneId < id; });
    return it != end && it->sceneId == sceneId ? it : nullptr;
}

}  // namespace

bool hasSceneCreator(int sceneId) { return creatorOf(sceneId) != nullptr; }

bool showScene(int sceneId, int arg) {
    const SceneCreator* creator = creatorOf(sceneId);
    if (!creator) return false;
    creator->show(arg);
    return true;
}

void CMainSceneLinks::showScene(int sceneId, int arg) { velkor::showScene(sceneId, arg); }

void CMainSceneLinks::setMainButtonsVisible(gameScene* scene, bool visible) {
    auto* layer = scene ? scene->firstChildOf<CMainBaseLayer>() : nullptr;
    if (!layer) return;
    if (visible)
        layer->showButtonLayer();
    else
        layer->hideButtonLayer();
}

}  // namespace velkor
