#ifndef VELKOR_ENGINE_FONTCATALOG_H
#define VELKOR_ENGINE_FONTCATALOG_H

#include <map>
#include <string>
#include <tuple>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace cocos2d {

// Turns the font names the game asks for (the phone's system font names, or
// a font file) into installed font faces through one table and fontconfig,
// and keeps the opened FreeType fonts for reuse. The same name always gives
// the same file, so text measures the same on every run of one machine.
class FontCatalog {
public:
    struct Face {
        std::string file;
        int index = 0;   // face inside a collection (.ttc)
        bool operator<(const Face& o) const { return std::tie(file, index) < std::tie(o.file, o.index); }
        bool operator==(const Face& o) const { return file == o.file && index == o.index; }
    };

    static FontCatalog& shared();

    // The face for a font name: a font file (found through the resource
    // search paths) is used as it is; known system names go through the
    // alias table; any other name is given to fontconfig as a family.
    // Empty file when nothing is installed.
    const Face& faceFor(const std::string& fontName);
    // The face that covers Chinese text, used when a face lacks glyphs.
    const Face& fallbackFace();
    // The font of a face at a pixel size, opened once; null when it cannot be opened.
    TTF_Font* open(const Face& face, int pixelSize);

    FontCatalog(const FontCatalog&) = delete;
    FontCatalog& operator=(const FontCatalog&) = delete;

private:
    FontCatalog();
    ~FontCatalog();
    Face match(const std::string& pattern);

    std::map<std::string, Face> m_faces;
    std::map<std::pair<Face, int>, TTF_Font*> m_fonts;
    Face m_fallback;
    bool m_fallbackKnown = false;
};

} // namespace cocos2d

#endif
