#include "login/NativeDialog.h"

#include "CCDirector.h"
#include "CCScene.h"
#include "framework/CreateNode.h"
#include "login/SystemPanel.h"
#include "tcpengine/util/log.h"

using namespace cocos2d;

namespace {

// Above every dialog and the busy layer: the alert is the system's.
constexpr int kAlertPriority = -400;
constexpr int kAlertZ = 10000;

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
    // The buttons in the order of their results: 0 cancel, 1 confirm.
    CSystemPanel* view = CSystemPanel::create(title ? title : "", message ? message : "", {"取消", "确认"},
                                              kAlertPriority, [](int index) { AlertDialog::shared()->clicked(index); });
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
    // The alert closes before its result is heard: the listener may open the
    // next one (asking again), which must neither be refused nor closed here.
    DialogNativeInterface* callback = callback_;
    callback_ = nullptr;
    if (CCNode* view = view_) {
        view_ = nullptr;
        view->removeFromParentAndCleanup(true);
        view->release();
    }
    if (callback) callback->onDialogResult(result);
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
    // The alert is answered: leaving the scene later has no alert to close
    // (and must not close one the listener opens now).
    showing_ = false;
    if (listener_ && result == AlertDialog::kDismissed) return;
    if (listener_) {
        if (result == AlertDialog::kConfirm) listener_->onDialogConfirm();
        else if (result == AlertDialog::kCancel) listener_->onDialogCancel();
    }
    removeFromParentAndCleanup(true);
}
