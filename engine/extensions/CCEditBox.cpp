/*
 * An editable text field built on CCControl. Init adds the background sprites and two left-aligned
 * labels, and registers the box's own touch-up-inside handler, which attaches the input method.
 * Input-method text arrives through insertText, which filters it by mode and capitals flag and
 * cuts it to the maximum length. insertText and deleteBackward both pass the new text to
 * changeText, which refreshes the labels and tells the delegate. Return in the single-line modes,
 * a touch outside the box or leaving the scene ends the editing.
 */
#include "CCEditBox.h"

#include "CCLabelTTF.h"
#include "CCScale9Sprite.h"
#include "TextRasterizer.h"

#include <cctype>
#include <cstring>

namespace cocos2d {
namespace extension {

namespace {
// Characters the restricted input modes accept (null: any).
const char* allowedCharacters(EditBoxInputMode mode) {
    // A null result means any character passes. The email, URL, single-line and several-lines
    // modes restrict nothing.
    switch (mode) {
        case kEditBoxInputModeNumeric: return "0123456789";
        case kEditBoxInputModeDecimal: return "0123456789.";
        case kEditBoxInputModePhoneNumber: return "0123456789+*#-() ";
        default: return nullptr;
    }
}

// Points between the box's left edge and the start of either label.
constexpr float kLabelPadding = 5;
} // namespace

CCEditBox::CCEditBox() = default;
CCEditBox::~CCEditBox() = default;

CCEditBox* CCEditBox::create(const CCSize& size, CCScale9Sprite* normalBg, CCScale9Sprite* pressedBg,
                             CCScale9Sprite* disabledBg) {
    // If init fails the box is deleted and null is returned. The pressed and disabled sprites are
    // set after init, so a null one only leaves its slot empty.
    auto* box = new CCEditBox();
    if (!box->initWithSizeAndBackgroundSprite(size, normalBg)) {
        delete box;
        return nullptr;
    }
    box->setBackgroundSpriteForState(pressedBg, CCControlStateHighlighted);
    box->setBackgroundSpriteForState(disabledBg, CCControlStateDisabled);
    box->autorelease();
    return box;
}

namespace {
int backgroundSlot(CCControlState state) {
    // Highlighted maps to slot 1 and disabled to slot 2. Normal, selected and any other state map
    // to slot 0.
    return state == CCControlStateHighlighted ? 1 : state == CCControlStateDisabled ? 2 : 0;
}
} // namespace

void CCEditBox::setBackgroundSpriteForState(CCScale9Sprite* background, CCControlState state) {
    // Taken by reference so that assigning to it replaces the stored sprite.
    CCScale9Sprite*& slot = m_backgrounds[backgroundSlot(state)];
    if (slot == background) return;
    if (slot) removeChild(slot, true);
    slot = background;
    if (slot) {
        slot->setAnchorPoint(ccp(0.5f, 0.5f));
        // Z-order -1 keeps the backgrounds behind both labels.
        addChild(slot, -1);
    }
    // Setting the current size again gives the new sprite the box's size and centres it.
    setContentSize(getContentSize());
    needsLayout();
}

void CCEditBox::needsLayout() {
    int shown = backgroundSlot(getState());
    // A state without its own sprite falls back to the normal one. A disabled box with no disabled
    // sprite shows slot 0.
    if (!m_backgrounds[shown]) shown = 0;
    for (int i = 0; i < 3; ++i)
        if (m_backgrounds[i]) m_backgrounds[i]->setVisible(i == shown);
}

bool CCEditBox::initWithSizeAndBackgroundSprite(const CCSize& size, CCScale9Sprite* normalBg) {
    if (!CCControl::init()) return false;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(ccp(0.5f, 0.5f));
    // The labels do not exist yet here, which is why setContentSize checks them for null.
    setBackgroundSpriteForState(normalBg, CCControlStateNormal);
    m_pLabel = CCLabelTTF::create("", m_strFontName.c_str(), static_cast<float>(m_nFontSize));
    m_pLabel->setAnchorPoint(ccp(0, 0.5f));
    m_pLabel->setColor(m_colText);
    addChild(m_pLabel);
    m_pLabelPlaceHolder = CCLabelTTF::create("", m_strPlaceholderFontName.c_str(),
                                             static_cast<float>(m_nPlaceholderFontSize));
    m_pLabelPlaceHolder->setAnchorPoint(ccp(0, 0.5f));
    m_pLabelPlaceHolder->setColor(m_colPlaceHolder);
    addChild(m_pLabelPlaceHolder);
    setContentSize(size);
    // The box listens to its own TouchUpInside, so the keyboard is attached when a press is
    // released inside.
    addTargetWithActionForControlEvents(this, cccontrol_selector(CCEditBox::touchDownAction),
                                        CCControlEventTouchUpInside);
    refreshLabels();
    return true;
}

void CCEditBox::setContentSize(const CCSize& size) {
    CCControl::setContentSize(size);
    for (CCScale9Sprite* bg : m_backgrounds) {
        if (!bg) continue;
        bg->setPreferredSize(size);
        bg->setPosition(ccp(size.width / 2, size.height / 2));
    }
    // Both labels sit kLabelPadding points from the left and are centred vertically.
    if (m_pLabel) m_pLabel->setPosition(ccp(kLabelPadding, size.height / 2));
    if (m_pLabelPlaceHolder) m_pLabelPlaceHolder->setPosition(ccp(kLabelPadding, size.height / 2));
}

void CCEditBox::refreshLabels() {
    if (!m_pLabel) return;
    std::string shown = m_strText;
    if (m_eEditBoxInputFlag == kEditBoxInputFlagPassword) {
        shown.clear();
        // Adds one mark per character, counted with utf8::length: a password of three multi-byte
        // characters shows three marks.
        for (size_t i = 0, n = utf8::length(m_strText); i < n; ++i) shown += "\xe2\x80\xa2";
    }
    m_pLabel->setString(shown.c_str());
    // Exactly one of the two labels is visible: the text when there is any, otherwise the
    // placeholder.
    m_pLabel->setVisible(!m_strText.empty());
    m_pLabelPlaceHolder->setString(m_strPlaceHolder.c_str());
    m_pLabelPlaceHolder->setVisible(m_strText.empty());
}

void CCEditBox::setText(const char* text) {
    m_strText = text ? text : "";
    refreshLabels();
}

void CCEditBox::setFont(const char* fontName, int fontSize) {
    setFontName(fontName);
    setFontSize(fontSize);
}

void CCEditBox::setFontName(const char* fontName) {
    m_strFontName = fontName ? fontName : "";
    // Uses m_pLabel directly, so the font setters must be called only after a successful init.
    m_pLabel->setFontName(m_strFontName.c_str());
}

void CCEditBox::setFontSize(int fontSize) {
    m_nFontSize = fontSize;
    m_pLabel->setFontSize(static_cast<float>(fontSize));
}

void CCEditBox::setFontColor(const ccColor3B& color) {
    m_colText = color;
    m_pLabel->setColor(color);
}

void CCEditBox::setPlaceholderFont(const char* fontName, int fontSize) {
    setPlaceholderFontName(fontName);
    setPlaceholderFontSize(fontSize);
}

void CCEditBox::setPlaceholderFontName(const char* fontName) {
    m_strPlaceholderFontName = fontName ? fontName : "";
    m_pLabelPlaceHolder->setFontName(m_strPlaceholderFontName.c_str());
}

void CCEditBox::setPlaceholderFontSize(int fontSize) {
    m_nPlaceholderFontSize = fontSize;
    m_pLabelPlaceHolder->setFontSize(static_cast<float>(fontSize));
}

void CCEditBox::setPlaceholderFontColor(const ccColor3B& color) {
    m_colPlaceHolder = color;
    m_pLabelPlaceHolder->setColor(color);
}

void CCEditBox::setPlaceHolder(const char* text) {
    m_strPlaceHolder = text ? text : "";
    refreshLabels();
}

void CCEditBox::setInputFlag(EditBoxInputFlag flag) {
    m_eEditBoxInputFlag = flag;
    refreshLabels();
}

void CCEditBox::touchDownAction(CCObject*, CCControlEvent) { attachWithIME(); }

bool CCEditBox::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    // Ends the editing when a new touch starts outside the box, before the base class decides
    // whether to claim the touch.
    if (m_bEditing && !isTouchInside(touch)) detachWithIME();
    return CCControl::ccTouchBegan(touch, event);
}

void CCEditBox::onExit() {
    // Ends the editing if the box leaves the running scene, so the delegate still hears
    // editingDidEnd.
    if (m_bEditing) detachWithIME();
    CCControl::onExit();
}

void CCEditBox::didAttachWithIME() {
    m_bEditing = true;
    if (m_pDelegate) m_pDelegate->editBoxEditingDidBegin(this);
}

void CCEditBox::didDetachWithIME() {
    m_bEditing = false;
    if (m_pDelegate) m_pDelegate->editBoxEditingDidEnd(this);
}

// The typed text as the box takes it: characters the mode refuses are
// dropped and letters raised as the capitals flag asks.
std::string CCEditBox::filtered(const std::string& typed) const {
    const char* allowed = allowedCharacters(m_eEditBoxInputMode);
    std::string out;
    // The context starts as the current text and grows with each kept character, so the capitals
    // rules see earlier characters of the same piece: with word capitals, text "ab" plus typed "
    // cd" gives " Cd".
    std::string context = m_strText;
    for (char c : typed) {
        // The test is per byte, so in the restricted modes every byte of a multi-byte character
        // fails and is dropped.
        if (allowed && !std::strchr(allowed, c)) continue;
        unsigned char u = static_cast<unsigned char>(c);
        if (std::isalpha(u)) {
            char prev = context.empty() ? ' ' : context.back();
            bool sentenceStart = true;
            // Steps back over spaces to the last other character. A sentence starts after '.', '!'
            // or '?', or when the context is empty or only spaces: "Hi. " followed by 't' gives
            // 'T'.
            for (auto it = context.rbegin(); it != context.rend(); ++it) {
                if (*it == ' ') continue;
                sentenceStart = *it == '.' || *it == '!' || *it == '?';
                break;
            }
            // Word capitals look only at the character just before, with an empty context counting
            // as a space.
            bool raise = m_eEditBoxInputFlag == kEditBoxInputFlagInitialCapsAllCharacters ||
                         (m_eEditBoxInputFlag == kEditBoxInputFlagInitialCapsWord && prev == ' ') ||
                         (m_eEditBoxInputFlag == kEditBoxInputFlagInitialCapsSentence && sentenceStart);
            if (raise) c = static_cast<char>(std::toupper(u));
        }
        out += c;
        context += c;
    }
    return out;
}

void CCEditBox::changeText(const std::string& text) {
    // Unchanged text neither refreshes the labels nor calls the delegate.
    if (text == m_strText) return;
    m_strText = text;
    refreshLabels();
    if (m_pDelegate) m_pDelegate->editBoxTextChanged(this, m_strText);
}

void CCEditBox::insertText(const char* text, int len) {
    std::string typed(text, len);
    size_t newline = typed.find('\n');
    // Only kEditBoxInputModeAny keeps newlines. Every other mode cuts the text at the first
    // newline and treats it as return: "ab\ncd" adds "ab" and then returns.
    bool multiLine = m_eEditBoxInputMode == kEditBoxInputModeAny;
    std::string piece = filtered(multiLine ? typed : typed.substr(0, newline));
    std::string next = m_strText;
    // Whole characters only, up to the maximum length.
    for (size_t pos = 0; pos < piece.size();) {
        size_t start = pos;
        utf8::next(piece, pos);
        // A limit of 0 or below means no limit. Because the length is checked before appending, a
        // limit of 5 on a 5-character text adds nothing.
        if (m_nMaxLength > 0 && utf8::length(next) >= static_cast<size_t>(m_nMaxLength)) break;
        next.append(piece, start, pos - start);
    }
    changeText(next);
    // The text is changed first, so the delegate's return handler sees the final text.
    if (!multiLine && newline != std::string::npos) {
        retain();   // the delegate may remove the box
        if (m_pDelegate) m_pDelegate->editBoxReturn(this);
        detachWithIME();
        release();
    }
}

void CCEditBox::deleteBackward() {
    if (m_strText.empty()) return;
    // Cuts off the bytes of the last UTF-8 character as measured by utf8::lastCharLength. Empty
    // text is left as it is.
    changeText(m_strText.substr(0, m_strText.size() - utf8::lastCharLength(m_strText)));
}

} // namespace extension
} // namespace cocos2d
