/*
 * Runs the client-update dialog. Setting it up places the single OK button and starts one request
 * for the download address. While that request runs, the dialog holds the scene's busy lock.
 * update polls the reader every frame and releases the lock when the request ends. onOk opens
 * whatever address the reader then holds.
 */
#include "login/GameUpdataDlg.h"

#include <nlohmann/json.hpp>

#include <cstring>

#include "CCUserDefault.h"
#include "framework/CreateNode.h"
#include "framework/GameAdapt.h"
#include "framework/MenuHelper.h"
#include "framework/ShowMessage.h"
#include "gamescene.h"
#include "login/CSDKHelper.h"
#include "login/DeviceIdentity.h"
#include "taskmanage/TaskManage.h"
#include "tcpengine/http/WebService.h"

using namespace cocos2d;

namespace {

// The one button, lifted by half a tall screen's extra height.
constexpr velkor::CGameMenuHelper::_tMenuItem kOkButton = {
    .normal = "UI_button_new_wjbb0004.png",
    .selected = "UI_button_new_wjbb0004_1.png",
    .disabled = "UI_button_new_wjbb0004_2.png",
    .text = "确定",
    .x = 333,
    .y = 310,
    .normalFont = 8,
    .selectedFont = 8,
    .disabledFont = 8,
    .tag = 1,
};

}  // namespace

bool CNetUpdataInfo::onGetPage(const std::string* page, int) {
    // After a platform sign-in, the platform's own update text is tried first, and the reply is
    // used only when that text comes back empty.
    if (CCUserDefault::sharedUserDefault()->getIntegerForKey("lastLoginState", 0) == 3) {
        char text[512] = {};
        CSDKHelper::getInstance()->getUpdateText(text);
        m_updateUrl = text;
        // The platform has no text of its own here: the reply's address serves.
        if (!m_updateUrl.empty()) return true;
    }
    if (!page) return false;
    const nlohmann::json doc = nlohmann::json::parse(*page, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return false;
    // A reply that parses but is a bare number or string is accepted and leaves the address as it
    // was.
    if (!doc.is_structured()) return true;
    for (const auto& child : doc) {
        if (!child.is_object()) continue;
        const auto upurl = child.find("upurl");
        // Every object child overwrites the address, so the last one decides. An object without a
        // string "upurl" clears it: [{"upurl":"a"},{}] leaves an empty address.
        m_updateUrl = upurl != child.end() && upurl->is_string() ? upurl->get<std::string>() : std::string();
    }
    return true;
}

CGameUpdataDlg* CGameUpdataDlg::create(const char* image, unsigned int x, unsigned int y) {
    return velkor::createNode<CGameUpdataDlg>(image, x, y);
}

std::string CGameUpdataDlg::versionPath(const char* model, unsigned version) {
    // The test is case-sensitive and a null model counts as an iPhone. For example, "iPad7,3" with
    // version 123 gives "/api/version?kind=ipad&cversion=123".
    const char* kind = model && std::strncmp(model, "iPad", 4) == 0 ? "ipad" : "iphone";
    return std::string("/api/version?kind=") + kind + "&cversion=" + std::to_string(version);
}

bool CGameUpdataDlg::initContent() {
    velkor::CGameMenuHelper menu;
    menu.addItem(kOkButton, this, menu_selector(CGameUpdataDlg::onOk),
                 ccp(0, velkor::CGameAdapt::getInstance()->getExtraHeight() / 2));
    menu.createMenu(this);

    char model[256] = {};
    getDeviceModel(model);
    m_reader.setDlg(this);
    m_reader.setUrl(velkor::webServiceUrl(versionPath(model, getAppVersion(nullptr))).c_str());
    // The busy lock is taken only when the request really started, because update releases it only
    // for a running request.
    m_running = m_reader.getPageEx();
    if (m_running) {
        CTaskEvent busy(kEventBusyLock);
        busy.pushData(gameScene::getCurrentScene());
        CTaskManage::sendEvent(busy);
    }
    scheduleUpdate();
    return true;
}

void CGameUpdataDlg::update(float) {
    if (!m_running) return;
    const int r = m_reader.updata();
    // A positive result means the request is still running. Zero ends it quietly and -1 closes the
    // dialog. Any other value only stops the polling.
    if (r > 0) return;
    m_running = false;
    CTaskManage::releaseBusy();
    if (r == -1) {
        // The retain keeps the dialog alive after it leaves its parent, until the failure notice
        // has been raised.
        retain();
        removeFromParentAndCleanup(true);
        if (gameScene* scene = gameScene::getCurrentScene()) scene->onNetError(-1);
        release();
    }
}

void CGameUpdataDlg::onOk(CCObject* sender) {
    // Tag 1 is the OK button's tag.
    if (static_cast<CCNode*>(sender)->getTag() != 1) return;
    gameScene* scene = gameScene::getCurrentScene();
    if (!scene) return;
    const std::string url = m_reader.getUrlString();
    if (url.empty()) {
        if (auto* host = scene->firstChildOf<velkor::CShowMessage>()) host->showMessageBox(kNoAddressText, false);
        return;
    }
    scene->openWebView(url.c_str());
}
