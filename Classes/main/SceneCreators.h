#ifndef VELKOR_MAIN_SCENECREATORS_H
#define VELKOR_MAIN_SCENECREATORS_H

// The one table of scene creators by scene id. Everything that opens a scene
// by its id ends here: the go-to operations of the main scene, the base
// scene's jumps (through `CSceneLinks::showScene`) and the back step.
//
// Adding a scene (one row, nothing else; the ids are kept sorted):
//   1. Give the scene class its creator, `static void show()` (or
//      `show(int arg)` when the scene takes a page), usually
//      `showPlainScene<CYourScene, CYourLayer>()`.
//   2. Add the row `{kSceneYours, [](int) { CYourScene::show(); }}` to
//      kCreators in SceneCreators.cpp, in the order of the ids; include the
//      scene's header there. The id comes from data/SceneIds.h.
// An id without a row opens nothing. Two level-up scenes share 600: its
// creator takes 0 for the general's and 1 for the treasure's.

#include <utility>

#include "CCDirector.h"
#include "login/LoginLinks.h"

class gameScene;

namespace velkor {

// Opens the scene of that id; `arg` is the page of the scenes that take one
// (store page, activity page). False when the table has no row for the id
// or an empty one.
bool showScene(int sceneId, int arg = 0);
// Whether the table has a row for the id.
bool hasSceneCreator(int sceneId);

// A new scene of the class; its constructor makes it the current scene and
// records its id, so it comes before its layer (the layer reads the running
// scene's id).
template <class Scene, class... Args>
Scene* newScene(Args&&... args) {
    Scene* scene = new Scene(std::forward<Args>(args)...);
    scene->init();
    return scene;
}

// The creator's steps after the scene: its layer is made and added when it
// could be built, the director runs the scene, and the creator lets go of
// its own reference.
template <class Scene, class MakeLayer>
Scene* presentScene(Scene* scene, MakeLayer makeLayer) {
    if (cocos2d::CCNode* layer = makeLayer()) scene->addChild(layer);
    cocos2d::CCDirector::sharedDirector()->replaceScene(scene);
    scene->release();
    return scene;
}

// The plain creator: the scene, then its layer from `Layer::create()`.
template <class Scene, class Layer>
Scene* showPlainScene() {
    return presentScene(newScene<Scene>(), [] { return Layer::create(); });
}

// The links the screens install: the sign-in part's, and scenes by id and
// the main layer's button bar from here.
class CMainSceneLinks : public CLoginLinks {
public:
    void showScene(int sceneId, int arg) override;
    void setMainButtonsVisible(gameScene* scene, bool visible) override;
    // The bag, the ranking list, the smelting layer and the advancement
    // panel of a scene.
    bool closeBagLayer(gameScene* scene) override;
    void refreshTowerRank(gameScene* scene) override;
    // Steps: 0 the smelting result, 1 its dialog, 2 its effect.
    void showSmelting(gameScene* scene, int step, BATTLE_RESULT* result, int count) override;
    void setShengJie(gameScene* scene, GeneralCardEx* card) override;
    void clearShengJie(gameScene* scene) override;
};

}  // namespace velkor

#endif
