#ifndef VELKOR_ENGINE_TEXTRASTERIZER_H
#define VELKOR_ENGINE_TEXTRASTERIZER_H

#include "ccTypes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace cocos2d {

// Measures, wraps and draws text for the TrueType labels.
//
// Units are pixels at the requested size, which the labels use as points.
// Lines are broken at "\n"; with a width limit a line also wraps at the last
// space that fits, or between two characters when one of them is CJK, or
// inside a word that is wider than the limit. A line always keeps at least
// one character, so a glyph wider than the limit stands alone on its line.
// When the font named lacks a glyph of the text the whole text is set in the
// Chinese fallback face instead, so one text never mixes two faces.
class TextRasterizer {
public:
    struct Bitmap {
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;   // rows top first; white, alpha premultiplied
    };

    TextRasterizer(const std::string& fontName, float fontSize);

    bool valid() const { return m_primary != nullptr; }
    int lineHeight(std::string_view text) const;
    // Width of one line of text (no wrapping; "\n" is not expected).
    int measure(std::string_view line) const;
    // The lines of text; maxWidth <= 0 breaks only at "\n".
    std::vector<std::string> wrap(std::string_view text, int maxWidth) const;
    // The size the text takes inside a box: a zero box width means as wide
    // as the widest line, a zero box height as high as all lines.
    void blockSize(std::string_view text, int boxWidth, int boxHeight, int& width, int& height) const;
    Bitmap render(std::string_view text, int boxWidth, int boxHeight, CCTextAlignment h,
                  CCVerticalTextAlignment v) const;

private:
    TTF_Font* fontFor(std::string_view text) const;

    TTF_Font* m_primary = nullptr;
    TTF_Font* m_fallback = nullptr;
};

// Width of a piece of one line, in the caller's units.
using TextMeasure = std::function<float(std::string_view)>;
// The wrapping rule above for any measure; maxWidth <= 0 breaks only at "\n".
std::vector<std::string> wrapText(std::string_view text, float maxWidth, const TextMeasure& measure);

// UTF-8 helpers shared by the text classes.
namespace utf8 {
// Length in bytes of the sequence that starts with this lead byte (1 for a stray byte).
int sequenceLength(unsigned char lead);
// Decodes the code point at pos and advances pos past it.
char32_t next(std::string_view s, size_t& pos);
// Byte length of the last character of s (0 when empty).
size_t lastCharLength(std::string_view s);
size_t length(std::string_view s);
} // namespace utf8

} // namespace cocos2d

#endif
