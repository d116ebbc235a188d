/*
 * Keeps the finish flag that every queue step shares, and plays the round step, which finishes
 * itself first and then moves the running scene's round on.
 */
#include "battle/StepBase.h"

#include "battle/BattleTrace.h"
#include "battle/GameGeneral.h"
#include "gamescene.h"
#include "tcpengine/util/log.h"

namespace velkor {

void CStepBase::setFinished(bool finished) {
    LOGD("step finished %d, displays running %d", finished ? 1 : 0, CGameGeneral::getEffectCount());
    m_bFinished = finished;
}

void CStateStep::upDate() {
    setFinished(true);
    gameScene* scene = gameScene::getCurrentScene();
    if (!scene) return;
    const int round = scene->getRound();
    // Round 0 and the last round stay put: with 3 rounds, round 2 becomes 3.
    if (round > 0 && round < scene->getRoundNum()) scene->setRound(round + 1);
    LOGD("回合 %d", scene->getRound());
    traceBattle(BattleEvent::kRound, -1, scene->getRound());
}

CStepBase* createStateStep(int kind) { return kind == 0 ? new STATE_NORMAL() : nullptr; }

}  // namespace velkor
