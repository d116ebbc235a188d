#ifndef VELKOR_MAIN_SHOUYE_SHOUYESCENE_H
#define VELKOR_MAIN_SHOUYE_SHOUYESCENE_H

// The home scene (400) and its main layer. The layer is the main frame with
// the top bar, the home background and the home panel; entering it after a
// sign-in (or a reconnection) asks for the broadcasts and the chapter
// information once, and the very first entry also opens the notice board.
// The scene keeps the money-tree values for its replies and relays the
// world-boss and activity news to the panel.

#include "data/SceneIds.h"
#include "main/CoinTreeValues.h"
#include "main/MainBaseLayer.h"
#include "main/UseToolBaseScene.h"

namespace velkor {

class CShouYeStaticLayer;

class CShouYeScene : public CCoinTreeValues<CUseToolBaseScene> {
public:
    CShouYeScene() : CCoinTreeValues(kSceneShouYe) {}
    static void show();

    // The bag over the running scene at the items page.
    void onToolShopReady(bool) override;
    // An item used with the bag open over the home screen: the bag keeps
    // its place, the list shrinks when the last one went, and the items are
    // asked for again. Without the bag, the main scene's answer.
    void onUseProps(int16_t itemId) override;
    void onUpdateBag(int) override;
    void requestBagCards() override;
    void requestFormationCards() override;
    void onGetAllWorldBossTime() override;
    void onGetShouYeActivityState() override;
    void onBagCardAdd(int index) override;
    void onBagCardRemove(int index) override;

    // The bag over the running scene at the VIP rewards page.
    virtual void showVipRewardBag();
};

class CShouYeLayer : public CMainLayer {
public:
    // The home screen's entry state (process-wide, cleared with the history).
    enum Entry { kFreshSignIn = 0, kAfterReconnection = 1, kAsked = 2 };

    static CShouYeLayer* create();
    bool init() override;
    void onEnter() override;
    void reLoadPlayerInfo() override;

    void refreshWorldBossButton();
    void refreshActivityTips();
    CShouYeStaticLayer* getPanel() const { return m_panel; }

private:
    CShouYeStaticLayer* m_panel = nullptr;
};

}  // namespace velkor

#endif
