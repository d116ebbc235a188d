#include "gamescene.h"

#include "msgqueue.h"
#include "taskmanage/TaskManage.h"
#include "tcpengine/session.h"

namespace {

gameScene* s_currentScene = nullptr;

}  // namespace

gameScene::gameScene(int16_t sceneId) : sceneId_(sceneId) {
    s_currentScene = this;
    msgQueue::getInstance()->setCurrentScene(this);
}

// A destroyed scene must not stay the target of events.
gameScene::~gameScene() {
    if (s_currentScene != this) return;
    s_currentScene = nullptr;
    msgQueue::getInstance()->setCurrentScene(nullptr);
}

gameScene* gameScene::getCurrentScene() { return s_currentScene; }

Session* gameScene::beginRequest() {
    CTaskEvent event(kEventBusyLock);
    event.pushData(s_currentScene);
    CTaskManage::sendEvent(event);
    return Session::getInstance();
}

void gameScene::scanMsgQueue() {
    msgQueue::getInstance()->dispatchMsgQueue();
    CTaskManage::getInstance()->update();
}

void gameScene::onError(int) { CTaskManage::sendEvent(kEventReplySeen); }

void gameScene::onNetReply() { CTaskManage::sendEvent(kEventReplySeen); }
