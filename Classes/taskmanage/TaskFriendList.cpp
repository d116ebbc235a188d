/*
 * Turns event 68 into the list request the running scene needs and passes every later event to
 * onSubEvent, which each subclass overrides. The friend and message tasks chain the list reply
 * (69) to a gift-state request whose reply (70) opens their scene and ends the task. The rank task
 * asks for its ranking page on 69 and ends there.
 */
#include "taskmanage/TaskFriendList.h"

#include "gamescene.h"
#include "taskmanage/TaskSetup.h"
#include "tcpengine/session.h"

// With no running scene the kind is 0, and any kind outside 2000 to 2002 sends nothing, so the
// task stays registered and waits for 69 or 70.
void CTaskFatherGetFriendListInfo::upData(CTaskEvent& event) {
    if (event.getEventId() != kEventFriendPage) return onSubEvent(event);
    gameScene* scene = gameScene::getCurrentScene();
    const int kind = scene ? scene->getFriendListKind() : 0;
    if (kind == 2002) gameScene::beginRequest()->snToGetEnemyList();
    if (kind == 2000 || kind == 2001) gameScene::beginRequest()->snToGetFriendListInfo();
}

void CTaskFatherGetFriendListInfo::onSubEvent(CTaskEvent& event) {
    if (event.getEventId() == kEventFriendListStored || event.getEventId() == kEventGiftStateStored) finish();
}

CTaskGetFriendPage* CTaskGetFriendPage::autoSetup() { return registerTask(new CTaskGetFriendPage()); }
CTaskGetRankInfo* CTaskGetRankInfo::autoSetup() { return registerTask(new CTaskGetRankInfo()); }
CTaskGetMessageInfo* CTaskGetMessageInfo::autoSetup() { return registerTask(new CTaskGetMessageInfo()); }

// The gift-state request goes out on 69 before the check below, so 69 returns early and only 70
// opens the friend scene and ends the task.
void CTaskGetFriendPage::onSubEvent(CTaskEvent& event) {
    if (event.getEventId() == kEventFriendListStored) gameScene::beginRequest()->snToGetGaveGiftState();
    if (event.getEventId() != kEventGiftStateStored) return;
    if (gameScene* scene = gameScene::getCurrentScene()) scene->goToFriendScene(0);
    finish();
}

void CTaskGetMessageInfo::onSubEvent(CTaskEvent& event) {
    if (event.getEventId() == kEventFriendListStored) gameScene::beginRequest()->snToGetGaveGiftState();
    if (event.getEventId() != kEventGiftStateStored) return;
    if (gameScene* scene = gameScene::getCurrentScene()) scene->goToInformationScene(1);
    finish();
}

// A zero kind or page, which is also what no running scene gives, is sent as 1. The task ends as
// soon as the request is sent and does not wait for its reply.
void CTaskGetRankInfo::onSubEvent(CTaskEvent& event) {
    if (event.getEventId() == kEventFriendListStored) {
        gameScene* scene = gameScene::getCurrentScene();
        const int kind = scene ? scene->getRankKind() : 0;
        const int page = scene ? scene->getRankPage() : 0;
        gameScene::beginRequest()->snToGetAllPlayerRankBaseInfo(static_cast<short>(kind ? kind : 1),
                                                               static_cast<short>(page ? page : 1));
        finish();
    }
    if (event.getEventId() == kEventGiftStateStored) finish();
}
