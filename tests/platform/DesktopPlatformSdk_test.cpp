#include "DesktopPlatformSdk.h"

#include <gtest/gtest.h>

#include "../framework/FrameworkTestSupport.h"
#include "login/NodeReaders.h"
#include "login/SystemPanel.h"

namespace {

// The delegate's side, written down.
struct Heard : PlatformSdkDelegate {
    void onLoginDone(const std::string& token) override { calls.push_back("signed in " + token); }
    void onQuickLoginDone(const std::string& token) override { calls.push_back("quick " + token); }
    void onLogout(const std::string& account) override { calls.push_back("signed out " + account); }
    void onPayViewClosed() override { calls.push_back("pay view closed"); }
    void onBankCardPayResult(int r) override { calls.push_back("bank card " + std::to_string(r)); }
    void onWalletPayResult(int r) override { calls.push_back("wallet " + std::to_string(r)); }
    std::vector<std::string> calls;
};

// HostSceneTest supplies the running scene as `scene` and the frames() helper used to run deferred
// answers.
class DesktopPlatformSdkTest : public HostSceneTest {
protected:
    Heard heard;
};

TEST_F(DesktopPlatformSdkTest, TheSignInViewOffersTheTestAccountAndSignsItIn) {
    DesktopPlatformSdk sdk("测试玩家", "TOKEN-1", false);
    sdk.setDelegate(&heard);
    sdk.showLoginView();
    ASSERT_NE(sdk.panel(), nullptr);
    EXPECT_EQ(sdk.panel()->getParent(), scene);
    // The sign-in view offers exactly one caption, so the next line's caption, which belongs to
    // the account centre, is refused and nothing is reported.
    EXPECT_EQ(sdk.panel()->captions(), std::vector<std::string>{"登录"});
    EXPECT_FALSE(sdk.press("注销"));
    EXPECT_TRUE(sdk.press("登录"));
    EXPECT_EQ(sdk.panel(), nullptr);
    EXPECT_EQ(heard.calls, std::vector<std::string>{"signed in TOKEN-1"});
}

TEST_F(DesktopPlatformSdkTest, AutomaticSignInAnswersTheFirstViewOnTheNextFrameAndAsksLaterOnes) {
    // With the flag set, the first sign-in view is answered without a panel, and the token reaches
    // the delegate only once frames run.
    DesktopPlatformSdk sdk("测试玩家", "TOKEN-1", true);
    sdk.setDelegate(&heard);
    sdk.showLoginView();
    EXPECT_EQ(sdk.panel(), nullptr);
    EXPECT_TRUE(heard.calls.empty());
    frames(2);
    EXPECT_EQ(heard.calls, std::vector<std::string>{"signed in TOKEN-1"});
    // Further frames must not repeat the answer.
    frames(2);
    EXPECT_EQ(heard.calls.size(), 1u) << "once";
    // After a failure or a sign-out the player is asked.
    sdk.showLoginView();
    ASSERT_NE(sdk.panel(), nullptr);
}

TEST_F(DesktopPlatformSdkTest, TheAccountCentreSignsOutOrCloses) {
    struct Case {
        const char* button;
        std::vector<std::string> calls;
    };
    // The first caption reports the account name to onLogout; the second only closes the panel
    // without any delegate call; in both cases the panel is gone afterwards.
    for (const Case& c : {Case{"注销", {"signed out 测试玩家"}}, Case{"关闭", {}}}) {
        SCOPED_TRACE(c.button);
        heard.calls.clear();
        // A new sdk per case, so each case starts with no panel shown.
        DesktopPlatformSdk sdk("测试玩家", "TOKEN-1", false);
        sdk.setDelegate(&heard);
        sdk.showAccountCenter();
        ASSERT_TRUE(sdk.press(c.button));
        EXPECT_EQ(sdk.panel(), nullptr);
        EXPECT_EQ(heard.calls, c.calls);
    }
}

TEST_F(DesktopPlatformSdkTest, ThePaymentViewPaysOrCancelsAndAlwaysCloses) {
    struct Case {
        const char* button;
        std::vector<std::string> calls;
    };
    // The view's label joins the item text and the amount with two spaces and a currency sign, as
    // the check below shows.
    const PlatformPayOrder order{"A1", "6.00", "", "", "元宝60个", "", "", "velkorapp"};
    // Paying reports bank card result 0 before the closed notice, and cancelling reports only the
    // closed notice, so the view closes on both paths.
    for (const Case& c : {Case{"支付", {"bank card 0", "pay view closed"}}, Case{"取消", {"pay view closed"}}}) {
        SCOPED_TRACE(c.button);
        heard.calls.clear();
        DesktopPlatformSdk sdk("测试玩家", "TOKEN-1", false);
        sdk.setDelegate(&heard);
        sdk.showPayView(order);
        EXPECT_TRUE(shows(sdk.panel(), "元宝60个  ￥6.00"));
        ASSERT_TRUE(sdk.press(c.button));
        EXPECT_EQ(sdk.panel(), nullptr);
        EXPECT_EQ(heard.calls, c.calls);
    }
}

TEST_F(DesktopPlatformSdkTest, ANewViewReplacesTheOneOnShowAndTheViewTakesEveryTouch) {
    DesktopPlatformSdk sdk("测试玩家", "TOKEN-1", false);
    sdk.setDelegate(&heard);
    sdk.showAccountCenter();
    CSystemPanel* first = sdk.panel();
    // Retained so the replaced panel can still be inspected after showLoginView takes it off the
    // scene.
    first->retain();
    sdk.showLoginView();
    EXPECT_EQ(first->getParent(), nullptr);
    first->release();
    // A tap beside the buttons reaches nothing under the view.
    EXPECT_TRUE(sdk.panel()->ccTouchBegan(nullptr, nullptr));
    // The swallowed touch triggers no delegate call.
    EXPECT_TRUE(heard.calls.empty());
}

}  // namespace
