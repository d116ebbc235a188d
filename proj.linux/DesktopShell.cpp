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
    // /proc/self/exe resolves to the running binary, so the helper is looked for in the same
    // folder; on any error the path is empty, which DesktopWebView treats as having no helper and
    // falls back to the browser.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : (exe.parent_path() / "velkor-webview").string();
}

void printLine(const std::string& line) {
    std::printf("%s\n", line.c_str());
    // Flushed per line so a program reading the client's output through a pipe sees each scene
    // line at once.
    std::fflush(stdout);
}

std::string privateDataFolder() {
    const std::string data = cocos2d::CCFileUtils::sharedFileUtils()->getWritablePath();
    // The folder is made private inside m_data's initialiser; m_data is declared before the
    // identity and the web view, so it is ready before either is built.
    DesktopDeviceIdentity::makePrivateFolder(data);
    return data;
}

}  // namespace

DesktopShell::DesktopShell(const ClientSettings& settings, int exitScene)
    : m_data(privateDataFolder()),
      m_identity(m_data, settings.deviceModel, settings.appVersion),
      m_sdk(settings.testAccountName, settings.testAccountToken, settings.autoSignIn || settings.autoEnter),
      m_webView(helperPath(), m_data + "cookies/"),
      m_host(m_controller),
      m_autoPlay(settings.autoEnter, exitScene, printLine, [] { cocos2d::CCDirector::sharedDirector()->end(); }) {
    DeviceIdentity::install(&m_identity);
    PlatformSdk::install(&m_sdk);
    WebViewHost::install(&m_webView);
    MoviePlayerBackend::install(&m_movies);
    velkor::installCardDialogs();
    velkor::installCardContents();
}

DesktopShell::~DesktopShell() {
    // The slots are emptied in the reverse of the constructor's order, before the members they
    // point at are destroyed.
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
    m_host.attach();
    m_controller.launch();
    // The hook is set before start or run hands control to m_app, so the engine's start-up can
    // call it.
    m_app.setStartedHook([this] {
        m_controller.afterEngineStart();
        m_autoPlay.start();
    });
}

bool DesktopShell::start() {
    launch();
    return m_app.applicationDidFinishLaunching();
}

int DesktopShell::run() {
    launch();
    return m_app.run();
}
