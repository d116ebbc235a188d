#include "DesktopShell.h"

#include <filesystem>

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

std::string privateDataFolder() {
    const std::string data = cocos2d::CCFileUtils::sharedFileUtils()->getWritablePath();
    DesktopDeviceIdentity::makePrivateFolder(data);
    return data;
}

}  // namespace

DesktopShell::DesktopShell(const ClientSettings& settings)
    : data_(privateDataFolder()),
      identity_(data_, settings.deviceModel, settings.appVersion),
      sdk_(settings.testAccountName, settings.testAccountToken, settings.autoSignIn),
      webView_(helperPath(), data_ + "cookies/"),
      host_(controller_) {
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
    app_.setStartedHook([this] { controller_.afterEngineStart(); });
}

bool DesktopShell::start() {
    launch();
    return app_.applicationDidFinishLaunching();
}

int DesktopShell::run() {
    launch();
    return app_.run();
}
