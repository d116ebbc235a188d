#ifndef VELKOR_BATTLE_MGRSKILL_H
#define VELKOR_BATTLE_MGRSKILL_H

// The step manager: the queue of presentation steps of the battle being
// played, and its one clock. A battle arrives decided; the battle field turns
// every battle step into a skill step and every round into a round step.
// Each upData advances the front skill step by one phase; the phase then
// waits on the manager's timer, an animation's end (the root's updataSkill)
// or the generals' own displays, each of which calls upData again. When the
// queue runs empty (or a skip drains it) the end of the battle is handled
// once: the final round, the return to the message scene, the closing story
// or the report.
//
// Every wait is divided by the battle speed's playback factor when it is
// set; the timer only runs while the battle field advances it each frame.

#include <deque>
#include <memory>

#include "CCLayer.h"
#include "battle/StepBase.h"

namespace cocos2d {
class CCCallFuncN;
}

namespace velkor {

// The layer the skill steps place their nodes on (the battle field).
class CSkillRoot : public cocos2d::CCLayer {
public:
    // Removes a finished presentation node from its parent.
    virtual void removeSkillNode(cocos2d::CCNode* node) = 0;
    // The same, then resumes the step manager.
    virtual void updataSkill(cocos2d::CCNode* node) = 0;
    // The backing node and the node of the skill-name text.
    virtual void setSkillWordBack(cocos2d::CCNode* node) = 0;
    virtual void setSkillWord(cocos2d::CCNode* node) = 0;
};

class CMgrSkill : public cocos2d::CCObject {
public:
    // The one manager, made on first use and kept for the process.
    static CMgrSkill* getMgr();

    void setRoot(CSkillRoot* root) { m_pRoot = root; }
    CSkillRoot* getRoot() const { return m_pRoot; }
    void setSkillOverFlag(bool over) { m_bSkillOver = over; }
    bool getSkillOverFlag() const { return m_bSkillOver; }
    void setEndEnable(bool armed) { m_bEndArmed = armed; }

    // Queued steps are owned by the queue; null is ignored.
    void addStep(CStepBase* step);
    // Starts the queue. An empty queue ends the battle at once.
    void playSkill();
    // The skip button: the next resume drains the queue.
    void jumpSkill() { m_bSkip = true; }
    // Resumes after t seconds of battle time (t / playback factor), counted
    // from the next frame.
    void setWaitTime(float t);
    void updateTime(float dt);
    void upData();
    // Forgets the steps and the timer of a battle that was left unfinished.
    void reset();
    // Where the battle leads once it is over and no final round is due (or
    // the final round has ended): back to the message scene for a replayed
    // message battle, the closing story of the newest stage, or the report.
    static void showBattleEnd();

    bool isWaiting() const { return m_bWaiting; }
    bool isQueueEmpty() const { return m_queue.empty(); }

    // Call actions on the root for the end of an animation.
    cocos2d::CCCallFuncN* createRemoveCall();
    cocos2d::CCCallFuncN* createUpdataCall();
    void addToRoot(cocos2d::CCNode* node, int z);

private:
    CMgrSkill() = default;
    void endBattle();

    std::deque<std::unique_ptr<CStepBase>> m_queue;
    bool m_bSkip = false;
    bool m_bEndArmed = true;
    float m_fElapsed = 0;
    float m_fWait = 0;
    bool m_bWaiting = false;
    bool m_bSkillOver = false;
    CSkillRoot* m_pRoot = nullptr;
};

}  // namespace velkor

#endif
