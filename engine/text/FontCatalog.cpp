/*
 * Resolves font names to installed font files and keeps opened fonts for the whole process in one
 * shared catalog. faceFor tries, in turn, a file found through the resource search paths, the
 * alias table, and fontconfig with the name itself as the pattern, and remembers the answer per
 * name, empty answers included. fallbackFace resolves the Chinese-covering pattern once. open
 * keeps each face and pixel size pair, failed opens included as null, and the destructor closes
 * them.
 */
#include "FontCatalog.h"

#include "CCFileUtils.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <tuple>

namespace cocos2d {

namespace {

// The phone's font names mapped to fontconfig patterns. The Chinese faces
// ask for a zh-cn cover so that fontconfig only picks a face with Chinese
// glyphs; the first family present wins.
struct FontAlias { std::string_view name; const char* pattern; };
// Looked up by exact, case-sensitive name; each pattern lists families separated by commas, then
// style and language properties after colons.
constexpr FontAlias kFontAliases[] = {
    {"STHeitiSC-Medium", "Noto Sans CJK SC,WenQuanYi Micro Hei:medium:lang=zh-cn"},
    {"STHeitiSC-Light", "Noto Sans CJK SC,WenQuanYi Micro Hei:light:lang=zh-cn"},
    {"Microsoft YaHei UI", "Noto Sans CJK SC,WenQuanYi Micro Hei:lang=zh-cn"},
    {"FZCCHJW--GB1-0", "Noto Sans CJK SC,WenQuanYi Micro Hei:bold:lang=zh-cn"},
    {"LiSu", "AR PL UKai CN,Noto Serif CJK SC,WenQuanYi Micro Hei:lang=zh-cn"},
    {"STLiti", "AR PL UKai CN,Noto Serif CJK SC,WenQuanYi Micro Hei:lang=zh-cn"},
    {"Helvetica", "DejaVu Sans"},
    {"Helvetica-Bold", "DejaVu Sans:bold"},
    {"Arial", "DejaVu Sans"},
    {"Arial-BoldMT", "DejaVu Sans:bold"},
    {"Marker Felt", "DejaVu Sans"},
};

// Used for empty font names and for the fallback face.
constexpr const char* kChinesePattern = "WenQuanYi Micro Hei:lang=zh-cn";

const char* patternFor(const std::string& name) {
    for (const auto& a : kFontAliases)
        if (a.name == name) return a.pattern;
    return nullptr;
}

} // namespace

FontCatalog& FontCatalog::shared() {
    // Built on first use and destroyed at process exit.
    static FontCatalog catalog;
    return catalog;
}

FontCatalog::FontCatalog() {
    // SDL_ttf is started here only if nothing else has done so; a failure is logged and
    // construction goes on.
    if (!TTF_WasInit() && TTF_Init() != 0) std::fprintf(stderr, "FontCatalog: %s\n", TTF_GetError());
    FcInit();
}

FontCatalog::~FontCatalog() {
    // fontconfig's own state is given back too: left to the process's end it
    // is memory the leak checker has to be told to ignore.
    FcFini();
    // Fonts are closed only while SDL_ttf is still initialised.
    if (!TTF_WasInit()) return;
    for (auto& [key, font] : m_fonts) TTF_CloseFont(font);
}

FontCatalog::Face FontCatalog::match(const std::string& pattern) {
    Face face;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    // A string fontconfig cannot parse gives an empty face.
    if (!pat) return face;
    // Config and default substitution fill in the remaining properties, as FcFontMatch expects
    // before matching.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, pat, &result);
    if (found) {
        FcChar8* file = nullptr;
        int index = 0;
        // The file name is copied out before the matched pattern that owns it is destroyed.
        if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) face.file = reinterpret_cast<char*>(file);
        if (FcPatternGetInteger(found, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
        FcPatternDestroy(found);
    }
    FcPatternDestroy(pat);
    return face;
}

const FontCatalog::Face& FontCatalog::faceFor(const std::string& fontName) {
    auto it = m_faces.find(fontName);
    if (it != m_faces.end()) return it->second;
    Face face;
    std::error_code ec;
    // Only names containing a dot are tried as files, e.g. "fonts/title.ttf"; a plain system face
    // name goes straight to the aliases.
    std::string file = fontName.find('.') != std::string::npos
                           ? CCFileUtils::sharedFileUtils()->fullPathForFilename(fontName.c_str())
                           : std::string();
    // The error_code form keeps a missing or unreadable path from throwing; such a path falls
    // through to the name lookups.
    if (!file.empty() && std::filesystem::is_regular_file(file, ec)) {
        face.file = file;
    } else if (const char* pattern = patternFor(fontName)) {
        face = match(pattern);
    } else {
        // An empty name asks for the Chinese face; any other name goes to fontconfig as a pattern
        // unchanged.
        face = match(fontName.empty() ? kChinesePattern : fontName);
    }
    if (face.file.empty()) std::fprintf(stderr, "FontCatalog: no font for \"%s\"\n", fontName.c_str());
    // Cached even when empty, so a missing font is logged once per name; returned references stay
    // valid because std::map never moves its nodes.
    return m_faces.emplace(fontName, face).first->second;
}

const FontCatalog::Face& FontCatalog::fallbackFace() {
    // The flag tells a face not yet matched from an empty match result.
    if (!m_fallbackKnown) {
        m_fallback = match(kChinesePattern);
        m_fallbackKnown = true;
    }
    return m_fallback;
}

TTF_Font* FontCatalog::open(const Face& face, int pixelSize) {
    // Empty faces and sizes below one pixel are refused without being cached.
    if (face.file.empty() || pixelSize < 1) return nullptr;
    auto key = std::make_pair(face, pixelSize);
    auto it = m_fonts.find(key);
    if (it != m_fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
    if (!font) std::fprintf(stderr, "FontCatalog: cannot open %s: %s\n", face.file.c_str(), TTF_GetError());
    // Failed opens are stored as null too, so the same face and size is neither retried nor logged
    // again.
    m_fonts.emplace(key, font);
    return font;
}

} // namespace cocos2d
