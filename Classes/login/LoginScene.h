#ifndef VELKOR_LOGIN_LOGINSCENE_H
#define VELKOR_LOGIN_LOGINSCENE_H

// The sign-in scene (id 200) and its layer: the title screen fetches the
// server list ("/api/Server") and the client version
// ("/install/clientversionnow?chanel=%d") from the web service, sends an
// outdated client to its update page, shows the sign-in panels (platform,
// web or guest account and the chosen server), brings the script and image
// packages up to date, starts the scripts and hands the device id, open id
// and sign-in kind to the login task (task events 7, 8, then 9 once the
// server's address is resolved).
//
// The login replies reaching the scene become the login task's events 10,
// 11, 13 and 15; a lost connection is event 2.
//
// "lastLoginState" (user default): 1 guest, 2 web account, 3 platform.
// GameInfo's login type: 0 platform, 1 web, 2 guest.

#include <memory>
#include <string>

#include "data/SceneIds.h"
#include "framework/ShowMessage.h"
#include "gamescene.h"
#include "login/NativeDialog.h"
#include "tcpengine/http/AssetsManager.h"
#include "tcpengine/http/GameNetwork.h"

class CLoadShow;
class CTouchHelper;
class CCheckBindInfo;
namespace cocos2d {
class CCLabelTTF;
}

class LoginScene : public gameScene {
public:
    LoginScene() : gameScene(kSceneLogin) {}

    // The first scene of the program: run, not replace.
    static void runLoginScene();
    // A fresh sign-in scene replaces the running one and the network engine
    // takes commands again; `cameBack` shows the social panel after the
    // version check whatever account was used last.
    static void backToLogin(bool cameBack);

    void onConnected() override {}
    void onDisconnected() override;
    void onSwitchAccount() override;
    void onSwitchAccountRegister() override;
    void onSwitchAccountDone() override;
    void onGetPlayerPower() override;
    void onCalculateEffectlists(const std::vector<GeneralAddition>& additions) override;
    void onNetError(int code) override;
    void onServerListReady() override;
    void onWebViewClosed() override {}
    bool onLoginBack() override { return m_updatePrompt; }
    void onLoginUpdate(bool prompt) override { m_updatePrompt = prompt; }
    void onThirdPartyLogout(const char* openId, int kind) override;
    void onCheckBindInfo(int bound) override;

private:
    static LoginScene* build(bool cameBack);

    bool m_updatePrompt = false;
};

class LoginLayer : public velkor::CShowMessage,
                   public cocos2d::extension::AssetsManagerDelegateProtocol,
                   public DialogCallbackInterface {
public:
    // The footer under the panels.
    class CCopyRight : public cocos2d::CCNode {
    public:
        static CCopyRight* create();
        bool init() override;
    };

    // Tags of the layer's buttons; every one reaches menuCallback.
    enum Tag {
        kTagServer = 1,
        kTagEnter = 2,
        kTagEnterWeb = 3,
        kTagPackageOk = 5,
        kTagWebSignIn = 6,
        kTagWeChat = 7,
        kTagWeibo = 8,
        kTagGuest = 9,
        kTagChangeAccount = 10,
    };

    static LoginLayer* create();
    ~LoginLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool ccTouchBegan(cocos2d::CCTouch*, cocos2d::CCEvent*) override { return true; }

    // Unloads the sign-in sheets before the game scenes open.
    static void releaseSpriteFrames();
    // "%s（ %s ）" with the name and the status text (empty past 0..4).
    static std::string serverLine(const std::string& name, int status);
    static const char* statusText(int status);

    void requestServerList();
    void refreshLabels();
    void setAccountPanelVisible(bool visible);
    void showSignInPanel(bool afterVersionCheck);
    void showSocialPanel();
    void showAccountPanel(int kind);
    void menuCallback(cocos2d::CCObject* sender);
    void checkBindStatus(int snsKind, const char* openId);
    void startLogin();
    void checkPackageUpdates();
    void openWebPage(const char* url);

    // DialogCallbackInterface: the update prompt.
    void onDialogConfirm() override;
    void onDialogCancel() override;
    virtual void showPackageSizePrompt();
    // AssetsManagerDelegateProtocol: the package updaters report here.
    void onUpdateSuccess() override { onSuccess(); }
    void onUpdateProgress(int percent) override { onProgress(percent); }
    void onUpdateError(int code) override { onError(code); }
    virtual void onSuccess();
    virtual void onProgress(int percent);
    virtual void onError(int code);

    // For the screen's readers (tests and the scene).
    int getAccountKind() const { return m_accountKind; }
    void setCameBack(bool cameBack) { m_cameBack = cameBack; }
    cocos2d::CCNode* getAccountPanel() const { return m_accountPanel; }
    cocos2d::CCNode* getSocialPanel() const { return m_socialPanel; }
    cocos2d::CCLabelTTF* getServerLabel() const { return m_serverLabel; }
    cocos2d::CCLabelTTF* getAccountLabel() const { return m_accountLabel; }
    cocos2d::CCLabelTTF* getPercentLabel() const { return m_percentLabel; }
    CLoadShow* getProgress() const { return m_progress; }
    double getScriptPackageSize() const { return m_luaSize; }
    double getImagePackageSize() const { return m_imgSize; }
    bool isServerFetchPending() const { return m_serverFetchPending; }

private:
    void versionDecision();
    void startPackageDownload();
    // Both checked and nothing pending: the scripts start and the login task
    // takes over.
    void startScriptsAndLogin();
    velkor::CMgrAssets* offerPendingPackage(bool markPending);
    void buildScreen();
    void noticeOnRunningScene(const std::string& text);

    int m_accountKind = 0;
    bool m_cameBack = false;
    bool m_serverFetchPending = false;
    bool m_bindCheckPending = false;
    cocos2d::CCNode* m_background = nullptr;
    cocos2d::CCNode* m_cloud1 = nullptr;
    cocos2d::CCNode* m_cloud2 = nullptr;
    cocos2d::CCNode* m_bottomPlate = nullptr;
    velkor::CNetServelList m_serverList;
    cocos2d::CCLabelTTF* m_serverLabel = nullptr;
    cocos2d::CCLabelTTF* m_accountLabel = nullptr;
    CLoadShow* m_progress = nullptr;
    cocos2d::CCLabelTTF* m_downloadLabel = nullptr;
    cocos2d::CCLabelTTF* m_percentLabel = nullptr;
    CCopyRight* m_copyRight = nullptr;
    CTouchHelper* m_changeAccount = nullptr;
    std::unique_ptr<CCheckBindInfo> m_bindCheck;
    cocos2d::CCNode* m_accountPanel = nullptr;
    cocos2d::CCNode* m_socialPanel = nullptr;
    double m_luaSize = 0;
    double m_imgSize = 0;
};

#endif
