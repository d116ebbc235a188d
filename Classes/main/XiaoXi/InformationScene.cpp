/*
 * Fetches message centre pages from the web service and routes them onward. The scene forwards its
 * message callbacks to its first CInformationLayer child. The layer holds one InformationGetter at
 * a time: requestMessage builds the query, starts the transfer and posts a busy lock. update polls
 * the getter until it reports a result of 0 or below, then raises a network error or hands on the
 * page and the three badge counts. finishRequest then posts reply seen, drops the getter and stops
 * the frame updates.
 */
#include "main/XiaoXi/InformationScene.h"

#include <cstdio>
#include <ctime>

#include "data/GameInfo.h"
#include "framework/CreateNode.h"
#include "main/MainContents.h"
#include "main/SceneCreators.h"
#include "taskmanage/TaskEvents.h"
#include "taskmanage/TaskManage.h"
#include "tcpengine/http/InformationGetter.h"
#include "tcpengine/http/WebService.h"

namespace velkor {

namespace {

// The record kinds counted for the three badges, in the tab bar's order.
constexpr int kCountGroups[3][2] = {{1, 8}, {9, 14}, {15, 19}};
// The page is asked for the message centre, not the home screen's check.
constexpr int kMessageCentre = 1;

void post(TASK_EVENT id, void* data = nullptr) {
    CTaskEvent event(id);
    // Data is attached only when it is non-null.
    if (data) event.pushData(data);
    CTaskManage::sendEvent(event);
}

}  // namespace

void CInformationScene::show() { showPlainScene<CInformationScene, CInformationLayer>(); }

void CInformationScene::onGetMessage(int category, unsigned int flag) {
    if (auto* layer = firstChildOf<CInformationLayer>()) layer->onGetMessage(category, flag);
}

void CInformationScene::onGetMessageDone() {
    if (auto* layer = firstChildOf<CInformationLayer>()) layer->onGetMessage();
}

void CInformationScene::updataNumInfo(int battle, int friends, int system) {
    if (auto* layer = firstChildOf<CInformationLayer>()) layer->updataNumInfo(battle, friends, system);
}

CInformationLayer::CInformationLayer() = default;
CInformationLayer::~CInformationLayer() = default;

CInformationLayer* CInformationLayer::create() { return createNode<CInformationLayer>(); }

// Tab 1 and any value outside 2 to 4 give -1.
int CInformationLayer::queryKind(int tab) {
    switch (tab) {
        case 4: return 0;
        case 3: return 2;
        case 2: return 1;
        default: return -1;
    }
}

bool CInformationLayer::init() {
    if (!initMainLayer(false)) return false;
    m_waiting = false;
    GameInfo* info = GameInfo::getInstance();
    const int tab = info->information_take_show_kind();
    // The page is asked before the list exists; its reply comes in a later
    // frame, when both list and tab bar do.
    requestMessage(tab);
    info->information_set_show_kind(tab);
    // The frames are loaded here and again in onEnter and unloaded in onExit, so a re-entered
    // layer has them again.
    m_frames.addFrames("Message.plist", "Message.pvr.ccz");
    m_frames.loadAll();
    const CContent list = CContentCreators::create(ContentClass::InformationBackLayer);
    // A content that fails to build leaves its pointer null, and the forwarding methods check for
    // this.
    if (list.node) {
        m_list = list.as<CMsgInterface>();
        addChild(list.node);
    }
    const CContent tabs = CContentCreators::create(ContentClass::InformationButton);
    if (tabs.node) {
        m_tabs = tabs.as<CMsgButInterface>();
        addChild(tabs.node);
    }
    return true;
}

void CInformationLayer::onEnter() {
    m_frames.loadAll();
    CMainBaseLayer::onEnter();
}

void CInformationLayer::onExit() {
    m_frames.unloadAll(false);
    CBaseLayer::onExit();
}

void CInformationLayer::requestMessage(int tab) {
    const int kind = queryKind(tab);
    // Frame updates start before the transfer; a page that fails to start posts no busy lock and
    // does not set m_waiting.
    scheduleUpdate();
    // The current time in seconds goes into the s parameter.
    const long now = static_cast<long>(std::time(nullptr));
    m_tab = tab;
    GameInfo* info = GameInfo::getInstance();
    char query[128];
    // snprintf truncates the query to 127 characters.
    std::snprintf(query, sizeof query, "/api/message?sid=%d&idx=%d&kind=%d&s=%ld&act=%d",
                  info->information_get_server_gid(), info->getPlayerInfo().idx, kind, now, kMessageCentre);
    // A request still on its way is given up with its transfer.
    m_request = std::make_unique<InformationGetter>();
    m_request->setUrl(webServiceHttpsUrl(query).c_str());
    m_request->setCheckedTransfers(true);
    if (!m_request->getPageEx()) return;
    m_waiting = true;
    post(kEventBusyLock, gameScene::getCurrentScene());
}

void CInformationLayer::update(float) {
    if (!m_waiting) return;
    // A positive result means the transfer is still running, 0 that it is done and a negative
    // value that it failed.
    const int result = m_request->updata();
    if (result > 0) return;
    m_waiting = false;
    if (result < 0) {
        if (gameScene* scene = gameScene::getCurrentScene()) scene->onNetError(0);
    } else {
        // A tab of 1 or more reports that tab with flag 0; otherwise the list reloads.
        if (m_tab >= 1)
            onGetMessage(m_tab, 0);
        else
            onGetMessage();
        GameInfo* info = GameInfo::getInstance();
        int counts[3];
        // For example, counts[0] is the number of records with kinds 1 to 8.
        for (int i = 0; i < 3; ++i) counts[i] = info->information_count_by_kind(kCountGroups[i][0], kCountGroups[i][1]);
        updataNumInfo(counts[0], counts[1], counts[2]);
    }
    // Runs after both the error and the success path.
    finishRequest();
}

void CInformationLayer::finishRequest() {
    // The reply-seen event follows the busy lock posted when the request started.
    post(kEventReplySeen);
    m_request.reset();
    unscheduleUpdate();
}

void CInformationLayer::onGetMessage(int tab, unsigned int flag) {
    if (m_list) m_list->onGetMessage(tab, flag);
}

void CInformationLayer::onGetMessage() {
    if (m_list) m_list->loadMessage();
}

void CInformationLayer::updataNumInfo(int first, int second, int third) {
    if (m_tabs) m_tabs->updataNumInfo(first, second, third);
}

}  // namespace velkor
