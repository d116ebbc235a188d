#ifndef VELKOR_ENGINE_CCCONTROL_H
#define VELKOR_ENGINE_CCCONTROL_H

#include "CCLayer.h"

#include <vector>

namespace cocos2d {
namespace extension {

// Control events, as bits of a mask.
enum {
    CCControlEventTouchDown = 1 << 0,
    CCControlEventTouchDragInside = 1 << 1,
    CCControlEventTouchDragOutside = 1 << 2,
    CCControlEventTouchDragEnter = 1 << 3,
    CCControlEventTouchDragExit = 1 << 4,
    CCControlEventTouchUpInside = 1 << 5,
    CCControlEventTouchUpOutside = 1 << 6,
    CCControlEventTouchCancel = 1 << 7,
    CCControlEventValueChanged = 1 << 8
};
typedef unsigned int CCControlEvent;

enum {
    CCControlStateNormal = 1 << 0,
    CCControlStateHighlighted = 1 << 1,
    CCControlStateDisabled = 1 << 2,
    CCControlStateSelected = 1 << 3
};
typedef unsigned int CCControlState;

typedef void (CCObject::*SEL_CCControlHandler)(CCObject*, CCControlEvent);
#define cccontrol_selector(_SELECTOR) (cocos2d::extension::SEL_CCControlHandler)(&_SELECTOR)

// A touchable widget that sends control events to target-action pairs.
// It registers as a swallowing targeted delegate at its touch priority.
// A press that begins inside sends touch-down; its release sends
// touch-up-inside or touch-up-outside by where the finger is.
class CCControl : public CCLayerRGBA {
public:
    bool init() override;
    virtual void setEnabled(bool enabled);
    virtual bool isEnabled() { return m_bEnabled; }
    virtual void setSelected(bool selected) { m_bSelected = selected; needsLayout(); }
    virtual bool isSelected() { return m_bSelected; }
    virtual void setHighlighted(bool highlighted) { m_bHighlighted = highlighted; needsLayout(); }
    virtual bool isHighlighted() { return m_bHighlighted; }
    CCControlState getState();
    bool hasVisibleParents();
    virtual void needsLayout() {}

    // Calls every target registered for any of the events in the mask, in
    // the order they were added.
    virtual void sendActionsForControlEvents(CCControlEvent controlEvents);
    virtual void addTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                     CCControlEvent controlEvents);
    virtual void removeTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                        CCControlEvent controlEvents);
    virtual CCPoint getTouchLocation(CCTouch* touch);
    virtual bool isTouchInside(CCTouch* touch);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

protected:
    struct Invocation {
        CCObject* target;
        SEL_CCControlHandler action;
        CCControlEvent events;
    };
    std::vector<Invocation> m_invocations;
    bool m_bEnabled = true;
    bool m_bSelected = false;
    bool m_bHighlighted = false;
    bool m_bPushed = false;
};

} // namespace extension
} // namespace cocos2d

#endif
