/*
 * Tests the CMackInfo card panel. A Lua fixture table supplies each template's fates, getFateinfo
 * fills a card from it, and the card's active fate ids are then set by hand. setFateInfo draws the
 * fate list, colouring labels by whether a fate is active and the general is placed. The tests
 * read label colours by their green value, check the six-fate limit and the empty notice, and
 * check that repeating the setters replaces sections rather than adding nodes.
 */
#include "cards/MackInfo.h"

#include "CCLabelTTF.h"
#include "CardsTestSupport.h"
#include "cards/ChosenLabel.h"
#include "data/BattleCardInfo.h"

using namespace cocos2d;
using cards_test::CardsTest;

namespace {

class MackInfoTest : public CardsTest {
protected:
    // The general with its fates; its active fates are the ids given.
    velkor::GeneralCardEx withFates(std::vector<int16_t> active) {
        velkor::GeneralCardEx card = general(1001);
        // Gid 77 is the one the placement cases put in the lineup or companions, so the panel can
        // find the general there.
        card.gid = 77;
        GameInfo::getInstance()->getFateinfo(card, 1001);
        // Assigned after getFateinfo, so the active list is exactly the ids given.
        card.skill_tids = std::move(active);
        return card;
    }
    static ccColor3B colourOf(CCNode* root, const char* text) {
        auto* label = dynamic_cast<CCLabelTTF*>(cards_test::labelWith(root, text));
        // The {1, 1, 1} fallback has a green value matching neither 150 nor 94, so a missing label
        // fails the comparison.
        return label ? label->getColor() : ccColor3B{1, 1, 1};
    }
};

TEST_F(MackInfoTest, AFateIsLitOnlyWhenActiveAndTheGeneralIsPlaced) {
    // Template 1001 has fate 5 labelled 'A' and fate 9 labelled 'B'; only 5 is made active below.
    lua("fixture.fates = { [1001] = { {5, 'A', '1001'}, {9, 'B', '1001,1002'} } }");
    velkor::GeneralCardEx card = withFates({5});
    velkor::BattleCardInfo team, friends;

    struct Case {
        const char* what;
        bool inTeam, inCompanions;
        bool lit;
    };
    const Case cases[] = {{"placed nowhere", false, false, false},
                          {"in the lineup", true, false, true},
                          {"among the companions", false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both compositions are emptied so each case starts with the general placed nowhere, and
        // each case builds a fresh panel.
        team.clearBattleCompose();
        friends.clearBattleCompose();
        GeneralInBattle placed;
        placed.gid = 77;
        if (c.inTeam) team.addGeneralInBattle(placed);
        if (c.inCompanions) friends.addGeneralInBattle(placed);
        velkor::CMackInfo* panel = velkor::CMackInfo::create();
        panel->setFateInfo(card, &team, &friends);
        // Green 150 marks a lit fate and 94 a grey one; 'A' lights only when active and placed.
        EXPECT_EQ(colourOf(panel->getFateList(), "A").g, c.lit ? 150 : 94);
        EXPECT_EQ(colourOf(panel->getFateList(), "B").g, 94) << "an inactive fate stays grey";
    }
}

TEST_F(MackInfoTest, AtMostSixFatesShowAndNoneShowsTheGreyNotice) {
    // Eight fates, one more than 6 plus one, so labels f7 and f8 must be left out.
    lua("fixture.fates = { [1001] = { {1,'f1','1'},{2,'f2','1'},{3,'f3','1'},{4,'f4','1'},{5,'f5','1'},{6,'f6','1'},"
        "{7,'f7','1'},{8,'f8','1'} } }");
    velkor::CMackInfo* panel = velkor::CMackInfo::create();
    panel->setFateInfo(withFates({}), nullptr, nullptr);
    EXPECT_NE(cards_test::labelWith(panel, "f6"), nullptr);
    EXPECT_EQ(cards_test::labelWith(panel, "f7"), nullptr);

    velkor::CMackInfo* none = velkor::CMackInfo::create();
    // Template 1002 has no entry in the fixture table, so the panel shows the notice instead of a
    // list.
    none->setFateInfo(general(1002), nullptr, nullptr);
    ASSERT_NE(cards_test::labelWith(none, "暂无缘分"), nullptr);
    EXPECT_EQ(colourOf(none, "暂无缘分").g, 94);
    // Six rows make the fate section taller than the notice alone.
    EXPECT_GT(panel->getContentSize().height, none->getContentSize().height) << "the fate section grows with its list";
}

TEST_F(MackInfoTest, TheSectionsAreBuiltOnceAndFilledAfterwards) {
    velkor::CMackInfo* panel = velkor::CMackInfo::create();
    velkor::GeneralCardEx card = general(1001);
    panel->setFateInfo(card, nullptr, nullptr);
    EXPECT_EQ(std::string(panel->getIntroduceLabel()->getString()), "无");
    // Node count after the first fill; the second call must leave it unchanged.
    const unsigned built = cards_test::allNodes<CCNode>(panel).size();
    panel->setFateInfo(card, nullptr, nullptr);
    EXPECT_EQ(cards_test::allNodes<CCNode>(panel).size(), built) << "a second call replaces the sections";

    panel->setSkillInfo(card);
    // Called twice, yet each column still holds one text, so the second call replaces the first.
    panel->setSkillInfo(card);
    EXPECT_EQ(cards_test::texts(panel->getSkillColumn(velkor::CMackInfo::kNormalName)), std::vector<std::string>{"S501"});
    EXPECT_EQ(cards_test::texts(panel->getSkillColumn(velkor::CMackInfo::kInitiativeEffect)),
              std::vector<std::string>{"effect 502"});
    panel->setIntroduce(card.general_introduce);
    EXPECT_EQ(std::string(panel->getIntroduceLabel()->getString()), "intro 1001");
}

}  // namespace
