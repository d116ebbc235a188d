/*
 * Answers each of the base scene's sign-in hooks by handing it to the sign-in part's own scene,
 * dialog, web view and account data. createWebView sets the title type only when the view could be
 * made, and returns null otherwise.
 */
#include "login/LoginLinks.h"

#include "data/LocalInfo.h"
#include "login/GameUpdataDlg.h"
#include "login/LoginScene.h"
#include "login/WebViewLayer.h"

void CLoginLinks::backToLogin(bool cameBack) { LoginScene::backToLogin(cameBack); }

cocos2d::CCNode* CLoginLinks::createUpdateDialog(const char* image, unsigned x, unsigned y) {
    return CGameUpdataDlg::create(image, x, y);
}

cocos2d::CCNode* CLoginLinks::createWebView(const char* url, int titleType) {
    CFMLayerWebView* view = CFMLayerWebView::create(url);
    if (view) view->setTitleType(titleType);
    return view;
}

std::string CLoginLinks::loginAccountName() { return velkor::CLocalInfo::getLoginAccountName(); }
