/*
 * Plays one skill step phase by phase. Each upDate asks getType for the phase at m_iPhase, which
 * starts at -1, runs that phase and then moves m_iPhase on, unless the phase's player returns
 * true. A true return means the player set the manager's wait and wants the same phase again, with
 * m_iSubEffect or m_iWave keeping its place; both go back to 0 when the phase ends. The query
 * methods here describe no phases, so a plain CSkillStep finishes on its first upDate, and the
 * phase data comes from overriding them. The attacker and targets must be set before the SKILL_SRC
 * and SKILL_DEST phases are reached.
 */
#include "battle/SkillStep.h"

#include <array>

#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCSprite.h"
#include "battle/BattleTrace.h"
#include "battle/FightingGeneral.h"
#include "battle/MgrSkill.h"
#include "battle/SkillEffects.h"
#include "data/GameInfo.h"
#include "framework/NodeRow.h"
#include "framework/SpriteManage.h"
#include "tcpengine/util/log.h"

using namespace cocos2d;

namespace velkor {

namespace {

// Positions 0-8 are the upper side and 9-17 the lower. A position of 9 or more is folded back by
// subtracting this, and it also marks a lower-side attacker.
constexpr int kSideSize = 9;
constexpr unsigned kWaves = 3;
// Only the first kDelays waves or passes read a delay from the sprite level; later ones get 0.
constexpr unsigned kDelays = 9;

// Waves of positions of the upper side (0-8: k mod 3 the column, k div 3 the
// row, row 0 facing the other side): by column from column 0, by column from
// column 2, by row from the front, by row from the back. The lower side's
// waves are the same plus 9.
using WaveTable = std::array<std::array<int, 3>, kWaves>;
// Each kind fills t[w][j] from its own formula. Kind 0 gives wave 0 = {0,3,6}. Kind 1 gives
// {2,5,8}, {1,4,7}, {0,3,6}. Kind 2 gives wave 0 = {0,1,2}. Kind 3 gives wave 0 = {6,7,8} and wave
// 2 = {0,1,2}.
constexpr WaveTable waveTable(int kind) {
    WaveTable t{};
    for (int w = 0; w < 3; ++w) {
        for (int j = 0; j < 3; ++j) {
            const int entries[] = {w + 3 * j, 3 * j - w + 2, j + 3 * w, j - 3 * w + 6};
            t[w][j] = entries[kind];
        }
    }
    return t;
}
// Built at compile time and indexed by the result of waveTableOf.
constexpr WaveTable kWaveTables[] = {waveTable(0), waveTable(1), waveTable(2), waveTable(3)};

// The table of a wave mode, or -1 for mode 0 and unknown modes.
int waveTableOf(int mode) {
    // Modes -1 and 1 read columns starting at column 0 and at column 2; modes 2 and -2 read rows
    // starting at row 0 and at row 2.
    switch (mode) {
        case -1: return 0;
        case 1: return 1;
        case 2: return 2;
        case -2: return 3;
        default: return -1;
    }
}

// The name show: banner, frame, portrait and skill name, the last two
// coming in from the attacker's side; y above the middle of a tall screen.
constexpr NodeRow kBanner = emptyNode().anchored(0.5f, 0.5f).at(320, 500).zOrder(1);
constexpr NodeRow kFrame = frameNode("skill_kuang.png").at(320, 500).zOrder(1);
constexpr NodeRow kPortraitLower = emptyNode().anchored(0, 0.5f).at(-400, 600).zOrder(1).scaled(0.8f);
constexpr NodeRow kPortraitUpper = kPortraitLower.at(660, 600);
constexpr NodeRow kNameLower = emptyNode().anchored(0.5f, 0.5f).at(740, 465).zOrder(1).scaled(0.9f);
constexpr NodeRow kNameUpper = kNameLower.at(-100, 465);
// How far the pieces travel in their opening move. A lower-side portrait goes from x -400 to 30
// and an upper one from 660 to 330. The name goes from 740 to 430 or from -100 to 290, each less
// info.x.
constexpr float kPortraitTravelLower = 430, kPortraitTravelUpper = -330;
constexpr float kNameTravelLower = -310, kNameTravelUpper = 390;

// The caller passes a remove call as last, so the node leaves the root once it has faded.
CCFiniteTimeAction* showThenFade(CCFiniteTimeAction* first, float hold, float fade, CCFiniteTimeAction* last) {
    return CCSequence::create(first, CCDelayTime::create(hold), CCFadeOut::create(fade), last, nullptr);
}

}  // namespace

// There are no phases by default: index -1 already answers SKILL_OVER, so upDate finishes the step
// at once.
SKILL_TYPE CSkillStep::getType(unsigned) { return SKILL_OVER; }
void CSkillStep::getAction(SKILL_ACTION&, unsigned) {}
void CSkillStep::getInfo(SKILL_EFFECTINFO&, unsigned) {}
bool CSkillStep::getEffect(SKILL_EFFECT&, unsigned, unsigned) { return false; }
bool CSkillStep::getMoveEffect(MOVE_EFFECT&, unsigned, unsigned) { return false; }
bool CSkillStep::getMiddleEffect(MIDDLE_EFFECT&, unsigned, unsigned) { return false; }

// Replaces any earlier attacker and copies its effects; a null attacker is kept, and every phase
// checks for it before use.
void CSkillStep::setSrcGeneral(CFightingGeneral* general, const std::vector<BATTLE_EFFECT>& effects) {
    m_pSrc = general;
    m_vecSrcEffect = effects;
}

// Null generals are dropped before either push, so m_vecDest[i] and m_vecDestEffect[i] always
// belong to the same target, which playDest relies on.
void CSkillStep::addDestGeneral(CFightingGeneral* general, const std::vector<BATTLE_EFFECT>& effects) {
    if (!general) return;
    m_vecDest.push_back(general);
    m_vecDestEffect.push_back(effects);
}

void CSkillStep::getGeneralPoint(CGameGeneral* general, CCPoint& out) { general->getCenter(out); }

void CSkillStep::upDate() {
    // The speed factor divides the timings of the name show and drives the CCSpeed of the moving
    // and middle effects.
    const float u = GameInfo::getInstance()->getBattleSpeed().factor;
    // Phase -1 is the opening one, so the step start is traced only once.
    if (m_iPhase == -1) traceBattle(BattleEvent::kStep, m_iGeneralPos, m_iAnimationId);
    const SKILL_TYPE type = getType(static_cast<unsigned>(m_iPhase));
    LOGD("skill phase %d: %d", m_iPhase, static_cast<int>(type));
    traceBattle(BattleEvent::kPhase, m_iGeneralPos, type);
    bool again = false;
    switch (type) {
        // Returns before the phase counter moves, so a finished step stays on its last phase.
        case SKILL_OVER: setFinished(true); return;
        case SKILL_SRC:
            // Without an attacker nothing is handed out, and the phase still ends.
            if (m_pSrc) m_pSrc->setSrcSkillSteps(m_iAnimationId, m_vecSrcSkill, m_vecSrcEffect, m_vecDest);
            break;
        case SKILL_DEST: again = playDest(); break;
        case EFFECT_BUFFER: playSrcEffects(); break;
        case EFFECT_INFO: playInfo(u); break;
        case EFFECT_MOVE: again = playMove(u); break;
        case EFFECT_MIDDLE: again = playMiddle(u); break;
    }
    // A phase that returned true is asked for again on the next call; any other phase moves on,
    // even when it set a wait.
    if (!again) ++m_iPhase;
}

// queued keeps only the result of the last effect, so the wait is lifted unless that last
// showSrcEffect returned true. With no attacker or no effects, it is lifted at once.
void CSkillStep::playSrcEffects() {
    bool queued = false;
    if (m_pSrc) {
        for (BATTLE_EFFECT& effect : m_vecSrcEffect) queued = m_pSrc->showSrcEffect(effect);
    }
    // With a heal or poison queued, the attacker's numbers resume the queue.
    if (!queued) CMgrSkill::getMgr()->setWaitTime(0);
}

// Targets are placed by their own-side position. With mode 2, a target at 13 folds to 4 and lands
// in wave 1 ({3,4,5}); a position in no wave of the table goes to the last wave. Targets keep
// their list order inside a wave.
std::vector<std::vector<std::size_t>> CSkillStep::wavePasses(int mode) const {
    std::vector<std::vector<std::size_t>> passes;
    const int table = waveTableOf(mode);
    if (table < 0) {
        for (std::size_t i = 0; i < m_vecDest.size(); ++i) passes.push_back({i});
        return passes;
    }
    passes.resize(kWaves);
    for (std::size_t i = 0; i < m_vecDest.size(); ++i) {
        const int pos = m_vecDest[i]->getPos();
        const int own = pos >= kSideSize ? pos - kSideSize : pos;
        unsigned wave = kWaves - 1;
        for (unsigned w = 0; w < kWaves; ++w) {
            const auto& members = kWaveTables[table][w];
            if (std::find(members.begin(), members.end(), own) != members.end()) {
                wave = w;
                break;
            }
        }
        passes[wave].push_back(i);
    }
    return passes;
}

// Passes are rebuilt on each call from the same targets and entry, so m_iWave picks up where the
// last call stopped. Example with mode -1 and delays 0.3, 0, 0.2: the first call presents wave 0
// and waits 0.3; the second presents waves 1 and 2 and waits 0.2; the third finds no wave left,
// resets and returns false.
bool CSkillStep::playDest() {
    // The wave order and delays come from the last effect entry of the targets.
    const GENERAL_SKILL_INFO* entry = nullptr;
    for (const GENERAL_SKILL_INFO& e : m_vecDestSkill) {
        if (e.step == GENERAL_EFFECT_DEST) entry = &e;
    }
    const SKILL_SPRITE_LEVEL* waves = entry ? &entry->sprite.levels[0] : nullptr;
    const auto passes = wavePasses(waves ? waves->direction : 0);
    while (m_iWave < passes.size()) {
        for (std::size_t i : passes[m_iWave]) {
            m_vecDest[i]->setSkillSteps(m_iAnimationId, m_vecDestSkill, m_vecDestEffect[i]);
        }
        // With mode 0 the index is the target's place in the list; an empty wave still spends its
        // delay.
        const float delay = waves && m_iWave < kDelays ? waves->delaytime[m_iWave] : 0.0f;
        ++m_iWave;
        if (delay > 0) {
            CMgrSkill::getMgr()->setWaitTime(delay);
            LOGD("target wave %u waits %f", m_iWave, delay);
            return true;
        }
    }
    // Reset here so that a later SKILL_DEST phase starts from the first pass.
    m_iWave = 0;
    resumeIfIdle();
    return false;
}

// Lifts the wait only when no effect display is counted and the attacker, if any, and every target
// are idle; otherwise the wait is left as it is.
void CSkillStep::resumeIfIdle() {
    if (CGameGeneral::getEffectCount() != 0) return;
    if (m_pSrc && !m_pSrc->isIdle()) return;
    for (CFightingGeneral* target : m_vecDest) {
        if (!target->isIdle()) return;
    }
    CMgrSkill::getMgr()->setWaitTime(0);
}

void CSkillStep::playInfo(float u) {
    SKILL_EFFECTINFO info;
    getInfo(info, static_cast<unsigned>(m_iPhase));
    CMgrSkill* mgr = CMgrSkill::getMgr();
    if (info.show == 0) {
        mgr->setWaitTime(0);
        return;
    }
    // Every piece is raised by 5/8 of the adapted offset for 1.0.
    const CCPoint raise(0, GameInfo::getAdaptOffsetX(1.0f) * 5 / 8);
    // For a lower-side attacker the portrait comes in from the left and the name from the right;
    // an upper-side attacker mirrors this.
    const bool lower = m_iGeneralPos >= kSideSize;
    CSkillRoot* root = mgr->getRoot();

    if (CCSprite* banner = placeMade(root, info.image2, kBanner, raise)) {
        banner->setScaleX(1.2f);
        banner->setScaleY(0.9f);
        // At speed 2 the banner holds for 0.4 s and fades over 0.1 s before the update call runs;
        // the frame, portrait and name only remove themselves.
        banner->runAction(CCSequence::create(CCDelayTime::create(0.8f / u), CCFadeOut::create(0.2f / u),
                                             mgr->createUpdataCall(), nullptr));
    } else {
        // Nothing else ends the show: resume when the banner would have.
        mgr->setWaitTime(1.0f);
    }
    if (CCSprite* frame = placeNode<CCSprite>(root, kFrame, raise)) {
        frame->setScaleX(1.15f);
        frame->runAction(CCSequence::create(CCDelayTime::create(0.8f / u), CCFadeOut::create(0.2f / u),
                                            mgr->createRemoveCall(), nullptr));
    }
    const char* image = m_pSrc ? m_pSrc->getImage() : nullptr;
    // The portrait is loaded only for a plain resource name; any other image is skipped.
    CCSprite* portrait = isPlainResourceName(image) ? CSpriteManage::createSprite(image) : nullptr;
    if (placeMade(root, portrait, lower ? kPortraitLower : kPortraitUpper, raise)) {
        const CCPoint travel(lower ? kPortraitTravelLower : kPortraitTravelUpper, 0);
        portrait->runAction(showThenFade(CCMoveBy::create(0.2f / u, travel), 0.6f / u, 0.2f / u,
                                         mgr->createRemoveCall()));
    }
    if (placeMade(root, info.image1, lower ? kNameLower : kNameUpper, raise)) {
        const CCPoint travel((lower ? kNameTravelLower : kNameTravelUpper) - info.x, 0);
        info.image1->runAction(showThenFade(CCMoveBy::create(0.2f / u, travel), 0.6f / u, 0.2f / u,
                                            mgr->createRemoveCall()));
        // Runs alongside the move sequence, so the name fades in over 0.5/u while it slides and
        // holds.
        info.image1->runAction(CCFadeIn::create(0.5f / u));
    }
}

// from stays at the zero point when there is no attacker.
bool CSkillStep::playMove(float u) {
    CMgrSkill* mgr = CMgrSkill::getMgr();
    MOVE_EFFECT effect;
    CCPoint from;
    if (m_pSrc) getGeneralPoint(m_pSrc, from);
    while (true) {
        bool presented = false;
        for (CFightingGeneral* target : m_vecDest) {
            // Each target gets its own query of the same level, so every target gets a node of its
            // own. A level that answers false ends the pass.
            if (!getMoveEffect(effect, static_cast<unsigned>(m_iPhase), static_cast<unsigned>(m_iSubEffect))) break;
            presented = true;
            CCNode* node = effect.superSprite;
            // A presented effect without a node still counts, so the level's wait and the next
            // level still apply.
            if (!node) continue;
            CCPoint to;
            getGeneralPoint(target, to);
            node->setAnchorPoint(CCPoint(effect.anchorX, effect.anchorY));
            // The node is turned along the line from the attacker to the target, then starts at
            // the attacker.
            node->setRotation(getAngle(from, to));
            addEffectNode(from, node, m_iAnimationId, effect.cbLeft, effect.cbRight,
                          static_cast<unsigned char>(effect.opacity));
            // The flight lasts wait + moveTime, scaled by the speed, and the node is removed on
            // arrival.
            node->runAction(CCSpeed::create(
                CCSequence::create(CCMoveTo::create(effect.wait + effect.moveTime, to), mgr->createRemoveCall(),
                                   nullptr),
                u));
            if (effect.animate) node->runAction(CCSpeed::create(CCSequence::create(effect.animate, nullptr), u));
        }
        ++m_iSubEffect;
        // A wait set by this level pauses the phase; the next call carries on at the following
        // level.
        if (effect.wait > 0) {
            mgr->setWaitTime(effect.wait);
            LOGD("moving effect %d waits %f", m_iSubEffect, effect.wait);
            return true;
        }
        // No target took this level, so the phase ends and waits for the delay left in effect.
        // With no targets this happens on the first pass, with a delay of 0.
        if (!presented) {
            m_iSubEffect = 0;
            mgr->setWaitTime(effect.delay);
            return false;
        }
    }
}

// Reads levels from m_iSubEffect on until the query answers false, placing one node per level. A
// level with a wait pauses the phase there, and the next call resumes at the following level.
bool CSkillStep::playMiddle(float u) {
    CMgrSkill* mgr = CMgrSkill::getMgr();
    MIDDLE_EFFECT effect;
    while (getMiddleEffect(effect, static_cast<unsigned>(m_iPhase), static_cast<unsigned>(m_iSubEffect))) {
        ++m_iSubEffect;
        CCPoint point = m_ptCenter;
        // Without a target the effect keeps the middle of the side.
        if (!m_vecDest.empty() && (effect.spriteType == 3 || effect.spriteType == 2)) {
            CCPoint first;
            getGeneralPoint(m_vecDest.front(), first);
            // With m_ptCenter at (320, 480) and a first target at (100, 200), type 3 places the
            // node at (100, 480) and type 2 at (320, 200).
            if (effect.spriteType == 3) point.x = first.x;
            if (effect.spriteType == 2) point.y = first.y;
        }
        if (CCNode* node = effect.superSprite) {
            node->setAnchorPoint(CCPoint(effect.anchorX, effect.anchorY));
            addEffectNode(point, node, m_iAnimationId, effect.cbLeft, effect.cbRight,
                          static_cast<unsigned char>(effect.opacity));
            // Only attackers on the upper side turn flagged effects round by 180 degrees.
            const bool turn = m_iGeneralPos < kSideSize && effect.isTurn;
            // animate and action each run in a sequence of their own that ends in a remove call.
            for (CCActionInterval* action : {effect.animate, effect.action}) {
                if (!action) continue;
                if (turn) node->setRotation(180);
                node->runAction(CCSpeed::create(CCSequence::create(action, mgr->createRemoveCall(), nullptr), u));
            }
        }
        if (effect.wait > 0) {
            mgr->setWaitTime(effect.wait);
            LOGD("middle effect %d waits %f", m_iSubEffect, effect.wait);
            return true;
        }
    }
    m_iSubEffect = 0;
    // The phase's wait is the delay of the last level read.
    mgr->setWaitTime(effect.delay);
    return false;
}

}  // namespace velkor
