/*
 * Runs the arena scene. It presents its layer and sends a missing item to the shop's mode item
 * row. Rank and prestige-goods replies go to its first child layer. Going back trims the history
 * before jumping.
 */
#include "main/ZhanDou/TongQueTaiScene.h"

#include "data/GameInfo.h"
#include "main/SceneCreators.h"
#include "main/ScreenLayers.h"
#include "main/ShangPu/ShangPuScene.h"

namespace velkor {

void CTongQueTaiScene::show() { showPlainScene<CTongQueTaiScene, CTongQueTaiLayer>(); }

void CTongQueTaiScene::onToolShopReady(bool) { CShangPuScene::showItemRow(CShangPuScene::Page::Items, CShangPuScene::kModeItemRow); }

void CTongQueTaiScene::onBackPage() {
    GameInfo* info = GameInfo::getInstance();
    // The top entry is popped unconditionally, before any check.
    info->popSceneID();
    info->setSelectFlag(false);
    info->setOnBackPageState(true);
    // For example, [main, 2500, loading, fighting, 2500] loses the last 2500 above, then fighting,
    // loading and 2500 here, leaving main on top.
    for (int top = info->getLastSceneID(); top == kSceneFighting || top == kSceneTongQueTai || top == kSceneMainLoad;
         top = info->getLastSceneID())
        info->popSceneID();
    jumpToScene(-1);
}

void CTongQueTaiScene::onGetZerotimeRank() {
    if (auto* layer = firstChildAs<CTongQueTaiLayer>(this)) layer->showRewardPage();
}

void CTongQueTaiScene::onGetPretigeGoods() {
    if (auto* layer = firstChildAs<CTongQueTaiLayer>(this)) layer->showExchangePage();
}

}  // namespace velkor
