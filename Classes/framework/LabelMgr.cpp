/*
 * Builds bitmap-font labels from a numeric font id or a .fnt file name, and picks a size index for
 * a TrueType font by its name. createLabel gets the file name from fontFileName. createLabelByName
 * reads the id back out of a file name and takes that path only for ids of 1000 or more.
 * adjustFontSize uses fontKind to choose which of two 100-entry tables it searches.
 */
#include "framework/LabelMgr.h"
#include "framework/UIConstants.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CCLabelBMFont.h"

namespace {

// Both name formats are written with snprintf into this many bytes, so a longer name is cut short
// rather than overrun.
constexpr std::size_t kFileNameSize = 32;

// Kinds 1 and 2 search this table, where index i holds i + 1, so for a wanted size from 1 to 100
// the result is that size minus one.
constexpr std::array<unsigned char, 100> kLinearSizes = [] {
    std::array<unsigned char, 100> sizes{};
    for (int i = 0; i < 100; ++i) sizes[i] = static_cast<unsigned char>(i + 1);
    return sizes;
}();

// Every other kind, including 0 for unknown names, searches this table; its entries never
// decrease, which the halving search needs.
constexpr std::array<unsigned char, 100> kCurvedSizes = {
    1,  2,  3,  4,  6,  6,  7,  8,  10, 11, 12, 12, 13, 14, 16, 16, 17, 19, 20, 21, 22, 23, 24, 24, 25,
    26, 27, 28, 30, 31, 32, 32, 33, 34, 35, 37, 37, 39, 39, 41, 41, 43, 43, 45, 45, 47, 48, 48, 50, 50,
    52, 52, 54, 54, 56, 56, 58, 59, 60, 61, 62, 63, 63, 64, 66, 66, 67, 68, 70, 70, 71, 73, 74, 74, 75,
    77, 78, 78, 79, 81, 81, 82, 84, 85, 85, 86, 88, 89, 89, 90, 92, 93, 93, 95, 96, 96, 97, 99, 100, 100,
};

struct FontKind {
    const char* name;
    int kind;
};
constexpr FontKind kFontKinds[] = {{kDigitsFont, 1}, {kLiSuFont, 2}, {kLiTiFont, 3}, {kDefaultFont, 4}};

// The decimal number after the n-th underscore of a file name; 0 when missing.
int numberAfterUnderscore(const char* name, int n) {
    // Example: for "word_19_3.fnt" and n 2, the scan passes two underscores and atoi reads "3.fnt"
    // as 3; with n 1 it reads "19_3.fnt" as 19, because atoi stops at the first non-digit.
    const char* p = name;
    for (int i = 0; i < n; ++i) {
        p = std::strchr(p, '_');
        if (!p) return 0;
        ++p;
    }
    return std::atoi(p);
}

}  // namespace

CLAbelMgr* CLAbelMgr::getInstance() {
    static CLAbelMgr instance;
    return &instance;
}

bool CLAbelMgr::fontFileName(char* buffer, int fontId) const {
    // Example: 1903 splits into major 19 and minor 3 and gives "word_19_3.fnt"; 4300 has minor 0
    // and gives "word_43.fnt".
    const int major = fontId / 100;
    const int minor = fontId % 100;
    if (minor == 0) std::snprintf(buffer, kFileNameSize, wholeFormat, major);
    else std::snprintf(buffer, kFileNameSize, subFormat, major, minor);
    return true;
}

cocos2d::CCLabelBMFont* CLAbelMgr::createLabel(const char* text, int fontId) {
    char file[kFileNameSize];
    fontFileName(file, fontId);
    return cocos2d::CCLabelBMFont::create(text, file);
}

cocos2d::CCLabelBMFont* CLAbelMgr::createLabelByName(const char* text, const char* fontFile) {
    // "word_19_3.fnt" gives 19 x 100 + 3 = 1903 and goes through createLabel. "word_5.fnt" gives
    // 500, and a name with no underscore gives 0; both are below 1000, so those files load by the
    // name given.
    const int id = numberAfterUnderscore(fontFile, 1) * 100 + numberAfterUnderscore(fontFile, 2);
    if (id >= 1000) return createLabel(text, id);
    return cocos2d::CCLabelBMFont::create(text, fontFile);
}

int fontKind(const char* fontName) {
    // A null or unmatched name is kind 0, and kind 0 searches the curved table.
    if (!fontName) return 0;
    for (const FontKind& k : kFontKinds) {
        if (std::strcmp(fontName, k.name) == 0) return k.kind;
    }
    return 0;
}

int adjustFontSize(int wanted, const char* fontName) {
    const int kind = fontKind(fontName);
    const auto& table = kind == 1 || kind == 2 ? kLinearSizes : kCurvedSizes;
    const auto w = static_cast<unsigned>(wanted);
    unsigned lo = 0;
    unsigned hi = 99;
    // An exact hit returns its index at once; otherwise the range narrows until lo equals hi or
    // ten probes have run. lo is set to pos, not pos + 1, so lo and hi can stay one apart, and the
    // probe cap ends that case on the last pos. Linear example: wanted 50 hits index 49 on the
    // first probe.
    for (int probe = 1;; ++probe) {
        const unsigned pos = (lo + hi) / 2;
        if (table[pos] == w) return static_cast<int>(pos);
        if (w < table[pos]) hi = pos;
        else lo = pos;
        if (probe == 10) return static_cast<int>(pos);
        if (lo == hi) return static_cast<int>(lo);
    }
}
