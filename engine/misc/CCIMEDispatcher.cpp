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
    static CCIMEDispatcher dispatcher;
    return &dispatcher;
}

namespace {
// Opens or closes the keyboard on the window; the first time on a window the
// dispatcher also starts listening to its keyboard events.
void keyboardState(bool open) {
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
    return std::find(delegates_.begin(), delegates_.end(), d) != delegates_.end();
}

void CCIMEDispatcher::addDelegate(CCIMEDelegate* d) {
    if (d && !known(d)) delegates_.push_back(d);
}

void CCIMEDispatcher::removeDelegate(CCIMEDelegate* d) {
    if (d == attached_) {
        attached_ = nullptr;
        keyboardState(false);
    }
    delegates_.erase(std::remove(delegates_.begin(), delegates_.end(), d), delegates_.end());
}

bool CCIMEDispatcher::attachDelegateWithIME(CCIMEDelegate* d) {
    if (!d || !known(d)) return false;
    if (attached_ == d) return true;
    if (!d->canAttachWithIME()) return false;
    if (attached_) {
        if (!attached_->canDetachWithIME()) return false;
        CCIMEDelegate* old = attached_;
        attached_ = nullptr;
        old->didDetachWithIME();
    }
    attached_ = d;
    keyboardState(true);
    d->didAttachWithIME();
    return true;
}

bool CCIMEDispatcher::detachDelegateWithIME(CCIMEDelegate* d) {
    if (!d || d != attached_ || !d->canDetachWithIME()) return false;
    attached_ = nullptr;
    keyboardState(false);
    d->didDetachWithIME();
    return true;
}

void CCIMEDispatcher::dispatchInsertText(const char* text, int len) {
    if (attached_ && text && len > 0) attached_->insertText(text, len);
}

void CCIMEDispatcher::dispatchDeleteBackward() {
    if (attached_) attached_->deleteBackward();
}

const char* CCIMEDispatcher::getContentText() {
    const char* text = attached_ ? attached_->getContentText() : nullptr;
    return text ? text : "";
}

bool CCIMEDispatcher::handleEvent(const SDL_Event& event) {
    if (!attached_) return false;
    if (event.type == SDL_TEXTINPUT) {
        dispatchInsertText(event.text.text, static_cast<int>(std::strlen(event.text.text)));
        return true;
    }
    if (event.type == SDL_KEYDOWN) {
        switch (event.key.keysym.sym) {
            case SDLK_BACKSPACE: dispatchDeleteBackward(); return true;
            case SDLK_RETURN:
            case SDLK_KP_ENTER: dispatchInsertText("\n", 1); return true;
            default: return false;
        }
    }
    return false;
}

} // namespace cocos2d
