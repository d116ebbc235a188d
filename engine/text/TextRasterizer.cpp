/*
 * Measures, wraps and draws text with fonts from FontCatalog. The utf8 helpers walk byte strings
 * one code point at a time; wrapText splits at newlines and greedily wraps each paragraph against
 * a measure supplied by the caller. A TextRasterizer holds a primary and a fallback font at one
 * pixel size, and each operation first picks a single font for the whole string through fontFor.
 * blockSize then sizes the box, and render draws each wrapped line into an RGBA bitmap of white
 * text whose channels are scaled by alpha.
 */
#include "TextRasterizer.h"

#include "FontCatalog.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace cocos2d {

namespace utf8 {

// 0xF0-0xF7 lead four bytes, 0xE0-0xEF three, 0xC0-0xDF two; anything else, a stray continuation
// byte or 0xF8 and above included, counts as one byte.
int sequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

char32_t next(std::string_view s, size_t& pos) {
    unsigned char lead = static_cast<unsigned char>(s[pos]);
    int n = sequenceLength(lead);
    // A sequence cut off by the end of the string is read as its lead byte alone, so pos never
    // passes the end.
    if (pos + n > s.size()) n = 1;
    // The lead keeps its low 7 - n bits, e.g. 0xE4 with n = 3 gives 0x04; each continuation byte
    // then adds its low six bits, unchecked.
    char32_t cp = n == 1 ? lead : lead & (0x7F >> n);
    for (int i = 1; i < n; ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[pos + i]) & 0x3F);
    pos += n;
    return cp;
}

size_t lastCharLength(std::string_view s) {
    if (s.empty()) return 0;
    size_t start = s.size() - 1;
    // Step back over continuation bytes (10xxxxxx), at most three of them.
    while (start > 0 && s.size() - start < 4 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    // For "a" followed by a three-byte character the step-back stops at the lead byte and gives 3;
    // the result is never more than 4.
    return s.size() - start;
}

size_t length(std::string_view s) {
    size_t n = 0;
    // Counts code points as next reads them, so each malformed byte counts as one character.
    for (size_t pos = 0; pos < s.size(); ++n) next(s, pos);
    return n;
}

} // namespace utf8

namespace {

// Any pair where either character falls in these ranges may be broken between; every code point
// from 0x20000 up counts.
bool isCJK(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x20000;
}

// Space, tab and the ideographic space are break points, and wrapping drops the one it breaks at.
bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

int textWidth(TTF_Font* font, std::string_view s) {
    if (!font || s.empty()) return 0;
    // TTF_SizeUTF8 needs a terminated string, so the view is copied.
    std::string copy(s);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, copy.c_str(), &w, &h);
    return w;
}

// Greedy wrapping of one paragraph (no "\n" inside).
void wrapParagraph(std::string_view para, float maxWidth, const TextMeasure& measure, std::vector<std::string>& out) {
    size_t start = 0;                 // first byte of the current line
    size_t breakEnd = 0, breakNext = 0;   // best wrap point seen on this line
    bool haveBreak = false;
    char32_t prev = 0;
    size_t pos = 0;
    while (pos < para.size()) {
        size_t at = pos;
        size_t after = pos;
        char32_t cp = utf8::next(para, after);
        // A CJK break ends the line before this character without dropping anything; at > start
        // keeps a break off the line's first character.
        if (at > start && !isSpace(cp) && (isCJK(cp) || isCJK(prev))) {
            breakEnd = breakNext = at;   // a line may end right before this character
            haveBreak = true;
        }
        // Each step measures the whole line so far plus this character, not a running sum of
        // character widths.
        bool fits = measure(para.substr(start, after - start)) <= maxWidth;
        // A character that overflows but is first on its line is kept, so every line holds at
        // least one character and the loop always advances.
        if (!fits && at > start) {
            // Overflow on a space: the line ends before it and the space is dropped.
            if (isSpace(cp)) {
                out.emplace_back(para.substr(start, at - start));
                start = after;
            } else if (haveBreak) {
                out.emplace_back(para.substr(start, breakEnd - start));
                start = breakNext;
            } else {
                out.emplace_back(para.substr(start, at - start));
                start = at;
            }
            haveBreak = false;
            prev = 0;
            // Scanning restarts at the new line start, measuring the carried-over characters
            // again.
            pos = start;   // measure the rest again from the new line start
            continue;
        }
        if (isSpace(cp)) {
            breakEnd = at;
            breakNext = after;
            // A space at a line's start is no break point, which would otherwise yield an empty
            // line.
            haveBreak = at > start;
        }
        prev = cp;
        pos = after;
    }
    // The rest is always emitted, so an empty paragraph gives one empty line.
    out.emplace_back(para.substr(start));
}

} // namespace

// Splits at every newline, so "a\n\nb" yields three lines with an empty middle one, and a trailing
// newline yields a final empty line.
std::vector<std::string> wrapText(std::string_view text, float maxWidth, const TextMeasure& measure) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        // A non-positive width keeps each paragraph as one line.
        if (maxWidth > 0) wrapParagraph(para, maxWidth, measure, lines);
        else lines.emplace_back(para);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

TextRasterizer::TextRasterizer(const std::string& fontName, float fontSize) {
    FontCatalog& catalog = FontCatalog::shared();
    // Rounded to whole pixels, at least 1: 11.5 becomes 12 and 0.3 becomes 1.
    int px = std::max(1, static_cast<int>(std::lround(fontSize)));
    m_primary = catalog.open(catalog.faceFor(fontName), px);
    m_fallback = catalog.open(catalog.fallbackFace(), px);
    // Without the asked face everything uses the fallback; both may be null, and measuring then
    // gives zero.
    if (!m_primary) m_primary = m_fallback;
}

TTF_Font* TextRasterizer::fontFor(std::string_view text) const {
    // The fallback is chosen for the whole string as soon as one printable code point is missing
    // from the primary font, so a string is never drawn in two faces; code points below 0x20 are
    // not checked.
    if (!m_fallback || m_primary == m_fallback) return m_primary;
    for (size_t pos = 0; pos < text.size();) {
        char32_t cp = utf8::next(text, pos);
        if (cp >= 0x20 && !TTF_GlyphIsProvided32(m_primary, cp)) return m_fallback;
    }
    return m_primary;
}

int TextRasterizer::lineHeight(std::string_view text) const {
    TTF_Font* font = fontFor(text);
    return font ? TTF_FontHeight(font) : 0;
}

int TextRasterizer::measure(std::string_view line) const { return textWidth(fontFor(line), line); }

std::vector<std::string> TextRasterizer::wrap(std::string_view text, int maxWidth) const {
    TTF_Font* font = fontFor(text);
    // Without a font the width is passed as 0, so the text only splits at newlines.
    return wrapText(text, font ? static_cast<float>(maxWidth) : 0.0f,
                    [font](std::string_view s) { return static_cast<float>(textWidth(font, s)); });
}

void TextRasterizer::blockSize(std::string_view text, int boxWidth, int boxHeight, int& width, int& height) const {
    TTF_Font* font = fontFor(text);
    // Empty text takes the box size with negatives clamped to 0, so no box gives 0 by 0.
    if (text.empty()) {
        width = std::max(boxWidth, 0);
        height = std::max(boxHeight, 0);
        return;
    }
    auto lines = wrap(text, boxWidth);
    // A positive box width is the block width even when every line is narrower; otherwise the
    // widest line sets it.
    width = boxWidth;
    if (boxWidth <= 0) {
        width = 0;
        for (const auto& l : lines) width = std::max(width, textWidth(font, l));
    }
    // E.g. no box height, 3 lines and a 28-pixel font height give 84.
    height = boxHeight > 0 ? boxHeight : static_cast<int>(lines.size()) * (font ? TTF_FontHeight(font) : 0);
}

TextRasterizer::Bitmap TextRasterizer::render(std::string_view text, int boxWidth, int boxHeight, CCTextAlignment h,
                                              CCVerticalTextAlignment v) const {
    Bitmap bmp;
    TTF_Font* font = fontFor(text);
    blockSize(text, boxWidth, boxHeight, bmp.width, bmp.height);
    if (bmp.width <= 0 || bmp.height <= 0) return bmp;
    bmp.rgba.assign(static_cast<size_t>(bmp.width) * bmp.height * 4, 0);
    // Without a font the bitmap stays fully transparent at the box size.
    if (!font) return bmp;

    auto lines = wrap(text, boxWidth);
    int lh = TTF_FontHeight(font);
    int blockH = static_cast<int>(lines.size()) * lh;
    // When the lines are taller than the box, center and bottom give a negative start and the row
    // check below clips them.
    int y0 = v == kCCVerticalTextAlignmentTop      ? 0
             : v == kCCVerticalTextAlignmentCenter ? (bmp.height - blockH) / 2
                                                   : bmp.height - blockH;
    const SDL_Color white{255, 255, 255, 255};
    for (size_t i = 0; i < lines.size(); ++i) {
        // Empty lines draw nothing but still take their line height.
        if (lines[i].empty()) continue;
        SDL_Surface* run = TTF_RenderUTF8_Blended(font, lines[i].c_str(), white);
        if (!run) continue;
        // Converted so that byte 3 of each pixel is alpha whatever format the rendered surface
        // had.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(run, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(run);
        if (!rgba) continue;
        int w = rgba->w;
        // Each line is aligned on its own; a centred line wider than the bitmap gets a negative x0
        // and is clipped on both sides.
        int x0 = h == kCCTextAlignmentLeft ? 0 : h == kCCTextAlignmentCenter ? (bmp.width - w) / 2 : bmp.width - w;
        // Lines step by the font height from the block top, not by each surface's height.
        int top = y0 + static_cast<int>(i) * lh;
        for (int y = 0; y < rgba->h; ++y) {
            int dy = top + y;
            if (dy < 0 || dy >= bmp.height) continue;
            const uint8_t* src = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < w; ++x) {
                int dx = x0 + x;
                if (dx < 0 || dx >= bmp.width) continue;
                uint8_t a = src[x * 4 + 3];
                uint8_t* d = &bmp.rgba[(static_cast<size_t>(dy) * bmp.width + dx) * 4];
                // Overlapping runs combine coverage with max instead of overwriting, and all four
                // channels take it, giving white premultiplied by alpha.
                uint8_t out = std::max(d[3], a);
                d[0] = d[1] = d[2] = d[3] = out;
            }
        }
        SDL_FreeSurface(rgba);
    }
    return bmp;
}

} // namespace cocos2d
