#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "AppController.h"
#include "AppDelegate.h"
#include "CCFileUtils.h"
#include "DesktopAppHost.h"
#include "DesktopDeviceIdentity.h"
#include "DesktopMoviePlayer.h"
#include "DesktopPlatformSdk.h"
#include "DesktopWebView.h"
#include "LaunchOptions.h"
#include "cocos2d.h"
#include "data/ClientSettings.h"
#include "framework/SceneLinks.h"
#include "login/LoginLinks.h"

USING_NS_CC;

namespace {

// The helper program sits beside the client.
std::string helperPath() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : (exe.parent_path() / "velkor-webview").string();
}

}  // namespace

int main(int argc, char** argv) {
    // Everything the client writes (user defaults, log, device id, native
    // settings, cookies) is the player's alone.
    ::umask(077);
    LaunchOptions options;
    std::string error;
    ClientSettings& settings = ClientSettings::current();
    if (!options.parse(argc, argv, error) || !options.apply(settings, error)) {
        std::fprintf(stderr, "velkor: %s\n", error.c_str());
        return 2;
    }

    AppDelegate app;
    const std::string data = CCFileUtils::sharedFileUtils()->getWritablePath();
    DesktopDeviceIdentity::makePrivateFolder(data);
    DesktopDeviceIdentity identity(data, settings.deviceModel, settings.appVersion);
    DeviceIdentity::install(&identity);
    DesktopPlatformSdk sdk(settings.testAccountName, settings.testAccountToken, settings.autoSignIn);
    PlatformSdk::install(&sdk);
    DesktopWebView webView(helperPath(), data + "cookies/");
    WebViewHost::install(&webView);
    DesktopMoviePlayer movies;
    MoviePlayerBackend::install(&movies);
    static CLoginLinks links;
    velkor::CSceneLinks::install(&links);

    AppController controller;
    DesktopAppHost host(controller);
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    view->setViewName("Velkor");
    view->setFrameSize(640, 960);
    host.attach();
    controller.launch();
    app.setStartedHook([&controller] { controller.afterEngineStart(); });
    return app.run();
}
