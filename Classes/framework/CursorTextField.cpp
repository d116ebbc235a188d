#include "framework/CreateNode.h"
#include "framework/CursorTextField.h"

#include "CCActionInterval.h"
#include "CCDirector.h"
#include "CCLabelTTF.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"

using namespace cocos2d;

CCCursorTextField* CCCursorTextField::create(const char* placeholder, const char* fontName, float fontSize,
                                             const CCSize& box) {
    return velkor::createNodeWith<CCCursorTextField>(&CCCursorTextField::initField, placeholder, fontName, fontSize,
                                                     box);
}

CCCursorTextField::~CCCursorTextField() { CC_SAFE_RELEASE(m_pBlink); }

bool CCCursorTextField::initField(const char* placeholder, const char* fontName, float fontSize, const CCSize& box) {
    if (!initWithString("", fontName, fontSize)) return false;
    m_fontName = fontName ? fontName : "";
    m_fontSize = fontSize;
    setDimensions(box);
    m_boxHeight = box.height;
    if (placeholder) setPlaceHolder(placeholder);
    setupCursor();
    return true;
}

void CCCursorTextField::setupCursor() {
    const unsigned char white[3] = {255, 255, 255};
    CCTexture2D* texture = new CCTexture2D();
    texture->initWithData(white, kCCTexture2DPixelFormat_RGB888, 1, 1, CCSize(1, 1));
    m_pCursor = CCSprite::createWithTexture(texture);
    texture->release();
    m_pCursor->setScaleX(2);
    m_pCursor->setScaleY(30);
    m_pCursor->setAnchorPoint(ccp(0, 1));
    m_cursorPos = ccp(0, getContentSize().height);
    m_pCursor->setPosition(m_cursorPos);
    addChild(m_pCursor);

    m_pBlink = CCRepeatForever::create(CCSequence::create(CCFadeOut::create(0.25f), CCFadeIn::create(0.25f), nullptr));
    m_pBlink->retain();
    m_pCursor->runAction(m_pBlink);
    m_pCursor->setVisible(false);
    setDelegate(this);
}

float CCCursorTextField::textWidth(const std::string& text) const {
    CCLabelTTF* label = CCLabelTTF::create(text.c_str(), m_fontName.c_str(), m_fontSize);
    return label ? label->getContentSize().width : 0;
}

void CCCursorTextField::showCursorAt() { m_pCursor->setPosition(m_cursorPos); }

void CCCursorTextField::onEnter() {
    CCTextFieldTTF::onEnter();
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

void CCCursorTextField::onExit() {
    CCTextFieldTTF::onExit();
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
}

bool CCCursorTextField::ccTouchBegan(CCTouch* touch, CCEvent*) {
    m_touchBeganPoint = touch->getLocation();
    return true;
}

void CCCursorTextField::ccTouchEnded(CCTouch* touch, CCEvent*) {
    CCPoint p = touch->getLocation();
    if (getParent()) p = getParent()->convertToNodeSpace(p);
    const CCRect box(getPositionX(), getPositionY(), getContentSize().width, getContentSize().height);
    const bool inside = p.x >= box.getMinX() && p.x <= box.getMaxX() && p.y >= box.getMinY() && p.y <= box.getMaxY();
    m_pCursor->setVisible(inside);
    if (inside)
        attachWithIME();
    else
        detachWithIME();
}

bool CCCursorTextField::onTextFieldAttachWithIME(CCTextFieldTTF*) { return false; }

bool CCCursorTextField::onTextFieldDetachWithIME(CCTextFieldTTF*) { return false; }

void CCCursorTextField::insertText(const char* text, int len) {
    m_byteCount += len;
    if (m_byteCount > static_cast<int>(m_maxBytes)) {
        m_byteCount -= len;
        return;
    }
    std::string input(text, static_cast<size_t>(len));
    std::string piece = input;
    std::string after;
    bool breakFollows = false;
    bool soft = false;
    if (textWidth(m_display + input) >= getContentSize().width) {
        piece.clear();
        after = input;
        breakFollows = true;
        soft = true;
    } else if (size_t nl = piece.find('\n'); nl != std::string::npos) {
        piece.resize(nl);
        breakFollows = true;
    }
    if (!piece.empty()) onTextFieldInsertText(this, piece.c_str(), static_cast<int>(piece.size()));
    if (!breakFollows) return;
    m_nextBreakSoft = soft;
    onTextFieldInsertText(this, "\n", 1);
    m_nextBreakSoft = false;
    if (soft) onTextFieldInsertText(this, after.c_str(), static_cast<int>(after.size()));
}

bool CCCursorTextField::onTextFieldInsertText(CCTextFieldTTF*, const char* text, int len) {
    const std::string piece(text, static_cast<size_t>(len));
    const bool lineBreak = piece == "\n";
    if (hasLineRoom()) {
        if (lineBreak && m_nextBreakSoft)
            m_softBreaks.push_back(m_display.size());
        else
            m_inputText += piece;
        m_display += piece;
        setString(m_display.c_str());
    }
    if (lineBreak) {
        m_cursorPos.x = 0;
        if (hasLineRoom()) m_cursorPos.y -= m_fontSize;
    } else if (hasLineRoom()) {
        m_cursorPos.x += textWidth(piece);
    }
    showCursorAt();
    return true;
}

bool CCCursorTextField::onTextFieldDeleteBackward(CCTextFieldTTF*, const char* delText, int len) {
    const size_t n = static_cast<size_t>(len);
    const std::string deleted(delText, n);
    m_display.resize(m_display.size() - n);
    if (!m_softBreaks.empty() && m_softBreaks.back() == m_display.size()) {
        // A display break holds no typed byte.
        m_softBreaks.pop_back();
    } else {
        m_inputText.resize(m_inputText.size() - n);
        m_byteCount -= len;
    }
    setString(m_display.c_str());
    if (m_cursorPos.x > 0) {
        m_cursorPos.x -= textWidth(deleted);
    } else {
        const size_t nl = m_display.rfind('\n');
        m_cursorPos.x = textWidth(nl == std::string::npos ? m_display : m_display.substr(nl + 1));
        if (m_cursorPos.y < m_boxHeight) m_cursorPos.y += m_fontSize;
    }
    showCursorAt();
    return false;
}
