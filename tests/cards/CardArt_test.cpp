/*
 * Checks the card art helpers: which names count as plain relative picture names, that the script
 * loaders refuse other names and missing files, and that formatted text grows to fit its
 * arguments.
 */
#include "cards/CardArt.h"

#include "CardsTestSupport.h"
#include "CCSprite.h"

using namespace cocos2d;

namespace {

using cards_test::CardsTest;
using CardArtTest = CardsTest;

// Names with ".." inside a file name pass, but a ".." path segment, a leading slash, a backslash,
// an empty name or null are refused.
TEST(CardArt, OnlyPlainRelativeNamesArePictureNames) {
    struct Case {
        const char* name;
        bool plain;
    };
    const Case cases[] = {
        {"g1001_l.png", true},      {"cards/g1001_l.png", true}, {"a..b.png", true}, {"", false},
        {nullptr, false},           {"/etc/passwd", false},      {"../secret.png", false},
        {"cards/../../x.png", false}, {"cards\\x.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "(null)");
        EXPECT_EQ(velkor::isPlainImageName(c.name), c.plain);
    }
}

TEST_F(CardArtTest, AScriptPictureOutsideTheResourcesIsNeverOpened) {
    art.solidPng("inside.png", 4, 4, {1, 2, 3, 255});
    const std::string outside = art.path + "inside.png";
    EXPECT_NE(velkor::scriptImage("inside.png"), nullptr);
    // The file exists under the resource path, yet an absolute name to it is still refused.
    EXPECT_EQ(velkor::scriptImage(outside.c_str()), nullptr) << "an absolute name is refused even when the file exists";
    EXPECT_EQ(velkor::scriptImage("../inside.png"), nullptr);
    EXPECT_EQ(velkor::scriptFrame("../frame.png"), nullptr);
    EXPECT_EQ(velkor::scriptImage("missing.png"), nullptr) << "a missing file is no picture";
}

TEST(CardArt, FormattedTextsAreNeverCutShort) {
    // The largest int and its negation come to 22 characters, with no cut.
    const std::string big = velkor::formatted("%d/%d", 2147483647, -2147483647);
    EXPECT_EQ(big, "2147483647/-2147483647");
    EXPECT_EQ(velkor::formatted("%s", std::string(300, 'x').c_str()).size(), 300u);
}

}  // namespace
