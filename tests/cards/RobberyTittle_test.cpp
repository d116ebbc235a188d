/*
 * Tests the CRobberyTittle material bar. Materials are put in the shared GameInfo store with a
 * name, an image and a kind. The bar builds one grid item per material and forwards taps to a
 * cards_test::Taps target. The store is cleared in SetUp and TearDown so each test sees only its
 * own materials.
 */
#include "cards/RobberyTittle.h"

#include <cstring>

#include "CCSprite.h"
#include "CardsTestSupport.h"
#include "framework/ScrollMoveMenu.h"
#include "framework/ShowResult.h"
#include "framework/TouchHelper.h"

using namespace cocos2d;
using cards_test::CardsTest;
using velkor::CRobberyTittle;

namespace {

class RobberyBarTest : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        addSolidFrame("UI_button_new_duiwu003.png", 100, 100);
        GameInfo::getInstance()->clearMaterialCard();
    }
    void TearDown() override {
        GameInfo::getInstance()->clearMaterialCard();
        CardsTest::TearDown();
    }
    // A material of the kind with its picture (a square of `side`).
    void material(const char* name, int kind, const char* image, int side) {
        MaterialCard card;
        // snprintf cuts a name longer than the fixed buffer and always ends it with a terminator.
        std::snprintf(card.name, sizeof card.name, "%s", name);
        std::snprintf(card.image, sizeof card.image, "%s", image);
        // values[1] carries the kind, which the bar uses to choose the picture's scale.
        card.values[1] = static_cast<int16_t>(kind);
        card.values[3] = 2;
        // A side of 0 writes no file, leaving the picture missing.
        if (side > 0) art.solidPng(image, side, side, {1, 1, 1, 255});
        GameInfo::getInstance()->addMaterialCard(card);
    }
    CRobberyTittle* bar() {
        // The bar reports taps to taps.onTap; adding it to the host puts it in the scene so
        // touches reach it.
        CRobberyTittle* made = CRobberyTittle::create(&taps, menu_selector(cards_test::Taps::onTap));
        host->addChild(made);
        return made;
    }
    // The item's picture: the sprite of the given side, or null.
    static CCSprite* picture(CCNode* item, float side) {
        // The rows' sides (41, 42, 43) differ from each other, so the width alone identifies a
        // row's picture.
        return cards_test::findNode<CCSprite>(item, [&](CCSprite* s) { return s->getContentSize().width == side; });
    }
    cards_test::Taps taps;
};

TEST_F(RobberyBarTest, EachMaterialIsAnItemWithItsPictureAndName) {
    struct Row {
        const char* name;
        int kind;
        const char* image;
        int side;  // 0: the picture file is missing
        float scale;
    };
    // General and formation pictures are scaled by 0.83, equipment pictures by 1; the missing
    // picture yields no sprite.
    const Row rows[] = {
        {"将魂", kCardGeneral, "m_general.png", 41, 0.83f},
        {"装备", kCardEquip, "m_equip.png", 42, 1},
        {"阵法", kCardFormation, "m_formation.png", 43, 0.83f},
        {"无图", kCardEquip, "m_missing.png", 0, 0},
    };
    for (const Row& r : rows) material(r.name, r.kind, r.image, r.side);
    CRobberyTittle* title = bar();
    ASSERT_EQ(title->getGrid()->getItemCount(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(rows[i].name);
        CCNode* item = title->getGrid()->getItem(i);
        EXPECT_TRUE(cards_test::hasText(item, rows[i].name));
        CCSprite* shown = picture(item, static_cast<float>(rows[i].side));
        if (rows[i].side == 0) {
            EXPECT_EQ(shown, nullptr);
            continue;
        }
        ASSERT_NE(shown, nullptr);
        EXPECT_FLOAT_EQ(shown->getScale(), rows[i].scale);
    }
    std::vector<int> tags;
    for (CTouchHelper* area : cards_test::allNodes<CTouchHelper>(title->getGrid())) tags.push_back(area->getTag());
    // Tags start at 1, so item i carries tag i + 1.
    EXPECT_EQ(tags, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(title->getSelectedItem(), 0);
}

TEST_F(RobberyBarTest, NoMaterialsLeaveAnEmptyWindow) {
    CRobberyTittle* title = bar();
    EXPECT_EQ(title->getGrid()->getItemCount(), 0);
    // With no items the scroll content has zero width.
    EXPECT_EQ(title->getScrollMenu()->getView()->getContentSize().width, 0);
}

TEST_F(RobberyBarTest, ScrollingBringsAnItemIntoTheWindowAndATapReachesTheOwner) {
    // Eight items, all using one 40-pixel picture file.
    for (int i = 0; i < 8; ++i) material(("m" + std::to_string(i)).c_str(), kCardEquip, "m.png", 40);
    CRobberyTittle* title = bar();
    frames();
    EXPECT_EQ(title->getScrollOffsetX(), 0) << "the first item is in view from the start";

    const float window = title->getScrollMenu()->getView()->getViewSize().width;
    auto inView = [&](int index) {
        // An item's on-screen x is its grid position plus the scroll offset; it is in view only
        // strictly inside the window's width.
        const float x = title->getGrid()->getItemPosition(index).x + static_cast<float>(title->getScrollOffsetX());
        return x > 0 && x < window;
    };
    EXPECT_FALSE(inView(6));
    // Item 6 starts outside the window; after scrolling to it, item 0 has left.
    title->scrollToItem(6);
    EXPECT_TRUE(inView(6));
    EXPECT_FALSE(inView(0));
    title->scrollToItem(1);
    EXPECT_TRUE(inView(1));
    title->scrollToStart();
    EXPECT_EQ(title->getScrollOffsetX(), 0);

    CTouchHelper* second = cards_test::allNodes<CTouchHelper>(title->getGrid())[1];
    // A point inside the second item's touch area; the tap reaches the owner with tag 2.
    const CCPoint at = second->getParent()->convertToWorldSpace(CCPoint(50, 50));
    Finger::down(at.x, at.y);
    Finger::up(at.x, at.y);
    EXPECT_EQ(taps.tags, std::vector<int>{2});
}

}  // namespace
