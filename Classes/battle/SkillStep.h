#ifndef VELKOR_BATTLE_SKILLSTEP_H
#define VELKOR_BATTLE_SKILLSTEP_H

// The queue step that plays one battle step: one attacker using one skill on
// its targets. Each upDate plays one phase of the step's phase list (which
// the skill data fills, see GameSkill.h), opened by the attacker's own
// effects: the attacker's and the targets' parts are handed to the generals,
// which play them on their own clocks; the skill name, the effects flying to
// the targets and the effects on the field are placed on the root. A phase
// then waits on the manager's timer, on an animation or on the generals.
//
// Target waves (SKILL_DEST): the wave mode of the targets' effect entry
// orders the targets by column (-1, 1) or row (2, -2) of their side, front
// first; each of the three waves is presented whole and followed by its own
// delay, empty waves included, and a target in no wave joins the last. Mode
// 0 (and any unknown mode) presents one target per pass, each followed by the
// delay of its own place in the list.

#include <vector>

#include "CCGeometry.h"
#include "battle/SkillRecords.h"
#include "battle/StepBase.h"

namespace velkor {

class CFightingGeneral;
class CGameGeneral;

class CSkillStep : public CStepBase {
public:
    explicit CSkillStep(int animationId) : m_iAnimationId(animationId) {}

    void upDate() override;

    // Phase queries; index -1 (all bits set) asks for the opening phase.
    virtual SKILL_TYPE getType(unsigned index);
    virtual void getAction(SKILL_ACTION& action, unsigned index);
    virtual void getInfo(SKILL_EFFECTINFO& info, unsigned index);
    virtual bool getEffect(SKILL_EFFECT& effect, unsigned index, unsigned level);
    virtual bool getMoveEffect(MOVE_EFFECT& effect, unsigned index, unsigned level);
    virtual bool getMiddleEffect(MIDDLE_EFFECT& effect, unsigned index, unsigned level);

    void setGeneralPos(int pos) { m_iGeneralPos = pos; }
    void setSrcGeneral(CFightingGeneral* general, const std::vector<BATTLE_EFFECT>& effects);
    void setCenterPoint(const cocos2d::CCPoint& point) { m_ptCenter = point; }
    void addDestGeneral(CFightingGeneral* general, const std::vector<BATTLE_EFFECT>& effects);
    bool hasSrcGeneral() const { return m_pSrc != nullptr; }

    // The centre of a general for effects.
    static void getGeneralPoint(CGameGeneral* general, cocos2d::CCPoint& out);

    int getAnimationId() const { return m_iAnimationId; }
    const std::vector<SKILL_INFO>& getPhases() const { return m_vecSkill; }
    const std::vector<GENERAL_SKILL_INFO>& getSrcSteps() const { return m_vecSrcSkill; }
    const std::vector<GENERAL_SKILL_INFO>& getDestSteps() const { return m_vecDestSkill; }

protected:
    int m_iAnimationId;
    std::vector<SKILL_INFO> m_vecSkill;
    std::vector<GENERAL_SKILL_INFO> m_vecSrcSkill;
    std::vector<GENERAL_SKILL_INFO> m_vecDestSkill;

private:
    // Each returns true when the phase waits to be called again before it
    // moves on.
    void playSrcEffects();
    bool playDest();
    void playInfo(float speed);
    bool playMove(float speed);
    bool playMiddle(float speed);
    // The targets of each pass, in pass order.
    std::vector<std::vector<std::size_t>> wavePasses(int mode) const;
    // Resumes the queue when no general and no display is left to do it.
    void resumeIfIdle();

    int m_iPhase = -1;
    int m_iSubEffect = 0;
    unsigned m_iWave = 0;
    CFightingGeneral* m_pSrc = nullptr;
    cocos2d::CCPoint m_ptCenter;
    std::vector<BATTLE_EFFECT> m_vecSrcEffect;
    std::vector<CFightingGeneral*> m_vecDest;
    std::vector<std::vector<BATTLE_EFFECT>> m_vecDestEffect;
};

}  // namespace velkor

#endif
