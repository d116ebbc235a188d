#ifndef VELKOR_LOGIN_WEBVIEWLAYER_H
#define VELKOR_LOGIN_WEBVIEWLAYER_H

// The one web page over the game: the layer draws the title bar with its
// close button and title (kind 1 scene pages, 2 recharge pages, 3 the
// sign-in scene's update page); its bridge drives the platform's web view.
// Only one is open at a time: `create` answers null while another is.
//
// Closing (the close button, a page's window.close(), a counted sign-in):
// the view and the layer go, the running scene hears onWebViewClosed, and
// when the scene's onLoginBack answers true the program ends. A layer that
// leaves the scene any other way ends its bridge too, so the next page can
// open.
//
// The sign-in return "velkorapp:openid:ID[:nick:NAME]" (NAME
// percent-encoded UTF-8) counts only in a view opened for sign-in whose
// main frame is on the configured account host over HTTPS, with an open id
// of 1 to 99 bytes; anywhere else it is ignored.

#include <memory>
#include <string>

#include "CCLayer.h"
#include "login/WebViewHost.h"

class CFMLayerWebView;

// The layer's side of the platform view.
class FMUIWebViewBridge : public WebViewListener {
public:
    // The script that turns a page's window.close() into the close address.
    static const char* const kCloseScript;

    FMUIWebViewBridge(CFMLayerWebView* layer, int purpose) : m_layer(layer), m_purpose(purpose) {}
    bool open(const std::string& url);
    void backClicked();
    void removeWebView();

    void onNavigationRequest(const std::string& url, const std::string& mainFrameUrl) override;
    void onFinished() override;
    void onFailed(int code) override;
    void onClosedByPlayer() override { backClicked(); }

private:
    CFMLayerWebView* m_layer;
    int m_purpose;
    bool m_viewOpen = false;
};

class CFMLayerWebView : public cocos2d::CCLayer {
public:
    enum Purpose { kPurposePage = 0, kPurposeSignIn = 6 };
    static constexpr const char* kSignInFailedText = "账号标识过长，无法登录";

    // Null while another web view is open or when no view can be opened.
    static CFMLayerWebView* create(const char* url, int purpose = kPurposePage);
    // An address on the account site (always HTTPS).
    static std::string accountSiteUrl(const std::string& pathAndQuery);
    // Whether the platform's view can hand a web sign-in back.
    static bool canSignIn();
    static bool isOpen();
    // The return address's open id and nick name; false when the address is
    // no sign-in return (wrong scheme, no id, id over 99 bytes: `tooLong`).
    static bool parseSignInReturn(const std::string& url, std::string& openId, std::string& nick, bool* tooLong);
    // Whether the return address may count from a page at `mainFrameUrl`.
    static bool isAccountSitePage(const std::string& mainFrameUrl);

    ~CFMLayerWebView() override;
    virtual bool init(const char* url, int purpose);
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch*, cocos2d::CCEvent*) override { return false; }
    void update(float dt) override;
    void setTitleType(int kind);

    void onPageLoaded() {}
    void closeWebView();
    void notifyClosed();
    void onWebLogin(const char* openId, const char* nick);
    void onCloseButton(cocos2d::CCObject*);

private:
    void endBridge();
};

#endif
