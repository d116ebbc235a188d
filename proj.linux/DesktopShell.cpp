#include "DesktopShell.h"

#include <cstdio>
#include <filesystem>

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "cards/CardContents.h"
#include "cards/CardDialogLinks.h"

namespace {

// The web-view helper program sits beside the client.
std::string helperPath() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : (exe.parent_path() / "velkor-webview").string();
}

void printLine(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

std::string privateDataFolder() {
    const std::string data = cocos2d::CCFileUtils::sharedFileUtils()->getWritablePath();
    DesktopDeviceIdentity::makePrivateFolder(data);
    return data;
}

}  // namespace

DesktopShell::DesktopShell(const ClientSettings& settings, int exitScene)
    : data_(privateDataFolder()),
      identity_(data_, settings.deviceModel, settings.appVersion),
      sdk_(settings.testAccountName, settings.testAccountToken, settings.autoSignIn || settings.autoEnter),
      webView_(helperPath(), data_ + "cookies/"),
      host_(controller_),
      autoPlay_(settings.autoEnter, exitScene, printLine, [] { cocos2d::CCDirector::sharedDirector()->end(); }) {
    DeviceIdentity::install(&identity_);
    PlatformSdk::install(&sdk_);
    WebViewHost::install(&webView_);
    MoviePlayerBackend::install(&movies_);
    velkor::installCardDialogs();
    velkor::installCardContents();
}

DesktopShell::~DesktopShell() {
    velkor::CCardDialogs::install(nullptr);
    MoviePlayerBackend::install(nullptr);
    WebViewHost::install(nullptr);
    PlatformSdk::install(nullptr);
    DeviceIdentity::install(nullptr);
}

void DesktopShell::launch() {
    cocos2d::CCEGLView* view = cocos2d::CCEGLView::sharedOpenGLView();
    view->setViewName("Velkor");
    view->setFrameSize(640, 960);
    host_.attach();
    controller_.launch();
    app_.setStartedHook([this] {
        controller_.afterEngineStart();
        autoPlay_.start();
    });
}

bool DesktopShell::start() {
    launch();
    return app_.applicationDidFinishLaunching();
}

int DesktopShell::run() {
    launch();
    return app_.run();
}
