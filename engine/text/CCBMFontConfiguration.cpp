/*
 * Parses the text form of a bitmap-font description into a font configuration and lays out text
 * with it. FntLine splits one line into its tag and key=value pairs. createWithText reads common,
 * page, char and kerning lines and then admits pages by id. layout wraps the text and turns each
 * known character into a positioned glyph. FNTConfigLoadFile caches configurations by full path;
 * its pointers stay valid until FNTConfigRemoveCache.
 */
#include "CCBMFontConfiguration.h"

#include "CCFileUtils.h"
#include "CCMacros.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace cocos2d {

namespace {

// The key=value pairs of one .fnt line after its tag.
class FntLine {
public:
    // The tag and all pairs are views into the line, so a FntLine must not outlive the text it was
    // built from. For example, the line char id=65 x=2 gives the tag char and the pairs (id, 65)
    // and (x, 2).
    explicit FntLine(std::string_view line) {
        size_t pos = line.find_first_of(" \t");
        m_tag = line.substr(0, pos);
        while (pos != std::string_view::npos && pos < line.size()) {
            pos = line.find_first_not_of(" \t\r", pos);
            if (pos == std::string_view::npos) break;
            size_t eq = line.find('=', pos);
            // A token with no '=' ends parsing for the rest of the line.
            if (eq == std::string_view::npos) break;
            std::string_view key = line.substr(pos, eq - pos);
            size_t vstart = eq + 1, vend;
            if (vstart < line.size() && line[vstart] == '"') {
                ++vstart;
                vend = line.find('"', vstart);
                if (vend == std::string_view::npos) vend = line.size();
                // With no closing quote, pos becomes size + 1, and the loop test then stops the
                // parse.
                pos = vend + 1;
            } else {
                vend = line.find_first_of(" \t\r", vstart);
                if (vend == std::string_view::npos) vend = line.size();
                pos = vend;
            }
            m_values.emplace_back(key, line.substr(vstart, vend - vstart));
        }
    }
    std::string_view tag() const { return m_tag; }
    bool has(std::string_view key) const { return find(key) != nullptr; }
    std::string_view text(std::string_view key) const {
        const std::string_view* v = find(key);
        return v ? *v : std::string_view();
    }
    int number(std::string_view key) const {
        std::string_view v = text(key);
        int n = 0;
        // A missing or non-numeric value leaves the result at 0; a value like 12px gives 12.
        std::from_chars(v.data(), v.data() + v.size(), n);
        return n;
    }

private:
    const std::string_view* find(std::string_view key) const {
        // With duplicate keys, the first one wins.
        for (const auto& [k, v] : m_values)
            if (k == key) return &v;
        return nullptr;
    }
    std::string_view m_tag;
    std::vector<std::pair<std::string_view, std::string_view>> m_values;
};

std::map<std::string, std::unique_ptr<CCBMFontConfiguration>>& cache() {
    static std::map<std::string, std::unique_ptr<CCBMFontConfiguration>> c;
    return c;
}

} // namespace

std::unique_ptr<CCBMFontConfiguration> CCBMFontConfiguration::createWithText(std::string_view text,
                                                                             const std::string& folder) {
    auto config = std::make_unique<CCBMFontConfiguration>();
    bool haveCommon = false;
    int declaredPages = 0;
    std::vector<std::pair<int, std::string>> pages;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        FntLine line(text.substr(start, end - start));
        // A '\r' left before the newline is treated as whitespace by FntLine.
        start = end + 1;
        if (line.tag() == "common") {
            config->m_commonHeight = line.number("lineHeight");
            declaredPages = line.number("pages");
            haveCommon = true;
        } else if (line.tag() == "page") {
            pages.emplace_back(line.number("id"), folder + std::string(line.text("file")));
        } else if (line.tag() == "char" && line.has("id")) {
            ccBMFontDef def;
            def.charID = static_cast<unsigned int>(line.number("id"));
            def.rect = CCRect(line.number("x"), line.number("y"), line.number("width"), line.number("height"));
            def.xOffset = static_cast<short>(line.number("xoffset"));
            def.yOffset = static_cast<short>(line.number("yoffset"));
            def.xAdvance = static_cast<short>(line.number("xadvance"));
            def.page = line.number("page");
            // A repeated character id replaces the earlier definition, and repeated kerning pairs
            // do the same.
            config->m_defs[def.charID] = def;
        } else if (line.tag() == "kerning") {
            config->m_kernings[{static_cast<unsigned int>(line.number("first")),
                               static_cast<unsigned int>(line.number("second"))}] = line.number("amount");
        }
    }
    // Fonts arrive in downloaded packages: a page id is taken only below the
    // declared count, and no file can declare more pages than it lists, so
    // the page list never outgrows the file.
    const int limit = std::min(declaredPages, static_cast<int>(pages.size()));
    // Pages are admitted only with 0 <= id < limit. For example, with 2 declared and ids 0, 1 and
    // 5 listed, the limit is 2 and page 5 is refused. With 4 declared and only id 3 listed, the
    // limit is 1 and page 3 is refused.
    for (auto& [id, file] : pages) {
        if (id < 0 || id >= limit) {
            CCLog("CCBMFontConfiguration: page id %d refused: %d pages declared, %d listed", id, declaredPages,
                  static_cast<int>(pages.size()));
            continue;
        }
        // Gaps below the id are left default-constructed, and a repeated id replaces the earlier
        // file.
        if (config->m_pages.size() <= static_cast<size_t>(id)) config->m_pages.resize(static_cast<size_t>(id) + 1);
        config->m_pages[static_cast<size_t>(id)] = std::move(file);
    }
    // A font needs a common line and at least one admitted page.
    if (!haveCommon || config->m_pages.empty()) return nullptr;
    return config;
}

const ccBMFontDef* CCBMFontConfiguration::definition(unsigned int charID) const {
    auto it = m_defs.find(charID);
    // The pointer refers into m_defs and lasts as long as this configuration.
    return it == m_defs.end() ? nullptr : &it->second;
}

int CCBMFontConfiguration::kerning(unsigned int first, unsigned int second) const {
    auto it = m_kernings.find({first, second});
    return it == m_kernings.end() ? 0 : it->second;
}

CCBMFontConfiguration::Layout CCBMFontConfiguration::layout(std::string_view text, float width,
                                                            CCTextAlignment align) const {
    // Pen walk over one line: calls place(def, x) for each known character
    // and returns the line's width: the pen position after the last advance,
    // widened when the last glyph's image is wider than its advance.
    auto walk = [this](std::string_view line, auto&& place) {
        float pen = 0, right = 0;
        unsigned int prev = 0;
        for (size_t pos = 0; pos < line.size();) {
            unsigned int cp = utf8::next(line, pos);
            const ccBMFontDef* def = definition(cp);
            // Unknown code points are skipped without resetting prev, so kerning joins the
            // characters on either side of them.
            if (!def) continue;
            pen += kerning(prev, cp);
            place(*def, pen);
            right = pen + std::max<float>(def->xAdvance, def->xOffset + def->rect.size.width);
            pen += def->xAdvance;
            prev = cp;
        }
        return std::max(pen, right);
    };
    auto measure = [&walk](std::string_view s) { return walk(s, [](const ccBMFontDef&, float) {}); };

    Layout out;
    std::vector<std::string> lines = wrapText(text, width, measure);
    std::vector<float> widths;
    for (const auto& l : lines) widths.push_back(measure(l));
    // A width of 0 or less means the block is as wide as its widest line.
    float blockWidth = width > 0 ? width : (widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end()));
    out.size = CCSize(blockWidth, static_cast<float>(m_commonHeight * lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) {
        float shift = align == kCCTextAlignmentLeft     ? 0
                      : align == kCCTextAlignmentCenter ? (blockWidth - widths[i]) / 2
                                                        : blockWidth - widths[i];
        float lineTop = out.size.height - static_cast<float>(m_commonHeight * i);
        walk(lines[i], [&](const ccBMFontDef& def, float pen) {
            Glyph g;
            g.def = &def;
            g.line = static_cast<int>(i);
            g.origin = CCPoint(shift + pen + def.xOffset, lineTop - def.yOffset - def.rect.size.height);
            out.glyphs.push_back(g);
        });
    }
    return out;
}

CCBMFontConfiguration* FNTConfigLoadFile(const char* fntFile) {
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    std::string path = files->fullPathForFilename(fntFile);
    auto& c = cache();
    auto it = c.find(path);
    // Returns the cached configuration, which the cache owns.
    if (it != c.end()) return it->second.get();
    std::string folder;
    // The folder keeps its trailing slash, so page file names resolve beside the .fnt file.
    if (size_t slash = path.find_last_of('/'); slash != std::string::npos) folder = path.substr(0, slash + 1);
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> data(path.empty() ? nullptr : files->getFileData(path.c_str(), "rb", &size));
    auto config = data ? CCBMFontConfiguration::createWithText(
                             std::string_view(reinterpret_cast<const char*>(data.get()), size), folder)
                       : nullptr;
    // Failures are not cached, so each later call tries the file again and logs again.
    if (!config) {
        std::fprintf(stderr, "CCBMFontConfiguration: cannot load bitmap font \"%s\"\n", path.c_str());
        return nullptr;
    }
    return c.emplace(path, std::move(config)).first->second.get();
}

// Invalidates every configuration pointer returned so far, along with the glyph definitions those
// configurations laid out.
void FNTConfigRemoveCache() { cache().clear(); }

} // namespace cocos2d
