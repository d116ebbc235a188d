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
    : autoEnter_(autoEnter), exitScene_(exitScene), report_(std::move(report)), end_(std::move(end)) {}

DesktopAutoPlay::~DesktopAutoPlay() { CCDirector::sharedDirector()->getScheduler()->unscheduleAllForTarget(this); }

void DesktopAutoPlay::start() {
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(schedule_selector(DesktopAutoPlay::tick), this, 0,
                                                                   false);
}

void DesktopAutoPlay::tick(float) {
    // During a transition the running scene is the transition's, no game scene.
    auto* scene = dynamic_cast<gameScene*>(CCDirector::sharedDirector()->getRunningScene());
    if (!scene || ended_) return;
    // Object ids are never reused, unlike addresses: a scene entered again
    // is a new object and named again.
    if (scene->m_uID != shownScene_) {
        shownScene_ = scene->m_uID;
        const std::string line = "velkor: scene " + std::to_string(scene->getSceneId());
        LOGN("%s", line.c_str());
        report_(line);
        if (scene->getSceneId() == exitScene_) {
            ended_ = true;
            end_();
            return;
        }
    }
    if (!autoEnter_ || tappedScene_ == scene->m_uID) return;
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
    tappedScene_ = scene.m_uID;
    CCNode enter;
    enter.setTag(LoginLayer::kTagEnter);
    layer->menuCallback(&enter);
}

void DesktopAutoPlay::tapNickname(gameScene& scene) {
    setNickLayer* layer = scene.firstChildOf<setNickLayer>();
    // The name box comes once the intro movie ended.
    if (!layer || !layer->getNickBox()) return;
    tappedScene_ = scene.m_uID;
    if (!*layer->getNickBox()->getText()) layer->randomNick();
    CCNode confirm;
    confirm.setTag(setNickLayer::kTagConfirm);
    layer->menuCallback(&confirm);
}
