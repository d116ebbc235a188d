#ifndef VELKOR_MAIN_ZHANDOU_ROBBERYSCENE_H
#define VELKOR_MAIN_ZHANDOU_ROBBERYSCENE_H

// The plunder screens: the materials to plunder (2200) and the players who
// hold one material (2400). A plunder item the player lacks sends the shop
// to it: the row the store's robbery info asks for (consumed once), or row
// 15 from the material's targets.

#include "data/SceneIds.h"
#include "main/MainScene.h"

namespace velkor {

class CRobberyScene : public CMainScene {
public:
    CRobberyScene() : CMainScene(kSceneRobbery) {}
    static void show();

    void onToolShopReady(bool) override;
    void onVipRewardReady(bool) override;
    void onRefreshResource() override;

private:
    // The shop on a page, at the row the robbery info names; the info is spent.
    void sendShopTo(bool giftPage);
};

class CRobberyMaterialScene : public CMainScene {
public:
    CRobberyMaterialScene() : CMainScene(kSceneRobberyMaterial) {}
    static void show();

    void onToolShopReady(bool) override;
};

}  // namespace velkor

#endif
