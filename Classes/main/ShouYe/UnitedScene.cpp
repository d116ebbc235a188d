/*
 * Runs the activity hall scene and its layer. The scene stores the requested page before
 * presenting the layer. The layer's content is the hall interface, and every relay looks it up
 * through hallLayer or runningHall, so replies that arrive when no hall is shown are dropped. The
 * scene caches activity titles, the open gift tab and an activity status for the hall to read
 * back, and asks for the month-card state again after a player-info reload. The layer buys goods
 * through the IAP base first, then the platform payment, and finally falls back to the web
 * service's recharge page in a web view.
 */
#include "main/ShouYe/UnitedScene.h"

#include <cstdio>

#include "data/ClientSettings.h"
#include "data/GameInfo.h"
#include "framework/CreateNode.h"
#include "framework/SceneLinks.h"
#include "framework/ShowMessage.h"
#include "login/PlatformBridge.h"
#include "main/SceneCreators.h"
#include "taskmanage/TaskEvents.h"
#include "taskmanage/TaskManage.h"
#include "taskmanage/TaskStates.h"
#include "tcpengine/http/WebService.h"
#include "tcpengine/session.h"

namespace velkor {

namespace {

// Activity titles are kept for the table's activities only.
constexpr int kFirstTitledActivity = 10000;
// The id that getCurrentActivityId reports for the month card. While it shows, onReLoadPlayerinfo
// sends one extra month-card request.
constexpr int kMonthCardPage = 13;
// The month card: 300 gold for 30.
constexpr int kMonthCardGold = 300;
constexpr float kMonthCardPrice = 30.0f;
// Tabs of the recharge and consumption gifts.
constexpr int kRechargeTab = 1, kNoGiftTabs = 100;
constexpr int kRechargeViewTitle = 2;
constexpr int kWebViewZ = 4;
// The reward reply's type that means too little gold.
constexpr int kRewardWantsGold = 1;

// Null-tolerant: both a null scene and a scene without the layer give null.
CUnitedLayer* hallLayer(gameScene* scene) { return scene ? scene->firstChildOf<CUnitedLayer>() : nullptr; }

CActivityHallInterface* runningHall() {
    CUnitedLayer* layer = hallLayer(gameScene::getCurrentScene());
    return layer ? layer->hall() : nullptr;
}

// Calls the given hall member with the forwarded arguments. When the running scene has no hall it
// does nothing. All the static relays below go through it.
template <class... Params, class... Args>
void tellHall(void (CActivityHallInterface::*op)(Params...), Args&&... args) {
    if (CActivityHallInterface* hall = runningHall()) (hall->*op)(std::forward<Args>(args)...);
}

// Only pages of the configured web service, over HTTPS.
bool isRechargePage(const std::string& url) {
    // Needs a configured host and a URL that starts with the root built by
    // webServiceHttpsUrl("/"). The same path over plain HTTP fails the prefix test.
    const std::string root = webServiceHttpsUrl("/");
    return !ClientSettings::current().webServiceHost.empty() && url.compare(0, root.size(), root) == 0;
}

// Loads three sheets, uses the new-activity content and places it at y 108 with a zero anchor.
const ScreenLayerSpec kUnited{.sheets = {VELKOR_SHEET("OnlineActivityPackagedR"), VELKOR_SHEET("ActiveLayer2"),
                                         VELKOR_SHEET("ActiveLayer")},
                              .content = ContentClass::NewActiveLayer,
                              .placed = true,
                              .y = 108,
                              .anchorZero = true,
                              .enterBaseFirst = true};

}  // namespace

// ---- scene ----

void CUnitedScene::show(int activityPage) {
    auto* scene = newScene<CUnitedScene>();
    // The page is stored on the scene before presenting, and onActivityTitleBuilt returns it. The
    // layer factory also receives it, but its init ignores it.
    scene->setActivityPage(activityPage);
    presentScene(scene, [activityPage] { return CUnitedLayer::create(activityPage); });
}

void CUnitedScene::onUnitedRefresh() { beginRequest()->snToGetActiveResult(); }

void CUnitedScene::openWebView(const char* url) {
    // A null or rejected URL opens nothing. So does a failed web-view creation.
    if (!url || !isRechargePage(url)) return;
    cocos2d::CCNode* view = CSceneLinks::get().createWebView(url, kRechargeViewTitle);
    if (!view) return;
    view->setPosition(0, 0);
    // Placed at the origin with z order kWebViewZ among the scene's children.
    addChild(view, kWebViewZ);
}

int CUnitedScene::onGetActivityInfoRound3(int id, const char* text) {
    // Ids below 10000 are not stored and answer 0. Other ids store the text, with null stored as
    // empty. The answer is 1 when the id was already present: a second report for 10002 returns 1
    // and replaces the first title.
    if (id < kFirstTitledActivity) return 0;
    const bool had = m_titles.count(id) != 0;
    m_titles[id] = text ? text : "";
    return had ? 1 : 0;
}

std::string CUnitedScene::onActivityTitle(int id) {
    auto it = m_titles.find(id);
    // An id never reported gives an empty string.
    return it == m_titles.end() ? std::string() : it->second;
}

// Closing the recharge page asks for the player info again.
void CUnitedScene::onWebViewClosed() { beginRequest()->snToReLoadPlayerinfo(); }

// The player's money changed (a recharge): the month-card state is asked
// again, once more for the month-card page when it shows.
void CUnitedScene::onReLoadPlayerinfo() {
    CUnitedLayer* layer = hallLayer(this);
    // When the month-card page shows, its own state task runs first. The recharge-side task always
    // runs. kEventMonthCardAsked follows each task, and kEventReloadCompare comes last.
    if (layer && layer->getCurrentActivityId() == kMonthCardPage) {
        CTaskFatherGetYueKaState::autoSetup();
        CTaskManage::sendEvent(kEventMonthCardAsked);
    }
    CTaskGetYueKaStateRecharge::autoSetup();
    CTaskManage::sendEvent(kEventMonthCardAsked);
    CTaskManage::sendEvent(kEventReloadCompare);
}

void CUnitedScene::onMonthCard(int tid) {
    // A fixed month-card item: 300 gold for price 30 with the configured product id. Without an
    // IAP_Layer child nothing is bought.
    _crechargeitem item;
    item.tid = tid;
    item.num = kMonthCardGold;
    item.price = kMonthCardPrice;
    item.productId = ClientSettings::current().monthCardProductId;
    if (auto* purchase = firstChildOf<IAP_Layer>()) purchase->buyGoods(item);
}

void CUnitedScene::onGetActivityInfo(int id, const ActivityWidgets& widgets) {
    if (CUnitedLayer* layer = hallLayer(this))
        if (CActivityHallInterface* hall = layer->hall()) hall->showActivity(id, widgets);
}

void CUnitedScene::onGetActivityReward(int id, const ActivityWidgets& widgets) {
    if (CUnitedLayer* layer = hallLayer(this))
        if (CActivityHallInterface* hall = layer->hall()) hall->refreshActivity(id, widgets);
}

void CUnitedScene::onGetActivityRewardDone(int type) {
    // A reward reply of type 1 opens the gold dialog, but only while the hall layer is present.
    if (hallLayer(this) && type == kRewardWantsGold) showGoldDlg();
}

void CUnitedScene::onGetChargeAndConsume() {
    if (CUnitedLayer* layer = hallLayer(this))
        if (CActivityHallInterface* hall = layer->hall()) hall->showRechargeConsumeActivity(m_activityStatus);
}

RechargeConsumeGiftInfo* CUnitedScene::onRechargeConsumeGift() {
    GameInfo* info = GameInfo::getInstance();
    // Tab 1 gives the recharge gifts and any tab from 100 up gives null. Every other tab,
    // including the initial 0 and tab 2, gives the consumption gifts.
    if (m_tab == kRechargeTab) return &info->getRechargeInfo();
    if (m_tab >= kNoGiftTabs) return nullptr;
    return &info->getConsumeInfo();
}

void CUnitedScene::updateGoldSilverInfo() { tellHall(&CActivityHallInterface::refreshUserInfo); }
void CUnitedScene::onOpenCardReward() { tellHall(&CActivityHallInterface::refreshOpenCards); }
void CUnitedScene::showOpenCards(const std::vector<FFCard>& cards, int flips) {
    tellHall(&CActivityHallInterface::showOpenCardsActivity, cards, flips);
}
void CUnitedScene::showVIPPro() { tellHall(&CActivityHallInterface::showVIPProActivity); }
void CUnitedScene::showYueKa() { tellHall(&CActivityHallInterface::showYueKaActivity); }
void CUnitedScene::onYueKaReward() { tellHall(&CActivityHallInterface::refreshYueKa); }
void CUnitedScene::onOpenCardFreeCount(int freeCount) {
    tellHall(&CActivityHallInterface::setOpenCardsTouchEnabled, freeCount);
}

// ---- layer ----

CUnitedLayer::CUnitedLayer() : CScreenLayer(kUnited) {}

CUnitedLayer* CUnitedLayer::create(int page) { return createNode<CUnitedLayer>(page); }

bool CUnitedLayer::init(int) { return CScreenLayer::init(); }

bool CUnitedLayer::buyGoods(const _crechargeitem& item) {
    // The title holds item.num, and snprintf keeps it within 64 bytes.
    char title[64];
    std::snprintf(title, sizeof title, "元宝%d个", item.num);
    GameInfo* info = GameInfo::getInstance();
    CServerInfo server;
    // The server is looked up before the IAP attempt so that its gid is ready for the platform
    // payment.
    info->getServerInfoByIndex(server, static_cast<unsigned>(info->getCurrentServerIndex()));
    // When the IAP base takes the purchase, the method ends here. The recharge URL and the
    // platform payment are tried only otherwise.
    if (IAP_Layer::buyGoods(item)) return true;
    char url[1024];
    info->getRechargeUrl(url, sizeof url, item.tid);
    // When the platform payment returns false, the item's recharge page opens on the running
    // scene. The method returns true on every path.
    if (!CPlatformBridge::getInstance()->pay(server.gid, info->getPlayerInfo().idx, item.tid, title))
        if (gameScene* scene = gameScene::getCurrentScene()) scene->openWebView(url);
    return true;
}

int CUnitedLayer::getCurrentActivityId() {
    // 0 when the layer holds no hall content.
    CActivityHallInterface* content = hall();
    return content ? content->getCurrentActivityId() : 0;
}

}  // namespace velkor
