/*
 * Lays out text whose font and colour change within a line as child nodes. CGameLabel places
 * TrueType labels with a pen that moves right along a row and down by the row's tallest label.
 * CGameLabelCustom parses markup in setString into fonts and text. addSegment splits the text at
 * newlines, and fit wraps each run through placePiece, which creates or retexts the current piece
 * and reports whether it fits; commitPiece then advances the line. CMzdyLabel turns colour runs
 * into CGameLabel calls.
 */
#include "framework/GameLabel.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"

using namespace cocos2d;

namespace {

// The index in this table is the case number applyProperty switches on.
constexpr const char* kKeys[] = {"ftn", "fts", "ftc", "fID", "typ", "pos", "anp", "siz"};
// Longest value handed to applyProperty; the parser still steps over the whole value.
constexpr std::size_t kMaxValue = 63;

// Markup arrives from outside (server texts, scripts): every number is read
// at full width and checked before it is narrowed, and sizes are held to
// what a label can sensibly draw.
constexpr float kMaxFontSize = 200;
constexpr float kMaxLabelSide = 2048;

// Up to `max` numbers separated by commas, each clamped to [lo, hi]; returns
// how many were read. Reading stops at the first that is not a finite number.
int readFloats(const char* text, float* out, int max, float lo, float hi) {
    int n = 0;
    const char* p = text;
    while (n < max) {
        char* end = nullptr;
        // strtod skips leading blanks itself, so "3.5 , 4" reads 3.5 and 4; NaN and infinities
        // stop the reading as text does.
        const double v = std::strtod(p, &end);
        if (end == p || !std::isfinite(v)) break;
        out[n++] = static_cast<float>(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
        p = end;
        while (*p == ' ') ++p;
        if (*p != ',') break;
        ++p;
    }
    return n;
}

// Up to `max` integers separated by commas; a value outside the int range
// ends the reading as a non-number does.
int readInts(const char* text, int* out, int max) {
    int n = 0;
    const char* p = text;
    while (n < max) {
        char* end = nullptr;
        // Cleared first so an ERANGE left by an earlier call is not taken for this one; the
        // explicit range test matters where long is wider than int.
        errno = 0;
        const long v = std::strtol(p, &end, 10);
        if (end == p || errno == ERANGE || v < INT_MIN || v > INT_MAX) break;
        out[n++] = static_cast<int>(v);
        p = end;
        // No blanks are skipped before a comma here: "1 ,2" reads only 1.
        if (*p != ',') break;
        ++p;
    }
    return n;
}

// Two numbers into two fields; the ones not read keep their values.
void readPair(const char* text, float& first, float& second, float lo, float hi) {
    // Preloaded with the current values, so "10" changes only the first field.
    float v[2] = {first, second};
    readFloats(text, v, 2, lo, hi);
    first = v[0];
    second = v[1];
}

void setPieceText(CCNode* piece, const char* text) {
    if (auto* label = dynamic_cast<CCLabelProtocol*>(piece)) label->setString(text);
}

}  // namespace

// ---- CGameLabel ----

void CGameLabel::addText(const char* text, const char* fontName, float fontSize, const ccColor3B* color) {
    CCLabelTTF* label = CCLabelTTF::create(text ? text : "", fontName, fontSize);
    if (!label) return;
    if (color) label->setColor(*color);
    label->setAnchorPoint(CCPoint(0, 0));
    label->setPosition(CCPoint(static_cast<float>(m_penX), static_cast<float>(m_penY)));
    label->setVerticalAlignment(kCCVerticalTextAlignmentBottom);
    addChild(label);
    const CCSize size = label->getTextureRect().size;
    // The drawn width, truncated to whole points, moves the pen; the row height is the tallest
    // label so far, and newLine moves y down by it, so later rows have negative y.
    m_penX += static_cast<uint32_t>(size.width);
    m_lineHeight = std::max(m_lineHeight, static_cast<int32_t>(size.height));
}

void CGameLabel::newLine() {
    m_penX = 0;
    m_penY -= m_lineHeight;
    m_lineHeight = 0;
}

void CGameLabel::clear() {
    removeAllChildrenWithCleanup(true);
    m_penX = 0;
    m_penY = 0;
    m_lineHeight = 0;
}

// ---- CGameLabelCustom ----

CGameLabelCustom::FontInfo::FontInfo() { setDefaultFontName(fontName); }

bool CGameLabelCustom::init() {
    if (!CCNode::init()) return false;
    m_container = CCNode::create();
    addChild(m_container);
    return true;
}

void CGameLabelCustom::setAnchorPoint(const CCPoint& point) {
    CCNode::setAnchorPoint(point);
    layoutLines();
}

void CGameLabelCustom::setDefaultFont(const FontInfo& font) { m_defaultFont = font; }

void CGameLabelCustom::setDefaultFont(const char* fontName, float fontSize, const ccColor3B& color, int id, int type,
                                      const CCPoint& pos, const CCPoint& anchor, const CCSize& dimensions) {
    // A null name becomes empty; longer names are cut to fit the buffer, which is always
    // terminated.
    std::snprintf(m_defaultFont.fontName, sizeof m_defaultFont.fontName, "%s", fontName ? fontName : "");
    m_defaultFont.fontSize = fontSize;
    m_defaultFont.color = color;
    m_defaultFont.id = id;
    m_defaultFont.type = type;
    m_defaultFont.pos = pos;
    m_defaultFont.anchor = anchor;
    m_defaultFont.dimensions = dimensions;
}

int CGameLabelCustom::addText(const FontInfo& font, const char* text) {
    const int result = addSegment(font, text, true, 0, 0);
    updateSize();
    return result;
}

std::string CGameLabelCustom::escapeMarkup(const char* text) {
    std::string out;
    // Each "@" is doubled: "a@{b" becomes "a@@{b", which setString shows as plain "a@{b".
    for (const char* p = text ? text : ""; *p; ++p) {
        out += *p;
        if (*p == '@') out += '@';
    }
    return out;
}

void CGameLabelCustom::setString(const char* markup) {
    clear();
    if (!markup) return;
    std::string buffer;
    FontInfo font = m_defaultFont;
    // depth 0 is outside groups, 1 inside a group, 2 inside a property; text at depth 2 or more is
    // dropped.
    int depth = 0;
    const char* p = markup;
    // Places the buffered text with the font in force, then returns to the default font for what
    // follows.
    auto place = [&] {
        addSegment(font, buffer.c_str(), true, 0, 0);
        font = m_defaultFont;
        buffer.clear();
    };
    // Example: "ab@{@(ftc255,0,0@)red@}cd" places "ab" in the default font, "red" in red when "@}"
    // brings depth back to 0, and "cd" after the loop.
    while (*p) {
        if (*p != '@') {
            if (depth <= 1) buffer += *p;
            ++p;
            continue;
        }
        switch (p[1]) {
            case '@':  // an escaped "@" written by a player
                if (depth <= 1) buffer += '@';
                p += 2;
                break;
            case '{':
                if (!buffer.empty()) place();
                ++depth;
                p += 2;
                break;
            case '(': {
                ++depth;
                p += 2;
                // A "@(" outside a group only raises depth to 1, so its key and value are gathered
                // as plain text.
                if (depth != 2) break;
                int key = -1;
                for (int i = 0; i < 8; ++i) {
                    if (std::strncmp(p, kKeys[i], 3) == 0) key = i;
                }
                // With fewer than three characters left the key is not skipped, and the depth-2
                // characters that remain are dropped.
                if (std::strlen(p) < 3) break;
                p += 3;
                const char* end = std::strchr(p, '@');
                // A value runs up to the next "@" or the end; an unknown key's value is skipped
                // the same way.
                const std::size_t length = std::min<std::size_t>(end ? end - p : std::strlen(p), kMaxValue);
                const std::string value(p, length);
                if (key >= 0) applyProperty(font, key, value.c_str());
                p += end ? end - p : std::strlen(p);
                break;
            }
            case ')':
                --depth;
                p += 2;
                break;
            case '}':
                --depth;
                p += 2;
                if (depth == 0) place();
                break;
            default:
                // A lone "@" stays as text and only it is consumed, so the next character is read
                // normally; at the end of the string p[1] is the terminator and lands here.
                if (depth <= 1) buffer += '@';
                ++p;
                break;
        }
    }
    // Leftover text takes the current font, which is still a group's font when that group was
    // never closed.
    if (!buffer.empty()) addSegment(font, buffer.c_str(), true, 0, 0);
    updateSize();
}

int CGameLabelCustom::applyProperty(FontInfo& font, int key, const char* value) {
    switch (key) {
        case 0: std::snprintf(font.fontName, sizeof font.fontName, "%s", value); break;
        case 1: readFloats(value, &font.fontSize, 1, 0, kMaxFontSize); break;
        case 2: {
            int rgb[3];
            // All three components must be read, each then clamped: "300,-5,10" gives 255, 0, 10,
            // while "255,0" leaves the colour unchanged.
            if (readInts(value, rgb, 3) == 3) {
                for (int& c : rgb) c = std::clamp(c, 0, 255);
                font.color = ccc3(static_cast<GLubyte>(rgb[0]), static_cast<GLubyte>(rgb[1]), static_cast<GLubyte>(rgb[2]));
            }
            break;
        }
        case 3: readInts(value, &font.id, 1); break;
        case 4: readInts(value, &font.type, 1); break;
        case 5: readPair(value, font.pos.x, font.pos.y, -FLT_MAX, FLT_MAX); break;
        case 6: readPair(value, font.anchor.x, font.anchor.y, -FLT_MAX, FLT_MAX); break;
        // Box sides are held to 0..2048; positions and anchors only need to be finite.
        case 7: readPair(value, font.dimensions.width, font.dimensions.height, 0, kMaxLabelSide); break;
        default: break;
    }
    return static_cast<int>(std::strlen(value));
}

CCNode* CGameLabelCustom::getLabelById(int id) {
    const auto it = m_labelsById.find(static_cast<unsigned>(id));
    // An id whose type made no piece maps to null.
    return it == m_labelsById.end() ? nullptr : it->second;
}

CCNode* CGameLabelCustom::getLine(unsigned lineNo) const {
    const auto it = m_lines.find(lineNo);
    return it == m_lines.end() ? nullptr : it->second;
}

unsigned CGameLabelCustom::nextBreak() {
    // With no newline queued this is the end sentinel's index, one past the last character.
    return m_newlineQueue.empty() ? static_cast<unsigned>(m_charStarts.size() - 1) : m_newlineQueue.front();
}

std::string CGameLabelCustom::chars(const std::string& text, unsigned lo, unsigned hi) const {
    if (hi <= lo) return {};
    // at() throws for indices outside the last index built. Example: for "éa" (é is two bytes)
    // starts are 0:0, 1:2 and sentinel 2:3, so chars(1, 2) is "a".
    const std::size_t from = m_charStarts.at(lo);
    return text.substr(from, m_charStarts.at(hi) - from);
}

int CGameLabelCustom::addSegment(const FontInfo& font, const char* text, bool split, unsigned first, unsigned end) {
    if (!text) return 0;
    const std::string segment(text);
    // Unsplit calls reuse the index from the last split call, so first and end must be character
    // indices into that text.
    if (!split) return fit(font, segment, first, end);
    m_charStarts.clear();
    m_newlineQueue.clear();
    unsigned n = 0;
    for (std::size_t i = 0; i < segment.size(); ++i) {
        const auto byte = static_cast<unsigned char>(segment[i]);
        // Bytes 0x80..0xBF continue a UTF-8 character and every other byte starts one, so indices
        // count characters, not bytes.
        if (byte < 0x80 || byte >= 0xC0) {
            if (segment[i] == '\n') m_newlineQueue.push_back(n);
            m_charStarts[n++] = i;
        }
    }
    m_charStarts[n] = segment.size();
    first = 0;
    // Example "ab\ncd": starts a0 b1 newline2 c3 d4, sentinel 5; "ab" is fitted, the newline is
    // skipped, a new line begins and "cd" is fitted as [3, 5).
    while (!m_newlineQueue.empty()) {
        const unsigned k = nextBreak();
        m_newlineQueue.pop_front();
        fit(font, segment, first, k);
        first = k + 1;
        updateSize();
        newLine();
    }
    return fit(font, segment, first, n);
}

// Places text[lo, hi) line by line: each line takes the longest run of
// characters that fits, found by halving between a run that fits and one
// that does not, so it ends whatever the glyphs measure; the rest continues
// on the next line.
int CGameLabelCustom::fit(const FontInfo& font, const std::string& text, unsigned lo, unsigned hi) {
    if (lo >= hi) {  // an empty segment only closes the current piece
        commitPiece();
        return 0;
    }
    for (;;) {
        // placePiece returns 1 when the run is too wide, 0 when it fills the line and is already
        // committed, and -1 when room remains.
        int r = placePiece(font, chars(text, lo, hi).c_str());
        if (r == -1) {  // the rest fits, with room to spare
            commitPiece();
            updateSize();
            return 0;
        }
        if (r == 0) {  // the rest fills the line
            newLine();
            updateSize();
            return 0;
        }
        unsigned fits = lo, wide = hi;
        bool filled = false;
        // Invariant: [lo, fits) fits and [lo, wide) does not. With ten characters too wide, probes
        // 5 fits, 7 is too wide, 6 fits, so six characters go on this line.
        while (wide - fits > 1) {
            const unsigned mid = fits + (wide - fits) / 2;
            r = placePiece(font, chars(text, lo, mid).c_str());
            if (r == 1) {
                wide = mid;
            } else {
                fits = mid;
                filled = r == 0;  // committed: the run fills the line
                if (filled) break;
            }
        }
        if (fits == lo) {
            // Not even one character fits: on a line of its own when the
            // line holds something, else alone and wider than the line.
            if (m_layout.lineX > 0) {
                // The uncommitted piece holds the last too-wide probe; it is dropped and the whole
                // rest is tried again on the next line.
                if (m_currentPiece) m_currentPiece->removeFromParentAndCleanup(true);
                m_currentPiece = nullptr;
                newLine();
                continue;
            }
            placePiece(font, chars(text, lo, lo + 1).c_str());
            commitPiece();
            fits = lo + 1;
        } else if (!filled) {
            // Probes reuse one piece, so it shows the last probe's text; it is set back to the run
            // that fits before being committed.
            placePiece(font, chars(text, lo, fits).c_str());
            commitPiece();
        }
        newLine();
        lo = fits;
        if (lo >= hi) {
            updateSize();
            return 0;
        }
    }
}

CCNode* CGameLabelCustom::lineNode(int lineNo) {
    const auto it = m_lines.find(static_cast<unsigned>(lineNo));
    if (it != m_lines.end()) return it->second;
    CCNode* line = CCNode::create();
    CCPoint at(0, 0);
    if (!m_lines.empty()) {
        CCNode* last = m_lines.rbegin()->second;
        // A new line goes one height of the highest-numbered line below it, measured when the new
        // line is made.
        at = CCPoint(0, last->getPositionY() - last->getContentSize().height);
    }
    line->setPosition(at);
    line->setContentSize(CCSize(0, 0));
    m_container->addChild(line);
    m_lines[static_cast<unsigned>(lineNo)] = line;
    return line;
}

int CGameLabelCustom::placePiece(const FontInfo& font, const char* text) {
    if (!text || !*text) {
        commitPiece();
        return 0;
    }
    CCNode* line = lineNode(m_layout.lineNo);
    const CCPoint p(m_layout.lineX + font.pos.x, font.pos.y);
    if (m_currentPiece) {
        // A piece left uncommitted by a probe only gets new text; the font is not applied to it
        // again.
        setPieceText(m_currentPiece, text);
    } else {
        CCNode* piece = nullptr;
        // Type 1 makes a TrueType label in the font's box, centred and top-aligned; type 2 makes a
        // bitmap-font label that takes fontName as its font file; any other type makes nothing.
        if (font.type == 1) {
            CCLabelTTF* label = CCLabelTTF::create(text, font.fontName, font.fontSize, font.dimensions,
                                                   kCCTextAlignmentCenter, kCCVerticalTextAlignmentTop);
            if (label) label->setColor(font.color);
            piece = label;
        } else if (font.type == 2) {
            CCLabelBMFont* label = CCLabelBMFont::create(text, font.fontName);
            if (label) label->setColor(font.color);
            piece = label;
        }
        if (piece) {
            piece->setPosition(p);
            piece->setAnchorPoint(font.anchor);
            line->addChild(piece);
            m_currentPiece = piece;
        }
        if (font.id >= 0) m_labelsById[static_cast<unsigned>(font.id)] = piece;
    }
    if (m_layout.maxWidth > 0 && m_currentPiece) {
        m_currentPiece->setPosition(p);
        const CCSize size = m_currentPiece->getContentSize();
        if (m_layout.lineX + size.width > m_layout.maxWidth) return 1;
        // One piece height is kept as margin: with maxWidth 300 and lineX 100, a 170 x 24 piece
        // ends at 270 < 276 and returns -1, while one 180 wide ends at 280 and is committed as
        // filling.
        if (m_layout.lineX + size.width < m_layout.maxWidth - size.height) return -1;
        commitPiece();
        return 0;
    }
    // Without a width limit every piece commits at once and nothing wraps; with a limit but no
    // piece, -1 comes back with nothing committed.
    if (m_layout.maxWidth <= 0) commitPiece();
    return -1;
}

void CGameLabelCustom::commitPiece() {
    if (m_currentPiece) {
        const CCSize size = m_currentPiece->getContentSize();
        m_layout.lineX += size.width;
        CCNode* line = lineNode(m_layout.lineNo);
        line->setContentSize(CCSize(m_layout.lineX, std::max(line->getContentSize().height, size.height)));
        layoutLines();
    }
    m_currentPiece = nullptr;
}

void CGameLabelCustom::newLine() {
    m_layout.lineNo += 1;
    m_layout.lineX = 0;
    lineNode(m_layout.lineNo);
}

void CGameLabelCustom::updateSize() {
    if (m_lines.size() == 1) {
        setContentSize(m_lines.begin()->second->getContentSize());
    } else {
        float height = 0;
        for (const auto& [no, line] : m_lines) height += line->getContentSize().height;
        // Several lines report maxWidth as width, whatever their pieces measure.
        setContentSize(CCSize(static_cast<float>(m_layout.maxWidth), height));
    }
    layoutLines();
}

void CGameLabelCustom::layoutLines() {
    if (!m_container) return;
    const float first = m_lines.empty() ? 0 : m_lines.begin()->second->getContentSize().height;
    m_container->setPosition(CCPoint(0, getContentSize().height - first));
}

void CGameLabelCustom::clear() {
    removeAllChildrenWithCleanup(true);
    m_container = nullptr;
    m_currentPiece = nullptr;
    m_lines.clear();
    m_labelsById.clear();
    // maxWidth and the default font are kept; line numbers restart at 1.
    m_layout.init();
    m_container = CCNode::create();
    addChild(m_container);
}

// ---- CMzdyLabel ----

bool CMzdyLabel::init() {
    if (!CCNode::init()) return false;
    m_label = CGameLabel::create();
    m_label->setAnchorPoint(CCPoint(0, 0));
    m_label->setPosition(CCPoint(1, 0));
    m_defaultColor = ccc3(84, 158, 50);
    addChild(m_label);
    return true;
}

void CMzdyLabel::setDefaultColor(float red, float green, float blue) {
    // Fractions are dropped, and a value outside 0..255 wraps modulo 256 when narrowed.
    m_defaultColor = ccc3(static_cast<GLubyte>(static_cast<int>(red)), static_cast<GLubyte>(static_cast<int>(green)),
                         static_cast<GLubyte>(static_cast<int>(blue)));
}

void CMzdyLabel::appendSegment(const ccColor3B& color, const std::string& text, float fontSize) {
    // Empty runs, such as at a line start or between two markers, make no label.
    if (!text.empty()) m_label->addText(text.c_str(), m_fontName.c_str(), fontSize, &color);
}

void CMzdyLabel::setString(const char* text, const char* fontName, float fontSize) {
    m_label->clear();
    m_text = text ? text : "";
    m_fontName = fontName ? fontName : "";
    ccColor3B colour = m_defaultColor;
    bool coloured = false;
    std::string segment;
    for (std::size_t i = 0; i < m_text.size(); ++i) {
        const char c = m_text[i];
        // A backslash followed by n in the text breaks the line like a newline; the colour in
        // force carries on to the next line.
        const bool escapedBreak = c == '\\' && i + 1 < m_text.size() && m_text[i + 1] == 'n';
        if (c == '\n' || escapedBreak) {
            appendSegment(colour, segment, fontSize);
            m_label->newLine();
            segment.clear();
            if (escapedBreak) ++i;
        } else if (c == '$' && !coloured) {
            appendSegment(colour, segment, fontSize);
            segment.clear();
            unsigned r = 0, g = 0, b = 0;
            // Needs six characters after "$". The run counts as coloured even when they are not
            // hex, keeping the default colour, and up to six characters are skipped either way.
            // Example "a$FF0000red$b": "a" default, "red" red, "b" default.
            if (i + 6 < m_text.size() && std::sscanf(m_text.substr(i + 1, 6).c_str(), "%2X%2X%2X", &r, &g, &b) == 3)
                colour = ccc3(static_cast<GLubyte>(r), static_cast<GLubyte>(g), static_cast<GLubyte>(b));
            coloured = true;
            i += std::min<std::size_t>(6, m_text.size() - i - 1);
        } else if (c == '$') {
            appendSegment(colour, segment, fontSize);
            segment.clear();
            colour = m_defaultColor;
            coloured = false;
        } else {
            segment += c;
        }
    }
    appendSegment(colour, segment, fontSize);
}
