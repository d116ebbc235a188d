/*
 * Drives the shared IME dispatcher with a recording delegate to check which delegate receives
 * text, deletes and SDL keyboard events, and how attach and detach vetoes decide who holds the
 * keyboard. The dispatcher is a single shared instance, so each test ends with no delegate
 * attached, either by detaching or through the holder's destruction.
 */
#include "CCIMEDispatcher.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>

using cocos2d::CCIMEDelegate;
using cocos2d::CCIMEDispatcher;

namespace {

// Counts each callback and lets a test veto attaching or detaching through the two flags; its
// content text is everything it has received.
class Recorder : public CCIMEDelegate {
public:
    bool allowAttach = true, allowDetach = true;
    std::string text;
    int attaches = 0, detaches = 0, deletes = 0;

protected:
    bool canAttachWithIME() override { return allowAttach; }
    bool canDetachWithIME() override { return allowDetach; }
    void didAttachWithIME() override { ++attaches; }
    void didDetachWithIME() override { ++detaches; }
    void insertText(const char* t, int len) override { text.append(t, len); }
    void deleteBackward() override { ++deletes; }
    const char* getContentText() override { return text.c_str(); }
};

TEST(CCIMEDispatcher, OnlyTheAttachedDelegateReceivesInput) {
    auto* ime = CCIMEDispatcher::sharedDispatcher();
    Recorder a, b;
    // With no delegate attached the insert is dropped rather than kept for the next holder, since
    // a later attach shows only "ab".
    ime->dispatchInsertText("lost", 4);
    EXPECT_TRUE(a.text.empty());
    ASSERT_TRUE(a.attachWithIME());
    ime->dispatchInsertText("ab", 2);
    ime->dispatchDeleteBackward();
    EXPECT_EQ("ab", a.text);
    EXPECT_EQ(1, a.deletes);
    EXPECT_STREQ("ab", ime->getContentText());

    // Attaching b makes a detach first, so a's detach count becomes 1.
    ASSERT_TRUE(b.attachWithIME()) << "a lets go";
    EXPECT_EQ(1, a.detaches);
    ime->dispatchInsertText("c", 1);
    EXPECT_EQ("c", b.text);
    EXPECT_FALSE(a.detachWithIME()) << "a no longer holds the keyboard";
    EXPECT_TRUE(b.detachWithIME());
    EXPECT_FALSE(ime->hasAttachedDelegate());
}

TEST(CCIMEDispatcher, VetoesKeepTheKeyboardWhereItIs) {
    Recorder holder, other;
    ASSERT_TRUE(holder.attachWithIME());
    // While holder refuses to detach, other cannot take the keyboard and holder cannot let go;
    // once detach is allowed, other's own attach veto still blocks the move.
    holder.allowDetach = false;
    EXPECT_FALSE(other.attachWithIME());
    EXPECT_FALSE(holder.detachWithIME());
    other.allowAttach = false;
    holder.allowDetach = true;
    EXPECT_FALSE(other.attachWithIME());
    EXPECT_TRUE(CCIMEDispatcher::sharedDispatcher()->hasAttachedDelegate());
}

TEST(CCIMEDispatcher, ADestroyedHolderReleasesTheKeyboard) {
    {
        Recorder gone;
        ASSERT_TRUE(gone.attachWithIME());
    }
    EXPECT_FALSE(CCIMEDispatcher::sharedDispatcher()->hasAttachedDelegate());
    CCIMEDispatcher::sharedDispatcher()->dispatchInsertText("x", 1);   // must not reach freed memory
}

TEST(CCIMEDispatcher, SdlKeyboardEventsBecomeTextAndDeletes) {
    auto* ime = CCIMEDispatcher::sharedDispatcher();
    Recorder r;
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // A multi-byte UTF-8 character fits in SDL's text buffer and is appended to the text
    // unchanged.
    std::strcpy(text.text.text, "汉");
    EXPECT_FALSE(ime->handleEvent(text)) << "nobody attached";
    ASSERT_TRUE(r.attachWithIME());
    EXPECT_TRUE(ime->handleEvent(text));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_RETURN;
    EXPECT_TRUE(ime->handleEvent(key));
    key.key.keysym.sym = SDLK_BACKSPACE;
    EXPECT_TRUE(ime->handleEvent(key));
    key.key.keysym.sym = SDLK_a;
    // Return arrives as a newline and Backspace as one delete, while letter keys are left
    // unhandled because their text comes through text-input events.
    EXPECT_FALSE(ime->handleEvent(key)) << "letters arrive as text events";
    EXPECT_EQ("汉\n", r.text);
    EXPECT_EQ(1, r.deletes);
    r.detachWithIME();
}

} // namespace
