#ifndef VELKOR_MAIN_WUJIANG_WUJIANGXINXISCENE_H
#define VELKOR_MAIN_WUJIANG_WUJIANGXINXISCENE_H

// The general's details (800): the general chosen in the bag, whose weapon,
// armour or mount can be taken off here.

#include "data/SceneIds.h"
#include "main/MainScene.h"

namespace velkor {

class CWuJiangXinXiScene : public CMainScene {
public:
    CWuJiangXinXiScene() : CMainScene(kSceneWuJiangXinXi) {}
    static void show();

    void onBoardCastEquipment() override { onSelectCardDone(); }
    void onGeneralInfoBack() override { requestEquipCards(); }
    // Kinds 1 to 3 only: weapon, armour, mount.
    void takeOffEquip(int kind) override;
};

}  // namespace velkor

#endif
