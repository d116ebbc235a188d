#ifndef VELKOR_DATA_GOODSKINDS_H
#define VELKOR_DATA_GOODSKINDS_H

// The goods kinds of a reward, an offer or a lost item, and what each looks
// up: the card and item kinds read the store's tables, a soul names the card
// it makes, the other kinds have a fixed name, picture and description. Each
// place that shows goods knows its own set of the fixed kinds; the table says
// which place shows which.

#include <cstdint>
#include <string>

namespace velkor {

enum GoodsKindId : int {
    kGoodsNothing = 0,
    kGoodsGeneral = 1,
    kGoodsEquip = 2,
    kGoodsSkill = 3,
    kGoodsFormation = 4,
    kGoodsSoul = 5,  // soul or fragment of the card whose template id is the owner's
    kGoodsItem = 6,
    kGoodsSilver = 7,
    kGoodsGold = 8,
    kGoodsWarSoul = 9,
    kGoodsPrestige = 10,
    kGoodsEquipSoul = 11,
    kGoodsMerit = 12,
    kGoodsExpSoul = 14,
    kGoodsStamina = 50,
    kGoodsEnergy = 51,
    kGoodsVipLevel = 52,
    kGoodsLevel = 53,
    kGoodsExp = 54,
};

// The places that show a fixed kind.
enum GoodsUse : uint8_t {
    kGoodsNamed = 1,       // the goods name of the store, the goods icons and item sheets
    kGoodsRewardText = 2,  // the reward notices
    kGoodsRewardIcon = 4,  // the reward icons
    kGoodsResultGrid = 8,  // the grid of a battle's spoils
};

enum class GoodsDescriptionup : uint8_t { Card, Soul, Item, Fixed };

struct GoodsKind {
    int kind;
    GoodsDescriptionup lookup;
    const char* name = "";         // a fixed kind's word
    const char* frame = "";        // a fixed kind's picture, a sprite frame
    const char* description = "";  // a fixed kind's text on its item sheet
    uint8_t uses = 0;              // the places that show a fixed kind
};

// clang-format off
constexpr GoodsKind kGoodsKinds[] = {
    {kGoodsGeneral,   GoodsDescriptionup::Card},
    {kGoodsEquip,     GoodsDescriptionup::Card},
    {kGoodsSkill,     GoodsDescriptionup::Card},
    {kGoodsFormation, GoodsDescriptionup::Card},
    {kGoodsSoul,      GoodsDescriptionup::Soul},
    {kGoodsItem,      GoodsDescriptionup::Item},
    {kGoodsSilver,    GoodsDescriptionup::Fixed, "银两", "UI_button_dllb003.png", "汉朝通用的银质钱币，可用于强化武将、强化装备。",
     kGoodsNamed | kGoodsRewardText | kGoodsRewardIcon | kGoodsResultGrid},
    {kGoodsGold,      GoodsDescriptionup::Fixed, "元宝", "UI_button_dllb004.png", "汉朝通用的金质钱币，可用于招募武将、打造装备。",
     kGoodsNamed | kGoodsRewardText | kGoodsRewardIcon | kGoodsResultGrid},
    {kGoodsWarSoul,   GoodsDescriptionup::Fixed, "战魂", "S_S_0023.png", "", kGoodsNamed | kGoodsRewardIcon | kGoodsResultGrid},
    {kGoodsPrestige,  GoodsDescriptionup::Fixed, "声望", "S_S_0024.png", "", kGoodsNamed | kGoodsRewardText | kGoodsResultGrid},
    {kGoodsEquipSoul, GoodsDescriptionup::Fixed, "器魂", "S_S_0028.png", "", kGoodsNamed | kGoodsRewardIcon | kGoodsResultGrid},
    {kGoodsMerit,     GoodsDescriptionup::Fixed, "功勋", "UI_button_new_sdxx0028.png", "", kGoodsResultGrid},
    {kGoodsExpSoul,   GoodsDescriptionup::Fixed, "经验魂", "S_S_0027.png", "", kGoodsResultGrid},
    {kGoodsStamina,   GoodsDescriptionup::Fixed, "体力", "", "", kGoodsRewardText},
    {kGoodsEnergy,    GoodsDescriptionup::Fixed, "精力", "", "", kGoodsRewardText},
    {kGoodsVipLevel,  GoodsDescriptionup::Fixed, "提升 vip 等级", "", "", kGoodsRewardText},
    {kGoodsLevel,     GoodsDescriptionup::Fixed, "提升等级", "", "", kGoodsRewardText},
    {kGoodsExp,       GoodsDescriptionup::Fixed, "经验", "", "", kGoodsRewardText},
};
// clang-format on

// The row of a kind; null for a kind not in the table.
const GoodsKind* goodsKind(int kind);
// The row of a fixed kind the place shows; null for any other kind.
const GoodsKind* fixedGoods(int kind, GoodsUse use);

// What a soul adds to the name of the card it makes: "魂魄" for a general,
// "碎片" for any other card.
const char* soulSuffix(int cardKind);

// The currency a price is paid in, by price kind (1 war soul, 2 equipment
// soul, 3 gold, 4 silver, 5 prestige, 6 merit); empty for any other.
const char* priceName(int priceKind);

// What goods of a card, item or fixed kind look like.
struct GoodsDescription {
    bool known = false;        // the kind has a look at the place asked for
    std::string name;
    std::string file;          // a card's picture, an image file
    std::string frame;         // an item's or a fixed kind's picture, a sprite frame
    std::string description;
    bool suit = false;         // equipment that belongs to a set
};

// The look of template tid of a card (1-4) or item (6) kind from the store's
// tables (a general of the given star and level), or of a fixed kind the
// place shows. A soul (5) is not resolved here: each place shows it its own
// way and asks again for the card's kind.
GoodsDescription describeGoods(int kind, int tid, int star, int level, GoodsUse use);

}  // namespace velkor

#endif
