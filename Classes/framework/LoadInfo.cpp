#include "framework/LoadInfo.h"

#include <cstdio>

#include "CCActionInterval.h"
#include "CCAnimation.h"
#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "CCSprite.h"
#include "CCSpriteFrameCache.h"
#include "framework/LabelMgr.h"
#include "framework/ShowResult.h"
#include "framework/SpriteManage.h"
#include "framework/UIConstants.h"

using namespace cocos2d;

namespace velkor {

namespace {

template <class Node>
Node* place(CCNode* parent, Node* node, const CCPoint& at, int z = 0) {
    if (node) {
        node->setPosition(at);
        parent->addChild(node, z);
    }
    return node;
}

// Removes the node, when there is one, and forgets it.
template <class Node>
void drop(Node*& node) {
    if (node) node->removeFromParentAndCleanup(true);
    node = nullptr;
}

CCSprite* frame(const char* name) { return CCSprite::createWithSpriteFrameName(name); }

}  // namespace

CLoadInfo* CLoadInfo::create(CCObject* target, SEL_MenuHandler selector, const char* image, bool animate) {
    auto* slot = new CLoadInfo();
    slot->init(target, selector, image, animate);
    slot->autorelease();
    return slot;
}

bool CLoadInfo::init(CCObject* target, SEL_MenuHandler selector, const char* image, bool animate) {
    if (!initWithTarget(target, selector)) return false;
    CCSprite* back = frame("UI_button_new_duiwu003.png");
    if (back) {
        back->setAnchorPoint(CCPoint(0, 0));
        place(this, back, CCPoint(0, 0));
        setContentSize(back->getContentSize());
    }
    if (image) {
        if (CCSprite* picture = frame(image)) {
            picture->setAnchorPoint(CCPoint(0, 0));
            place(this, picture, CCPoint(20, 50));
        }
    }
    if (animate) showEmptyAnimation();
    return true;
}

void CLoadInfo::showEmptyAnimation() {
    if (emptySprite) return;
    emptyAnimation = CCAnimation::create();
    emptyAnimation->setDelayPerUnit(0.05f);
    auto* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    for (int i = 1; i <= 20; ++i) {
        char name[40];
        std::snprintf(name, sizeof name, i < 10 ? "UI_button_tjxl000000%d.png" : "UI_button_tjxl00000%d.png", i);
        if (CCSpriteFrame* f = cache->spriteFrameByName(name)) emptyAnimation->addSpriteFrame(f);
    }
    emptySprite = place(this, frame("UI_button_tjxl0000020.png"), CCPoint(95, 36));
    if (emptySprite) emptySprite->runAction(CCRepeatForever::create(CCAnimate::create(emptyAnimation)));
}

void CLoadInfo::stopEmptyAnimation() {
    drop(emptySprite);
    emptyAnimation = nullptr;
}

void CLoadInfo::setCard(const char* caption, int index, bool, bool altFont) {
    const CCSize size = getContentSize();
    drop(frameNode);
    // A second card replaces the first one's caption instead of stacking on it.
    drop(captionLabel);
    frameNode = place(this, CCNode::create(), CCPoint(size.width / 2, size.height / 2));
    char file[40];
    std::snprintf(file, sizeof file, "UI_button_bbjn000%d.png", index);
    iconSprite = CSpriteManage::createSprite(file);
    if (iconSprite) frameNode->addChild(iconSprite);
    captionLabel = CLAbelMgr::getInstance()->createLabel(caption ? caption : "", index + (altFont ? 1900 : 4300));
    if (captionLabel) {
        captionLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
        place(this, captionLabel, CCPoint(size.width / 2, -10));
    }
    stopEmptyAnimation();
}

void CLoadInfo::setCount(int n) {
    drop(countBadge);
    drop(countLabel);
    countBadge = place(this, frame("UI_button_new_duiwu018.png"), CCPoint(96, 28));
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    countLabel = place(this, CCLabelTTF::create(text, kDefaultFont, 22), CCPoint(97, 24));
    stopEmptyAnimation();
}

void CLoadInfo::showSuitEffect(bool show) {
    if (!show || !iconSprite || !countBadge) return;
    place(countBadge, CSuitEffect::create(CSuitEffect::sharedTextureHolder(), false), CCPoint(0, 56), 100);
}

void CLoadInfo::show3SEffect(int tid) {
    if (!countBadge) return;
    place(countBadge, C3SEffect::getInstance()->createForCard(tid), CCPoint(-5, 56), 100);
}

void CLoadInfo::setBackground(const char* file, bool small) {
    const CCSize size = getContentSize();
    drop(backSprite);
    backSprite = place(this, CSpriteManage::createSprite(file), CCPoint(size.width / 2, size.height / 2));
    if (backSprite && small) backSprite->setScale(0.84f);
    stopEmptyAnimation();
}

void CLoadInfo::setLocked(bool locked, int unlockLevel) {
    const CCSize size = getContentSize();
    if (!locked) {
        drop(lockSprite);
        drop(lockBack);
        showEmptyAnimation();
        return;
    }
    if (lockSprite || lockBack) return;
    const CCPoint centre(size.width / 2, size.height / 2);
    lockBack = place(this, frame("UI_button_new_duiwu003_2.png"), centre);
    lockSprite = place(this, frame("UI_button_new_duiwu002.png"), centre);
    char text[32];
    std::snprintf(text, sizeof text, "%d级开启", unlockLevel);
    CCLabelTTF* label = CCLabelTTF::create(text, kDefaultFont, 18);
    label->setAnchorPoint(CCPoint(0, 0));
    label->setColor(kColor09);
    place(this, label, CCPoint(30, size.height / 2 - 48));
}

void CLoadInfo::clear() {
    drop(countBadge);
    drop(countLabel);
    drop(backSprite);
    drop(frameNode);
    iconSprite = nullptr;
    drop(captionLabel);
    showEmptyAnimation();
}

}  // namespace velkor
