#ifndef VELKOR_LOGIN_PLATFORMBRIDGE_H
#define VELKOR_LOGIN_PLATFORMBRIDGE_H

// The one entry through which screens reach the distribution platform: the
// sign-in scene signs in, the recharge screens pay, the settings screen
// opens the account centre. Each call goes to the root view controller the
// application controller holds; without one (no shell started) nothing
// happens.

class CPlatformBridge {
public:
    static CPlatformBridge* getInstance();

    // Always true: the platform answers through its own views.
    bool pay(int serverId, int playerIdx, int goodsId, const char* subject);
    void login();
    bool showGameCenter();
    // The platform names no month-card product of its own: false, buffer
    // untouched.
    bool getMonthCardProductId(char*) { return false; }
};

#endif
