/*
 * Runs the chapter-map scene. It shows the scene with its preparation layer and relays chapter,
 * section, refresh, difficulty and sweep replies to the first child of that layer type; each relay
 * does nothing when no such child exists. It turns the max-level reply into a task event. Going
 * back trims the scene history before jumping.
 */
#include "main/ZhanDou/BattleScene.h"

#include "data/GameInfo.h"
#include "main/SceneCreators.h"
#include "main/ScreenLayers.h"
#include "taskmanage/TaskEvents.h"
#include "taskmanage/TaskManage.h"
#include "tcpengine/util/log.h"

namespace velkor {

void CBattleScene::show() { showPlainScene<CBattleScene, CBattlePreLayer>(); }

void CBattleScene::onGetCarbonInfo(int chapter, unsigned int flag) {
    if (auto* layer = firstChildOf<CBattlePreLayer>()) layer->onGetCarbonInfo(chapter, flag);
}

void CBattleScene::onUpdataSection(BATTLE_ADDSECTION* sections, int count) {
    if (auto* layer = firstChildOf<CBattlePreLayer>()) layer->onUpdataSection(sections, count);
}

void CBattleScene::onGetMaxGameLevelTid() {
    // The event depends on the store's current chapter id: 0 sends kEventChapterStars, any other
    // id sends kEventChapterLevels.
    CTaskEvent event(GameInfo::getInstance()->Battle_getCurrentChapterId() == 0 ? kEventChapterStars
                                                                                 : kEventChapterLevels);
    CTaskManage::sendEvent(event);
}

void CBattleScene::onChapterRefresh(int) {
    if (auto* layer = firstChildOf<CBattlePreLayer>()) layer->refreshUI();
}

void CBattleScene::onSelectDifficultyThree() {
    if (auto* layer = firstChildOf<CBattlePreLayer>()) layer->selectDifficultyThree();
}

void CBattleScene::onSelectDifficultyTwo() {
    if (auto* layer = firstChildOf<CBattlePreLayer>()) layer->selectDifficultyTwo();
}

void CBattleScene::showResultOfMultiFight(std::vector<std::vector<RewardEntry>>& fights) {
    if (auto* layer = firstChildOf<CBattlePreLayer>()) layer->showResultOfMultiFight(fights);
}

void CBattleScene::onBackPage() {
    GameInfo* info = GameInfo::getInstance();
    // Pops from the top while the top is the loading scene, the battle playback or this scene's
    // own id. For example, a history of [map, 1100, loading, fighting] is left with map on top.
    for (int top = info->getLastSceneID(); top == kSceneMainLoad || top == kSceneFighting || top == getSceneId();
         top = info->getLastSceneID())
        info->popSceneID();
    // Straight-to-battle mode came from a screen the history no longer holds.
    if (info->getLastSceneID() == kSceneNone && info->Battle_isGoStraightToBattle())
        info->Battle_restoreGoStraightScene();
    // Cleared on every back, whether or not the straight-to-battle scene was restored above.
    info->Battle_setGoStraightToBattle(false);
    info->setOnBackPageState(true);
    // The jump runs last, after the history is trimmed and both flags are set.
    jumpToScene(-1);
    LOGE("back page:%d", info->getLastSceneID());
}

}  // namespace velkor
