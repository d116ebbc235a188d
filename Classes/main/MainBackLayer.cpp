/*
 * Builds the back layer of the main screens and owns the process-wide broadcast ticker. init
 * fetches the per-session state and the boss table behind guards kept in the data store, makes the
 * ticker once, and places the strip. onEnter adopts the ticker when it has no parent. onExit
 * detaches it without cleanup, so its queued texts carry over to the next screen's layer.
 */
#include "main/MainBackLayer.h"

#include "data/GameInfo.h"
#include "framework/CreateNode.h"
#include "framework/GameAdapt.h"
#include "framework/GameMoveStringLayerPlus.h"
#include "framework/NodeRow.h"
#include "gamescene.h"
#include "taskmanage/TaskEvents.h"
#include "taskmanage/TaskManage.h"
#include "taskmanage/TaskStates.h"
#include "tcpengine/session.h"

using namespace cocos2d;

namespace velkor {

CGameMoveStringLayerPlus* g_broadTicker = nullptr;

namespace {

// The strip is hung by its top centre from the layer's top centre.
constexpr NodeRow kStrip = frameNode("UI_button_new_duiwu000.png").anchored(0.5f, 1).inParent(0.5f, 1);
constexpr unsigned kTickerWidth = 570;
constexpr int kTickerHeight = 30;
constexpr float kTickerX = 35;

// Wraps a task event with that id and sends it through the task manager.
void post(TASK_EVENT id) {
    CTaskEvent event(id);
    CTaskManage::sendEvent(event);
}

}  // namespace

CMainBackLayer* CMainBackLayer::create() { return createNode<CMainBackLayer>(); }

bool CMainBackLayer::init() {
    if (!CCNode::init()) return false;
    const CCSize design = CGameAdapt::getInstance()->getDesignSize();
    setContentSize(design);
    fetchSessionState();
    if (g_worldBossListLoaded == 0) loadWorldBosses();
    if (!g_broadTicker) {
        // Made with new, so the global holds the one reference the ticker starts with.
        g_broadTicker = new CGameMoveStringLayerPlus();
        if (g_broadTicker->init(kTickerWidth, kTickerHeight)) {
            // The ticker sits along the top edge; for example, a design height of 960 puts its
            // bottom at y 930.
            g_broadTicker->setPosition(CCPoint(kTickerX, design.height - kTickerHeight));
        } else {
            // On a failed init the ticker is released and the pointer cleared, so the next back
            // layer tries again.
            g_broadTicker->release();
            g_broadTicker = nullptr;
        }
    }
    placeNode(this, kStrip);
    return true;
}

// What is asked once per sign-in: each guard stays 0 until its reply came.
void CMainBackLayer::fetchSessionState() {
    GameInfo* info = GameInfo::getInstance();
    if (g_loginGiftReplies == 0) {
        CTaskFatherGetTool::autoSetup();
        post(kEventItemsRequest);
        CTaskFatherGetServerTime::autoSetup();
        post(kEventServerTimeAsked);
        // The player's new values come without the busy layer.
        Session::getInstance()->snToGetNewAddInfo();
        gameScene::beginRequest()->snToPrepareLoginGift();
        gameScene::beginRequest()->snToGetFriendInfoMsg(0);
    }
    if (g_coinTreeReplies == 0) gameScene::beginRequest()->snToGetCoinTreeStatus();
    if (g_activeResultReplies == 0 && info->getNewGuideTid() == 0) gameScene::beginRequest()->snToGetActiveResult();
}

// Every boss of the scripts' table, each with its fight times marked as not
// known yet; the table is read up to its first 0 or its last place.
void CMainBackLayer::loadWorldBosses() {
    GameInfo* info = GameInfo::getInstance();
    info->clearWorldBossSchedule();
    int32_t ids[kMaxWorldBosses] = {};
    info->getAllBosstid(ids, kMaxWorldBosses);
    for (const int32_t id : ids) {
        // The array starts zeroed, so any places the lookup did not fill read as 0 and end the
        // loop.
        if (id == 0) break;
        WORLD_BOSS_INFO boss;
        info->getWordBossInfobytid(id, boss);
        boss.startTime = 1;
        boss.endTime = 1;
        info->addWorldBossSchedule(boss);
    }
    // After the first load the guard is nonzero, so later back layers skip reading the table.
    ++g_worldBossListLoaded;
}

void CMainBackLayer::onEnter() {
    CCNode::onEnter();
    if (g_broadTicker && !g_broadTicker->getParent()) {
        addChild(g_broadTicker);
        // The ticker's update runs only while a back layer holds it; onExit stops it again.
        g_broadTicker->scheduleUpdate();
    }
}

void CMainBackLayer::onExit() {
    CCNode::onExit();
    // Only the layer that currently holds the ticker detaches it, so a layer that never adopted it
    // leaves it alone.
    if (g_broadTicker && g_broadTicker->getParent() == this) {
        g_broadTicker->unscheduleUpdate();
        // Passing false skips cleanup of the ticker's actions, so the next back layer can re-add
        // it as it is.
        g_broadTicker->removeFromParentAndCleanup(false);
    }
}

void CMainBackLayer::addBroadcastMessage(const char* text) {
    if (g_broadTicker) g_broadTicker->addString(text);
}

}  // namespace velkor
