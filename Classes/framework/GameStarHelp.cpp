/*
 * Lays out a row of star sprites in slots along a line and animates the lit ones. init measures
 * the slot width from the back frame and builds both lists through resize, which creates,
 * positions and retains each star and adds it to the parent when one is known; setPosition and
 * setParent later move the stars that already exist. playStarEffect must run before
 * playStarAnimation: it moves the stars into the parent, starts the staggered drop-ins and
 * prepares up to three flash sprites, which playStarAnimation then hands to the parent and plays
 * with the same delays.
 */
#include "framework/GameStarHelp.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCAnimation.h"
#include "CCSprite.h"
#include "CCSpriteFrameCache.h"
#include "framework/ScriptAction.h"

using namespace cocos2d;

namespace {

constexpr float kFirstDelay = 0.2f;
constexpr float kStagger = 0.15f;
constexpr float kFrameTime = 0.05f;
constexpr int kFlashFrames = 15;

// The drop-in: the star lands from 1.87 times its size; only position,
// rotation and scale are applied, so it keeps full opacity.
const std::vector<velkor::SCRIPT_DATA> kDropIn = {{0, 0, 0, 1.87f, 1.87f, 0.25f},
                                                  {0, 0, 0, 1.45f, 1.45f, 0.5f},
                                                  {0, 0, 0, 1.03f, 1.03f, 0.75f},
                                                  {0, 0, 0, 1.03f, 1.03f, 0.75f}};

// Shared by a star and its flash so both start together: star 0 appears at 0.2 s, star 2 at 0.2 +
// 0.15 * 2 = 0.5 s.
float delayOf(size_t i) { return kFirstDelay + kStagger * static_cast<float>(i); }

}  // namespace

// Drops only the helper's own references; a flash slot may be empty, hence the null-checking
// release.
CGameStarHelp::~CGameStarHelp() {
    for (CCNode* star : m_backStars) star->release();
    for (CCNode* star : m_stars) star->release();
    for (CCSprite* flash : m_effects) CC_SAFE_RELEASE(flash);
}

// With star width 40, x interval 5 and start x 100, slot 2 has x = 45 * 2 + 100 = 190, and y falls
// by the y interval at each slot.
CCPoint CGameStarHelp::slot(int k) const {
    return ccp((m_fStarWidth + m_fIntervalX) * static_cast<float>(k) + m_fStartX,
               m_fStartY - m_fIntervalY * static_cast<float>(k));
}

CCNode* CGameStarHelp::makeStar(const char* frame, int k) const {
    // Answers null when the frame is not in the sprite-frame cache. The star starts at slot k
    // whatever the alignment, until setPosition runs.
    CCSprite* star = CCSprite::createWithSpriteFrameName(frame);
    if (!star) return nullptr;
    star->setAnchorPoint(ccp(0.5f, 0.5f));
    star->setScale(m_fScale);
    star->setPosition(slot(k));
    // Held here as well as by the parent, so the lists stay valid before a
    // parent is set.
    star->retain();
    return star;
}

// Resets the alignment to 1. The back frame name is copied into the fixed buffer and cut to 255
// bytes, while the lit frame is only pointed to. The slot width comes from one back sprite at the
// given scale; with no back frame, or one missing from the cache, the width keeps its earlier
// value.
void CGameStarHelp::init(const char* backFrame, const char* litFrame, int count, float intervalX, float scale) {
    m_pszStarFrame = litFrame;
    m_fIntervalX = intervalX;
    m_fScale = scale;
    m_nAlign = 1;
    if (backFrame) {
        std::snprintf(m_szBackFrame, sizeof m_szBackFrame, "%s", backFrame);
        if (CCSprite* probe = CCSprite::createWithSpriteFrameName(backFrame)) {
            probe->setScale(scale);
            m_fStarWidth = probe->boundingBox().size.width;
        }
        resize(m_backStars, m_szBackFrame, count);
    }
    resize(m_stars, m_pszStarFrame, count);
}

void CGameStarHelp::setInterval(float x, float y) {
    m_fIntervalX = x;
    m_fIntervalY = y;
}

void CGameStarHelp::setPosition(float x, float y) {
    m_fStartX = x;
    m_fStartY = y;
    const int n = static_cast<int>(m_stars.size());
    // With alignment 1 the lit list is laid out reversed: for three lit stars, star 2 takes slot 0
    // and star 0 takes slot 2. Back stars always follow list order.
    for (int k = 0; k < n; ++k) m_stars[static_cast<size_t>(m_nAlign == 1 ? n - 1 - k : k)]->setPosition(slot(k));
    for (size_t k = 0; k < m_backStars.size(); ++k) m_backStars[k]->setPosition(slot(static_cast<int>(k)));
}

void CGameStarHelp::adopt(CCNode* parent, CCNode* star) {
    // The early return keeps a star from being added twice; the helper's own reference keeps the
    // star alive while it is detached from its old parent.
    if (star->getParent() == parent) return;
    star->removeFromParent();
    parent->addChild(star);
}

void CGameStarHelp::setParent(CCNode* parent) {
    m_pParent = parent;
    // A null parent is still recorded, so stars made later are added nowhere, and the existing
    // stars stay where they are.
    if (!parent) return;
    for (CCNode* star : m_backStars) adopt(parent, star);
    for (CCNode* star : m_stars) adopt(parent, star);
}

// Shrinking takes stars from the back, detaches them and drops the helper's reference. Growing
// stops at the first star that cannot be made, so the list can end shorter than count; a null or
// empty frame name adds none.
void CGameStarHelp::resize(std::vector<CCNode*>& stars, const char* frame, int count) {
    count = std::max(count, 0);
    while (static_cast<int>(stars.size()) > count) {
        CCNode* star = stars.back();
        stars.pop_back();
        star->removeFromParent();
        star->release();
    }
    for (int k = static_cast<int>(stars.size()); k < count; ++k) {
        CCNode* star = frame && *frame ? makeStar(frame, k) : nullptr;
        if (!star) return;
        stars.push_back(star);
        if (m_pParent) m_pParent->addChild(star);
    }
}

// A level above 7 lights no star: level 8 gives an empty list, as does a negative level through
// resize.
void CGameStarHelp::setLevel(int level) { resize(m_stars, m_pszStarFrame, level > kMaxLevel ? 0 : level); }

void CGameStarHelp::setStarCount(unsigned short level, unsigned short count) {
    // When init got no back frame, the buffer holds an empty name and no back stars are made.
    resize(m_backStars, m_szBackFrame, count);
    setLevel(level);
}

void CGameStarHelp::setVisible(bool visible) {
    for (CCNode* star : m_backStars) star->setVisible(visible);
    for (CCNode* star : m_stars) star->setVisible(visible);
}

void CGameStarHelp::playStarEffect(CCNode* parent) {
    m_pParent = parent;
    if (!parent) return;
    for (CCNode* star : m_backStars) adopt(parent, star);
    for (size_t i = 0; i < m_stars.size(); ++i) {
        CCNode* star = m_stars[i];
        adopt(parent, star);
        // Each lit star is hidden, then shown after its delay and run through the drop-in script.
        star->setVisible(false);
        star->runAction(CCSequence::create(CCDelayTime::create(delayOf(i)), CCShow::create(),
                                           velkor::CNodeScript::create(kDropIn, kFrameTime), nullptr));
        // Only the first three stars get a flash; a flash left from an earlier call is released
        // and replaced. It is placed at the star's current position but not yet added to the
        // parent, so the helper's reference is what keeps it.
        if (i >= static_cast<size_t>(kFlashes)) continue;
        CC_SAFE_RELEASE(m_effects[i]);
        m_effects[i] = CCSprite::createWithSpriteFrameName("X_001.png");
        if (!m_effects[i]) continue;
        m_effects[i]->setPosition(star->getPosition());
        m_effects[i]->retain();
    }
}

void CGameStarHelp::playStarAnimation(int count) {
    if (!m_pParent) return;
    // A negative count plays nothing; a count above 3 plays three.
    const int n = std::min(count, kFlashes);
    for (int i = 0; i < n; ++i) {
        CCSprite* flash = m_effects[i];
        if (!flash) continue;
        // The slot is emptied, so a second call plays nothing until playStarEffect prepares new
        // flashes. After adopt the parent holds the flash, so the helper's reference is dropped,
        // and CCRemoveSelf takes it out of the parent when the animation ends.
        m_effects[i] = nullptr;
        adopt(m_pParent, flash);
        flash->release();
        flash->setVisible(false);
        CCAnimation* animation = CCAnimation::create();
        for (int f = 1; f <= kFlashFrames; ++f) {
            char name[32];
            std::snprintf(name, sizeof name, "X_0%02d.png", f);
            // Frames missing from the cache are skipped, so a flash may play fewer than 15 frames.
            if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name))
                animation->addSpriteFrame(frame);
        }
        animation->setDelayPerUnit(kFrameTime);
        animation->setRestoreOriginalFrame(true);
        flash->runAction(CCSequence::create(CCDelayTime::create(delayOf(static_cast<size_t>(i))), CCShow::create(),
                                            CCAnimate::create(animation), CCRemoveSelf::create(), nullptr));
    }
}
