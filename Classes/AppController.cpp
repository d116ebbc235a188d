/*
 * Turns what the platform host reports into engine calls, and keeps the one controller the rest of
 * the process reaches through instance(). The pointer is published by launch, not by the
 * constructor, and the destructor withdraws it only while it still names this object. A push token
 * description is reduced to its bare characters, stored in the native settings and logged only in
 * masked form. A URL that is handed back goes to the registered handlers in order until one of
 * them accepts it.
 */
#include "AppController.h"

#include "CCApplication.h"
#include "CCDirector.h"
#include "CCTextureCache.h"
#include "CCUserDefault.h"
#include "data/ClientSettings.h"
#include "framework/SpriteManage.h"
#include "login/CSDKHelper.h"
#include "login/DeviceIdentity.h"
#include "login/RootViewController.h"
#include "tcpengine/util/log.h"

namespace {
// Set only by launch, so instance() returns null between construction and launch.
AppController* s_instance = nullptr;
}  // namespace

AppController::AppController() : m_viewController(std::make_unique<RootViewController>()) {}

AppController::~AppController() {
    // Only the registered controller clears the pointer; destroying any other controller leaves it
    // pointing at the one that launched.
    if (s_instance == this) s_instance = nullptr;
}

AppController* AppController::instance() { return s_instance; }

// Drops every '<', '>' and space and keeps the rest in order: "<ab12 cd34>" becomes "ab12cd34"; an
// empty description gives an empty text.
std::string AppController::tokenText(const std::string& description) {
    std::string text;
    for (char c : description)
        if (c != '<' && c != '>' && c != ' ') text += c;
    return text;
}

void AppController::launch() {
    s_instance = this;
    const std::string& pushToken = ClientSettings::current().pushToken;
    // A stored token is re-registered at launch; an empty one skips registration and leaves
    // "deviceToken" as it was.
    if (!pushToken.empty()) didRegisterForRemoteNotifications(pushToken);
    CSDKHelper::getInstance()->setLoginFlag(false);
}

void AppController::afterEngineStart() {
    CSDKHelper* helper = CSDKHelper::getInstance();
    helper->setSnsType(CSDKHelper::kPlatformSnsType);
    cocos2d::CCUserDefault* defaults = cocos2d::CCUserDefault::sharedUserDefault();
    // Flushed at once so the value is on disk before the first frame.
    defaults->setIntegerForKey("lastLoginState", 3);
    defaults->flush();
    helper->setLoginFlag(false);
}

void AppController::willResignActive() { cocos2d::CCDirector::sharedDirector()->pause(); }
void AppController::didBecomeActive() { cocos2d::CCDirector::sharedDirector()->resume(); }

void AppController::didEnterBackground() {
    if (auto* app = cocos2d::CCApplication::sharedApplication()) app->applicationDidEnterBackground();
}

void AppController::willEnterForeground() {
    if (auto* app = cocos2d::CCApplication::sharedApplication()) app->applicationWillEnterForeground();
}

void AppController::didReceiveMemoryWarning() {
    cocos2d::CCDirector::sharedDirector()->purgeCachedData();
    cocos2d::CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    CSpriteManage::purgeTextures();
}

void AppController::didRegisterForRemoteNotifications(const std::string& tokenDescription) {
    const std::string text = tokenText(tokenDescription);
    IosGetNSUserDefault::setStringAndKeyInNSUserDefault("deviceToken", text.c_str());
    LOGD("My token is: %s", maskSecret(tokenDescription).c_str());
    LOGD("My result is: %s", maskSecret(text).c_str());
}

bool AppController::handleOpenURL(const std::string& url) {
    bool accepted = false;
    // The first handler that returns true ends the search; with no handlers the URL is refused and
    // false is returned.
    for (const UrlHandler& handler : m_urlHandlers) {
        accepted = handler(url);
        if (accepted) break;
    }
    LOGD("url handed back, isSuc %d", accepted ? 1 : 0);
    return accepted;
}
