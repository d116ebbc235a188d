/*
 * Builds and updates one lineup slot as a menu item by placing nodes from NodeRow descriptions
 * onto it. Each placed node the slot may later replace is kept in a field. drop removes that node
 * from the tree and nulls the field, so the null checks in later calls see it as gone. The looping
 * empty-slot animation exists only while emptySprite is set. Filling a card, count or background
 * stops it, and clear and unlocking start it again.
 */
#include "framework/LoadInfo.h"

#include <cstdio>
#include <string>

#include "CCActionInterval.h"
#include "CCAnimation.h"
#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "CCSprite.h"
#include "CCSpriteFrameCache.h"
#include "framework/CreateNode.h"
#include "framework/NodeRow.h"
#include "framework/ShowResult.h"
#include "framework/UIConstants.h"

using namespace cocos2d;

namespace velkor {

namespace {

// Removes the node, when there is one, and forgets it.
template <class Node>
void drop(Node*& node) {
    // Removing with cleanup also stops the node's running actions, so a dropped sprite's loop does
    // not keep running.
    if (node) node->removeFromParentAndCleanup(true);
    node = nullptr;
}

// The slot: its back frame gives the slot its size; a picture sits over it.
constexpr NodeRow kBack = frameNode("UI_button_new_duiwu003.png").anchored(0, 0);
constexpr NodeRow kPicture = frameNode(nullptr).anchored(0, 0).at(20, 50);
constexpr NodeRow kEmptyLoop = frameNode("UI_button_tjxl0000020.png").at(95, 36);
// A card: its star frame on a holder in the middle, its name under the slot.
constexpr NodeRow kCardHolder = emptyNode().inParent(0.5f, 0.5f);
constexpr NodeRow kCardStar = imageNode(nullptr);
constexpr NodeRow kCardCaption = fontLabel(0).inParent(0.5f, 0).at(0, -10);
constexpr NodeRow kCountBadge = frameNode("UI_button_new_duiwu018.png").at(96, 28);
constexpr NodeRow kCountText = textLabel(22).at(97, 24);
constexpr NodeRow kBackground = imageNode(nullptr).inParent(0.5f, 0.5f);
constexpr NodeRow kLockBack = frameNode("UI_button_new_duiwu003_2.png").inParent(0.5f, 0.5f);
constexpr NodeRow kLock = frameNode("UI_button_new_duiwu002.png").inParent(0.5f, 0.5f);
constexpr NodeRow kLockText = textLabel(18).anchored(0, 0).inParent(0, 0.5f).at(30, -48).coloured(kColor09);
// The glows ride on the count badge, above everything else on it.
constexpr NodeRow kGlow = emptyNode().zOrder(100);

}  // namespace

CLoadInfo* CLoadInfo::create(CCObject* target, SEL_MenuHandler selector, const char* image, bool animate) {
    return createNode<CLoadInfo>(target, selector, image, animate);
}

bool CLoadInfo::init(CCObject* target, SEL_MenuHandler selector, const char* image, bool animate) {
    if (!initWithTarget(target, selector)) return false;
    // The item takes the back frame's size. When that frame cannot be placed, the content size is
    // left as it was.
    if (CCSprite* back = placeNode<CCSprite>(this, kBack)) setContentSize(back->getContentSize());
    placeNode(this, kPicture.named(image));
    if (animate) showEmptyAnimation();
    return true;
}

void CLoadInfo::showEmptyAnimation() {
    // The check on emptySprite keeps a second call from stacking a second looping sprite.
    if (emptySprite) return;
    emptyAnimation = CCAnimation::create();
    emptyAnimation->setDelayPerUnit(0.05f);
    auto* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    for (int i = 1; i <= 20; ++i) {
        char name[40];
        // The zero padding keeps each name at seven digits: 5 gives "UI_button_tjxl0000005.png"
        // and 12 gives "UI_button_tjxl0000012.png". A frame missing from the cache is skipped, so
        // the loop plays with fewer frames.
        std::snprintf(name, sizeof name, i < 10 ? "UI_button_tjxl000000%d.png" : "UI_button_tjxl00000%d.png", i);
        if (CCSpriteFrame* f = cache->spriteFrameByName(name)) emptyAnimation->addSpriteFrame(f);
    }
    emptySprite = placeNode<CCSprite>(this, kEmptyLoop);
    if (emptySprite) emptySprite->runAction(CCRepeatForever::create(CCAnimate::create(emptyAnimation)));
}

void CLoadInfo::stopEmptyAnimation() {
    // The sprite is removed along with its repeating action, and the animation pointer is cleared
    // so the next showEmptyAnimation builds a fresh one.
    drop(emptySprite);
    emptyAnimation = nullptr;
}

void CLoadInfo::setCard(const char* caption, int index, bool, bool altFont) {
    drop(cardHolder);
    // A second card replaces the first one's caption instead of stacking on it.
    drop(captionLabel);
    cardHolder = placeNode(this, kCardHolder);
    char file[40];
    // The same index picks both the star frame and the caption font. For example, index 3 gives
    // "UI_button_bbjn0003.png" and font id 4303, or 1903 with altFont.
    std::snprintf(file, sizeof file, "UI_button_bbjn000%d.png", index);
    iconSprite = placeNode<CCSprite>(cardHolder, kCardStar.named(file));
    captionLabel = placeNode<CCLabelBMFont>(this, kCardCaption.inFont(index + (altFont ? 1900 : 4300)), {},
                                            caption ? caption : "");
    stopEmptyAnimation();
}

void CLoadInfo::setCount(int n) {
    drop(countBadge);
    drop(countLabel);
    countBadge = placeNode<CCSprite>(this, kCountBadge);
    countLabel = placeNode<CCLabelTTF>(this, kCountText, {}, std::to_string(n).c_str());
    stopEmptyAnimation();
}

void CLoadInfo::showSuitEffect(bool show) {
    // A glow needs both a card icon and a count badge. Each call adds another glow; the glows go
    // away only when the badge is dropped.
    if (!show || !iconSprite || !countBadge) return;
    placeMade(countBadge, CSuitEffect::create(CSuitEffect::sharedTextureHolder(), false), kGlow.at(0, 56));
}

void CLoadInfo::show3SEffect(int tid) {
    if (!countBadge) return;
    placeMade(countBadge, C3SEffect::getInstance()->createForCard(tid), kGlow.at(-5, 56));
}

void CLoadInfo::setBackground(const char* file, bool small) {
    drop(backSprite);
    // A small background is drawn at 0.84 of full size.
    backSprite = placeNode<CCSprite>(this, kBackground.named(file).scaled(small ? 0.84f : 1));
    stopEmptyAnimation();
}

void CLoadInfo::setLocked(bool locked, int unlockLevel) {
    if (!locked) {
        // Unlocking removes both lock sprites and starts the empty loop whenever none is running,
        // even on a slot that has a card.
        drop(lockSprite);
        drop(lockBack);
        showEmptyAnimation();
        return;
    }
    // Locking an already locked slot returns here, so the lock sprites are not drawn twice.
    if (lockSprite || lockBack) return;
    lockBack = placeNode<CCSprite>(this, kLockBack);
    lockSprite = placeNode<CCSprite>(this, kLock);
    // The unlock level is put in front of the fixed suffix: 30 gives "30级开启".
    placeNode(this, kLockText, {}, (std::to_string(unlockLevel) + "级开启").c_str());
}

void CLoadInfo::clear() {
    drop(countBadge);
    drop(countLabel);
    drop(backSprite);
    drop(cardHolder);
    // The icon was a child of the holder dropped just above, so only its pointer is left to clear.
    iconSprite = nullptr;
    drop(captionLabel);
    showEmptyAnimation();
}

}  // namespace velkor
