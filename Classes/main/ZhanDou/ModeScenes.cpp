/*
 * Presents the challenge, hero-dungeon, bounty and wanted scenes, each with its own layer.
 * Challenge, bounty and wanted replies go to the first child layer of the matching type. The
 * hero-dungeon scene gets no reply here.
 */
#include "main/ZhanDou/ModeScenes.h"

#include "main/SceneCreators.h"
#include "main/ScreenLayers.h"

namespace velkor {

void CChallengeScene::show() { showPlainScene<CChallengeScene, CChallengeLayer>(); }
void CDifficultyFuBenScene::show() { showPlainScene<CDifficultyFuBenScene, CDifficultyFuBenLayer>(); }
void CXuanShangScene::show() { showPlainScene<CXuanShangScene, CXuanShangLayer>(); }
void CWantedScene::show() { showPlainScene<CWantedScene, CWantedLayer>(); }

// Replies relayed to the screens' layers; nothing without the layer.
void CChallengeScene::onChallengeRefresh() {
    if (auto* layer = firstChildOf<CChallengeLayer>()) layer->updateRivalList();
}
void CXuanShangScene::onGetXuanShangList() {
    // A new bounty list resets the layer's tab, while a received gift only updates the list.
    if (auto* layer = firstChildOf<CXuanShangLayer>()) layer->resetTab();
}
void CXuanShangScene::onGiftReceived() {
    if (auto* layer = firstChildOf<CXuanShangLayer>()) layer->updateList();
}
void CWantedScene::onGetReinforceInfoByGid() {
    if (auto* layer = firstChildOf<CWantedLayer>()) layer->showWantedMan();
}

}  // namespace velkor
