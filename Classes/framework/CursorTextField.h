#ifndef VELKOR_FRAMEWORK_CURSORTEXTFIELD_H
#define VELKOR_FRAMEWORK_CURSORTEXTFIELD_H

// The game's text input box: the engine's text field with a blinking bar
// cursor, a limit on input bytes and line breaking inside a fixed box. A tap
// inside the box brings up the keyboard and the cursor, a tap ending
// anywhere else sends both away. The field is its own delegate, so every
// insertion and deletion passes through its handlers.
//
// Lines break where the next input would not fit the box's width; such a
// break is for display only and is not part of the text the field returns.
// A line break typed on the keyboard is part of the text. Lines are taken
// while the cursor's top lies more than one font size above the box's
// bottom; input beyond that is counted against the byte limit but not kept.

#include <string>
#include <vector>

#include "CCTextFieldTTF.h"
#include "CCTouchDelegateProtocol.h"

namespace cocos2d {
class CCSprite;
class CCAction;
}

class CCCursorTextField : public cocos2d::CCTextFieldTTF,
                          public cocos2d::CCTouchDelegate,
                          public cocos2d::CCTextFieldDelegate {
public:
    static constexpr int kTouchPriority = -129;  // asked just before standard menus

    static CCCursorTextField* create(const char* placeholder, const char* fontName, float fontSize,
                                     const cocos2d::CCSize& box);
    ~CCCursorTextField() override;

    void setMaxBytes(unsigned int bytes) { m_maxBytes = bytes; }
    const std::string& getText() const { return m_inputText; }
    int getByteCount() const { return m_byteCount; }
    const cocos2d::CCPoint& getCursorPosition() const { return m_cursorPos; }
    cocos2d::CCSprite* getCursor() const { return m_pCursor; }

    bool onTextFieldAttachWithIME(cocos2d::CCTextFieldTTF* sender) override;
    bool onTextFieldDetachWithIME(cocos2d::CCTextFieldTTF* sender) override;
    bool onTextFieldInsertText(cocos2d::CCTextFieldTTF* sender, const char* text, int len) override;
    bool onTextFieldDeleteBackward(cocos2d::CCTextFieldTTF* sender, const char* delText, int len) override;

    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

    void insertText(const char* text, int len) override;
    void onEnter() override;
    void onExit() override;

private:
    bool initField(const char* placeholder, const char* fontName, float fontSize, const cocos2d::CCSize& box);
    void setupCursor();
    float textWidth(const std::string& text) const;
    void showCursorAt();
    bool hasLineRoom() const { return m_cursorPos.y > m_fontSize; }

    cocos2d::CCPoint m_touchBeganPoint;
    cocos2d::CCSprite* m_pCursor = nullptr;
    cocos2d::CCAction* m_pBlink = nullptr;
    cocos2d::CCPoint m_cursorPos;
    float m_fontSize = 0;
    std::string m_fontName;
    std::string m_inputText;  // what was typed, hard line breaks included
    std::string m_display;    // m_inputText with the display breaks
    std::vector<size_t> m_softBreaks;  // offsets of the display breaks in m_display
    bool m_nextBreakSoft = false;
    unsigned int m_maxBytes = 0;
    int m_byteCount = 0;
    float m_boxHeight = 0;
};

#endif
