#ifndef VELKOR_LOGIN_CSDKHELPER_H
#define VELKOR_LOGIN_CSDKHELPER_H

// The platform sign-in state as the game sees it: the account name, whether
// the platform sign-in has completed, the social-network kind under which
// it is reported (104 for the distribution platform), and the nick name and
// open id the web service returned for it. The token exchange fills it; a
// completed sign-in tells the sign-in layer to go on.
//
// "lastLoginState" (engine user default): 1 guest, 2 web account,
// 3 distribution platform; absent reads 0.

#include <cstdint>
#include <string>

#include "data/StoreLinks.h"
#include "tcpengine/util/Uncopyable.h"

class CSDKHelper : public velkor::CUncopyable {
public:
    // The name messages fall back to when no platform account is known.
    static constexpr const char* kGameTitle = velkor::kGameTitle;
    static constexpr const char* kDefaultNickName = "平台接入账号";
    // The social-network kind of a sign-in through the distribution platform.
    static constexpr int kPlatformSnsType = 104;
    // One limit for open ids everywhere: longer ones are refused, never cut.
    static constexpr size_t kOpenIdLimit = 99;

    static CSDKHelper* getInstance();

    // The signed-in platform account, or the game's title while none is known.
    std::string getAccountName() const;
    void setAccountName(const std::string& name) { m_accountName = name; }

    // A change from false to true tells the running scene's sign-in layer to
    // ask for the server list again.
    void setLoginFlag(bool loggedIn);
    bool getLoginFlag() const { return m_loggedIn; }
    void setSnsType(int kind) { m_snsType = static_cast<int16_t>(kind); }
    int16_t getSnsType() const { return m_snsType; }
    void setNickName(const std::string& nick) { m_nickName = nick; }
    const std::string& getNickName() const { return m_nickName; }
    // False, with nothing stored, for an open id over the limit.
    bool setOpenId(const std::string& openId);
    const std::string& getOpenId() const { return m_openId; }
    // A platform sign-in the game may send: the flag and an open id.
    bool isSignedIn() const { return m_loggedIn && !m_openId.empty(); }
    // Sign-out: open id, nick name and flag back to their first values.
    void clearSignIn();

    // "lastLoginState" 3 gives the social-network kind, anything else 1.
    int16_t getLastLoginType() const;
    // "lastLoginState" 1 gives 0, 2 gives 1, 3 the social-network kind,
    // anything else -1.
    int getLastLoginKind() const;

    // Opens the platform's sign-in (through the platform bridge).
    void login();
    // The platform's update text; the desktop platform has none, so the
    // buffer stays as it is.
    void getUpdateText(char*) const {}
    // Nothing to do after an account switch on this platform.
    void onAccountSwitched() {}

private:
    CSDKHelper() = default;

    std::string m_accountName;
    bool m_loggedIn = true;
    int16_t m_snsType = 0;
    std::string m_nickName = kDefaultNickName;
    std::string m_openId;
};

#endif
