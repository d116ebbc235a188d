#ifndef VELKOR_ENGINE_CCLABELATLAS_H
#define VELKOR_ENGINE_CCLABELATLAS_H

#include "CCNode.h"
#include "CCProtocols.h"

#include <string>

namespace cocos2d {

class CCTexture2D;

// Text from a character map: an image of equal cells, row by row, holding
// the characters from a start character on (byte values). Each character is
// one cell wide; characters outside the map leave their cell empty.
class CCLabelAtlas : public CCNodeRGBA, public CCLabelProtocol {
public:
    ~CCLabelAtlas() override;
    static CCLabelAtlas* create(const char* text, const char* charMapFile, unsigned int itemWidth,
                                unsigned int itemHeight, unsigned int startCharMap);
    bool initWithString(const char* text, const char* charMapFile, unsigned int itemWidth, unsigned int itemHeight,
                        unsigned int startCharMap);
    void setString(const char* text) override;
    const char* getString() override { return m_sString.c_str(); }

protected:
    void updateAtlasValues();

    std::string m_sString;
    CCTexture2D* m_pTexture = nullptr;   // retained
    unsigned int m_uItemWidth = 0, m_uItemHeight = 0, m_uMapStartChar = 0;
};

} // namespace cocos2d

#endif
