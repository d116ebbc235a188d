#ifndef VELKOR_ENGINE_CCBMFONTCONFIGURATION_H
#define VELKOR_ENGINE_CCBMFONTCONFIGURATION_H

#include "CCGeometry.h"
#include "TextRasterizer.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cocos2d {

// One glyph of a bitmap font: its rectangle on its page texture (pixels,
// origin top left), the offset of that rectangle from the pen position
// (y measured down from the line top) and the pen advance.
struct ccBMFontDef {
    unsigned int charID = 0;
    CCRect rect;
    short xOffset = 0;
    short yOffset = 0;
    short xAdvance = 0;
    int page = 0;
};

// A bitmap font read from an AngelCode BMFont text file (.fnt):
//   info ... padding=t,r,b,l       common lineHeight=N ... pages=P
//   page id=I file="name.png"      char id=C x= y= width= height= xoffset= yoffset= xadvance= page=
//   kerning first=A second=B amount=K
// Lines are "tag key=value ..."; values may be quoted; unknown tags and keys
// are ignored. Page files are relative to the .fnt file's folder. A page id
// must lie below both the declared page count and the number of page lines
// (others are refused with a log line). A file without a common line or
// without an accepted page is refused.
class CCBMFontConfiguration {
public:
    // Parses .fnt text; folder is prepended to the page file names. Null when malformed.
    static std::unique_ptr<CCBMFontConfiguration> createWithText(std::string_view text, const std::string& folder);

    // One placed glyph of a laid-out text, in label coordinates with the
    // origin at the bottom left: the lower-left corner of its rectangle.
    struct Glyph {
        const ccBMFontDef* def = nullptr;
        CCPoint origin;
        int line = 0;
    };
    struct Layout {
        std::vector<Glyph> glyphs;
        CCSize size;
    };
    // Lays out UTF-8 text: "\n" breaks lines; a positive width wraps at
    // spaces, between CJK characters, or inside a word too wide for a line;
    // lines are aligned inside the widest line (or the width when wrapping).
    // Characters missing from the font are skipped.
    Layout layout(std::string_view text, float width, CCTextAlignment align) const;

    const ccBMFontDef* definition(unsigned int charID) const;
    int kerning(unsigned int first, unsigned int second) const;
    int commonHeight() const { return m_commonHeight; }
    const std::vector<std::string>& pageFiles() const { return m_pages; }
    const std::string& getAtlasName() const { return m_pages.front(); }

private:
    std::map<unsigned int, ccBMFontDef> m_defs;
    std::map<std::pair<unsigned int, unsigned int>, int> m_kernings;
    std::vector<std::string> m_pages;
    int m_commonHeight = 0;
};

// The configuration of a .fnt file, read once and cached by full path.
// Null (and a log line) when the file cannot be read or parsed.
CCBMFontConfiguration* FNTConfigLoadFile(const char* fntFile);
void FNTConfigRemoveCache();

} // namespace cocos2d

#endif
