/*
 * Routes touch sets to two priority-ordered lists of handlers. Each handler wraps a delegate with
 * its priority, its kind and, for targeted ones, the touches it has claimed. touches() runs the
 * targeted list touch by touch, then gives standard delegates whatever no swallowing handler took.
 * During a dispatch m_bLocked queues additions, removals and remove-all. Afterwards they are
 * applied: removals first, then additions, then any pending remove-all. Handlers retain delegates
 * that are CCObjects, and each list or queue owns one reference to each handler.
 */
#include "CCTouchDispatcher.h"

#include <algorithm>

#include "CCTouch.h"

namespace cocos2d {

CCTouchHandler::CCTouchHandler(CCTouchDelegate* delegate, int priority, bool targeted, bool swallows)
    : m_pDelegate(delegate), m_nPriority(priority), m_bTargeted(targeted), m_bSwallowsTouches(swallows) {
    // Retained here and released in the destructor, so a delegate lives at least as long as its
    // handler.
    if (CCObject* o = dynamic_cast<CCObject*>(delegate)) o->retain();
}

CCTouchHandler::~CCTouchHandler() {
    if (CCObject* o = dynamic_cast<CCObject*>(m_pDelegate)) o->release();
}

CCTouchDispatcher::~CCTouchDispatcher() {
    forceRemoveAllDelegates();
    // Handlers still queued for addition hold a reference that only this release drops.
    for (CCTouchHandler* h : m_toAdd) h->release();
}

CCTouchHandler* CCTouchDispatcher::find(Handlers& list, CCTouchDelegate* pDelegate) {
    for (CCTouchHandler* h : list)
        if (h->getDelegate() == pDelegate) return h;
    return 0;
}

CCTouchHandler* CCTouchDispatcher::findHandler(CCTouchDelegate* pDelegate) {
    CCTouchHandler* h = find(m_targeted, pDelegate);
    // The targeted list is searched first.
    return h ? h : find(m_standard, pDelegate);
}

void CCTouchDispatcher::addStandardDelegate(CCTouchDelegate* pDelegate, int nPriority) {
    // Standard handlers never swallow touches.
    addHandler(new CCTouchHandler(pDelegate, nPriority, false, false));
}

void CCTouchDispatcher::addTargetedDelegate(CCTouchDelegate* pDelegate, int nPriority, bool bSwallowsTouches) {
    addHandler(new CCTouchHandler(pDelegate, nPriority, true, bSwallowsTouches));
}

// Takes over the handler's first reference.
void CCTouchDispatcher::addHandler(CCTouchHandler* handler) {
    if (!m_bLocked) {
        forceAddHandler(handler);
        return;
    }
    // Adding back a delegate whose removal is pending just cancels the removal.
    auto pending = std::find(m_toRemove.begin(), m_toRemove.end(), handler->getDelegate());
    if (pending != m_toRemove.end()) {
        m_toRemove.erase(pending);
        handler->release();
        return;
    }
    m_toAdd.push_back(handler);
}

// A new handler goes before the first one of equal or greater priority.
void CCTouchDispatcher::forceAddHandler(CCTouchHandler* handler) {
    Handlers& list = handler->isTargeted() ? m_targeted : m_standard;
    // A delegate already in this list keeps its handler. Only the list of the handler's own kind
    // is checked, so one delegate can sit in both lists.
    if (find(list, handler->getDelegate())) {
        CCLog("cocos2d: CCTouchDispatcher: delegate already added");
        handler->release();
        return;
    }
    // With priorities -1, 0, 0, 5 and a new 0, the new handler lands before the first 0.
    auto pos = std::find_if(list.begin(), list.end(),
                            [&](CCTouchHandler* h) { return h->getPriority() >= handler->getPriority(); });
    list.insert(pos, handler);
}

void CCTouchDispatcher::removeDelegate(CCTouchDelegate* pDelegate) {
    if (!pDelegate) return;
    if (!m_bLocked) {
        forceRemoveDelegate(pDelegate);
        return;
    }
    // Still waiting to be added: it never was.
    if (CCTouchHandler* h = find(m_toAdd, pDelegate)) {
        m_toAdd.erase(std::find(m_toAdd.begin(), m_toAdd.end(), h));
        h->release();
        return;
    }
    m_toRemove.push_back(pDelegate);
}

void CCTouchDispatcher::forceRemoveDelegate(CCTouchDelegate* pDelegate) {
    // Both lists are searched, so a delegate registered in each loses both handlers.
    for (Handlers* list : {&m_targeted, &m_standard}) {
        auto it = std::find_if(list->begin(), list->end(),
                               [&](CCTouchHandler* h) { return h->getDelegate() == pDelegate; });
        if (it != list->end()) {
            CCTouchHandler* h = *it;
            list->erase(it);
            h->release();
        }
    }
}

void CCTouchDispatcher::removeAllDelegates() {
    // Deferred until the current dispatch ends; it runs after that dispatch's queued additions.
    if (m_bLocked) m_bToQuit = true;
    else forceRemoveAllDelegates();
}

void CCTouchDispatcher::forceRemoveAllDelegates() {
    for (Handlers* list : {&m_targeted, &m_standard}) {
        Handlers old;
        // The list is emptied before any release runs.
        old.swap(*list);
        for (CCTouchHandler* h : old) h->release();
    }
}

void CCTouchDispatcher::setPriority(int nPriority, CCTouchDelegate* pDelegate) {
    CCTouchHandler* h = findHandler(pDelegate);
    // An unknown delegate or an unchanged priority does nothing.
    if (!h || h->getPriority() == nPriority) return;
    if (m_bLocked) {
        CCLog("cocos2d: CCTouchDispatcher: priority changed during a dispatch is ignored");
        return;
    }
    h->setPriority(nPriority);
    Handlers& list = h->isTargeted() ? m_targeted : m_standard;
    // stable_sort keeps the existing order among handlers of equal priority.
    std::stable_sort(list.begin(), list.end(),
                     [](CCTouchHandler* a, CCTouchHandler* b) { return a->getPriority() < b->getPriority(); });
}

void CCTouchDispatcher::dispatchTargeted(CCSet* pTouches, CCSet* pMutableTouches, CCEvent* pEvent,
                                         unsigned int uIndex) {
    // The outer loop is over touches, the inner over handlers in priority order.
    for (CCSetIterator it = pTouches->begin(); it != pTouches->end(); ++it) {
        CCTouch* touch = static_cast<CCTouch*>(*it);
        for (CCTouchHandler* h : m_targeted) {
            bool claimed = false;
            CCTouchDelegate* d = h->getDelegate();
            // In the began phase every handler is asked in turn until a swallowing one claims the
            // touch.
            if (uIndex == CCTOUCHBEGAN) {
                claimed = d->ccTouchBegan(touch, pEvent);
                if (claimed) h->getClaimedTouches()->addObject(touch);
            } else if (h->getClaimedTouches()->containsObject(touch)) {
                claimed = true;
                switch (uIndex) {
                    case CCTOUCHMOVED: d->ccTouchMoved(touch, pEvent); break;
                    case CCTOUCHENDED:
                        d->ccTouchEnded(touch, pEvent);
                        // The claim ends with the touch, so the set does not keep finished
                        // touches.
                        h->getClaimedTouches()->removeObject(touch);
                        break;
                    case CCTOUCHCANCELLED:
                        d->ccTouchCancelled(touch, pEvent);
                        h->getClaimedTouches()->removeObject(touch);
                        break;
                }
            }
            if (claimed && h->isSwallowsTouches()) {
                // The sets are the same only when there are no standard delegates, and then the
                // set being iterated is left alone.
                if (pMutableTouches != pTouches) pMutableTouches->removeObject(touch);
                // Lower-priority targeted handlers never see a swallowed touch.
                break;
            }
        }
    }
}

void CCTouchDispatcher::dispatchStandard(CCSet* pTouches, CCEvent* pEvent, unsigned int uIndex) {
    for (CCTouchHandler* h : m_standard) {
        CCTouchDelegate* d = h->getDelegate();
        switch (uIndex) {
            case CCTOUCHBEGAN: d->ccTouchesBegan(pTouches, pEvent); break;
            case CCTOUCHMOVED: d->ccTouchesMoved(pTouches, pEvent); break;
            case CCTOUCHENDED: d->ccTouchesEnded(pTouches, pEvent); break;
            case CCTOUCHCANCELLED: d->ccTouchesCancelled(pTouches, pEvent); break;
        }
    }
}

void CCTouchDispatcher::touches(CCSet* pTouches, CCEvent* pEvent, unsigned int uIndex) {
    // uIndex selects the phase and must be below ccTouchMax.
    CCAssert(uIndex < ccTouchMax, "Invalid touch index");
    m_bLocked = true;
    // Standard delegates only see the touches no swallowing delegate took.
    const bool needsMutableSet = !m_targeted.empty() && !m_standard.empty();
    // The copy is released below, after both dispatches.
    CCSet* mutableTouches = needsMutableSet ? pTouches->mutableCopy() : pTouches;
    if (!m_targeted.empty()) dispatchTargeted(pTouches, mutableTouches, pEvent, uIndex);
    // Skipped when swallowing handlers took every touch.
    if (!m_standard.empty() && mutableTouches->count() > 0) dispatchStandard(mutableTouches, pEvent, uIndex);
    if (needsMutableSet) mutableTouches->release();

    m_bLocked = false;
    // Removals are applied before additions, and a pending remove-all runs last.
    std::vector<CCTouchDelegate*> toRemove;
    toRemove.swap(m_toRemove);
    for (CCTouchDelegate* d : toRemove) forceRemoveDelegate(d);
    Handlers toAdd;
    toAdd.swap(m_toAdd);
    for (CCTouchHandler* h : toAdd) forceAddHandler(h);
    if (m_bToQuit) {
        m_bToQuit = false;
        forceRemoveAllDelegates();
    }
}

void CCTouchDispatcher::touchesBegan(CCSet* touches, CCEvent* pEvent) {
    // While m_bDispatchEvents is off, touch events are dropped entirely.
    if (m_bDispatchEvents) this->touches(touches, pEvent, CCTOUCHBEGAN);
}
void CCTouchDispatcher::touchesMoved(CCSet* touches, CCEvent* pEvent) {
    if (m_bDispatchEvents) this->touches(touches, pEvent, CCTOUCHMOVED);
}
void CCTouchDispatcher::touchesEnded(CCSet* touches, CCEvent* pEvent) {
    if (m_bDispatchEvents) this->touches(touches, pEvent, CCTOUCHENDED);
}
void CCTouchDispatcher::touchesCancelled(CCSet* touches, CCEvent* pEvent) {
    if (m_bDispatchEvents) this->touches(touches, pEvent, CCTOUCHCANCELLED);
}

} // namespace cocos2d
