/*
 * Builds nine-slice progress bars. The init variants either read the picture's height and empty
 * width or take them from the caller, and addBar stores those sizes and puts the bar at the node's
 * origin. setValue turns a current/maximum pair into a fraction for setPercent, which stretches
 * the bar's width. It also makes a caption, which setLabel draws in a holder node that it clears
 * on each call.
 */
#include "framework/CreateNode.h"
#include "framework/ProgressBar.h"

#include <cstdio>

#include "CCLabelTTF.h"
#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "framework/SpriteManage.h"
#include "framework/UIConstants.h"

using namespace cocos2d;

CScale9SpriteBar* CScale9SpriteBar::createWithFile(const char* file, const CCRect& rect, const CCRect& capInsets) {
    return velkor::createNodeWith<CScale9SpriteBar>(
        [&](CScale9SpriteBar* b) { return b->initWithFile(file, rect, capInsets); });
}

CScale9SpriteBar* CScale9SpriteBar::create(const char* frameName, const CCRect& capInsets) {
    return velkor::createNodeWith<CScale9SpriteBar>(
        [&](CScale9SpriteBar* b) { return b->initWithSpriteFrameName(frameName, capInsets); });
}

C9ProgressBar* C9ProgressBar::create(const char* frameName, float fullWidth) {
    // create goes through initWithSpriteFrame, so it fails when the frame is not cached.
    return velkor::createNodeWith<C9ProgressBar>(&C9ProgressBar::initWithSpriteFrame, frameName, fullWidth);
}

bool C9ProgressBar::addBar(CScale9SpriteBar* bar, float height, float minWidth, float fullWidth) {
    if (!bar) return false;
    m_fHeight = height;
    m_fMinWidth = minWidth;
    m_fMaxWidth = fullWidth;
    m_pBar = bar;
    // Anchored at the origin so the bar grows rightward from x 0 as its width changes.
    m_pBar->setAnchorPoint(ccp(0, 0));
    m_pBar->setPosition(ccp(0, 0));
    addChild(m_pBar);
    return true;
}

bool C9ProgressBar::initWithFile(const char* file, float fullWidth) {
    if (!CCNode::init()) return false;
    CCSprite* picture = CSpriteManage::createSprite(file);
    if (!picture) return false;
    const CCSize size = picture->getTextureRect().size;
    // The cap insets leave a one-pixel column at the picture's middle as the part that stretches,
    // and they keep the whole height.
    return addBar(CScale9SpriteBar::createWithFile(file, CCRect(0, 0, size.width, size.height),
                                                   CCRect(size.width / 2, 0, 1, size.height)),
                  size.height, size.width, fullWidth);
}

bool C9ProgressBar::initWithFileSize(const char* file, float height, float minWidth, float fullWidth) {
    if (!CCNode::init()) return false;
    return addBar(CScale9SpriteBar::createWithFile(file, CCRect(0, 0, minWidth, height),
                                                   CCRect(minWidth / 2, 0, 1, height)),
                  height, minWidth, fullWidth);
}

bool C9ProgressBar::initWithSpriteFrame(const char* frameName, float fullWidth) {
    if (!CCNode::init()) return false;
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
    if (!frame) return false;
    const CCSize size = frame->getRect().size;
    // Here the stretch column also skips one pixel at the top and bottom: a 40×20 frame gives
    // insets (20, 1, 1, 18).
    return addBar(CScale9SpriteBar::create(frameName, CCRect(size.width / 2, 1, 1, size.height - 2)), size.height,
                  size.width, fullWidth);
}

bool C9ProgressBar::initWithSpriteFrameSize(const char* frameName, float height, float minWidth, float fullWidth) {
    if (!CCNode::init()) return false;
    // The sized variants trust the caller's height and empty width instead of reading them from
    // the art.
    return addBar(CScale9SpriteBar::create(frameName, CCRect(minWidth / 2, 0, 1, height)), height, minWidth,
                  fullWidth);
}

void C9ProgressBar::setPercent(float p) {
    if (!m_pBar) return;
    if (p <= 0) {
        m_pBar->setVisible(false);
        return;
    }
    m_pBar->setVisible(true);
    // The width grows linearly from empty to full: min 20, full 200 and p 0.5 give 20 + 180 × 0.5
    // = 110.
    m_pBar->setContentSize(CCSize(m_fMinWidth + (m_fMaxWidth - m_fMinWidth) * p, m_fHeight));
}

void C9ProgressBar::setValue(int current, int maximum) {
    // Example: 30 of 120 gives 0.25.
    float p = maximum > 0 ? static_cast<float>(current) / static_cast<float>(maximum) : 0.0f;
    // 150 of 120 is held at 1 while the caption still reads 150/120. A negative current gives p
    // below 0, which hides the bar.
    if (p > 1) p = 1;
    setPercent(p);
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", current, maximum);
    // m_iLabelStyle starts at 1 and nothing here changes it, so setValue draws its caption.
    setLabel(text, m_iLabelStyle);
}

void C9ProgressBar::setLabel(const char* text, int style) {
    // The holder is made on first use and kept. Clearing its children each call means only the
    // latest caption shows.
    if (!m_pLabelNode) {
        m_pLabelNode = CCNode::create();
        addChild(m_pLabelNode);
    }
    m_pLabelNode->removeAllChildren();
    if (style != 1) return;
    // The size (height/2 − 2) × 2 equals height − 4, so a 24-high bar gets 20-point text, centred
    // on the full width at the bar's base.
    CCLabelTTF* label = CCLabelTTF::create(text, kDefaultFont, (m_fHeight / 2 - 2) * 2);
    label->setAnchorPoint(ccp(0.5f, 0));
    label->setPosition(ccp(m_fMaxWidth / 2, 0));
    m_pLabelNode->addChild(label);
}
