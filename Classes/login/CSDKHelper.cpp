/*
 * Holds one process-wide sign-in state that the login code reads and writes through getInstance().
 * Some getters fall back to defaults, and the last-login getters map the stored "lastLoginState"
 * integer to a type or kind.
 */
#include "login/CSDKHelper.h"

#include "CCUserDefault.h"
#include "data/StoreLinks.h"
#include "gamescene.h"
#include "login/LoginScene.h"
#include "login/PlatformBridge.h"

CSDKHelper* CSDKHelper::getInstance() {
    static CSDKHelper instance;
    return &instance;
}

// An empty stored name reads as kGameTitle.
std::string CSDKHelper::getAccountName() const { return m_accountName.empty() ? kGameTitle : m_accountName; }

void CSDKHelper::setLoginFlag(bool loggedIn) {
    // The old flag is read before it is stored, so only a false-to-true change asks for the server
    // list. Since the flag starts true, a first setLoginFlag(true) asks nothing.
    if (!m_loggedIn && loggedIn) {
        if (gameScene* scene = gameScene::getCurrentScene()) {
            if (LoginLayer* layer = scene->firstChildOf<LoginLayer>()) layer->requestServerList();
        }
    }
    m_loggedIn = loggedIn;
}

bool CSDKHelper::setOpenId(const std::string& openId) {
    // For example, a 100-character id is refused and the old one kept; 99 characters is accepted.
    if (openId.size() > kOpenIdLimit) return false;
    m_openId = openId;
    return true;
}

void CSDKHelper::clearSignIn() {
    m_openId.clear();
    m_nickName = kDefaultNickName;
    m_loggedIn = false;
}

namespace {
// A missing key reads 0, which both getters below map to their default.
int lastLoginState() { return cocos2d::CCUserDefault::sharedUserDefault()->getIntegerForKey("lastLoginState", 0); }
}  // namespace

int16_t CSDKHelper::getLastLoginType() const { return lastLoginState() == 3 ? m_snsType : 1; }

int CSDKHelper::getLastLoginKind() const {
    switch (lastLoginState()) {
        case 1: return 0;
        case 2: return 1;
        case 3: return m_snsType;
        default: return -1;
    }
}

void CSDKHelper::login() { CPlatformBridge::getInstance()->login(); }

std::string velkor::StoreLinks::platformAccountName() { return CSDKHelper::getInstance()->getAccountName(); }
