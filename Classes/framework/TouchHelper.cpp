/*
 * Turns touches on a node into tap callbacks. onEnter registers the node as a non-swallowing touch
 * delegate, and ccTouchBegan claims only touches inside the tap area. ccTouchMoved marks a move
 * once isTouchMoved reports one with the threshold 20. ccTouchEnded calls the target's selector
 * with this node only for an unmoved touch that ends inside.
 */
#include "framework/TouchHelper.h"

#include "CCDirector.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "framework/CreateNode.h"
#include "framework/MenuHelper.h"

using namespace cocos2d;

CTouchHelper* CTouchHelper::create() {
    return velkor::createNode<CTouchHelper>();
}

bool CTouchHelper::init() { return CCNode::init(); }

void CTouchHelper::setTarget(CCObject* newTarget, SEL_CallFuncN newSelector, const CCRect& valid) {
    if (!newTarget) return;
    target = newTarget;
    selector = newSelector;
    validRect = valid;
}

void CTouchHelper::onEnter() {
    CCNode::onEnter();
    if (touchLevel == 1) {
        CCNode* parent = getParent();
        // Level 1 registers through the menu helper with the grandparent, the node the header
        // calls the picture's parent.
        velkor::CGameMenuHelper::addTouchDelegate(this, parent ? parent->getParent() : nullptr, false);
    } else {
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, touchLevel, false);
    }
}

void CTouchHelper::onExit() {
    velkor::CGameMenuHelper::removeTouchDelegate(this);
    CCNode::onExit();
}

bool CTouchHelper::inTapArea(CCTouch* touch) {
    const CCPoint at = getPosition();
    // The rectangle starts at the node's own position and is tested in anchor-relative node space,
    // so a node placed at (0, 0) tests touchSize from its anchor point.
    return CCRect(at.x, at.y, touchSize.width, touchSize.height).containsPoint(convertTouchToNodeSpaceAR(touch));
}

bool CTouchHelper::ccTouchBegan(CCTouch* touch, CCEvent*) {
    velkor::setTouchBeganPoint(touch->getLocation());
    moved = false;
    return inTapArea(touch);
}

void CTouchHelper::ccTouchMoved(CCTouch* touch, CCEvent*) {
    onTouchMoved(touch);
    if (velkor::isTouchMoved(touch->getLocation(), 20)) moved = true;
}

void CTouchHelper::ccTouchEnded(CCTouch* touch, CCEvent*) {
    if (moved) return;
    if (validRect.size.width != 0 && validRect.size.height != 0 && !validRect.containsPoint(touch->getLocation()))
        return;
    if (!inTapArea(touch) || !target) return;
    (target->*selector)(this);
}
