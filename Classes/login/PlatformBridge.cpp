/*
 * Forwards each call to the root view controller looked up through the application controller at
 * call time; without one nothing happens, while pay and showGameCenter still return true.
 */
#include "login/PlatformBridge.h"

#include "AppController.h"
#include "login/RootViewController.h"

namespace {
RootViewController* controller() {
    AppController* app = AppController::instance();
    return app ? app->viewController() : nullptr;
}
}  // namespace

CPlatformBridge* CPlatformBridge::getInstance() {
    static CPlatformBridge bridge;
    return &bridge;
}

bool CPlatformBridge::pay(int serverId, int playerIdx, int goodsId, const char* subject) {
    // A null subject is passed on as empty text.
    if (RootViewController* c = controller()) c->paygoods(serverId, goodsId, playerIdx, subject ? subject : "");
    return true;
}

void CPlatformBridge::login() {
    if (RootViewController* c = controller()) c->login();
}

bool CPlatformBridge::showGameCenter() {
    if (RootViewController* c = controller()) c->showGameCenter();
    return true;
}
