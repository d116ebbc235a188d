/*
 * Drives a cursor text field through the IME dispatcher. Typing and backspace change the kept
 * text, the byte count and the cursor position. The box wraps text for display without putting
 * breaks into the returned text, and input below the last line is counted but dropped. Taps inside
 * or outside the field attach or detach the keyboard. The fixture adds a field with a placeholder
 * and a byte limit, anchored bottom left at the scene origin, and measures widths with a label of
 * the same font at 24.
 */
#include "framework/CursorTextField.h"

#include <cstring>
#include <string>

#include "cocos2d.h"
#include "engine/WidgetTestSupport.h"

using namespace cocos2d;

namespace {

class CursorTextFieldTest : public WidgetTest {
protected:
    CCCursorTextField* field(const CCSize& box, unsigned int maxBytes, float fontSize = 24) {
        CCCursorTextField* f = CCCursorTextField::create("输入邀请码", "Helvetica", fontSize, box);
        f->setAnchorPoint(ccp(0, 0));
        f->setMaxBytes(maxBytes);
        scene()->addChild(f);
        return f;
    }
    static void type(const char* text) {
        CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(text, static_cast<int>(std::strlen(text)));
    }
    static void backspace() { CCIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward(); }
    // Width of text in a fresh 24-point label of the field's font, used as the expected cursor x.
    static float width(const char* text) { return CCLabelTTF::create(text, "Helvetica", 24)->getContentSize().width; }
    // Calls the label's getString rather than the field's, to see what the box displays, which is
    // the placeholder when the text is empty.
    static std::string shown(CCCursorTextField* f) { return f->CCLabelTTF::getString(); }
};

TEST_F(CursorTextFieldTest, TheByteLimitDropsWholeInputsThatWouldPassIt) {
    struct Case { const char* name; unsigned int max; std::vector<const char*> typed; const char* text; };
    // Inputs are taken whole. One that would push the count past max is dropped entirely: six
    // letters (6 bytes) plus a three-byte character make 9, over 8. A limit of 0 takes nothing.
    const Case cases[] = {
        {"eight letters fit, the ninth is dropped", 8, {"a", "b", "c", "d", "e", "f", "g", "h", "i"}, "abcdefgh"},
        {"a three-byte character after six letters would make nine", 8,
         {"a", "b", "c", "d", "e", "f", "中"}, "abcdef"},
        {"without a limit nothing is taken", 0, {"a"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCCursorTextField* f = field(CCSize(190, 90), c.max);
        ASSERT_TRUE(f->attachWithIME());
        for (const char* t : c.typed) type(t);
        // The byte count must equal the UTF-8 length of the kept text.
        EXPECT_EQ(c.text, f->getText());
        EXPECT_EQ(static_cast<int>(std::strlen(c.text)), f->getByteCount());
        // Detaching and removing the field leaves the IME free for the next case's field.
        f->detachWithIME();
        f->removeFromParent();
    }
}

TEST_F(CursorTextFieldTest, BackspaceRemovesWholeCharactersAndTheirBytes) {
    CCCursorTextField* f = field(CCSize(190, 90), 16);
    ASSERT_TRUE(f->attachWithIME());
    type("a");
    type("中");
    // afterA is the cursor x once only the a remains.
    const float afterA = width("a");
    backspace();
    EXPECT_EQ("a", f->getText());
    EXPECT_EQ(1, f->getByteCount());
    // Backspace removes the whole three-byte character and returns the cursor to the end of the a.
    EXPECT_NEAR(afterA, f->getCursorPosition().x, 0.5f);
    type("文");  // the freed bytes can be typed again
    EXPECT_EQ("a文", f->getText());
    backspace();
    backspace();
    EXPECT_EQ("", f->getText());
    EXPECT_EQ(0, f->getByteCount());
    // An emptied field shows the placeholder again.
    EXPECT_EQ("输入邀请码", shown(f));
}

TEST_F(CursorTextFieldTest, TheTextItReturnsHoldsNoDisplayBreaks) {
    // Room for about three letters a line, three lines.
    const float w = width("WWW") + width("W") / 2;
    CCCursorTextField* f = field(CCSize(w, 90), 32);
    ASSERT_TRUE(f->attachWithIME());
    for (const char* c : {"W", "W", "W", "W", "W"}) type(c);
    EXPECT_EQ("WWWWW", f->getText());
    // Unlike getText, getString holds the display break inserted where the fourth W no longer
    // fits.
    EXPECT_NE(std::string::npos, std::string(f->getString()).find('\n')) << "the box shows a break";
    EXPECT_EQ(5, f->getByteCount());
    // On the second line the cursor y is one font size below the box top: 90 - 24.
    EXPECT_FLOAT_EQ(90 - 24, f->getCursorPosition().y);

    // A typed break is text; deleting back over a display break removes no letter.
    type("\n");
    EXPECT_EQ("WWWWW\n", f->getText());
    backspace();  // the typed break
    backspace();  // W
    backspace();  // W
    EXPECT_EQ("WWW", f->getText());
    backspace();  // the display break: the cursor goes up, the text stays
    EXPECT_EQ("WWW", f->getText());
    EXPECT_EQ(3, f->getByteCount());
    EXPECT_FLOAT_EQ(90, f->getCursorPosition().y);
    EXPECT_NEAR(width("WWW"), f->getCursorPosition().x, 0.5f);
}

TEST_F(CursorTextFieldTest, InputBelowTheLastLineIsCountedButNotKept) {
    // Box 40 high, font 24: one line; after a break the cursor sits at 16.
    CCCursorTextField* f = field(CCSize(190, 40), 8);
    ASSERT_TRUE(f->attachWithIME());
    EXPECT_FLOAT_EQ(40, f->getCursorPosition().y);
    type("ab");
    type("\n");
    // 40 - 24 = 16 is the cursor y after one line.
    EXPECT_FLOAT_EQ(16, f->getCursorPosition().y);
    type("cd");
    EXPECT_EQ("ab\n", f->getText());
    // c and d are counted, giving 2 + 1 + 2 = 5 bytes, but they are not kept because they lie
    // below the last line.
    EXPECT_EQ(5, f->getByteCount());
}

TEST_F(CursorTextFieldTest, ATapInsideBringsTheKeyboardAndAnyOtherTapSendsItAway) {
    CCCursorTextField* f = field(CCSize(100, 40), 8);
    f->setPosition(ccp(10, 10));
    // A menu that swallows its taps, asked after the field.
    CCMenuItem* item = CCMenuItem::create();
    item->setContentSize(CCSize(50, 30));
    CCMenu* menu = CCMenu::create(item, nullptr);
    menu->setPosition(ccp(150, 70));
    scene()->addChild(menu);
    // Runs frames before the taps.
    frames();

    // (50, 30) lies inside the field's 100 x 40 box at (10, 10). The tap shows the cursor and
    // attaches the IME, so typing lands in the field.
    tap(50, 30);
    EXPECT_TRUE(f->getCursor()->isVisible());
    type("x");
    EXPECT_EQ("x", f->getText());

    // A tap on the menu detaches the field even though the menu swallows it, so later typing is
    // ignored.
    tap(150, 70);
    EXPECT_FALSE(f->getCursor()->isVisible());
    type("y");
    EXPECT_EQ("x", f->getText());
}

}  // namespace
