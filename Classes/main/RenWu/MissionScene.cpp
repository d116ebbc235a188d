/*
 * Mission scene: a claim request for one mission, then, on the reply, a task event and a redraw of
 * the mission layer.
 */
#include "main/RenWu/MissionScene.h"

#include "main/SceneCreators.h"
#include "main/ScreenLayers.h"
#include "taskmanage/TaskEvents.h"
#include "taskmanage/TaskManage.h"
#include "tcpengine/session.h"

namespace velkor {

void CMissionScene::show() { showPlainScene<CMissionScene, CMissionLayer>(); }

void CMissionScene::onMissionRefresh(int16_t missionId) { beginRequest()->snToGetUserReceiveAchievement(missionId); }

void CMissionScene::onGetAchievement() {
    // The reply-seen event goes out first, and it goes out even when no mission layer is found to
    // reload player info and the mission list.
    CTaskEvent event(kEventReplySeen);
    CTaskManage::sendEvent(event);
    if (auto* layer = firstChildAs<CMissionLayer>(this)) {
        layer->reLoadPlayerInfo();
        layer->refreshMission();
    }
}

}  // namespace velkor
