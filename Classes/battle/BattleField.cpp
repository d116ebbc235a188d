/*
 * Plays back one server-decided battle on this node. setData turns the position records into
 * fighting generals and turns each round's steps into queued skill steps followed by a closing
 * state step, then starts the walk-in. The background's walk-in action ends in enterOver.
 * enterOver either starts the battle or, in a boss battle, plays boss animations whose end calls
 * BossEnterOver, which starts it only once. The singleton step manager is shared: init resets it
 * and makes this field its root, and each callback that would drive steps first checks playsSteps,
 * so a field replaced by a newer one stops driving them. Each frame, update advances the manager,
 * removes the generals once the battle is over, jitters the skill word's back node and times the
 * footsteps.
 */
#include "battle/BattleField.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCAnimation.h"
#include "CCDirector.h"
#include "CCLabelTTF.h"
#include "CCMenu.h"
#include "CCSprite.h"
#include "CCSpriteBatchNode.h"
#include "CCTouch.h"
#include "battle/BattleLinks.h"
#include "battle/BattleTrace.h"
#include "battle/FightingGeneral.h"
#include "battle/GameSkill.h"
#include "battle/MgrResources.h"
#include "battle/SkillEffects.h"
#include "battle/SkillStep.h"
#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "framework/CreateNode.h"
#include "framework/MenuHelper.h"
#include "framework/NodeRow.h"
#include "framework/SpriteManage.h"
#include "framework/UIConstants.h"
#include "gamescene.h"
#include "tcpengine/util/log.h"

using namespace cocos2d;

namespace velkor {

namespace {

// Positions below this index are the upper side; getPos() above 8 counts as the lower side.
constexpr int kSideSize = 9;
// Used only as the denominator of the round label.
constexpr int kMaxRounds = 20;
// The centre position (k = 4) of each side. A step takes its centre from the side opposite its
// attacker.
constexpr int kLowerMiddle = 13, kUpperMiddle = 4;
// Added to the opposite middle position to give a skill's centre point.
constexpr float kCentreX = 58, kCentreY = 71;
// Upper-side generals start this far above their places, and the walk-in moves them and the
// background down by the same amount.
constexpr float kEntryRise = 450;
constexpr float kWalkTime = 2.4f, kWalkPause = 0.5f;
// The base gap between footstep sounds, divided by the speed factor captured at init.
constexpr float kFootstepInterval = 0.44f;
// At most walk01 to walk05 are played, each once per field.
constexpr int kFootsteps = 5;
constexpr int kSheetZ = 100, kTextZ = 101;
constexpr int kHardDungeonDifficulty = 3, kHeroDifficulty = 2;
constexpr int kMapCount = 7;
constexpr int kSkipTag = 1;

// Design points of the positions; every y is raised by half a tall screen's
// extra height.
constexpr CCPoint kPositionPoints[CBattleField::kPositions] = {
    {459, 503}, {276, 503}, {95, 503}, {459, 657}, {276, 657}, {95, 657}, {459, 810}, {276, 810}, {95, 810},
    {95, 318},  {276, 318}, {459, 318}, {95, 164}, {276, 164}, {459, 164}, {95, 10},  {276, 10},  {459, 10},
};

// Width correction of a card by image size 1-5 (the large cards stand 22
// further left); other sizes have none.
constexpr int kWidthCorrections[] = {0, 22, 22, 22, 22};
// Sizes 1-5 index the table at 0-4: size 1 gives 0, sizes 2-5 give 22, and any other size gives 0.
// The result also becomes the general's tag.
int widthCorrection(int imageSize) {
    return imageSize >= 1 && imageSize <= 5 ? kWidthCorrections[imageSize - 1] : 0;
}

// The background hangs from the top of the screen, lowered by a tall
// screen's extra height; the walk-in slides it down.
constexpr NodeRow kBackground = emptyNode().anchored(0.5f, 0).at(320, -176);
// Controls, x from the adaptation margin, y from the extra height.
constexpr NodeRow kRoundLabel = textLabel(22).inTypeface(kYaHeiFont).coloured(kColor18).at(585, 945).zOrder(1);
// x is shifted right by the adaptation margin; y stays fixed.
constexpr CCPoint kSkipPos{580, 40};
constexpr NodeRow kSpeedSprite = emptyNode().at(10, 10).zOrder(1);
// Measured from the speed sprite's position when a touch ends.
constexpr CCSize kSpeedHitBox{120, 80};

struct SkipText {
    int scene;
    const char* text;
};
constexpr const char* kVip3 = "VIP 3级以上可跳过！";
constexpr const char* kVip10 = "VIP 10级以上可跳过！";
// Also shown for a hero-difficulty battle opened from the battle scene.
constexpr const char* kVip11 = "VIP 11级以上可跳过！";
// What a player who may not skip is told, by the scene the battle came from.
constexpr SkipText kSkipTexts[] = {
    {kSceneRobberyMaterial, kVip3},       {kSceneTongQueTai, kVip3}, {kSceneInformation, kVip3},
    {kSceneCraftBoss, "VIP 2级以上可跳过！"}, {kSceneCraftTower, kVip10}, {kSceneCraftWorldTongQueTai, kVip10},
    {kSceneDifficultyFuBen, kVip11},
};
constexpr const char* kNotYet = "还未进入战斗，请稍后再试！";
constexpr const char* kNeedThreeStars = "未达到三星,关卡三星后可以跳过！";

std::mt19937& randomSource() {
    // Seeded once from the device on first use; seedRandom replaces the seed for later draws.
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

unsigned nextRandom() { return static_cast<unsigned>(randomSource()()); }

// Read at init, at the walk-in and for each boss animation, so a speed change affects only actions
// created after it.
float playbackFactor() { return GameInfo::getInstance()->getBattleSpeed().factor; }

// Opened from the hero dungeons: a fallen enemy keeps its raised place.
bool heroDungeonBattle() {
    GameInfo* info = GameInfo::getInstance();
    // The scene the battle was opened from, not the battle scene itself.
    const int scene = info->getPreSceneID();
    return scene == kSceneDifficultyFuBen ||
           (scene == kSceneBattle && info->getDegreeOfDifficulty() == kHeroDifficulty);
}

// Keeps an int64 sum inside int32: 3,000,000,000 becomes 2,147,483,647, and values already in
// range pass unchanged.
int32_t clampedTotal(int64_t sum) {
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

void CBattleField::seedRandom(uint32_t seed) { randomSource().seed(seed); }

CBattleField* CBattleField::create() { return createNode<CBattleField>(); }

// Only when this field is still the manager's root; a newer field that took the manager over keeps
// its queue.
CBattleField::~CBattleField() {
    CMgrSkill* mgr = CMgrSkill::getMgr();
    // Steps left in the queue point at this field's generals.
    if (mgr->getRoot() == this) {
        mgr->reset();
        mgr->setRoot(nullptr);
    }
}

bool CBattleField::init() {
    if (!CSkillRoot::init()) return false;
    const float a = GameInfo::getAdaptOffsetX(1.0f);
    // Every y is raised by half the adaptation offset: an offset of 176 lifts each position by 88.
    for (const CCPoint& p : kPositionPoints) m_vecPositions.emplace_back(p.x, p.y + a / 2);

    // The background is added before the text batch so that it is the first child.
    chooseBackground();
    m_pTextBatch = CCSpriteBatchNode::create("battle_txt.pvr.ccz");
    // If the batch cannot be created it stays null, and generals get a null effect layer.
    if (m_pTextBatch) addChild(m_pTextBatch, kTextZ);

    m_iRoundShown = 1;
    if (gameScene* scene = gameScene::getCurrentScene()) scene->setRound(1);
    buildControls();

    m_bWalking = false;
    m_bBossPending = true;
    m_bBossBattle = false;
    // The timer starts at the full interval, so the first update resets it to zero. While walking,
    // a footstep then falls on each interval tick.
    m_iFootsteps = 1;
    m_fFootstepTime = kFootstepInterval;

    CMgrSkill* mgr = CMgrSkill::getMgr();
    // A battle left unfinished must not hand its steps or displays on.
    mgr->reset();
    CGameGeneral::resetEffectCount();
    mgr->setEndEnable(true);
    // From here on playsSteps() is true for this field, until another field's init replaces the
    // root.
    mgr->setRoot(this);
    mgr->setSkillOverFlag(false);

    // Captured once; only the footstep timing uses this copy.
    m_fSpeed = playbackFactor();
    // Enabling touch registers the field through registerWithTouchDispatcher.
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

void CBattleField::chooseBackground() {
    GameInfo* info = GameInfo::getInstance();
    const int scene = info->getPreSceneID();
    char name[256] = {};
    // The stored picture is used for a battle-scene battle that is not hard difficulty, or for one
    // opened from the difficulty dungeon. Any other battle draws a random map.
    const bool stored = (scene == kSceneBattle && info->getDegreeOfDifficulty() != kHardDungeonDifficulty) ||
                        scene == kSceneDifficultyFuBen;
    // A stored name that fails the plain-name check also falls through to a random map.
    if (stored && isPlainResourceName(info->getBattleImage())) {
        std::snprintf(name, sizeof name, "%s", info->getBattleImage());
        // The maps are stored by their old picture names.
        for (int n = 1; n <= kMapCount; ++n) {
            char png[256];
            std::snprintf(png, sizeof png, "battlemap_%02d.png", n);
            if (std::strcmp(name, png) == 0) std::snprintf(name, sizeof name, "battlemap_%02d.jpg", n);
        }
    } else {
        // nextRandom() % 7 + 1 gives a map number from 1 to 7.
        std::snprintf(name, sizeof name, "battlemap_%02d.jpg", static_cast<int>(nextRandom() % kMapCount) + 1);
    }
    CCNode* background = CSpriteManage::createSprite(name);
    // A missing picture falls back to map 1.
    if (!background) background = CSpriteManage::createSprite("battlemap_01.jpg");
    // Without any map picture an empty node still carries the walk-in's timing.
    if (!background) background = CCNode::create();
    // Lowered by the full adaptation offset, twice the lift given to the positions.
    m_pBackground = placeMade(this, background, kBackground, CCPoint(0, GameInfo::getAdaptOffsetX(1.0f)));
    // Screens with a side margin get an enlarged background.
    if (GameInfo::getAdaptMarginX() != 0) m_pBackground->setScale(1.15f);
}

void CBattleField::buildControls() {
    const float m = static_cast<float>(GameInfo::getAdaptMarginX());
    const float a = GameInfo::getAdaptOffsetX(1.0f);
    char text[32];
    // Text of the form "<round>/20" after the prefix, starting at 1/20.
    std::snprintf(text, sizeof text, "回合:%d/%d", m_iRoundShown, kMaxRounds);
    m_pRoundLabel = placeNode<CCLabelTTF>(this, kRoundLabel, CCPoint(m, a), text);

    // Called for its effect of refreshing m_iScriptSkip; the next line then reads that flag.
    maySkip();
    const bool allowed = GameInfo::getInstance()->getJumpBettle() || m_iScriptSkip == 1;
    CGameMenuHelper menu;
    CGameMenuHelper::_tMenuItem skip;
    // A disallowed skip shows the same greyed frame for both states.
    skip.normal = allowed ? "tg0001.png" : "tg0001_2.png";
    skip.selected = allowed ? "tg0001_1.png" : "tg0001_2.png";
    skip.x = static_cast<int>(m + kSkipPos.x);
    skip.y = static_cast<int>(kSkipPos.y);
    skip.tag = kSkipTag;
    menu.addItem(skip, this, menu_selector(CBattleField::menuJumpCallback));
    m_pJumpMenu = menu.createMenu(this);

    placeSpeedSprite();
}

void CBattleField::placeSpeedSprite() {
    char name[32];
    // The speed number is printed as two digits after "0": speed 2 gives "Battle_Speed002.png".
    std::snprintf(name, sizeof name, "Battle_Speed0%02d.png", GameInfo::getInstance()->getBattleSpeed().speed);
    // Offset left by the margin, the opposite shift from the other controls.
    m_pSpeedSprite = placeMade(this, CCSprite::createWithSpriteFrameName(name), kSpeedSprite,
                               CCPoint(-static_cast<float>(GameInfo::getAdaptMarginX()), 0));
}

bool CBattleField::maySkip() {
    // The player's VIP level is passed to the script query that decides the skip flag.
    const int vip = GameInfo::getInstance()->getPlayerInfo().vip;
    int32_t second = 0;
    // A failed script call keeps the flag it had.
    GameInfo::getInstance()->getvipjumpandshadang(vip, &m_iScriptSkip, &second);
    // Skipping is allowed when the stored jump flag is set or the script returned 1.
    return GameInfo::getInstance()->getJumpBettle() || m_iScriptSkip == 1;
}

void CBattleField::registerWithTouchDispatcher() { CGameMenuHelper::registerTouch(this); }

void CBattleField::onExit() {
    // Frees the stored sprite-frame files before the base class leaves the stage.
    GameInfo::getInstance()->removeSpriteFramesFiles();
    CSkillRoot::onExit();
}

// ---- building the battle ----

void CBattleField::setData(BATTLE_PLAY& play) {
    // Attached at z 100, below the text batch at z 101.
    CMgrResources::getInstance()->attachTo(this, kSheetZ);
    // Rebuilt to list every step's skill in playback order, duplicates included.
    GameInfo::getInstance()->clearSkillidInfoVec();
    int order = 0;
    // order counts every record, including ones that addGeneral rejects.
    for (const BATTLE_POS& pos : play.positions) addGeneral(pos, order++);
    CMgrSkill* mgr = CMgrSkill::getMgr();
    for (std::size_t j = 0; j < play.rounds.size(); ++j) {
        LOGD("加载回合：%d", static_cast<int>(j + 1));
        for (const BATTLE_STEP& step : play.rounds[j].steps) {
            queueStep(step);
            LOGD("加载技能 %d ", step.skill);
            GameInfo::getInstance()->addSkillidInfovec(step.skill);
            // Targets are noted before the source, so when a general is both, the source's last
            // effect is the one kept.
            for (const BATTLE_DATA& target : step.targets) noteLastEffects(target);
            noteLastEffects(step.source);
        }
        // Each round ends with a state step, also after a round with no steps.
        mgr->addStep(createStateStep(0));
    }
    // Started only after every general exists, because the walk-in iterates over the map.
    walkIn();
    if (gameScene* scene = gameScene::getCurrentScene()) scene->setRoundNum(static_cast<int>(play.rounds.size()));
    // Computed after every step's effects have been noted, so the totals reflect the last effects.
    storeFinalRoundTotals();
}

void CBattleField::addGeneral(const BATTLE_POS& pos, int order) {
    LOGD("加载武将 %s %d", pos.image, pos.star);
    // Out-of-range records are dropped before any node is made, and they leave no entry in
    // m_vecPosInfo.
    if (pos.pos < 0 || pos.pos >= kPositions) {
        LOGE("general placed outside the field: %d", pos.pos);
        return;
    }
    // One general per position: a second record for it is not played.
    if (getGeneralAt(pos.pos)) {
        LOGE("second general for position %d", pos.pos);
        return;
    }
    const int correction = widthCorrection(pos.imageSize);
    CFightingGeneral* general = CFightingGeneral::create();
    // A failed create also leaves no entry in m_vecPosInfo.
    if (!general) return;
    general->setGeneral(pos.image, pos.star, &pos, pos.imageSize, order, pos.pos);
    general->setImage(pos.image);
    CCPoint at = m_vecPositions[static_cast<std::size_t>(pos.pos)];
    at.x -= static_cast<float>(correction);
    // Upper-side generals start raised; the walk-in moves them down by kEntryRise.
    if (pos.pos < kSideSize) at.y += kEntryRise;
    general->setPosition(at);
    general->setEffectLayer(m_pTextBatch);
    // Counted as lower side, a fallen hero-dungeon enemy stays where it stands.
    general->setPos(heroDungeonBattle() && pos.healthpower < 1 ? 10 : pos.pos);
    // Any image size other than 1 turns the battle into a boss battle and draws that card above
    // the others.
    if (pos.imageSize != 1) m_bBossBattle = true;
    // The width correction is kept as the tag, which enterOver uses for the boss sprite's scale
    // and x.
    addChild(general, pos.imageSize != 1 ? 1 : 0, correction);
    m_mapGeneral[static_cast<unsigned>(pos.pos)] = general;
    m_vecPosInfo.push_back({pos.pos, pos.healthpower, pos.attack});
}

CFightingGeneral* CBattleField::getGeneralAt(int pos) const {
    // A negative position turns into a large unsigned key and is not found, so the result is null.
    const auto it = m_mapGeneral.find(static_cast<unsigned>(pos));
    return it == m_mapGeneral.end() ? nullptr : it->second;
}

void CBattleField::queueStep(const BATTLE_STEP& step) {
    CFightingGeneral* attacker = getGeneralAt(step.source.key);
    // A step whose attacker stands nowhere has nobody to play it.
    if (!attacker) {
        LOGE("skill %d from position %d without a general", step.skill, step.source.key);
        return;
    }
    CSkillStep* skill = createSkill(step.skill);
    skill->setSrcGeneral(attacker, step.source.effects);
    // An attacker on the upper side (key below 9) uses position 13, otherwise position 4. An
    // attacker at 2 gets the centre positions[13] + (58, 71).
    const CCPoint& middle = m_vecPositions[step.source.key < kSideSize ? kLowerMiddle : kUpperMiddle];
    skill->setCenterPoint(CCPoint(middle.x + kCentreX, middle.y + kCentreY));
    for (const BATTLE_DATA& target : step.targets) {
        if (CFightingGeneral* general = getGeneralAt(target.key)) {
            // Targets that are missing are logged and left out; the step is still queued with the
            // rest.
            skill->addDestGeneral(general, target.effects);
        } else {
            LOGE("skill %d: target position %d without a general", step.skill, target.key);
        }
    }
    skill->setGeneralPos(step.source.key);
    CMgrSkill::getMgr()->addStep(skill);
}

void CBattleField::noteLastEffects(const BATTLE_DATA& data) {
    for (Card_POSINFO& info : m_vecPosInfo) {
        if (info.pos != data.key) continue;
        for (const BATTLE_EFFECT& effect : data.effects) {
            // Each effect overwrites the last, so only the final effect counts. A record with no
            // effects keeps its earlier values.
            info.health = effect.healthpower;
            info.attack = effect.attack;
        }
    }
}

void CBattleField::storeFinalRoundTotals() {
    // With no records nothing is stored, and the data store keeps its previous totals.
    if (m_vecPosInfo.empty()) return;
    int64_t sums[4] = {};
    for (const Card_POSINFO& info : m_vecPosInfo) {
        // A general left with health below 1 adds to neither sum of its side.
        if (info.health < 1) continue;
        // Positions 9-17 sum into the lower totals, for example lower healths of 300 and 200 give
        // a lower health total of 500.
        const bool lower = info.pos >= kSideSize;
        sums[lower ? kLowerHealth : kUpperHealth] += info.health;
        sums[lower ? kLowerAttack : kUpperAttack] += info.attack;
    }
    GameInfo::FinalRoundInfo totals;
    for (int i = 0; i < 4; ++i) totals.values[i] = clampedTotal(sums[i]);
    GameInfo::getInstance()->setFinalRoundInfo(totals);
}

// ---- walk-in and start ----

void CBattleField::walkIn() {
    m_bWalking = true;
    const float speed = playbackFactor();
    for (const auto& [pos, general] : m_mapGeneral) {
        // The lower side, plus fallen hero-dungeon enemies, walk in place.
        if (general->getPos() > 8) {
            general->playWalk();
            continue;
        }
        // In a boss battle the upper side stays hidden until showBossGenerals fades it in.
        if (m_bBossBattle) general->getGeneral()->setVisible(false);
        // Each general moves down 450 over 2.4 s, sped up by the factor; at factor 2 this takes
        // 1.2 s.
        general->runAction(CCSpeed::create(CCMoveBy::create(kWalkTime, CCPoint(0, -kEntryRise)), speed));
    }
    // The background's move, then a 0.5 s pause, then enterOver; at factor 1, enterOver comes
    // after 2.9 s.
    m_pBackground->runAction(CCSpeed::create(
        CCSequence::create(CCMoveBy::create(kWalkTime, CCPoint(0, -kEntryRise)), CCDelayTime::create(kWalkPause),
                           CCCallFuncN::create(this, callfuncN_selector(CBattleField::enterOver)), nullptr),
        speed));
}

void CBattleField::enterOver(CCNode*) {
    // Cleared even for a replaced field, so its skip checks stop seeing a walk-in.
    m_bWalking = false;
    if (!playsSteps()) return;
    traceBattle(BattleEvent::kWalkInOver);
    CMgrSkill::getMgr()->setSkillOverFlag(false);
    if (!m_bBossBattle) {
        startBattle();
        return;
    }
    bool entering = false;
    for (const auto& [pos, general] : m_mapGeneral) {
        // Only upper-side generals get a boss animation.
        if (general->getPos() >= kSideSize) continue;
        CCAnimation* animation = nullptr;
        // A 17-frame animation at 0.05 s per frame.
        CCSprite* boss = createAnimationSprite(&animation, "boss_%02d.png", 17, 0.05f);
        if (!boss) continue;
        // A corrected large card (tag 22) gets a doubled sprite at x 72; an uncorrected card gets
        // one at x 50.
        if (general->getTag() != 0) boss->setScale(2);
        boss->setPosition(CCPoint(static_cast<float>(general->getTag()) + 50, 100));
        general->addChild(boss);
        // Each boss sprite calls BossEnterOver when its animation ends; m_bBossPending lets only
        // the first call start the battle.
        boss->runAction(CCSpeed::create(
            CCSequence::create(CCAnimate::create(animation),
                               CCCallFuncN::create(this, callfuncN_selector(CBattleField::showBossGenerals)),
                               CCDelayTime::create(0.5f),
                               CCCallFuncN::create(this, callfuncN_selector(CBattleField::BossEnterOver)),
                               CCCallFuncN::create(this, callfuncN_selector(CBattleField::removeSender)), nullptr),
            playbackFactor()));
        entering = true;
    }
    // A large card on the lower side alone has no entry to wait for.
    if (!entering) BossEnterOver(nullptr);
}

void CBattleField::showBossGenerals(CCNode*) {
    for (const auto& [pos, general] : m_mapGeneral) {
        if (general->getPos() >= kSideSize) continue;
        general->getGeneral()->setVisible(true);
        CCMyLayerRGBA::runActionOnChildren(general->getGeneral(), CCFadeIn::create(0.5f));
    }
}

void CBattleField::BossEnterOver(CCNode*) {
    // Runs once per field, and never for a field that no longer owns the manager.
    if (!m_bBossPending || !playsSteps()) return;
    m_bBossPending = false;
    traceBattle(BattleEvent::kBossEntered);
    startBattle();
}

void CBattleField::removeSender(CCNode* sender) {
    if (sender) sender->removeFromParent();
}

void CBattleField::startBattle() {
    LOGD("开始战斗");
    GameInfo* info = GameInfo::getInstance();
    CMgrSkill* mgr = CMgrSkill::getMgr();
    // At the highest battle of the difficulty, the opening story runs instead of the queue.
    if (info->Battle_getCurrentBattleId() == info->Battle_getMaxBattleIdByDifficulty()) {
        CBattleLinks::get().startDrama(info->Battle_getCurrentBattleId(), kStoryAtStart);
    } else {
        info->setContinueFlag(false);
        mgr->playSkill();
    }
    // Set when the story of the start played none.
    if (info->getContinueFladg()) mgr->playSkill();
}

// ---- per frame ----

bool CBattleField::playsSteps() const { return CMgrSkill::getMgr()->getRoot() == this; }

void CBattleField::update(float dt) {
    CMgrSkill* mgr = CMgrSkill::getMgr();
    const bool playing = playsSteps();
    // Once the manager reports the battle over, the generals, the speed sprite and the round label
    // are removed and their pointers cleared. On later frames only the null checks run.
    if (playing && mgr->getSkillOverFlag()) {
        if (!m_mapGeneral.empty()) {
            for (const auto& [pos, general] : m_mapGeneral) general->removeFromParent();
            m_mapGeneral.clear();
            // Displays cut off with their generals are not waited for.
            CGameGeneral::resetEffectCount();
        }
        if (m_pSpeedSprite) m_pSpeedSprite->removeFromParent();
        if (m_pRoundLabel) m_pRoundLabel->removeFromParent();
        m_pSpeedSprite = nullptr;
        m_pRoundLabel = nullptr;
    }
    // Only the field that owns the manager advances its time.
    if (playing) mgr->updateTime(dt);
    updateRoundLabel();
    if (m_pSkillWord && m_pSkillWordBack) {
        // The back node is shaken by 0 to 4 points along the word's rotation, converted from
        // degrees to radians, with a random sign.
        const float r = static_cast<float>(nextRandom() % 5);
        const float theta = m_pSkillWord->getRotation() * 0.017453292f;
        CCPoint offset(r * std::cos(theta), r * std::sin(theta));
        if (nextRandom() % 2 != 1) offset = CCPoint(-offset.x, -offset.y);
        const CCPoint& at = m_pSkillWord->getPosition();
        m_pSkillWordBack->setPosition(CCPoint(at.x + offset.x, at.y + offset.y));
    }
    // The interval is divided by the speed from init: at factor 2 a footstep is due every 0.22 s.
    if (m_fFootstepTime < kFootstepInterval / m_fSpeed) {
        m_fFootstepTime += dt;
        return;
    }
    m_fFootstepTime = 0;
    // The counter is never reset, so each field plays the five sounds at most once.
    if (m_bWalking && m_iFootsteps <= kFootsteps) {
        char sound[32];
        std::snprintf(sound, sizeof sound, "walk0%d.mp3", m_iFootsteps);
        playBattleSound(sound, false);
        ++m_iFootsteps;
    }
}

void CBattleField::removeSkillNode(CCNode* node) {
    // A node already off the stage is left alone, which also keeps the skill-word pointers as they
    // are.
    if (!node || !node->getParent()) return;
    // Removing the skill word also removes its back node and clears both pointers, which stops the
    // jitter in update.
    if (node == m_pSkillWord) {
        m_pSkillWord = nullptr;
        if (m_pSkillWordBack) m_pSkillWordBack->removeFromParent();
        m_pSkillWordBack = nullptr;
    }
    node->removeFromParent();
}

void CBattleField::updataSkill(CCNode* node) {
    LOGD("updataSkill");
    removeSkillNode(node);
    // Only the field that owns the manager moves its queue on.
    if (playsSteps()) CMgrSkill::getMgr()->upData();
}

// ---- controls ----

void CBattleField::updateRoundLabel() {
    gameScene* scene = gameScene::getCurrentScene();
    if (!scene || !m_pRoundLabel) return;
    const int round = scene->getRound();
    // The label only moves forward; a lower or equal round leaves it unchanged.
    if (m_iRoundShown >= round) return;
    m_iRoundShown = round;
    char text[16];
    std::snprintf(text, sizeof text, "回合:%d/%d", round, kMaxRounds);
    m_pRoundLabel->setString(text);
}

// Claims every touch so that ccTouchEnded is called.
bool CBattleField::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void CBattleField::ccTouchEnded(CCTouch* touch, CCEvent*) {
    if (!m_pSpeedSprite) return;
    const CCPoint at = convertTouchToNodeSpace(touch);
    // A 120 x 80 box measured from the sprite's position.
    const CCRect box(m_pSpeedSprite->getPositionX(), m_pSpeedSprite->getPositionY(), kSpeedHitBox.width,
                     kSpeedHitBox.height);
    if (box.containsPoint(at)) GameInfo::getInstance()->changeBattleSpeed();
    // The sprite is rebuilt after every touch, so it shows the current speed frame.
    m_pSpeedSprite->removeFromParent();
    placeSpeedSprite();
}

void CBattleField::menuJumpCallback(CCObject*) {
    if (maySkip()) {
        // Even when skipping is allowed, it must wait for the walk-in to end and, in a boss
        // battle, for the boss entry.
        if (!m_bWalking && (!m_bBossBattle || !m_bBossPending)) {
            traceBattle(BattleEvent::kSkip, -1, 1);
            CMgrSkill::getMgr()->jumpSkill();
        } else {
            traceBattle(BattleEvent::kSkip, -1, 0);
            showNotice(kNotYet);
        }
        return;
    }
    traceBattle(BattleEvent::kSkip, -1, 0);
    GameInfo* info = GameInfo::getInstance();
    const int scene = info->getPreSceneID();
    // From the battle scene, hero difficulty shows the VIP 11 text, hard difficulty shows nothing,
    // and any other difficulty shows the three-star text.
    if (scene == kSceneBattle) {
        const int difficulty = info->getDegreeOfDifficulty();
        if (difficulty == kHeroDifficulty) showNotice(kVip11);
        else if (difficulty != kHardDungeonDifficulty) showNotice(kNeedThreeStars);
        return;
    }
    // Scenes not in the table show no notice.
    for (const SkipText& t : kSkipTexts) {
        if (t.scene == scene) showNotice(t.text);
    }
}

void CBattleField::showNotice(const char* text) {
    gameScene* scene = gameScene::getCurrentScene();
    // Shown only when the running scene has a message host child; otherwise nothing appears.
    if (CShowMessage* host = scene ? scene->firstChildOf<CShowMessage>() : nullptr) host->showMessageBox(text, false);
}

void CBattleField::hideJumpMenu() {
    // Only hides the menu; the skip callback stays connected.
    if (m_pJumpMenu) m_pJumpMenu->setVisible(false);
}

}  // namespace velkor
