#include "taskmanage/TaskNetEvent.h"

#include "gamescene.h"
#include "tcpengine/session.h"
#include "tcpengine/util/log.h"

namespace {

BusyLayer* s_layer = nullptr;
CTaskNetEvent* s_task = nullptr;  // the one registered task

}  // namespace

CTaskNetEvent::CTaskNetEvent() {
    m_finishOnEvent2 = false;
    if (!s_layer) s_layer = new SceneBusyLayer();
}

CTaskNetEvent::~CTaskNetEvent() {
    if (s_task == this) s_task = nullptr;
}

// One task for the process however often the sign-in layer is built: each
// further task would close the session and show the failure notice again
// on every time-out.
CTaskNetEvent* CTaskNetEvent::autoSetup() {
    if (s_task) return s_task;
    s_task = new CTaskNetEvent();
    CTaskManage::getInstance()->addHandle(s_task);
    return s_task;
}

BusyLayer* CTaskNetEvent::busyLayer() { return s_layer; }

void CTaskNetEvent::setBusyLayer(BusyLayer* layer) { s_layer = layer; }

void CTaskNetEvent::upData(CTaskEvent& event) {
    switch (event.getEventId()) {
        case kEventBusyLock:
            m_scene = static_cast<gameScene*>(event.popData());
            if (s_layer->hasParent()) {
                LOGE("net event!");
                break;
            }
            s_layer->showOn(m_scene);
            LOGD("modal lock!");
            break;
        case kEventRequestTimeout:
            // Clearing closes the connection even while its handshake is
            // unanswered and drops the kept request: a late reply must not
            // sign in and send it after the failure was shown.
            Session::getInstance()->snClear();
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
