/*
 * Finds goods kinds in the kGoodsKinds table and builds the look of one goods entry. describeGoods
 * sends the card and item kinds to the store's template queries. Every other kind goes to
 * fixedGoods, which admits only a Fixed row whose uses mask holds the asking place. Anything left
 * yields a default GoodsDescription with known false.
 */
#include "data/GoodsKinds.h"

#include <iterator>

#include "data/GameInfo.h"

namespace velkor {

namespace {

// Sets known to true because each caller has already found a look. Card images go in file and
// sprite frames in frame, so callers pass "" for the one they lack.
GoodsDescription described(const char* name, const char* file, const char* frame, const char* description) {
    GoodsDescription look;
    look.known = true;
    look.name = name;
    look.file = file;
    look.frame = frame;
    look.description = description;
    return look;
}

}  // namespace

// Scans the table in order. A kind with no row, such as 13 or 0, gets null.
const GoodsKind* goodsKind(int kind) {
    for (const GoodsKind& row : kGoodsKinds)
        if (row.kind == kind) return &row;
    return nullptr;
}

const GoodsKind* fixedGoods(int kind, GoodsUse use) {
    const GoodsKind* row = goodsKind(kind);
    // The uses field is a bit mask. For example, merit's row holds only kGoodsResultGrid (8), so
    // fixedGoods(12, kGoodsRewardText) tests 2 & 8 = 0 and returns null.
    return row && row->lookup == GoodsDescriptionup::Fixed && (row->uses & use) ? row : nullptr;
}

const char* soulSuffix(int cardKind) { return cardKind == kGoodsGeneral ? "魂魄" : "碎片"; }

const char* priceName(int priceKind) {
    static constexpr int kPriceGoods[] = {kGoodsWarSoul, kGoodsEquipSoul, kGoodsGold,
                                          kGoodsSilver,  kGoodsPrestige,  kGoodsMerit};
    // Price kinds 1 to 6 index the array at priceKind - 1, so 3 gives kGoodsGold and "元宝". The
    // dereference below works only because every kind listed has a table row.
    if (priceKind < 1 || priceKind > static_cast<int>(std::size(kPriceGoods))) return "";
    return goodsKind(kPriceGoods[priceKind - 1])->name;
}

GoodsDescription describeGoods(int kind, int tid, int star, int level, GoodsUse use) {
    // Only the card and item kinds ask the store.
    auto store = [] { return GameInfo::getInstance(); };
    // A soul (5) falls to default, and its Soul row is not Fixed, so it comes back unknown.
    switch (kind) {
        case kGoodsGeneral: {
            GeneralCardEx card;
            store()->getGeneralCardInfo(card, tid, star, level, 0);
            return described(card.name, card.general_small_image, "", card.general_introduce);
        }
        case kGoodsEquip: {
            EquipCardEx card;
            store()->getEquipCardInfoByTid(card, tid, star);
            GoodsDescription look = described(card.name, card.small_image, "", card.introduce);
            // An equipment card belongs to a set whenever its suittid is non-zero.
            look.suit = card.suittid != 0;
            return look;
        }
        case kGoodsSkill: {
            SkillCardEx card;
            store()->getSkillCardInfoByTid(card, tid);
            return described(card.name, card.small_image, "", card.introduce);
        }
        case kGoodsFormation: {
            FormationCardEx card;
            store()->getFormationCardInfoByTid(card, tid);
            return described(card.name, card.small_image, "", card.introduce);
        }
        case kGoodsItem: {
            ToolInfo item;
            store()->getToolInfoByTid(item, tid);
            return described(item.tool_name, "", item.tool_image, item.tool_introduce);
        }
        default: break;
    }
    if (const GoodsKind* fixed = fixedGoods(kind, use))
        return described(fixed->name, "", fixed->frame, fixed->description);
    return GoodsDescription{};
}

}  // namespace velkor
