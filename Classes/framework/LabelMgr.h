#ifndef VELKOR_FRAMEWORK_LABELMGR_H
#define VELKOR_FRAMEWORK_LABELMGR_H

// Bitmap-font labels by font id (major x 100 + minor: minor 0 is the file
// "word_<major>.fnt", any other minor "word_<major>_<minor>.fnt"), and the
// size to give a TrueType label so one wanted size looks alike in each font.

#include <cstddef>

namespace cocos2d {
class CCLabelBMFont;
}

class CLAbelMgr {
public:
    static CLAbelMgr* getInstance();

    cocos2d::CCLabelBMFont* createLabel(const char* text, int fontId);
    cocos2d::CCLabelBMFont* createLabelByName(const char* text, const char* fontFile);
    // Needs a buffer of at least 32 bytes.
    bool fontFileName(char* buffer, int fontId) const;

    const char* const wholeFormat = "word_%d.fnt";
    const char* const subFormat = "word_%d_%d.fnt";

private:
    CLAbelMgr() = default;
};

// 1 kDigitsFont, 2 kLiSuFont, 3 kLiTiFont, 4 kDefaultFont (framework/UIConstants.h), 0 any other.
int fontKind(const char* fontName);
// The index of the font's size table nearest the wanted size (not the entry).
int adjustFontSize(int wanted, const char* fontName);

#endif
