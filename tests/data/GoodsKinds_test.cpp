#include <gtest/gtest.h>

#include <string>

#include "data/GoodsKinds.h"

namespace {

using velkor::describeGoods;

// The price kinds are a vocabulary of their own that lands on goods kinds.
TEST(GoodsKinds, PriceKindsNameTheirCurrencies) {
    struct Case {
        int priceKind;
        const char* name;
    };
    const Case cases[] = {{0, ""},     {1, "战魂"}, {2, "器魂"}, {3, "元宝"}, {4, "银两"},
                          {5, "声望"}, {6, "功勋"}, {7, ""},     {-1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.priceKind);
        EXPECT_STREQ(velkor::priceName(c.priceKind), c.name);
    }
}

// A fixed kind has a look only where it is shown; kinds outside the table
// have none anywhere.
TEST(GoodsKinds, FixedKindsLookOnlyWhereTheyAreShown) {
    struct Case {
        int kind;
        velkor::GoodsUse use;
        const char* name;  // null: no look
        const char* frame;
    };
    const Case cases[] = {
        {velkor::kGoodsGold, velkor::kGoodsNamed, "元宝", "UI_button_dllb004.png"},
        {velkor::kGoodsPrestige, velkor::kGoodsRewardIcon, nullptr, nullptr},
        {velkor::kGoodsPrestige, velkor::kGoodsResultGrid, "声望", "S_S_0024.png"},
        {velkor::kGoodsMerit, velkor::kGoodsNamed, nullptr, nullptr},
        {velkor::kGoodsMerit, velkor::kGoodsResultGrid, "功勋", "UI_button_new_sdxx0028.png"},
        {velkor::kGoodsStamina, velkor::kGoodsRewardText, "体力", ""},
        {13, velkor::kGoodsResultGrid, nullptr, nullptr},
        {velkor::kGoodsSoul, velkor::kGoodsNamed, nullptr, nullptr},
        {velkor::kGoodsNothing, velkor::kGoodsNamed, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " at " + std::to_string(c.use));
        const velkor::GoodsDescription look = describeGoods(c.kind, 1, 1, 1, c.use);
        EXPECT_EQ(look.known, c.name != nullptr);
        EXPECT_EQ(look.name, c.name ? c.name : "");
        EXPECT_EQ(look.frame, c.frame ? c.frame : "");
        EXPECT_EQ(look.file, "");
    }
}

}  // namespace
