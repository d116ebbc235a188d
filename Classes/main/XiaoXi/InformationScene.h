#ifndef VELKOR_MAIN_XIAOXI_INFORMATIONSCENE_H
#define VELKOR_MAIN_XIAOXI_INFORMATIONSCENE_H

// The message centre (2000). Its messages come from the web service, not
// from the game server: the layer fetches one page per tab over HTTPS
// (peer and host name verified), polls the transfer every frame, and then
// hands the list to the message list and the per-group counts of unhandled
// messages to the tab bar. The reply is untrusted JSON; the getter reads
// it into the store's message records and rejects what it cannot read.
//
// Tabs 1 to 4 ask for the kinds -1 (all), 1, 2 and 0. Asking for a tab
// while a page is on its way replaces that request: the first transfer is
// given up and only the second reply is handled.

#include <memory>

#include "data/SceneIds.h"
#include "main/MainScene.h"
#include "main/ScreenLayers.h"

namespace velkor {

class InformationGetter;

class CInformationScene : public CMainScene {
public:
    CInformationScene() : CMainScene(kSceneInformation) {}
    static void show();

    // The message replies go to the layer; a reward claimed or a message
    // deleted reloads the shown page.
    void onGetMessage(int category, unsigned int flag) override;
    void onGetMessageDone() override;
    void onGetMsgReward() override { onGetMessageDone(); }
    void onDeleteMessage() override { onGetMessageDone(); }
    void updataNumInfo(int battle, int friends, int system) override;
};

class CInformationLayer : public CMainBaseLayer {
public:
    CInformationLayer();
    ~CInformationLayer() override;
    static CInformationLayer* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // Fetches one page for a tab (1 to 4).
    void requestMessage(int tab);
    // The query kind the web service takes for a tab.
    static int queryKind(int tab);

    void onGetMessage(int tab, unsigned int flag);
    void onGetMessage();
    void updataNumInfo(int first, int second, int third);

    bool isWaiting() const { return m_waiting; }

private:
    void finishRequest();

    CMsgInterface* m_list = nullptr;
    CMsgButInterface* m_tabs = nullptr;
    bool m_waiting = false;
    int m_tab = 0;
    CSpriteFramesHelper m_frames;
    std::unique_ptr<InformationGetter> m_request;
};

}  // namespace velkor

#endif
