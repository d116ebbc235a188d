/*
 * Stands in for the platform SDK's sign-in, account and payment views. It shows a CSystemPanel
 * over the running scene and answers through the installed delegate. Every view goes through
 * showPanel, which closes any earlier panel, keeps each caption's action in m_buttons and retains
 * the new panel. A press closes the panel before running its action, so that action may open the
 * next view. With auto sign-in, the first showLoginView answers on a scheduler tick instead of
 * showing a panel.
 */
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
    : m_accountName(std::move(accountName)), m_token(std::move(token)), m_autoSignIn(autoSignIn) {}

DesktopPlatformSdk::~DesktopPlatformSdk() {
    // The pending autoSignIn selector is removed first so no tick can reach this object after it
    // is gone; then any panel still shown is taken off the scene and released.
    CCDirector::sharedDirector()->getScheduler()->unscheduleAllForTarget(this);
    closePanel();
}

void DesktopPlatformSdk::showLoginView() {
    // m_autoSignInUsed is set on the first pass and never cleared, so only the first call in this
    // object's life skips the panel; every later call shows it.
    if (m_autoSignIn && !m_autoSignInUsed) {
        m_autoSignInUsed = true;
        // The next frame, as the platform's view would answer.
        CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
            schedule_selector(DesktopPlatformSdk::autoSignIn), this, 0, 0, 0, false);
        return;
    }
    showPanel("平台登录", "测试账号：" + m_accountName,
              {{"登录", [this] {
                    if (m_delegate) m_delegate->onLoginDone(m_token);
                }}});
}

void DesktopPlatformSdk::autoSignIn(float) {
    // The selector removes itself on its first run, so the delegate hears one sign-in however the
    // scheduler treats the repeat count.
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(DesktopPlatformSdk::autoSignIn),
                                                                     this);
    if (m_delegate) m_delegate->onLoginDone(m_token);
}

void DesktopPlatformSdk::showAccountCenter() {
    showPanel("账号中心", "测试账号：" + m_accountName,
              {{"注销", [this] {
                    if (m_delegate) m_delegate->onLogout(m_accountName);
                }},
               {"关闭", [] {}}});
}

void DesktopPlatformSdk::showPayView(const PlatformPayOrder& order) {
    showPanel("支付", order.subject + "  ￥" + order.fee,
              {{"支付",
                [this] {
                    if (!m_delegate) return;
                    // The delegate hears the bank-card result 0 first and then the view closing,
                    // always in that order.
                    m_delegate->onBankCardPayResult(0);
                    m_delegate->onPayViewClosed();
                }},
               {"取消", [this] {
                    if (m_delegate) m_delegate->onPayViewClosed();
                }}});
}

void DesktopPlatformSdk::showPanel(const std::string& title, const std::string& text, std::vector<Button> buttons) {
    closePanel();
    CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
    if (!scene) return;
    m_buttons = std::move(buttons);
    std::vector<std::string> captions;
    for (const Button& b : m_buttons) captions.push_back(b.caption);
    CSystemPanel* panel = CSystemPanel::create(title, text, captions, kPanelPriority, [this](int index) {
        // An index outside the stored buttons, negative included, is dropped without closing the
        // panel.
        if (index < 0 || static_cast<size_t>(index) >= m_buttons.size()) return;
        // The view goes before its button acts: the action may open the next one.
        const std::function<void()> action = m_buttons[static_cast<size_t>(index)].action;
        closePanel();
        action();
    });
    if (!panel) return;
    scene->addChild(panel, kPanelZ);
    // The scene holds one reference through addChild and m_panel holds its own; closePanel gives
    // both back.
    panel->retain();
    m_panel = panel;
}

void DesktopPlatformSdk::closePanel() {
    if (!m_panel) return;
    // Removing with cleanup drops the scene's reference and stops the panel's actions; the release
    // then drops this object's reference, and the pointer is cleared so a second call returns
    // early.
    m_panel->removeFromParentAndCleanup(true);
    m_panel->release();
    m_panel = nullptr;
}

// False when no panel is shown, otherwise whatever the panel's own press reports for that caption.
bool DesktopPlatformSdk::press(const std::string& caption) { return m_panel && m_panel->press(caption); }
