/*
 * Checks the rows that CToolInfo builds from a BATTLE_LOST entry. It covers the count caption when
 * giving against owning, the star colour of gift names, and souls drawn as the card they make with
 * a mark. It also covers kinds that draw nothing or an information box without taps, and a tap
 * that opens the entry's card through the scene. The fixture registers the frames the rows use,
 * and entry() fills only the fields the cases vary.
 */
#include "cards/ToolInfo.h"

#include "CCLabelBMFont.h"
#include "CCSprite.h"
#include "CCSpriteFrameCache.h"
#include "CardsTestSupport.h"
#include "cards/GeneralCardDlg.h"
#include "framework/TouchHelper.h"

using namespace cocos2d;
using cards_test::CardsTest;
using velkor::CToolInfo;

namespace {

// Kind, tid, star and owner are stored as int16_t and count as int. The owner defaults to 0 for
// entries that name no card.
velkor::BATTLE_LOST entry(int kind, int tid, int star, int count, int owner = 0) {
    velkor::BATTLE_LOST e;
    e.kind = static_cast<int16_t>(kind);
    e.tid = static_cast<int16_t>(tid);
    e.star = static_cast<int16_t>(star);
    e.count = count;
    e.ownerTid = static_cast<int16_t>(owner);
    return e;
}

class ToolInfoTest : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        addSolidFrame("UI_button_yqs006.png", 100, 100);
        addSolidFrame("UI_button_new_zdjs0017.png", 10, 10);
        addSolidFrame("UI_button_new_zdjs0016.png", 12, 12);
    }
    // The frame is looked up by name first, then any sprite under root that displays it is
    // searched for.
    static bool showsFrame(CCNode* root, const char* frame) {
        CCSpriteFrame* f = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame);
        return cards_test::findNode<CCSprite>(root, [f](CCSprite* s) { return s->isFrameDisplayed(f); }) != nullptr;
    }
};

TEST_F(ToolInfoTest, AGiftRowCountsWhatItGivesOrWhatThePlayerOwns) {
    const velkor::BATTLE_LOST potion = entry(6, 5001, 3, 0);
    struct Case {
        bool own;
        const char* caption;
        const char* count;
    };
    // The same entry, with count 0, shows 1 under the giving caption and the owned count 0 under
    // the owning caption.
    const Case cases[] = {{false, " 数量:", "1"}, {true, " 拥有数量:", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        CToolInfo* row = CToolInfo::create(&potion, c.own, 1);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(cards_test::hasText(row, c.caption));
        EXPECT_TRUE(cards_test::hasText(row, c.count));
        EXPECT_TRUE(cards_test::hasText(row, "Potion"));
    }
}

TEST_F(ToolInfoTest, GiftNamesOfTheGiftRangeTakeTheColourOfTheirStar) {
    struct Case {
        int tid, star;
        ccColor3B colour;
    };
    // Star s takes entry s - 1 of the gift colours; a star past 7 the last.
    const Case cases[] = {{12500, 5, {123, 30, 144}}, {12500, 6, {226, 8, 8}}, {12000, 0, {160, 160, 160}},
                          {13000, 9, {205, 111, 26}}};
    // The cases reach both ends of the tid range, 12000 and 13000, as well as star 0 and star 9.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tid) + "/" + std::to_string(c.star));
        const velkor::BATTLE_LOST gift = entry(6, c.tid, c.star, 1);
        CToolInfo* row = CToolInfo::create(&gift, false, 1);
        // The row is expected to hold one bitmap-font label, the name, so the first one found is
        // taken.
        auto* name = cards_test::findNode<CCLabelBMFont>(row, [](CCLabelBMFont*) { return true; });
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getColor().r, c.colour.r);
        EXPECT_EQ(name->getColor().g, c.colour.g);
        EXPECT_EQ(name->getColor().b, c.colour.b);
    }
}

TEST_F(ToolInfoTest, ASoulIsDrawnAsTheCardItMakesWithItsMark) {
    struct Case {
        const char* what;
        velkor::BATTLE_LOST soul;
    };
    const Case cases[] = {{"with the card named", entry(5, 101001, 3, 1, 1001)},
                          {"with the card its record names", entry(5, 101001, 3, 1)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CToolInfo* row = CToolInfo::create(&c.soul, false, 0);
        ASSERT_NE(row, nullptr);
        // Either way the row reports soul mark 1, names card G1001 and shows the 0017 mark frame.
        EXPECT_EQ(row->getSoulMark(), 1);
        EXPECT_TRUE(cards_test::hasText(row, "G1001"));
        EXPECT_TRUE(showsFrame(row, "UI_button_new_zdjs0017.png"));
    }
}

TEST_F(ToolInfoTest, KindsDecideWhatIsDrawn) {
    const velkor::BATTLE_LOST none = entry(0, 1, 1, 1);
    // Kind 0 and a null entry yield no row at all, unlike kind 12, which yields a row with empty
    // content.
    EXPECT_EQ(CToolInfo::create(&none, false, 1), nullptr) << "kind 0 makes no row";
    EXPECT_EQ(CToolInfo::create(nullptr, false, 1), nullptr);
    const velkor::BATTLE_LOST nothing = entry(12, 1, 1, 1);
    CToolInfo* empty = CToolInfo::create(&nothing, false, 1);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getContent()->getChildrenCount(), 0u);
    const velkor::BATTLE_LOST silver = entry(7, 0, 1, 50);
    CToolInfo* box = CToolInfo::create(&silver, false, 2);
    EXPECT_TRUE(cards_test::hasText(box, "汉朝通用的银质钱币，可用于强化武将、强化装备。"));
    // With the third argument 2, the silver entry shows its description text and has no touch
    // area.
    EXPECT_EQ(box->getTouchArea(), nullptr) << "the information box takes no taps";
    const velkor::BATTLE_LOST gem = entry(13, 7, 2, 1);
    CToolInfo* gemRow = CToolInfo::create(&gem, false, 0);
    ASSERT_NE(gemRow->getTouchArea(), nullptr);
    EXPECT_TRUE(cards_test::hasText(gemRow, "ruby"));
}

TEST_F(ToolInfoTest, ATapOpensTheCardOfTheEntryThroughTheScene) {
    const velkor::BATTLE_LOST soul = entry(5, 101001, 3, 1, 1001);
    CToolInfo* row = CToolInfo::create(&soul, false, 1);
    // The tap goes straight to onIconTouched with the row's own touch area, without any touch
    // events.
    row->onIconTouched(row->getTouchArea());
    auto* dialog = openDialog<velkor::CGeneralCardDlg>();
    ASSERT_NE(dialog, nullptr);
    // The soul of tid 101001 with owner 1001 opens the card of tid 1001, with no button menu.
    EXPECT_EQ(dialog->getCard().tid, 1001);
    EXPECT_EQ(dialog->getButtonMenu(), nullptr) << "view only";
}

}  // namespace
