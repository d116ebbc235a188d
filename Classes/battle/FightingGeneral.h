#ifndef VELKOR_BATTLE_FIGHTINGGENERAL_H
#define VELKOR_BATTLE_FIGHTINGGENERAL_H

// The general the battle field puts on the map: it plays, for the current
// skill step, the attacker's or a target's list of general steps, building
// each step's key-frame scripts and effect sprites from its entry.

#include <vector>

#include "battle/GameGeneral.h"

namespace velkor {

class CFightingGeneral : public CGameGeneral {
public:
    static CFightingGeneral* create();

    // Hands over a general step list and this general's effects in the step,
    // and starts playing them from the next frame.
    void setSkillSteps(int skillId, const std::vector<GENERAL_SKILL_INFO>& steps,
                       const std::vector<BATTLE_EFFECT>& effects);
    // The attacker's list; it aims at its targets (and lands by them when it
    // jumps). An attacker without targets neither jumps nor turns.
    void setSrcSkillSteps(int skillId, const std::vector<GENERAL_SKILL_INFO>& steps,
                          const std::vector<BATTLE_EFFECT>& effects, const std::vector<CFightingGeneral*>& targets);

    void nextSkillStep() override;
    bool createActionScript(SKILL_ACTION& action, bool forward) override;
    bool createEffectScript(SKILL_EFFECT& effect, unsigned level) override;

    // Where a jumping attacker lands by a target at `point`: below an upper
    // target, above a lower one.
    void setJumpTarget(const cocos2d::CCPoint& point, int posIndex);
    const cocos2d::CCPoint& getJumpTarget() const { return m_ptJump; }
    float getAngleToTarget() const { return m_fAngle; }

private:
    uint32_t m_iSkillStep = 0;
    std::vector<GENERAL_SKILL_INFO> m_vecGeneralSkill;
    bool m_bAimed = false;
};

}  // namespace velkor

#endif
