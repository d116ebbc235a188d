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
        this->price = price != doc.end() && price->is_number() ? price->get<float>() : 0.0f;
        return true;
    }
    std::string subject;
    std::string orderId;
    float price = 0;
    int serverId = 0;
};

RootViewController::RootViewController() = default;

RootViewController::~RootViewController() {
    CCDirector::sharedDirector()->getScheduler()->unscheduleAllForTarget(this);
    if (splash_) splash_->release();
}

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

void RootViewController::ensureTicking() {
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    if (!scheduler->isScheduled(schedule_selector(RootViewController::tick), this))
        scheduler->scheduleSelector(schedule_selector(RootViewController::tick), this, 0, false);
}

void RootViewController::login() {
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    const std::string picture = std::string(splashName(win.width, win.height)) + ".png";
    dropSplash();
    if (CCSprite* sprite = CSpriteManage::createSprite(picture.c_str())) {
        sprite->setPosition(ccp(win.width / 2, win.height / 2));
        if (CCScene* running = CCDirector::sharedDirector()->getRunningScene()) running->addChild(sprite, 1000);
        sprite->retain();
        splash_ = sprite;
    }
    splashLeft_ = kSplashSeconds;
    ensureTicking();
}

void RootViewController::dropSplash() {
    if (!splash_) return;
    splash_->removeFromParentAndCleanup(true);
    splash_->release();
    splash_ = nullptr;
}

void RootViewController::loginShowView() {
    splashLeft_ = -1;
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
    token_ = std::make_unique<CTokenExchange>();
    token_->setUrl(url.c_str());
    token_->getPageEx();
    gameScene::beginRequest();
    ensureTicking();
}

void RootViewController::finishTokenExchange(int result) {
    std::unique_ptr<CTokenExchange> done = std::move(token_);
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
    std::snprintf(path, sizeof path, "/kuaiyong/index?sid=%d&gid=%d&idx=%d", serverId, goodsId, playerIdx);
    LOGD("order: %s", path);
    order_ = std::make_unique<COrderRequest>();
    order_->subject = subject;
    order_->serverId = serverId;
    order_->setUrl(velkor::webServiceUrl(path).c_str());
    order_->getPageEx();
    gameScene::beginRequest();
    ensureTicking();
}

void RootViewController::finishOrder(int result) {
    std::unique_ptr<COrderRequest> done = std::move(order_);
    CTaskManage::releaseBusy();
    if (result != 0) {
        LOGE("the order failed or could not be read; no payment view");
        return;
    }
    char fee[32];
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

void RootViewController::onBankCardPayResult(int result) {
    if (result == 0) scheduleReload();
}

void RootViewController::onWalletPayResult(int result) {
    if (result == 1) scheduleReload();
}

void RootViewController::scheduleReload() {
    reloads_.push_back(kReloadDelay);
    ensureTicking();
}

void RootViewController::change() { gameScene::beginRequest()->snToReLoadPlayerinfo(); }

void RootViewController::tick(float dt) {
    if (splashLeft_ >= 0) {
        splashLeft_ -= dt;
        if (splashLeft_ <= 0) loginShowView();
    }
    if (token_) {
        const int r = token_->updata();
        if (r <= 0) finishTokenExchange(r);
    }
    if (order_) {
        const int r = order_->updata();
        if (r <= 0) finishOrder(r);
    }
    int due = 0;
    for (auto it = reloads_.begin(); it != reloads_.end();) {
        *it -= dt;
        if (*it <= 0) {
            ++due;
            it = reloads_.erase(it);
        } else {
            ++it;
        }
    }
    for (int i = 0; i < due; ++i) change();
    if (splashLeft_ < 0 && !token_ && !order_ && reloads_.empty())
        CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(RootViewController::tick),
                                                                          this);
}
