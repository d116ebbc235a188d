/*
 * Drives platform sign-in and payment from one per-frame tick. login shows a splash for
 * kSplashSeconds and then opens the SDK sign-in view; the sign-in token starts a token exchange
 * with the web service, and paygoods starts an order request whose reply opens the payment view.
 * The controller acts as the SDK delegate, and tick polls the splash countdown, both requests and
 * the pending reloads, unscheduling itself once none is left.
 */
#include "login/RootViewController.h"

#include <nlohmann/json.hpp>

#include <cstdio>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "CCSprite.h"
#include "data/ClientSettings.h"
#include "data/GameInfo.h"
#include "framework/FloatingMessage.h"
#include "framework/ShowMessage.h"
#include "framework/SpriteManage.h"
#include "gamescene.h"
#include "login/CSDKHelper.h"
#include "login/LoginScene.h"
#include "taskmanage/TaskManage.h"
#include "tcpengine/http/GameNetwork.h"
#include "tcpengine/http/WebService.h"
#include "tcpengine/session.h"
#include "tcpengine/util/log.h"

using namespace cocos2d;

namespace {

// A missing or mistyped item reads as empty.
std::string textItem(const nlohmann::json& doc, const char* key) {
    const auto it = doc.find(key);
    return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A null page, unparsable text (parse returns a discarded value instead of throwing) or a
// non-object all yield a null value, which both callers treat as failure.
nlohmann::json parseObject(const std::string* page) {
    if (!page) return nlohmann::json();
    nlohmann::json doc = nlohmann::json::parse(*page, nullptr, /*allow_exceptions=*/false);
    return doc.is_object() ? doc : nlohmann::json();
}

void showNotice(const char* text) {
    gameScene* scene = gameScene::getCurrentScene();
    if (!scene) return;
    if (auto* host = scene->firstChildOf<velkor::CShowMessage>()) host->showMessageBox(text, false);
}

}  // namespace

// The token exchange's reply: the player's open id and nick name.
class CTokenExchange : public velkor::CGameNetwork {
public:
    CTokenExchange() { setCheckedTransfers(true); }
    bool onGetPage(const std::string* page, int) override {
        const nlohmann::json doc = parseObject(page);
        if (!doc.is_object()) return false;
        openId = textItem(doc, "openid");
        nick = textItem(doc, "nick");
        return true;
    }
    std::string openId, nick;
};

// The payment order: its id and its price.
class COrderRequest : public velkor::CGameNetwork {
public:
    COrderRequest() { setCheckedTransfers(true); }
    bool onGetPage(const std::string* page, int) override {
        const nlohmann::json doc = parseObject(page);
        if (!doc.is_object()) return false;
        orderId = textItem(doc, "orderid");
        const auto price = doc.find("price");
        // A missing or non-numeric price reads as 0, later the fee "0.00".
        this->price = price != doc.end() && price->is_number() ? price->get<float>() : 0.0f;
        return true;
    }
    std::string subject;
    std::string orderId;
    float price = 0;
    int serverId = 0;
};

RootViewController::RootViewController() = default;

// Unscheduling keeps the scheduler from calling tick on a destroyed object; the splash was
// retained in login.
RootViewController::~RootViewController() {
    CCDirector::sharedDirector()->getScheduler()->unscheduleAllForTarget(this);
    if (m_splash) m_splash->release();
}

// Matches the exact window size, so 750 by 1334 gives iPhone6; any unlisted size falls back to
// iPhone5.
const char* RootViewController::splashName(float width, float height) {
    struct Splash {
        float w, h;
        const char* name;
    };
    static constexpr Splash kSplashes[] = {
        {768, 1024, "iPad1-2"}, {1536, 2048, "iPad3"}, {640, 960, "iPhone4"},
        {1242, 2208, "iPhone6+"}, {750, 1334, "iPhone6"},
    };
    for (const Splash& s : kSplashes)
        if (s.w == width && s.h == height) return s.name;
    return "iPhone5";
}

// Schedules tick every frame only if it is not already, so each starter may call it freely.
void RootViewController::ensureTicking() {
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    if (!scheduler->isScheduled(schedule_selector(RootViewController::tick), this))
        scheduler->scheduleSelector(schedule_selector(RootViewController::tick), this, 0, false);
}

void RootViewController::login() {
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    const std::string picture = std::string(splashName(win.width, win.height)) + ".png";
    // An earlier splash goes first; the new one is retained because the controller removes it
    // itself later.
    dropSplash();
    if (CCSprite* sprite = CSpriteManage::createSprite(picture.c_str())) {
        sprite->setPosition(ccp(win.width / 2, win.height / 2));
        if (CCScene* running = CCDirector::sharedDirector()->getRunningScene()) running->addChild(sprite, 1000);
        sprite->retain();
        m_splash = sprite;
    }
    m_splashLeft = kSplashSeconds;
    ensureTicking();
}

void RootViewController::dropSplash() {
    if (!m_splash) return;
    m_splash->removeFromParentAndCleanup(true);
    m_splash->release();
    m_splash = nullptr;
}

void RootViewController::loginShowView() {
    // -1 stops the countdown so tick does not open the view again.
    m_splashLeft = -1;
    dropSplash();
    PlatformSdk* sdk = PlatformSdk::get();
    if (!sdk) return;
    sdk->setDelegate(this);
    sdk->setLoginOption(1);
    sdk->showLoginView();
}

void RootViewController::showGameCenter() {
    if (PlatformSdk* sdk = PlatformSdk::get()) {
        sdk->setDelegate(this);
        sdk->showAccountCenter();
    }
}

void RootViewController::onLoginDone(const std::string& token) {
    LOGD("platform sign-in token: %s", maskSecret(token).c_str());
    const std::string url = velkor::webServiceUrl("/kuaiyong/oauth?token=" + velkor::urlEncode(token));
    LOGD("token exchange with the web service");
    m_token = std::make_unique<CTokenExchange>();
    m_token->setUrl(url.c_str());
    m_token->getPageEx();
    gameScene::beginRequest();
    ensureTicking();
}

void RootViewController::finishTokenExchange(int result) {
    // Taking the request out leaves m_token null, so tick stops polling it; a nonzero result,
    // empty open id or one the helper refuses all count as failure, and releaseBusy balances
    // beginRequest.
    std::unique_ptr<CTokenExchange> done = std::move(m_token);
    CTaskManage::releaseBusy();
    CSDKHelper* helper = CSDKHelper::getInstance();
    if (result != 0 || done->openId.empty() || !helper->setOpenId(done->openId)) {
        LOGE("token exchange failed (open id %s)", maskSecret(done->openId).c_str());
        signInFailed();
        return;
    }
    helper->setNickName(done->nick);
    LOGD("platform account %s signed in", maskSecret(done->openId).c_str());
    helper->setLoginFlag(true);
}

void RootViewController::signInFailed() {
    CSDKHelper::getInstance()->clearSignIn();
    showNotice(kSignInFailedText);
    loginShowView();
}

void RootViewController::onLogout(const std::string& accountId) {
    LOGD("用户点击了注销按钮");
    LOGD("guid %s", maskSecret(accountId).c_str());
    gameScene::signOut();
    CSDKHelper::getInstance()->clearSignIn();
    LoginScene::backToLogin(false);
}

void RootViewController::paygoods(int serverId, int goodsId, int playerIdx, const std::string& subject) {
    char path[128];
    // Only one order is polled at a time; a new call replaces any pending one.
    std::snprintf(path, sizeof path, "/kuaiyong/index?sid=%d&gid=%d&idx=%d", serverId, goodsId, playerIdx);
    LOGD("order: %s", path);
    m_order = std::make_unique<COrderRequest>();
    m_order->subject = subject;
    m_order->serverId = serverId;
    m_order->setUrl(velkor::webServiceUrl(path).c_str());
    m_order->getPageEx();
    gameScene::beginRequest();
    ensureTicking();
}

void RootViewController::finishOrder(int result) {
    std::unique_ptr<COrderRequest> done = std::move(m_order);
    CTaskManage::releaseBusy();
    if (result != 0) {
        LOGE("the order failed or could not be read; no payment view");
        return;
    }
    char fee[32];
    // Two decimals, so 6 becomes "6.00"; game server and user id are sent empty.
    std::snprintf(fee, sizeof fee, "%.2f", done->price);
    const ClientSettings& settings = ClientSettings::current();
    PlatformPayOrder order{done->orderId, fee, settings.platformGameId, "", done->subject,
                           settings.platformSigningKey, "", "velkorapp"};
    if (PlatformSdk* sdk = PlatformSdk::get()) {
        sdk->setDelegate(this);
        sdk->showPayView(order);
    }
    LOGD("order %s fee %s server %d subject %s", maskSecret(done->orderId).c_str(), fee, done->serverId,
         done->subject.c_str());
}

// Bank cards succeed with 0 and the wallet with 1; only success queues a reload.
void RootViewController::onBankCardPayResult(int result) {
    if (result == 0) scheduleReload();
}

void RootViewController::onWalletPayResult(int result) {
    if (result == 1) scheduleReload();
}

void RootViewController::scheduleReload() {
    m_reloads.push_back(kReloadDelay);
    ensureTicking();
}

void RootViewController::change() { gameScene::beginRequest()->snToReLoadPlayerinfo(); }

// updata above 0 means still running; 0 or below finishes the request, where only 0 is success.
void RootViewController::tick(float dt) {
    if (m_splashLeft >= 0) {
        m_splashLeft -= dt;
        if (m_splashLeft <= 0) loginShowView();
    }
    if (m_token) {
        const int r = m_token->updata();
        if (r <= 0) finishTokenExchange(r);
    }
    if (m_order) {
        const int r = m_order->updata();
        if (r <= 0) finishOrder(r);
    }
    int due = 0;
    // Every countdown reaching 0 this tick is removed and counted, then change runs once for each.
    for (auto it = m_reloads.begin(); it != m_reloads.end();) {
        *it -= dt;
        if (*it <= 0) {
            ++due;
            it = m_reloads.erase(it);
        } else {
            ++it;
        }
    }
    for (int i = 0; i < due; ++i) change();
    if (m_splashLeft < 0 && !m_token && !m_order && m_reloads.empty())
        CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(RootViewController::tick),
                                                                          this);
}
