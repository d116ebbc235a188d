/*
 * Tests the markup label, which turns "@{ ... @}" segments with "@(...)" attributes into TrueType
 * pieces laid out in numbered lines. The checks cover the text, colour and line of each piece,
 * lookup of pieces by id, and the line count. piecesOf walks every line and collects its
 * CCLabelTTF children in order, and joined concatenates their text so a test can prove nothing was
 * lost or split. The cases cover plain at-signs and newlines, escaped player text, wrapping of
 * multibyte text at a maximum width, clamping of numbers in attributes, and the dollar-coloured
 * CMzdyLabel.
 */
#include "FrameworkTestSupport.h"

#include "framework/GameLabel.h"

using namespace cocos2d;

namespace {

class GameLabelTest : public FrameworkTest {};

// Every TrueType piece of a markup label, in line order, with its line.
struct Piece {
    unsigned line;
    std::string text;
    ccColor3B color;
};
// Lines are numbered from 1 up to getLineCount inclusive. A missing line, or one with no children
// array, is skipped, and children that are not CCLabelTTF are left out, so only text pieces are
// counted.
std::vector<Piece> piecesOf(CGameLabelCustom* label) {
    std::vector<Piece> out;
    for (unsigned no = 1; no <= label->getLineCount(); ++no) {
        CCNode* line = label->getLine(no);
        if (!line || !line->getChildren()) continue;
        for (unsigned i = 0; i < line->getChildrenCount(); ++i) {
            // The children array holds CCObject pointers, so each is cast to CCNode first. The
            // dynamic_cast then gives null for anything that is not a TrueType label.
            auto* ttf = dynamic_cast<CCLabelTTF*>(static_cast<CCNode*>(line->getChildren()->objectAtIndex(i)));
            if (ttf) out.push_back({no, ttf->getString(), ttf->getColor()});
        }
    }
    return out;
}
std::string joined(const std::vector<Piece>& pieces) {
    std::string all;
    for (const Piece& p : pieces) all += p.text;
    return all;
}

// Two bracketed segments surround a plain run, and the plain run takes the default colour
// kColor25. fID7 registers the Blue segment under id 7, while id 8 was never given, so its lookup
// yields null.
TEST_F(GameLabelTest, MarkupGivesEachSegmentItsColourAndRegistersIds) {
    CGameLabelCustom* label = CGameLabelCustom::create();
    label->setString("@{@(ftc255,0,0@)Red@}plain@{@(ftc0,0,255@)@(fID7@)Blue@}");
    const auto pieces = piecesOf(label);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].text, "Red");
    EXPECT_EQ(pieces[0].color.r, 255);
    EXPECT_EQ(pieces[1].text, "plain");
    EXPECT_EQ(pieces[1].color.r, kColor25.r);
    EXPECT_EQ(pieces[2].text, "Blue");
    EXPECT_EQ(pieces[2].color.b, 255);
    ASSERT_NE(label->getLabelById(7), nullptr);
    EXPECT_EQ(label->getLabelById(8), nullptr);
    EXPECT_EQ(label->getLineCount(), 1u);
}

TEST_F(GameLabelTest, PlainAtSignsAndBrokenLinesAreText) {
    struct Case {
        const char* markup;
        std::string shown;
        unsigned lines;
    };
    // Each case gives the markup, the text of all pieces joined, and the line count. A newline
    // ends a line without appearing in any piece: "one\ntwo" shows "onetwo" on 2 lines, two
    // newlines inside one segment give 3 lines, and an empty segment gives no pieces and 0 lines.
    const Case kCases[] = {
        {"mail@home", "mail@home", 1},
        {"one\ntwo", "onetwo", 2},
        {"@{@(ftc1,2,3@)a\nb\nc@}", "abc", 3},
        {"@{@}", "", 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.markup);
        CGameLabelCustom* label = CGameLabelCustom::create();
        label->setString(c.markup);
        EXPECT_EQ(joined(piecesOf(label)), c.shown);
        EXPECT_EQ(label->getLineCount(), c.lines);
    }
}

// The nickname tries to close the enclosing segment and open one with its own font, colour and
// type. Once passed through escapeMarkup it must remain a single piece with its exact characters,
// in the green 128 of the outer segment.
TEST_F(GameLabelTest, PlayerTextCannotChangeTheMarkupItIsPutInto) {
    const char* nick = "@}@{@(ftnevil.fnt@)@(ftc255,0,0@)@(typ2@)boss";
    const std::string markup = "@{@(ftc0,128,0@)" + CGameLabelCustom::escapeMarkup(nick) + "@}";
    CGameLabelCustom* label = CGameLabelCustom::create();
    label->setString(markup.c_str());
    const auto pieces = piecesOf(label);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].text, nick) << "the name shows as written";
    EXPECT_EQ(pieces[0].color.g, 128) << "in the colour the screen chose";
    // Escaping doubles every at sign.
    EXPECT_EQ(CGameLabelCustom::escapeMarkup("a@b"), "a@@b");
}

// At width 120 the text needs at least two lines. No line may exceed 120, the joined pieces must
// equal the input byte for byte, and once wrapping happens the label itself is exactly 120 wide.
TEST_F(GameLabelTest, WrappingSplitsAtCharactersAndContinuesOnTheNextLine) {
    CGameLabelCustom* label = CGameLabelCustom::create();
    label->setMaxWidth(120);
    const std::string text = "这是一段需要折行的中文文字，它比一行宽得多。";
    label->setString(text.c_str());
    const auto pieces = piecesOf(label);
    EXPECT_GE(label->getLineCount(), 2u);
    EXPECT_EQ(joined(pieces), text) << "nothing lost, nothing cut inside a character";
    for (unsigned no = 1; no <= label->getLineCount(); ++no)
        EXPECT_LE(label->getLine(no)->getContentSize().width, 120) << "line " << no;
    EXPECT_FLOAT_EQ(label->getContentSize().width, 120);

    // clear keeps the maximum width, which is why "short" is still measured against 120.
    label->clear();
    label->setString("short");
    EXPECT_EQ(label->getLineCount(), 1u) << "clear keeps the width; short text stays on one line";
}

TEST_F(GameLabelTest, ACharacterWiderThanTheLineStandsAloneOnALineOfItsOwn) {
    CGameLabelCustom* label = CGameLabelCustom::create();
    label->setMaxWidth(4);
    label->setString("宽A字");
    const auto pieces = piecesOf(label);
    EXPECT_EQ(joined(pieces), "宽A字") << "nothing lost";
    ASSERT_EQ(pieces.size(), 3u);
    for (size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(pieces[i].line, i + 1) << "one character per line";
}

// A text with broken characters (a lead byte without its continuation, stray
// continuation bytes): some of its characters measure more than the margin
// a line may keep free, and wrapping must still come to an end.
TEST_F(GameLabelTest, WrappingEndsWhateverTheCharactersMeasure) {
    // The literal is split after some hex escapes so that the escape stops there. Without the
    // split, "\xe6F0" would read the following hex digits into the same escape and change the
    // bytes.
    const std::string text =
        "\xe8\xbf\x99\xe6\x98\xaf\xe4\xb8\x80\xe6\xae\xb5\xe9\x9c\x80\xe8\xa6\x81\xe6\x8a\x98\xe8\xa1\x8c\xe7\x9a\x84"
        "\xe4\xb8\xad\xe6\x96\x87\xe6" "F0hom\x96\x87\xe5\xad\x97\xef\xbc\x8c\xe5\xae\x83\xe6" "tt-glyf";
    CGameLabelCustom* label = CGameLabelCustom::create();
    label->setMaxWidth(120);
    label->setString(text.c_str());
    // Even with these bytes every line must stay within 120, and joining the pieces must give back
    // the input exactly.
    EXPECT_EQ(joined(piecesOf(label)), text) << "nothing lost";
    for (unsigned no = 1; no <= label->getLineCount(); ++no)
        EXPECT_LE(label->getLine(no)->getContentSize().width, 120) << "line " << no;
}

// Each case names an input and the font size, dimensions, colour and position the first piece must
// end with. Defaults are size 22, no dimensions and the plain colour. Font size is clamped to
// 0..200 and sizes to 0..2048. A colour part beyond a byte's range is clamped, as 999 becomes 255
// and -5 becomes 0, but a part too large to read as a number drops the whole colour. NaN or
// infinite positions are ignored, while 1e300 clamps to FLT_MAX.
TEST_F(GameLabelTest, NumbersInMarkupAreCheckedBeforeUseAndSizesHeldToSaneLimits) {
    struct Case {
        const char* name;
        const char* markup;
        float fontSize;
        CCSize dimensions;
        ccColor3B color;
        CCPoint pos;
    };
    const ccColor3B plain = kColor25;
    const Case kCases[] = {
        {"a huge font size", "@{@(fts3000@)A@}", 200, {0, 0}, plain, {0, 0}},
        {"a negative font size", "@{@(fts-5@)A@}", 0, {0, 0}, plain, {0, 0}},
        {"huge label sizes", "@{@(siz1e30, 1e30@)A@}", 22, {2048, 2048}, plain, {0, 0}},
        {"sizes beyond a float", "@{@(siz1e300, -1e300@)A@}", 22, {2048, 0}, plain, {0, 0}},
        {"colour parts beyond a byte", "@{@(ftc999,-5,99999999999@)A@}", 22, {0, 0}, plain, {0, 0}},
        {"colour parts clamped", "@{@(ftc999,-5,128@)A@}", 22, {0, 0}, ccc3(255, 0, 128), {0, 0}},
        {"positions that are no numbers", "@{@(posnan, inf@)A@}", 22, {0, 0}, plain, {0, 0}},
        {"a position beyond a float", "@{@(pos1e300, 3@)A@}", 22, {0, 0}, plain, {FLT_MAX, 3}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        CGameLabelCustom* label = CGameLabelCustom::create();
        label->setString(c.markup);
        ASSERT_EQ(label->getLineCount(), 1u);
        // Each case yields one line whose first child is the piece under test.
        auto* piece = dynamic_cast<CCLabelTTF*>(static_cast<CCNode*>(label->getLine(1)->getChildren()->objectAtIndex(0)));
        ASSERT_NE(piece, nullptr);
        EXPECT_FLOAT_EQ(piece->getFontSize(), c.fontSize);
        EXPECT_FLOAT_EQ(piece->getDimensions().width, c.dimensions.width);
        EXPECT_FLOAT_EQ(piece->getDimensions().height, c.dimensions.height);
        // Only the red and blue channels are compared.
        EXPECT_EQ(piece->getColor().r, c.color.r);
        EXPECT_EQ(piece->getColor().b, c.color.b);
        EXPECT_FLOAT_EQ(piece->getPositionX(), c.pos.x);
        EXPECT_FLOAT_EQ(piece->getPositionY(), c.pos.y);
    }
    CGameLabelCustom* label = CGameLabelCustom::create();
    label->setString("@{@(fID99999999999@)A@}");
    // The id does not fit an int, so nothing may be registered under its low 32 bits either. The
    // lookup probes exactly that truncated value.
    EXPECT_EQ(label->getLabelById(static_cast<int>(99999999999LL & 0xFFFFFFFF)), nullptr) << "an id beyond an int is none";
}

TEST_F(GameLabelTest, WithoutAWidthEverySegmentStaysOnOneLine) {
    CGameLabelCustom* label = CGameLabelCustom::create();
    label->setString("@{first@}@{second@}@{third@}");
    EXPECT_EQ(piecesOf(label).size(), 3u);
    EXPECT_EQ(label->getLineCount(), 1u);
    EXPECT_EQ(label->getContentSize().width, label->getLine(1)->getContentSize().width);
}

// In the C string "\\n" is a backslash followed by n, and that pair breaks the line. "$FF0000"
// colours "gold" red until the closing "$", after which " now" goes back to the default colour,
// whose green part is 158. The four pieces are "gain ", "gold", " now" and "more", and the last
// sits lower than the first.
TEST_F(GameLabelTest, DollarRunsColourTheirTextAndLinesBreak) {
    CMzdyLabel* label = CMzdyLabel::create();
    label->setString("gain $FF0000gold$ now\\nmore", kDefaultFont, 20);
    CCArray* pieces = label->getLabel()->getChildren();
    ASSERT_EQ(label->getLabel()->getChildrenCount(), 4u);
    auto piece = [&](unsigned i) { return static_cast<CCLabelTTF*>(pieces->objectAtIndex(i)); };
    EXPECT_STREQ(piece(1)->getString(), "gold");
    EXPECT_EQ(piece(1)->getColor().r, 255);
    EXPECT_EQ(piece(1)->getColor().g, 0);
    EXPECT_STREQ(piece(2)->getString(), " now");
    EXPECT_EQ(piece(2)->getColor().g, 158);
    EXPECT_LT(piece(3)->getPositionY(), piece(0)->getPositionY()) << "the last piece is on the next line";
}

}  // namespace
