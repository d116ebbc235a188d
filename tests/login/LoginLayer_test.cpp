/*
 * Tests of LoginLayer, the sign-in layer of the login scene. They cover its server line text, the
 * social and account panels and which one shows, the buttons on those panels, the web sign-in
 * view, and the client-version check that can send the player to an update page or out of the
 * program. They also cover the script and image packages that must both be in place before login
 * starts, and the checks made on entering. The fixture signs in a platform account through
 * CSDKHelper; the tests read the layer's state through its accessors.
 */
#include "SignInTestSupport.h"

#include "framework/LoadShow.h"
#include "login/LoginSelect.h"
#include "login/NativeDialog.h"
#include "login/WebViewLayer.h"

namespace {

using cocos2d::CCUserDefault;

CCUserDefault* defaults() { return CCUserDefault::sharedUserDefault(); }

// Statuses 0 to 4 each put their own word inside the brackets. -1 and 5 leave the brackets holding
// two spaces and nothing else.
TEST(LoginLayer, AServerLineNamesTheFiveStatusesAndNothingForOthers) {
    struct Case {
        int status;
        const char* line;
    };
    static const Case kCases[] = {
        {-1, "一区（  ）"},     {0, "一区（ 维护 ）"}, {1, "一区（ 普通 ）"}, {2, "一区（ 新区 ）"},
        {3, "一区（ 推荐 ）"}, {4, "一区（ 爆满 ）"}, {5, "一区（  ）"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(LoginLayer::serverLine("一区", c.status), c.line);
    }
}

class LoginLayerTest : public SignInTest {
protected:
    // Each test starts with the SDK holding a platform sign-in under kOpenId and kNick, the name
    // the platform account panel shows. setOpenId is asserted so that a refused id stops the test
    // at once.
    void SetUp() override {
        SignInTest::SetUp();
        CSDKHelper* sdk = CSDKHelper::getInstance();
        sdk->setSnsType(CSDKHelper::kPlatformSnsType);
        sdk->setLoginFlag(true);
        ASSERT_TRUE(sdk->setOpenId(kOpenId));
        sdk->setNickName(kNick);
    }
    void TearDown() override {
        // Clearing the alert callback keeps a callback left by one test from firing in the next.
        AlertDialog::shared()->clearCallback();
        SignInTest::TearDown();
    }

    cocos2d::CCNode* accountPanel() { return layer()->getAccountPanel(); }
    bool socialPanelShown() { return layer()->getSocialPanel() && layer()->getSocialPanel()->isVisible(); }
    bool accountPanelShown() { return accountPanel() && accountPanel()->isVisible(); }
    // Returns an empty string when no account label exists, so a missing panel compares as an
    // empty name.
    std::string accountName() { return layer()->getAccountLabel() ? layer()->getAccountLabel()->getString() : ""; }
    // The alert's buttons: 0 cancel, 1 confirm.
    static void answerAlert(int button) { AlertDialog::shared()->clicked(button); }
    // The text of the message dialog on show.
    static std::vector<std::string> messageText() {
        // labelsUnder also returns empty labels; dropping them leaves only the text actually
        // shown.
        std::vector<std::string> texts;
        for (const std::string& t : labelsUnder(velkor::CShowMessage::currentMessageDlg()))
            if (!t.empty()) texts.push_back(t);
        return texts;
    }
};

// ---- panels and account names ----

TEST_F(LoginLayerTest, ThePanelAfterTheVersionCheckFollowsTheLastSignIn) {
    // The fields after social matter only when the account panel shows; social cases skip the rest
    // of the checks. Kind 1 covers guests, the platform and unknown states, and kind 2 the web
    // account. Only the platform account hides the change link.
    struct Case {
        const char* name;
        int lastLoginState;
        bool cameBack;
        bool afterVersionCheck;
        const char* playerIdx;
        bool social;
        int kind;
        const char* account;
        bool changeLink;
        int enterTag;
    };
    // State 0 gives the social panel. A guest shows 游客 followed by the stored index. A web account
    // shows qqNickName with the web enter button. The platform shows kNick. Coming back from the
    // game gives the social panel unless the call is not the one after the version check. Unknown
    // state 7 is handled like a guest.
    const Case kCases[] = {
        {"never signed in", 0, false, true, "", true},
        {"guest", 1, false, true, "88", false, 1, "游客88", true, LoginLayer::kTagEnter},
        {"guest without an index", 1, false, true, "", false, 1, "游客", true, LoginLayer::kTagEnter},
        {"web account", 2, false, true, "", false, 2, "小明", true, LoginLayer::kTagEnterWeb},
        {"platform account", 3, false, true, "", false, 1, kNick, false, LoginLayer::kTagEnter},
        {"back from the game", 3, true, true, "", true},
        {"back from the game, binding answered", 3, true, false, "", false, 1, kNick, false, LoginLayer::kTagEnter},
        {"unknown state", 7, false, true, "5", false, 1, "游客5", true, LoginLayer::kTagEnter},
    };
    startScene(0);
    defaults()->setStringForKey("qqNickName", "小明");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        defaults()->setIntegerForKey("lastLoginState", c.lastLoginState);
        defaults()->setStringForKey("userPlayerUserIdx", c.playerIdx);
        // One layer serves every case, so each showSignInPanel call must replace whatever the
        // previous case left.
        layer()->setCameBack(c.cameBack);
        layer()->showSignInPanel(c.afterVersionCheck);
        EXPECT_EQ(socialPanelShown(), c.social);
        if (c.social) continue;
        ASSERT_TRUE(accountPanelShown());
        EXPECT_EQ(layer()->getAccountKind(), c.kind);
        EXPECT_EQ(accountName(), c.account);
        EXPECT_EQ(shows(accountPanel(), "点击更换"), c.changeLink);
        EXPECT_TRUE(shows(accountPanel(), "点击换区"));
        // The account panel always holds the server plate and then the enter button of its kind,
        // and the server line names 一区 with status 3 in every case.
        EXPECT_EQ(buttonTags(accountPanel()), (std::vector<int>{LoginLayer::kTagServer, c.enterTag}));
        EXPECT_EQ(std::string(layer()->getServerLabel()->getString()), "一区（ 推荐 ）");
    }
}

TEST_F(LoginLayerTest, AWebAccountPanelWithoutAWebSignInIsTheGuestsAndASecondOneReplacesTheFirst) {
    // The scene starts with a guest, so asking for a kind-2 panel gives the guest's kind-1 panel.
    // The first panel is retained so its removal can be checked.
    startScene(1);
    defaults()->setStringForKey("userPlayerUserIdx", "42");
    cocos2d::CCNode* first = accountPanel();
    first->retain();
    layer()->showAccountPanel(2);
    EXPECT_EQ(layer()->getAccountKind(), 1);
    EXPECT_EQ(accountName(), "游客42");
    EXPECT_EQ(buttonTags(accountPanel()), (std::vector<int>{LoginLayer::kTagServer, LoginLayer::kTagEnter}));
    EXPECT_EQ(first->getParent(), nullptr) << "the first panel is gone";
    first->release();
    // The social panel is built once and shown again.
    layer()->showSocialPanel();
    cocos2d::CCNode* social = layer()->getSocialPanel();
    layer()->showSocialPanel();
    EXPECT_EQ(layer()->getSocialPanel(), social);
    EXPECT_EQ(buttonTags(social), (std::vector<int>{LoginLayer::kTagWebSignIn, LoginLayer::kTagWeChat,
                                                     LoginLayer::kTagWeibo, LoginLayer::kTagGuest}));
}

// onServerListReady sets the server label to the current server, 二区 with status 4. For a kind-1
// panel it also recomputes the account label: the platform shows kNick, while a guest shows 游客88
// only when the stored gid matches the chosen server's gid 9, and otherwise just 游客. A kind-2
// panel keeps the name it had.
TEST_F(LoginLayerTest, RefreshedLabelsNameTheChosenServerAndTheAccountOfPanelOne) {
    GameInfo* info = GameInfo::getInstance();
    struct Case {
        const char* name;
        int lastLoginState;
        int panelKind;
        int storedGid;
        const char* account;  // null: the label stays as it was
    };
    const Case kCases[] = {
        {"platform", 3, 1, 0, kNick},
        {"guest on the server of its index", 1, 1, 9, "游客88"},
        {"guest on another server", 1, 1, 7, "游客"},
        {"never signed in", 0, 1, 0, "游客"},
        {"web account's panel keeps its name", 2, 2, 0, nullptr},
    };
    startScene(1);
    CServerInfo second;
    second.name = "二区";
    second.status = 4;
    second.gid = 9;
    info->addServerInfo(second);
    defaults()->setStringForKey("userPlayerUserIdx", "88");
    defaults()->setStringForKey("qqNickName", "小明");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        defaults()->setIntegerForKey("lastLoginState", c.lastLoginState);
        layer()->showAccountPanel(c.panelKind);
        const std::string before = accountName();
        defaults()->setIntegerForKey("gid", c.storedGid);
        // Index 1 is the added 二区. It is set back to 0 at the end of each case so the next case
        // starts on the first server.
        info->setCurrentServerIndex(1);
        gameScene::getCurrentScene()->onServerListReady();
        EXPECT_EQ(std::string(layer()->getServerLabel()->getString()), "二区（ 爆满 ）");
        EXPECT_EQ(accountName(), c.account ? c.account : before);
        info->setCurrentServerIndex(0);
    }
}

TEST_F(LoginLayerTest, TheButtonsOfThePanels) {
    startScene(2);
    ASSERT_TRUE(accountPanelShown());
    // "点击更换" leads back to the social panel.
    press(LoginLayer::kTagChangeAccount);
    // Changing the account removes the account panel entirely instead of hiding it, and shows the
    // social panel.
    EXPECT_EQ(accountPanel(), nullptr);
    EXPECT_TRUE(socialPanelShown());
    // The two social kinds without a way in do nothing.
    for (int tag : {LoginLayer::kTagWeChat, LoginLayer::kTagWeibo}) {
        press(tag);
        EXPECT_TRUE(socialPanelShown());
        EXPECT_FALSE(CFMLayerWebView::isOpen());
    }
    // The guest goes to the account panel of this device's account.
    press(LoginLayer::kTagGuest);
    // The guest button stores state 1 and removes the social panel before showing the kind-1
    // panel.
    EXPECT_EQ(defaults()->getIntegerForKey("lastLoginState"), 1);
    EXPECT_EQ(layer()->getSocialPanel(), nullptr);
    EXPECT_EQ(layer()->getAccountKind(), 1);
    // The plate opens the server choice over a hidden account panel.
    press(LoginLayer::kTagServer);
    // The server plate hides the account panel rather than removing it, and adds a CLoginSelect as
    // a child of the layer.
    EXPECT_FALSE(accountPanel()->isVisible());
    bool choosing = false;
    cocos2d::CCObject* child = nullptr;
    CCARRAY_FOREACH(layer()->getChildren(), child) choosing = choosing || dynamic_cast<CLoginSelect*>(child);
    EXPECT_TRUE(choosing);
}

// The view opens only when it can hand the sign-in back and an account-site host is set. Otherwise
// no view opens and the notice 网页登录暂不可用 is shown.
TEST_F(LoginLayerTest, TheWebSignInNeedsAViewThatCanHandItBack) {
    struct Case {
        const char* name;
        bool viewReturns;
        const char* accountHost;
        bool opens;
    };
    const Case kCases[] = {
        {"the helper's view", true, "127.0.0.1", true},
        {"the browser only", false, "127.0.0.1", false},
        {"no account site", true, "", false},
    };
    startScene(0);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The message box manager is rebuilt at the start of each case, so the notices compared
        // below belong to that case.
        CMessageBoxManage::destroyInstance();
        web.returnsSignIn = c.viewReturns;
        ClientSettings::current().accountSiteHost = c.accountHost;
        press(LoginLayer::kTagWebSignIn);
        EXPECT_EQ(CFMLayerWebView::isOpen(), c.opens);
        EXPECT_EQ(notices(), c.opens ? std::vector<std::string>{} : std::vector<std::string>{"网页登录暂不可用"});
        if (!c.opens) continue;
        // The account site's page over HTTPS, told the device kind.
        EXPECT_EQ(web.opened.back(),
                  "https://127.0.0.1:" + std::to_string(web1.port()) + "/account/login?returnUrl=iphone");
        web.navigate("hackCloseWindowFrame://", web.opened.back());
    }
}

// ---- client version ----

TEST_F(LoginLayerTest, AnOlderClientIsSentToTheUpdatePageOrOutAndNeverToThePanels) {
    // The service names version 124, newer than this client's 123, so starting the scene shows the
    // alert instead of a panel.
    web1.route("/install/clientversionnow?chanel=1", {200, R"({"version":124,"upurl":"https://up.test/new"})"});
    struct Case {
        const char* name;
        int button;
        int exitsAtOnce;
    };
    for (const Case& c : {Case{"confirm opens the update page", AlertDialog::kConfirm, 0},
                          Case{"cancel ends the program", AlertDialog::kCancel, 1}}) {
        SCOPED_TRACE(c.name);
        exits() = 0;
        startScene(1);
        EXPECT_TRUE(AlertDialog::shared()->isShowing());
        // While the alert is up, onLoginBack returns true, and no panel or busy layer is shown.
        EXPECT_TRUE(gameScene::getCurrentScene()->onLoginBack());
        EXPECT_EQ(accountPanel(), nullptr);
        EXPECT_EQ(layer()->getSocialPanel(), nullptr);
        EXPECT_FALSE(CTaskNetEvent::busyLayer()->hasParent());
        answerAlert(c.button);
        // Confirm does not exit at once; cancel exits exactly once.
        EXPECT_EQ(exits(), c.exitsAtOnce);
        if (c.button != AlertDialog::kConfirm) continue;
        ASSERT_TRUE(CFMLayerWebView::isOpen());
        EXPECT_EQ(web.opened.back(), "https://up.test/new");
        // Leaving the update page ends the program.
        web.navigate("hackCloseWindowFrame://", "https://up.test/new");
        EXPECT_EQ(exits(), 1);
    }
}

TEST_F(LoginLayerTest, AClientAsNewAsTheServiceSaysGoesToThePanels) {
    // A version of 0 names nothing: the stored number (from the last reply) holds.
    for (const char* reply : {R"({"version":123,"upurl":"https://up.test/"})", R"({"version":0,"upurl":"x"})"}) {
        SCOPED_TRACE(reply);
        web1.route("/install/clientversionnow?chanel=1", {200, reply});
        startScene(1);
        EXPECT_FALSE(AlertDialog::shared()->isShowing());
        EXPECT_TRUE(accountPanelShown());
        // onLoginBack returns false once the panels are up.
        EXPECT_FALSE(gameScene::getCurrentScene()->onLoginBack());
    }
}

// ---- packages ----

class PackageTest : public LoginLayerTest {
protected:
    // The routes that give the package sizes, read by a HEAD request. The sizes are shown in m
    // with two decimals, so 1024000 bytes reads as 1.00m and 2048000 bytes as 2.00m.
    static constexpr const char* kLuaSize = "/resources/download?t=lua&s=7";
    static constexpr const char* kImgSize = "/resources/download?t=img&s=7";

    // The service names a newer package than the one this client holds.
    void offer(const char* kind, const char* version) {
        // Routes the version query for a kind; a version other than the stored one counts as an
        // offer.
        web1.route(std::string("/resources/version?t=") + kind + "&s=7", {200, version});
    }
    // What a finished download leaves: the new version stored.
    void installed(const char* kind, const char* version) {
        defaults()->setStringForKey((std::string("current-version-") + kind).c_str(), version);
    }
    // Login counts as started only when both the account event and the server event have been
    // seen.
    bool loginStarted() { return EventLog::saw(kEventLoginAccount) && EventLog::saw(kEventLoginServer); }
};

TEST_F(PackageTest, TheScriptPackageComesBeforeTheImagePackageAndTheLoginAfterBoth) {
    offer("lua", "lua-4");
    offer("img", "img-6");
    web1.route(kLuaSize, {200, std::string(1024000, 'z')});
    web1.route(kImgSize, {200, std::string(2048000, 'z')});
    startScene(1);
    press(LoginLayer::kTagEnter);
    // Enter first shows the script package size and puts the lua manager in kChecking; the image
    // offer waits its turn.
    EXPECT_EQ(messageText(), std::vector<std::string>{"更新包大小：    1.00m"});
    EXPECT_EQ(layer()->getScriptPackageSize(), 1024000.0);
    EXPECT_EQ(velkor::CMgrLuaAssets::getInstance()->getAssertState(), velkor::CMgrAssets::kChecking);

    installed("lua", "lua-4");  // the script download has been unpacked
    // onSuccess after the script install moves on to the image package, and login has still not
    // started. After the image install it starts, and both managers are back in kNothing.
    layer()->onSuccess();
    EXPECT_EQ(messageText(), std::vector<std::string>{"资源包大小：    2.00m"});
    EXPECT_FALSE(loginStarted());

    installed("img", "img-6");
    layer()->onSuccess();
    EXPECT_TRUE(loginStarted());
    EXPECT_EQ(velkor::CMgrLuaAssets::getInstance()->getAssertState(), velkor::CMgrAssets::kNothing);
    EXPECT_EQ(velkor::CMgrImgAssets::getInstance()->getAssertState(), velkor::CMgrAssets::kNothing);
}

// A package whose size reads 0 starts no download: its OK checks again and
// the offer that check opens stays open; once nothing waits, the OK starts
// the login.
TEST_F(PackageTest, TheSizePromptClosesBeforeItActsSoTheNextOfferStays) {
    offer("lua", "lua-4");
    // An empty body gives a size of 0, shown as 0.00m.
    web1.route(kLuaSize, {200, ""});
    startScene(1);
    press(LoginLayer::kTagEnter);
    cocos2d::CCNode* first = velkor::CShowMessage::currentMessageDlg();
    EXPECT_EQ(messageText(), std::vector<std::string>{"更新包大小：    0.00m"});
    // OK on a size of 0 checks again. Because the offer is still open, a new dialog takes the
    // place of the first one.
    press(LoginLayer::kTagPackageOk);
    EXPECT_NE(velkor::CShowMessage::currentMessageDlg(), nullptr);
    EXPECT_NE(velkor::CShowMessage::currentMessageDlg(), first);
    EXPECT_FALSE(loginStarted());

    offer("lua", "lua-3");  // the service has nothing newer any more
    press(LoginLayer::kTagPackageOk);
    EXPECT_EQ(velkor::CShowMessage::currentMessageDlg(), nullptr);
    EXPECT_TRUE(loginStarted());
}

// With no size route the size is -1, an alert asks what to do, and no size dialog appears.
TEST_F(PackageTest, AnUnknownSizeOffersToAskAgainOrToGoOn) {
    offer("lua", "lua-4");  // the package itself cannot be reached: no size, no download
    startScene(1);
    press(LoginLayer::kTagEnter);
    EXPECT_EQ(layer()->getScriptPackageSize(), -1.0);
    EXPECT_TRUE(AlertDialog::shared()->isShowing());
    EXPECT_EQ(velkor::CShowMessage::currentMessageDlg(), nullptr) << "no size to show";

    // Cancel asks for the size again.
    const size_t asked = web1.requests().size();
    answerAlert(AlertDialog::kCancel);
    // Cancel sends one more HEAD request for the script size and shows the alert again.
    EXPECT_EQ(web1.requests().size(), asked + 1);
    EXPECT_EQ(web1.requests().back(), std::string("HEAD ") + kLuaSize);
    EXPECT_TRUE(AlertDialog::shared()->isShowing());

    // Confirm goes on with the download, which here fails: the exit notice.
    answerAlert(AlertDialog::kConfirm);
    // Confirm moves the lua manager to kDownloading. The download fails with no route, which ends
    // in the exit notice rather than a login.
    EXPECT_EQ(velkor::CMgrLuaAssets::getInstance()->getAssertState(), velkor::CMgrAssets::kDownloading);
    ASSERT_TRUE(framesUntil([&] { return showsExitNotice(); }));
    EXPECT_FALSE(loginStarted());
}

// Only code 2 is quiet; codes 0, 1 and 3 each show the exit notice. The notices are removed after
// each case so that the next check starts with none.
TEST_F(PackageTest, OnlyTheNoNewVersionErrorIsQuiet) {
    startScene(1);
    struct Case {
        int code;
        bool notice;
    };
    for (const Case& c : {Case{2, false}, Case{0, true}, Case{1, true}, Case{3, true}}) {
        SCOPED_TRACE(c.code);
        layer()->onError(c.code);
        EXPECT_EQ(showsExitNotice(), c.notice);
        cocos2d::CCObject* child = nullptr;
        CCARRAY_FOREACH(layer()->getChildren(), child) {
            if (auto* notice = dynamic_cast<CNetLoadingInfo*>(child)) notice->removeFromParent();
        }
    }
}

TEST_F(PackageTest, ProgressShowsTheDownloadTextPercentAndBar) {
    startScene(1);
    press(LoginLayer::kTagEnter);
    // Progress 37 shows "37%" with both the label and the bar visible.
    layer()->onProgress(37);
    ASSERT_NE(layer()->getPercentLabel(), nullptr);
    EXPECT_EQ(std::string(layer()->getPercentLabel()->getString()), "37%");
    EXPECT_TRUE(layer()->getPercentLabel()->isVisible());
    EXPECT_TRUE(layer()->getProgress()->isVisible());
}

// ---- entering ----

TEST_F(LoginLayerTest, WithoutAServerTheNetworkTextShowsAndThePanelsReturn) {
    // With the server list emptied, Enter shows a notice starting 您的网络异常！ and sends no login. The
    // account panel stays and no percent label is made.
    web1.route("/api/Server", {200, "[]"});
    startScene(1);
    GameInfo::getInstance()->clearServerInfo();
    press(LoginLayer::kTagEnter);
    ASSERT_FALSE(notices().empty());
    EXPECT_EQ(notices().back().rfind("您的网络异常！", 0), 0u) << notices().back();
    EXPECT_FALSE(EventLog::saw(kEventLoginAccount));
    EXPECT_TRUE(accountPanelShown());
    EXPECT_EQ(layer()->getPercentLabel(), nullptr);
}

// A stored web openid of 100 characters is refused with the notice 账号标识过长，无法登录 rather than
// shortened, and no login event is sent.
TEST_F(LoginLayerTest, AnOpenIdOverTheLimitIsRefusedNeverCut) {
    startScene(2);
    defaults()->setStringForKey("qqLastOpenId", std::string(100, 'o'));
    press(LoginLayer::kTagEnterWeb);
    EXPECT_FALSE(EventLog::saw(kEventLoginAccount));
    ASSERT_FALSE(notices().empty());
    EXPECT_EQ(notices().back(), "账号标识过长，无法登录");
    EXPECT_TRUE(accountPanelShown());
}

}  // namespace
