#ifndef VELKOR_APPCONTROLLER_H
#define VELKOR_APPCONTROLLER_H

// The application controller: turns what the platform host reports (launch,
// focus, minimise and restore, low memory, a push token, a URL handed back)
// into calls on the engine, the session and the running scene.
//
// The host (on the desktop the SDL run loop) creates one controller, calls
// `launch` and then runs the engine application; the engine's start-up runs
// `afterEngineStart` before the first frame.
//
//   focus lost / gained     director paused / resumed
//   minimised / restored    the engine application's background / foreground
//   low memory              cached data and unused textures purged

#include <functional>
#include <memory>
#include <string>
#include <vector>

class RootViewController;

class AppController {
public:
    // A social SDK's hand-back handler: true when it took the URL.
    using UrlHandler = std::function<bool(const std::string& url)>;

    AppController();
    ~AppController();

    // The controller of this process; null before one was made.
    static AppController* instance();
    RootViewController* viewController() { return m_viewController.get(); }

    // Launch before the engine runs: the push registration (a token from the
    // settings), and the platform sign-in flag cleared.
    void launch();
    // Launch after the engine's start-up: the platform's social kind (104),
    // "lastLoginState" 3, the sign-in flag cleared again.
    void afterEngineStart();

    void willResignActive();
    void didBecomeActive();
    void didEnterBackground();
    void willEnterForeground();
    void didReceiveMemoryWarning();
    // The token's description as the platform gives it ("<ab12 cd34>"); the
    // native settings keep its bare digits under "deviceToken".
    void didRegisterForRemoteNotifications(const std::string& tokenDescription);
    bool handleOpenURL(const std::string& url);
    // The social SDKs' handlers, asked in order; the desktop has none.
    std::vector<UrlHandler>& urlHandlers() { return m_urlHandlers; }

    // The bare token digits of a token description.
    static std::string tokenText(const std::string& description);

private:
    std::unique_ptr<RootViewController> m_viewController;
    std::vector<UrlHandler> m_urlHandlers;
};

#endif
