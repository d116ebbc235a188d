/*
 * Checks CCTextFieldTTF through the shared CCIMEDispatcher. Text dispatched as UTF-8 bytes reaches
 * only a field that is attached. A Hooks delegate records each insert and delete and can refuse
 * attaching, inserting or deleting, or take a newline for itself. Each test builds one field with
 * a placeholder, attaches it, types or backspaces, and compares the field's text with what its
 * label shows.
 */
#include "CCTextFieldTTF.h"

#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace cocos2d;

namespace {

class Hooks : public CCTextFieldDelegate {
public:
    // Tests set these flags. Each callback's return value is the veto: true refuses the attach,
    // insert or delete.
    bool vetoAttach = false, vetoInsert = false, vetoDelete = false, takeNewline = false;
    std::vector<std::string> inserted, deleted;
    bool onTextFieldAttachWithIME(CCTextFieldTTF*) override { return vetoAttach; }
    bool onTextFieldInsertText(CCTextFieldTTF*, const char* text, int len) override {
        inserted.emplace_back(text, len);
        // An insert is refused when vetoInsert is set, or when takeNewline is set and the text is
        // exactly a newline.
        return vetoInsert || (takeNewline && std::string(text, len) == "\n");
    }
    bool onTextFieldDeleteBackward(CCTextFieldTTF*, const char* text, int len) override {
        deleted.emplace_back(text, len);
        return vetoDelete;
    }
};

class CCTextFieldTTFTest : public WidgetTest {
protected:
    CCTextFieldTTF* field() {
        CCTextFieldTTF* f = CCTextFieldTTF::textFieldWithPlaceHolder("输入邀请码", "Helvetica", 24);
        f->setDelegate(&hooks);
        scene()->addChild(f);
        return f;
    }
    // The length is passed in bytes, so 汉 arrives as three bytes.
    void type(const char* text) { CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(text, std::strlen(text)); }
    void backspace() { CCIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward(); }
    // What the label shows (the placeholder while the text is empty).
    static std::string shown(CCTextFieldTTF* f) { return f->CCLabelTTF::getString(); }
    Hooks hooks;
};

TEST_F(CCTextFieldTTFTest, TypedTextGoesToTheAttachedFieldOnly) {
    CCTextFieldTTF* f = field();
    // No field is attached yet, so this text is lost and the label keeps the placeholder.
    type("lost");
    EXPECT_STREQ("", f->getString());
    EXPECT_EQ("输入邀请码", shown(f));
    ASSERT_TRUE(f->attachWithIME());
    type("ab");
    type("汉");
    EXPECT_STREQ("ab汉", f->getString());
    EXPECT_EQ("ab汉", shown(f));
    // The count is 3 characters, while the string is 5 bytes.
    EXPECT_EQ(3, f->getCharCount());
    EXPECT_TRUE(f->detachWithIME());
}

TEST_F(CCTextFieldTTFTest, TheDelegateMayVetoAttachInsertAndDelete) {
    CCTextFieldTTF* f = field();
    hooks.vetoAttach = true;
    EXPECT_FALSE(f->attachWithIME());
    hooks.vetoAttach = false;
    ASSERT_TRUE(f->attachWithIME());
    hooks.vetoInsert = true;
    type("x");
    EXPECT_STREQ("", f->getString());
    hooks.vetoInsert = false;
    type("xy");
    hooks.vetoDelete = true;
    // The veto keeps "xy" whole.
    backspace();
    EXPECT_STREQ("xy", f->getString());
    f->detachWithIME();
}

TEST_F(CCTextFieldTTFTest, DeleteRemovesTheLastCharacterAndEmptyShowsThePlaceholder) {
    CCTextFieldTTF* f = field();
    ASSERT_TRUE(f->attachWithIME());
    type("a汉");
    backspace();
    // One backspace removes all three bytes of 汉, and the delegate receives that whole character.
    EXPECT_STREQ("a", f->getString());
    EXPECT_EQ("汉", hooks.deleted.back());
    backspace();
    EXPECT_STREQ("", f->getString());
    EXPECT_EQ("输入邀请码", shown(f));
    backspace();   // nothing left: the delegate is not asked
    // Still two entries, one per earlier backspace.
    EXPECT_EQ(2u, hooks.deleted.size());
    f->detachWithIME();
}

TEST_F(CCTextFieldTTFTest, ReturnInsertsTheTextBeforeItThenDetaches) {
    CCTextFieldTTF* f = field();
    ASSERT_TRUE(f->attachWithIME());
    // "ok" is inserted. The newline then detaches the field, so "lost" goes nowhere.
    type("ok\nlost");
    EXPECT_STREQ("ok", f->getString());
    EXPECT_FALSE(CCIMEDispatcher::sharedDispatcher()->hasAttachedDelegate());
    hooks.takeNewline = true;
    ASSERT_TRUE(f->attachWithIME());
    type("\n");
    // When the delegate returns true for the newline, the field stays attached.
    EXPECT_TRUE(CCIMEDispatcher::sharedDispatcher()->hasAttachedDelegate()) << "the delegate took the return";
    f->detachWithIME();
}

TEST_F(CCTextFieldTTFTest, SecureEntryShowsABulletPerCharacter) {
    CCTextFieldTTF* f = field();
    f->setSecureTextEntry(true);
    f->setString("p汉");
    // One bullet per character: two for "p汉", although that text is four bytes. The real text is
    // kept as typed.
    EXPECT_EQ("\xe2\x80\xa2\xe2\x80\xa2", shown(f));
    EXPECT_STREQ("p汉", f->getString());
}

} // namespace
