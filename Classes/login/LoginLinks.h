#ifndef VELKOR_LOGIN_LOGINLINKS_H
#define VELKOR_LOGIN_LOGINLINKS_H

// What the base scene reaches of the sign-in part: a fresh sign-in scene,
// the client-update dialog, the web view and the account name of the
// network failure notice. The part that installs the scene links derives
// from these so that the sign-in's stay in place.

#include "framework/SceneLinks.h"

class CLoginLinks : public velkor::CSceneLinks {
public:
    void backToLogin(bool cameBack) override;
    cocos2d::CCNode* createUpdateDialog(const char* image, unsigned x, unsigned y) override;
    cocos2d::CCNode* createWebView(const char* url, int titleType) override;
    std::string loginAccountName() override;
};

#endif
