#ifndef VELKOR_ENGINE_PLACEHOLDERART_H
#define VELKOR_ENGINE_PLACEHOLDERART_H

#include <string>
#include <vector>

namespace cocos2d {

// What a missing image or sprite frame looks like: a box with an outline,
// a dark fill and the missing name written inside, so a screen without its
// art packs still shows where each piece goes and what it is.
//
// The box's size comes from the pattern table "placeholders.txt" in the
// resource root: lines "PATTERN WIDTH HEIGHT" (shell wildcards, first match
// wins, '#' starts a comment). A name no line matches, or a run without the
// table, gets kDefaultSide square.
class PlaceholderArt {
public:
    static constexpr int kDefaultSide = 32;
    static constexpr const char* kTableFile = "placeholders.txt";

    struct Pattern {
        std::string glob;
        int width = kDefaultSide, height = kDefaultSide;
    };
    struct Bitmap {
        int width = 0, height = 0;
        std::vector<unsigned char> rgba;  // rows top first, alpha premultiplied
    };

    // The table in the text above; lines that do not read are skipped.
    static std::vector<Pattern> parseTable(const std::string& text);
    // The table file found through the resource search paths (empty without it).
    static std::vector<Pattern> loadTable();

    explicit PlaceholderArt(std::vector<Pattern> table) : m_table(std::move(table)) {}

    // The size of the box for a name: the name without its folders is
    // matched against the table.
    void sizeFor(const std::string& name, int& width, int& height) const;
    // Whether a line of the table matches the name: art a screen is laid
    // out around, whose box stands in even where a missing file otherwise
    // gives nothing.
    bool lists(const std::string& name) const { return match(name) != nullptr; }
    // The box for a name, labelled with the name without its folders.
    Bitmap draw(const std::string& name) const;

private:
    // The first line matching the name without its folders; null for none.
    const Pattern* match(const std::string& name) const;

    std::vector<Pattern> m_table;
};

} // namespace cocos2d

#endif
