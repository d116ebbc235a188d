#ifndef VELKOR_MAIN_ZHANDOU_TONGQUETAISCENE_H
#define VELKOR_MAIN_ZHANDOU_TONGQUETAISCENE_H

// The arena (2500). Going back skips the battles fought from it and its own
// entries; an item it is missing sends the player to the shop.

#include "data/SceneIds.h"
#include "main/MainScene.h"

namespace velkor {

class CTongQueTaiScene : public CMainScene {
public:
    CTongQueTaiScene() : CMainScene(kSceneTongQueTai) {}
    static void show();

    void onToolShopReady(bool) override;
    void onTongQueTaiChallenge(int value) override { m_arenaValue = value; }
    int onTongQueTaiRefresh() override { return m_arenaValue; }
    void onBackPage() override;
    void onGetZerotimeRank() override;
    void onGetPretigeGoods() override;

private:
    int m_arenaValue = 0;
};

}  // namespace velkor

#endif
