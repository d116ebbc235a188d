#include "login/NativeDialog.h"

#include "CCDirector.h"
#include "CCLabelTTF.h"
#include "CCLayer.h"
#include "CCMenu.h"
#include "CCMenuItem.h"
#include "CCScene.h"
#include "CCTouchDispatcher.h"
#include "framework/CreateNode.h"
#include "framework/UIConstants.h"
#include "tcpengine/util/log.h"

using namespace cocos2d;

namespace {

// Above every dialog and the busy layer: the alert is the system's.
constexpr int kAlertPriority = -400;
constexpr int kAlertZ = 10000;

// The drawn alert: the screen dimmed, a panel with title, message and the
// two buttons; it takes every touch while it shows.
class CAlertView : public CCLayerColor {
public:
    static CAlertView* create(const char* title, const char* message) {
        return velkor::createNodeWith<CAlertView>(&CAlertView::build, title, message);
    }

    void registerWithTouchDispatcher() override {
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kAlertPriority, true);
    }
    bool ccTouchBegan(CCTouch*, CCEvent*) override { return true; }
    void onButton(CCObject* sender) { AlertDialog::shared()->clicked(static_cast<CCNode*>(sender)->getTag()); }

private:
    bool build(const char* title, const char* message) {
        const CCSize win = CCDirector::sharedDirector()->getWinSize();
        if (!initWithColor(ccc4(0, 0, 0, 120), win.width, win.height)) return false;
        setTouchEnabled(true);
        CCLayerColor* panel = CCLayerColor::create(ccc4(40, 40, 48, 240), 440, 220);
        panel->setPosition(ccp(win.width / 2 - 220, win.height / 2 - 110));
        addChild(panel);
        CCLabelTTF* titleLabel = CCLabelTTF::create(title ? title : "", kDefaultFont, 26);
        titleLabel->setPosition(ccp(220, 185));
        panel->addChild(titleLabel);
        CCLabelTTF* text = CCLabelTTF::create(message ? message : "", kDefaultFont, 20, CCSize(400, 90),
                                              kCCTextAlignmentCenter);
        text->setPosition(ccp(220, 120));
        panel->addChild(text);
        struct Button {
            const char* caption;
            int tag;
            float x;
        };
        static constexpr Button kButtons[] = {{"取消", AlertDialog::kCancel, 110}, {"确认", AlertDialog::kConfirm, 330}};
        CCMenu* menu = CCMenu::create();
        menu->setTouchPriority(kAlertPriority - 1);
        menu->setPosition(ccp(0, 0));
        for (const Button& b : kButtons) {
            CCMenuItemLabel* item = CCMenuItemLabel::create(CCLabelTTF::create(b.caption, kDefaultFont, 24), this,
                                                            menu_selector(CAlertView::onButton));
            item->setTag(b.tag);
            item->setPosition(ccp(b.x, 40));
            menu->addChild(item);
        }
        panel->addChild(menu);
        return true;
    }
};

}  // namespace

AlertDialog* AlertDialog::shared() {
    static AlertDialog dialog;
    return &dialog;
}

bool AlertDialog::showDialog(const char* title, const char* message, DialogNativeInterface* callback) {
    if (view_) {
        LOGD("--showDialogTitle-- already has nativedialog");
        return false;
    }
    CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
    CAlertView* view = CAlertView::create(title, message);
    if (!view) return false;
    callback_ = callback;
    view->retain();
    view_ = view;
    if (scene) scene->addChild(view, kAlertZ);
    return true;
}

void AlertDialog::clicked(int index) {
    LOGD("--alertView--clickedButtonAtIndex--: %d", index);
    dialogCallback(index == 1 ? kConfirm : index == 0 ? kCancel : kDismissed);
}

void AlertDialog::dialogCallback(int result) {
    DialogNativeInterface* callback = callback_;
    callback_ = nullptr;
    if (callback) callback->onDialogResult(result);
    if (view_) {
        CCNode* view = view_;
        view_ = nullptr;
        view->removeFromParentAndCleanup(true);
        view->release();
    }
}

void AlertDialog::clearCallback() {
    if (callback_) dialogCallback(kDismissed);
}

NativeDialog* NativeDialog::create(const char* title, const char* message, DialogCallbackInterface* listener) {
    return velkor::createNodeWith<NativeDialog>([&](NativeDialog* dialog) {
        dialog->listener_ = listener;
        return dialog->initDialog(title, message);
    });
}

NativeDialog::~NativeDialog() {
    if (showing_) AlertDialog::shared()->clearCallback();
    showing_ = false;
}

bool NativeDialog::initDialog(const char* title, const char* message) {
    if (!CCNode::init()) return false;
    if (!AlertDialog::shared()->showDialog(title, message, this)) return false;
    showing_ = true;
    return true;
}

void NativeDialog::onDialogResult(int result) {
    if (listener_ && result == AlertDialog::kDismissed) {
        showing_ = false;
        return;
    }
    if (listener_) {
        if (result == AlertDialog::kConfirm) listener_->onDialogConfirm();
        else if (result == AlertDialog::kCancel) listener_->onDialogCancel();
    }
    removeFromParentAndCleanup(true);
}
