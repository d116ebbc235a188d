// The card screens as the main layers' contents: what each entry of the
// content table makes and keeps, and the lineup, formation and general
// layers reaching their screens through it.

#include "cards/CardContents.h"

#include "CardsTestSupport.h"
#include "cards/HandBook.h"
#include "cards/TeamButtenLayer.h"
#include "cards/TeamStaticLayer.h"
#include "cards/WuJiangXinXiBackLayer.h"
#include "cards/ZhengFaStaticLayer.h"
#include "data/BattleCardInfo.h"
#include "main/MainContents.h"
#include "main/ScreenLayers.h"

using namespace cocos2d;
using velkor::CContent;
using velkor::CContentCreators;
using velkor::ContentClass;

namespace {

// Installs the card content creators over the lineup fixture and removes them again after each
// test.
class CardContentsTest : public cards_test::LineupTest {
protected:
    void SetUp() override {
        LineupTest::SetUp();
        velkor::installCardContents();
    }
    void TearDown() override {
        // Each card creator is reset to null so later tests do not get card screens.
        for (ContentClass c : kCards) CContentCreators::install(c, nullptr);
        LineupTest::TearDown();
    }
    static constexpr ContentClass kCards[] = {
        ContentClass::ZhengFaStaticLayer,    ContentClass::ZhengFaButtonLayer,      ContentClass::TeamStaticLayer,
        ContentClass::TemaBackLyaer,         ContentClass::WuJiangXinXiBackLayer,   ContentClass::WuJiangXinXiButtonLayer,
        ContentClass::HandBook,
    };
    // True when any node of type Node lies under the layer.
    template <class Node>
    static bool holds(CCNode* layer) {
        return cards_test::findNode<Node>(layer, [](Node*) { return true; }) != nullptr;
    }
};

TEST_F(CardContentsTest, EachEntryMakesItsScreenAndKeepsTheInterfaceItsLayerCalls) {
    struct Case {
        ContentClass which;
        std::function<bool(const CContent&)> check;
    };
    // Screens with an interface expose it through as<>; the button, back and handbook layers carry
    // none.
    const Case cases[] = {
        {ContentClass::ZhengFaStaticLayer,
         [](const CContent& c) {
             return dynamic_cast<CzhengFaStaticLayer*>(c.node) && c.as<velkor::CFromationSetInfoInterface>();
         }},
        {ContentClass::ZhengFaButtonLayer, [](const CContent& c) { return dynamic_cast<CzhengFaButtonLayer*>(c.node) && !c.iface; }},
        {ContentClass::TeamStaticLayer,
         [](const CContent& c) { return dynamic_cast<TeamStaticLayer*>(c.node) && c.as<velkor::CTeamInterface>(); }},
        {ContentClass::TemaBackLyaer, [](const CContent& c) { return dynamic_cast<CTemaBackLyaer*>(c.node) && !c.iface; }},
        {ContentClass::WuJiangXinXiBackLayer,
         [](const CContent& c) {
             return dynamic_cast<CWuJiangXinXiBackLayer*>(c.node) && c.as<velkor::CGeneralInfoInterface>();
         }},
        {ContentClass::WuJiangXinXiButtonLayer,
         [](const CContent& c) { return dynamic_cast<CWuJiangXinXiButtonLayer*>(c.node) && !c.iface; }},
        {ContentClass::HandBook, [](const CContent& c) { return dynamic_cast<CHandBook*>(c.node) && !c.iface; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.which));
        EXPECT_TRUE(c.check(CContentCreators::create(c.which)));
    }
}

TEST_F(CardContentsTest, TheTeamLayerRebuildsItsScreenWhenTheSceneAsks) {
    placeGeneral(101, 1001, 3, 0, 20);
    velkor::CTeamLayer* layer = velkor::CTeamLayer::create();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    // Runs frames so the layer builds its screen before it is searched.
    frames();
    auto* team = cards_test::findNode<TeamStaticLayer>(layer, [](TeamStaticLayer*) { return true; });
    ASSERT_NE(team, nullptr);
    EXPECT_TRUE(holds<CTemaBackLyaer>(layer));
    // One placed general gives one page.
    EXPECT_EQ(team->getPages().size(), 1u);

    placeGeneral(102, 1001, 3, 1, 21);
    // The rebuild reads the second general placed just before.
    layer->reLoadInfo();
    EXPECT_EQ(team->getPages().size(), 2u);
    EXPECT_EQ(team->getflag(), 1) << "a slot added since the last build is selected";
}

class FormationContentsTest : public CardContentsTest {
protected:
    // The same fixture, run under scene id 900.
    int16_t sceneId() const override { return 900; }
};

TEST_F(FormationContentsTest, TheFormationLayerRedrawsItsScreenWhenTheSceneAsks) {
    placeGeneral(101, 1001, 3, 0, 20);
    GameInfo::getInstance()->getPlayerInfo().warriors = 4;
    velkor::CzhengFaLayer* layer = velkor::CzhengFaLayer::create();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    frames();
    auto* screen = cards_test::findNode<CzhengFaStaticLayer>(layer, [](CzhengFaStaticLayer*) { return true; });
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(holds<CzhengFaButtonLayer>(layer));
    // Slot 0 holds general index 0, and slot 3 is empty (-1) until a second general is placed
    // there.
    EXPECT_EQ(screen->getSlotAt(0), 0);
    EXPECT_EQ(screen->getSlotAt(3), -1);

    placeGeneral(102, 1001, 3, 3, 21);
    layer->reflushGeneral();
    EXPECT_EQ(screen->getSlotAt(3), 1);
}

TEST_F(CardContentsTest, TheGeneralLayerRefreshesItsLinesWhenTheSceneAsks) {
    velkor::GeneralCardEx card = general(1001);
    card.gid = 7;
    GameInfo::getInstance()->addGeneralCard(card);
    velkor::CWuJiangXinXiLayer* layer = velkor::CWuJiangXinXiLayer::create();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    auto* back = cards_test::findNode<CWuJiangXinXiBackLayer>(layer, [](CWuJiangXinXiBackLayer*) { return true; });
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::string(back->getLine(0)->getString()), "武将gid:7");
    // Changing the stored card does not change the line until showGeneralInfo runs.
    GameInfo::getInstance()->getGeneralCardByIndex(0)->gid = 8;
    layer->showGeneralInfo();
    EXPECT_EQ(std::string(back->getLine(0)->getString()), "武将gid:8");
}

}  // namespace
