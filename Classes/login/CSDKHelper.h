#ifndef VELKOR_LOGIN_CSDKHELPER_H
#define VELKOR_LOGIN_CSDKHELPER_H

// The distribution platform's SDK as the game sees it: the account the
// player signed in with on the platform. The platform sign-in sets it.

#include <string>

class CSDKHelper {
public:
    // The name messages fall back to when no platform account is known.
    static constexpr const char* kGameTitle = "Velkor";

    static CSDKHelper* getInstance();

    // The signed-in platform account, or the game's title while none is known.
    std::string getAccountName() const;
    void setAccountName(const std::string& name) { m_accountName = name; }

private:
    CSDKHelper() = default;
    std::string m_accountName;
};

#endif
