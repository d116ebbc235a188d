#include "DesktopPlatformSdk.h"

#include "CCDirector.h"
#include "CCScene.h"
#include "CCScheduler.h"
#include "login/SystemPanel.h"

using namespace cocos2d;

namespace {

// Under the system's alerts, above the game's dialogs and the busy layer.
constexpr int kPanelPriority = -350;
constexpr int kPanelZ = 9000;

}  // namespace

DesktopPlatformSdk::DesktopPlatformSdk(std::string accountName, std::string token, bool autoSignIn)
    : accountName_(std::move(accountName)), token_(std::move(token)), autoSignIn_(autoSignIn) {}

DesktopPlatformSdk::~DesktopPlatformSdk() {
    CCDirector::sharedDirector()->getScheduler()->unscheduleAllForTarget(this);
    closePanel();
}

void DesktopPlatformSdk::showLoginView() {
    if (autoSignIn_ && !autoSignInUsed_) {
        autoSignInUsed_ = true;
        // The next frame, as the platform's view would answer.
        CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
            schedule_selector(DesktopPlatformSdk::autoSignIn), this, 0, 0, 0, false);
        return;
    }
    showPanel("平台登录", "测试账号：" + accountName_,
              {{"登录", [this] {
                    if (delegate_) delegate_->onLoginDone(token_);
                }}});
}

void DesktopPlatformSdk::autoSignIn(float) {
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(DesktopPlatformSdk::autoSignIn),
                                                                     this);
    if (delegate_) delegate_->onLoginDone(token_);
}

void DesktopPlatformSdk::showAccountCenter() {
    showPanel("账号中心", "测试账号：" + accountName_,
              {{"注销", [this] {
                    if (delegate_) delegate_->onLogout(accountName_);
                }},
               {"关闭", [] {}}});
}

void DesktopPlatformSdk::showPayView(const PlatformPayOrder& order) {
    showPanel("支付", order.subject + "  ￥" + order.fee,
              {{"支付",
                [this] {
                    if (!delegate_) return;
                    delegate_->onBankCardPayResult(0);
                    delegate_->onPayViewClosed();
                }},
               {"取消", [this] {
                    if (delegate_) delegate_->onPayViewClosed();
                }}});
}

void DesktopPlatformSdk::showPanel(const std::string& title, const std::string& text, std::vector<Button> buttons) {
    closePanel();
    CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
    if (!scene) return;
    buttons_ = std::move(buttons);
    std::vector<std::string> captions;
    for (const Button& b : buttons_) captions.push_back(b.caption);
    CSystemPanel* panel = CSystemPanel::create(title, text, captions, kPanelPriority, [this](int index) {
        if (index < 0 || static_cast<size_t>(index) >= buttons_.size()) return;
        // The view goes before its button acts: the action may open the next one.
        const std::function<void()> action = buttons_[static_cast<size_t>(index)].action;
        closePanel();
        action();
    });
    if (!panel) return;
    scene->addChild(panel, kPanelZ);
    panel->retain();
    panel_ = panel;
}

void DesktopPlatformSdk::closePanel() {
    if (!panel_) return;
    panel_->removeFromParentAndCleanup(true);
    panel_->release();
    panel_ = nullptr;
}

bool DesktopPlatformSdk::press(const std::string& caption) { return panel_ && panel_->press(caption); }
