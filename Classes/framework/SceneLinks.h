#ifndef VELKOR_FRAMEWORK_SCENELINKS_H
#define VELKOR_FRAMEWORK_SCENELINKS_H

// What the base scene and the dialog host open but other parts of the client
// build: the scenes reached by id, the sign-in scene, the shell's update
// dialog and web view, and the main layers that hold the bag, the smelting
// and advancement panels. Each part installs the real links when it is built;
// until then each step does nothing, as a scene without such a layer does.

#include <string>

class gameScene;
namespace cocos2d {
class CCNode;
}
namespace velkor {
class GeneralCardEx;
}
struct BATTLE_RESULT;

namespace velkor {

class CSceneLinks {
public:
    virtual ~CSceneLinks() = default;

    static CSceneLinks& get();
    // Not owned; null restores the do-nothing links.
    static void install(CSceneLinks* links);

    // The `show` of the scene with that id; `arg` is the page where the scene
    // takes one (store page, activity page).
    virtual void showScene(int /*sceneId*/, int /*arg*/) {}
    // Builds the sign-in scene and makes it the running scene.
    virtual void backToLogin(bool /*layerFlag*/) {}
    // The client-update dialog and the web view, autoreleased, or null.
    virtual cocos2d::CCNode* createUpdateDialog(const char* /*image*/, unsigned /*x*/, unsigned /*y*/) { return nullptr; }
    virtual cocos2d::CCNode* createWebView(const char* /*url*/, int /*titleType*/) { return nullptr; }
    // The account name the network failure notice names.
    virtual std::string loginAccountName() { return {}; }

    // Layers of the running scene, found by the first-child rule.
    virtual bool closeBagLayer(gameScene*) { return false; }
    virtual void setMainButtonsVisible(gameScene*, bool /*visible*/) {}
    virtual void refreshTowerRank(gameScene*) {}
    virtual void showSmelting(gameScene*, int /*step*/, BATTLE_RESULT*, int /*count*/) {}
    virtual void setShengJie(gameScene*, GeneralCardEx*) {}
    virtual void clearShengJie(gameScene*) {}
};

}  // namespace velkor

#endif
