/*
 * Turns a skill's table data into the ordered steps a skill playback walks through, and hands out
 * the actions, name displays and sprite effects each step needs. loadSkillData reads six phase
 * rows and sorts each entry into the main step list and the source or target general lists. The
 * getters then index those lists and build fresh scripts and sprites from the stored entry on
 * every call. createSkill is the entry point: it returns a loaded CGameSkill or, when loading
 * fails, a CGameDefaultSkill with a fixed three-step presentation. Table waits are frame counts,
 * turned into seconds by multiplying by kSkillFrameTime.
 */
#include "battle/GameSkill.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "CCActionInterval.h"
#include "CCAnimation.h"
#include "CCLabelTTF.h"
#include "CCSprite.h"
#include "battle/SkillEffects.h"
#include "data/GameInfo.h"
#include "data/ToLua.h"
#include "framework/ScriptAction.h"
#include "framework/SpriteManage.h"
#include "framework/UIConstants.h"
#include "tcpengine/util/log.h"

using namespace cocos2d;

namespace velkor {

namespace {

constexpr int kPhaseRows = 6;
constexpr int kRowEntries = 5;
// Each sprite record holds five levels; its count says how many of them are in use.
constexpr int kLevels = 5;
constexpr float kDefaultWait = 0.5f;
constexpr float kDefaultShow = 1.0f;
constexpr int kDefaultLabelSize = 24;

// A negative count gives no levels and a count of 7 gives five, so level indexes stay inside the
// record's array.
int levelsInUse(const SKILL_SPRITE& sprite) { return std::clamp(sprite.count, 0, kLevels); }

// Types 0 and 1 are drawn on a general; rows 2 and 4 of loadSkillData send any other type to the
// map as a middle effect.
bool isGeneralSprite(const SKILL_SPRITE& sprite) { return sprite.type == 0 || sprite.type == 1; }

SKILL_SPRITE spriteOf(int id) {
    SKILL_SPRITE sprite;
    // A failed lookup discards whatever the call wrote and returns a default-constructed record.
    if (GameInfo::getInstance()->getSkill_Frame(id, sprite) != 0) sprite = SKILL_SPRITE{};
    return sprite;
}

// A sprite of a frame named as it stands (not a pattern); none for no name.
CCSprite* namedFrame(const char* name) {
    return name && *name ? CCSprite::createWithSpriteFrameName(name) : nullptr;
}

}  // namespace

// orNone lets optional scripts such as shakes yield null for id 0; required scripts are built for
// any id from the resources it returns.
CCActionInterval* nodeScript(int scriptId, bool orNone) {
    if (orNone && scriptId == 0) return nullptr;
    std::vector<SCRIPT_DATA> frames;
    GameInfo::getInstance()->getResources(scriptId, frames);
    return CNodeScript::create(frames, kSkillFrameTime);
}

// Returns false when level is not below the levels in use, e.g. a count of 2 allows levels 0 and
// 1. A wait of 10 frames becomes a delay of 10 × kSkillFrameTime. A one-frame level is a still
// sprite moved by its action script; more frames make an animation looped loop_count times with no
// action script. onGeneral picks which field gets the sprite and leaves the other untouched.
bool fillSkillEffect(SKILL_EFFECT& effect, const SKILL_INFO_BASE& entry, unsigned level, bool onGeneral) {
    if (level >= static_cast<unsigned>(levelsInUse(entry.sprite))) return false;
    const SKILL_SPRITE_LEVEL& l = entry.sprite.levels[level];
    effect.shakeScript = nodeScript(entry.shake, true);
    effect.anchorX = l.anchor_x;
    effect.anchorY = l.anchor_y;
    effect.cbLeft = l.cb_left;
    effect.cbRight = l.cb_right;
    effect.opacity = l.opacity;
    effect.isTurn = l.isTurn == 1;
    effect.delay = static_cast<float>(entry.wait) * kSkillFrameTime;
    effect.wait = static_cast<float>(l.wait) * kSkillFrameTime;
    CCSprite* sprite = nullptr;
    if (l.frame_count == 1) {
        sprite = onGeneral ? createFirstFrameSprite(l.frame_name) : createFirstFrameSuperSprite(l.frame_name);
        effect.animate = nullptr;
        effect.action = nodeScript(l.action_tid, false);
    } else {
        CCAnimation* animation = nullptr;
        // A negative frame count becomes 0 here rather than wrapping to a huge unsigned value.
        const unsigned frames = static_cast<unsigned>(std::max(l.frame_count, 0));
        sprite = onGeneral ? createAnimationSprite(&animation, l.frame_name, frames, kSkillFrameTime)
                           : createAnimationSuperSprite(&animation, l.frame_name, frames, kSkillFrameTime);
        effect.animate = animation ? loopAnimation(animation, l.loop_count) : nullptr;
        effect.action = nullptr;
    }
    if (onGeneral) {
        effect.sprite = sprite;
    } else {
        effect.superSprite = sprite;
    }
    return true;
}

// The animation id is looked up once here; loadSkillData reads the run rows by it.
CGameSkill::CGameSkill(int skillTid) : CSkillStep(GameInfo::getInstance()->getSkill_animation(skillTid)) {}

// All five levels are range-checked even beyond count, while frame names are checked only for
// levels in use. A level with an action script needs at least one frame and a non-negative loop
// count, and every anchor must lie in 0..1.
bool CGameSkill::isValidSprite(const SKILL_SPRITE& sprite) {
    if (sprite.type < 0 || sprite.type > 5 || sprite.count < 0) return false;
    for (int i = 0; i < kLevels; ++i) {
        const SKILL_SPRITE_LEVEL& l = sprite.levels[i];
        if (l.action_tid != 0 && (l.frame_count < 1 || l.loop_count < 0)) return false;
        if (l.anchor_x < 0 || l.anchor_x > 1 || l.anchor_y < 0 || l.anchor_y > 1) return false;
    }
    char name[64];
    for (int i = 0; i < levelsInUse(sprite); ++i) {
        if (!formatScriptFrameName(name, sizeof name, sprite.levels[i].frame_name, 1)) return false;
    }
    return true;
}

// Returns true with all three lists empty when the skill has no animation (-1). Fails when the run
// table cannot be read or row 1 has no source action, and at the first invalid sprite in rows 3 or
// 4, leaving the lists partly filled; createSkill then drops this object.
bool CGameSkill::loadSkillData() {
    m_vecSkill.clear();
    m_vecSrcSkill.clear();
    m_vecDestSkill.clear();
    if (m_iAnimationId == -1) return true;
    // Six rows of five 1 KiB sound names: too large for the stack.
    auto rows = std::make_unique<SKILL_RUN_PHASE[]>(kPhaseRows);
    if (GameInfo::getInstance()->getSkill_Run(m_iAnimationId, rows.get()) != 0 || rows[1].tid[0] == 0) return false;
    for (int p = 0; p < kPhaseRows; ++p) {
        const SKILL_RUN_PHASE& row = rows[p];
        // A row ends at its first zero tid, so entries after a gap are never read.
        for (int j = 0; j < kRowEntries && row.tid[j] != 0; ++j) {
            SKILL_INFO_BASE entry;
            entry.wait = row.wait[j];
            entry.control = row.control;
            entry.isJump = row.isJump == 1;
            entry.shake = row.shake[j];
            std::memcpy(entry.sound, row.sound[j], sizeof entry.sound);
            entry.sound[sizeof entry.sound - 1] = '\0';
            SKILL_TYPE type = SKILL_OVER;
            GENERAL_SKILL_TYPE src = GENERAL_SKILL_OVER;
            GENERAL_SKILL_TYPE dest = GENERAL_SKILL_OVER;
            // Row 0 is the name display, 1 the source action, 2 a source effect on the general or
            // in the map, 3 a moving effect, 4 a target effect on the general or in the map, and 5
            // the target action.
            switch (p) {
                case 0:
                    type = EFFECT_INFO;
                    entry.sprite = spriteOf(row.tid[j]);
                    entry.tid = row.tid[j];
                    break;
                case 1:
                    type = SKILL_SRC;
                    src = GENERAL_ACTION_SRC;
                    entry.tid = row.tid[j];
                    break;
                case 2:
                    entry.sprite = spriteOf(row.tid[j]);
                    if (isGeneralSprite(entry.sprite)) src = GENERAL_EFFECT_SRC;
                    else type = EFFECT_MIDDLE;
                    break;
                case 3:
                    entry.sprite = spriteOf(row.tid[j]);
                    if (!isValidSprite(entry.sprite)) return false;
                    type = EFFECT_MOVE;
                    break;
                case 4:
                    entry.sprite = spriteOf(row.tid[j]);
                    if (!isValidSprite(entry.sprite)) return false;
                    if (isGeneralSprite(entry.sprite)) dest = GENERAL_EFFECT_DEST;
                    else type = EFFECT_MIDDLE;
                    break;
                case 5:
                    type = SKILL_DEST;
                    dest = GENERAL_ACTION_DEST;
                    entry.tid = row.tid[j];
                    break;
            }
            // The OVER values mean "not in this list"; rows 1 and 5 put one entry in both the main
            // list and a general list.
            if (type != SKILL_OVER) {
                m_vecSkill.emplace_back();
                static_cast<SKILL_INFO_BASE&>(m_vecSkill.back()) = entry;
                m_vecSkill.back().type = type;
            }
            if (src != GENERAL_SKILL_OVER) {
                m_vecSrcSkill.emplace_back();
                static_cast<SKILL_INFO_BASE&>(m_vecSrcSkill.back()) = entry;
                m_vecSrcSkill.back().step = src;
            }
            if (dest != GENERAL_SKILL_OVER) {
                m_vecDestSkill.emplace_back();
                static_cast<SKILL_INFO_BASE&>(m_vecDestSkill.back()) = entry;
                m_vecDestSkill.back().step = dest;
            }
        }
    }
    // Each general list ends with a closing step, a buff update on the source and a text display
    // on targets, so results show after the skill's own steps.
    m_vecSrcSkill.emplace_back().step = GENERAL_BUFF_UPDATA;
    m_vecDestSkill.emplace_back().step = GENERAL_TEXT_SHOW;
    return true;
}

SKILL_TYPE CGameSkill::getType(unsigned index) {
    // An index with all bits set is kept for the buff step.
    if (index == static_cast<unsigned>(-1)) return EFFECT_BUFFER;
    // Asking for a type also plays the entry's sound, so asking twice for one index plays it
    // twice.
    if (index >= m_vecSkill.size()) return SKILL_OVER;
    const SKILL_INFO& entry = m_vecSkill[index];
    // The first name entry keeps its sound for a shown name.
    if (entry.control != 0 || index != 0) playBattleSound(entry.sound, true);
    LOGD("播放技能 %d", entry.tid);
    return entry.type;
}

// An out-of-range index leaves action unchanged; the action script is always built, the shake only
// for a non-zero id.
void CGameSkill::getAction(SKILL_ACTION& action, unsigned index) {
    if (index >= m_vecSkill.size()) return;
    const SKILL_INFO& entry = m_vecSkill[index];
    action.action = nodeScript(entry.tid, false);
    action.delay = static_cast<float>(entry.wait) * kSkillFrameTime;
    action.shake = nodeScript(entry.shake, true);
    LOGD("技能动作显示 %d %d", entry.tid, entry.control);
}

// Only the first main entry can be a name display. With control 0 only shake, delay and show are
// set. Anchors become percentages: 0.25 gives 25.
void CGameSkill::getInfo(SKILL_EFFECTINFO& info, unsigned index) {
    if (index != 0 || m_vecSkill.empty()) return;
    const SKILL_INFO& entry = m_vecSkill[0];
    info.shake = nodeScript(entry.shake, true);
    info.delay = static_cast<float>(entry.wait) * kSkillFrameTime;
    info.show = entry.control;
    if (entry.control == 0) return;
    const int levels = levelsInUse(entry.sprite);
    if (levels > 0) {
        info.x = entry.sprite.levels[0].anchor_x * 100;
        info.y = entry.sprite.levels[0].anchor_y * 100;
        info.image1 = namedFrame(entry.sprite.levels[0].frame_name);
    }
    if (levels > 1) info.image2 = namedFrame(entry.sprite.levels[1].frame_name);
    LOGD("技能显示 %d %d", entry.tid, entry.control);
}

// Main-list effects are never drawn on a general, so the sprite goes into superSprite.
bool CGameSkill::getEffect(SKILL_EFFECT& effect, unsigned index, unsigned level) {
    if (index >= m_vecSkill.size()) return false;
    const SKILL_INFO& entry = m_vecSkill[index];
    if (!fillSkillEffect(effect, entry, level, false)) return false;
    LOGD("技能特效显示 %d %d", entry.tid, entry.control);
    return true;
}

bool CGameSkill::getMoveEffect(MOVE_EFFECT& effect, unsigned index, unsigned level) {
    if (!getEffect(effect, index, level)) return false;
    // Travel time is fixed at 0.3 s whatever the table says.
    effect.moveTime = 0.3f;
    return true;
}

bool CGameSkill::getMiddleEffect(MIDDLE_EFFECT& effect, unsigned index, unsigned level) {
    if (!getEffect(effect, index, level) || level >= static_cast<unsigned>(kLevels)) return false;
    // The table's sprite type goes to the caller, which places the middle effect by it.
    effect.spriteType = m_vecSkill[index].sprite.type;
    return true;
}

// Three main steps: a source action, one moving effect and a target action, the last two with tid
// 1. The general lists hold only their closing steps.
void CGameDefaultSkill::loadDefaultData() {
    LOGD("default presentation for skill %d", m_iSkillTid);
    m_vecSkill.clear();
    m_vecSkill.emplace_back().type = SKILL_SRC;
    SKILL_INFO& move = m_vecSkill.emplace_back();
    move.type = EFFECT_MOVE;
    move.tid = 1;
    SKILL_INFO& dest = m_vecSkill.emplace_back();
    dest.type = SKILL_DEST;
    dest.tid = 1;
    // The end steps alone still show the damage, the results and deaths.
    m_vecSrcSkill.assign(1, GENERAL_SKILL_INFO{});
    m_vecSrcSkill.back().step = GENERAL_BUFF_UPDATA;
    m_vecDestSkill.assign(1, GENERAL_SKILL_INFO{});
    m_vecDestSkill.back().step = GENERAL_TEXT_SHOW;
}

// Only level 0 exists: an empty text label, anchored at its centre, held for 1 s, with a 0.5 s
// wait.
bool CGameDefaultSkill::getEffect(SKILL_EFFECT& effect, unsigned, unsigned level) {
    if (level != 0) return false;
    effect.action = nullptr;
    effect.delay = 0;
    effect.wait = kDefaultWait;
    effect.anchorX = effect.anchorY = 0.5f;
    effect.superSprite = CCLabelTTF::create("", kBoldLatinFont, kDefaultLabelSize);
    effect.animate = CCDelayTime::create(kDefaultShow);
    return true;
}

CSkillStep* createSkill(int skillTid) {
    auto skill = std::make_unique<CGameSkill>(skillTid);
    if (skill->loadSkillData()) return skill.release();
    auto* standIn = new CGameDefaultSkill(skillTid, skill->getAnimationId());
    standIn->loadDefaultData();
    return standIn;
}

}  // namespace velkor
