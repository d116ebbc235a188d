#ifndef VELKOR_LOGIN_GAMEUPDATADLG_H
#define VELKOR_LOGIN_GAMEUPDATADLG_H

// The dialog a server sends an outdated client to (server error 9050): it
// asks the web service for the download address,
// "/api/version?kind=%s&cversion=%d" (kind "ipad" for a model text that
// begins with "iPad", else "iphone"; cversion the numeric client version),
// and its one button "确定" opens that address in the web view. The reply
// is JSON; the "upurl" of the last object among the top value's children
// wins. After a platform sign-in ("lastLoginState" 3) the platform's update
// text is asked first and the reply only when the platform has none. An
// empty address shows a notice instead of an empty page. A failed or
// unreadable reply closes the dialog with the network failure notice.

#include <string>

#include "framework/GameDlgBase.h"
#include "tcpengine/http/GameNetwork.h"

class CGameUpdataDlg;

class CNetUpdataInfo : public velkor::CGameNetwork {
public:
    CNetUpdataInfo() { setCheckedTransfers(true); }
    void setDlg(CGameUpdataDlg* dialog) { m_dialog = dialog; }
    std::string getUrlString() const { return m_updateUrl; }
    bool onGetPage(const std::string* page, int index) override;

private:
    CGameUpdataDlg* m_dialog = nullptr;
    std::string m_updateUrl;
};

class CGameUpdataDlg : public velkor::CDlgBase {
public:
    static constexpr const char* kNoAddressText = "暂时无法获取更新地址，请稍后再试";

    static CGameUpdataDlg* create(const char* image, unsigned int x, unsigned int y);
    // "/api/version?kind=%s&cversion=%d" for a model text and a version.
    static std::string versionPath(const char* model, unsigned version);

    bool initContent() override;
    void update(float dt) override;
    void onOk(cocos2d::CCObject* sender);
    bool isRequestRunning() const { return m_running; }
    const CNetUpdataInfo& reader() const { return m_reader; }

private:
    bool m_running = false;
    CNetUpdataInfo m_reader;
};

#endif
