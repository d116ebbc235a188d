#ifndef VELKOR_LOADING_GAMELOADING_H
#define VELKOR_LOADING_GAMELOADING_H

// The loading scene (id 1) between sign-in and home, and before every battle
// playback. It loads the sprite sheets its target needs, one a frame, under
// a progress bar, a tip and a counter, then opens the target through the
// scene history (the target is pushed, then the running scene jumps to the
// top of the history).
//
// Main mode (any target but 2100) loads the 19 sheets of the main screens
// once per process; every later opening only pushes the target and jumps.
// Battle mode (2100) loads the 4 battle sheets and the skill sheets the
// stored battle uses, each time; without a stored battle no skill sheet is
// queued. A sheet N is the pair N.plist and N.pvr.ccz; one whose texture is
// already cached costs nothing.

#include <string>

#include "data/SceneIds.h"
#include "framework/ShowMessage.h"
#include "gamescene.h"

class CLoadShow;
namespace cocos2d {
class CCLabelTTF;
}

namespace velkor {

// The skill-animation sheets of a battle, as the battle playback keeps them;
// the playback installs its manager. Without one no skill sheet is loaded.
class CSkillSheets {
public:
    virtual ~CSkillSheets() = default;
    static void install(CSkillSheets* sheets);  // not owned; null removes it
    static CSkillSheets* get();

    // Fills the table of built-in skill sheets.
    virtual void initSkillResources() = 0;
    // Queues the sheet that holds the skill's animation, once.
    virtual bool addSkillResource(int skillId) = 0;
    virtual bool loadResource(unsigned index) = 0;
    virtual unsigned size() = 0;
};

class CMainLoadScene : public gameScene {
public:
    explicit CMainLoadScene(int target) : CMainLoadScene(kSceneMainLoad, target) {}
    // The battle playback is a loading scene under its own id.
    CMainLoadScene(int16_t sceneId, int target) : gameScene(sceneId), m_target(target) {}

    // Null when the loading was skipped (main mode after the first) or its
    // layer could not be built: then the target opens at once.
    static CMainLoadScene* show(int target);
    // Pushes the target onto the history and jumps the running scene there.
    static void openTarget(int target);
    // The main sheets were dropped with the frame cache: the next main-mode
    // opening queues them afresh and shows the loading again.
    static void forgetLoaded();

    int getTarget() const { return m_target; }

    void onConnected() override {}
    void onDisconnected() override;
    void onGetMaxGameLevelTid() override;
    void onNetError(int code) override;
    void onGetUserLevelUp() override;

private:
    int m_target;
};

class CMainLoadLayer : public CBaseLayer {
public:
    static constexpr int kMainSheets = 19;
    static constexpr int kBattleSheets = 4;

    static CMainLoadLayer* create(int target);
    virtual bool init(int target);
    void update(float dt) override;

    // The battle sheets unloaded and forgotten (before a battle's loading and
    // when the battle leaves).
    static void release();

    unsigned getLoadedCount() const { return m_loadedSheets + m_loadedSkills; }
    unsigned getTotal() const { return m_sheetTotal + m_skillTotal; }
    cocos2d::CCLabelTTF* getCounter() const { return m_progressLabel; }
    CLoadShow* getLoadShow() const { return m_loadShow; }

private:
    using CBaseLayer::init;
    void initBattleMode();
    void initMainMode();
    void showCounter();

    unsigned m_loadedSheets = 0;
    unsigned m_loadedSkills = 0;
    unsigned m_sheetTotal = 0;
    unsigned m_skillTotal = 0;
    cocos2d::CCLabelTTF* m_progressLabel = nullptr;
    CLoadShow* m_loadShow = nullptr;
    int m_target = 0;
    std::string m_caption;
};

}  // namespace velkor

#endif
