/*
 * Runs the home scene and its main layer. The scene handles bag and formation requests by
 * resetting and filling the shared GameInfo stores and by setting up a task before posting the
 * event that starts it. It also handles items used from the bag shown over the home screen.
 * World-boss and activity news reach the home layer that it finds on the running scene. The layer
 * adds a background and a panel, keeps the panel in m_panel and forwards refreshes to it. On entry
 * it reads the process-wide g_shouYeEntryState, so the broadcast and chapter requests go out once
 * until that state is reset.
 */
#include "main/ShouYe/ShouYeScene.h"

#include "data/GameInfo.h"
#include "framework/CreateNode.h"
#include "main/BeiBao/BagLayer.h"
#include "main/SceneCreators.h"
#include "main/ScreenLayers.h"
#include "main/ShouYe/ShouYeLayer.h"
#include "taskmanage/TaskCards.h"
#include "taskmanage/TaskEvents.h"
#include "taskmanage/TaskManage.h"
#include "taskmanage/TaskMaterial.h"
#include "taskmanage/TaskStates.h"
#include "tcpengine/session.h"

namespace velkor {

namespace {

// Wraps the id in a CTaskEvent for the task manager. In this file a task is always set up with
// autoSetup before its event is posted.
void post(TASK_EVENT id) {
    CTaskEvent event(id);
    CTaskManage::sendEvent(event);
}

// Null when no scene runs or the scene has no CShouYeLayer child, so replies that arrive away from
// home do nothing.
CShouYeLayer* homeLayer() {
    gameScene* scene = gameScene::getCurrentScene();
    return scene ? scene->firstChildOf<CShouYeLayer>() : nullptr;
}

}  // namespace

// ---- scene ----

void CShouYeScene::show() { showPlainScene<CShouYeScene, CShouYeLayer>(); }

// The team's generals and companions show in the bag, but when selling.
void CShouYeScene::requestBagCards() {
    gameScene::requestBagCards();
    GameInfo* info = GameInfo::getInstance();
    // The battle cards are added only after the base request has run. While the sell flag is set
    // they are left out.
    if (!info->getSellFlag()) info->addAllBattleCardToStore();
}

void CShouYeScene::requestFormationCards() {
    GameInfo* info = GameInfo::getInstance();
    // Both branches start from empty card stores. The bag's fragment flag picks the material list
    // or the formation cards.
    info->clearCardStores();
    if (info->getBagSuipian()) {
        CTaskBagMaterial::autoSetup();
        post(kEventMaterialList);
    } else {
        CTaskGetFormationCards::autoSetup();
        post(kEventFormationCount);
    }
}

void CShouYeScene::onGetAllWorldBossTime() {
    if (CShouYeLayer* layer = homeLayer()) layer->refreshWorldBossButton();
}

void CShouYeScene::onGetShouYeActivityState() {
    if (CShouYeLayer* layer = homeLayer()) layer->refreshActivityTips();
}

void CShouYeScene::onBagCardAdd(int index) { GameInfo::getInstance()->addSelectedCard(static_cast<unsigned>(index)); }

void CShouYeScene::onBagCardRemove(int index) {
    GameInfo::getInstance()->removeSelectedCard(static_cast<unsigned>(index));
}

// ---- the bag over the home screen ----

namespace {
// Bag pages and item kinds as the home scene uses them.
constexpr int kItemsPage = 4, kVipRewardsPage = 5;
constexpr int kKey = 7;
// The extra value that names a key's box.
constexpr int kPairedItem = 1;
}  // namespace

// The bool is ignored. The bag opens on the items page of whatever scene is running.
void CShouYeScene::onToolShopReady(bool) { velkor::showBagPage(gameScene::getCurrentScene(), kItemsPage); }

void CShouYeScene::showVipRewardBag() { velkor::showBagPage(gameScene::getCurrentScene(), kVipRewardsPage); }

void CShouYeScene::onUpdateBag(int) {
    if (CBagLayer* bag = firstChildOf<CBagLayer>()) bag->onUpdateInfo();
}

void CShouYeScene::onUseProps(int16_t itemId) {
    // Without a bag child the base main scene handles the item, and none of the bag bookkeeping
    // below runs.
    CBagLayer* bag = velkor::firstChildAs<CBagLayer>(this);
    if (!bag) {
        CMainScene::onUseProps(itemId);
        return;
    }
    // Saved before the counts change, so the list can come back to the same scroll place.
    bag->saveNowPosition();
    GameInfo* info = GameInfo::getInstance();
    const ToolOnlineInfo entry = info->getToolOnlineInfo(itemId);
    // Lowers the count by one and raises state1 by one. For example, count 3 with state1 0 becomes
    // 2 and 1.
    info->updateToolNum(itemId, entry.count - 1, entry.state1 + 1, -1);
    // A count of 1 means the last one was used, so the bag height is reset to the new tool count.
    if (entry.count == 1) bag->setMaxHight(info->getToolCount(false));
    ToolInfo used;
    info->getToolInfoByTid(used, itemId);
    // Because of the &&, applyPendingUseTool is called only when the gift's lost list is not
    // empty.
    if (!info->getGetGift().lost.empty() && info->applyPendingUseTool()) {
        // A used key names the box it opened.
        ToolOtherInfo extra;
        // For a key (props kind 7), the name shown is that of the box in extra.values[1].
        // used.tool_tid is read before the second lookup overwrites used.
        if (info->getpropsbytid(used.tool_tid, extra) == kKey) info->getToolInfoByTid(used, extra.values[kPairedItem]);
        if (gameScene* scene = gameScene::getCurrentScene()) scene->showGetGiftDlgWithResult(used.tool_name, nullptr);
    } else {
        // Below 2 uses, the notice is just the item's message. Otherwise it joins the item name,
        // the use count and the per-use message.
        const int times = onUseToolBase();
        showNotice(times < 2 ? std::string(used.tool_msg)
                             : std::string("使用了") + used.tool_name + std::to_string(times) + "次,每个" + used.tool_msg);
    }
    // Both paths end by asking for the items again, so the bag shows the new counts.
    CTaskFatherGetTool::autoSetup();
    post(kEventItemsRequest);
}

// ---- layer ----

CShouYeLayer* CShouYeLayer::create() { return createNode<CShouYeLayer>(); }

// Fails only when the main layer base fails. A missing background or panel is tolerated: m_panel
// then stays null, and every panel call checks for that.
bool CShouYeLayer::init() {
    if (!initMainLayer(false)) return false;
    if (CShouYeBackLayer* back = CShouYeBackLayer::create()) addChild(back);
    m_panel = CShouYeStaticLayer::create();
    if (m_panel) addChild(m_panel);
    return true;
}

void CShouYeLayer::onEnter() {
    CMainLayer::onEnter();
    gameScene* scene = gameScene::getCurrentScene();
    // kFreshSignIn falls through, so a first entry shows the public message and then sends the
    // same requests as a reconnection. Setting kAsked makes later entries skip both cases.
    switch (g_shouYeEntryState) {
        case kFreshSignIn:
            if (scene) scene->showPublicMessage();
            [[fallthrough]];
        case kAfterReconnection:
            gameScene::beginRequest()->snToGetBroadMessage();
            if (scene) scene->requestCarbonInfo();
            g_shouYeEntryState = kAsked;
            break;
        default: break;
    }
}

void CShouYeLayer::reLoadPlayerInfo() {
    // The base reload runs first, then the panel's online-reward timer is refreshed.
    CMainLayer::reLoadPlayerInfo();
    if (m_panel) m_panel->refreshOnlineRewardTime();
}

void CShouYeLayer::refreshWorldBossButton() {
    if (m_panel) m_panel->refreshWorldBossButton();
}

void CShouYeLayer::refreshActivityTips() {
    if (m_panel) m_panel->refreshActivityTips();
}

}  // namespace velkor
