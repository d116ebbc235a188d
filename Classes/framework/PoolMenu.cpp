/*
 * Menus that share touches with a scrolling strip beneath them. CPoolMenu records where each touch
 * starts and treats a sideways move of 5 points or more as a drag, which cancels the press.
 * MoveLayerMenu registers through the menu helper instead. CRadioMenu swallows touches at the
 * priority given to create and keeps one item shown pressed.
 */
#include "framework/PoolMenu.h"

#include "CCDirector.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "framework/CreateNode.h"
#include "framework/MenuHelper.h"

using namespace cocos2d;

namespace velkor {

// ---- pool menus ----

CPoolMenu* CPoolMenu::create() { return createNode<CPoolMenu>(); }

void CPoolMenu::registerWithTouchDispatcher() {
    // Not swallowing, so the strip beneath still receives each touch.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, -1, false);
}

bool CPoolMenu::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    const CCPoint at = touch->getLocation();
    setTouchBeganPoint(at);
    touchStartX = static_cast<int>(at.x);
    dragged = false;
    return CCMenu::ccTouchBegan(touch, event);
}

void CPoolMenu::ccTouchMoved(CCTouch* touch, CCEvent* event) {
    const CCPoint at = touch->getLocation();
    // Moves that fail the 20 test leave the dragged state as it was.
    if (!isTouchMoved(at, 20)) return;
    // Measured from the start, so a finger that wanders sideways and comes
    // back still counts as a tap.
    const float d = static_cast<float>(touchStartX) - at.x;
    // Example: a start at x 100 and a finger at 103 give d = -3, still a tap. A finger at 94 gives
    // d = 6, a drag.
    if (d > -5 && d < 5) {
        dragged = false;
        return;
    }
    dragged = true;
    CCMenu::ccTouchMoved(touch, event);
}

void CPoolMenu::ccTouchEnded(CCTouch* touch, CCEvent* event) {
    if (!dragged) {
        CCMenu::ccTouchEnded(touch, event);
        return;
    }
    // After a drag the press is dropped: the item is unselected and the menu returns to waiting
    // without activating anything.
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    m_pSelectedItem = nullptr;
    m_eState = kCCMenuStateWaiting;
}

MoveLayerMenu* MoveLayerMenu::create() { return createNode<MoveLayerMenu>(); }

void MoveLayerMenu::registerWithTouchDispatcher() { CGameMenuHelper::addTouchDelegate(this, this, false); }

// ---- radio menu ----

CRadioMenu* CRadioMenu::create(int priority) {
    return createNodeWith<CRadioMenu>([&](CRadioMenu* menu) {
        menu->priority = priority;
        return menu->init();
    });
}

void CRadioMenu::registerWithTouchDispatcher() {
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, priority, true);
}

void CRadioMenu::setSelectedItem(CCMenuItem* item) {
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    m_pSelectedItem = item;
    if (item) item->selected();
}

bool CRadioMenu::ccTouchBegan(CCTouch* touch, CCEvent*) {
    // Only one touch is tracked at a time.
    if (m_eState != kCCMenuStateWaiting) return false;
    CCMenuItem* item = itemForTouch(touch);
    if (!item) return false;
    item->selected();
    pressed = item;
    // The current tab is lifted while another is pressed, so only one item looks pressed.
    if (m_pSelectedItem && m_pSelectedItem != pressed) m_pSelectedItem->unselected();
    m_eState = kCCMenuStateTrackingTouch;
    return true;
}

void CRadioMenu::ccTouchMoved(CCTouch* touch, CCEvent*) {
    CCMenuItem* item = itemForTouch(touch);
    // Sliding onto another item moves the press to it. Off the buttons, the last pressed item
    // stays pressed.
    if (!item || item == pressed) return;
    if (pressed) pressed->unselected();
    item->selected();
    pressed = item;
}

void CRadioMenu::ccTouchEnded(CCTouch* touch, CCEvent*) {
    CCMenuItem* item = pressed;
    pressed = nullptr;
    m_eState = kCCMenuStateWaiting;
    if (!itemForTouch(touch) && m_pSelectedItem != item) {
        // Released off the buttons: the tab that was current stays current.
        if (m_pSelectedItem) m_pSelectedItem->selected();
        if (item) item->unselected();
        return;
    }
    // Reached when the release lands on a button, or when the pressed item is already current even
    // off the buttons. Either way it becomes current and its callback runs.
    m_pSelectedItem = item;
    // The callback may switch screens and free this menu: nothing after it.
    if (item) item->activate();
}

}  // namespace velkor
