#ifndef VELKOR_BATTLE_GAMESKILL_H
#define VELKOR_BATTLE_GAMESKILL_H

// A skill step whose presentation the skill scripts describe. For the skill's
// animation id the run data (six phase rows of up to five entries) and the
// sprite data of the entries become the step's phase list and the general
// step lists of the attacker and the targets:
//
//   script phase 0  skill-name entries              -> EFFECT_INFO phases
//                1  attacker actions                -> SKILL_SRC phases, attacker GENERAL_ACTION_SRC
//                2  sprites of type 0-1 / 2-5       -> attacker GENERAL_EFFECT_SRC / EFFECT_MIDDLE
//                3  moving sprites                  -> EFFECT_MOVE phases
//                4  sprites of type 0-1 / 2-5       -> targets GENERAL_EFFECT_DEST / EFFECT_MIDDLE
//                5  target reactions                -> SKILL_DEST phases, targets GENERAL_ACTION_DEST
//
// then the attacker ends with its buff refresh and the targets with their
// results. A row ends at its first entry id 0. Without usable script data
// (no run data, no attacker entry, an invalid phase 3 or 4 sprite) the
// default skill stands in: an invisible placeholder moves to each target,
// and attacker and targets still play their end steps, so damage and deaths
// show.

#include "battle/SkillStep.h"

namespace velkor {

class CGameSkill : public CSkillStep {
public:
    // The animation id from the skill script (-1 when it fails).
    explicit CGameSkill(int skillTid);

    // False: the default skill is to be used instead.
    bool loadSkillData();

    SKILL_TYPE getType(unsigned index) override;
    void getAction(SKILL_ACTION& action, unsigned index) override;
    void getInfo(SKILL_EFFECTINFO& info, unsigned index) override;
    bool getEffect(SKILL_EFFECT& effect, unsigned index, unsigned level) override;
    bool getMoveEffect(MOVE_EFFECT& effect, unsigned index, unsigned level) override;
    bool getMiddleEffect(MIDDLE_EFFECT& effect, unsigned index, unsigned level) override;

    // Whether a moving or target sprite can be played: type 0-5, a level
    // count of 0 or more, anchors inside 0-1, a key-frame script only with
    // frames and a loop count of 0 or more (on all five levels), and a frame
    // pattern the frame names can be made from (on the levels in use).
    static bool isValidSprite(const SKILL_SPRITE& sprite);

protected:
    CGameSkill(int animationId, bool) : CSkillStep(animationId) {}
};

class CGameDefaultSkill : public CGameSkill {
public:
    CGameDefaultSkill(int skillTid, int animationId) : CGameSkill(animationId, true), m_iSkillTid(skillTid) {}

    void loadDefaultData();
    bool getEffect(SKILL_EFFECT& effect, unsigned index, unsigned level) override;

private:
    int m_iSkillTid;
};

// The skill step of one battle step; never null.
CSkillStep* createSkill(int skillTid);

// Fills an effect from one level of an entry's sprite (false past the
// levels in use): a plain sprite for a general to place, or the super
// sprite a step places.
bool fillSkillEffect(SKILL_EFFECT& effect, const SKILL_INFO_BASE& entry, unsigned level, bool onGeneral);

// A key-frame node action over the rows of a script id (none for id 0 when
// `orNone`); an id without rows gives an action of no frames.
cocos2d::CCActionInterval* nodeScript(int scriptId, bool orNone);

}  // namespace velkor

#endif
