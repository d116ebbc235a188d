/*
 * Drives the card growth replies through Decoder5Test with the rule scripts answering template
 * queries. These cover general, equipment, treasure, formation and skill upgrades, reinforcement
 * candidates and results, material lists and status lists. Each FrameCase row gets a fresh store
 * set up by its prepare lambda, then the recorded facts, last request and store contents are
 * compared. The later tests sweep the bag filter over material rows, probe the limits of the
 * status pair lists and cut every reply short.
 */
#include <lua.hpp>

#include "decoders/CardReplyFixture.h"

namespace decoders_test {
namespace {

using Facts = std::vector<std::string>;

// Candidate row as the reinforcement replies carry it: i32 gid, i16 tid, star and level, then i32
// exp.
Bytes candidate(int gid, int tid, int star, int level, int exp) {
    return join({i32(gid), i16(tid), i16(star), i16(level), i32(exp)});
}

// 10033 and 10034: ret, gid, star, tid, silver, level.
Bytes upgrade(int ret, int gid, int star, int tid, int silver, int level) {
    // A nonzero result is sent alone as an i16, and that is the whole refusal body.
    if (ret != 0) return i16(ret);
    return join({i16(0), i32(gid), i16(star), i16(tid), i32(silver), i16(level)});
}

Bytes treasure(int ret, int gid, int star, int tid, int silver, int level, int exp) {
    // Treasure replies use an i32 result and treat zero or below as refusal, so a success needs a
    // result of at least 1.
    if (ret <= 0) return i32(ret);
    return join({i32(ret), i32(gid), i16(star), i16(tid), i32(silver), i16(level), i32(exp)});
}

// Pairs of i32 state then i32 gid with no count in front. The decoder stops on a zero gid or after
// fifty pairs.
Bytes statusPairs(const std::vector<std::pair<int, int>>& pairs) {
    Bytes b;
    for (const auto& [state, gid] : pairs) b = join({b, i32(state), i32(gid)});
    return b;
}

GeneralInBattle placed(int gid) {
    GeneralInBattle g;
    g.gid = gid;
    return g;
}

// Level is always 2, and owner and lock are chosen by the caller, so a test can tell which stored
// fields a reply keeps.
EquipCardClient storedEquip(int gid, int tid, int owner, int lock) {
    EquipCardClient e;
    e.gid = gid;
    e.tid = static_cast<int16_t>(tid);
    e.idx_owner = owner;
    e.isLock = static_cast<int16_t>(lock);
    e.level = 2;
    return e;
}

// The lineup general 11 wears the equipment card 31 of template `tid`.
void wearing(GameInfo& s, int tid) {
    s.addBattleCard(placed(11));
    velkor::EquipCardEx e;
    e.gid = 31;
    e.tid = static_cast<int16_t>(tid);
    // The kind follows the scripts' rule of tid % 10, so 2001 is worn as kind 1, 2002 as 2, 2004
    // as 4 and 2005 as 5. Each is worn in equipment slot 0 of lineup slot 0.
    e.kind = static_cast<uint8_t>(tid % 10);
    e.level = 1;
    s.getBattleCardInfo().wearEquip(0, e);
}

class CardGrowthDecoders : public Decoder5Test {
protected:
    // Reads the general of lineup slot i straight from the store, so checks see what the reply
    // wrote there.
    const GeneralInBattle& slotGeneral(unsigned i) { return store->getBattleComposeByIndex(i).general; }
};

TEST_F(CardGrowthDecoders, UpgradeAndReinforcementRepliesKeepStoresAndLineupInStep) {
    const FrameCase cases[] = {
        {"a general upgrade refreshes its lineup and companion slots", 10032,
         join({i32(900), i32(11), i32(7), i16(1001), i16(3), i16(20), i32(55), i16(-1)}),
         [](GameInfo& s) {
             s.addBattleCard(placed(11));
             s.addLittleFriendCard(placed(11));
         },
         {"onUpdateGeneralCard 11 20"}, 10090,
         [this](GameInfo& s) {
             // The body is silver 900, gid 11, an i32 7, tid 1001, star 3, level 20, exp 55 and a
             // trailing i16. Gid 11 is in both the lineup and the companions, so both copies get
             // level 20, exp 55 and the template attack 100.
             EXPECT_EQ(s.getPlayerInfo().silver, 900);
             EXPECT_EQ(s.getUpdateCardFlag(), 1);
             for (const GeneralInBattle* g : {&slotGeneral(0), static_cast<const GeneralInBattle*>(&s.getLittleFriendCompose(0).general)}) {
                 EXPECT_EQ(g->level, 20);
                 EXPECT_EQ(g->exp, 55);
                 EXPECT_EQ(g->attrs.attack, 100);
                 EXPECT_EQ(g->degree, 0);
             }
         }},
        {"a general outside the team changes only the player's silver", 10032,
         join({i32(900), i32(12), i32(7), i16(1001), i16(3), i16(20), i32(55), i16(2)}),
         [](GameInfo& s) { s.addBattleCard(placed(11)); }, {"onUpdateGeneralCard 12 20"}, 10090,
         [this](GameInfo&) { EXPECT_EQ(slotGeneral(0).level, 1); }},
        {"equipment candidates add to the store and list exactly their rows", 10039,
         list({candidate(31, 2001, 1, 2, 3), candidate(99, 2002, 5, 5, 5)}),
         [](GameInfo& s) { s.addEquipCard(storedEquip(99, 2009, 7, 0)); }, {"onGetReinforceInfo 2 2"}, 0,
         [this](GameInfo& s) {
             // Gid 99 was stored beforehand yet is still listed as new. Its stored tid 2009
             // survives, while 31 is added with kind 2001 % 10 = 1.
             EXPECT_EQ(newGids(), (std::vector<int>{31, 99}));
             EquipCardClient e;
             ASSERT_TRUE(s.getEquipCardByGid(e, 99));
             EXPECT_EQ(e.tid, 2009) << "a stored card is not replaced";
             ASSERT_TRUE(s.getEquipCardByGid(e, 31));
             EXPECT_EQ(e.kind, 1);
         }},
        {"general candidates take their template's values", 10036, list({candidate(12, 1001, 2, 4, 6)}), nullptr,
         {"onGetReinforceInfo 1 1"}, 0,
         [](GameInfo& s) {
             // Attack 100 and card_type 1 come from the general template rule for tids 1000 to
             // 1999; exp 6 comes from the row.
             GeneralCardClint g;
             ASSERT_TRUE(s.getGeneralCardByGid(g, 12));
             EXPECT_EQ(g.attrs.attack, 100);
             EXPECT_EQ(g.exp, 6);
             EXPECT_EQ(g.card_type, 1);
         }},
        {"a negative candidate count is an empty list", 10039, i16(-3), nullptr, {"onGetReinforceInfo 0 2"}, 0,
         nullptr},
        {"material candidates for an equipment card replace every store", 10040,
         list({candidate(32, 2004, 1, 1, 0)}),
         [](GameInfo& s) {
             // Both the stored card 99 and the bag switch are cleared: afterwards only candidate
             // 32 is held and the switch is off.
             s.addEquipCard(storedEquip(99, 2009, 7, 0));
             s.setBagContentSwitch(true);
         },
         {"onSelectCardDone", "onGetReinforceInfoByGid"}, 0,
         [this](GameInfo& s) {
             EXPECT_EQ(s.getEquipCardCount(), 1u);
             EXPECT_FALSE(s.isBageContentSwitch());
             EXPECT_EQ(newGids(), std::vector<int>{32});
         }},
        {"a lineup general or companion is never offered as material", 10037,
         list({candidate(11, 1001, 1, 1, 0), candidate(21, 1001, 1, 1, 0), candidate(12, 1001, 1, 1, 0)}),
         [](GameInfo& s) {
             // Gid 11 in the lineup and 21 among the companions are dropped, which leaves 12 as
             // the one stored general and the only new gid.
             s.addBattleCard(placed(11));
             s.addLittleFriendCard(placed(21));
         },
         {"onSelectCardDone", "onGetReinforceInfoByGid"}, 0,
         [this](GameInfo& s) {
             EXPECT_EQ(s.getGeneralCardCount(), 1u);
             EXPECT_EQ(newGids(), std::vector<int>{12});
         }},
        {"a reinforced weapon shows its star and level on its wearer; owner and lock stay", 10041,
         join({i32(800), candidate(31, 2001, 4, 9, 70), i16(6)}),
         [](GameInfo& s) {
             // The body is silver 800, the reinforced row and an i16 6. Weapon tid 2001 is kind 1,
             // so the wearer's weapon pair takes star 4 and level 9.
             wearing(s, 2001);
             s.addEquipCard(storedEquip(31, 2001, 7, 1));
         },
         {"onReinforceCard"}, 0,
         [this](GameInfo& s) {
             EXPECT_EQ(s.getPlayerInfo().silver, 800);
             EXPECT_EQ(slotGeneral(0).weaponStarLevel.star, 4);
             EXPECT_EQ(slotGeneral(0).weaponStarLevel.level, 9);
             const velkor::EquipCardEx& worn = s.getBattleComposeByIndex(0).equips.at(0);
             EXPECT_EQ(worn.level, 9);
             EXPECT_EQ(worn.exp, 70);
             // Owner 7 and lock 1 come from the stored copy, since the reply row carries neither.
             velkor::EquipCardEx& up = s.getUpdateEquipCard();
             EXPECT_EQ(up.gid, 31);
             EXPECT_EQ(up.idx_owner, 7);
             EXPECT_EQ(up.isLock, 1);
         }},
        {"a reinforced amulet changes no star pair but its worn record", 10041,
         join({i32(800), candidate(31, 2004, 4, 9, 70), i16(1)}), [](GameInfo& s) { wearing(s, 2004); },
         {"onReinforceCard"}, 0,
         [this](GameInfo& s) {
             // Amulet tid 2004 is kind 4. Its star pair stays at the level 1 set by wearing, while
             // the worn record moves to level 9.
             EXPECT_EQ(slotGeneral(0).amuletStarLevel.level, 1);
             EXPECT_EQ(s.getBattleComposeByIndex(0).equips.at(0).level, 9);
         }},
        {"a reinforced general refreshes its lineup slot with its star", 10038,
         join({i32(700), candidate(11, 1001, 5, 30, 80), slot(501, 2001), slot(0, 0), slot(0, 0)}),
         [](GameInfo& s) { s.addBattleCard(placed(11)); }, {"onReinforceCard"}, 0,
         [this](GameInfo& s) {
             // The body is silver 700, the row, then three slots, the first naming weapon gid 501.
             // That weapon reaches the card being reinforced.
             EXPECT_EQ(slotGeneral(0).star, 5);
             EXPECT_EQ(slotGeneral(0).level, 30);
             EXPECT_EQ(s.getUpdateGeneralCard().gid, 11);
             EXPECT_EQ(s.getUpdateGeneralCard().weapon.gid, 501);
         }},
        {"a refused equipment upgrade only ends the wait", 10033, upgrade(1, 0, 0, 0, 0, 0),
         [](GameInfo& s) {
             // The refusal body is just i16 1, so silver 5 and the update flag stay as they were.
             s.getPlayerInfo().silver = 5;
             s.startUpdateWait();
         },
         {}, 0,
         [](GameInfo& s) {
             // A refusal sets state 102. A success sets 100, and a treasure refusal leaves the 101
             // that startUpdateWait set.
             EXPECT_EQ(s.getUpdateState(), 102);
             EXPECT_EQ(s.getPlayerInfo().silver, 5);
             EXPECT_EQ(s.getUpdateCardFlag(), 0);
         }},
        {"an equipment upgrade replaces the stored card but keeps its owner and lock", 10033,
         upgrade(0, 31, 3, 2002, 600, 8),
         [](GameInfo& s) {
             // Tid 2002 is kind 2, which the wearer shows in its armor pair. The worn record's
             // maximum experience of 50 comes from the equipment rule script.
             wearing(s, 2002);
             s.addEquipCard(storedEquip(31, 2002, 7, 1));
         },
         {"onGetUpdateEquipCard"}, 10090,
         [this](GameInfo& s) {
             EquipCardClient e;
             ASSERT_TRUE(s.getEquipCardByGid(e, 31));
             EXPECT_EQ(e.level, 8);
             EXPECT_EQ(e.star, 3);
             EXPECT_EQ(e.idx_owner, 7);
             EXPECT_EQ(e.isLock, 1);
             EXPECT_EQ(s.getUpdateState(), 100);
             EXPECT_EQ(slotGeneral(0).armorStarLevel.level, 8);
             EXPECT_EQ(s.getBattleComposeByIndex(0).equips.at(0).maxexp, 50);
         }},
        {"a refused treasure upgrade changes nothing", 10132, treasure(0, 0, 0, 0, 0, 0, 0),
         [](GameInfo& s) { s.startUpdateWait(); }, {}, 0,
         [](GameInfo& s) { EXPECT_EQ(s.getUpdateState(), 101); }},
        {"a treasure upgrade dresses its wearer anew and keeps the stored card's owner and lock", 10132,
         treasure(1, 31, 2, 2005, 400, 6, 33),
         [](GameInfo& s) {
             // Tid 2005 is kind 5, shown on the wearer as the bookofwar pair. The notice names
             // card 31 at level 6.
             wearing(s, 2005);
             s.addEquipCard(storedEquip(31, 2005, 7, 1));
         },
         {"onUpdateGeneralCard 31 6"}, 10090,
         [this](GameInfo& s) {
             EXPECT_EQ(slotGeneral(0).bookofwarStarLevel.level, 6);
             EquipCardClient e;
             ASSERT_TRUE(s.getEquipCardByGid(e, 31));
             EXPECT_EQ(e.exp, 33);
             EXPECT_EQ(e.idx_owner, 7);
             EXPECT_EQ(e.isLock, 1);
             EXPECT_EQ(s.getUpdateCardFlag(), 1);
         }},
        {"a refused formation upgrade only ends the wait", 10034, upgrade(3, 0, 0, 0, 0, 0),
         [](GameInfo& s) { s.startUpdateWait(); }, {}, 0,
         [](GameInfo& s) { EXPECT_EQ(s.getUpdateState(), 102); }},
        {"a formation upgrade raises the one in use and tells no scene", 10034, upgrade(0, 41, 5, 3001, 300, 7),
         [](GameInfo& s) {
             // The formation in use is gid 41, so the reply raises it to level 7 and keeps its
             // lock of 1. No scene operation is recorded, yet 10090 is still sent.
             FormationCardClient f;
             f.gid = 41;
             f.tid = 3001;
             f.isLock = 1;
             s.setCurrentFormationCard(f);
         },
         {}, 10090,
         [](GameInfo& s) {
             EXPECT_EQ(s.getCurrentFormationCard().level, 7);
             EXPECT_EQ(s.getCurrentFormationCard().isLock, 1);
             EXPECT_EQ(s.getUpdateState(), 100);
             EXPECT_EQ(s.getUpdateFormationCard().gid, 41);
         }},
        {"a skill upgrade becomes the card being upgraded", 10035,
         join({i32(100), i32(61), i32(7), i16(6001), i16(2), i16(4), i32(9)}), nullptr, {"onGetUpdateSkillCard"}, 0,
         [](GameInfo& s) {
             // The body is silver 100, gid 61, an i32 7, tid 6001, star 2, level 4 and exp 9.
             EXPECT_EQ(s.getUpdateSkillCard().gid, 61);
             EXPECT_EQ(s.getUpdateSkillCard().level, 4);
             EXPECT_EQ(s.getUpdateCardFlag(), 1);
             EXPECT_EQ(s.getPlayerInfo().silver, 100);
         }},
    };
    runTable(cases);
}

TEST_F(CardGrowthDecoders, MaterialsAreFilteredByTheBagTab) {
    // The scripts start first, then this rule overrides theirs, so the fourth value is tid % 10:
    // 1, 5 and 8 for the three rows.
    startScripts();
    ASSERT_EQ(0, luaL_dostring(CToLua::getInstance()->getLuaState(),
                               "function getComposecardParameter(tid) return 0, 0, 2, tid % 10, 0 end"));
    // Material rows are an i16 tid and a second i16, behind an i16 count.
    const Bytes rows = list({join({i16(501), i16(1)}), join({i16(505), i16(2)}), join({i16(508), i16(3)})});
    struct Row {
        bool bag;
        int filter;
        std::vector<int> taken;
        Facts facts;
    };
    // With the bag switch off, every row is kept and the page is told to show all. With it on,
    // filter 9 keeps only 501, filter 10 only 505 and filter 0 all three, and no material notice
    // is sent.
    const Row table[] = {
        {false, 9, {501, 505, 508}, {"reLoadPlayerInfo", "onGetMaterialInfo 1"}},
        {true, 9, {501}, {"reLoadPlayerInfo"}},
        {true, 10, {505}, {"reLoadPlayerInfo"}},
        {true, 0, {501, 505, 508}, {"reLoadPlayerInfo"}},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.filter);
        // An entry of tid 1 is added each round, and its absence from the result shows that each
        // reply replaces the list.
        store->addMaterialInfo(velkor::MATERIAL_INFO{1, 1});
        store->setBagContentSwitch(row.bag);
        store->setBagFilter(8, row.filter);
        run(10043, rows);
        std::vector<int> taken;
        for (const auto& m : store->getMaterialInfoVec()) taken.push_back(m.tid);
        EXPECT_EQ(taken, row.taken);
        EXPECT_EQ(facts(), row.facts);
    }
}

TEST_F(CardGrowthDecoders, StateValuesEndAtAZeroGidOrAfterFiftyPairs) {
    // The stored gids run 1 to 52 and each pair's state equals its gid, so any pair that is read
    // shows as a status equal to its gid.
    for (int gid = 1; gid <= 52; ++gid) store->addEquipCard(storedEquip(gid, 2001, 7, 0));
    std::vector<std::pair<int, int>> pairs;
    for (int gid = 1; gid <= 51; ++gid) pairs.push_back({gid, gid});
    run(10029, statusPairs(pairs));
    EXPECT_EQ(facts(), Facts{"onEquipmenyStatusByGid"});
    EXPECT_EQ(store->getEquipCardCount(), 52u) << "nothing is removed outside selling, choosing and smelting";
    EquipCardClient e;
    store->getEquipCardByGid(e, 50);
    EXPECT_EQ(e.status, 50);
    store->getEquipCardByGid(e, 51);
    EXPECT_EQ(e.status, 0) << "the fifty-first pair is not read";

    // The zero gid in the first pair stops reading before the pair for card 52.
    run(10029, statusPairs({{9, 0}, {9, 52}}));
    EXPECT_EQ(facts(), Facts{"onEquipmenyStatusByGid"});
    store->getEquipCardByGid(e, 52);
    EXPECT_EQ(e.status, 0) << "gid 0 ends the list";

    // With the sell flag on, card 3 at state 1 leaves the store and card 4 at state 0 stays.
    store->setSellFlag(true);
    run(10029, statusPairs({{1, 3}, {0, 4}, {0, 0}}));
    EXPECT_FALSE(store->getEquipCardByGid(e, 3));
    EXPECT_TRUE(store->getEquipCardByGid(e, 4));
    store->setSellFlag(false);

    store->addEquipCard(storedEquip(60, 2001, 7, 1));
    // Under scene 4100, card 60 is removed despite state 0 because it is locked, while unlocked
    // card 5 at state 0 stays.
    runScene(4100);
    run(10029, statusPairs({{0, 60}, {0, 5}, {0, 0}}));
    EXPECT_FALSE(store->getEquipCardByGid(e, 60)) << "a locked card never stays for smelting";
    EXPECT_TRUE(store->getEquipCardByGid(e, 5));

    SkillCardClient skill;
    skill.gid = 61;
    store->addSkillCard(skill);
    // 10030 applies the same pair format to skill cards, so state 4 lands on skill 61.
    run(10030, statusPairs({{4, 61}, {0, 0}}));
    EXPECT_EQ(facts(), Facts{"onSkillStatusByGid"});
    SkillCardClient* stored = nullptr;
    ASSERT_TRUE(store->getSkillCardByGid(&stored, 61));
    EXPECT_EQ(stored->status, 4);
}

TEST_F(CardGrowthDecoders, ShortFramesChangeNothingBeforeTheirLastField) {
    // Silver starts at 0 and must still be 0 after every cut of a reply that carries silver.
    auto silverUntouched = [this] { EXPECT_EQ(store->getPlayerInfo().silver, 0); };
    expectEveryCutFails(10032, join({i32(900), i32(11), i32(7), i16(1001), i16(3), i16(20), i32(55), i16(1)}),
                        "onUpdateGeneralCard 11 20");
    silverUntouched();
    expectEveryCutFails(10039, list({candidate(31, 2001, 1, 2, 3)}), "onGetReinforceInfo 1 2");
    expectEveryCutFails(10036, list({candidate(12, 1001, 2, 4, 6)}), "onGetReinforceInfo 1 1");
    expectEveryCutFails(10040, list({candidate(32, 2004, 1, 1, 0)}), "onGetReinforceInfoByGid");
    expectEveryCutFails(10037, list({candidate(12, 1001, 1, 1, 0)}), "onGetReinforceInfoByGid");
    expectEveryCutFails(10041, join({i32(800), candidate(31, 2001, 4, 9, 70), i16(6)}), "onReinforceCard");
    silverUntouched();
    expectEveryCutFails(10038, join({i32(700), candidate(11, 1001, 5, 30, 80), slot(1, 1), slot(0, 0), slot(0, 0)}),
                        "onReinforceCard");
    silverUntouched();
    expectEveryCutFails(10043, list({join({i16(501), i16(1)})}), "reLoadPlayerInfo");
    expectEveryCutFails(10033, upgrade(0, 31, 3, 2002, 600, 8), "onGetUpdateEquipCard");
    silverUntouched();
    expectEveryCutFails(10132, treasure(1, 31, 2, 2005, 400, 6, 33), "onUpdateGeneralCard 31 6");
    silverUntouched();
    // The formation upgrade records no scene operation, and none of its cuts sends 10090.
    expectEveryCutFails(10034, upgrade(0, 41, 5, 3001, 300, 7), "");
    silverUntouched();
    EXPECT_EQ(lastRequest(), 0);
    expectEveryCutFails(10035, join({i32(100), i32(61), i32(7), i16(6001), i16(2), i16(4), i32(9)}),
                        "onGetUpdateSkillCard");
    silverUntouched();
    // Status lists have no count and end on a zero gid, and these two calls also pass true.
    expectEveryCutFails(10029, statusPairs({{1, 3}, {0, 0}}), "onEquipmenyStatusByGid", true);
    expectEveryCutFails(10030, statusPairs({{1, 3}, {0, 0}}), "onSkillStatusByGid", true);
}

}  // namespace
}  // namespace decoders_test
