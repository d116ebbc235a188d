/*
 * Feeds a general the step list of the current skill and builds, one entry at a time, the action
 * and effect scripts that the base class plays. setSkillSteps resets the step cursor.
 * nextSkillStep plays the entry at the cursor and only then advances it, so createActionScript and
 * createEffectScript, called while that entry plays, read the entry being played. An attacker set
 * through setSrcSkillSteps also gets a landing point and an angle toward its targets, which the
 * base class uses for jumps and turned effects.
 */
#include "battle/FightingGeneral.h"

#include "battle/GameSkill.h"
#include "battle/SkillEffects.h"
#include "framework/CreateNode.h"
#include "tcpengine/util/log.h"

using namespace cocos2d;

namespace velkor {

namespace {

// Positions 0-8 are the upper side and 9-17 the lower side, so a posIndex below this is treated as
// an upper target.
constexpr int kSideSize = 9;
// Not the same distance above and below.
constexpr float kLandBelow = 155, kLandAbove = 154;

}  // namespace

CFightingGeneral* CFightingGeneral::create() { return createNode<CFightingGeneral>(); }

void CFightingGeneral::setSkillSteps(int skillId, const std::vector<GENERAL_SKILL_INFO>& steps,
                                     const std::vector<BATTLE_EFFECT>& effects) {
    startSkill();
    m_iSkillStep = 0;
    m_iSkillId = skillId;
    m_vecGeneralSkill = steps;
    m_vecEffect = effects;
}

void CFightingGeneral::setSrcSkillSteps(int skillId, const std::vector<GENERAL_SKILL_INFO>& steps,
                                        const std::vector<BATTLE_EFFECT>& effects,
                                        const std::vector<CFightingGeneral*>& targets) {
    setSkillSteps(skillId, steps, effects);
    m_bAimed = !targets.empty();
    m_fAngle = 0;
    if (!m_bAimed) return;
    CCPoint from;
    getCenter(from);
    CCPoint aim;
    // With 1 or 3 targets the attacker lands by a real target. With 2 or more than 3 it lands at
    // the midpoint of the first two, taking the second one's y. Example: targets at x 100 and 300
    // give an aim at x 200.
    if (targets.size() == 1 || targets.size() == 3) {
        // One target, or the middle one of three.
        CFightingGeneral* target = targets[targets.size() == 1 ? 0 : 1];
        setJumpTarget(target->getPosition(), target->getPos());
        target->getCenter(aim);
    } else if (targets.size() == 2 || targets.size() > 3) {
        // Between the first two.
        const CCPoint& a = targets[0]->getPosition();
        const CCPoint& b = targets[1]->getPosition();
        aim = CCPoint((a.x + b.x) / 2, b.y);
        setJumpTarget(aim, targets[0]->getPos());
    }
    // The angle runs from this general's centre to the aim. For two or more than three targets the
    // aim is the raw midpoint of the positions, not a centre.
    m_fAngle = getAngle(from, aim);
}

void CFightingGeneral::setJumpTarget(const CCPoint& point, int posIndex) {
    // Example: a target at (200, 600) with posIndex 4 gives a landing point of (200, 445); with
    // posIndex 12 it gives (200, 754).
    m_ptJump = posIndex < kSideSize ? CCPoint(point.x, point.y - kLandBelow) : CCPoint(point.x, point.y + kLandAbove);
}

void CFightingGeneral::nextSkillStep() {
    // Past the last entry, every further call plays GENERAL_SKILL_OVER, which ends the skill in
    // the base class.
    if (m_iSkillStep < m_vecGeneralSkill.size()) {
        const GENERAL_SKILL_INFO& entry = m_vecGeneralSkill[m_iSkillStep];
        LOGD("playSkillStep( m_vecGeneralSkill[m_iSkillStep].step )");
        playSkillStep(entry.step);
        playBattleSound(entry.sound, true);
        ++m_iSkillStep;
    } else {
        LOGD("playSkillStep( GENERAL_SKILL_OVER )");
        playSkillStep(GENERAL_SKILL_OVER);
    }
}

bool CFightingGeneral::createActionScript(SKILL_ACTION& action, bool forward) {
    if (m_iSkillStep >= m_vecGeneralSkill.size()) return false;
    const GENERAL_SKILL_INFO& entry = m_vecGeneralSkill[m_iSkillStep];
    // A jump away from the lower half uses the mirrored script after the given one.
    const int script = entry.isJump && !forward ? entry.tid + 1 : entry.tid;
    action.shake = nodeScript(entry.shake, true);
    action.action = nodeScript(script, false);
    action.delay = static_cast<float>(entry.wait) * kSkillFrameTime;
    action.id = script;
    // True only for a jump entry of an attacker with targets. The base class then moves the node
    // to the jump point for the length of the script.
    return entry.isJump && m_bAimed;
}

bool CFightingGeneral::createEffectScript(SKILL_EFFECT& effect, unsigned level) {
    if (m_iSkillStep >= m_vecGeneralSkill.size()) return false;
    if (!fillSkillEffect(effect, m_vecGeneralSkill[m_iSkillStep], level, true)) return false;
    effect.parent = getParent();
    return true;
}

}  // namespace velkor
