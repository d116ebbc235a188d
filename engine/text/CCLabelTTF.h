#ifndef VELKOR_ENGINE_CCLABELTTF_H
#define VELKOR_ENGINE_CCLABELTTF_H

#include "CCProtocols.h"
#include "CCSprite.h"

#include <string>

namespace cocos2d {

// A sprite showing text drawn with a TrueType font. The texture holds white
// text, so the label's colour tints it. Its size, which callers read for
// layout, is the text's size, or the dimensions when they are set (a zero
// dimension height means as high as the wrapped text). Text wraps at the
// dimensions' width.
class CCLabelTTF : public CCSprite, public CCLabelProtocol {
public:
    CCLabelTTF();
    ~CCLabelTTF() override;
    static CCLabelTTF* create();
    static CCLabelTTF* create(const char* text, const char* fontName, float fontSize);
    static CCLabelTTF* create(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                              CCTextAlignment hAlignment);
    static CCLabelTTF* create(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                              CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment);
    bool init() override;
    bool initWithString(const char* text, const char* fontName, float fontSize);
    bool initWithString(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                        CCTextAlignment hAlignment);
    bool initWithString(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                        CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment);

    void setString(const char* text) override;
    const char* getString() override;
    CCTextAlignment getHorizontalAlignment() { return m_hAlignment; }
    void setHorizontalAlignment(CCTextAlignment alignment);
    CCVerticalTextAlignment getVerticalAlignment() { return m_vAlignment; }
    void setVerticalAlignment(CCVerticalTextAlignment alignment);
    CCSize getDimensions() { return m_tDimensions; }
    void setDimensions(const CCSize& dimensions);
    float getFontSize() { return m_fFontSize; }
    void setFontSize(float fontSize);
    const char* getFontName() { return m_sFontName.c_str(); }
    void setFontName(const char* fontName);

protected:
    bool updateTexture();

    CCSize m_tDimensions;
    CCTextAlignment m_hAlignment = kCCTextAlignmentCenter;
    CCVerticalTextAlignment m_vAlignment = kCCVerticalTextAlignmentTop;
    std::string m_sFontName;
    float m_fFontSize = 0;
    std::string m_string;
};

} // namespace cocos2d

#endif
