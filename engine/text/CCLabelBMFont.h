#ifndef VELKOR_ENGINE_CCLABELBMFONT_H
#define VELKOR_ENGINE_CCLABELBMFONT_H

#include "CCBMFontConfiguration.h"
#include "CCNode.h"
#include "CCProtocols.h"

#include <string>

namespace cocos2d {

// Text drawn with a bitmap font (.fnt and its page images): one sprite per
// shown character, each a child tagged with its index in the shown text.
// A positive width wraps the text; lines align inside the label's width.
// The label's colour and opacity cascade to the characters.
// A font file that cannot be loaded does not lose the text: a TTF label of
// the default face (kFallbackFontSize pixels) stands in as the one child,
// tagged 0, wrapped and aligned the same way.
class CCLabelBMFont : public CCNodeRGBA, public CCLabelProtocol {
public:
    static constexpr const char* kFallbackFontName = "STHeitiSC-Medium";
    static constexpr float kFallbackFontSize = 24;

    CCLabelBMFont();
    ~CCLabelBMFont() override;
    static CCLabelBMFont* create();
    static CCLabelBMFont* create(const char* text, const char* fntFile);
    static CCLabelBMFont* create(const char* text, const char* fntFile, float width,
                                 CCTextAlignment alignment = kCCTextAlignmentLeft,
                                 CCPoint imageOffset = CCPointZero);
    bool init() override;
    bool initWithString(const char* text, const char* fntFile, float width = 0,
                        CCTextAlignment alignment = kCCTextAlignmentLeft, CCPoint imageOffset = CCPointZero);
    // Forgets every cached font configuration.
    static void purgeCachedData();

    void setString(const char* text) override;
    void setString(const char* text, bool needUpdateLabel);
    const char* getString() override;
    void setCString(const char* text) { setString(text); }
    void setAlignment(CCTextAlignment alignment);
    void setWidth(float width);
    void setFntFile(const char* fntFile);
    const char* getFntFile() { return m_sFntFile.c_str(); }
    CCBMFontConfiguration* getConfiguration() const { return m_pConfiguration; }

protected:
    void createFontChars();
    void createFallbackLabel();

    std::string m_sInitialString;
    std::string m_sFntFile;
    CCTextAlignment m_pAlignment = kCCTextAlignmentLeft;
    float m_fWidth = -1;
    CCPoint m_tImageOffset;
    CCBMFontConfiguration* m_pConfiguration = nullptr;   // owned by the cache
};

} // namespace cocos2d

#endif
