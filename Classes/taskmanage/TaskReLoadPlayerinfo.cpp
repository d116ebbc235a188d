/*
 * Polls the server for the player record after a payment until the stored gold is greater than the
 * target the task was built with, or a request cap is hit. The start event brings the first delay,
 * the poll event sends one request and counts it, and the compare event either ends the task or
 * schedules the next poll one tick later.
 */
#include "taskmanage/TaskReLoadPlayerinfo.h"

#include "data/GameInfo.h"
#include "taskmanage/TaskSetup.h"
#include "gamescene.h"
#include "tcpengine/session.h"
#include "tcpengine/util/log.h"

CTaskReLoadPlayerinfo* CTaskReLoadPlayerinfo::autoSetup(int targetGold) {
    return registerTask(new CTaskReLoadPlayerinfo(targetGold));
}

void CTaskReLoadPlayerinfo::upData(CTaskEvent& event) {
    switch (event.getEventId()) {
        case kEventReloadStart: {
            gameScene::beginRequest();
            const auto* ticks = static_cast<const int*>(event.popData());
            // A null data pointer schedules the first poll with a delay of 0.
            CTaskManage::getInstance()->setEvent(kEventReloadPoll, ticks ? *ticks : 0);
            break;
        }
        case kEventReloadPoll:
            Session::getInstance()->snToReLoadPlayerinfo();
            ++m_requestsSent;
            break;
        case kEventReloadCompare:
            if (GameInfo::getInstance()->getPlayerInfo().gold > m_targetGold) {
                finish();
            } else if (m_requestsSent >= kMaxReloads) {
                LOGE("gold still %d after %d reloads of the player record; stopped polling",
                     GameInfo::getInstance()->getPlayerInfo().gold, m_requestsSent);
                finish();
            } else {
                CTaskManage::getInstance()->setEvent(kEventReloadPoll, 1);
            }
            break;
        case kEventReloadStop:
            finish();
            break;
        default:
            break;
    }
}
