/*
 * Implements the sliding button strip. addButtons lays out the builder's items and measures the
 * content. Touches and the arrow calls set targetOffset, and update eases currentOffset toward it
 * each frame, refreshing the arrows' enabled state once the two meet. jumpTo moves the menu and
 * both offsets at once and pins a drag at either end. onEnter registers the touch delegate and the
 * per-frame update, and onExit removes both.
 */
#include "framework/GameMoveButtonLayerPlus.h"

#include <algorithm>

#include "CCArray.h"
#include "CCMenuItem.h"
#include "CCTouch.h"
#include "framework/MenuHelper.h"
#include "framework/CreateNode.h"
#include "framework/PoolMenu.h"

using namespace cocos2d;
using velkor::CGameMenuHelper;

CGameMoveButtonLayerPlus* CGameMoveButtonLayerPlus::create(int width, int height) {
    return velkor::createNodeWith<CGameMoveButtonLayerPlus>(&CGameMoveButtonLayerPlus::initWithSize, width, height);
}

// The moving menu is created here but added as a child only in addButtons.
bool CGameMoveButtonLayerPlus::initWithSize(int w, int h) {
    width = w;
    height = h;
    if (!CGameMask::initWithSize(w, h)) return false;
    moveMenu = velkor::MoveLayerMenu::create();
    visibleWidth = w;
    return moveMenu != nullptr;
}

bool CGameMoveButtonLayerPlus::addButtons(CGameMenuHelper& builder, unsigned stepWidth) {
    step = static_cast<int>(stepWidth);
    CCArray* items = builder.getItems();
    const unsigned count = items->count();
    for (unsigned k = 0; k < count; ++k) {
        auto* item = static_cast<CCNode*>(items->objectAtIndex(k));
        item->setAnchorPoint(CCPoint(0, 0));
        item->setPosition(CCPoint(static_cast<float>(k * stepWidth), item->getPosition().y));
    }
    // Without buttons there is nothing to scroll: both widths stay 0.
    if (count > 0) {
        const float last = static_cast<CCNode*>(items->lastObject())->getContentSize().width;
        // Content width runs from the first button's left edge to the last one's right edge: 4
        // buttons 120 apart, with the last 100 wide, give 460.
        contentWidth = static_cast<int>(static_cast<float>(step) * static_cast<float>(count - 1) + last);
        buttonWidth = static_cast<int>(last);
    }
    builder.initMenu(moveMenu, -1);
    moveMenu->setPosition(CCPoint(0, 0));
    addChild(moveMenu);
    return true;
}

// moveLeft reveals earlier buttons one step at a time, never past 0; moveRight steps the other
// way, never past minOffset.
void CGameMoveButtonLayerPlus::moveLeft() { targetOffset = std::min(currentOffset + step, 0); }

void CGameMoveButtonLayerPlus::moveRight() { targetOffset = std::max(currentOffset - step, minOffset()); }

void CGameMoveButtonLayerPlus::setArrows(CCMenuItem* first, CCMenuItem* second) {
    firstArrow = first;
    secondArrow = second;
}

void CGameMoveButtonLayerPlus::onEnter() {
    scheduleUpdate();
    CGameMenuHelper::addTouchDelegate(this, this, false);
    CGameMask::onEnter();
}

void CGameMoveButtonLayerPlus::onExit() {
    unscheduleUpdate();
    CGameMenuHelper::removeTouchDelegate(this);
    CGameMask::onExit();
}

void CGameMoveButtonLayerPlus::update(float) {
    if (currentOffset == targetOffset) {
        if (firstArrow) firstArrow->setEnabled(canMoveRight());
        if (secondArrow) secondArrow->setEnabled(canMoveLeft());
        return;
    }
    // Halves the remaining distance with integer division, so from 0 toward -100 the menu goes to
    // -50, -75, -87, -93, -96, -98 and -99.
    currentOffset += (targetOffset - currentOffset) / 2;
    moveMenu->setPositionX(static_cast<float>(currentOffset));
    // The menu stays one unit short; the next frame finds the strip idle.
    if ((targetOffset - currentOffset) / 2 == 0) currentOffset = targetOffset;
}

void CGameMoveButtonLayerPlus::jumpTo(int offset) {
    moveMenu->setPositionX(static_cast<float>(offset));
    currentOffset = targetOffset = offset;
}

bool CGameMoveButtonLayerPlus::ccTouchBegan(CCTouch* touch, CCEvent*) {
    const CCPoint at = touch->getLocation();
    velkor::setTouchBeganPoint(at);
    onTouchDown(at);
    const CCPoint origin = getPosition();
    // Only touches inside the rectangle with the strip's position as its bottom-left corner are
    // claimed; onTouchDown sees every touch first.
    if (!CCRect(origin.x, origin.y, static_cast<float>(width), static_cast<float>(height)).containsPoint(at))
        return false;
    touchX = at.x;
    return true;
}

void CGameMoveButtonLayerPlus::ccTouchMoved(CCTouch* touch, CCEvent*) {
    const CCPoint at = touch->getLocation();
    // Drags count only once isTouchMoved(at, 20) holds, and only when the content is wider than
    // the strip.
    if (!velkor::isTouchMoved(at, 20) || visibleWidth >= contentWidth) return;
    // The strip moves twice the finger's travel since the last event, measured from the eased
    // offset; past either end it is pinned there at once.
    targetOffset = static_cast<int>(static_cast<float>(currentOffset) + 2 * (at.x - touchX));
    touchX = at.x;
    if (targetOffset > 0) jumpTo(0);
    else if (targetOffset < minOffset()) jumpTo(minOffset());
}

void CGameMoveButtonLayerPlus::ccTouchEnded(CCTouch*, CCEvent*) {
    // With align on, a lifted touch rounds the target to a whole step. With step 120, -130
    // (remainder -10) goes to -120, and -200 (remainder -80) goes to -240, clamped to the ends.
    if (!align || step == 0) return;
    const int r = targetOffset % step;
    if (r == 0) return;
    if (r >= -(step / 2)) targetOffset = std::min(targetOffset - r, 0);
    else targetOffset = std::max(targetOffset - step - r, minOffset());
}
