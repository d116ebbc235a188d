#ifndef VELKOR_LOGIN_ROOTVIEWCONTROLLER_H
#define VELKOR_LOGIN_ROOTVIEWCONTROLLER_H

// The platform SDK's delegate and everything between the SDK and the game:
// - sign-in: a splash picture for 3 s, then the SDK's sign-in view;
// - token exchange: the SDK's sign-in token for the player's open id and
//   nick name at "/kuaiyong/oauth?token=%s" (JSON {"openid", "nick"});
// - sign-out: the session closed, the data store dropped, back to sign-in;
// - payment: an order at "/kuaiyong/index?sid=%d&gid=%d&idx=%d" (JSON
//   {"orderid", "price"}), then the SDK's payment view; any payment result
//   the SDK reports asks the game server for the player's data 2.5 s later.
//
// Both web requests run on the web service (verified HTTPS) through the
// multi interface, polled every frame behind the busy layer. A failed or
// unreadable token exchange, or an open id over the limit, leaves the player
// signed out with a notice and the sign-in view opened again; an order that
// failed or cannot be read opens no payment view.

#include <memory>
#include <string>
#include <vector>

#include "CCNode.h"
#include "login/PlatformSdk.h"

class CTokenExchange;
class COrderRequest;

class RootViewController : public cocos2d::CCObject, public PlatformSdkDelegate {
public:
    static constexpr float kSplashSeconds = 3.0f;
    static constexpr float kReloadDelay = 2.5f;
    static constexpr const char* kSignInFailedText = "平台登录失败，请重新登录";

    RootViewController();
    ~RootViewController() override;

    void login();
    void showGameCenter();
    void paygoods(int serverId, int goodsId, int playerIdx, const std::string& subject);

    // The splash picture's name for a window size in points.
    static const char* splashName(float width, float height);

    // PlatformSdkDelegate
    void onLoginDone(const std::string& token) override;
    void onQuickLoginDone(const std::string& token) override { onLoginDone(token); }
    void onLogout(const std::string& accountId) override;
    void onPayViewClosed() override { scheduleReload(); }
    void onBankCardPayResult(int result) override;
    void onWalletPayResult(int result) override;

    // Every frame while something is pending.
    void tick(float dt);

private:
    void ensureTicking();
    void loginShowView();
    void dropSplash();
    void change();
    void scheduleReload();
    void finishTokenExchange(int result);
    void finishOrder(int result);
    void signInFailed();

    std::unique_ptr<CTokenExchange> m_token;
    std::unique_ptr<COrderRequest> m_order;
    cocos2d::CCNode* m_splash = nullptr;  // retained while shown
    float m_splashLeft = -1;
    std::vector<float> m_reloads;  // seconds left, one per payment result
};

#endif
