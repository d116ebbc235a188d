#include "login/CSDKHelper.h"

CSDKHelper* CSDKHelper::getInstance() {
    static CSDKHelper instance;
    return &instance;
}

std::string CSDKHelper::getAccountName() const { return m_accountName.empty() ? kGameTitle : m_accountName; }
