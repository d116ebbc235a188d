/*
 * Checks resolveBroadMessage, which turns a broadcast text with markers into display text, using a
 * lookup for card names. The cases show the rules: #n# with n up to nine becomes a Chinese numeral
 * and sets the kind for the next card, and %…% holds GBK text converted to UTF-8. @id@ names a
 * card from its id and the last kind read, while dollar signs pass through unchanged.
 */
#include <gtest/gtest.h>

#include "main/BroadMessage.h"
#include "tcpengine/CodeConvert.h"

namespace {

// Names of cards 1001 (kind 3), 77 and 0 (kind 0); every other card is unknown.
std::string lookup(int16_t id, int8_t kind) {
    if (id == 1001 && kind == 3) return "关羽";
    if (id == 77 && kind == 0) return "宝刀";
    if (id == 0 && kind == 0) return "无名";
    return {};
}

TEST(BroadMessage, MarkersResolveToNumeralsConvertedTextsAndCardNames) {
    // The name is converted to GBK first, because the text between % markers is expected in that
    // encoding.
    const std::string gbkName = utf8ToGbk("张三");
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"a numeral", "第#5#名", "第五名"},
        {"a number above nine only sets the kind", "x#12#y", "xy"},
        {"name, numeral and card in order", "%" + gbkName + "%获得#3#星@1001@！", "张三获得三星关羽！"},
        {"a card of the kind read before", "@77@", "宝刀"},
        {"an unknown card has no name", "得到@9@了", "得到了"},
        {"an id that is no number reads as 0", "@x@", "无名"},
        {"a text opening with #4# keeps the ids as text", "#4#@1001@", "四1001"},
        {"an unmatched marker swallows the rest", "前@1001后", "前"},
        {"a number that does not read repeats the last numeral", "#2##x#", "二二"},
        {"dollar signs pass through for the ticker", "$红$字", "$红$字"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(velkor::resolveBroadMessage(c.text, lookup), c.shown);
    }
}

}  // namespace
