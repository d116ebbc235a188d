/*
 * Checks CGameCardAttribute, the stat strip under a big card. It shows an icon and value for each
 * non-zero equipment stat in a grid, along with the card's level in an atlas label. A formation
 * card replaces this with its row bonuses, and a general with four bonus labels. The last case
 * checks that CCardUnit feeds one card to both its big face and its strip.
 */
#include "cards/GameCardAttribute.h"

#include "CCLabelAtlas.h"
#include "CCLabelTTF.h"
#include "CCSprite.h"
#include "CCSpriteFrameCache.h"
#include "CardsTestSupport.h"
#include "cards/GameCardBig.h"

using namespace cocos2d;
using cards_test::CardsTest;
using velkor::CGameCardAttribute;

namespace {

// The four stat icon frames; iconPlaces collects every container sprite showing any of them.
constexpr const char* kIcons[] = {"UI_button_beibao023.png", "UI_button_beibao021.png", "UI_button_beibao022.png",
                                  "UI_button_duiwu009.png"};

class GameCardAttributeTest : public CardsTest {
protected:
    // The panel is made and added to the scene only after its image and frames are registered, so
    // it can build from them.
    void SetUp() override {
        CardsTest::SetUp();
        art.solidPng("UI_button_LVshuzi.png", 240, 33, {255, 255, 255, 255});
        for (const char* icon : kIcons) addSolidFrame(icon, 20, 20);
        panel = CGameCardAttribute::create();
        scene->addChild(panel);
    }

    // The value labels of the grid, in slot order, and their icons' places.
    std::vector<CCLabelTTF*> labels() { return cards_test::allNodes<CCLabelTTF>(panel->getContainer()); }
    // Positions of the icon sprites in the container's node order, which the grid fills in slot
    // order.
    std::vector<CCPoint> iconPlaces() {
        std::vector<CCPoint> out;
        for (CCSprite* s : cards_test::allNodes<CCSprite>(panel->getContainer()))
            for (const char* icon : kIcons)
                if (s->isFrameDisplayed(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(icon)))
                    out.push_back(s->getPosition());
        return out;
    }
    CGameCardAttribute* panel = nullptr;
};

// Health and defense are zero, so only attack and quickattack appear, side by side on the bottom
// row. The level label shows "7" at scale 0.9. Adding health and defense brings four icons, the
// third starting a higher row at the first column. Zeroing every stat removes all icons but keeps
// the level label.
TEST_F(GameCardAttributeTest, NonZeroStatsFillTheGridLeftToRightThenUpward) {
    velkor::EquipCardEx card = equipment(2001);
    card.attrs = {};
    card.attrs.attack = 40;
    card.attrs.quickattack = 15;
    card.level = 7;
    panel->setEquipCard(&card);
    auto at = iconPlaces();
    ASSERT_EQ(at.size(), 2u) << "health and defense are 0";
    EXPECT_EQ(at[0].y, at[1].y) << "two shown stats share the first row";
    EXPECT_LT(at[0].x, at[1].x);
    auto* level = cards_test::findNode<CCLabelAtlas>(panel, [](CCLabelAtlas*) { return true; });
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(std::string(level->getString()), "7");
    EXPECT_FLOAT_EQ(level->getScale(), 0.9f);

    card.attrs.healthpower = 300;
    card.attrs.defense = 9;
    panel->setEquipCard(&card);
    at = iconPlaces();
    ASSERT_EQ(at.size(), 4u);
    EXPECT_EQ(at[2].x, at[0].x) << "the third stat starts the second row";
    EXPECT_GT(at[2].y, at[0].y) << "rows grow upward";
    EXPECT_EQ(at[3].y, at[2].y);

    card.attrs = {};
    panel->setEquipCard(&card);
    EXPECT_TRUE(iconPlaces().empty());
    EXPECT_NE(cards_test::findNode<CCLabelAtlas>(panel, [](CCLabelAtlas*) { return true; }), nullptr);
}

// A formation set after an equipment card clears the equipment icons. Its rows use short names and
// whole percentages: 5 gives "+5%", and kinds 0 and 42 give empty names.
TEST_F(GameCardAttributeTest, AFormationShowsItsRowsAndNoEquipmentIsLeft) {
    lua("fixture.rows = { 1, 5, 0, 12, 42, 100 }");
    velkor::EquipCardEx equip = equipment(2001);
    panel->setEquipCard(&equip);
    velkor::FormationCardEx form = formation(3001);
    panel->setFormationCard(&form);
    EXPECT_TRUE(iconPlaces().empty());
    EXPECT_EQ(cards_test::texts(panel->getContainer()),
              (std::vector<std::string>{"前：", "攻", "+5%", "中：", "", "+12%", "后：", "", "+100%"}))
        << "kind 0 and a kind outside the table are nameless";
}

// Each bonus gets its own label, and all six pairs of the four labels are compared for distinct
// positions.
TEST_F(GameCardAttributeTest, AGeneralsFourBonusesEachHaveAPlaceOfTheirOwn) {
    velkor::GeneralCardEx g = general(1001);
    g.bonus.attack = 1;
    g.bonus.defense = 2;
    g.bonus.quickattack = 3;
    g.bonus.healthpower = 4;
    panel->setGeneralCard(&g);
    const auto shown = labels();
    ASSERT_EQ(shown.size(), 4u);
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            SCOPED_TRACE(std::string(shown[i]->getString()) + " and " + shown[j]->getString());
            EXPECT_FALSE(shown[i]->getPosition().equals(shown[j]->getPosition()));
        }
}

// A lower child index means the big card is drawn first, so the attribute strip covers it.
TEST_F(GameCardAttributeTest, TheCardUnitHandsEveryCardToTheFaceAndTheStrip) {
    velkor::CCardUnit* unit = velkor::CCardUnit::create();
    ASSERT_NE(unit, nullptr);
    velkor::EquipCardEx card = equipment(2001);
    unit->setEquipCard(&card);
    EXPECT_GT(unit->getBigCard()->getFace()->getChildrenCount(), 0u);
    EXPECT_GT(unit->getAttributes()->getContainer()->getChildrenCount(), 0u);
    EXPECT_LT(unit->getChildren()->indexOfObject(unit->getBigCard()),
              unit->getChildren()->indexOfObject(unit->getAttributes()))
        << "the strip draws over the face";
}

}  // namespace
