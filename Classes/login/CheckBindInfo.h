#ifndef VELKOR_LOGIN_CHECKBINDINFO_H
#define VELKOR_LOGIN_CHECKBINDINFO_H

// The binding check of an outside account after a web sign-in:
// "/install/checkUserBindStatus?snskind=%d&openid=%s" (the open id
// percent-encoded) answers a JSON object whose "status" is a text holding a
// number. "1" (bound elsewhere) opens the running scene's switch-account
// dialog; any other value, or a missing or non-text status, tells the scene
// `onCheckBindInfo(false)`. A reply that is no JSON object is rejected and
// nothing is called.

#include <string>

#include "tcpengine/http/GameNetwork.h"

class CCheckBindInfo : public velkor::CGameNetwork {
public:
    CCheckBindInfo() { setCheckedTransfers(true); }

    static std::string path(int snsKind, const std::string& openId);
    bool onGetPage(const std::string* page, int index) override;
};

#endif
