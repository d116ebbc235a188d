/*
 * Checks the card stores held by the GameInfo singleton: the general, equipment, formation, skill
 * and draw-result lists keyed by gid, the record of newly added gids, the page counters, and the
 * bridges between the stores and the player's team. A lookup by index past the end returns one
 * shared empty card, and the updates tested here change nothing when aimed at an unknown gid. The
 * lineup and companion generals, and the lineup's equipment, can be copied into the stores. The
 * bag filter at index 8 decides which equipment kinds are copied.
 */
#include "StoreFixture.h"

namespace {

using CardStores = StoreTest;

TEST_F(CardStores, AddingAKnownGidKeepsTheStoredCardButStillCountsAsNew) {
    EXPECT_TRUE(store->addGeneralCard(general(7, 3)));
    // A second card with gid 7 is refused and the stored star stays 3, yet the gid is still
    // recorded as new, giving two entries.
    EXPECT_FALSE(store->addGeneralCard(general(7, 5)));
    EXPECT_EQ(store->getGeneralCardCount(), 1u);
    EXPECT_EQ(store->getGeneralCardByIndex(0)->star, 3);
    int gids[4] = {};
    EXPECT_EQ(store->getNewCardGid(gids), 2);
    EXPECT_EQ(gids[0], 7);
    EXPECT_EQ(gids[1], 7);
}

TEST_F(CardStores, NewGidsCollectEveryKindUntilCleared) {
    store->addGeneralCard(general(1));
    store->addEquipCard(equip(2, 1));
    FormationCardClient formation;
    formation.gid = 3;
    store->addFormationCard(formation);
    int gids[3] = {};
    ASSERT_EQ(store->getNewCardGid(gids), 3);
    // New gids from every kind come back in the order they were added.
    EXPECT_EQ(std::vector<int>(gids, gids + 3), (std::vector<int>{1, 2, 3}));
    store->clearNewCardGid();
    EXPECT_EQ(store->getNewCardGid(gids), 0);
}

TEST_F(CardStores, IndexBeyondTheEndAnswersOneSharedEmptyCard) {
    store->addGeneralCard(general(7, 4));
    GeneralCardClint* a = store->getGeneralCardByIndex(1);
    GeneralCardClint* b = store->getGeneralCardByIndex(99);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->gid, 0);
    // The shared empty card reads gid 0 and star 1.
    EXPECT_EQ(a->star, 1);
    EXPECT_EQ(store->getEquipCardByIndex(0)->gid, 0);
    EXPECT_EQ(store->getFormationCardByIndex(0)->gid, 0);
    EXPECT_EQ(store->getDrawCardResultByIndex(0)->gid, 0);
}

TEST_F(CardStores, LookupByGid) {
    store->addGeneralCard(general(7, 4));
    GeneralCardClint out = general(1, 2);
    EXPECT_TRUE(store->getGeneralCardByGid(out, 7));
    EXPECT_EQ(out.star, 4);
    EXPECT_FALSE(store->getGeneralCardByGid(out, 8));
    // A failed lookup leaves out as the earlier hit left it, with gid 7.
    EXPECT_EQ(out.gid, 7);
}

TEST_F(CardStores, GeneralsSortByStarThenLevel) {
    store->addGeneralCard(general(1, 3, 10));
    store->addGeneralCard(general(2, 1, 50));
    store->addGeneralCard(general(3, 3, 2));
    store->addGeneralCard(general(4, 2, 1));
    store->sortGeneralCard();
    // Sorted by star ascending, ties by level ascending: gid 2 (star 1), gid 4 (star 2), then gid
    // 3 (level 2) ahead of gid 1 (level 10).
    EXPECT_EQ(generalGids(), (std::vector<int>{2, 4, 3, 1}));
}

TEST_F(CardStores, RemovalByGidAnywhereInTheList) {
    for (int gid : {5, 6, 7}) store->addGeneralCard(general(gid));
    store->delGeneralCardByGid(6);
    store->delGeneralCardByGid(99);
    EXPECT_EQ(generalGids(), (std::vector<int>{5, 7}));
}

TEST_F(CardStores, StatusAndAdditionReachOnlyStoredCards) {
    store->addEquipCard(equip(2, 1));
    store->setEquipCardStatus(2, 5);
    // A status for the unknown gid 3 is ignored and adds no card.
    store->setEquipCardStatus(3, 5);
    EXPECT_EQ(store->getEquipCardByIndex(0)->status, 5);
    EXPECT_EQ(store->getEquipCardCount(), 1u);

    SkillCardClient skill;
    skill.gid = 4;
    store->addSkillCard(skill);
    // The value lands in the skill card's status.
    store->setClientInfoValue(4, 9);
    SkillCardClient* stored = nullptr;
    ASSERT_TRUE(store->getSkillCardByGid(&stored, 4));
    EXPECT_EQ(stored->status, 9);

    store->addGeneralCard(general(7));
    GeneralAddition addition;
    addition.attack = 30;
    store->setGeneralAddition(7, addition);
    // Gid 8 is not stored, so this call changes nothing.
    store->setGeneralAddition(8, addition);
    EXPECT_EQ(store->getGeneralCardByIndex(0)->bonus.attack, 30);
}

TEST_F(CardStores, PageCountersStartAtOne) {
    store->initGeneralCardPage();
    EXPECT_EQ(store->getGeneralCardPage(), 1);
    // Each call returns the current page and then advances, giving 1 and then 2.
    EXPECT_EQ(store->getGeneralCardPage(), 2);
    store->initEquipCardPage();
    EXPECT_EQ(store->getEquipCardPage(), 1);
    // The now-page reads the last page handed out without advancing.
    EXPECT_EQ(store->getNowEquipCardPage(), 1);
}

TEST_F(CardStores, LineupEquipmentPassesTheKindFilter) {
    struct Case {
        const char* name;
        int filter;
        std::vector<int> added;  // gids, equal to kinds here
    };
    const Case cases[] = {
        {"one kind", 2, {2}},
        {"kinds 1 to 3", 9, {1, 2, 3}},
        {"kinds above 3", 10, {4, 5, 6}},
        {"no filter", 0, {}},
        {"unknown filter", 7, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh singleton for each case keeps equipment from earlier cases out of the store.
        GameInfo::destroyInstance();
        store = GameInfo::getInstance();
        store->addBattleCard(placed(100, 1));
        store->addBattleCard(placed(200, 2));
        // Slot 0 wears kinds 1 to 3, and slot 1 wears kinds 4 to 6.
        for (int kind = 1; kind <= 3; ++kind) store->getBattleCardInfo().wearEquip(0, equip(kind, kind));
        for (int kind = 4; kind <= 6; ++kind) store->getBattleCardInfo().wearEquip(1, equip(kind, kind));
        // Filter 2 selects one kind, 9 selects kinds 1 to 3, and 10 selects kinds 4 to 6; 0 and 7
        // select none.
        store->setBagFilter(8, c.filter);
        store->addBattleEquipToStore();
        EXPECT_EQ(equipGids(), c.added);
    }
}

TEST_F(CardStores, LineupAndCompanionGeneralsJoinTheStore) {
    store->addBattleCard(placed(1, 1));
    store->addLittleFriendCard(placed(2, 1));
    store->addGeneralCard(general(1));
    store->addAllBattleCardToStore();
    // Gid 1 is already stored and is not added again, so only the companion's gid 2 joins.
    EXPECT_EQ(generalGids(), (std::vector<int>{1, 2}));
}

TEST_F(CardStores, LineupForwardsReachThePlayersTeam) {
    store->addBattleCard(placed(11, 1));
    store->addBattleCard(placed(12, 2));
    store->getBattleCardInfo().wearEquip(1, equip(30, 2));
    EXPECT_EQ(store->getBattleCardCount(), 2u);
    EXPECT_EQ(store->findBattleCardByGid(12), 1);
    // The equipment lookup answers the index of the slot that wears it.
    EXPECT_EQ(store->findBattleCardByEquipGid(30), 1);
    EXPECT_EQ(store->findBattleCardByGid(99), -1);
    // With the wrong general gid, the call answers -1 and the equipment stays on.
    EXPECT_EQ(store->takeOffBattleEquipByGid(99, 30), -1);
    // Success answers the slot index, 1.
    EXPECT_EQ(store->takeOffBattleEquipByGid(12, 30), 1);
    EXPECT_EQ(store->findBattleCardByEquipGid(30), -1);
    // Index 5 and the empty companion list both give an empty compose.
    EXPECT_EQ(store->getBattleComposeByIndex(5).general.gid, 0);
    EXPECT_EQ(store->getLittleFriendCompose(0).general.gid, 0);
}

TEST_F(CardStores, HandCardTakesTheTemporaryOnRequest) {
    Card head;
    head.tid = 5;
    store->sethandtid(head);
    Card temp;
    temp.tid = 9;
    store->sethandtmptid(temp);
    EXPECT_EQ(store->gethandtid().tid, 5);
    // The temporary card is copied over the hand card only on this call.
    store->settmptotid();
    EXPECT_EQ(store->gethandtid().tid, 9);
}

}  // namespace
