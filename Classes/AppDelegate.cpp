/*
 * The engine application that starts the network session, the log, the texture key, the view and
 * the sign-in scene, and that carries the session through backgrounding. Its constructor installs
 * one function-local shell services object as the process-wide platform services, and the
 * destructor removes it only while it is still the installed one. Start-up stops early when
 * network initialisation fails. The started hook runs last, after the sign-in scene and the keypad
 * delegate are in place. Coming back to the foreground restarts the network engine either directly
 * through the session or through the current scene's beginRequest, depending on the scene.
 */
#include "AppDelegate.h"

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "data/ClientSettings.h"
#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "data/ToLua.h"
#include "framework/GameAdapt.h"
#include "framework/ModalLayer.h"
#include "gamescene.h"
#include "login/CSDKHelper.h"
#include "login/DeviceIdentity.h"
#include "login/LoginScene.h"
#include "tcpengine/PlatformServices.h"
#include "tcpengine/session.h"
#include "tcpengine/util/log.h"
#include "textures/ZipUtils.h"

USING_NS_CC;

namespace {

// The network core's view of the shell: the engine's user defaults and
// folders, the application version, and the handshake's channel (the last
// sign-in type), read when the handshake is built.
class ShellPlatformServices : public velkor::EnginePlatformServices {
public:
    ShellPlatformServices() : EnginePlatformServices(0, 0) {}
    // Both values are read again on each call, so a later change to the version or the sign-in
    // type shows up in the next handshake.
    int appVersion() override { return static_cast<int>(getAppVersion(nullptr)); }
    int lastLoginType() override { return CSDKHelper::getInstance()->getLastLoginType(); }
};

ShellPlatformServices& shellServices() {
    // Built on first use and kept for the whole process, so the constructor and the destructor
    // compare against the same address.
    static ShellPlatformServices services;
    return services;
}


}  // namespace

AppDelegate::AppDelegate() { velkor::PlatformServices::install(&shellServices()); }

AppDelegate::~AppDelegate() {
    // Uninstalls only its own services, so a replacement installed by other code stays in place.
    if (velkor::PlatformServices::get() == &shellServices()) velkor::PlatformServices::install(nullptr);
}

bool AppDelegate::applicationDidFinishLaunching() {
    // A failed network start returns false before the log, view or scene exist.
    if (Session::getInstance()->snInitNet() == -1) return false;
    const std::string data = CCFileUtils::sharedFileUtils()->getWritablePath();
    // The log is opened in the engine's writable folder, the same folder that the announcement
    // below reports.
    log_init(LOG_DEBUG, data.c_str());
    // Where this run keeps its files, in the log and on the terminal that started it.
    const std::string started = "velkor " + ClientSettings::current().appVersion + " started; data folder " + data +
                                ", log file " + log_day_file(std::time(nullptr));
    LOGN("%s", started.c_str());
    std::printf("%s\n", started.c_str());
    std::fflush(stdout);
    const auto& key = ClientSettings::current().texturePackKey;
    // The first four elements of the settings key are passed. It is set before the sign-in scene
    // runs, so textures that scene loads can use it.
    ZipUtils::ccSetPvrEncryptionKey(key[0], key[1], key[2], key[3]);

    CCDirector* director = CCDirector::sharedDirector();
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    director->setOpenGLView(view);
    velkor::CGameAdapt* adapt = velkor::CGameAdapt::getInstance();
    adapt->init();
    // The design size and fit mode are read only after adapt->init() has filled them.
    view->setDesignResolutionSize(adapt->getDesignSize().width, adapt->getDesignSize().height, adapt->getFitMode());
    // Replaces the whole search path list with the one folder.
    CCFileUtils::sharedFileUtils()->setSearchPaths({"iphone"});
    director->setAnimationInterval(1.0 / 60);
    CModalLayer::install();

    LoginScene::runLoginScene();
    LOGD("==================== game start ====================");
    // The delegate is allocated here and handed to the dispatcher; this function keeps no pointer
    // to it.
    director->getKeypadDispatcher()->addDelegate(new MyKeypadDelegate());
    // Runs only when a hook was set, and after the sign-in scene is already running.
    if (m_started) m_started();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    // Frames stop before the connection and the scene are told, so no frame runs in between.
    CCDirector::sharedDirector()->stopAnimation();
    // The connection goes; the request awaiting its reply is sent again
    // after the handshake of the return.
    Session::getInstance()->snForgetConnection();
    if (gameScene* scene = gameScene::getCurrentScene()) {
        scene->onResumeScene(true);
        scene->setEnterBackground(true);
        scene->removeNewGuide();
        scene->pauseBackgroundMusic();
        scene->pauseAllEffects();
        // A team scene also finishes its card selection when it goes to the background.
        if (scene->getSceneId() == kSceneTeam) scene->onSelectCardDone();
    }
    GameInfo::getInstance()->setReInConnectFlag(false);
    CToLua::getInstance()->onEnterBackground();
}

void AppDelegate::applicationWillEnterForeground() {
    CCDirector::sharedDirector()->startAnimation();
    gameScene* scene = gameScene::getCurrentScene();
    // With no running scene the id is taken as 0.
    const int16_t id = scene ? scene->getSceneId() : 0;
    // Sign-in and nickname scenes restart the session directly; every other scene goes through
    // beginRequest.
    if (id == kSceneLogin || id == kSceneSetNick) Session::getInstance()->snStartNet();
    else gameScene::beginRequest()->snStartNet();
}
