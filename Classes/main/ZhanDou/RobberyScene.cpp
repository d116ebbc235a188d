/*
 * Runs the plunder scenes, which send the player to a shop row when a shop page is ready. The
 * robbery scene picks the row from the store's robbery info and then resets that info; the
 * material scene always uses the shop's mode item row. Resource refreshes go to the robbery layer.
 */
#include "main/ZhanDou/RobberyScene.h"

#include "data/GameInfo.h"
#include "main/SceneCreators.h"
#include "main/ScreenLayers.h"
#include "main/ShangPu/ShangPuScene.h"

namespace velkor {

void CRobberyScene::show() { showPlainScene<CRobberyScene, CRobberyLayer>(); }

// The tool-shop reply opens the Items page, the VIP-reward reply the Gifts page.
void CRobberyScene::onToolShopReady(bool) { sendShopTo(false); }
void CRobberyScene::onVipRewardReady(bool) { sendShopTo(true); }

void CRobberyScene::onRefreshResource() {
    if (auto* layer = firstChildOf<CRobberyLayer>()) layer->onRefreshResource();
}

void CRobberyScene::sendShopTo(bool giftPage) {
    GameInfo* info = GameInfo::getInstance();
    // Robbery info 2 and 1 name the rows of the two plunder items.
    int row = 0;
    // Robbery info 2 gives row 7, info 1 gives row 9, and any other value gives row 0.
    switch (info->getRonneryInfo()) {
        case 2: row = 7; break;
        case 1: row = 9; break;
        default: break;
    }
    CShangPuScene::showItemRow(giftPage ? CShangPuScene::Page::Gifts : CShangPuScene::Page::Items, row);
    // Reset after the shop is shown, so a later shop-ready reply without new info lands on row 0.
    info->setRobberyInfo(0);
}

void CRobberyMaterialScene::show() { showPlainScene<CRobberyMaterialScene, CRobberyMaterialLayer>(); }

void CRobberyMaterialScene::onToolShopReady(bool) {
    CShangPuScene::showItemRow(CShangPuScene::Page::Items, CShangPuScene::kModeItemRow);
}

}  // namespace velkor
