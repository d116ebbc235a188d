/*
 * Checks the bag replies: automatic equipment and formation upgrades, bought bag room, a battle
 * started from a message, and card lock changes. The upgrade frames queue their level steps in the
 * store. upgradeSteps drains that queue, and the worn card or the formation in use takes the final
 * level. Lock replies find the card by the gid in the frame and look it up in the store that
 * matches its kind. Short frames must show the error once and change nothing.
 */
#include "decoders/ReplyFixture.h"

namespace decoders_test {
namespace {

// An upgrade of card gid from level 10 to 17 in steps of 2, 1 and 4.
Bytes autoUpgrade(int gid) {
    // Layout: status, gid, star 3, tid 2001, silver 5000, final level 17, start level 10, step
    // count 3, the steps 2, 1 and 4, and a trailing 0. Starting at 10, the queued levels are 12,
    // 13 and 17.
    return join({i16(0), i32(gid), i16(3), i16(2001), i32(5000), i16(17), i16(10), i16(3), i16(2), i16(1), i16(4),
                 i16(0)});
}
// New gold 900, then the general, treasure, equipment and tool bag sizes.
Bytes bagRoom() { return join({i32(900), i16(4), i16(5), i16(6), i16(7)}); }
// Kind 1 is a general, 2 equipment, 3 a treasure and 4 a formation. Other kinds only close the
// dialogs.
Bytes lockReply(int flag, int gid, int kind) { return join({i16(0), i16(flag), i32(gid), i16(kind)}); }

// A lineup general wearing the equipment card 55.
void wearing55(GameInfo& s) {
    // The card appears both in the lineup slot and in the equipment store. The owner 9 and the
    // lock of the stored copy are what the decoded card takes over.
    s.addBattleCard(GeneralInBattle());
    velkor::EquipCardEx worn;
    worn.gid = 55;
    worn.level = 10;
    s.getBattleComposeByIndex(0).equips.push_back(worn);
    EquipCardClient stored;
    stored.gid = 55;
    stored.idx_owner = 9;
    stored.isLock = 1;
    s.addEquipCard(stored);
}

std::vector<int> upgradeSteps(GameInfo& s, bool equipment) {
    std::vector<int> levels;
    // Each call advances the queue by one step, and the level of the current update card is read
    // after the advance.
    while (s.nextAutoUpdateStep())
        levels.push_back(equipment ? s.getUpdateEquipCard().level : s.getUpdateFormationCard().level);
    return levels;
}

template <typename CardT>
CardT card(int gid) {
    CardT c;
    c.gid = gid;
    return c;
}

// Cards 11 and 12 in each store; the screen's kept index points at the first.
void twoOfEach(GameInfo& s, ReplyScene&) {
    for (int gid : {11, 12}) {
        s.addGeneralCard(card<GeneralCardClint>(gid));
        s.addEquipCard(card<EquipCardClient>(gid));
        s.addFormationCard(card<FormationCardClient>(gid));
    }
    s.setLockIndex(0);
}

class BagDecoders : public ReplyTest {};

TEST_F(BagDecoders, AnAutomaticEquipmentUpgradeQueuesItsStepsAndShowsTheLevelOnTheWearer) {
    wearing55(*store);
    run(10114, autoUpgrade(55));
    EXPECT_EQ(facts(), (std::vector<std::string>{"onGetUpdateEquipCard"}));
    EXPECT_EQ(lastRequest(), 10090);
    EXPECT_EQ(store->getUpdateCardFlag(), 1);
    const velkor::EquipCardEx& before = store->getUpdateEquipCard();
    EXPECT_EQ(before.gid, 55);
    EXPECT_EQ(before.tid, 2001);
    // Before any step the card shows the frame's start level, while tid, owner and lock come from
    // the frame and the store.
    EXPECT_EQ(before.level, 10);
    EXPECT_EQ(before.idx_owner, 9);
    EXPECT_EQ(before.isLock, 1);
    EXPECT_EQ(upgradeSteps(*store, true), (std::vector<int>{12, 13, 17}));
    // Silver is applied separately from the steps and takes the frame's total of 5000.
    store->applyAutoUpdateSilver();
    EXPECT_EQ(store->getPlayerInfo().silver, 5000);
    EXPECT_EQ(store->getBattleGeneralByIndex(0).weaponStarLevel.star, 3);
    EXPECT_EQ(store->getBattleGeneralByIndex(0).weaponStarLevel.level, 17);
    const velkor::EquipCardEx& worn = store->getBattleComposeByIndex(0).equips.at(0);
    EXPECT_EQ(worn.level, 17);
    EXPECT_EQ(worn.star, 3);
}

TEST_F(BagDecoders, AnUpgradeOfUnwornEquipmentOrOfNoStepsStillEndsInTheSceneAndThePowerRequest) {
    wearing55(*store);
    // Gid 56 is worn by no one, and a step count of -4 is read as no steps. The scene and the
    // power request 10090 still follow.
    run(10114, join({i16(0), i32(56), i16(3), i16(2001), i32(1), i16(17), i16(10), i16(-4), i16(0)}));
    EXPECT_EQ(facts(), (std::vector<std::string>{"onGetUpdateEquipCard"}));
    EXPECT_EQ(lastRequest(), 10090);
    EXPECT_TRUE(upgradeSteps(*store, true).empty());
    EXPECT_EQ(store->getBattleComposeByIndex(0).equips.at(0).level, 10);
    EXPECT_EQ(store->getBattleGeneralByIndex(0).weaponStarLevel.level, 0);
}

TEST_F(BagDecoders, AnAutomaticFormationUpgradeAsksForThePowerOnlyForTheFormationInUse) {
    // 77 is the formation in use and 78 is not. Both queue the same steps, but only 77 reaches
    // level 17 and asks for power with 10090.
    for (int gid : {77, 78}) {
        SCOPED_TRACE(gid);
        // The store is rebuilt for each gid, so the formation in use starts at level 10 each time.
        TearDown();
        SetUp();
        FormationCardClient inUse;
        inUse.gid = 77;
        inUse.tid = 2001;
        inUse.level = 10;
        inUse.isLock = 1;
        store->setCurrentFormationCard(inUse);
        run(10115, autoUpgrade(gid));
        EXPECT_TRUE(facts().empty());
        EXPECT_EQ(upgradeSteps(*store, false), (std::vector<int>{12, 13, 17}));
        const velkor::FormationCardEx& current = store->getCurrentFormationCard();
        EXPECT_EQ(current.gid, 77);
        EXPECT_EQ(current.isLock, 1);
        EXPECT_EQ(lastRequest(), gid == 77 ? 10090 : 0);
        EXPECT_EQ(current.level, gid == 77 ? 17 : 10);
    }
}

TEST_F(BagDecoders, BagRoomBattlesAndLocksReachTheirScreens) {
    runCases({
            {"bag room bought", 10130, bagRoom(), nullptr, {"reloadBag"}, 0,
             [](GameInfo& s) {
                 const playerBaseInfo& p = s.getPlayerInfo();
                 EXPECT_EQ(p.gold, 900);
                 EXPECT_EQ(p.generalPKGNum, 4);
                 EXPECT_EQ(p.buyTreasurePKGNum, 5);
                 EXPECT_EQ(p.buyEquipmentPKGNum, 6);
                 EXPECT_EQ(p.buyToolPKGNum, 7);
             }},
            {"battle from a message", 10131, {}, nullptr, {"goToFight"}, 0, nullptr},
            {"general lock: the card the reply names, not the one at the kept index", 10163, lockReply(1, 12, 1),
             twoOfEach, {"closeBaseLayerDlgs", "showGeneralCardDlg 12 22 1", "refreshBag"}, 0,
             [](GameInfo& s) {
                 EXPECT_EQ(s.getGeneralCardByIndex(0)->isLock, 0);
                 EXPECT_EQ(s.getGeneralCardByIndex(1)->isLock, 1);
             }},
            {"equipment unlock", 10163, lockReply(0, 11, 2),
             [](GameInfo& s, ReplyScene& sc) {
                 twoOfEach(s, sc);
                 s.getEquipCardByIndex(0)->isLock = 1;
             },
             {"closeBaseLayerDlgs", "showEquipCardDlg 11 16 0 0", "refreshBag"}, 0,
             [](GameInfo& s) { EXPECT_EQ(s.getEquipCardByIndex(0)->isLock, 0); }},
            {"treasures live with the equipment", 10163, lockReply(1, 12, 3), twoOfEach,
             {"closeBaseLayerDlgs", "showEquipCardDlg 12 16 0 1", "refreshBag"}, 0,
             [](GameInfo& s) { EXPECT_EQ(s.getEquipCardByIndex(1)->isLock, 1); }},
            {"formation lock", 10163, lockReply(1, 12, 4), twoOfEach,
             {"closeBaseLayerDlgs", "showFormationCardDlg 12 21 1", "refreshBag"}, 0,
             [](GameInfo& s) { EXPECT_EQ(s.getFormationCardByIndex(1)->isLock, 1); }},
            {"a card the store does not hold changes nothing", 10163, lockReply(1, 99, 1), twoOfEach,
             {"closeBaseLayerDlgs", "refreshBag"}, 0,
             [](GameInfo& s) {
                 EXPECT_EQ(s.getGeneralCardByIndex(0)->isLock, 0);
                 EXPECT_EQ(s.getGeneralCardByIndex(1)->isLock, 0);
             }},
            {"another kind only closes the dialogs and refreshes the bag", 10163, lockReply(1, 12, 5), twoOfEach,
             {"closeBaseLayerDlgs", "refreshBag"}, 0, nullptr},
    });
}

TEST_F(BagDecoders, ShortFramesShowTheErrorOnceAndChangeNothing) {
    // One whole frame per command. Each one is cut at every length, with the cards set up again
    // before each cut.
    const std::pair<int, Bytes> frames[] = {
            {10114, autoUpgrade(55)}, {10115, autoUpgrade(77)}, {10130, bagRoom()}, {10163, lockReply(1, 12, 1)},
    };
    for (const auto& [command, body] : frames) {
        SCOPED_TRACE(command);
        expectEveryCutFails(command, body, "", false, [this] { twoOfEach(*store, replyScene); });
        EXPECT_EQ(lastRequest(), 0);
        // After each command's cuts the update flag, gold and lock of card 12 keep their start
        // values, and no dialog or bag refresh was triggered.
        EXPECT_EQ(store->getUpdateCardFlag(), 0);
        EXPECT_EQ(store->getPlayerInfo().gold, 0);
        EXPECT_EQ(store->getGeneralCardByIndex(1)->isLock, 0);
        EXPECT_FALSE(saw("closeBaseLayerDlgs") || saw("reloadBag") || saw("refreshBag"));
    }
}

}  // namespace
}  // namespace decoders_test
