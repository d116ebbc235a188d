/*
 * Keeps one process-wide dispatcher that tracks every live input delegate and at most one attached
 * delegate, and routes the window's SDL keyboard events to the attached one. Delegates register
 * themselves when constructed and leave when destroyed. Attaching asks both the newcomer and the
 * current holder, opens the window keyboard, installs the event handler once per window and then
 * notifies the delegate. Typed text, backspace and return reach the attached delegate only through
 * handleEvent or the dispatch methods.
 */
#include "CCIMEDispatcher.h"

#include "CCEGLView.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace cocos2d {

CCIMEDelegate::CCIMEDelegate() { CCIMEDispatcher::sharedDispatcher()->addDelegate(this); }

CCIMEDelegate::~CCIMEDelegate() { CCIMEDispatcher::sharedDispatcher()->removeDelegate(this); }

bool CCIMEDelegate::attachWithIME() { return CCIMEDispatcher::sharedDispatcher()->attachDelegateWithIME(this); }

bool CCIMEDelegate::detachWithIME() { return CCIMEDispatcher::sharedDispatcher()->detachDelegateWithIME(this); }

CCIMEDispatcher* CCIMEDispatcher::sharedDispatcher() {
    // Built on the first call; the same instance serves every delegate and the installed event
    // handler.
    static CCIMEDispatcher dispatcher;
    return &dispatcher;
}

namespace {
// Opens or closes the keyboard on the window; the first time on a window the
// dispatcher also starts listening to its keyboard events.
void keyboardState(bool open) {
    // Remembers the window that already has the handler, so attaching again on the same window
    // adds no second handler. Closing never removes the handler; handleEvent simply ignores events
    // while nothing is attached.
    static CCEGLView* listened = nullptr;
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    if (open && view != listened) {
        view->addEventHandler([](const SDL_Event& e) { return CCIMEDispatcher::sharedDispatcher()->handleEvent(e); });
        listened = view;
    }
    view->setIMEKeyboardState(open);
}
} // namespace

bool CCIMEDispatcher::known(CCIMEDelegate* d) const {
    return std::find(m_delegates.begin(), m_delegates.end(), d) != m_delegates.end();
}

void CCIMEDispatcher::addDelegate(CCIMEDelegate* d) {
    if (d && !known(d)) m_delegates.push_back(d);
}

void CCIMEDispatcher::removeDelegate(CCIMEDelegate* d) {
    // A delegate destroyed while attached closes the keyboard, but its didDetachWithIME is not
    // called.
    if (d == m_attached) {
        m_attached = nullptr;
        keyboardState(false);
    }
    // The erase-remove idiom; removing a pointer that is not in the list leaves the list
    // unchanged.
    m_delegates.erase(std::remove(m_delegates.begin(), m_delegates.end(), d), m_delegates.end());
}

bool CCIMEDispatcher::attachDelegateWithIME(CCIMEDelegate* d) {
    if (!d || !known(d)) return false;
    if (m_attached == d) return true;
    if (!d->canAttachWithIME()) return false;
    if (m_attached) {
        if (!m_attached->canDetachWithIME()) return false;
        CCIMEDelegate* old = m_attached;
        // Cleared before the old delegate is told, so any call it makes from didDetachWithIME sees
        // no attached delegate.
        m_attached = nullptr;
        old->didDetachWithIME();
    }
    // When switching delegates the keyboard is never closed in between; it opens before
    // didAttachWithIME runs.
    m_attached = d;
    keyboardState(true);
    d->didAttachWithIME();
    return true;
}

bool CCIMEDispatcher::detachDelegateWithIME(CCIMEDelegate* d) {
    if (!d || d != m_attached || !d->canDetachWithIME()) return false;
    m_attached = nullptr;
    keyboardState(false);
    d->didDetachWithIME();
    return true;
}

void CCIMEDispatcher::dispatchInsertText(const char* text, int len) {
    if (m_attached && text && len > 0) m_attached->insertText(text, len);
}

void CCIMEDispatcher::dispatchDeleteBackward() {
    if (m_attached) m_attached->deleteBackward();
}

const char* CCIMEDispatcher::getContentText() {
    const char* text = m_attached ? m_attached->getContentText() : nullptr;
    // Callers always get a string, which is empty when nothing is attached or the delegate has no
    // text.
    return text ? text : "";
}

bool CCIMEDispatcher::handleEvent(const SDL_Event& event) {
    if (!m_attached) return false;
    if (event.type == SDL_TEXTINPUT) {
        // SDL delivers committed text NUL-terminated, so strlen gives its byte length; an empty
        // string is then dropped by dispatchInsertText.
        dispatchInsertText(event.text.text, static_cast<int>(std::strlen(event.text.text)));
        return true;
    }
    if (event.type == SDL_KEYDOWN) {
        switch (event.key.keysym.sym) {
            case SDLK_BACKSPACE: dispatchDeleteBackward(); return true;
            case SDLK_RETURN:
            // Both return keys become a one-byte newline that the delegate receives as ordinary
            // inserted text.
            case SDLK_KP_ENTER: dispatchInsertText("\n", 1); return true;
            default: return false;
        }
    }
    return false;
}

} // namespace cocos2d
