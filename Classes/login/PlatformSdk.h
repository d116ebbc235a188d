#ifndef VELKOR_LOGIN_PLATFORMSDK_H
#define VELKOR_LOGIN_PLATFORMSDK_H

// The distribution platform's SDK as the game calls it: its sign-in view,
// account centre and payment view, and the callbacks it makes on its
// delegate. The SDK itself is an outside component; the shell installs the
// device's implementation (on the desktop a stand-in with a test account),
// tests a fake. Without one nothing opens and no callback comes.

#include <string>

class PlatformSdkDelegate {
public:
    virtual ~PlatformSdkDelegate() = default;
    // Sign-in (or quick sign-in) completed with the SDK's sign-in token.
    virtual void onLoginDone(const std::string& token) = 0;
    virtual void onQuickLoginDone(const std::string& token) = 0;
    // The player signed out in the account centre.
    virtual void onLogout(const std::string& accountId) = 0;
    virtual void onPayViewClosed() = 0;
    // 0 is success for a bank card, 1 for the mobile wallet.
    virtual void onBankCardPayResult(int result) = 0;
    virtual void onWalletPayResult(int result) = 0;
};

// What the payment view is opened with.
struct PlatformPayOrder {
    std::string orderId;
    std::string fee;  // "%.2f"
    std::string gameId;
    std::string gameServer;
    std::string subject;
    std::string signingKey;
    std::string userId;
    std::string appScheme;
};

class PlatformSdk {
public:
    virtual ~PlatformSdk() = default;

    // Not owned; null removes it.
    static void install(PlatformSdk* sdk);
    static PlatformSdk* get();

    virtual void setDelegate(PlatformSdkDelegate* delegate) = 0;
    virtual void setLoginOption(int option) = 0;
    virtual void showLoginView() = 0;
    virtual void showAccountCenter() = 0;
    virtual void showPayView(const PlatformPayOrder& order) = 0;
};

#endif
