/*
 * Tests CFMLayerWebView, the layer that hosts an embedded web page. The tests cover the static
 * parser for the "velkorapp:openid:" sign-in return, the one-page-at-a-time guard behind create
 * and isOpen, title images by kind, each way a page closes, the finished and failed load
 * callbacks, and returns that must not sign in. The fixture starts scene 1 and opens pages through
 * openPage. It keeps its own retained reference in view, so a page that has left the scene can
 * still be inspected until TearDown releases it.
 */
#include "SignInTestSupport.h"

#include "CCSprite.h"
#include "login/WebViewLayer.h"

namespace {

// The cases show the rules: only the exact lowercase prefix followed by a non-empty id counts, and
// the id stops at the next colon. A nick is taken only after ":nick:", percent-decoded when that
// works and kept raw otherwise ("a%2"). An id of 99 characters passes; one of 100 sets tooLong and
// fails.
TEST(WebViewLayer, TheSignInReturnGivesTheOpenIdAndTheDecodedNick) {
    struct Case {
        const char* url;
        bool signIn;
        const char* openId;
        const char* nick;
        bool tooLong;
    };
    // 99 characters reach the id limit; the 100 in over go past it.
    const std::string id99(99, 'i');
    const std::string longest = "velkorapp:openid:" + id99;
    const std::string over = "velkorapp:openid:" + std::string(100, 'i');
    const Case kCases[] = {
        {"velkorapp:openid:ID7:nick:%E5%B0%8F%E6%98%8E", true, "ID7", "小明", false},
        {"velkorapp:openid:ID7", true, "ID7", "", false},
        {"velkorapp:openid:ID7:name:x", true, "ID7", "", false},
        {"velkorapp:openid:ID7:nick:a%2", true, "ID7", "a%2", false},
        {longest.c_str(), true, id99.c_str(), "", false},
        {over.c_str(), false, "", "", true},
        {"velkorapp:openid", false, "", "", false},
        {"velkorapp:openid:", false, "", "", false},
        {"velkorapp:nick:x", false, "", "", false},
        {"velkorapp", false, "", "", false},
        {"https://site.test/velkorapp:openid:x", false, "", "", false},
        {"VELKORAPP:openid:x", false, "", "", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.url);
        std::string openId, nick;
        bool tooLong = false;
        // tooLong is checked for every case, while openId and nick are checked only where the
        // return counts as a sign-in.
        EXPECT_EQ(CFMLayerWebView::parseSignInReturn(c.url, openId, nick, &tooLong), c.signIn);
        EXPECT_EQ(tooLong, c.tooLong);
        if (!c.signIn) continue;
        EXPECT_EQ(openId, c.openId);
        EXPECT_EQ(nick, c.nick);
    }
}

class WebViewLayerTest : public SignInTest {
protected:
    void SetUp() override {
        SignInTest::SetUp();
        startScene(1);
    }
    void TearDown() override {
        // Drops the test's own hold on the last page it opened.
        if (view) view->release();
        SignInTest::TearDown();
    }
    // A page opened as a game scene opens it, kept by the test.
    CFMLayerWebView* openPage(int purpose = CFMLayerWebView::kPurposePage, const char* url = "https://pay.test/") {
        // create returns null while another page is open. The previous view is released only after
        // a new page exists, so a refused open keeps the old view.
        CFMLayerWebView* page = CFMLayerWebView::create(url, purpose);
        if (!page) return nullptr;
        if (view) view->release();
        view = page;
        // The test's retain keeps the layer alive after a close removes it from its parent, so
        // getParent can still be checked.
        view->retain();
        gameScene::getCurrentScene()->addChild(view, 4);
        return view;
    }
    std::string site() const { return "https://127.0.0.1:" + std::to_string(web1.port()) + "/account/login"; }

    CFMLayerWebView* view = nullptr;
};

TEST_F(WebViewLayerTest, OnlyOnePageAtATimeAndTheTitleByKind) {
    files->addSearchPath(data.path.c_str());
    for (const char* image : {"UI_button_zfb000.png", "UI_button_zfb002.png", "UI_button_zfb003.png"})
        data.solidPng(image, 40, 20, {200, 200, 200, 255});
    ASSERT_NE(openPage(), nullptr);
    // A second create while one page is open returns null and never reaches the browser:
    // web.opened lists only the first URL.
    EXPECT_EQ(CFMLayerWebView::create("https://other.test/"), nullptr);
    EXPECT_EQ(web.opened, std::vector<std::string>{"https://pay.test/"});
    // Title bar and close button, then one title image for kinds 1 to 3.
    const unsigned bare = view->getChildrenCount();
    struct Case {
        int kind;
        unsigned added;
    };
    // Kinds 0 and 4 add nothing, and kinds 1 to 3 each add one child. All cases run on the same
    // view, so each one counts its own change against the previous total.
    for (const Case& c : {Case{0, 0}, Case{4, 0}, Case{1, 1}, Case{2, 1}, Case{3, 1}}) {
        SCOPED_TRACE(c.kind);
        const unsigned before = view->getChildrenCount();
        view->setTitleType(c.kind);
        EXPECT_EQ(view->getChildrenCount() - before, c.added);
    }
    EXPECT_EQ(bare, 2u) << "the bar and the close button's menu";
}

TEST_F(WebViewLayerTest, ClosingByButtonPageOrWindowEndsThePageOnceAndFreesTheGuard) {
    struct Case {
        const char* name;
        std::function<void(CFMLayerWebView*)> close;
    };
    const Case kCases[] = {
        {"close button", [](CFMLayerWebView* v) { v->onCloseButton(nullptr); }},
        {"a page's window.close()", [this](CFMLayerWebView*) { web.navigate("hackCloseWindowFrame://", "https://pay.test/"); }},
        {"the close address in any case", [this](CFMLayerWebView*) { web.navigate("HACKCLOSEWINDOWFRAME://x", "https://pay.test/"); }},
        {"the window closed by the player", [this](CFMLayerWebView*) { web.listener->onClosedByPlayer(); }},
        {"the scene leaves without closing", [](CFMLayerWebView* v) { v->removeFromParent(); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Counts the browser closes before each case, so the check sees exactly one more.
        const int closes = web.closes;
        ASSERT_NE(openPage(), nullptr);
        c.close(view);
        EXPECT_FALSE(CFMLayerWebView::isOpen());
        EXPECT_EQ(web.closes, closes + 1);
        // The view has left the scene in every case, including the ones closed from the page or
        // the window.
        EXPECT_EQ(view->getParent(), nullptr);
        EXPECT_EQ(exits(), 0) << "the sign-in scene's page ends nothing here";
    }
    // The guard is free: the next page opens.
    EXPECT_NE(openPage(), nullptr);
}

TEST_F(WebViewLayerTest, AFinishedPageGetsTheCloseScriptAndAFailedOneANotice) {
    ASSERT_NE(openPage(), nullptr);
    web.listener->onFinished();
    ASSERT_EQ(web.scripts.size(), 1u);
    EXPECT_EQ(web.scripts[0], FMUIWebViewBridge::kCloseScript);
    EXPECT_NE(web.scripts[0].find("window.location='hackCloseWindowFrame://'"), std::string::npos);
    web.listener->onFailed(-999);  // a cancelled load is no failure
    EXPECT_TRUE(notices().empty());
    // Another failure code raises exactly one notice with this text.
    web.listener->onFailed(-1009);
    EXPECT_EQ(notices(), std::vector<std::string>{"Unable to load the page. Please keep network connection."});
    EXPECT_TRUE(CFMLayerWebView::isOpen()) << "the page stays open";
}

// The sign-in return counts only in the sign-in page on the account site;
// one that names no id or too long an id is no sign-in anywhere.
TEST_F(WebViewLayerTest, ReturnsThatAreNoSignIn) {
    struct Case {
        const char* name;
        std::string url;
        const char* notice;
    };
    const Case kCases[] = {
        {"no open id", "velkorapp:openid", nullptr},
        {"empty open id", "velkorapp:openid::nick:x", nullptr},
        {"open id over the limit", "velkorapp:openid:" + std::string(100, 'o'), "账号标识过长，无法登录"},
        {"another address of the scheme", "velkorapp:share:x", nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Resets the message boxes so that notices() holds only this case's output.
        CMessageBoxManage::destroyInstance();
        // Opens a sign-in page on the account site itself, so only the return address decides the
        // outcome.
        ASSERT_NE(openPage(CFMLayerWebView::kPurposeSignIn, site().c_str()), nullptr);
        web.navigate(c.url, site());
        EXPECT_TRUE(CFMLayerWebView::isOpen());
        EXPECT_EQ(cocos2d::CCUserDefault::sharedUserDefault()->getStringForKey("qqLastOpenId"), "");
        EXPECT_EQ(notices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
        // Closes the page so the next case's open gets past the one-page guard.
        view->onCloseButton(nullptr);
    }
}

}  // namespace
