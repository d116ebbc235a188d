/*
 * Holds the active CBattleLinks behind a file-local pointer that starts at a built-in default. get
 * dereferences it and install swaps it. The default steps either log and set the continue flag or
 * open the loading scene.
 */
#include "battle/BattleLinks.h"

#include "data/GameInfo.h"
#include "loading/GameLoading.h"
#include "tcpengine/util/log.h"

namespace velkor {

namespace {

CBattleLinks s_defaults;
CBattleLinks* s_links = &s_defaults;

}  // namespace

CBattleLinks& CBattleLinks::get() { return *s_links; }

void CBattleLinks::install(CBattleLinks* links) { s_links = links ? links : &s_defaults; }

void CBattleLinks::startDrama(int battleId, int stage) {
    LOGD("no story for battle %d stage %d", battleId, stage);
    GameInfo::getInstance()->setContinueFlag(true);
}

void CBattleLinks::showLoadingScene(int sceneId) { CMainLoadScene::show(sceneId); }

}  // namespace velkor
