/*
 * Keeps an ordered list of keypad delegates and calls each one on a back or menu key. While
 * dispatchKeypadMSG runs, m_bLocked diverts addDelegate and removeDelegate into m_toAdd and
 * m_toRemove. After the calls, removals are applied first, then additions. Delegates that are also
 * CCObjects are retained on entry and released on removal.
 */
#include "CCKeypadDispatcher.h"

#include <algorithm>

namespace cocos2d {

CCKeypadDispatcher::~CCKeypadDispatcher() {
    // Iterates a copy because forceRemoveDelegate erases from m_delegates.
    for (CCKeypadDelegate* d : std::vector<CCKeypadDelegate*>(m_delegates)) forceRemoveDelegate(d);
}

void CCKeypadDispatcher::addDelegate(CCKeypadDelegate* pDelegate) {
    if (!pDelegate) return;
    if (m_bLocked) m_toAdd.push_back(pDelegate);
    else forceAddDelegate(pDelegate);
}

void CCKeypadDispatcher::removeDelegate(CCKeypadDelegate* pDelegate) {
    if (!pDelegate) return;
    if (m_bLocked) m_toRemove.push_back(pDelegate);
    else forceRemoveDelegate(pDelegate);
}

void CCKeypadDispatcher::forceAddDelegate(CCKeypadDelegate* pDelegate) {
    // A delegate already present is ignored, so it is never retained twice.
    if (std::find(m_delegates.begin(), m_delegates.end(), pDelegate) != m_delegates.end()) return;
    m_delegates.push_back(pDelegate);
    // Only delegates that are CCObjects are retained; others are held as plain pointers.
    if (CCObject* o = dynamic_cast<CCObject*>(pDelegate)) o->retain();
}

void CCKeypadDispatcher::forceRemoveDelegate(CCKeypadDelegate* pDelegate) {
    auto it = std::find(m_delegates.begin(), m_delegates.end(), pDelegate);
    if (it == m_delegates.end()) return;
    m_delegates.erase(it);
    if (CCObject* o = dynamic_cast<CCObject*>(pDelegate)) o->release();
}

bool CCKeypadDispatcher::dispatchKeypadMSG(ccKeypadMSGType nMsgType) {
    m_bLocked = true;
    for (CCKeypadDelegate* d : m_delegates) {
        if (nMsgType == kTypeBackClicked) d->keyBackClicked();
        else if (nMsgType == kTypeMenuClicked) d->keyMenuClicked();
    }
    m_bLocked = false;
    std::vector<CCKeypadDelegate*> toRemove, toAdd;
    // Removals run before additions, so a delegate removed and added again during one delivery
    // ends up registered.
    toRemove.swap(m_toRemove);
    toAdd.swap(m_toAdd);
    for (CCKeypadDelegate* d : toRemove) forceRemoveDelegate(d);
    for (CCKeypadDelegate* d : toAdd) forceAddDelegate(d);
    // Returns true whatever the message type.
    return true;
}

} // namespace cocos2d
