#ifndef VELKOR_MAIN_HUODONG_GIFTSCENES_H
#define VELKOR_MAIN_HUODONG_GIFTSCENES_H

// The gift and reward screens: VIP pages (2700), level gifts (2900), login
// gifts (3000), the money tree (3100), the seven-day activity (3200) and the
// seven gifts (3600). The money tree keeps what its reward reply told (as
// the home scene does), the seven gifts one value for their list.

#include "data/SceneIds.h"
#include "main/CoinTreeValues.h"
#include "main/MainScene.h"

namespace velkor {

class CVIPScene : public CMainScene {
public:
    CVIPScene() : CMainScene(kSceneVIP) {}
    static void show();
    // A bought item counts once more and the VIP page redraws.
    void onBuyProps(int16_t toolId) override;
};

class CLevelGiftScene : public CMainScene {
public:
    CLevelGiftScene() : CMainScene(kSceneLevelGift) {}
    static void show();
    // Only a gift layer that is the first child (not the bag) redraws and
    // shows what the gift gave.
    void onGiftReceived() override;
};

class CLoginGiftScene : public CMainScene {
public:
    CLoginGiftScene() : CMainScene(kSceneLoginGift) {}
    static void show();
    void onLoginGiftItem(int day) override { m_day = day; }
    // The stored day is marked received when it is one of the 30.
    void onGiftReceived() override;

private:
    int m_day = 0;
};

class CCoinTreeScene : public CCoinTreeValues<CMainScene> {
public:
    CCoinTreeScene() : CCoinTreeValues(kSceneCoinTree) {}
    static void show();
    void onGetCoinTreeReward() override;
};

class CSevenDayScene : public CMainScene {
public:
    CSevenDayScene() : CMainScene(kSceneSevenDay) {}
    static void show();
};

class CSevenGiftScene : public CMainScene {
public:
    CSevenGiftScene() : CMainScene(kSceneSevenGift) {}
    static void show();
    void onGiftReceived() override;

    void onInputName(int value) override { m_giftValue = value; }
    int onActiveSucceed() override { return m_giftValue; }

private:
    int m_giftValue = 0;
};

}  // namespace velkor

#endif
