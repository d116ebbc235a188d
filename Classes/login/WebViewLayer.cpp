/*
 * Implements the single web page overlay. The layer draws its title bar and close button, creates
 * the bridge and asks the installed host to open the page, then polls the host every frame so the
 * host's reports reach the bridge. The bridge injects the close script after each load and turns
 * the close address into `backClicked`. It passes a sign-in return to the layer only after parsing
 * it and checking the view's purpose and the main frame's address. s_bridge and s_layer are shared
 * by all instances: init sets both together, and endBridge clears both from closeWebView, onExit
 * or the destructor, whichever runs first for the owning layer.
 */
#include "login/WebViewLayer.h"

#include <vector>

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCMenu.h"
#include "CCMenuItem.h"
#include "CCSprite.h"
#include "data/ClientSettings.h"
#include "data/GameInfo.h"
#include "framework/CreateNode.h"
#include "framework/GameAdapt.h"
#include "framework/MenuHelper.h"
#include "framework/NodeRow.h"
#include "framework/ShowMessage.h"
#include "gamescene.h"
#include "login/CSDKHelper.h"
#include "login/DeviceIdentity.h"
#include "tcpengine/util/log.h"

using namespace cocos2d;

namespace {

// The bridge of the open web view; its presence is the single-instance guard.
std::unique_ptr<FMUIWebViewBridge> s_bridge;
// The layer that owns s_bridge. onExit and the destructor compare against it, so only the owning
// layer ends the bridge.
CFMLayerWebView* s_layer = nullptr;

// The title strip over the page, lifted by a tall screen's extra height: the
// bar (stretched to the screen's width), the close button (moved left by
// half the design area's offset) and the title of the page's kind.
constexpr velkor::NodeRow kTitleBar = velkor::imageNode("UI_button_zfb000.png").anchored(0.5f, 0).at(320, 909);
constexpr velkor::NodeRow kCloseButton = velkor::NodeRow{}.anchored(0, 0).at(0, 898);
constexpr velkor::NodeRow kTitle = velkor::imageNode("UI_button_zfb002.png").anchored(0, 0).at(207, 915);

// A cancelled load reports this code; onFailed drops it without a notice.
constexpr int kCancelledLoad = -999;
// Passed to the scene's onThirdPartyLogout together with the open id after a web sign-in.
constexpr int kSignInKind = 1;

// Empty parts are kept: "a::b" gives {"a", "", "b"} and "" gives {""}, so there is always one more
// part than separators.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Answers -1 for a character that is not a hex digit, so percentDecode leaves that escape as
// written.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A '%' is decoded only when two hex digits follow it: "Ann%20B" becomes "Ann B", while "a%2G"
// stays as is. Decoding works bytewise, so multi-byte UTF-8 comes out as its raw bytes.
std::string percentDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() &&
            hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Converting through unsigned char keeps bytes above 127 valid arguments for tolower.
std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Shows nothing when there is no running scene or the scene has no CShowMessage child.
void noticeOnRunningScene(const char* text) {
    gameScene* scene = gameScene::getCurrentScene();
    if (auto* host = scene ? scene->firstChildOf<velkor::CShowMessage>() : nullptr) host->showMessageBox(text, false);
}

}  // namespace

const char* const FMUIWebViewBridge::kCloseScript =
    "var script = document.createElement('script');script.type = 'text/javascript';script.text = "
    "\"window.close = function windowOnClose() {    javascript:window.location='hackCloseWindowFrame://'}\""
    ";document.getElementsByTagName('head')[0].appendChild(script);";

// ---------------------------------------------------------------- bridge

bool FMUIWebViewBridge::open(const std::string& url) {
    // False when there is no host or the host cannot open a view; removeWebView then has nothing
    // to close.
    WebViewHost* host = WebViewHost::get();
    m_viewOpen = host && host->open(url, this);
    return m_viewOpen;
}

void FMUIWebViewBridge::removeWebView() {
    // The flag makes host->close run at most once per open, even when backClicked and endBridge
    // both reach here.
    if (!m_viewOpen) return;
    m_viewOpen = false;
    if (WebViewHost* host = WebViewHost::get()) host->close();
}

void FMUIWebViewBridge::backClicked() {
    removeWebView();
    // closeWebView resets s_bridge, which owns this object, so nothing after this call may touch
    // the bridge's members.
    if (m_layer) m_layer->closeWebView();
}

void FMUIWebViewBridge::onFinished() {
    // Runs after every finished load, including later navigations inside the view, so each new
    // page gets the close hook.
    if (WebViewHost* host = WebViewHost::get()) host->runScript(kCloseScript);
    if (m_layer) m_layer->onPageLoaded();
}

void FMUIWebViewBridge::onFailed(int code) {
    if (code == kCancelledLoad) return;
    LOGE("web page failed to load (%d)", code);
    noticeOnRunningScene("Unable to load the page. Please keep network connection.");
}

void FMUIWebViewBridge::onNavigationRequest(const std::string& url, const std::string& mainFrameUrl) {
    LOGD("web view asks for an address of the game");
    // A close request is matched as a prefix of the lowercased address.
    if (lower(url).rfind("hackclosewindowframe:", 0) == 0) {
        backClicked();
        return;
    }
    std::string openId, nick;
    bool tooLong = false;
    // `tooLong` is set only for a well-formed return whose id is over the limit. Any other address
    // is dropped without a notice.
    if (!CFMLayerWebView::parseSignInReturn(url, openId, nick, &tooLong)) {
        if (tooLong) noticeOnRunningScene(CFMLayerWebView::kSignInFailedText);
        return;
    }
    // A well-formed return still counts only in a sign-in view whose main frame is on the account
    // site. Otherwise it is logged and dropped.
    if (m_purpose != CFMLayerWebView::kPurposeSignIn || !CFMLayerWebView::isAccountSitePage(mainFrameUrl)) {
        LOGE("a sign-in return outside the sign-in page was ignored");
        return;
    }
    // A missing nick is passed as null rather than as an empty string. onWebLogin ends by
    // destroying the bridge, so this must stay the last step.
    if (m_layer) m_layer->onWebLogin(openId.c_str(), nick.empty() ? nullptr : nick.c_str());
}

// ---------------------------------------------------------------- layer

CFMLayerWebView* CFMLayerWebView::create(const char* url, int purpose) {
    return velkor::createNode<CFMLayerWebView>(url, purpose);
}

std::string CFMLayerWebView::accountSiteUrl(const std::string& pathAndQuery) {
    const ClientSettings& s = ClientSettings::current();
    std::string url = "https://" + s.accountSiteHost;
    if (s.accountSitePort > 0) url += ":" + std::to_string(s.accountSitePort);
    return url + pathAndQuery;
}

bool CFMLayerWebView::canSignIn() {
    WebViewHost* host = WebViewHost::get();
    // All three are needed: an installed host, a host able to return a sign-in, and a configured
    // account host.
    return host && host->canReturnSignIn() && !ClientSettings::current().accountSiteHost.empty();
}

bool CFMLayerWebView::isOpen() { return s_bridge != nullptr; }

bool CFMLayerWebView::parseSignInReturn(const std::string& url, std::string& openId, std::string& nick, bool* tooLong) {
    if (tooLong) *tooLong = false;
    const std::vector<std::string> parts = split(url, ':');
    // The scheme and the "openid" tag must match exactly, case included. "velkorapp:openid:42"
    // gives id "42" and an empty nick.
    if (parts.size() < 3 || parts[0] != "velkorapp" || parts[1] != "openid" || parts[2].empty()) return false;
    // The length is counted in bytes against CSDKHelper::kOpenIdLimit.
    if (parts[2].size() > CSDKHelper::kOpenIdLimit) {
        if (tooLong) *tooLong = true;
        return false;
    }
    openId = parts[2];
    // "velkorapp:openid:42:nick:Ann%20B" gives the nick "Ann B". A fourth part other than "nick"
    // leaves the nick empty but still accepts the id.
    nick = parts.size() >= 5 && parts[3] == "nick" ? percentDecode(parts[4]) : std::string();
    return true;
}

bool CFMLayerWebView::isAccountSitePage(const std::string& mainFrameUrl) {
    const std::string host = ClientSettings::current().accountSiteHost;
    if (host.empty()) return false;
    const std::string prefix = lower(accountSiteUrl(""));
    const std::string page = lower(mainFrameUrl);
    if (page.compare(0, prefix.size(), prefix) != 0) return false;
    // The host must end there: "https://host.evil/" is another site.
    return page.size() == prefix.size() || page[prefix.size()] == '/' || page[prefix.size()] == '?' ||
           page[prefix.size()] == '#';
}

CFMLayerWebView::~CFMLayerWebView() {
    // A layer destroyed without onExit running still ends the bridge, as long as it is the owner.
    if (s_layer == this) endBridge();
}

bool CFMLayerWebView::init(const char* url, int purpose) {
    // Fails while a bridge exists, so create answers null while another page is open.
    if (!CCLayer::init() || s_bridge) return false;
    // GameInfo::getAdaptOffsetX(1.0f) is used here as the vertical lift for every title-row node.
    const CCPoint lift(0, GameInfo::getAdaptOffsetX(1.0f));
    float barWidth = CCEGLView::sharedOpenGLView()->getFrameSize().width;
    // The bar is at least 640 wide and is stretched to that width. A 160-wide image on a 750-wide
    // frame gets scaleX 4.6875; a zero-width image is left unscaled.
    if (barWidth < 640) barWidth = 640;
    if (CCSprite* bar = velkor::placeNode<CCSprite>(this, kTitleBar, lift)) {
        if (bar->getContentSize().width > 0) bar->setScaleX(barWidth / bar->getContentSize().width);
    }
    CCMenu* menu = CCMenu::create();
    menu->setPosition(ccp(0, 0));
    addChild(menu, 1);
    velkor::placeMade(menu,
                      CCMenuItemSprite::create(CCSprite::create("UI_button_zfb001.png"),
                                               CCSprite::create("UI_button_zfb001_1.png"), this,
                                               menu_selector(CFMLayerWebView::onCloseButton)),
                      kCloseButton, lift + ccp(-0.5f * velkor::CGameAdapt::getInstance()->getOffsetX(), 0));

    s_bridge = std::make_unique<FMUIWebViewBridge>(this, purpose);
    s_layer = this;
    // When open fails, both shared pointers are cleared so the guard does not block the next
    // create.
    if (!s_bridge->open(url ? url : "")) {
        s_bridge.reset();
        s_layer = nullptr;
        return false;
    }
    // Scheduled only after a successful open; update then polls the host every frame.
    scheduleUpdate();
    return true;
}

void CFMLayerWebView::setTitleType(int kind) {
    // Kinds outside 1 to 3 draw no title. Kind 1 uses one image, while kinds 2 and 3 share the
    // other.
    if (kind < 1 || kind > 3) return;
    velkor::placeNode(this, kTitle.named(kind == 1 ? "UI_button_zfb003.png" : "UI_button_zfb002.png"),
                      ccp(0, GameInfo::getAdaptOffsetX(1.0f)));
}

void CFMLayerWebView::onEnter() {
    // ccTouchBegan answers false, so the layer itself claims no touch.
    velkor::CGameMenuHelper::registerTouchSwallow(this, false);
    CCLayer::onEnter();
}

void CFMLayerWebView::onExit() {
    // Leaving the scene any way ends the bridge: no later page stays locked out.
    if (s_layer == this) endBridge();
    // Pairs with the registration made in onEnter.
    velkor::CGameMenuHelper::removeTouchDelegate(this);
    CCLayer::onExit();
}

void CFMLayerWebView::update(float) {
    // Host reports are delivered from this call. Without a host, nothing is polled.
    if (WebViewHost* host = WebViewHost::get()) host->poll();
}

void CFMLayerWebView::endBridge() {
    // Closes the view (at most once) before the bridge object is destroyed.
    if (s_bridge) s_bridge->removeWebView();
    s_bridge.reset();
    s_layer = nullptr;
}

void CFMLayerWebView::onCloseButton(CCObject*) {
    // Takes the same path as a page's window.close() and as a close by the player.
    if (s_bridge) s_bridge->backClicked();
}

void CFMLayerWebView::closeWebView() {
    // The retain keeps the layer alive through its removal. By the time onExit runs here, s_layer
    // is already cleared, so it does not end the bridge again.
    retain();
    endBridge();
    removeFromParentAndCleanup(true);
    notifyClosed();
    release();
    // Only static calls follow the release. An onLoginBack answer of true ends the program.
    gameScene* scene = gameScene::getCurrentScene();
    if (scene && scene->onLoginBack()) gameScene::exitProgram();
}

void CFMLayerWebView::notifyClosed() {
    if (gameScene* scene = gameScene::getCurrentScene()) scene->onWebViewClosed();
}

void CFMLayerWebView::onWebLogin(const char* openId, const char* nick) {
    char deviceId[256] = {};
    getDeviceUUID(deviceId);
    GameInfo::saveThirdPartyLogin(nick, openId);
    // The scene hears the open id with kSignInKind before the view closes.
    if (gameScene* scene = gameScene::getCurrentScene()) scene->onThirdPartyLogout(openId, kSignInKind);
    // Closes the view and removes this layer, which destroys the bridge, so nothing may follow
    // this call.
    if (s_bridge) s_bridge->backClicked();
}
