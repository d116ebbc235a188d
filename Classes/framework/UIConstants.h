/*
 * Holds the shared colours, the setting strings, the font names screens use, and
 * setDefaultFontName, which copies the default font name into a fixed char array at compile time
 * or at run time. Every value is inline constexpr, so each user of the header sees one definition
 * and can use the values in constant expressions.
 */
#ifndef VELKOR_FRAMEWORK_UICONSTANTS_H
#define VELKOR_FRAMEWORK_UICONSTANTS_H

// The colours every screen shares and the two values of the "bgm" and "se"
// settings. Several colours share a value on purpose: each names a use.

#include <cstddef>

#include "ccTypes.h"

inline constexpr cocos2d::ccColor3B kColor01{57, 19, 2};
inline constexpr cocos2d::ccColor3B kColor02{255, 222, 0};
inline constexpr cocos2d::ccColor3B kColor03{171, 149, 0};
inline constexpr cocos2d::ccColor3B kColor04{64, 158, 84};
inline constexpr cocos2d::ccColor3B kColor05{200, 200, 180};
inline constexpr cocos2d::ccColor3B kColor06{77, 35, 4};
inline constexpr cocos2d::ccColor3B kColor07{254, 210, 85};
inline constexpr cocos2d::ccColor3B kColor08{253, 229, 187};
inline constexpr cocos2d::ccColor3B kColor09{242, 238, 195};
inline constexpr cocos2d::ccColor3B kColor10{61, 31, 11};
// kColor11 is the same white as ccWHITE.
inline constexpr cocos2d::ccColor3B kColor11{255, 255, 255};
inline constexpr cocos2d::ccColor3B kColor12{170, 170, 170};
// kColor09, kColor13, kColor48, kColor50 and kColor51 hold the same value; changing one leaves the
// others as they are.
inline constexpr cocos2d::ccColor3B kColor13{242, 238, 195};
inline constexpr cocos2d::ccColor3B kColor14{252, 235, 182};
inline constexpr cocos2d::ccColor3B kColor15{90, 87, 83};
// kColor16, kColor17 and kColor21 have four components: black at alpha 200, 220 and 255 of 255.
inline constexpr cocos2d::ccColor4B kColor16{0, 0, 0, 200};
inline constexpr cocos2d::ccColor4B kColor17{0, 0, 0, 220};
inline constexpr cocos2d::ccColor3B kColor18{232, 232, 29};
inline constexpr cocos2d::ccColor3B kColor19{0, 0, 0};
inline constexpr cocos2d::ccColor3B kColor20{202, 40, 10};
inline constexpr cocos2d::ccColor4B kColor21{0, 0, 0, 255};
inline constexpr cocos2d::ccColor3B kColor22{255, 0, 0};
inline constexpr cocos2d::ccColor3B kColor23{3, 82, 1};
inline constexpr cocos2d::ccColor3B kColor24{240, 255, 0};
// The same black as kColor19.
inline constexpr cocos2d::ccColor3B kColor25{0, 0, 0};
inline constexpr cocos2d::ccColor3B kColor26{0, 215, 254};
inline constexpr cocos2d::ccColor3B kColor27{255, 250, 75};
inline constexpr cocos2d::ccColor3B kColor28{0, 204, 255};
inline constexpr cocos2d::ccColor3B kColor29{255, 81, 52};
inline constexpr cocos2d::ccColor3B kColor30{119, 119, 119};
inline constexpr cocos2d::ccColor3B kColor31{241, 241, 241};
inline constexpr cocos2d::ccColor3B kColor32{0, 255, 52};
inline constexpr cocos2d::ccColor3B kColor33{181, 0, 250};
// The same value as kColor20.
inline constexpr cocos2d::ccColor3B kColor34{202, 40, 10};
inline constexpr cocos2d::ccColor3B kColor35{251, 132, 9};
// The same value as kColor10.
inline constexpr cocos2d::ccColor3B kColor36{61, 31, 11};
inline constexpr cocos2d::ccColor3B kColor37{94, 94, 94};
// The same value as kColor37.
inline constexpr cocos2d::ccColor3B kColor38{94, 94, 94};
inline constexpr cocos2d::ccColor3B kColor39{136, 28, 33};
inline constexpr cocos2d::ccColor3B kColor40{177, 157, 122};
inline constexpr cocos2d::ccColor3B kColor41{255, 150, 0};
inline constexpr cocos2d::ccColor3B kColor42{244, 255, 179};
inline constexpr cocos2d::ccColor3B kColor43{244, 241, 14};
inline constexpr cocos2d::ccColor3B kColor44{2, 255, 2};
inline constexpr cocos2d::ccColor3B kColor45{45, 254, 10};
inline constexpr cocos2d::ccColor3B kColor46{45, 200, 10};
inline constexpr cocos2d::ccColor3B kColor47{45, 150, 10};
inline constexpr cocos2d::ccColor3B kColor48{242, 238, 195};
inline constexpr cocos2d::ccColor3B kColor49{255, 241, 84};
inline constexpr cocos2d::ccColor3B kColor50{242, 238, 195};
inline constexpr cocos2d::ccColor3B kColor51{242, 238, 195};
inline constexpr cocos2d::ccColor3B kColor52{0, 255, 12};
inline constexpr cocos2d::ccColor3B kColor53{76, 165, 153};
inline constexpr cocos2d::ccColor3B kColor54{140, 42, 22};

// Settings are compared as whole strings: gameScene's settingOn treats any stored value other than
// "on", a missing one included, as off.
inline constexpr const char* kSettingOff = "off";
inline constexpr const char* kSettingOn = "on";

// The font of every TrueType label: the only place its name is written.
inline constexpr const char* kDefaultFont = "STHeitiSC-Medium";
// The other phone faces screens name for their labels.
inline constexpr const char* kYaHeiFont = "Microsoft YaHei UI";
inline constexpr const char* kBoldLatinFont = "Helvetica-Bold";
inline constexpr const char* kDigitsFont = "FZCCHJW--GB1-0";
inline constexpr const char* kLiSuFont = "LiSu";
inline constexpr const char* kLiTiFont = "STLiti";

// Puts the default font's name into a record's fixed font-name field.
template <std::size_t N>
constexpr void setDefaultFontName(char (&field)[N]) {
    // Copies at most N - 1 characters and always writes the terminator, cutting the name short
    // when the field is too small. With N = 8 it copies 7 characters and puts the terminator at
    // index 7; with N = 1 the field becomes empty.
    std::size_t i = 0;
    for (; kDefaultFont[i] != '\0' && i + 1 < N; ++i) field[i] = kDefaultFont[i];
    field[i] = '\0';
}

#endif
