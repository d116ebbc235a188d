#ifndef VELKOR_ENGINE_CCIMEDISPATCHER_H
#define VELKOR_ENGINE_CCIMEDISPATCHER_H

#include <vector>

union SDL_Event;

namespace cocos2d {

class CCIMEDispatcher;

// An input target of the keyboard (text fields, edit boxes). Constructing a
// delegate registers it with the dispatcher; destroying it removes it (and
// detaches it when it holds the keyboard). At most one delegate is attached.
class CCIMEDelegate {
public:
    virtual ~CCIMEDelegate();
    // Takes the keyboard: asks this delegate and the attached one (which
    // must agree to let go); true when this delegate is attached afterwards.
    virtual bool attachWithIME();
    // Gives the keyboard back; false when this delegate is not attached or refuses.
    virtual bool detachWithIME();

protected:
    friend class CCIMEDispatcher;
    CCIMEDelegate();
    virtual bool canAttachWithIME() { return false; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return false; }
    virtual void didDetachWithIME() {}
    virtual void insertText(const char* text, int len) { (void)text; (void)len; }
    virtual void deleteBackward() {}
    virtual const char* getContentText() { return nullptr; }
};

// Hands keyboard input to the attached delegate, as the platform layer
// feeds it: committed text, backspace. Attaching opens the window's keyboard
// (SDL text input: the desktop's keyboard and input method) and makes the
// window's keyboard events come here; detaching closes it.
class CCIMEDispatcher {
public:
    static CCIMEDispatcher* sharedDispatcher();

    void dispatchInsertText(const char* text, int len);
    void dispatchDeleteBackward();
    const char* getContentText();
    bool hasAttachedDelegate() const { return m_attached != nullptr; }

    // Feeds one SDL event: committed text goes to dispatchInsertText, the
    // backspace key to dispatchDeleteBackward, and return to "\n". True
    // when the event was keyboard input for an attached delegate.
    bool handleEvent(const SDL_Event& event);

private:
    friend class CCIMEDelegate;
    void addDelegate(CCIMEDelegate* d);
    void removeDelegate(CCIMEDelegate* d);
    bool attachDelegateWithIME(CCIMEDelegate* d);
    bool detachDelegateWithIME(CCIMEDelegate* d);
    bool known(CCIMEDelegate* d) const;

    std::vector<CCIMEDelegate*> m_delegates;
    CCIMEDelegate* m_attached = nullptr;
};

} // namespace cocos2d

#endif
