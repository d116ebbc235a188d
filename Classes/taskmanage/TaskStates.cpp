/*
 * Builds and drives the fetch-then-show tasks. When its asking event arrives, each family base
 * sends its request through the object gameScene::beginRequest returns, and it passes every other
 * event to the virtual onSubEvent. There each subclass meets the answer event by opening or
 * refreshing one screen and ending. Every autoSetup hands a new task to the manager through
 * registerTask. Screen steps go either to the running gameScene, skipped when none runs, or to the
 * installed TaskScreens links; the badge task instead redraws one badge per event until its screen
 * is gone.
 */
#include "taskmanage/TaskStates.h"

#include <cstdint>

#include "gamescene.h"
#include "taskmanage/TaskScreens.h"
#include "taskmanage/TaskSetup.h"
#include "tcpengine/session.h"

namespace {

using velkor::TaskScreens;

// Runs `step` on the running scene (when there is one) and ends the task.
template <typename Step>
void onSceneThenFinish(CTaskHandle& task, Step step) {
    // The task ends even when no scene runs, so a missing scene skips the screen step but never
    // leaves the task waiting for another answer.
    if (gameScene* scene = gameScene::getCurrentScene()) step(*scene);
    task.finish();
}

}  // namespace

CTaskFatherGetServerTime* CTaskFatherGetServerTime::autoSetup() { return registerTask(new CTaskFatherGetServerTime()); }
CTaskGetST_Actity* CTaskGetST_Actity::autoSetup() { return registerTask(new CTaskGetST_Actity()); }
CTaskGetST_TimeLimitActivity* CTaskGetST_TimeLimitActivity::autoSetup() {
    return registerTask(new CTaskGetST_TimeLimitActivity());
}
CTaskFatherGetTool* CTaskFatherGetTool::autoSetup() { return registerTask(new CTaskFatherGetTool()); }
CTaskShengJie* CTaskShengJie::autoSetup() { return registerTask(new CTaskShengJie()); }
CTaskToolShop* CTaskToolShop::autoSetup() { return registerTask(new CTaskToolShop()); }
CTaskToolBag* CTaskToolBag::autoSetup() { return registerTask(new CTaskToolBag()); }
CTaskVIPReward* CTaskVIPReward::autoSetup() { return registerTask(new CTaskVIPReward()); }
CTaskVIPInfo* CTaskVIPInfo::autoSetup() { return registerTask(new CTaskVIPInfo()); }
CTaskFatherGetYueKaState* CTaskFatherGetYueKaState::autoSetup() { return registerTask(new CTaskFatherGetYueKaState()); }
CTaskGetYueKaStateRecharge* CTaskGetYueKaStateRecharge::autoSetup() {
    return registerTask(new CTaskGetYueKaStateRecharge());
}
CTaskShowJump* CTaskShowJump::autoSetup() { return registerTask(new CTaskShowJump()); }

// ---- server time ----

void CTaskFatherGetServerTime::upData(CTaskEvent& event) {
    // Only the asking event sends the request; every other event, the answer included, goes to the
    // virtual hook, so a subclass changes what follows the answer without touching the request.
    if (event.getEventId() == kEventServerTimeAsked)
        gameScene::beginRequest()->snToGetActivityOpenFlag();
    else
        onSubEvent(event);
}

// The behaviour of a base task created directly: it ends on the answer with no screen step.
void CTaskFatherGetServerTime::onSubEvent(CTaskEvent& event) {
    if (event.getEventId() == kEventServerTimeArrived) finish();
}

void CTaskGetST_Actity::onSubEvent(CTaskEvent& event) {
    if (event.getEventId() == kEventServerTimeArrived) onSceneThenFinish(*this, [](gameScene& s) { s.goToUnitedScene(1); });
}

void CTaskGetST_TimeLimitActivity::onSubEvent(CTaskEvent& event) {
    if (event.getEventId() == kEventServerTimeArrived) onSceneThenFinish(*this, [](gameScene& s) { s.onGetChargeAndConsume(); });
}

// ---- items ----

void CTaskFatherGetTool::upData(CTaskEvent& event) {
    if (event.getEventId() == kEventItemsRequest)
        gameScene::beginRequest()->snToGetProps();
    else
        onSubEvent(event);
}

void CTaskFatherGetTool::onSubEvent(CTaskEvent& event) {
    // Ends only when refreshBagLayer reports a bag layer; the do-nothing links return false, so
    // with them a plain items task stays registered after the answer and meets every later items
    // answer too.
    if (event.getEventId() == kEventItemsStored && TaskScreens::get().refreshBagLayer()) finish();
}

void CTaskShengJie::onSubEvent(CTaskEvent& event) {
    if (event.getEventId() == kEventItemsStored) onSceneThenFinish(*this, [](gameScene& s) { s.goToShengJieScene(1, 1); });
}

void CTaskToolShop::onSubEvent(CTaskEvent& event) {
    if (event.getEventId() == kEventItemsStored) onSceneThenFinish(*this, [](gameScene& s) { s.onToolShopReady(1); });
}

void CTaskToolBag::onSubEvent(CTaskEvent& event) {
    if (event.getEventId() != kEventItemsStored) return;
    // The table has static storage, so the pointer handed to the request builder stays valid after
    // this method returns.
    static const short kAllEquipment[8] = {1, 2, 3, 4, 5, 6, 7, 9};
    gameScene::beginRequest()->snToGetEquipmentCount(kAllEquipment);
    // Opens the bag at the items page (4); a null current scene goes to showBagPage as it is, and
    // the task ends whether or not a scene runs.
    TaskScreens::get().showBagPage(gameScene::getCurrentScene(), 4);
    finish();
}

void CTaskVIPReward::onSubEvent(CTaskEvent& event) {
    if (event.getEventId() != kEventItemsStored) return;
    // The shop scene opens before the helper looks up the running scene, so the reward step runs
    // on whatever scene is current after the switch; with the do-nothing links that is still the
    // scene that was running.
    TaskScreens::get().showShopScene();
    onSceneThenFinish(*this, [](gameScene& s) { s.onVipRewardReady(1); });
}

void CTaskVIPInfo::onSubEvent(CTaskEvent& event) {
    if (event.getEventId() == kEventItemsStored) onSceneThenFinish(*this, [](gameScene& s) { s.goToVIPScene(1, 1); });
}

// ---- month card ----

void CTaskFatherGetYueKaState::upData(CTaskEvent& event) {
    if (event.getEventId() == kEventMonthCardAsked)
        gameScene::beginRequest()->snToGetYueKaStatus();
    else
        onSubEvent(event);
}

void CTaskFatherGetYueKaState::onSubEvent(CTaskEvent& event) {
    if (event.getEventId() != kEventMonthCardStored) return;
    // The scene goes to the installed links rather than to a scene method, so the helper is not
    // used, but the task ends without a scene all the same.
    if (gameScene* scene = gameScene::getCurrentScene()) TaskScreens::get().showYueKa(scene);
    finish();
}

void CTaskGetYueKaStateRecharge::onSubEvent(CTaskEvent& event) {
    if (event.getEventId() == kEventMonthCardStored) onSceneThenFinish(*this, [](gameScene& s) { s.goToChangeScene(1, 1); });
}

// ---- badges ----

void CTaskShowJump::upData(CTaskEvent& event) {
    // The badge entry travels as an integer in the event's pointer slot and comes back through
    // intptr_t; for example, data holding the value 5 redraws entry 5.
    if (event.getEventId() == kEventBadge)
        TaskScreens::get().updateTip(static_cast<int>(reinterpret_cast<intptr_t>(event.popData())));
    // Only the badge-screen-gone event ends the task, so one task redraws any number of badges
    // until then.
    if (event.getEventId() == kEventBadgeScreenGone) finish();
}
