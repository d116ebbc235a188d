/*
 * Plays the final round as a black layer. It reads each side's health and attack totals from the
 * store, works out how long each bar's attack and health parts take to drain, and then runs an
 * opening clash. The end of the opening starts both bars draining together with the main clash;
 * each bar swaps its attack sprite for a health sprite once the first part is empty. When the
 * weaker side's bar is empty both bars stop. When the main clash ends the layer removes itself and
 * the battle end is shown.
 */
#include "battle/FinalRound.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCAnimation.h"
#include "CCProgressTimer.h"
#include "CCSprite.h"
#include "CCSpriteFrameCache.h"
#include "battle/BattleField.h"
#include "battle/MgrSkill.h"
#include "data/GameInfo.h"
#include "framework/CreateNode.h"
#include "framework/GameAdapt.h"
#include "framework/NodeRow.h"
#include "tcpengine/util/log.h"

using namespace cocos2d;
using velkor::NodeRow;
using velkor::frameNode;

namespace {

constexpr ccColor4B kBlack{0, 0, 0, 255};
// The weaker side's bar empties in 2 x 1.5 s.
constexpr double kWeakerDrain = 2 * 1.5;
constexpr float kFrameTime = 0.05f;
constexpr int kWonBattle = 1;
// Frames of the clash phases 1, 2 and 3.
constexpr int kPhaseFrames[] = {12, 12, 19};
constexpr const char* kClashFormat = "fighting_%d_%02d.png";

constexpr CCPoint kLeft{167, 623}, kRight{473, 623};
constexpr NodeRow kLeftFrame = frameNode("blood_01.png").at(kLeft.x, kLeft.y);
constexpr NodeRow kLeftHealth = frameNode("blood_02.png").at(kLeft.x, kLeft.y);
constexpr NodeRow kRightFrame = frameNode("blood_01.png").at(kRight.x, kRight.y);
constexpr NodeRow kRightHealth = frameNode("blood_02.png").at(kRight.x, kRight.y);
constexpr const char* kAttackFrame = "blood_03.png";
constexpr const char* kHealthFrame = "blood_02.png";
constexpr CCPoint kClashWon{293, 480}, kClashLost{347, 480};

// Negative store values become 0 before they are narrowed back to int32.
int64_t nonNegative(int32_t v) { return std::max<int64_t>(v, 0); }

struct Drain {
    float weakFirst, weakSecond, strongFirst, strongSecond;
};

// The weaker side's attack, then its health, drain in 3 s; the stronger
// side's at the same rate. The weaker side's zeros count as 1 (and stay so),
// so nothing divides by zero; a stronger side without attack drains it in 0 s.
Drain drainTimes(int32_t& weakHealth, int32_t& weakAttack, int32_t strongHealth, int32_t strongAttack) {
    // These writes go through references to the members, so the total comparisons in onLeftDrained
    // and onRightDrained later see the raised values.
    if (weakAttack == 0) weakAttack = 1;
    if (weakHealth == 0) weakHealth = 1;
    const double sum = static_cast<double>(weakHealth) + weakAttack;
    const double first = kWeakerDrain * weakAttack / sum;
    const double second = kWeakerDrain * weakHealth / sum;
    return {static_cast<float>(first), static_cast<float>(second), static_cast<float>(strongAttack * first / weakAttack),
            static_cast<float>(strongHealth * second / weakHealth)};
}

}  // namespace

CFinalRound* CFinalRound::create() { return velkor::createNode<CFinalRound>(); }

// The sheet stays in the frame cache for the report that follows.
CFinalRound::~CFinalRound() = default;

// The sums are taken in 64 bits, so two large int32 totals cannot overflow.
int64_t CFinalRound::leftTotal() const { return int64_t{m_iLeftHealth} + m_iLeftAttack; }
int64_t CFinalRound::rightTotal() const { return int64_t{m_iRightHealth} + m_iRightAttack; }

bool CFinalRound::init() {
    if (!initWithColor(kBlack)) return false;
    CCLayerColor* cover = CCLayerColor::create(kBlack);
    // The cover spans the design size and starts the adapt margin to the left of the layer's
    // origin, so the margin is blacked out too.
    cover->setContentSize(velkor::CGameAdapt::getInstance()->getDesignSize());
    cover->setPosition(CCPoint(-static_cast<float>(GameInfo::getAdaptMarginX()), 0));
    addChild(cover);

    // Totals below 0 count as nothing.
    const GameInfo::FinalRoundInfo& totals = GameInfo::getInstance()->getFinalRoundInfo();
    m_iLeftHealth = static_cast<int32_t>(nonNegative(totals.values[velkor::kLowerHealth]));
    m_iLeftAttack = static_cast<int32_t>(nonNegative(totals.values[velkor::kLowerAttack]));
    m_iRightHealth = static_cast<int32_t>(nonNegative(totals.values[velkor::kUpperHealth]));
    m_iRightAttack = static_cast<int32_t>(nonNegative(totals.values[velkor::kUpperAttack]));
    // The number of times phase 2 repeats inside every clash animation.
    m_iRepeat = 5;
    m_pClash = nullptr;
    m_pClashAction = nullptr;

    // On equal totals the right side counts as the stronger.
    if (rightTotal() < leftTotal()) {
        const Drain d = drainTimes(m_iRightHealth, m_iRightAttack, m_iLeftHealth, m_iLeftAttack);
        m_fRightFirst = d.weakFirst;
        m_fRightSecond = d.weakSecond;
        m_fLeftFirst = d.strongFirst;
        m_fLeftSecond = d.strongSecond;
    } else {
        const Drain d = drainTimes(m_iLeftHealth, m_iLeftAttack, m_iRightHealth, m_iRightAttack);
        m_fLeftFirst = d.weakFirst;
        m_fLeftSecond = d.weakSecond;
        m_fRightFirst = d.strongFirst;
        m_fRightSecond = d.strongSecond;
    }

    // The sheet must be in the frame cache before any sprite below is created by frame name.
    m_frames.addFrames("fighting.plist", "fighting.png");
    m_frames.loadAll();

    m_pLeftFrame = velkor::placeNode<CCSprite>(this, kLeftFrame);
    m_pLeftHealth = velkor::placeNode<CCSprite>(this, kLeftHealth);
    m_pRightFrame = velkor::placeNode<CCSprite>(this, kRightFrame);
    m_pRightHealth = velkor::placeNode<CCSprite>(this, kRightHealth);
    // The right bar is the left one mirrored: flipped and turned half round.
    for (CCSprite* right : {m_pRightFrame, m_pRightHealth}) {
        right->setFlipY(true);
        right->setRotation(180);
    }
    // The attack sprites are not added to the layer. Each becomes the picture of a progress timer
    // below.
    m_pLeftAttack = CCSprite::createWithSpriteFrameName(kAttackFrame);
    m_pRightAttack = CCSprite::createWithSpriteFrameName(kAttackFrame);
    m_pRightAttack->setFlipY(true);
    // Each bar empties towards the middle of the screen.
    for (auto [bar, layer, at] : {std::tuple{&m_pLeftBar, m_pLeftAttack, kLeft}, std::tuple{&m_pRightBar, m_pRightAttack, kRight}}) {
        *bar = CCProgressTimer::create(layer);
        (*bar)->setType(kCCProgressTimerTypeBar);
        (*bar)->setMidpoint(CCPoint(1, 0.5f));
        (*bar)->setBarChangeRate(CCPoint(1, 0));
        (*bar)->setPercentage(100);
        (*bar)->setPosition(at);
        // The progress timers are the bars that drain. The health sprites placed under them stay
        // until the attack part empties and they are removed.
        addChild(*bar);
    }
    // Turning the right bar half round puts its midpoint (1, 0.5) on the side facing the screen's
    // middle, matching the mirrored frame.
    m_pRightBar->setRotation(180);

    // The opening is phase 1 alone: 12 frames at 0.05 s, which is 0.6 s.
    prepareClash(1, 1);
    if (m_pClash && m_pClashAction) {
        m_pClash->setPosition(kClashWon);
        addChild(m_pClash);
        m_pClash->runAction(CCSequence::create(
            m_pClashAction, CCCallFuncN::create(this, callfuncN_selector(CFinalRound::onOpeningEnd)), nullptr));
    }
    return true;
}

// Frame names come from the format filled with the phase and frame number. The loop stops at the
// first phase outside 1-3, so a range starting below 1 yields no frames. The returned sprite
// always shows frame 1 of phase 1, whatever range was asked for.
CCSprite* CFinalRound::makeAnimation(CCAnimation** out, const char* format, int first, int last, float frameTime) {
    CCAnimation* animation = CCAnimation::create();
    animation->setDelayPerUnit(frameTime);
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    char name[64];
    for (int phase = first; phase <= last && phase >= 1 && phase <= 3; ++phase) {
        // Example: phases 2..3 with m_iRepeat 5 give 5 x 12 + 19 = 79 frames, which is 3.95 s at
        // 0.05 s per frame.
        const int times = phase == 2 ? m_iRepeat : 1;
        for (int t = 0; t < times; ++t) {
            for (int frame = 1; frame <= kPhaseFrames[phase - 1]; ++frame) {
                std::snprintf(name, sizeof name, format, phase, frame);
                // A missing frame is left out.
                if (CCSpriteFrame* f = cache->spriteFrameByName(name)) animation->addSpriteFrame(f);
            }
        }
    }
    // out receives the animation even when it holds no frames.
    if (out) *out = animation;
    std::snprintf(name, sizeof name, format, 1, 1);
    return CCSprite::createWithSpriteFrameName(name);
}

void CFinalRound::prepareClash(int first, int last) {
    CCAnimation* animation = nullptr;
    m_pClash = makeAnimation(&animation, kClashFormat, first, last, kFrameTime);
    CCFiniteTimeAction* clash = nullptr;
    if (animation->getFrames()->count() > 0) {
        clash = CCAnimate::create(animation);
    } else {
        // Without any of its frames the clash still takes its time.
        int frames = 0;
        // This counts the same frames makeAnimation would have added. Example: phase 1 alone gives
        // 12 frames, a 0.6 s delay.
        for (int phase = first; phase <= last; ++phase) frames += kPhaseFrames[phase - 1] * (phase == 2 ? m_iRepeat : 1);
        clash = CCDelayTime::create(static_cast<float>(frames) * kFrameTime);
    }
    m_pClash->setAnchorPoint(CCPoint(0.5f, 0.5f));
    // The clash is wrapped in a single CCRepeat, the type the member holds. Callers run it inside
    // the sequence that ends the clash.
    m_pClashAction = CCRepeat::create(clash, 1);
}

void CFinalRound::drain(CCProgressTimer* bar, float seconds, SEL_CallFuncN then) {
    // Each drain runs the bar from full to empty over `seconds`, then calls `then` with the bar as
    // sender.
    bar->runAction(CCSequence::create(CCProgressFromTo::create(seconds, 100, 0), CCCallFuncN::create(this, then), nullptr));
}

// Both bars begin with their attack part at once, and the main clash of phases 2 and 3 plays
// alongside them.
void CFinalRound::onOpeningEnd(CCNode*) {
    removeNode(m_pClash);
    m_pClash = nullptr;
    m_pClashAction = nullptr;
    drain(m_pLeftBar, m_fLeftFirst, callfuncN_selector(CFinalRound::onLeftFirstDrained));
    drain(m_pRightBar, m_fRightFirst, callfuncN_selector(CFinalRound::onRightFirstDrained));
    prepareClash(2, 3);
    playClash();
}

void CFinalRound::onLeftFirstDrained(CCNode*) {
    removeNode(m_pLeftHealth);
    // The same progress timer now shows the health sprite and is refilled to 100 before its second
    // drain.
    m_pLeftBar->setSprite(CCSprite::createWithSpriteFrameName(kHealthFrame));
    m_pLeftBar->setPercentage(100);
    drain(m_pLeftBar, m_fLeftSecond, callfuncN_selector(CFinalRound::onLeftDrained));
}

void CFinalRound::onRightFirstDrained(CCNode*) {
    removeNode(m_pRightHealth);
    CCSprite* health = CCSprite::createWithSpriteFrameName(kHealthFrame);
    health->setFlipY(true);
    m_pRightBar->setSprite(health);
    m_pRightBar->setPercentage(100);
    drain(m_pRightBar, m_fRightSecond, callfuncN_selector(CFinalRound::onRightDrained));
}

// The stronger side's bar stops where it stands when the weaker side's is
// empty; on equal totals the right side counts as the stronger.
void CFinalRound::onLeftDrained(CCNode*) {
    if (leftTotal() < rightTotal()) stopBars();
}

void CFinalRound::onRightDrained(CCNode*) {
    if (rightTotal() <= leftTotal()) stopBars();
}

void CFinalRound::stopBars() {
    // Stopping every action also cancels the stronger bar's pending drain and its callback, so its
    // drained callback never runs.
    m_pLeftBar->stopAllActions();
    m_pRightBar->stopAllActions();
}

void CFinalRound::playClash() {
    if (!m_pClash || !m_pClashAction) return;
    // The clash stands on the winner's side: at kClashWon when the stored result is 1, otherwise
    // at kClashLost and mirrored.
    const bool won = GameInfo::getInstance()->getBattleRet().result == kWonBattle;
    m_pClash->setPosition(won ? kClashWon : kClashLost);
    if (!won) m_pClash->setFlipX(true);
    addChild(m_pClash);
    m_pClash->runAction(CCSequence::create(m_pClashAction,
                                           CCCallFuncN::create(this, callfuncN_selector(CFinalRound::onClashEnd)), nullptr));
}

void CFinalRound::onClashEnd(CCNode*) {
    removeNode(m_pClash);
    m_pClash = nullptr;
    // The layer leaves the scene before the battle end is shown, so whatever follows does not open
    // under the black cover.
    removeFromParent();
    LOGD("final round over");
    velkor::CMgrSkill::showBattleEnd();
}

void CFinalRound::removeNode(CCNode* node) {
    // Guards against a null node and against one that has no parent because it was never added or
    // is already removed.
    if (node && node->getParent()) node->removeFromParent();
}
