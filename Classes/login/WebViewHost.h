#ifndef VELKOR_LOGIN_WEBVIEWHOST_H
#define VELKOR_LOGIN_WEBVIEWHOST_H

// The platform's web view as the web-view layer drives it: open a page for
// a purpose, run a script in it, close it; it reports navigations to the
// game's own addresses (the "velkorapp:" sign-in return and the
// "hackclosewindowframe:" close request) with the address of the page's
// main frame, finished and failed loads. The view never loads those
// addresses itself. Reports are delivered from `poll`, on the main thread.
//
// The shell installs the device's view (on the desktop a WebKit helper
// process, or the system browser, which reports nothing and so cannot hand
// a sign-in back); tests install a fake. Without one no page opens.

#include <string>

class WebViewListener {
public:
    virtual ~WebViewListener() = default;
    virtual void onNavigationRequest(const std::string& url, const std::string& mainFrameUrl) = 0;
    virtual void onFinished() = 0;
    // Load failures; a cancelled load (-999) is not reported.
    virtual void onFailed(int code) = 0;
    // The player closed the view from outside the game (its window).
    virtual void onClosedByPlayer() = 0;
};

class WebViewHost {
public:
    virtual ~WebViewHost() = default;

    // Not owned; null removes it.
    static void install(WebViewHost* host);
    static WebViewHost* get();

    // False when no view could be opened.
    virtual bool open(const std::string& url, WebViewListener* listener) = 0;
    virtual void close() = 0;
    virtual void runScript(const std::string& script) = 0;
    // Whether a page can hand a sign-in back to the game.
    virtual bool canReturnSignIn() const = 0;
    virtual void poll() = 0;
};

#endif
