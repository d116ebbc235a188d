/*
 * Checks how CSmeltingScene chooses bag contents and material cards. The scene keeps its state in
 * the GameInfo singleton: bag filters, content, status, selected cards and the smelting bag flag.
 * Tests set that state before a call and read it afterwards. Smelting adds a NoticeHost and a
 * CSmeltLayer, and it records material-dialog requests in the host's notice list. FakeSmelting is
 * registered for ContentClass::SmeltingLayer and shows what the scene hands to its content.
 * TearDown clears the session and delivers kEventReplySeen, because bag choices send card
 * requests.
 */
#include "../../framework/FrameworkTestSupport.h"
#include "../ContentFakes.h"
#include "main/BeiBao/BagLayer.h"
#include "main/Smelting/SmeltingScene.h"
#include "taskmanage/TaskEvents.h"
#include "tcpengine/session.h"

namespace {

using velkor::ContentClass;
using velkor::CSmeltingScene;
using velkor::CSmeltLayer;

// The smelting scene with what it asks of its dialog host written down.
class Smelting : public CSmeltingScene {
public:
    // init runs before the children are added. The host is added first so notices have somewhere
    // to go from the start.
    Smelting() {
        init();
        host = NoticeHost::create();
        addChild(host);
        addChild(CSmeltLayer::create());
    }
    // Dialog requests go into the same list as notices, so one vector shows which of the two the
    // scene produced.
    void showMaterialCardDlg(int kind) override { host->notices.push_back("material dialog " + std::to_string(kind)); }
    NoticeHost* host = nullptr;
};

class SmeltingSceneTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        contentCalls().clear();
    }
    void TearDown() override {
        Session::getInstance()->snClear();
        CTaskManage::sendEvent(kEventReplySeen);
        FrameworkTest::TearDown();
    }
    Smelting* scene() {
        auto* s = new Smelting();
        s->autorelease();
        return s;
    }
    // Filters 0 to 8 are read and written by index, so vector position i is filter i.
    static std::vector<int> filters() {
        std::vector<int> v;
        for (int i = 0; i < 9; ++i) v.push_back(GameInfo::getInstance()->getBagFilter(i));
        return v;
    }
    static void setFilters(const std::vector<int>& values) {
        for (int i = 0; i < 9; ++i) GameInfo::getInstance()->setBagFilter(i, values[i]);
    }
    // `n` equipment cards in the store, gids 101 on.
    static void storeEquipment(int n) {
        for (int i = 0; i < n; ++i) {
            EquipCardClient card;
            card.gid = 101 + i;
            GameInfo::getInstance()->addEquipCard(card);
        }
    }

    ScopedContent<FakeSmelting, velkor::CSmeltingInterface> smelting{ContentClass::SmeltingLayer};
};

TEST_F(SmeltingSceneTest, EachBagChoiceSetsItsFiltersContentAndStatesAndAsksForItsCards) {
    // Star filters hold their star when shown; filters 7 and 8 plain values.
    const std::vector<int> before = {1, 2, 3, 4, 5, 6, 7, 7, 8};
    struct Case {
        const char* name;
        int status, mode;
        std::vector<int> filters;
        int content, state;
        bool select;
        int sameScene;
        int asked;  // the task event of the card request, 0 for none
    };
    // Equipment choices (-1 and 0) clear filters 0 and 1, set filter 7 to 2, and differ only in
    // the kind filter (10 or 9) and in the same-scene value (-1 or 0). Generals clear filters 0 to
    // 3, and mode 1 puts 5 in filter 7. Mode 3 keeps the first eight filters. Status 7 changes no
    // filter, content or state and asks for nothing.
    const Case cases[] = {
        {"rebirth equipment", -1, 0, {0, 0, 3, 4, 5, 6, 7, 2, 10}, 2, 2, true, -1, kEventEquipCount},
        {"smelting equipment", 0, 0, {0, 0, 3, 4, 5, 6, 7, 2, 9}, 2, 2, true, 0, kEventEquipCount},
        {"smelting generals", 1, 0, {0, 0, 0, 0, 5, 6, 7, 2, 1}, 1, 2, false, 2, kEventGeneralCount},
        {"rebirth generals", 1, 1, {0, 0, 0, 0, 5, 6, 7, 5, 1}, 1, 2, false, 2, kEventGeneralCount},
        {"generals, unknown mode", 1, 3, {1, 2, 3, 4, 5, 6, 7, 7, 1}, 1, 2, false, 2, kEventGeneralCount},
        {"formations", 4, 0, {0, 0, 3, 4, 5, 6, 7, 2, 8}, 4, 2, true, 4, kEventFormationCount},
        {"other", 7, 0, before, 9, 9, false, 7, 0},
    };
    GameInfo* info = GameInfo::getInstance();
    Smelting* s = scene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every value the choice may write is reset to a marker (9, false) first, so each
        // expectation shows only what onBagSelect wrote.
        setFilters(before);
        info->setBagContent(9);
        info->setBagStatu(9);
        info->setSelectFlag(false);
        info->setBagContentSwitch(false);
        info->setSmeltingOrReborn(c.mode);
        EventLog::seen().clear();
        s->onBagSelect(c.status);
        EXPECT_EQ(filters(), c.filters);
        EXPECT_EQ(info->getBagContent(), static_cast<unsigned>(c.content));
        EXPECT_EQ(info->getBagStatu(), c.state);
        EXPECT_EQ(info->getSelectFlag(), c.select);
        EXPECT_EQ(info->getSameSceneStatu(), c.sameScene);
        // Every status sets the switch, including the unhandled one.
        EXPECT_TRUE(info->isBageContentSwitch());
        // For the "other" case asked is 0, so the expectation requires that the log does not
        // report seeing 0.
        EXPECT_EQ(EventLog::saw(c.asked), c.asked != 0);
    }
}

TEST_F(SmeltingSceneTest, LeavingPutsBackThePlayersFiltersHoweverOftenTheBagOpened) {
    const std::vector<int> players = {1, 0, 3, 0, 5, 0, 0, 3, 1};
    setFilters(players);
    // Built with new and never autoreleased. The single release then destroys it, and the test
    // checks the filters afterwards.
    auto* s = new Smelting();
    // Construction alone replaces the player's zeros with the star values 2, 4 and 6. It also
    // moves filter 6 to 7 and filter 7 to 2.
    EXPECT_EQ(filters(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 2, 1})) << "every star shown while smelting";
    s->onBagSelect(0);
    s->onBagSelect(1);
    s->onBagSelect(4);
    s->release();
    std::vector<int> expected = players;
    expected[8] = 1;  // the kind filter is the bag's, set by the last choice
    EXPECT_EQ(filters(), expected);
}

// Team slot 0 wears card 208, which is also the eighth proposal. The flag 0 works on equipment.
TEST_F(SmeltingSceneTest, OneKeyTakesTheFirstSixProposalsAndStoresEveryCardNoTeamHolds) {
    GameInfo* info = GameInfo::getInstance();
    velkor::EquipCardEx held;
    held.gid = 208;
    GeneralInBattle general;
    general.gid = 1;
    info->getBattleCardInfo().addGeneralInBattle(general);
    info->getBattleCardInfo().wearEquip(0, held);
    info->setSmeltingBagFlag(0);
    Smelting* s = scene();
    std::vector<Card> proposed(9);
    for (int i = 0; i < 9; ++i) {
        proposed[i].gid = 201 + i;
        proposed[i].tid = 5;
    }
    // Nine proposals go in, gids 201 to 209 with tid 5. Only the first six become materials and
    // selected bag indexes, in order 0 to 5.
    s->onGetOneKeyCardInfo(proposed.data(), 9);
    EXPECT_EQ(s->getMaterialCount(), 6);
    // Nine proposals minus the worn 208 leaves eight cards in the store.
    EXPECT_EQ(info->getEquipCardCount(), 8u) << "the worn card stays out of the store";
    std::vector<unsigned> selected(6);
    ASSERT_EQ(info->getSelectedCard(selected.data(), 6), 6);
    EXPECT_EQ(selected, (std::vector<unsigned>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(info->getChosenEquipCardCount(), 6);
    EXPECT_EQ(contentCalls(), std::vector<std::string>{"setMaterialCard 6 201 202 203 204 205 206"});
    // Each of the six materials is expected to be an equipment card object.
    for (int i = 0; i < 6; ++i) EXPECT_NE(dynamic_cast<velkor::EquipCardEx*>(s->getMaterial(i)), nullptr);
}

TEST_F(SmeltingSceneTest, ConfirmingTheBagOpensTheMaterialDialogForUpToSixCards) {
    struct Case {
        const char* name;
        int flag, chosen;
        std::vector<std::string> notices;
    };
    // The dialog kind follows the flag: 0 gives 2, 1 gives 1 and 4 gives 4. Seven cards yield only
    // a notice. Flag 2 with nothing chosen leaves the bag open.
    const Case cases[] = {
        {"none chosen", 0, 0, {}},
        {"six equipment", 0, 6, {"material dialog 2"}},
        {"six generals", 1, 6, {"material dialog 1"}},
        {"one formation", 4, 1, {"material dialog 4"}},
        {"seven", 0, 7, {"最多只能消耗6张卡牌"}},
        {"nothing to choose", 2, 0, {}},
    };
    GameInfo* info = GameInfo::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        info->setSmeltingBagFlag(c.flag);
        Smelting* s = scene();
        // The stores are cleared after the scene is built. The same gid is then added to all three
        // stores, so whichever store the flag uses holds a card at index i.
        info->clearEquipCard();
        info->clearGeneralCard();
        info->clearFormationCard();
        for (int i = 0; i < c.chosen; ++i) {
            EquipCardClient equip;
            equip.gid = 300 + i;
            info->addEquipCard(equip);
            GeneralCardClint general;
            general.gid = 300 + i;
            info->addGeneralCard(general);
            FormationCardClient formation;
            formation.gid = 300 + i;
            info->addFormationCard(formation);
            s->onBagCardAdd(i);
        }
        // A bag is attached to the scene so that closing can be seen as the bag losing its parent.
        velkor::CBagLayer* bag = velkor::CBagLayer::create(nullptr);
        s->addChild(bag);
        contentCalls().clear();
        s->onSelectCard();
        EXPECT_EQ(s->host->notices, c.notices);
        // Only an empty choice under a flag other than 2 closes the bag. It then also clears the
        // materials with "setMaterialCard 0".
        const bool closes = c.chosen == 0 && c.flag != 2;
        EXPECT_EQ(bag->getParent() == nullptr, closes) << "an empty choice closes the bag";
        if (closes) {
            EXPECT_EQ(contentCalls(), std::vector<std::string>{"setMaterialCard 0"});
        }
    }
}

// Flag 1 works on generals. Three store generals have gids 400 to 402, tid 7 and star 4.
TEST_F(SmeltingSceneTest, TheChosenMaterialsFillTheSlotsFromTheStore) {
    GameInfo* info = GameInfo::getInstance();
    info->setSmeltingBagFlag(1);
    Smelting* s = scene();
    for (int i = 0; i < 3; ++i) {
        GeneralCardClint general;
        general.gid = 400 + i;
        general.tid = 7;
        general.star = 4;
        info->addGeneralCard(general);
    }
    s->onBagCardAdd(0);
    s->onBagCardAdd(2);
    EXPECT_TRUE(s->isBagCardChosen(2));
    EXPECT_FALSE(s->isBagCardChosen(1));
    int gids[2] = {};
    // Indexes 0 and 2 were chosen, so the gids written are 400 and 402.
    s->chooseBagCard(gids, 2);
    EXPECT_EQ(std::vector<int>(gids, gids + 2), (std::vector<int>{400, 402}));
    // The slots are filled from the chosen store cards. Material 1 is expected to be a general
    // object carrying 402's star.
    s->onShengJiSelect();
    EXPECT_EQ(s->getMaterialCount(), 2);
    ASSERT_NE(dynamic_cast<velkor::GeneralCardEx*>(s->getMaterial(1)), nullptr);
    EXPECT_EQ(s->getMaterial(1)->gid, 402);
    EXPECT_EQ(s->getMaterial(1)->star, 4);
    // Removing index 0 leaves only index 2 chosen.
    s->onBagCardRemove(0);
    EXPECT_EQ(s->getChosenCardCount(), 1);
}

// Under flags 2 and 3 nothing the bag offers has any effect. The gid keeps its marker -7, and
// neither the slot fill nor the one-key proposal reaches the content.
TEST_F(SmeltingSceneTest, FlagsThatChooseNothingLeaveEveryBagOperationIdle) {
    GameInfo* info = GameInfo::getInstance();
    storeEquipment(2);
    for (int flag : {2, 3}) {
        SCOPED_TRACE(flag);
        info->setSmeltingBagFlag(flag);
        Smelting* s = scene();
        s->onBagCardAdd(0);
        EXPECT_EQ(info->getSelectedCardCount(), 0);
        EXPECT_EQ(s->getChosenCardCount(), 0);
        EXPECT_FALSE(s->isBagCardChosen(0));
        int gid = -7;
        s->chooseBagCard(&gid, 1);
        EXPECT_EQ(gid, -7);
        s->onShengJiSelect();
        Card proposal;
        s->onGetOneKeyCardInfo(&proposal, 1);
        EXPECT_TRUE(contentCalls().empty());
    }
}

}  // namespace
