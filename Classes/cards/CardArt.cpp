/*
 * Builders that the card views share. Script-named pictures must pass isPlainImageName before any
 * load. Labels and nine-slice frames come from their engine factories, with null checks before
 * they are styled. formatted measures the text before it writes it.
 */
#include "cards/CardArt.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "CCLabelTTF.h"
#include "CCScale9Sprite.h"
#include "CCSprite.h"
#include "CCSpriteFrameCache.h"
#include "data/GameInfo.h"
#include "framework/LabelMgr.h"
#include "framework/ShowResult.h"
#include "framework/SpriteManage.h"
#include "tcpengine/util/log.h"

using namespace cocos2d;

namespace velkor {

// The check works per path component: "a/../b" fails, while "a..b" passes because its one
// component is not "..".
bool isPlainImageName(const char* name) {
    if (!name || !*name || name[0] == '/' || std::strchr(name, '\\')) return false;
    for (const auto& part : std::filesystem::path(name))
        if (part == "..") return false;
    return true;
}

namespace {

// Null or empty names are refused without a log, since they only mean that there is no picture.
bool usable(const char* name) {
    if (!name || !*name) return false;
    if (isPlainImageName(name)) return true;
    LOGE("picture name \"%s\" is not a plain resource name; not drawn", name);
    return false;
}

}  // namespace

CCSprite* scriptImage(const char* file) { return usable(file) ? CSpriteManage::createSprite(file) : nullptr; }

CCSprite* scriptFrame(const char* frame) {
    return usable(frame) ? CCSprite::createWithSpriteFrameName(frame) : nullptr;
}

CCLabelTTF* ttfLabel(const char* text, const char* font, float size) {
    return CCLabelTTF::create(text ? text : "", font, size);
}

CCLabelTTF* ttfLabel(const char* text, const char* font, float size, const ccColor3B& colour) {
    CCLabelTTF* label = ttfLabel(text, font, size);
    // A failed create gives null, and then no colour is set.
    if (label) label->setColor(colour);
    return label;
}

float fontSize(int wanted, const char* font) { return static_cast<float>(adjustFontSize(wanted, font)); }

extension::CCScale9Sprite* nineSlice(const char* frame, const CCRect& insets, const CCSize& size) {
    extension::CCScale9Sprite* sprite = extension::CCScale9Sprite::createWithSpriteFrameName(frame, insets);
    if (sprite) sprite->setContentSize(size);
    return sprite;
}

extension::CCScale9Sprite* infoSheet() {
    return nineSlice("UI_button_new_wjxq0009.png", CCRect(11, 11, 248, 36), kInfoSheetSize);
}

void applyGridLook(CShowResult* grid, const GridLook& look) {
    CShowResult::FontInfo font;
    font.fontSize = look.fontSize;
    grid->setFontInfo(font);
    grid->setIconScale(look.iconScale);
    grid->setItemSpacing(look.spacing);
    grid->setColumnCount(look.columns);
    grid->setLabelOffset(look.labelOffset);
    grid->setLabelColor(look.labelColour);
    grid->setSortType(look.sortType);
}

void bag::showAllStars() {
    constexpr int kStarFilters = 7;
    // Filters 7 and 8 are left as they are.
    for (int i = 0; i < kStarFilters; ++i) GameInfo::getInstance()->setBagFilter(i, 1);
}

std::string formatted(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    // The first pass only measures; args is spent after it, hence the copy for the second pass.
    const int n = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    // A negative count from a format error gives an empty string.
    std::string text(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
    // Passing size + 1 lets the terminator land on the string's own trailing null, so nothing is
    // written past the buffer.
    if (n > 0) std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    return text;
}

std::string levelLockedText(int level) {
    return formatted("%s %d %s", g_clientErrorText[kTextLevelLocked], level, "级解锁");
}

}  // namespace velkor
