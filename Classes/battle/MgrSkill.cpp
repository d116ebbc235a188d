/*
 * Runs the battle's presentation queue. Steps handed to addStep are owned by the deque and
 * advanced in order by upData, which stops at the first unfinished step; updateTime, an
 * animation's end call on the root or another display then calls upData again. When the queue is
 * empty or skipped, the end is handled once through m_bEndArmed: endBattle hides the jump menu,
 * then either opens the final round or goes on to showBattleEnd, which picks the message scene,
 * the closing story or the report. The remove and update call actions bind the root's callbacks
 * for animations to run at their end.
 */
#include "battle/MgrSkill.h"

#include "CCActionInstant.h"
#include "battle/BattleField.h"
#include "battle/BattleLinks.h"
#include "battle/BattleResult.h"
#include "battle/FinalRound.h"
#include "battle/BattleTrace.h"
#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "framework/ShowMessage.h"
#include "gamescene.h"
#include "tcpengine/util/log.h"

using namespace cocos2d;

namespace velkor {

namespace {

// The battle layer is the first CBaseLayer child of the running scene; null with no scene or no
// such child.
CBaseLayer* battleLayer() {
    gameScene* scene = gameScene::getCurrentScene();
    return scene ? scene->firstChildOf<CBaseLayer>() : nullptr;
}

// The report over the battle layer, raised by half a tall screen's extra height.
void showReport() {
    CBaseLayer* layer = battleLayer();
    // create is skipped without a layer, so a report is only made when there is a layer to hold
    // it.
    CBattleResult* report = layer ? CBattleResult::create() : nullptr;
    if (!report) return;
    report->setPosition(CCPoint(0, GameInfo::getAdaptOffsetX(1.0f) / 2));
    layer->addChild(report);
}

}  // namespace

CMgrSkill* CMgrSkill::getMgr() {
    // Never released: the manager outlives every battle.
    static CMgrSkill* manager = [] {
        // autorelease and then retain leaves one reference held by the static, so the pool's
        // release does not free the manager.
        auto* m = new CMgrSkill();
        m->autorelease();
        m->retain();
        return m;
    }();
    return manager;
}

void CMgrSkill::addStep(CStepBase* step) {
    if (step) m_queue.emplace_back(step);
}

void CMgrSkill::playSkill() {
    LOGD("playSkill, %d steps", static_cast<int>(m_queue.size()));
    // A new play clears an earlier skip, so a skip from the last battle does not drain this one.
    m_bSkip = false;
    upData();
}

void CMgrSkill::setWaitTime(float t) {
    LOGD("setWaitTime %f", t);
    m_bWaiting = true;
    // For example, with a factor of 2 a wait of 1.5 s becomes 0.75 s.
    m_fWait = t / GameInfo::getInstance()->getBattleSpeed().factor;
}

void CMgrSkill::updateTime(float dt) {
    // Time is counted only while a wait is set; the counters are zeroed before upData, so a step
    // that sets a new wait starts it from 0.
    if (!m_bWaiting) return;
    m_fElapsed += dt;
    if (m_fElapsed < m_fWait) return;
    m_bWaiting = false;
    m_fElapsed = 0;
    m_fWait = 0;
    upData();
}

void CMgrSkill::upData() {
    // A finished step is popped and the next one runs in the same call; an unfinished one keeps
    // its place and the loop returns until the next resume. A skip leaves the loop with steps
    // still queued, and the clear below drops them.
    while (!m_queue.empty() && !m_bSkip) {
        CStepBase* step = m_queue.front().get();
        step->upDate();
        if (!step->isFinished()) return;
        m_queue.pop_front();
    }
    m_queue.clear();
    // The flag is cleared before endBattle, so a later resume on an empty queue does not end the
    // battle again until setEndEnable arms it.
    if (!m_bEndArmed) return;
    m_bEndArmed = false;
    endBattle();
}

void CMgrSkill::reset() {
    m_queue.clear();
    m_bSkip = false;
    m_bWaiting = false;
    m_fElapsed = 0;
    m_fWait = 0;
}

void CMgrSkill::endBattle() {
    LOGD("战斗技能结束");
    if (gameScene* scene = gameScene::getCurrentScene()) {
        // The battle field is the tagged child of the scene's first child; the menu is hidden only
        // when that node is a CBattleField.
        CCNode* first = scene->getChildrenCount() > 0 ? static_cast<CCNode*>(scene->getChildren()->objectAtIndex(0))
                                                      : nullptr;
        if (auto* field = dynamic_cast<CBattleField*>(first ? first->getChildByTag(kBattleFieldTag) : nullptr))
            field->hideJumpMenu();
    }
    m_bSkillOver = true;

    GameInfo* info = GameInfo::getInstance();
    const GameInfo::FinalRoundInfo& totals = info->getFinalRoundInfo();
    // The final round is shown only when both health totals are non-zero and the final-round flag
    // is set; it then takes the place of the rest of the ending.
    if (totals.values[kLowerHealth] != 0 && totals.values[kUpperHealth] != 0 && info->getFinalRound()) {
        LOGD("final round");
        traceBattle(BattleEvent::kEnd, -1, kEndFinalRound);
        CBaseLayer* layer = battleLayer();
        if (CFinalRound* round = layer ? CFinalRound::create() : nullptr) layer->addChild(round);
        return;
    }
    showBattleEnd();
}

void CMgrSkill::showBattleEnd() {
    GameInfo* info = GameInfo::getInstance();
    // A battle replayed from the message scene clears its play data and returns to the information
    // scene without a report.
    if (info->getPreSceneID() == kSceneMessageReplay) {
        traceBattle(BattleEvent::kEnd, -1, kEndMessageReplay);
        info->clearBattlePlay();
        info->setContinueFlag(false);
        CBattleLinks::get().showLoadingScene(kSceneInformation);
        return;
    }
    // Reaching the highest battle id of the difficulty plays the closing story instead of the
    // report.
    if (info->Battle_getCurrentBattleId() == info->Battle_getMaxBattleIdByDifficulty()) {
        traceBattle(BattleEvent::kEnd, -1, kEndStory);
        CBattleLinks::get().startDrama(info->Battle_getCurrentBattleId(), kStoryAtEnd);
    } else {
        traceBattle(BattleEvent::kEnd, -1, kEndResult);
        info->setContinueFlag(false);
        showReport();
    }
    // Set only by a story stage that played no story.
    if (info->getContinueFladg()) showReport();
}

CCCallFuncN* CMgrSkill::createRemoveCall() {
    return CCCallFuncN::create(m_pRoot, callfuncN_selector(CSkillRoot::removeSkillNode));
}

CCCallFuncN* CMgrSkill::createUpdataCall() {
    return CCCallFuncN::create(m_pRoot, callfuncN_selector(CSkillRoot::updataSkill));
}

void CMgrSkill::addToRoot(CCNode* node, int z) {
    if (m_pRoot && node) m_pRoot->addChild(node, z);
}

}  // namespace velkor
