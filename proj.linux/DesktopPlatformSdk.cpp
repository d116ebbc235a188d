#include "DesktopPlatformSdk.h"

#include "CCDirector.h"
#include "CCLabelTTF.h"
#include "CCLayer.h"
#include "CCMenu.h"
#include "CCMenuItem.h"
#include "CCScene.h"
#include "CCScheduler.h"
#include "CCTouchDispatcher.h"
#include "framework/CreateNode.h"
#include "framework/UIConstants.h"

using namespace cocos2d;

namespace {

constexpr int kPanelPriority = -350;
constexpr int kPanelZ = 9000;

// A dimmed screen that takes every touch under the panel.
class CPanelBack : public CCLayerColor {
public:
    static CPanelBack* create() {
        return velkor::createNodeWith<CPanelBack>([](CPanelBack* back) {
            const CCSize win = CCDirector::sharedDirector()->getWinSize();
            if (!back->initWithColor(ccc4(0, 0, 0, 140), win.width, win.height)) return false;
            back->setTouchEnabled(true);
            return true;
        });
    }
    void registerWithTouchDispatcher() override {
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kPanelPriority, true);
    }
    bool ccTouchBegan(CCTouch*, CCEvent*) override { return true; }
};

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
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    CPanelBack* back = CPanelBack::create();
    CCLayerColor* frame = CCLayerColor::create(ccc4(30, 36, 48, 245), 460, 240);
    frame->setPosition(ccp(win.width / 2 - 230, win.height / 2 - 120));
    back->addChild(frame);
    CCLabelTTF* titleLabel = CCLabelTTF::create(title.c_str(), kDefaultFont, 26);
    titleLabel->setPosition(ccp(230, 205));
    frame->addChild(titleLabel);
    CCLabelTTF* textLabel = CCLabelTTF::create(text.c_str(), kDefaultFont, 22);
    textLabel->setPosition(ccp(230, 135));
    frame->addChild(textLabel);
    CCMenu* menu = CCMenu::create();
    menu->setTouchPriority(kPanelPriority - 1);
    menu->setPosition(ccp(0, 0));
    buttons_ = std::move(buttons);
    for (size_t i = 0; i < buttons_.size(); ++i) {
        CCMenuItemLabel* item = CCMenuItemLabel::create(CCLabelTTF::create(buttons_[i].caption.c_str(), kDefaultFont, 26),
                                                        this, menu_selector(DesktopPlatformSdk::onButton));
        item->setTag(static_cast<int>(i));
        item->setPosition(ccp(460.0f * (i + 1) / (buttons_.size() + 1), 45));
        menu->addChild(item);
    }
    frame->addChild(menu);
    scene->addChild(back, kPanelZ);
    back->retain();
    panel_ = back;
}

void DesktopPlatformSdk::closePanel() {
    if (!panel_) return;
    panel_->removeFromParentAndCleanup(true);
    panel_->release();
    panel_ = nullptr;
}

void DesktopPlatformSdk::onButton(CCObject* sender) {
    const size_t index = static_cast<size_t>(static_cast<CCNode*>(sender)->getTag());
    if (index >= buttons_.size()) return;
    const std::function<void()> action = buttons_[index].action;
    closePanel();
    action();
}

bool DesktopPlatformSdk::press(const std::string& caption) {
    for (size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i].caption != caption || !panel_) continue;
        const std::function<void()> action = buttons_[i].action;
        closePanel();
        action();
        return true;
    }
    return false;
}
