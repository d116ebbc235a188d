/*
 * Opens each gift screen through the shared plain-scene helper and handles the replies that change
 * what the screen shows. Each reply updates the data store where needed and redraws the screen's
 * layer. For the gift lists, it also shows the received-gift dialog.
 */
#include "main/HuoDong/GiftScenes.h"

#include "data/GameInfo.h"
#include "main/SceneCreators.h"
#include "main/ScreenLayers.h"

namespace velkor {

void CVIPScene::show() { showPlainScene<CVIPScene, CVIPPage>(); }
void CLevelGiftScene::show() { showPlainScene<CLevelGiftScene, CLevelGiftLayer>(); }
void CLoginGiftScene::show() { showPlainScene<CLoginGiftScene, CLoginGiftLayer>(); }
void CCoinTreeScene::show() { showPlainScene<CCoinTreeScene, CCoinTreeLayer>(); }
void CSevenDayScene::show() { showPlainScene<CSevenDayScene, CSevenDayLayer>(); }
void CSevenGiftScene::show() { showPlainScene<CSevenGiftScene, CSevenGiftLayer>(); }

void CVIPScene::onBuyProps(int16_t toolId) {
    GameInfo::getInstance()->addToolCount(toolId);
    showNotice("购买成功");
    if (auto* layer = firstChildOf<CVIPPage>()) layer->refreshPage();
}

void CLevelGiftScene::onGiftReceived() {
    CLevelGiftLayer* layer = firstChildAs<CLevelGiftLayer>(this);
    if (!layer) return;
    layer->reloadList();
    showGetGiftDlgWithResult(nullptr, nullptr);
}

void CLoginGiftScene::onGiftReceived() {
    std::vector<bool>& days = GameInfo::getInstance()->get30dayLoginState();
    // Days run from 1 up to the list's size and map to index day - 1. For example, day 30 of 30
    // sets index 29, while day 0 or 31 changes nothing.
    if (m_day >= 1 && static_cast<size_t>(m_day) <= days.size()) days[static_cast<size_t>(m_day - 1)] = true;
    CLoginGiftLayer* layer = firstChildOf<CLoginGiftLayer>();
    // When the layer is not the first child, the dialog is not shown either; the day is still
    // marked.
    if (!layer) return;
    layer->reloadList();
    showGetGiftDlgWithResult(nullptr, nullptr);
}

void CCoinTreeScene::onGetCoinTreeReward() {
    if (auto* layer = firstChildOf<CCoinTreeLayer>()) layer->refresh();
}

void CSevenGiftScene::onGiftReceived() {
    if (auto* layer = firstChildOf<CSevenGiftLayer>()) layer->reloadList();
    // Unlike the other gift scenes, this one shows the dialog even when the list layer is missing.
    showGetGiftDlgWithResult(nullptr, nullptr);
}

}  // namespace velkor
