#ifndef VELKOR_ENGINE_CCTEXTFIELDTTF_H
#define VELKOR_ENGINE_CCTEXTFIELDTTF_H

#include "CCIMEDispatcher.h"
#include "CCLabelTTF.h"

#include <string>

namespace cocos2d {

class CCTextFieldTTF;

// Hooks of a text field; each answers true to veto what is about to happen.
class CCTextFieldDelegate {
public:
    virtual ~CCTextFieldDelegate() = default;
    virtual bool onTextFieldAttachWithIME(CCTextFieldTTF* sender) { (void)sender; return false; }
    virtual bool onTextFieldDetachWithIME(CCTextFieldTTF* sender) { (void)sender; return false; }
    virtual bool onTextFieldInsertText(CCTextFieldTTF* sender, const char* text, int len) {
        (void)sender; (void)text; (void)len;
        return false;
    }
    virtual bool onTextFieldDeleteBackward(CCTextFieldTTF* sender, const char* delText, int len) {
        (void)sender; (void)delText; (void)len;
        return false;
    }
    virtual bool onDraw(CCTextFieldTTF* sender) { (void)sender; return false; }
};

// A TrueType label that takes keyboard input while attached to the IME.
// It shows the placeholder (in the placeholder colour) while its text is
// empty. A "\n" in typed text ends the input: the text before it is
// inserted, then the delegate may take the "\n", else the field detaches.
// Deleting removes the last UTF-8 character.
class CCTextFieldTTF : public CCLabelTTF, public CCIMEDelegate {
public:
    CCTextFieldTTF();
    ~CCTextFieldTTF() override;
    static CCTextFieldTTF* textFieldWithPlaceHolder(const char* placeholder, const CCSize& dimensions,
                                                    CCTextAlignment alignment, const char* fontName, float fontSize);
    static CCTextFieldTTF* textFieldWithPlaceHolder(const char* placeholder, const char* fontName, float fontSize);
    bool initWithPlaceHolder(const char* placeholder, const CCSize& dimensions, CCTextAlignment alignment,
                             const char* fontName, float fontSize);
    bool initWithPlaceHolder(const char* placeholder, const char* fontName, float fontSize);

    bool attachWithIME() override;
    bool detachWithIME() override;

    CCTextFieldDelegate* getDelegate() const { return m_pDelegate; }
    void setDelegate(CCTextFieldDelegate* delegate) { m_pDelegate = delegate; }
    // The number of UTF-8 characters of the input text.
    int getCharCount() const { return m_nCharCount; }
    const ccColor3B& getColorSpaceHolder() { return m_ColorSpaceHolder; }
    void setColorSpaceHolder(const ccColor3B& color) { m_ColorSpaceHolder = color; }

    void setString(const char* text) override;
    const char* getString() override;
    void setPlaceHolder(const char* text);
    const char* getPlaceHolder();
    void setSecureTextEntry(bool value);
    bool isSecureTextEntry() { return m_bSecureTextEntry; }

protected:
    void draw() override;
    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    void insertText(const char* text, int len) override;
    void deleteBackward() override;
    const char* getContentText() override;

    CCTextFieldDelegate* m_pDelegate = nullptr;
    int m_nCharCount = 0;
    std::string m_sInputText;
    std::string m_sPlaceHolder;
    ccColor3B m_ColorSpaceHolder{127, 127, 127};
    bool m_bSecureTextEntry = false;
};

} // namespace cocos2d

#endif
