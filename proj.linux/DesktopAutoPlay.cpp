/*
 * Watches the running scene once per frame from the scheduler. It reports each new scene entry,
 * ends the program at the exit scene, and on the sign-in and nickname scenes makes one tap per
 * scene object once the screen is ready. Nothing happens before start, and the destructor takes
 * the object off the scheduler again.
 */
#include "DesktopAutoPlay.h"

#include "CCDirector.h"
#include "CCScene.h"
#include "CCScheduler.h"
#include "data/SceneIds.h"
#include "gamescene.h"
#include "login/CSDKHelper.h"
#include "login/LoginScene.h"
#include "login/NickScene.h"
#include "tcpengine/util/log.h"

using namespace cocos2d;

DesktopAutoPlay::DesktopAutoPlay(bool autoEnter, int exitScene, Report report, End end)
    : m_autoEnter(autoEnter), m_exitScene(exitScene), m_report(std::move(report)), m_end(std::move(end)) {}

// Unscheduling here keeps the scheduler from calling tick on a destroyed object.
DesktopAutoPlay::~DesktopAutoPlay() { CCDirector::sharedDirector()->getScheduler()->unscheduleAllForTarget(this); }

void DesktopAutoPlay::start() {
    // Interval 0 runs tick every frame, and the schedule starts unpaused.
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(schedule_selector(DesktopAutoPlay::tick), this, 0,
                                                                   false);
}

void DesktopAutoPlay::tick(float) {
    // During a transition the running scene is the transition's, no game scene.
    auto* scene = dynamic_cast<gameScene*>(CCDirector::sharedDirector()->getRunningScene());
    if (!scene || m_ended) return;
    // Object ids are never reused, unlike addresses: a scene entered again
    // is a new object and named again.
    if (scene->m_uID != m_shownScene) {
        m_shownScene = scene->m_uID;
        const std::string line = "velkor: scene " + std::to_string(scene->getSceneId());
        LOGN("%s", line.c_str());
        m_report(line);
        if (scene->getSceneId() == m_exitScene) {
            m_ended = true;
            m_end();
            return;
        }
    }
    // A screen that is not ready yet leaves m_tappedScene unchanged, so the same check runs again
    // next frame.
    if (!m_autoEnter || m_tappedScene == scene->m_uID) return;
    switch (scene->getSceneId()) {
        case kSceneLogin: tapSignIn(*scene); break;
        case kSceneSetNick: tapNickname(*scene); break;
        default: break;
    }
}

void DesktopAutoPlay::tapSignIn(gameScene& scene) {
    LoginLayer* layer = scene.firstChildOf<LoginLayer>();
    if (!layer || !CSDKHelper::getInstance()->isSignedIn() || !layer->getAccountLabel() ||
        layer->isServerFetchPending())
        return;
    m_tappedScene = scene.m_uID;
    CCNode enter;
    enter.setTag(LoginLayer::kTagEnter);
    // The sender is a node carrying the enter button's tag, so the callback acts as it would on a
    // press of that button.
    layer->menuCallback(&enter);
}

void DesktopAutoPlay::tapNickname(gameScene& scene) {
    setNickLayer* layer = scene.firstChildOf<setNickLayer>();
    // The name box comes once the intro movie ended.
    if (!layer || !layer->getNickBox()) return;
    m_tappedScene = scene.m_uID;
    // An empty name box is first filled with a random nickname, so the confirm has a name to send.
    if (!*layer->getNickBox()->getText()) layer->randomNick();
    CCNode confirm;
    confirm.setTag(setNickLayer::kTagConfirm);
    layer->menuCallback(&confirm);
}
