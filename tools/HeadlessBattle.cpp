/*
 * Drives the battle scene frame by frame without a visible window. start sets up the offscreen
 * view, the director's fixed frame time, the data store and the script search path, and must
 * succeed before play. Each CHeadlessBattle installs itself as the battle trace observer when
 * built. onEvent records the end and its branch and forwards every event with the current frame
 * number. play opens a start scene if none is running, shows the battle, then calls step until the
 * end conditions hold or the frame limit is reached.
 */
#include "HeadlessBattle.h"

#include <cstdlib>
#include <filesystem>

#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CCScheduler.h"
#include "battle/FightingScene.h"
#include "battle/MgrSkill.h"
#include "cocos2d.h"
#include "data/GameInfo.h"
#include "data/LocalInfo.h"
#include "data/ToLua.h"
#include "framework/GameAdapt.h"
#include "kmGL.h"

using namespace cocos2d;

namespace velkor {

namespace {

// The scene a battle replaces, as the loading scene is in the client.
class StartScene : public gameScene {
public:
    StartScene() : gameScene(kSceneMainLoad) {}
    void onConnected() override {}
    void onDisconnected() override {}
};

}  // namespace

bool CHeadlessBattle::start(const std::string& scriptFolder, std::string& error) {
    // The last argument 0 keeps any driver the caller already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    // A zero width means no frame size was ever given, so the design size is used as the frame.
    if (view->getFrameSize().width == 0) view->setFrameSize(CGameAdapt::kDesignWidth, CGameAdapt::kDesignHeight);
    CCDirector* director = CCDirector::sharedDirector();
    director->setOpenGLView(view);
    view->setDesignResolutionSize(CGameAdapt::kDesignWidth, CGameAdapt::kDesignHeight, kResolutionExactFit);
    // The director then advances by exactly 1/60 s a frame, whatever the real time.
    director->setFixedDeltaTime(kFrameTime);
    CGameAdapt::getInstance()->init(CCSize(CGameAdapt::kDesignWidth, CGameAdapt::kDesignHeight));
    GameInfo::getInstance()->init();
    CCFileUtils::sharedFileUtils()->setSearchPaths({std::filesystem::absolute(scriptFolder).string()});
    // An empty path means player.lua is not under the search path, so the folder holds no battle
    // scripts.
    if (CToLua::getInstance()->findScript("player.lua").empty()) {
        error = "no battle scripts in " + scriptFolder + " (player.lua marks their folder)";
        return false;
    }
    if (!static_cast<CLocalInfo*>(GameInfo::getInstance())->init()) {
        error = "the scripts in " + scriptFolder + " did not start";
        return false;
    }
    return true;
}

CHeadlessBattle::CHeadlessBattle() { CBattleTrace::install(this); }

CHeadlessBattle::~CHeadlessBattle() {
    // Uninstalls only if no other observer replaced this one since construction.
    if (CBattleTrace::installed() == this) CBattleTrace::install(nullptr);
}

void CHeadlessBattle::onEvent(const BattleEvent& event) {
    if (event.kind == BattleEvent::kEnd) {
        m_ended = true;
        m_endBranch = event.value;
    }
    // The frame number is the one being stepped, since step raises m_frame only after the
    // scheduler update.
    if (onTrace) onTrace(m_frame, event);
}

void CHeadlessBattle::step(bool visit) {
    CCDirector* director = CCDirector::sharedDirector();
    // Advances every scheduled action and timer by one fixed frame; nothing is drawn.
    director->getScheduler()->update(kFrameTime);
    if (visit) {
        if (CCScene* scene = director->getRunningScene()) {
            // The push and pop keep the scene's transforms from building up on the matrix stack
            // from one frame to the next.
            kmGLPushMatrix();
            scene->visit();
            kmGLPopMatrix();
        }
    }
    // Releases the objects autoreleased during this frame, as the director's main loop does after
    // each frame.
    CCPoolManager::sharedPoolManager()->pop();
    ++m_frame;
}

bool CHeadlessBattle::play(int maxFrames, const std::function<void(int frame)>& eachFrame) {
    CCDirector* director = CCDirector::sharedDirector();
    if (!director->getRunningScene()) {
        auto* start = new StartScene();
        director->runWithScene(start);
        // runWithScene keeps its own reference, so this drops only the reference from new, and
        // mainLoop then makes the scene current.
        start->release();
        director->mainLoop();
    }
    // Resetting here lets play run again on the same object.
    m_frame = 0;
    m_ended = false;
    if (!CFightingScene::show()) return false;
    // The one drawn frame puts the battle scene on the stage.
    director->mainLoop();
    CMgrSkill* mgr = CMgrSkill::getMgr();
    // When maxFrames is 0 or less, no frame is stepped and false is returned.
    while (m_frame < maxFrames) {
        if (eachFrame) eachFrame(m_frame);
        step(false);
        // Over once the end was handled (after the final round, when there is
        // one) and the field has let its generals go.
        if (m_ended && m_endBranch != kEndFinalRound && mgr->getSkillOverFlag() && mgr->isQueueEmpty()) {
            // One more frame runs after the end is seen and before play returns.
            step(false);
            return true;
        }
    }
    return false;
}

}  // namespace velkor
