/*
 * Exercises CCEditBox through simulated touches, IME dispatches and SDL keyboard events, with a
 * Listener delegate recording each begin, text change, return and end in order. The box helper
 * places a 200 x 50 box at (100, 100), so a tap at (150, 120) lands inside it, and typing goes
 * through CCIMEDispatcher to the box being edited. Tests check text arriving and deleting by
 * character, return in single-line and free modes, ending on an outside touch, length limits,
 * numeric filtering, capitalization, silent setText, background switching and events from the SDL
 * queue.
 */
#include "CCEditBox.h"

#include "CCScale9Sprite.h"
#include "TextRasterizer.h"
#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

using namespace cocos2d;
using namespace cocos2d::extension;

namespace {

class Listener : public CCEditBoxDelegate {
public:
    std::vector<std::string> events;
    void editBoxEditingDidBegin(CCEditBox*) override { events.push_back("begin"); }
    void editBoxEditingDidEnd(CCEditBox*) override { events.push_back("end"); }
    // Records the whole text after each change, so a deletion shows up as the shorter string.
    void editBoxTextChanged(CCEditBox*, const std::string& text) override { events.push_back("text:" + text); }
    void editBoxReturn(CCEditBox*) override { events.push_back("return"); }
};

class CCEditBoxTest : public WidgetTest {
protected:
    // A 200 x 50 box with its bottom-left corner at (100, 100).
    CCEditBox* box(EditBoxInputMode mode = kEditBoxInputModeSingleLine) {
        CCEditBox* b = CCEditBox::create(CCSize(200, 50), CCScale9Sprite::create());
        b->setAnchorPoint(ccp(0, 0));
        b->setPosition(ccp(100, 100));
        b->setInputMode(mode);
        b->setDelegate(&listener);
        scene()->addChild(b);
        return b;
    }
    void type(const char* text) { CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(text, std::strlen(text)); }
    void tap(float x, float y) {
        touchBegin(x, y);
        touchEnd(x, y);
    }
    Listener listener;
};

TEST_F(CCEditBoxTest, ATapInsideStartsEditingAndTextArrives) {
    CCEditBox* b = box();
    tap(150, 120);
    ASSERT_TRUE(b->isEditing());
    type("ab");
    type("汉");
    // One backward delete removes the whole multi-byte 汉 character, not just its last byte.
    CCIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
    EXPECT_STREQ("ab", b->getText());
    EXPECT_EQ((std::vector<std::string>{"begin", "text:ab", "text:ab汉", "text:ab"}), listener.events);
}

TEST_F(CCEditBoxTest, ReturnEndsSingleLineEditingButBreaksLinesInFreeText) {
    CCEditBox* single = box();
    tap(150, 120);
    type("name\n");
    EXPECT_FALSE(single->isEditing());
    EXPECT_STREQ("name", single->getText());
    // Return is reported before end, and the newline is not added to the text.
    EXPECT_EQ((std::vector<std::string>{"begin", "text:name", "return", "end"}), listener.events);

    CCEditBox* multi = box(kEditBoxInputModeAny);
    multi->sendActionsForControlEvents(CCControlEventTouchUpInside);   // opens the keyboard as a tap does
    ASSERT_TRUE(multi->isEditing());
    type("a\nb");
    EXPECT_STREQ("a\nb", multi->getText());
    EXPECT_TRUE(multi->isEditing());
}

TEST_F(CCEditBoxTest, ATouchOutsideEndsEditing) {
    CCEditBox* b = box();
    tap(150, 120);
    tap(10, 10);
    EXPECT_FALSE(b->isEditing());
    EXPECT_EQ("end", listener.events.back());
}

TEST_F(CCEditBoxTest, LengthLimitModesAndFlagsShapeTheTypedText) {
    struct Case { const char* name; EditBoxInputMode mode; EditBoxInputFlag flag; int max; const char* typed; const char* text; };
    // The length limit counts characters, not bytes: three of the four CJK characters pass
    // although each takes three bytes in UTF-8.
    const Case cases[] = {
        {"limit counts characters", kEditBoxInputModeSingleLine, kEditBoxInputFlagSensitive, 3, "汉字测试", "汉字测"},
        {"no limit", kEditBoxInputModeSingleLine, kEditBoxInputFlagSensitive, 0, "abcdef", "abcdef"},
        {"numeric drops letters", kEditBoxInputModeNumeric, kEditBoxInputFlagSensitive, 0, "1a2b3", "123"},
        {"capital per word", kEditBoxInputModeSingleLine, kEditBoxInputFlagInitialCapsWord, 0, "hello big world",
         "Hello Big World"},
        {"capital per sentence", kEditBoxInputModeSingleLine, kEditBoxInputFlagInitialCapsSentence, 0, "hi. yes",
         "Hi. Yes"},
        {"all capitals", kEditBoxInputModeSingleLine, kEditBoxInputFlagInitialCapsAllCharacters, 0, "abc", "ABC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCEditBox* b = box(c.mode);
        b->setInputFlag(c.flag);
        b->setMaxLength(c.max);
        b->sendActionsForControlEvents(CCControlEventTouchUpInside);
        for (const char* p = c.typed; *p;) {   // one character at a time, as keys arrive
            // The lead byte gives the sequence length, so each multi-byte character is dispatched
            // whole.
            int n = utf8::sequenceLength(static_cast<unsigned char>(*p));
            CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(p, n);
            p += n;
        }
        EXPECT_STREQ(c.text, b->getText());
        // Removed so each case's box is the only one in the scene.
        b->removeFromParent();
    }
}

TEST_F(CCEditBoxTest, SetTextReplacesTheTextWithoutNotifying) {
    CCEditBox* b = box();
    b->setText("1");
    EXPECT_STREQ("1", b->getText());
    EXPECT_TRUE(listener.events.empty());
}

TEST_F(CCEditBoxTest, PressedAndDisabledStatesShowTheirBackgrounds) {
    CCScale9Sprite* normal = CCScale9Sprite::create();
    CCScale9Sprite* pressed = CCScale9Sprite::create();
    CCEditBox* b = CCEditBox::create(CCSize(200, 50), normal, pressed);
    b->setAnchorPoint(ccp(0, 0));
    b->setPosition(ccp(0, 0));
    scene()->addChild(b);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());
    // The pressed background is sized to the box as well, although only the normal one is shown.
    EXPECT_TRUE(pressed->getContentSize().equals(CCSize(200, 50)));
    touchBegin(50, 20);
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(pressed->isVisible());
    touchEnd(50, 20);
    EXPECT_TRUE(normal->isVisible());
    b->setEnabled(false);
    EXPECT_TRUE(normal->isVisible()) << "no disabled background: the normal one stays";
    b->detachWithIME();
}

TEST_F(CCEditBoxTest, TheWindowsKeyboardEventsReachTheEditingBox) {
    CCEditBox* b = box();
    tap(150, 120);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "名字");
    // Events wait in the SDL queue until pollEvents drains it: the text 名字 arrives, backspace
    // deletes 字, and return ends single-line editing.
    SDL_PushEvent(&text);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    SDL_PushEvent(&key);
    // The same event is pushed again with a new key, as the push copies it into the queue.
    key.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&key);
    CCEGLView::sharedOpenGLView()->pollEvents();
    EXPECT_STREQ("名", b->getText());
    EXPECT_FALSE(b->isEditing()) << "return ends single-line editing";
}

} // namespace
