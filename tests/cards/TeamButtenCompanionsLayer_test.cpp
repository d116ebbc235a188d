// The companions page: which slots the level opens, where companions stand,
// what a tap on a slot asks for, and the fate list of the lineup.

#include "cards/TeamButtenCompanionsLayer.h"

#include "CCLabelBMFont.h"
#include "CardsTestSupport.h"
#include "data/BattleCardInfo.h"
#include "framework/LoadInfo.h"
#include "framework/ScrollView.h"

using namespace cocos2d;

namespace {

// The fixture sets the player to level 20, registers the lock frame and bitmap font, and places
// one general so the page has a lineup to read.
class CompanionsTest : public cards_test::LineupTest {
protected:
    void SetUp() override {
        LineupTest::SetUp();
        writeFontFile("word_62.fnt");
        addSolidFrame("UI_button_new_duiwu002.png", 40, 40);
        GameInfo::getInstance()->getPlayerInfo().level = 20;
        placeGeneral(11, 1001, 3, 0, 20);
    }
    void writeFontFile(const char* name) { cards_test::writeFont(art, name); }
    // A companion of template 1002 at a position.
    static GeneralInBattle companion(int gid, int position) {
        GeneralInBattle g;
        g.gid = gid;
        g.tid = 1002;
        g.star = 4;
        // pos_index is 16-bit, so the position is narrowed; the tests use 0 to 9.
        g.pos_index = static_cast<int16_t>(position);
        return g;
    }
    CTeamButtenCompanionsLayer* page(velkor::BattleCardInfo* team = nullptr, velkor::BattleCardInfo* friends = nullptr) {
        // With null team and friends the page reads the game's own lineup and companions, which
        // the tests below rely on.
        CTeamButtenCompanionsLayer* made = CTeamButtenCompanionsLayer::create(0, team, friends);
        EXPECT_NE(made, nullptr);
        // A failed create is recorded by EXPECT_NE and not added, so callers may still get null.
        if (made) scene->addChild(made);
        return made;
    }
    static std::vector<std::string> locks(CTeamButtenCompanionsLayer* p) {
        std::vector<std::string> out;
        for (int k = 1; k <= CTeamButtenCompanionsLayer::kSlots; ++k) out.push_back(cards_test::lockOf(p->getSlotItem(k)));
        return out;
    }
    static std::string caption(CTeamButtenCompanionsLayer* p, int k) {
        CCLabelBMFont* label = p->getSlotItem(k)->getCaptionLabel();
        // A missing or hidden caption reads as empty, which is how slots without a companion
        // appear in the expectations.
        return label && label->isVisible() ? label->getString() : "";
    }
    // The slot's own item is passed as the sender, as the menu would pass it.
    void tap(CTeamButtenCompanionsLayer* p, int k) { p->onCompanionMenu(p->getSlotItem(k)); }
};

TEST_F(CompanionsTest, SlotsOpenAtTheLevelsTheScriptsGive) {
    struct Case {
        const char* levels;
        std::vector<std::string> locks;
    };
    const Case cases[] = {
        {"{}", {"", "", "", "", "", "", "", ""}},
        {"{ 1, 1, 10, 20, 30, 40, 50, 60 }", {"", "", "", "", "30级开启", "40级开启", "50级开启", "60级开启"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        lua(std::string("fixture.companionLevels = ") + c.levels);
        // With the player at 20, slot 4's level of 20 opens it while slots 5 to 8 show their
        // levels; an empty table opens every slot.
        EXPECT_EQ(locks(page()), c.locks) << "a level equal to the slot's opens it";
    }
}

TEST_F(CompanionsTest, CompanionsStandOnTheirPositionsOneToEight) {
    velkor::BattleCardInfo& friends = GameInfo::getInstance()->getLittleFriendsCardInfo();
    // Positions 0 and 9 lie outside 1 to 8, so those two companions show nowhere.
    for (auto [gid, position] : {std::pair{31, 2}, std::pair{32, 8}, std::pair{33, 0}, std::pair{34, 9}})
        friends.addGeneralInBattle(companion(gid, position));
    CTeamButtenCompanionsLayer* p = page();
    std::vector<std::string> shown;
    for (int k = 1; k <= CTeamButtenCompanionsLayer::kSlots; ++k) shown.push_back(caption(p, k));
    EXPECT_EQ(shown, (std::vector<std::string>{"", "G1002", "", "", "", "", "", "G1002"}));
}

TEST_F(CompanionsTest, ATapOnASlotOpensTheBagTheCompanionOrSaysWhy) {
    lua("fixture.companionLevels = { 1, 1, 10, 20, 30, 40, 50, 60 }");
    velkor::BattleCardInfo& own = GameInfo::getInstance()->getBattleCardInfo();
    velkor::BattleCardInfo& friends = GameInfo::getInstance()->getLittleFriendsCardInfo();
    friends.addGeneralInBattle(companion(31, 1));
    // The companion with gid -1 at position 2 is the one the still-loading case taps.
    friends.addGeneralInBattle(companion(-1, 2));
    velkor::BattleCardInfo viewed;
    GeneralInBattle g;
    g.gid = 12;
    g.tid = 1001;
    viewed.addGeneralInBattle(g);

    struct Case {
        const char* what;
        velkor::BattleCardInfo* team;
        int slot;
        std::vector<std::string> asked;
        std::vector<std::string> dialogs;
        std::vector<std::string> notices;
        int filter8;  // the bag's kind filter after the tap
    };
    // Slot 6 needs level 40, above the player's 20, so it is locked; the number before gid 31 is
    // 33 on the own page and 0 on a viewed one.
    const Case cases[] = {
        {"own, empty: the bag of generals", &own, 3, {"bag 1"}, {}, {}, 9},
        {"own, a companion: take-off mode", &own, 1, {}, {"general 33 31"}, {}, 0},
        {"own, still loading", &own, 2, {}, {}, {"数据加载中..."}, 0},
        {"own, locked: nothing opens", &own, 6, {}, {}, {}, 0},
        {"viewed, empty", &viewed, 3, {}, {}, {"对其他玩家小伙伴只能进行查看操作"}, 0},
        {"viewed, a companion: view only", &viewed, 1, {}, {"general 0 31"}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTeamButtenCompanionsLayer* p = page(c.team, &friends);
        lineup->asked.clear();
        lineup->dialogsAsked.clear();
        host->notices.clear();
        // The filter is reset before each tap, so only the empty own slot, which sets it to 9,
        // shows a change.
        GameInfo::getInstance()->setBagFilter(8, 0);
        tap(p, c.slot);
        EXPECT_EQ(lineup->asked, c.asked);
        EXPECT_EQ(lineup->dialogsAsked, c.dialogs);
        EXPECT_EQ(host->notices, c.notices);
        // Every tap, whether it opens something or is refused, records the slot as the companion
        // flag, readies the bag for generals and selects the slot.
        EXPECT_EQ(GameInfo::getInstance()->getLittleFriendFlag(), c.slot);
        EXPECT_EQ(GameInfo::getInstance()->getBagContent(), 1u) << "the bag is made ready for a general";
        EXPECT_EQ(GameInfo::getInstance()->getBagFilter(8), c.filter8);
        EXPECT_EQ(p->getSelected(), c.slot);
        // Dialogs are closed between cases so that each case sees only its own requests.
        host->closeAllDlg();
    }
}

TEST_F(CompanionsTest, TheFateListCountsActiveFatesAndShowsScriptTextsAsPlainText) {
    // Template 1001 has fates 5 and 9 and only 5 is active, so the count is 1; fate 5's text
    // carries markup that must appear unchanged.
    lua("fixture.fates = { [1001] = { {5, 'A', '1001', 'one @{@(ftc1,2,3@)X@} two'}, {9, 'B', '1002'} } }"
        "fixture.activeFates = { 5 }");
    GeneralInBattle empty;
    // An empty general adds a second lineup slot, whose fate node must stay childless.
    GameInfo::getInstance()->addBattleCard(empty);
    CTeamButtenCompanionsLayer* p = page();
    EXPECT_EQ(p->getActiveFates(), 1);
    ASSERT_EQ(p->getFateNodes().size(), 2u);
    EXPECT_EQ(p->getFateNodes()[1]->getChildrenCount(), 0u) << "an empty slot adds nothing";
    std::string shown;
    for (const std::string& t : cards_test::texts(p->getFateNodes()[0])) shown += t;
    EXPECT_NE(shown.find("@{@(ftc1,2,3@)X@}"), std::string::npos) << "the markup is shown, not read";
    // The inactive fate 9 shows one text that joins its description and explanation.
    EXPECT_NE(shown.find("desc 9 expl 9"), std::string::npos) << "an inactive fate: one grey text";
}

TEST_F(CompanionsTest, ALineupWithoutGeneralsLeavesOnlyTheListsEnd) {
    GameInfo::getInstance()->getBattleCardInfo().clearBattleCompose();
    CTeamButtenCompanionsLayer* p = page();
    // With no generals only the list's end is left, 40 high.
    EXPECT_EQ(p->getFateContent()->getContentSize().height, 40);
    EXPECT_EQ(p->getActiveFates(), 0);
}

// On a tall screen the own page moves up with the extra height, but not on
// the arena's screen, and never for another player's lineup.
class TallCompanionsTest : public CompanionsTest {
protected:
    // The taller design height gives 176 of extra height, which the own page moves up by.
    float designHeight() const override { return 1136; }
};
class ArenaCompanionsTest : public TallCompanionsTest {
protected:
    // Only the scene changes from the tall fixture, so the zero offset comes from the scene alone.
    int16_t sceneId() const override { return 2500; }
};

TEST_F(TallCompanionsTest, TheOwnPageTakesTheExtraHeightAndAViewedOneDoesNot) {
    EXPECT_EQ(page()->getOffY(), 176);
    velkor::BattleCardInfo viewed;
    // A viewed lineup stays at 0 even on the tall screen.
    EXPECT_EQ(page(&viewed)->getOffY(), 0);
}

TEST_F(ArenaCompanionsTest, OnTheArenaScreenTheOwnPageStaysLow) { EXPECT_EQ(page()->getOffY(), 0); }

}  // namespace
