/*
 * Shows the general details screen and sends a take-off request for the weapon, armour or mount of
 * the general chosen in the bag, but only when that slot holds a piece.
 */
#include "main/WuJiang/WuJiangXinXiScene.h"

#include "data/GameInfo.h"
#include "main/SceneCreators.h"
#include "main/ScreenLayers.h"
#include "tcpengine/session.h"

namespace velkor {

void CWuJiangXinXiScene::show() { showPlainScene<CWuJiangXinXiScene, CWuJiangXinXiLayer>(); }

void CWuJiangXinXiScene::takeOffEquip(int kind) {
    if (kind < kEquipWeapon || kind > kEquipMount) return;
    GameInfo* info = GameInfo::getInstance();
    const int first = info->getFirstSelectedCard();
    // With nothing selected, the general card at index 0 is used.
    GeneralCardClint* general = info->getGeneralCardByIndex(first < 0 ? 0u : static_cast<unsigned>(first));
    const IDX_GROUP* slot = general ? general->equipSlot(kind) : nullptr;
    if (!slot || slot->gid == 0) return;
    // A new gid, tid and star of 0 take the piece off.
    beginRequest()->snToChangeEquipment(general->gid, static_cast<short>(kind), slot->gid, 0, 0, 0);
}

}  // namespace velkor
