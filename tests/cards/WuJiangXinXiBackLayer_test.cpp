/*
 * Tests the general information layer. Its text lines show the gid, the tids and gids of the
 * weapon, armour and mount, and three attributes. They come from the first selected general, or
 * from the first general in the store when none is selected. The lines are read again each time
 * the layer enters the scene and when showGeneralInfo is called, while the portrait keeps the
 * first general's picture. The button layer has no children.
 */
#include "cards/WuJiangXinXiBackLayer.h"

#include "CCLabelTTF.h"
#include "CCSprite.h"
#include "CardsTestSupport.h"

using namespace cocos2d;
using cards_test::CardsTest;

namespace {

class GeneralInfoLayersTest : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        addSolidFrame("UI_button_new_fb0003.png", 20, 20);
        addSolidFrame("UI_button_new_fb0005.png", 20, 20);
        art.solidPng("g1001_l.png", 30, 40, {200, 0, 0, 255});
        art.solidPng("g1002_l.png", 32, 44, {0, 200, 0, 255});
        // The two portraits differ in size, so showsPicture can tell which general is drawn; 4.png
        // stands for star 4.
        art.solidPng("4.png", 10, 10, {0, 0, 200, 255});
    }
    // A general of the store at the next index.
    static void store(int gid, int tid, int star, IDX_GROUP weapon = {}, IDX_GROUP armor = {}, IDX_GROUP mount = {}) {
        // Each IDX_GROUP is {gid, tid}, so {301, 2001} shows as weapon tid 2001 and weapon gid
        // 301. The attributes 900, 120 and 45 fill the last three lines.
        velkor::GeneralCardEx card = general(tid, star);
        card.gid = gid;
        card.weapon = weapon;
        card.armor = armor;
        card.mount = mount;
        card.attrs.healthpower = 900;
        card.attrs.attack = 120;
        card.attrs.defense = 45;
        GameInfo::getInstance()->addGeneralCard(card);
    }
    std::vector<std::string> lines(CWuJiangXinXiBackLayer* layer) {
        std::vector<std::string> out;
        for (int i = 0; i < CWuJiangXinXiBackLayer::kLines; ++i) out.push_back(layer->getLine(i)->getString());
        return out;
    }
    // The file the layer's portrait shows, by its size (the fixtures differ).
    static bool showsPicture(CCNode* layer, float width, float height) {
        return cards_test::findNode<CCSprite>(layer, [&](CCSprite* s) {
                   return s->getContentSize().width == width && s->getContentSize().height == height;
               }) != nullptr;
    }
};

TEST_F(GeneralInfoLayersTest, TheFirstSelectedGeneralsLinesAreReadAgainOnEveryEntry) {
    store(7, 1001, 2);
    store(8, 1002, 4, {301, 2001}, {302, 2002}, {303, 2003});
    GameInfo::getInstance()->addSelectedCard(1);
    // Index 1, gid 8, is selected first, so it is the one shown.
    GameInfo::getInstance()->addSelectedCard(0);

    CWuJiangXinXiBackLayer* layer = CWuJiangXinXiBackLayer::create();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    EXPECT_EQ(lines(layer), (std::vector<std::string>{"武将gid:8", "武器tid:2001", "武器gid:301", "防具tid:2002",
                                                      "防具gid:302", "坐骑tid:2003", "坐骑gid:303", "生命gid:900",
                                                      "攻击:120", "防御:45"}));
    EXPECT_TRUE(showsPicture(layer, 32, 44) && !showsPicture(layer, 30, 40)) << "the selected general's portrait";
    EXPECT_TRUE(showsPicture(layer, 10, 10)) << "its star number";

    // The general takes its weapon off; the screen comes back.
    GameInfo::getInstance()->getGeneralCardByIndex(1)->weapon = {};
    // The layer is retained so it survives removeFromParent; the release after re-adding leaves
    // the scene as its only holder.
    layer->retain();
    layer->removeFromParent();
    EXPECT_EQ(layer->getLine(1)->getString(), std::string("武器tid:2001")) << "nothing changes off screen";
    scene->addChild(layer);
    layer->release();
    // Entering the scene again reads the cleared weapon, so both its tid and its gid show 0.
    EXPECT_EQ(layer->getLine(1)->getString(), std::string("武器tid:0"));
    EXPECT_EQ(layer->getLine(2)->getString(), std::string("武器gid:0"));

    // Another general selected, the screen asks again: the lines follow it,
    // the portrait stays.
    GameInfo::getInstance()->clearSelectedCard();
    GameInfo::getInstance()->addSelectedCard(0);
    // The call goes through the interface type. The lines switch to gid 7, while the portrait
    // stays gid 8's.
    static_cast<velkor::CGeneralInfoInterface*>(layer)->showGeneralInfo();
    EXPECT_EQ(layer->getLine(0)->getString(), std::string("武将gid:7"));
    EXPECT_TRUE(showsPicture(layer, 32, 44) && !showsPicture(layer, 30, 40));
}

TEST_F(GeneralInfoLayersTest, WithNothingSelectedTheFirstGeneralIsShownAndAnEmptyStoreShowsZeros) {
    CWuJiangXinXiBackLayer* empty = CWuJiangXinXiBackLayer::create();
    ASSERT_NE(empty, nullptr);
    scene->addChild(empty);
    EXPECT_EQ(empty->getLine(0)->getString(), std::string("武将gid:0"));
    EXPECT_EQ(empty->getLine(5)->getString(), std::string("坐骑tid:0"));

    store(7, 1001, 2);
    CWuJiangXinXiBackLayer* first = CWuJiangXinXiBackLayer::create();
    scene->addChild(first);
    EXPECT_EQ(first->getLine(0)->getString(), std::string("武将gid:7"));
    // getLine(1) to getLine(6) hold the three pieces of equipment, all ending in 0 for a general
    // stored without any.
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(std::string(first->getLine(i)->getString()).back(), '0') << "no equipment worn";
}

TEST_F(GeneralInfoLayersTest, TheButtonLayerIsEmpty) {
    CWuJiangXinXiButtonLayer* buttons = CWuJiangXinXiButtonLayer::create();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->getChildrenCount(), 0u);
}

}  // namespace
