/*
 * Builds placeholder bitmaps for missing art. loadTable reads the pattern text through
 * CCFileUtils, and parseTable turns it into glob, width and height rules that the constructor
 * stores. match tests the name's last path component against each glob in table order and returns
 * the first hit. sizeFor falls back to kDefaultSide when nothing matches. draw fills an outlined
 * box of that size and blends the rendered name over its inside.
 */
#include "PlaceholderArt.h"

#include <fnmatch.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "CCFileUtils.h"
#include "TextRasterizer.h"

namespace cocos2d {

namespace {

// Pixels are never wider than this, whatever a table line says.
constexpr int kMaxSide = 2048;
// Fill colour for the inside; kOutline colours the border, which is kOutlineWidth pixels thick on
// every side.
constexpr unsigned char kFill[4] = {38, 44, 58, 255};
constexpr unsigned char kOutline[4] = {150, 160, 190, 255};
constexpr int kOutlineWidth = 2;
// The label's point size, reduced in draw when the box is too short for it.
constexpr float kLabelSize = 12.f;

// Text after the last '/', or the whole name when there is none; backslashes are not split on.
std::string baseName(const std::string& name) {
    const size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

std::vector<PlaceholderArt::Pattern> PlaceholderArt::parseTable(const std::string& text) {
    std::vector<Pattern> table;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t hash = line.find('#');
        // The comment is cut before the fields are split, so a '#' anywhere ends that line's data.
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        Pattern p;
        std::string rest;
        // Exactly three fields must read. A missing or non-numeric size fails extraction, and a
        // fourth token also skips the line.
        if (!(fields >> p.glob >> p.width >> p.height) || (fields >> rest)) continue;
        // Sizes outside 1..kMaxSide skip the line instead of being clamped.
        if (p.width <= 0 || p.height <= 0 || p.width > kMaxSide || p.height > kMaxSide) continue;
        table.push_back(std::move(p));
    }
    return table;
}

std::vector<PlaceholderArt::Pattern> PlaceholderArt::loadTable() {
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    const std::string path = files->fullPathForFilename(kTableFile);
    if (!files->isFileExist(path)) return {};
    unsigned long size = 0;
    // Owns the read buffer, so every return path below frees it with delete[].
    std::unique_ptr<unsigned char[]> data(files->getFileData(path.c_str(), "rb", &size));
    if (!data) return {};
    // The length comes from size, not a terminator, so the buffer need not end in zero.
    return parseTable(std::string(reinterpret_cast<const char*>(data.get()), size));
}

const PlaceholderArt::Pattern* PlaceholderArt::match(const std::string& name) const {
    const std::string base = baseName(name);
    for (const Pattern& p : m_table)
        if (fnmatch(p.glob.c_str(), base.c_str(), 0) == 0) return &p;
    return nullptr;
}

void PlaceholderArt::sizeFor(const std::string& name, int& width, int& height) const {
    const Pattern* p = match(name);
    width = p ? p->width : kDefaultSide;
    height = p ? p->height : kDefaultSide;
}

PlaceholderArt::Bitmap PlaceholderArt::draw(const std::string& name) const {
    Bitmap box;
    sizeFor(name, box.width, box.height);
    box.rgba.resize(static_cast<size_t>(box.width) * box.height * 4);
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x) {
            const bool edge = x < kOutlineWidth || y < kOutlineWidth || x >= box.width - kOutlineWidth ||
                              y >= box.height - kOutlineWidth;
            // A pixel within kOutlineWidth of any edge takes the outline colour; all others take
            // the fill.
            std::copy_n(edge ? kOutline : kFill, 4, &box.rgba[(static_cast<size_t>(y) * box.width + x) * 4]);
        }

    // The name, wrapped and centred inside the outline; what does not fit is cut.
    const int inner = 2 * kOutlineWidth + 2;
    const std::string label = baseName(name);
    if (label.empty() || box.width <= inner || box.height <= inner) return box;
    // For a 10-pixel-high box the size is min(12, 10-6) = 4.
    TextRasterizer text("Arial", std::min(kLabelSize, static_cast<float>(box.height - inner)));
    // Without a usable font the box is returned unlabelled.
    if (!text.valid()) return box;
    const TextRasterizer::Bitmap glyphs = text.render(label, box.width - inner, box.height - inner,
                                                      kCCTextAlignmentCenter, kCCVerticalTextAlignmentCenter);
    // Centres the rendered text. If it is larger than the box the offsets go negative, and the
    // check below drops the pixels that fall outside.
    const int left = (box.width - glyphs.width) / 2, top = (box.height - glyphs.height) / 2;
    for (int y = 0; y < glyphs.height; ++y)
        for (int x = 0; x < glyphs.width; ++x) {
            const int bx = left + x, by = top + y;
            // Glyph pixels landing on the outline or outside the box are skipped.
            if (bx < kOutlineWidth || by < kOutlineWidth || bx >= box.width - kOutlineWidth ||
                by >= box.height - kOutlineWidth)
                continue;
            const unsigned a = glyphs.rgba[(static_cast<size_t>(y) * glyphs.width + x) * 4 + 3];
            unsigned char* p = &box.rgba[(static_cast<size_t>(by) * box.width + bx) * 4];
            // Blends white over the box by the glyph's alpha: alpha 255 gives white, alpha 0 keeps
            // the fill, and the box's own alpha stays 255.
            for (int c = 0; c < 3; ++c) p[c] = static_cast<unsigned char>((p[c] * (255 - a) + 255 * a) / 255);
        }
    return box;
}

} // namespace cocos2d
