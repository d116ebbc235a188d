#ifndef VELKOR_PLATFORM_DESKTOPPLATFORMSDK_H
#define VELKOR_PLATFORM_DESKTOPPLATFORMSDK_H

// The distribution platform's SDK on the desktop: engine-drawn panels over
// the running scene.
// - sign-in view: the settings' test account with "登录"; with the setting
//   "autoSignIn" the first sign-in of a run goes through without asking
//   (later ones, after a failure or a sign-out, ask);
// - account centre: "注销" signs out, "关闭" closes;
// - payment view: the subject and fee with "支付" (a bank-card result 0,
//   then the view closes) and "取消" (the view closes).

#include <functional>
#include <string>
#include <vector>

#include "CCObject.h"
#include "login/PlatformSdk.h"

class CSystemPanel;

class DesktopPlatformSdk : public PlatformSdk, public cocos2d::CCObject {
public:
    DesktopPlatformSdk(std::string accountName, std::string token, bool autoSignIn);
    ~DesktopPlatformSdk() override;

    void setDelegate(PlatformSdkDelegate* delegate) override { m_delegate = delegate; }
    void setLoginOption(int) override {}
    void showLoginView() override;
    void showAccountCenter() override;
    void showPayView(const PlatformPayOrder& order) override;

    // The panel on show, for the screen's readers; null when none.
    CSystemPanel* panel() const { return m_panel; }
    // Presses the panel's button by its caption; false without such a button.
    bool press(const std::string& caption);

private:
    struct Button {
        std::string caption;
        std::function<void()> action;
    };
    void showPanel(const std::string& title, const std::string& text, std::vector<Button> buttons);
    void closePanel();
    void autoSignIn(float);

    std::string m_accountName;
    std::string m_token;
    bool m_autoSignIn;
    bool m_autoSignInUsed = false;
    PlatformSdkDelegate* m_delegate = nullptr;
    CSystemPanel* m_panel = nullptr;  // retained while shown
    std::vector<Button> m_buttons;
};

#endif
