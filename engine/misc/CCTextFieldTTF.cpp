/*
 * Implements a single-line text field on a TrueType label that receives input through the IME
 * dispatcher. Attach and detach requests, typed text and deletions first go to the optional
 * CCTextFieldDelegate, which can veto each one. Accepted changes go through setString, which keeps
 * the raw input, its UTF-8 character count and the label's shown text in step. The label shows the
 * placeholder while the input is empty, and repeated bytes instead of the input in secure mode.
 */
#include "CCTextFieldTTF.h"

#include "TextRasterizer.h"

namespace cocos2d {

CCTextFieldTTF::CCTextFieldTTF() = default;
CCTextFieldTTF::~CCTextFieldTTF() = default;

CCTextFieldTTF* CCTextFieldTTF::textFieldWithPlaceHolder(const char* placeholder, const CCSize& dimensions,
                                                         CCTextAlignment alignment, const char* fontName,
                                                         float fontSize) {
    auto* field = new CCTextFieldTTF();
    if (!field->initWithPlaceHolder(placeholder, dimensions, alignment, fontName, fontSize)) {
        delete field;
        return nullptr;
    }
    field->autorelease();
    return field;
}

CCTextFieldTTF* CCTextFieldTTF::textFieldWithPlaceHolder(const char* placeholder, const char* fontName,
                                                         float fontSize) {
    auto* field = new CCTextFieldTTF();
    if (!field->initWithPlaceHolder(placeholder, fontName, fontSize)) {
        delete field;
        return nullptr;
    }
    field->autorelease();
    return field;
}

bool CCTextFieldTTF::initWithPlaceHolder(const char* placeholder, const CCSize& dimensions,
                                         CCTextAlignment alignment, const char* fontName, float fontSize) {
    m_sPlaceHolder = placeholder ? placeholder : "";
    // The label starts out showing the placeholder, while the input text stays empty.
    return CCLabelTTF::initWithString(m_sPlaceHolder.c_str(), fontName, fontSize, dimensions, alignment);
}

bool CCTextFieldTTF::initWithPlaceHolder(const char* placeholder, const char* fontName, float fontSize) {
    m_sPlaceHolder = placeholder ? placeholder : "";
    return CCLabelTTF::initWithString(m_sPlaceHolder.c_str(), fontName, fontSize);
}

bool CCTextFieldTTF::attachWithIME() { return CCIMEDelegate::attachWithIME(); }
bool CCTextFieldTTF::detachWithIME() { return CCIMEDelegate::detachWithIME(); }

// A delegate that answers true vetoes; with no delegate, the field always agrees.
bool CCTextFieldTTF::canAttachWithIME() { return !m_pDelegate || !m_pDelegate->onTextFieldAttachWithIME(this); }
bool CCTextFieldTTF::canDetachWithIME() { return !m_pDelegate || !m_pDelegate->onTextFieldDetachWithIME(this); }

void CCTextFieldTTF::insertText(const char* text, int len) {
    std::string insert(text, len);
    size_t newline = insert.find('\n');
    // Everything from the first newline on is dropped. Example: typed "ab\ncd" inserts "ab" and
    // then handles one newline; "cd" is lost.
    if (newline != std::string::npos) insert.erase(newline);
    if (!insert.empty()) {
        if (m_pDelegate && m_pDelegate->onTextFieldInsertText(this, insert.c_str(), static_cast<int>(insert.size())))
            return;
        // Appends through setString so that the character count and the shown text update
        // together.
        setString((m_sInputText + insert).c_str());
    }
    if (newline == std::string::npos) return;
    if (m_pDelegate && m_pDelegate->onTextFieldInsertText(this, "\n", 1)) return;
    // The newline ends input: unless the delegate takes it, the field gives up the keyboard.
    detachWithIME();
}

void CCTextFieldTTF::deleteBackward() {
    size_t n = m_sInputText.size();
    if (n == 0) return;
    // Byte length of the last UTF-8 character, so a multi-byte character is removed in one step,
    // and the delegate sees exactly those bytes.
    size_t del = utf8::lastCharLength(m_sInputText);
    if (m_pDelegate &&
        m_pDelegate->onTextFieldDeleteBackward(this, m_sInputText.c_str() + n - del, static_cast<int>(del)))
        return;
    setString(m_sInputText.substr(0, n - del).c_str());
}

const char* CCTextFieldTTF::getContentText() { return m_sInputText.c_str(); }

void CCTextFieldTTF::setString(const char* text) {
    m_sInputText = text ? text : "";
    // Counted in UTF-8 characters, not bytes.
    m_nCharCount = static_cast<int>(utf8::length(m_sInputText));
    if (m_sInputText.empty()) {
        CCLabelTTF::setString(m_sPlaceHolder.c_str());
        return;
    }
    if (!m_bSecureTextEntry) {
        CCLabelTTF::setString(m_sInputText.c_str());
        return;
    }
    std::string bullets;
    // The fixed three-byte sequence is repeated once per character, so the shown length follows
    // the character count without showing the content.
    for (int i = 0; i < m_nCharCount; ++i) bullets += "\xe2\x80\xa2";
    CCLabelTTF::setString(bullets.c_str());
}

const char* CCTextFieldTTF::getString() { return m_sInputText.c_str(); }

void CCTextFieldTTF::setPlaceHolder(const char* text) {
    m_sPlaceHolder = text ? text : "";
    // While input is present the new placeholder is only stored; it is shown once the input
    // becomes empty.
    if (m_sInputText.empty()) CCLabelTTF::setString(m_sPlaceHolder.c_str());
}

const char* CCTextFieldTTF::getPlaceHolder() { return m_sPlaceHolder.c_str(); }

void CCTextFieldTTF::setSecureTextEntry(bool value) {
    if (m_bSecureTextEntry == value) return;
    m_bSecureTextEntry = value;
    // Re-applies the current input, so the label switches between plain and masked text
    // immediately.
    setString(m_sInputText.c_str());
}

void CCTextFieldTTF::draw() {
    if (m_pDelegate && m_pDelegate->onDraw(this)) return;
    if (!m_sInputText.empty()) {
        CCLabelTTF::draw();
        return;
    }
    ccColor3B color = getColor();
    // The placeholder is drawn in its own colour, and the label's colour is restored afterwards.
    setColor(m_ColorSpaceHolder);
    CCLabelTTF::draw();
    setColor(color);
}

} // namespace cocos2d
