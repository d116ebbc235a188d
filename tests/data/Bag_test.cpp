/*
 * Checks the bag state held by the shared store fixture: filter slots, owned tool entries and the
 * order they are listed in, a single pending tool use, and the selected and chosen card sets.
 * Selected and chosen entries are taken as indices into the card lists, so what they report
 * depends on which cards sit at those indices when they are read. Chosen equipment can be restored
 * to the front of its list, and the restored cards carry the stored card's current values.
 */
#include "StoreFixture.h"

namespace {

using Bag = StoreTest;

TEST_F(Bag, FilterSettersFollowTheIndexRules) {
    store->init();
    struct Case { int index, value, stored; };
    // At indices 2 and 6, the values 1 and 5 read back 2 higher while 0 stays 0; indices 0, 7 and
    // 8 keep the value exactly as set.
    const Case cases[] = {{2, 1, 3}, {2, 0, 0}, {6, 5, 7}, {0, 1, 1}, {8, 9, 9}, {7, 4, 4}};
    for (const auto& c : cases) {
        store->setBagFilter(c.index, c.value);
        EXPECT_EQ(store->getBagFilter(c.index), c.stored) << c.index << "=" << c.value;
    }
    // Indices past 8 or below 0 read -1.
    EXPECT_EQ(store->getBagFilter(9), -1);
    EXPECT_EQ(store->getBagFilter(-1), -1);
}

TEST_F(Bag, OwnedItemsListInFirstOwnedOrder) {
    store->updateToolNum(30, 2, 0, 0);
    store->updateToolNum(10, 1, 0, 0);
    // Updating a tool that is already listed changes its count but not its place, so 30 stays
    // ahead of 10.
    store->updateToolNum(30, 5, -1, -1);
    ASSERT_EQ(store->getOwnedToolCount(), 2);
    EXPECT_EQ(store->getOwnedToolId(0), 30);
    EXPECT_EQ(store->getOwnedToolId(1), 10);
}

TEST_F(Bag, CountZeroUnlistsTheItemButKeepsItsEntry) {
    store->updateToolNum(30, 2, 4, 6);
    // A count of 0 takes the tool off the owned list, but its entry and both states stay.
    store->updateToolNum(30, 0, -1, -1);
    EXPECT_EQ(store->getOwnedToolCount(), 0);
    const ToolOnlineInfo& entry = store->getToolOnlineInfo(30);
    EXPECT_EQ(entry.count, 0);
    EXPECT_EQ(entry.state1, 4);
    EXPECT_EQ(entry.state2, 6);
    // Every unknown tool resolves to one shared entry, so two different missing ids give the same
    // address.
    EXPECT_EQ(&store->getToolOnlineInfo(31), &store->getToolOnlineInfo(32));
}

TEST_F(Bag, AddingOneItem) {
    // An unknown tool gets a new entry; here state2 follows the count, 1 and then 2.
    ToolOnlineInfo& first = store->addToolCount(12);
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(first.state1, 0);
    EXPECT_EQ(first.state2, 1);
    ToolOnlineInfo& second = store->addToolCount(12);
    EXPECT_EQ(second.count, 2);
    EXPECT_EQ(second.state2, 2);
}

TEST_F(Bag, PendingItemUseAppliesOnce) {
    store->updateToolNum(12, 5, 1, 1);
    // The second argument is not the amount taken: applying lowers the count from 5 to 4, and it
    // clears the pending use so a second apply returns false.
    store->setPendingUseTool(12, 5);
    EXPECT_TRUE(store->applyPendingUseTool());
    EXPECT_EQ(store->getToolOnlineInfo(12).count, 4);
    EXPECT_FALSE(store->applyPendingUseTool());
    EXPECT_EQ(store->getToolOnlineInfo(12).count, 4);
}

TEST_F(Bag, SelectedCards) {
    EXPECT_EQ(store->getFirstSelectedCard(), -1);
    // Adding 4 twice keeps two copies, so removing one still leaves a 4; removing an absent 9 does
    // nothing.
    for (unsigned i : {4u, 1u, 4u}) store->addSelectedCard(i);
    store->removeSelectedCard(4);
    store->removeSelectedCard(9);
    unsigned out[8] = {};
    EXPECT_EQ(store->getSelectedCard(out, 8), 2);
    EXPECT_EQ(out[0], 1u);
    EXPECT_EQ(out[1], 4u);
    // The returned count is capped by the buffer size.
    EXPECT_EQ(store->getSelectedCard(out, 1), 1);

    for (int gid : {50, 60}) store->addGeneralCard(general(gid));
    int gids[2] = {};
    // Selected values are read as general store indices, and index 1 holds gid 60.
    EXPECT_EQ(store->getSelectedGeneralGid(gids, 2), 2);
    EXPECT_EQ(gids[0], 60);
    EXPECT_EQ(gids[1], 0);  // index 4 is beyond the store
}

TEST_F(Bag, ChoosingMaterialsByIndex) {
    for (int gid : {7, 3, 9}) store->addGeneralCard(general(gid));
    store->chooseGeneralCard(0);
    // Choosing the same index twice counts it once.
    store->chooseGeneralCard(0);
    store->chooseGeneralCard(2);
    EXPECT_EQ(store->getChosenGeneralCardCount(), 2);
    EXPECT_TRUE(store->isGeneralCardChosen(0));
    EXPECT_FALSE(store->isGeneralCardChosen(1));
    // Index 3 lies past the three stored cards.
    EXPECT_FALSE(store->isGeneralCardChosen(3));
    EXPECT_TRUE(store->isGeneralCardChosenByGid(9));
    int gids[4] = {};
    EXPECT_EQ(store->getChosenGeneralCard(gids, 4), 2);
    EXPECT_EQ(gids[0], 7);  // ascending gid
    EXPECT_EQ(gids[1], 9);
    store->unchooseGeneralCard(2);
    EXPECT_FALSE(store->isGeneralCardChosenByGid(9));
}

TEST_F(Bag, RestoringChosenMaterialsPutsThemFirstLargestGidLeading) {
    for (int gid : {1, 3, 5, 7}) store->addEquipCard(equip(gid, 1));
    store->chooseEquipCard(3);  // gid 7
    store->chooseEquipCard(1);  // gid 3
    // Chosen cards move to the front with the largest gid first, and the rest keep their order,
    // giving 7, 3, 1, 5.
    store->restoreChosenEquipCard();
    EXPECT_EQ(equipGids(), (std::vector<int>{7, 3, 1, 5}));
}

TEST_F(Bag, RestoringKeepsTheStoredValuesAndRefreshesTheChosenCopy) {
    store->addEquipCard(equip(3, 1));
    store->chooseEquipCard(0);
    EquipCardClient changed = equip(3, 1);
    changed.level = 9;
    // The stored card changes after it was chosen, and the restore carries the new level 9 rather
    // than the level it had when chosen.
    store->updateEquipCardByGid(3, changed);
    store->restoreChosenEquipCard();
    EXPECT_EQ(store->getEquipCardByIndex(0)->level, 9);
}

TEST_F(Bag, SettingChosenCardsFromPointersSkipsNulls) {
    velkor::FormationCardEx a, b;
    a.gid = 4;
    b.gid = 2;
    velkor::FormationCardEx* cards[3] = {&a, nullptr, &b};
    // The null middle pointer is skipped, so only two cards are chosen.
    store->setChosenFormationCard(cards, 3);
    EXPECT_EQ(store->getChosenFormationCardCount(), 2);
    EXPECT_TRUE(store->isFormationCardChosenByGid(2));
}

}  // namespace
