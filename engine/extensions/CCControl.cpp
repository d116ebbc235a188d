/*
 * Base behaviour for touchable widgets. init turns on touch handling and colour and opacity
 * cascading. The touch callbacks follow a press through m_bPushed and the highlighted flag and
 * turn it into control-event bits. Those bits go to every target-action entry in m_invocations
 * whose mask matches. The state setters call needsLayout so that subclasses can restyle
 * themselves.
 */
#include "CCControl.h"

#include "CCDirector.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"

#include <algorithm>

namespace cocos2d {
namespace extension {

bool CCControl::init() {
    if (!CCLayerRGBA::init()) return false;
    m_bEnabled = true;
    m_bSelected = m_bHighlighted = m_bPushed = false;
    setTouchEnabled(true);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void CCControl::setEnabled(bool enabled) {
    m_bEnabled = enabled;
    needsLayout();
}

// The checks run in priority order: a control that is both disabled and highlighted reports
// Disabled, and one that is both highlighted and selected reports Highlighted.
CCControlState CCControl::getState() {
    if (!m_bEnabled) return CCControlStateDisabled;
    if (m_bHighlighted) return CCControlStateHighlighted;
    if (m_bSelected) return CCControlStateSelected;
    return CCControlStateNormal;
}

bool CCControl::hasVisibleParents() {
    // Checks every ancestor up to the root, and one hidden ancestor is enough for the touch to be
    // refused.
    for (CCNode* p = getParent(); p; p = p->getParent())
        if (!p->isVisible()) return false;
    return true;
}

void CCControl::sendActionsForControlEvents(CCControlEvent controlEvents) {
    // A copy: a handler may add or remove targets.
    auto invocations = m_invocations;
    // Holds a reference while the handlers run, because a handler may remove the control from its
    // parent.
    retain();
    for (const auto& inv : invocations)
        if ((inv.events & controlEvents) && inv.target && inv.action) (inv.target->*inv.action)(this, controlEvents);
    release();
}

void CCControl::addTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                    CCControlEvent controlEvents) {
    // Duplicates are not merged, so adding the same pair twice makes it run twice for each event.
    m_invocations.push_back({target, action, controlEvents});
}

void CCControl::removeTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                       CCControlEvent controlEvents) {
    for (auto& inv : m_invocations)
        if ((!target || inv.target == target) && (!action || inv.action == action)) inv.events &= ~controlEvents;
    // Entries left with no event bits are then erased.
    m_invocations.erase(std::remove_if(m_invocations.begin(), m_invocations.end(),
                                       [](const Invocation& i) { return i.events == 0; }),
                        m_invocations.end());
}

CCPoint CCControl::getTouchLocation(CCTouch* touch) {
    // Converts the touch into the parent's space, the same space boundingBox uses, so the two can
    // be compared directly.
    return getParent() ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
}

bool CCControl::isTouchInside(CCTouch* touch) { return boundingBox().containsPoint(getTouchLocation(touch)); }

void CCControl::registerWithTouchDispatcher() {
    // The final true makes this a swallowing delegate, so a touch claimed in ccTouchBegan is not
    // passed on to lower-priority delegates.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

bool CCControl::ccTouchBegan(CCTouch* touch, CCEvent*) {
    // Returning false declines the touch: the control stays unpushed and sends nothing.
    if (!isTouchInside(touch) || !isEnabled() || !isVisible() || !hasVisibleParents()) return false;
    m_bPushed = true;
    setHighlighted(true);
    sendActionsForControlEvents(CCControlEventTouchDown);
    return true;
}

void CCControl::ccTouchMoved(CCTouch* touch, CCEvent*) {
    if (!m_bPushed) return;
    bool inside = isTouchInside(touch);
    // Enter and Exit are sent only when the finger crosses the edge. DragInside or DragOutside
    // follows on every move.
    if (inside != isHighlighted()) {
        setHighlighted(inside);
        sendActionsForControlEvents(inside ? CCControlEventTouchDragEnter : CCControlEventTouchDragExit);
    }
    sendActionsForControlEvents(inside ? CCControlEventTouchDragInside : CCControlEventTouchDragOutside);
}

void CCControl::ccTouchEnded(CCTouch* touch, CCEvent*) {
    // The pushed and highlighted flags are cleared before the event goes out, so handlers already
    // see the control in its normal state.
    m_bPushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(isTouchInside(touch) ? CCControlEventTouchUpInside : CCControlEventTouchUpOutside);
}

void CCControl::ccTouchCancelled(CCTouch*, CCEvent*) {
    m_bPushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(CCControlEventTouchCancel);
}

} // namespace extension
} // namespace cocos2d
