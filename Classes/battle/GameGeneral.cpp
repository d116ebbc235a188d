/*
 * Draws one general's card on the battle map and plays what happens to it during a skill. Each
 * frame, update runs three clocks scaled by the battle speed: a popup queue released every 0.2 s,
 * a health-number queue released every 0.3 s, and the skill step list, which advances once the
 * current step's wait has passed. Every number, miss, popup and death animation goes through
 * runDisplay, which counts it in the shared s_iEffectCount. hideChange takes each one off that
 * count and resumes the skill manager when it reaches zero. Buffs are kept as two rows of ten
 * slots, raised and lowered, that drive the popups and the looping status animations.
 */
#include "battle/GameGeneral.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCAnimation.h"
#include "CCLabelBMFont.h"
#include "CCSprite.h"
#include "CCSpriteBatchNode.h"
#include "battle/BattleTrace.h"
#include "battle/GameSkill.h"
#include "battle/MgrSkill.h"
#include "battle/SkillEffects.h"
#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "framework/LabelMgr.h"
#include "framework/NodeRow.h"
#include "framework/ProgressBar.h"
#include "framework/ScriptAction.h"
#include "framework/SpriteManage.h"
#include "tcpengine/util/log.h"

using namespace cocos2d;

namespace velkor {

// Shared by every general: the number of displays running on the whole field. The skill manager
// resumes when it returns to 0.
int CGameGeneral::s_iEffectCount = 0;

namespace {

// The index of health in the attribute arrays, the first of the eight values that copyValues and
// setGeneral write.
constexpr int kHealth = 0;
constexpr float kCentreX = 58, kCentreY = 71;
constexpr float kPopupRaise = 55;
constexpr float kNumberDrop = 25;
constexpr float kHpInterval = 0.3f;
constexpr float kPopupInterval = 0.2f;
constexpr float kDeathFrameTime = 0.11f;
constexpr unsigned kDeathFrames = 8;
// Positive changes above this are capped before they are queued; negative changes are not capped.
constexpr int kMaxShownChange = 99999999;
constexpr int kWalkScript = 125, kWalkRepeats = 4;
constexpr int kMissScript = 53, kNumberScript = 54;
constexpr int kDisplayZ = 101, kNumberZ = 102;
constexpr int kJumpZ = 10;
constexpr int kHealPopup = 19, kPoisonPopup = 18;
constexpr int kCriticalDamagePopup = 0, kCriticalHealPopup = 1;
constexpr int kSmallCard = 1;
constexpr int kHeroDungeonDifficulty = 2;

// The card: frame (in the card batch), portrait, badge, bars; small card
// first, large card second.
struct CardLook {
    const char* frame;
    CCPoint framePos;
    CCPoint portraitPos;
    float portraitScale;
    int badgeOffset;
    float barWidth;
};
constexpr CardLook kCards[] = {
    {"UI_zd_008.png", {3, 13}, {2, 13}, 0.29f, 0, 105},
    {"UI_zd_016.png", {0, 13}, {1, 15}, 0.38f, 8, 140},
};
constexpr CCPoint kBadgePos{0, 13};
constexpr CCPoint kBarBackPos{4, 4};
constexpr CCPoint kBarFillPos{1, 1};
constexpr float kBarFillExtra = 7;

struct Popup {
    int id;
    const char* frame;
    int script;
};
// Popups are looked up by id through popupOf. Ids 6 and 7 have no entry, so queuing them shows
// nothing.
constexpr Popup kPopups[] = {
    {0, "com_crit_01.png", 55},         {1, "com_crit_02.png", 55},       {2, "com_attackup_01.png", 52},
    {3, "com_attackdown_01.png", 52},   {4, "com_defenseup_01.png", 52},  {5, "com_defensedown_01.png", 52},
    {8, "com_quickup_01.png", 52},      {9, "com_quickdown_01.png", 52},  {10, "com_critup_01.png", 52},
    {11, "com_critdown_01.png", 52},    {12, "com_missup_01.png", 52},    {13, "com_missdown_01.png", 52},
    {14, "com_toughup_01.png", 52},     {15, "com_toughdown_01.png", 52}, {16, "com_hitup_01.png", 52},
    {17, "com_hitdown_01.png", 52},     {18, "com_poisoning_01.png", 55}, {19, "com_heal_01.png", 55},
};

// The popup of a changed buff slot 1-9, raising and lowering; -1 none.
constexpr int kRaisePopups[CGameGeneral::kBuffSlots] = {-1, 2, 4, 8, 10, 14, 12, 16, -1, -1};
// Example: a change in lowered slot 3 queues popup 9. Slots 8 and 9 of either row never queue a
// popup, and slot 0 is skipped by showEffect's loop.
constexpr int kLowerPopups[CGameGeneral::kBuffSlots] = {-1, 3, 5, 9, 11, 15, 13, 17, -1, -1};

// Status animations, in the general's own coordinates; x adds the card's
// tag unless the animation stands at a fixed place.
struct Status {
    const char* frames;
    unsigned count;
    CCPoint pos;
    bool byTag;
};
constexpr Status kHealing[] = {{"skill_jiaxue_%02d.png", 21, {50, 100}, true}};
constexpr Status kPoisoned[] = {{"skill_zhongdu_02_%02d.png", 13, {50, 50}, true},
                                {"skill_zhongdu_01_%02d.png", 12, {50, 100}, true}};
// The stunned mark stands where the general layer's own default tag put it.
constexpr Status kStunned[] = {{"skill_xuanyun_%02d.png", 14, {59, 100}, false}};
// The lowered slot whose shown flag turns on the stunned mark. Slot 0 of the raised row drives
// healing, and slot 0 of the lowered row drives poisoning.
constexpr int kStunSlot = 8;

const Popup* popupOf(uint32_t id) {
    for (const Popup& p : kPopups) {
        if (p.id == static_cast<int>(id)) return &p;
    }
    return nullptr;
}

bool validSlot(int slot) { return slot >= 0 && slot < CGameGeneral::kBuffSlots; }

float speedFactor() { return GameInfo::getInstance()->getBattleSpeed().factor; }

// The speed factor is read once, when the wrapper is created.
CCAction* atSpeed(CCActionInterval* action) { return CCSpeed::create(action, speedFactor()); }

std::vector<SCRIPT_DATA> scriptFrames(int id) {
    std::vector<SCRIPT_DATA> frames;
    GameInfo::getInstance()->getResources(id, frames);
    return frames;
}

// The order must match the attribute arrays and setGeneral's copy: health, attack, defense, magic,
// quick, critical, tough, hit rate.
void copyValues(int32_t (&out)[CGameGeneral::kAttributes], const BATTLE_EFFECT& e) {
    const int32_t values[] = {e.healthpower,    e.attack, e.defense, e.magicpower, e.quickattack,
                              e.criticalattack, e.tough,  e.hitRate};
    std::copy(std::begin(values), std::end(values), out);
}

// Rebuilds all ten slots with zeroed values, and each slot's image name takes its number. Example:
// slot 3 of the raised row is buff_03_1.png.
void fillSlots(std::vector<BUFF_INFO>& slots, const char* format) {
    slots.assign(CGameGeneral::kBuffSlots, BUFF_INFO{});
    for (int i = 0; i < CGameGeneral::kBuffSlots; ++i) {
        slots[i].id = i;
        std::snprintf(slots[i].image, sizeof slots[i].image, format, i);
    }
}

}  // namespace

// onExit already releases the labels and nulls them, so these releases act only on a general that
// never ran onExit.
CGameGeneral::~CGameGeneral() {
    CC_SAFE_RELEASE(m_pAddLabel);
    CC_SAFE_RELEASE(m_pSubLabel);
}

// The guards on m_pGeneral and m_pBatch stop a repeated init from adding second children. The buff
// rows and labels are still assigned afresh each time.
bool CGameGeneral::init() {
    if (!CCNode::init()) return false;
    if (!m_pGeneral) {
        m_pGeneral = CCMyLayerRGBA::create();
        m_pGeneral->setAnchorPoint(CCPoint(0, 0));
        addChild(m_pGeneral);
    }
    if (!m_pBatch) {
        m_pBatch = CCSpriteBatchNode::create("BattleResult.pvr.ccz");
        if (m_pBatch) m_pGeneral->addChild(m_pBatch);
    }
    scheduleUpdateWithPriority(1000);
    // Fills m_stDelay; showDeath reads entry 3 as the wait before the death animation.
    GameInfo::getInstance()->actiondelayconfig(m_stDelay);
    fillSlots(m_vecBuffUp, "buff_%02d_1.png");
    fillSlots(m_vecBuffDown, "buff_%02d_2.png");
    ccAssignRetained(m_pAddLabel, CLAbelMgr::getInstance()->createLabel("+0", 3801));
    ccAssignRetained(m_pSubLabel, CLAbelMgr::getInstance()->createLabel("0", 3802));
    return true;
}

void CGameGeneral::onExit() {
    CC_SAFE_RELEASE_NULL(m_pAddLabel);
    CC_SAFE_RELEASE_NULL(m_pSubLabel);
    CCNode::onExit();
}

void CGameGeneral::setImage(const char* image) {
    // A null image becomes an empty name; a name longer than the buffer is cut short.
    std::snprintf(m_szImage, sizeof m_szImage, "%s", image ? image : "");
}

void CGameGeneral::setGeneral(const char* image, int star, const BATTLE_POS* pos, int imageSize, int index,
                              int posIndex) {
    // Every size other than the small card (1) uses the large look, size 5 included.
    const CardLook& look = kCards[imageSize == kSmallCard ? 0 : 1];
    if (!m_pFrame) {
        m_pFrame = CCSprite::createWithSpriteFrameName(look.frame);
        m_pFrame->setAnchorPoint(CCPoint(0, 0));
        m_pFrame->setPosition(look.framePos);
        if (m_pBatch) m_pBatch->addChild(m_pFrame);
    }
    // A portrait is added only for a plain resource name. Otherwise m_pImage stays null, and the
    // later hide and fade loops skip it.
    if (!m_pImage && isPlainResourceName(image)) {
        m_pImage = CSpriteManage::createSprite(image);
        if (m_pImage) {
            m_pImage->setAnchorPoint(CCPoint(0, 0));
            m_pImage->setPosition(look.portraitPos);
            m_pImage->setScale(look.portraitScale);
            m_pGeneral->addChild(m_pImage);
        }
    }
    if (!m_pStar) {
        char badge[32];
        // Example: star 3 on a large card (offset 8) picks UI_zd_011.png; on a small card it picks
        // UI_zd_003.png.
        std::snprintf(badge, sizeof badge, "UI_zd_%03d.png", star + look.badgeOffset);
        m_pStar = CCSprite::createWithSpriteFrameName(badge);
        m_pStar->setAnchorPoint(CCPoint(0, 0));
        m_pStar->setPosition(kBadgePos);
        m_pGeneral->addChild(m_pStar);
    }
    // Maximum and current start equal. Later effects move only the current values; the one
    // exception is the hero dungeon maximum set below.
    const int32_t values[] = {pos->healthpower,    pos->attack, pos->defense, pos->magicpower, pos->quickattack,
                              pos->criticalattack, pos->tough,  pos->hitRate};
    std::copy(std::begin(values), std::end(values), m_aAttrMax);
    std::copy(std::begin(values), std::end(values), m_aAttrCur);

    if ((m_pHpBack = C9ProgressBar::create("xuetiao_01.png", look.barWidth))) {
        m_pHpBack->setAnchorPoint(CCPoint(0, 0));
        m_pHpBack->setPosition(kBarBackPos);
        m_pHpBack->setPercent(1.0f);
        m_pGeneral->addChild(m_pHpBack);
    }
    if ((m_pHpBar = C9ProgressBar::create("xuetiao_02.png", look.barWidth + kBarFillExtra))) {
        m_pHpBar->setAnchorPoint(CCPoint(0, 0));
        m_pHpBar->setPosition(kBarFillPos);
        m_pGeneral->addChild(m_pHpBar);
    }

    float fill = 1.0f;
    GameInfo* info = GameInfo::getInstance();
    // The world boss's bar starts at the fill the store keeps for it, not at full.
    if (imageSize == 5) fill = info->getWorldBossHP();
    const int scene = info->getPreSceneID();
    const bool heroDungeon = scene == kSceneDifficultyFuBen ||
                             (scene == kSceneBattle && info->getDegreeOfDifficulty() == kHeroDungeonDifficulty);
    // In a hero dungeon this applies to large cards whose index is below getHeroFuBenEneryNum.
    // Such a card with no health left is hidden entirely. One with a stored power above 0 takes
    // that power as its maximum, so the bar shows what is left. Example: health 300 of power 1200
    // fills a quarter.
    if (heroDungeon && index < info->getHeroFuBenEneryNum() && imageSize != kSmallCard) {
        if (pos->healthpower < 1) {
            for (CCNode* part : {static_cast<CCNode*>(m_pHpBar), static_cast<CCNode*>(m_pHpBack),
                                 static_cast<CCNode*>(m_pStar), static_cast<CCNode*>(m_pImage),
                                 static_cast<CCNode*>(m_pFrame)}) {
                if (part) part->setVisible(false);
            }
        } else if (const int power = info->getHeroFuBenEnemyPower(posIndex); power > 0) {
            m_aAttrMax[kHealth] = power;
            fill = static_cast<float>(pos->healthpower) / static_cast<float>(power);
        }
    }
    if (m_pHpBar) m_pHpBar->setPercent(fill);
}

void CGameGeneral::playWalk() {
    // The walk script runs on the inner layer, not on this node, and repeats 4 times.
    m_pGeneral->runAction(atSpeed(CCRepeat::create(CNodeScript::create(scriptFrames(kWalkScript), kSkillFrameTime),
                                                   kWalkRepeats)));
}

void CGameGeneral::startSkill() {
    m_bSkillPlay = true;
    m_fSkillWait = 0;
}

void CGameGeneral::getCenter(CCPoint& out) {
    const CCPoint& p = getPosition();
    // The card's tag shifts the centre sideways. Effects are placed from this point, and popups,
    // misses and numbers from the same sum.
    out = CCPoint(p.x + kCentreX + static_cast<float>(getTag()), p.y + kCentreY);
}

void CGameGeneral::update(float dt) {
    updateEffect(dt);
    updateHp(dt);
    updateSkill(dt);
}

void CGameGeneral::updateSkill(float dt) {
    if (!m_bSkillPlay) return;
    // The wait is divided by the speed factor, so at factor 2 a 0.4 s wait passes after 0.2 s of
    // frames.
    if (m_fSkillTime < m_fSkillWait / speedFactor()) {
        m_fSkillTime += dt;
        return;
    }
    m_fSkillTime = 0;
    // Steps without a wait follow one another in the same frame.
    do {
        // Every case of playSkillStep except the end sets m_fSkillWait. A step that leaves it at 0
        // lets the next step run in this same frame, until a step waits or the skill ends.
        nextSkillStep();
    } while (m_bSkillPlay && m_fSkillWait == 0);
}

void CGameGeneral::playSkillStep(GENERAL_SKILL_TYPE step) {
    LOGD("playSkillStep %d", static_cast<int>(step));
    traceBattle(BattleEvent::kGeneralStep, m_iPos, step);
    CMgrSkill* mgr = CMgrSkill::getMgr();
    switch (step) {
        case GENERAL_SKILL_OVER:
            LOGD("general %d over: displays %d, popups %d, numbers %d", m_iPos, s_iEffectCount,
                 static_cast<int>(m_qEffect.size()), static_cast<int>(m_qHp.size()));
            // Otherwise the last running display resumes the queue.
            if (s_iEffectCount == 0 && m_qEffect.empty() && m_qHp.empty()) mgr->setWaitTime(0);
            // The skill ends for this general in every case. The manager is told to go on at once
            // only when nothing is still shown or queued.
            m_bSkillPlay = false;
            break;
        case GENERAL_ACTION_SRC: {
            SKILL_ACTION action;
            // For an attacker, positions 9 and up count as forward.
            const bool jump = createActionScript(action, m_iPos >= 9);
            if (action.action) {
                // A jump moves this node to the jump point at the start of the script and back to
                // m_ptOrigin at its end. The speed wrapper covers the whole sequence.
                if (jump) {
                    m_ptOrigin = getPosition();
                    m_pGeneral->runAction(atSpeed(CCSequence::create(
                        CCCallFuncN::create(this, callfuncN_selector(CGameGeneral::onJumpStart)), action.action,
                        CCCallFuncN::create(this, callfuncN_selector(CGameGeneral::onJumpBack)), nullptr)));
                } else {
                    m_pGeneral->runAction(atSpeed(action.action));
                }
            }
            m_fSkillWait = action.delay;
            break;
        }
        case GENERAL_ACTION_DEST: {
            SKILL_ACTION action;
            // A target uses the opposite test, with positions 0-8 as forward. The return value is
            // ignored, so a target never jumps.
            createActionScript(action, m_iPos <= 8);
            m_fSkillWait = action.delay;
            // A target without any effect counts as hit.
            const bool dodged = !m_vecEffect.empty() && m_vecEffect.front().dodged;
            // A target that dodged plays no script and its wait is cleared, so its miss follows
            // without delay.
            if (action.id != -1 && !dodged && action.action) m_pGeneral->runAction(atSpeed(action.action));
            if (dodged) m_fSkillWait = 0;
            break;
        }
        case GENERAL_EFFECT_SRC:
        // Source and target effects share playEffectSteps; only the source turns its sprites
        // toward its aim.
        case GENERAL_EFFECT_DEST: playEffectSteps(step == GENERAL_EFFECT_SRC); break;
        // A buff refresh ends this general's skill at once and lets the manager go on without
        // waiting for displays.
        case GENERAL_BUFF_UPDATA:
            for (const BATTLE_EFFECT& effect : m_vecEffect) updateBuff(effect, true);
            m_fSkillWait = 0;
            mgr->setWaitTime(0);
            m_bSkillPlay = false;
            break;
        // Every effect of this general in the step is handled at once. Their numbers and popups
        // are queued and come out on later frames.
        case GENERAL_TEXT_SHOW:
            for (const BATTLE_EFFECT& effect : m_vecEffect) showEffect(effect);
            m_fSkillWait = 0;
            break;
    }
}

// Plays effect levels from m_iEffectIndex on, until one level waits or the levels run out.
// Example: levels with waits 0, 0 and 0.5 place three sprites in this frame and wait 0.5 s, and
// the next call starts at the fourth level. When the levels run out the index returns to 0, and
// the wait becomes the delay of the last level played in this call, or 0 if none was played.
void CGameGeneral::playEffectSteps(bool attacker) {
    CMgrSkill* mgr = CMgrSkill::getMgr();
    float delay = 0;
    while (true) {
        SKILL_EFFECT effect;
        if (!createEffectScript(effect, m_iEffectIndex)) {
            m_iEffectIndex = 0;
            m_fSkillWait = delay;
            return;
        }
        ++m_iEffectIndex;
        delay = effect.delay;
        if (CCSprite* sprite = effect.sprite) {
            sprite->setAnchorPoint(CCPoint(effect.anchorX, effect.anchorY));
            if (attacker) {
                // The attacker turns a turning sprite to its aim angle and straightens every other
                // sprite. A lower-side target (position above 8) turns a turning sprite half
                // round.
                sprite->setRotation(effect.isTurn ? m_fAngle : 0);
            } else if (effect.isTurn && m_iPos > 8) {
                sprite->setRotation(180);
            }
            CCPoint centre;
            getCenter(centre);
            addEffectNode(centre, sprite, m_iSkillId, effect.cbLeft, effect.cbRight,
                          static_cast<unsigned char>(effect.opacity));
            for (CCActionInterval* action : {effect.animate, effect.action}) {
                if (action) sprite->runAction(atSpeed(CCSequence::create(action, mgr->createRemoveCall(), nullptr)));
            }
        }
        // The first level that waits ends this step.
        if (effect.wait > 0) {
            m_fSkillWait = effect.wait;
            return;
        }
    }
}

void CGameGeneral::onJumpStart(CCNode*) {
    // Raised above the other cards while it is away from its place.
    setZOrder(kJumpZ);
    setPosition(m_ptJump);
}

void CGameGeneral::onJumpBack(CCNode*) {
    // Tag 0 returns to z 0 and any other tag to z 1. The inner layer is reset because the jump
    // script moved and turned it.
    setZOrder(getTag() == 0 ? 0 : 1);
    m_pGeneral->setRotation(0);
    m_pGeneral->setPosition(CCPoint(0, 0));
    setPosition(m_ptOrigin);
}

// ---- results ----

void CGameGeneral::updateBuff(const BATTLE_EFFECT& effect, bool refresh) {
    // Every call first clears all twenty slots, so the rows hold only the given effect's buffs.
    for (auto* slots : {&m_vecBuffUp, &m_vecBuffDown}) {
        for (BUFF_INFO& slot : *slots) {
            slot.value = 0;
            slot.shown = false;
            slot.change = -1;
        }
    }
    const std::pair<const std::vector<BATTLE_BUFF>*, std::vector<BUFF_INFO>*> lists[] = {
        {&effect.buffs1, &m_vecBuffUp}, {&effect.buffs2, &m_vecBuffDown}};
    for (const auto& [buffs, slots] : lists) {
        for (const BATTLE_BUFF& b : *buffs) {
            // Slots outside the ten a general holds are ignored.
            if (b.lastbuff != -1 && validSlot(b.lastbuff)) (*slots)[b.lastbuff].value = b.value;
            // lastbuff fills a slot's value, which showSrcEffect reads for heal and poison. A buff
            // with bufftimes above 0 sets that slot's shown flag from late and records its change,
            // which showEffect turns into popups.
            if (b.buff != -1 && b.bufftimes > 0 && validSlot(b.buff)) {
                (*slots)[b.buff].shown = b.late;
                (*slots)[b.buff].change = b.change;
            }
        }
    }
    if (refresh) rebuildStatus();
}

void CGameGeneral::rebuildStatus() {
    // The status node is rebuilt from nothing on every refresh, so a slot that is no longer shown
    // loses its animation.
    if (m_pBuffNode) m_pBuffNode->removeFromParent();
    m_pBuffNode = CCNode::create();
    const std::pair<bool, std::span<const Status>> shown[] = {
        {m_vecBuffUp[0].shown, kHealing}, {m_vecBuffDown[0].shown, kPoisoned}, {m_vecBuffDown[kStunSlot].shown, kStunned}};
    // Raised slot 0 shows healing, lowered slot 0 shows poisoning with two animations, and lowered
    // slot 8 shows the stunned mark.
    for (const auto& [on, animations] : shown) {
        if (!on) continue;
        for (const Status& s : animations) {
            CCAnimation* animation = nullptr;
            CCSprite* sprite = createAnimationSprite(&animation, s.frames, s.count, kSkillFrameTime);
            if (!sprite) continue;
            sprite->setPosition(CCPoint(s.pos.x + (s.byTag ? static_cast<float>(getTag()) : 0), s.pos.y));
            m_pBuffNode->addChild(sprite);
            sprite->runAction(atSpeed(CCRepeatForever::create(CCAnimate::create(animation))));
        }
    }
    addChild(m_pBuffNode);
}

void CGameGeneral::takeValues(const BATTLE_EFFECT& effect) {
    // The values from before the effect are kept in m_aAttrShown, then the effect's values become
    // current. Health here is the value after the effect, not a change.
    std::copy(std::begin(m_aAttrCur), std::end(m_aAttrCur), m_aAttrShown);
    copyValues(m_aAttrCur, effect);
    if (m_aAttrMax[kHealth] < m_aAttrCur[kHealth]) LOGD("health too high ");
}

bool CGameGeneral::showSrcEffect(const BATTLE_EFFECT& effect) {
    updateBuff(effect, false);
    bool queued = false;
    // A heal is queued as a positive number and poison as a negative one, whatever sign the slot
    // value has. Example: slot values 40 and -25 queue +40, then -25.
    if (const int heal = m_vecBuffUp[0].value; heal != 0) {
        addHpChange(std::abs(heal));
        queuePopup(kHealPopup);
        queued = true;
    }
    if (const int poison = m_vecBuffDown[0].value; poison != 0) {
        addHpChange(-std::abs(poison));
        queuePopup(kPoisonPopup);
        queued = true;
    }
    takeValues(effect);
    return queued;
}

void CGameGeneral::showEffect(const BATTLE_EFFECT& effect) {
    LOGD("技能动作显示 ");
    // Only an effect with health other than 0 refreshes the buff rows and status animations. With
    // health 0, the change flags read below are those of the previous update.
    if (effect.healthpower != 0) updateBuff(effect, true);
    // A dodge shows only the miss, and the effect's values are not taken.
    if (effect.dodged) {
        showMiss();
        return;
    }
    if (effect.effecttype == 1 || effect.effecttype == 2) {
        if (effect.critical) {
            // A critical hit compares the new health with the current one. Lower queues the damage
            // popup, higher the heal popup, and equal neither.
            if (effect.healthpower < m_aAttrCur[kHealth]) queuePopup(kCriticalDamagePopup);
            if (effect.healthpower > m_aAttrCur[kHealth]) queuePopup(kCriticalHealPopup);
        }
        // Only effect types 1 and 2 queue effectvalue as a number; other types show popups alone.
        addHpChange(effect.effectvalue);
    }
    for (const auto& [slots, popups] : {std::pair{&m_vecBuffUp, kRaisePopups}, std::pair{&m_vecBuffDown, kLowerPopups}}) {
        for (int i = 1; i < kBuffSlots; ++i) {
            if ((*slots)[i].change != -1 && popups[i] >= 0) queuePopup(popups[i]);
        }
    }
    takeValues(effect);
}

void CGameGeneral::addHpChange(int value) { m_qHp.push(std::min(value, kMaxShownChange)); }

// The sequence runs the optional lead, makes the node visible, plays show, then removes the node
// through hideChange. The count rises only when a display really starts, so each decrement in
// hideChange has a matching increment.
void CGameGeneral::runDisplay(CCNode* node, CCFiniteTimeAction* show, CCFiniteTimeAction* lead) {
    if (!node || !node->getParent()) {
        skipDisplay();
        return;
    }
    CCArray* steps = CCArray::create();
    if (lead) steps->addObject(lead);
    steps->addObject(CCCallFuncN::create(this, callfuncN_selector(CGameGeneral::showChange)));
    steps->addObject(show);
    steps->addObject(CCCallFuncN::create(this, callfuncN_selector(CGameGeneral::hideChange)));
    node->runAction(atSpeed(CCSequence::create(steps)));
    ++s_iEffectCount;
    LOGD("displays %d", s_iEffectCount);
}

void CGameGeneral::skipDisplay() {
    // A display that cannot be shown (no font, a batch of another texture)
    // ends at once; when it was the last thing the battle waited for, the
    // battle goes on as its end would have let it.
    LOGE("general %d: a display could not be shown", m_iPos);
    // upData is called only when nothing else is counted or queued, as hideChange does when the
    // last display ends.
    if (s_iEffectCount == 0 && m_qEffect.empty() && m_qHp.empty()) CMgrSkill::getMgr()->upData();
}

void CGameGeneral::updateEffect(float dt) {
    // The clock keeps its elapsed time while the queue is empty, so a popup queued after a quiet
    // spell comes out on the next frame.
    if (m_fEffectTime < kPopupInterval / speedFactor()) {
        m_fEffectTime += dt;
        return;
    }
    if (m_qEffect.empty()) return;
    m_fEffectTime = 0;
    const uint32_t id = m_qEffect.front();
    m_qEffect.pop();
    const Popup* popup = popupOf(id);
    // An unknown id is dropped, but its interval is still used up.
    if (!popup) return;
    if (!m_pEffectLayer) {
        skipDisplay();
        return;
    }
    traceBattle(BattleEvent::kPopup, m_iPos, static_cast<int>(id));
    CCSprite* sprite = CCSprite::createWithSpriteFrameName(popup->frame);
    sprite->setVisible(false);
    sprite->setOpacity(0);
    const CCPoint& p = getPosition();
    sprite->setPosition(CCPoint(p.x + kCentreX + static_cast<float>(getTag()), p.y + kCentreY + kPopupRaise));
    m_pEffectLayer->addChild(sprite);
    runDisplay(sprite, CSpriteScript::create(scriptFrames(popup->script), kSkillFrameTime));
}

void CGameGeneral::updateHp(float dt) {
    const float interval = kHpInterval / speedFactor();
    // The clock stops growing once it reaches the interval, so a number queued after a quiet spell
    // shows on the next frame. Each following number then waits a full 0.3 s at speed 1.
    if (m_fHpTime >= interval && !m_qHp.empty()) {
        m_fHpTime = 0;
        const int value = m_qHp.front();
        m_qHp.pop();
        showHpChange(value);
    }
    if (m_fHpTime < interval) m_fHpTime += dt;
}

void CGameGeneral::showMiss() {
    traceBattle(BattleEvent::kMiss, m_iPos);
    CCNode* parent = getParent();
    if (!parent) {
        skipDisplay();
        return;
    }
    CCSprite* sprite = CCSprite::createWithSpriteFrameName("com_miss_01.png");
    sprite->setVisible(false);
    sprite->setOpacity(0);
    const CCPoint& p = getPosition();
    sprite->setPosition(CCPoint(p.x + kCentreX + static_cast<float>(getTag()), p.y + kCentreY));
    parent->addChild(sprite, kDisplayZ);
    runDisplay(sprite, CSpriteScript::create(scriptFrames(kMissScript), kSkillFrameTime));
}

void CGameGeneral::showDeath() {
    traceBattle(BattleEvent::kDeath, m_iPos);
    playBattleSound("dead_01.mp3", false);
    if (m_pBuffNode) {
        m_pBuffNode->removeFromParent();
        m_pBuffNode = nullptr;
    }
    // The mask appears 0.3 s after this wait; the death animation starts once the wait is over.
    const float deathWait = m_stDelay[3];
    const float x = kCentreX + static_cast<float>(getTag());
    // The mask stays on the dead card and is not waited for.
    CCSprite* mask = CCSprite::createWithSpriteFrameName("com_death_mb.png");
    mask->setPosition(CCPoint(x, 61));
    mask->setVisible(false);
    m_pGeneral->addChild(mask);
    mask->runAction(atSpeed(CCSequence::create(CCDelayTime::create(deathWait + 0.3f), CCShow::create(),
                                               CCFadeIn::create(0.2f), CCFadeIn::create(0.25f), nullptr)));
    CCAnimation* animation = nullptr;
    if (CCSprite* death = createAnimationSprite(&animation, "com_death_%02d.png", kDeathFrames, kDeathFrameTime)) {
        death->setPosition(CCPoint(x, kCentreY));
        death->setVisible(false);
        m_pGeneral->addChild(death);
        // Only the death animation counts as a display. Its lead waits deathWait, then fades the
        // card.
        runDisplay(death, CCAnimate::create(animation),
                   CCSequence::create(CCDelayTime::create(deathWait),
                                      CCCallFuncN::create(this, callfuncN_selector(CGameGeneral::fadeCard)), nullptr));
    }
    // Pending popups are dropped, while pending numbers stay queued.
    std::queue<uint32_t>().swap(m_qEffect);
    LOGD("death of %d, displays %d", m_iPos, s_iEffectCount);
}

void CGameGeneral::fadeCard(CCNode*) {
    for (CCSprite* part : {m_pFrame, m_pImage, m_pStar}) {
        // The frame, portrait and badge fade over 0.3 s after a 0.2 s pause. The bar back hides at
        // once, and the bar fill keeps its last percent.
        if (part) part->runAction(atSpeed(CCSequence::create(CCDelayTime::create(0.2f), CCFadeOut::create(0.3f), nullptr)));
    }
    if (m_pHpBack) m_pHpBack->setVisible(false);
}

void CGameGeneral::showHpChange(int value) {
    // m_aAttrCur already holds the health after the whole effect, because takeValues ran when the
    // number was queued. A damage number on a card at 0 therefore shows the death, while a heal
    // number does not.
    if (m_aAttrCur[kHealth] == 0 && value < 0) showDeath();
    const int max = m_aAttrMax[kHealth];
    // The bar jumps to the health after the effect, not to this number's own step. A maximum of 0
    // leaves the bar empty.
    if (m_pHpBar) m_pHpBar->setPercent(max > 0 ? static_cast<float>(m_aAttrCur[kHealth]) / static_cast<float>(max) : 0.0f);
    traceBattle(BattleEvent::kNumber, m_iPos, value);
    CCLabelBMFont* label = value < 0 ? m_pSubLabel : m_pAddLabel;
    CCNode* parent = getParent();
    if (!label || !parent) {
        skipDisplay();
        return;
    }
    char text[32];
    // Example: -120 prints "-120", 35 prints "+35", and 0 prints "+0".
    std::snprintf(text, sizeof text, value < 0 ? "%d" : "+%d", value);
    label->setString(text);
    label->setAnchorPoint(CCPoint(0.5f, 0.5f));
    const CCPoint& p = getPosition();
    label->setPosition(CCPoint(p.x + kCentreX + static_cast<float>(getTag()), p.y + kCentreY - kNumberDrop));
    // A label still showing the number before hands its count on to this one.
    const bool showing = label->getParent() != nullptr;
    if (showing) {
        // Stopping the running display skips its hideChange, so its count is taken off here
        // instead.
        label->stopAllActions();
        --s_iEffectCount;
    } else {
        parent->addChild(label, kNumberZ);
    }
    label->setVisible(false);
    runDisplay(label, CBMFontScript::create(scriptFrames(kNumberScript), kSkillFrameTime));
    LOGD("number on %d: %d", m_iPos, value);
}

void CGameGeneral::showChange(CCNode* sender) {
    if (sender) sender->setVisible(true);
}

void CGameGeneral::hideChange(CCNode* sender) {
    if (!sender || !sender->getParent()) {
        LOGD("display ended without a parent, displays %d", s_iEffectCount);
        return;
    }
    sender->removeFromParent();
    // A number or miss runs on the map and can outlive its general: the field
    // lets its generals go at a battle's end and counts the next battle's
    // displays afresh. Such a display was given up with its general; it must
    // not take one off the new count nor resume the new battle's steps.
    if (!isRunning()) {
        LOGD("display of general %d ended after it left, displays %d", m_iPos, s_iEffectCount);
        return;
    }
    // The count never goes below 0, even if a display ends that was not counted.
    if (s_iEffectCount > 0) --s_iEffectCount;
    LOGD("display ended, displays %d", s_iEffectCount);
    // The last display on the field to end resumes the skill manager.
    if (s_iEffectCount == 0) CMgrSkill::getMgr()->upData();
}

}  // namespace velkor
