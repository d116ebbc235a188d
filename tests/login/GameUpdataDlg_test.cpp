/*
 * Tests of the update dialog and its reply reader. versionPath builds the version query from a
 * device model and the client version. CNetUpdataInfo takes the download address from a reply. The
 * fixture runs CGameUpdataDlg against web1. The dialog starts its request when it is created and
 * shows the shared busy layer until the reply arrives. It then keeps an OK button that opens the
 * address, shows a notice when the address is empty, or removes itself with a network-error call.
 */
#include "SignInTestSupport.h"

#include "login/GameUpdataDlg.h"

namespace {

// Only a model that begins with "iPad", case-sensitively, gives kind ipad. Lower-case "ipad",
// other names and a null model all give iphone. The version is written as a decimal number.
TEST(GameUpdataDlg, TheVersionRequestNamesTheDeviceKindAndTheClientVersion) {
    struct Case {
        const char* model;
        unsigned version;
        const char* path;
    };
    static const Case kCases[] = {
        {"iPad", 123, "/api/version?kind=ipad&cversion=123"},
        {"iPad3,4", 202, "/api/version?kind=ipad&cversion=202"},
        {"iPhone", 123, "/api/version?kind=iphone&cversion=123"},
        {"ipad", 1, "/api/version?kind=iphone&cversion=1"},
        {"Linux desktop", 0, "/api/version?kind=iphone&cversion=0"},
        {nullptr, 5, "/api/version?kind=iphone&cversion=5"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.model ? c.model : "(no model)");
        EXPECT_EQ(CGameUpdataDlg::versionPath(c.model, c.version), c.path);
    }
}

// The address comes from the upurl of the last child of the top-level array or object. An upurl at
// the top level, or a last child without one, leaves the address empty even though the reply is
// taken. Text that is not JSON, or no reply at all, is not taken.
TEST(GameUpdataDlg, TheDownloadAddressIsTheLastChildObjectsUpurl) {
    struct Case {
        const char* name;
        int lastLoginState;
        const char* reply;  // null: no reply
        bool taken;
        const char* address;
    };
    const Case kCases[] = {
        {"two objects: the second wins", 1,
         R"([{"version":1,"updatelog":"a","upurl":"https://a.test/"},{"version":2,"updatelog":"b","upurl":"https://b.test/"}])",
         true, "https://b.test/"},
        {"children of an object", 2, R"({"x":{"upurl":"https://x.test/"},"y":{"upurl":"https://y.test/"}})", true,
         "https://y.test/"},
        {"the address at the top level counts not", 1, R"({"version":2,"upurl":"https://top.test/"})", true, ""},
        {"a child without an address", 1, R"([{"upurl":"https://a.test/"},{"version":3}])", true, ""},
        {"a platform sign-in without the platform's text reads the reply", 3, R"([{"upurl":"https://p.test/"}])", true,
         "https://p.test/"},
        {"not JSON", 1, "oops", false, ""},
        {"empty", 1, "", false, ""},
        {"no reply", 3, nullptr, false, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The sign-in state is stored before parsing; the state-3 case shows that a platform
        // sign-in still reads the reply.
        cocos2d::CCUserDefault::sharedUserDefault()->setIntegerForKey("lastLoginState", c.lastLoginState);
        CNetUpdataInfo reader;
        const std::string page = c.reply ? c.reply : "";
        EXPECT_EQ(reader.onGetPage(c.reply ? &page : nullptr, 0), c.taken);
        EXPECT_EQ(reader.getUrlString(), c.address);
    }
}

// The dialog against the web service: it asks as it is built, behind the
// busy layer, and its one button opens the address it got.
class GameUpdataDlgTest : public SignInTest {
protected:
    // Builds a fresh ReplyScene with a NoticeHost child that gathers notices. It replaces any
    // running scene, so each pass of a loop gets a new scene. Frames are stepped before the dialog
    // is created, and creating it starts the request.
    CGameUpdataDlg* openDialog() {
        scene = new ReplyScene();
        scene->autorelease();
        if (cocos2d::CCDirector::sharedDirector()->getRunningScene())
            cocos2d::CCDirector::sharedDirector()->replaceScene(scene);
        else
            cocos2d::CCDirector::sharedDirector()->runWithScene(scene);
        host = NoticeHost::create();
        scene->addChild(host);
        frames();
        // A null dialog is not added to the scene; the tests that depend on it assert it is not
        // null.
        CGameUpdataDlg* dialog = CGameUpdataDlg::create("UI_button_xtsj_000.png", 320, 500);
        if (dialog) scene->addChild(dialog);
        return dialog;
    }
    // Calls onOk with a stack sender tagged 1, which stands in for the dialog's one button.
    void ok(CGameUpdataDlg* dialog) {
        cocos2d::CCNode sender;
        sender.setTag(1);
        dialog->onOk(&sender);
    }
    // The path versionPath gives for a non-iPad kind and client version 123, which is the request
    // this dialog makes here.
    static constexpr const char* kVersion = "/api/version?kind=iphone&cversion=123";
    ReplyScene* scene = nullptr;
    NoticeHost* host = nullptr;
};

TEST_F(GameUpdataDlgTest, AnAnsweredRequestLeavesTheDialogWithItsButton) {
    web1.route(kVersion, {200, R"([{"version":124,"updatelog":"x","upurl":"https://up.test/get"}])"});
    CGameUpdataDlg* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // Right after creation the request is running and the busy layer is attached; both are cleared
    // once the reply is handled.
    EXPECT_TRUE(dialog->isRequestRunning());
    EXPECT_TRUE(CTaskNetEvent::busyLayer()->hasParent());
    ASSERT_TRUE(framesUntil([&] { return !dialog->isRequestRunning(); }));
    EXPECT_FALSE(CTaskNetEvent::busyLayer()->hasParent());
    EXPECT_NE(dialog->getParent(), nullptr);
    scene->calls.clear();
    ok(dialog);
    EXPECT_EQ(scene->calls, std::vector<std::string>{"web https://up.test/get"});
}

TEST_F(GameUpdataDlgTest, AnEmptyAddressShowsANoticeInsteadOfAnEmptyPage) {
    // An upurl only at the top level leaves the address empty, as the reader cases show, so OK
    // must show kNoAddressText instead of opening a page.
    web1.route(kVersion, {200, R"({"upurl":"https://top.test/"})"});
    CGameUpdataDlg* dialog = openDialog();
    ASSERT_TRUE(framesUntil([&] { return !dialog->isRequestRunning(); }));
    ASSERT_EQ(scene->calls, std::vector<std::string>{}) << "the request was answered";
    ok(dialog);
    // rfind with position 0 tests for a "web" prefix, so no call may open a page.
    for (const std::string& call : scene->calls) EXPECT_NE(call.rfind("web", 0), 0u) << "no page opens: " << call;
    EXPECT_EQ(host->notices, std::vector<std::string>{CGameUpdataDlg::kNoAddressText});
}

TEST_F(GameUpdataDlgTest, AFailedRequestClosesTheDialogWithTheNetworkNotice) {
    for (const testsrv::HttpReply& reply : {testsrv::HttpReply{200, "not json"}, testsrv::HttpReply{500, "[]"}}) {
        SCOPED_TRACE(reply.body);
        web1.route(kVersion, reply);
        CGameUpdataDlg* dialog = openDialog();
        // Retaining keeps the dialog alive after it removes itself, so its missing parent can be
        // checked; the release at the end balances it.
        dialog->retain();
        ASSERT_TRUE(framesUntil([&] { return !dialog->isRequestRunning(); }));
        EXPECT_EQ(dialog->getParent(), nullptr);
        // A 200 reply that is not JSON and a 500 reply both end in the same "net error -1" call,
        // with the busy layer taken down.
        EXPECT_EQ(scene->calls, std::vector<std::string>{"net error -1"});
        EXPECT_FALSE(CTaskNetEvent::busyLayer()->hasParent());
        dialog->release();
    }
}

}  // namespace
