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
    if (m_view) {
        LOGD("--showDialogTitle-- already has nativedialog");
        return false;
    }
    CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
    // The buttons in the order of their results: 0 cancel, 1 confirm.
    CSystemPanel* view = CSystemPanel::create(title ? title : "", message ? message : "", {"取消", "确认"},
                                              kAlertPriority, [](int index) { AlertDialog::shared()->clicked(index); });
    if (!view) return false;
    m_callback = callback;
    view->retain();
    m_view = view;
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
    DialogNativeInterface* callback = m_callback;
    m_callback = nullptr;
    if (CCNode* view = m_view) {
        m_view = nullptr;
        view->removeFromParentAndCleanup(true);
        view->release();
    }
    if (callback) callback->onDialogResult(result);
}

void AlertDialog::clearCallback() {
    if (m_callback) dialogCallback(kDismissed);
}

NativeDialog* NativeDialog::create(const char* title, const char* message, DialogCallbackInterface* listener) {
    return velkor::createNodeWith<NativeDialog>([&](NativeDialog* dialog) {
        dialog->m_listener = listener;
        return dialog->initDialog(title, message);
    });
}

NativeDialog::~NativeDialog() {
    if (m_showing) AlertDialog::shared()->clearCallback();
    m_showing = false;
}

bool NativeDialog::initDialog(const char* title, const char* message) {
    if (!CCNode::init()) return false;
    if (!AlertDialog::shared()->showDialog(title, message, this)) return false;
    m_showing = true;
    return true;
}

void NativeDialog::onDialogResult(int result) {
    // The alert is answered: leaving the scene later has no alert to close
    // (and must not close one the listener opens now).
    m_showing = false;
    if (m_listener && result == AlertDialog::kDismissed) return;
    if (m_listener) {
        if (result == AlertDialog::kConfirm) m_listener->onDialogConfirm();
        else if (result == AlertDialog::kCancel) m_listener->onDialogCancel();
    }
    removeFromParentAndCleanup(true);
}
