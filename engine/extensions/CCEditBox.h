#ifndef VELKOR_ENGINE_CCEDITBOX_H
#define VELKOR_ENGINE_CCEDITBOX_H

#include "CCControl.h"
#include "CCIMEDispatcher.h"

#include <string>

namespace cocos2d {
class CCLabelTTF;
namespace extension {

class CCEditBox;
class CCScale9Sprite;

enum KeyboardReturnType {
    kKeyboardReturnTypeDefault = 0,
    kKeyboardReturnTypeDone,
    kKeyboardReturnTypeSend,
    kKeyboardReturnTypeSearch,
    kKeyboardReturnTypeGo
};

enum EditBoxInputMode {
    kEditBoxInputModeAny = 0,      // any text, several lines
    kEditBoxInputModeEmailAddr,
    kEditBoxInputModeNumeric,
    kEditBoxInputModePhoneNumber,
    kEditBoxInputModeUrl,
    kEditBoxInputModeDecimal,
    kEditBoxInputModeSingleLine
};

enum EditBoxInputFlag {
    kEditBoxInputFlagPassword = 0,
    kEditBoxInputFlagSensitive,
    kEditBoxInputFlagInitialCapsWord,
    kEditBoxInputFlagInitialCapsSentence,
    kEditBoxInputFlagInitialCapsAllCharacters
};

class CCEditBoxDelegate {
public:
    virtual ~CCEditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(CCEditBox* editBox) { (void)editBox; }
    virtual void editBoxEditingDidEnd(CCEditBox* editBox) { (void)editBox; }
    virtual void editBoxTextChanged(CCEditBox* editBox, const std::string& text) { (void)editBox; (void)text; }
    virtual void editBoxReturn(CCEditBox* editBox) = 0;
};

// A one-box text input over a nine-slice background (one per state). A tap released inside
// (touch-up-inside) takes the keyboard: typed and input-method text go into
// the box, backspace deletes the last character, and the delegate hears of
// each change. Return ends the editing, except in the several-lines mode
// where it starts a new line; a touch that begins outside the box also ends
// it. The maximum length counts characters (0: no limit); numeric modes
// take only the characters they allow; the password flag shows bullets;
// the capitals flags raise the letters a phone keyboard would.
class CCEditBox : public CCControl, public CCIMEDelegate {
public:
    CCEditBox();
    ~CCEditBox() override;
    static CCEditBox* create(const CCSize& size, CCScale9Sprite* normalBg, CCScale9Sprite* pressedBg = nullptr,
                             CCScale9Sprite* disabledBg = nullptr);
    bool initWithSizeAndBackgroundSprite(const CCSize& size, CCScale9Sprite* normalBg);
    // The pressed and disabled backgrounds replace the normal one in those
    // states; null keeps the normal one.
    void setBackgroundSpriteForState(CCScale9Sprite* background, CCControlState state);

    void setDelegate(CCEditBoxDelegate* delegate) { m_pDelegate = delegate; }
    CCEditBoxDelegate* getDelegate() { return m_pDelegate; }
    void setText(const char* text);
    const char* getText() { return m_strText.c_str(); }
    void setFont(const char* fontName, int fontSize);
    void setFontName(const char* fontName);
    void setFontSize(int fontSize);
    void setFontColor(const ccColor3B& color);
    void setPlaceholderFont(const char* fontName, int fontSize);
    void setPlaceholderFontName(const char* fontName);
    void setPlaceholderFontSize(int fontSize);
    void setPlaceholderFontColor(const ccColor3B& color);
    void setPlaceHolder(const char* text);
    const char* getPlaceHolder() { return m_strPlaceHolder.c_str(); }
    void setInputMode(EditBoxInputMode mode) { m_eEditBoxInputMode = mode; }
    void setMaxLength(int maxLength) { m_nMaxLength = maxLength; }
    int getMaxLength() { return m_nMaxLength; }
    void setInputFlag(EditBoxInputFlag flag);
    void setReturnType(KeyboardReturnType type) { m_eKeyboardReturnType = type; }
    bool isEditing() { return m_bEditing; }

    void setContentSize(const CCSize& size) override;
    void needsLayout() override;
    void touchDownAction(CCObject* sender, CCControlEvent event);
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void onExit() override;

protected:
    bool canAttachWithIME() override { return true; }
    bool canDetachWithIME() override { return true; }
    void didAttachWithIME() override;
    void didDetachWithIME() override;
    void insertText(const char* text, int len) override;
    void deleteBackward() override;
    const char* getContentText() override { return m_strText.c_str(); }

    void refreshLabels();
    std::string filtered(const std::string& typed) const;
    void changeText(const std::string& text);

    CCEditBoxDelegate* m_pDelegate = nullptr;
    CCScale9Sprite* m_backgrounds[3] = {};   // normal, pressed, disabled; children of the box
    CCLabelTTF* m_pLabel = nullptr;
    CCLabelTTF* m_pLabelPlaceHolder = nullptr;
    std::string m_strText;
    std::string m_strPlaceHolder;
    std::string m_strFontName = "Helvetica";
    std::string m_strPlaceholderFontName = "Helvetica";
    int m_nFontSize = 24;
    int m_nPlaceholderFontSize = 24;
    ccColor3B m_colText{255, 255, 255};
    ccColor3B m_colPlaceHolder{127, 127, 127};
    EditBoxInputMode m_eEditBoxInputMode = kEditBoxInputModeSingleLine;
    EditBoxInputFlag m_eEditBoxInputFlag = kEditBoxInputFlagSensitive;
    KeyboardReturnType m_eKeyboardReturnType = kKeyboardReturnTypeDefault;
    int m_nMaxLength = 0;
    bool m_bEditing = false;
};

} // namespace extension
} // namespace cocos2d

#endif
