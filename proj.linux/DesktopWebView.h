#ifndef VELKOR_PLATFORM_DESKTOPWEBVIEW_H
#define VELKOR_PLATFORM_DESKTOPWEBVIEW_H

// The web view on the desktop. With the helper program (velkor-webview,
// built beside the client when WebKitGTK 4.1 is installed) a page opens in
// the helper's window; the two talk over pipes, one line per message:
//   client -> helper   "script\t<js>", "close"
//   helper -> client   "nav\t<url>\t<main-frame url>" (an address of the
//                      game's own schemes; the helper does not load it),
//                      "finished", "failed\t<code>", "closed"
// Tabs and line breaks inside a message's parts are percent-escaped.
// The helper keeps its cookies in "cookies/" of the user's data folder; the
// client keeps that folder 0700 and every file in it 0600 before the helper
// starts and after it ends. Session-only cookies are never written there.
//
// Without the helper the page opens in the system browser (xdg-open), which
// reports nothing back, so no web sign-in can return from it; the browser
// keeps its own cookies, so the client has none to store or clear.
//
// Both are started from an argument vector, never through a shell.

#include <sys/types.h>

#include <string>
#include <vector>

#include "login/WebViewHost.h"

class DesktopWebView : public WebViewHost {
public:
    // `helper`: the helper program's path (empty or missing: browser only);
    // `cookieFolder`: the helper's cookie folder, ending with "/";
    // `browser`: the program (and its first arguments) the address is
    // handed to without the helper.
    DesktopWebView(std::string helper, std::string cookieFolder,
                   std::vector<std::string> browser = {"xdg-open"});
    ~DesktopWebView() override;

    bool open(const std::string& url, WebViewListener* listener) override;
    void close() override;
    void runScript(const std::string& script) override;
    bool canReturnSignIn() const override { return hasHelper(); }
    void poll() override;

    bool hasHelper() const;
    // "a\tb" with tabs, line breaks and "%" in the parts escaped, and back.
    static std::string escapePart(const std::string& part);
    static std::string unescapePart(const std::string& part);

private:
    void send(const std::string& line);
    void handleLine(const std::string& line);
    void stopHelper();
    void narrowCookieFiles() const;
    // The browser launcher hands the page on and ends; it is collected on
    // the next frame so no ended launcher lingers as a zombie.
    void reapLaunchers();

    std::string m_helper;
    std::string m_cookieFolder;
    std::vector<std::string> m_browser;
    WebViewListener* m_listener = nullptr;
    pid_t m_pid = -1;
    std::vector<pid_t> m_launchers;
    int m_toHelper = -1;
    int m_fromHelper = -1;
    std::string m_inbox;
};

#endif
