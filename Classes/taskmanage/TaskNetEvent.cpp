#include "taskmanage/TaskNetEvent.h"

#include "gamescene.h"
#include "tcpengine/session.h"
#include "tcpengine/util/log.h"

namespace {

BusyLayer* s_layer = nullptr;

}  // namespace

CTaskNetEvent::CTaskNetEvent() {
    finishOnEvent2_ = false;
    if (!s_layer) s_layer = new SceneBusyLayer();
}

CTaskNetEvent* CTaskNetEvent::autoSetup() {
    auto* task = new CTaskNetEvent();
    CTaskManage::getInstance()->addHandle(task);
    return task;
}

BusyLayer* CTaskNetEvent::busyLayer() { return s_layer; }

void CTaskNetEvent::setBusyLayer(BusyLayer* layer) { s_layer = layer; }

void CTaskNetEvent::upData(CTaskEvent& event) {
    switch (event.getEventId()) {
        case kEventBusyLock:
            scene_ = static_cast<gameScene*>(event.popData());
            if (s_layer->hasParent()) {
                LOGE("net event!");
                break;
            }
            s_layer->showOn(scene_);
            LOGD("modal lock!");
            break;
        case kEventRequestTimeout:
            Session::getInstance()->snClose();
            CTaskManage::sendEvent(kEventEndRequestTasks);
            if (s_layer->hasParent()) s_layer->hide();
            if (gameScene* scene = gameScene::getCurrentScene()) {
                scene->removeNewGuide();
                scene->onNetError(0);
            }
            break;
        case kEventSignOut:
            CTaskManage::sendEvent(kEventEndRequestTasks);
            if (gameScene* scene = gameScene::getCurrentScene()) scene->onNetError(0);
            break;
        case kEventReplySeen:
            s_layer->hide();
            CTaskManage::cancelDelayEvent(kEventRequestTimeout);
            LOGD("modal unlock!");
            break;
        default: break;
    }
}
