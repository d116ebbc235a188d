#ifndef VELKOR_MAIN_ZHANDOU_CRAFTTOWERSCENE_H
#define VELKOR_MAIN_ZHANDOU_CRAFTTOWERSCENE_H

// The climbing tower (4200) and the cross-server arena (4800). Both tell the
// battle results that they belong to the tower: their creators set the
// previous-scene id to the tower's id.

#include "data/SceneIds.h"
#include "main/MainScene.h"

namespace velkor {

class CCraftTowerScene : public CMainScene {
public:
    CCraftTowerScene() : CMainScene(kSceneCraftTower) {}
    static void show();

    void onCraftRefresh() override;
    // The tower dialog at a page.
    void onTowerRefresh(int page) override;
    virtual void onTowerReserved() {}
    // Builds a tower screen on the layer; it is neither kept nor shown.
    virtual void recreateTowerLayer();
};

class CCraftWorldTongQueTaiScene : public CMainScene {
public:
    CCraftWorldTongQueTaiScene() : CMainScene(kSceneCraftWorldTongQueTai) {}
    static void show();

    void onCraftRefresh() override;
};

}  // namespace velkor

#endif
