// The parts of the store that ask the rule scripts, driven through small
// fixture scripts next to this file.
#include "support/TempDir.h"
#include <lua.hpp>

#include <cstring>
#include <string>

#include "StoreFixture.h"
#include "data/ToLua.h"
#include "gamescene.h"

namespace {

// VELKOR_FIXTURES is supplied by the build; the rule scripts these tests load sit under its
// scripts/store folder.
const std::string kScripts = std::string(VELKOR_FIXTURES) + "/scripts/store";

// Same minimal scene as in the other store tests; its ID selects which team and rules the store
// uses while it is alive.
class Scene : public gameScene {
public:
    explicit Scene(int16_t id) : gameScene(id) {}
    void onConnected() override {}
    void onDisconnected() override {}
};

// The scripts and log folders must be set before init, because init starts the Lua state from
// them. Stdout is captured during init and dropped, and the test stops if init reports failure.
// TearDown closes the state and clears the folders before the store is destroyed, so the next
// test's init starts from scratch.
class ScriptedStore : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        bridge->setScriptFolders({kScripts});
        bridge->setLogFolder(scratchFolder("velkor-log").c_str());
        testing::internal::CaptureStdout();
        // Calls init through velkor::CLocalInfo, whose version returns whether startup succeeded.
        const bool started = static_cast<velkor::CLocalInfo*>(store)->init();
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(started);
    }
    void TearDown() override {
        bridge->closeLuaState();
        bridge->setScriptFolders({});
        StoreTest::TearDown();
    }
    // Evaluates expr in the store's Lua state by prefixing "return". The fixture scripts keep what
    // the store passed them in the global table seen. A non-number result reads as 0 through
    // lua_tonumber. The stack is then emptied so the next call starts clean.
    double seen(const std::string& expr) {
        lua_State* L = bridge->getLuaState();
        EXPECT_EQ(0, luaL_dostring(L, ("return " + expr).c_str()));
        const double v = lua_tonumber(L, -1);
        lua_settop(L, 0);
        return v;
    }
    // The same singleton bridge the store uses, so seen and table read the state that the store's
    // calls ran in.
    CToLua* bridge = CToLua::getInstance();
};

// Result 0 means the script knew template 1001. Name and attack come from the script, while star
// and degree come from the arguments.
TEST_F(ScriptedStore, GeneralFillWritesIdentityAndClientValues) {
    velkor::GeneralCardEx card;
    EXPECT_EQ(store->getGeneralCardInfo(card, 1001, 4, 0, 2), 0);
    EXPECT_STREQ(card.name, "G1001");
    EXPECT_EQ(card.tid, 1001);
    EXPECT_EQ(card.star, 4);
    EXPECT_EQ(card.level, 1);  // level 0 is taken as 1
    EXPECT_EQ(card.degree, 2);
    EXPECT_EQ(card.attrs.attack, 100);
}

// Unknown templates return nonzero and get the name "TID:<tid>" plus defaults for their kind: the
// general's tid becomes 1, and equipment and skills get default images. Formation 3001 is known,
// so it returns 0.
TEST_F(ScriptedStore, UnknownTemplatesGetTheirKindsDefaults) {
    velkor::GeneralCardEx general;
    EXPECT_NE(store->getGeneralCardInfo(general, 999, 1, 1, 0), 0);
    EXPECT_STREQ(general.name, "TID:999");
    EXPECT_EQ(general.tid, 1);
    velkor::EquipCardEx equip;
    EXPECT_NE(store->getEquipCardInfoByTid(equip, 4321, 2), 0);
    EXPECT_STREQ(equip.name, "TID:4321");
    EXPECT_STREQ(equip.image, "C_Z_L_3014.png");
    velkor::SkillCardEx skill;
    EXPECT_NE(store->getSkillCardInfoByTid(skill, 5), 0);
    EXPECT_STREQ(skill.small_image, "C_S_S_6013.png");
    velkor::FormationCardEx formation;
    EXPECT_EQ(store->getFormationCardInfoByTid(formation, 3001), 0);
    EXPECT_STREQ(formation.name, "F3001L1");
}

// A lookup by template always builds level 1; star 3 comes from the argument and kind 3 from the
// script.
TEST_F(ScriptedStore, EquipmentByTemplateIsLevelOne) {
    velkor::EquipCardEx card;
    EXPECT_EQ(store->getEquipCardInfoByTid(card, 2003, 3), 0);
    EXPECT_EQ(card.star, 3);
    EXPECT_EQ(card.level, 1);
    EXPECT_EQ(card.kind, 3);
    EXPECT_STREQ(card.name, "E2003L1");
}

// By template, the image comes from the script. Gid 42 is not in the store, so
// getGeneralLargeImage falls back to the default image. A null buffer must be accepted without
// crashing.
TEST_F(ScriptedStore, LargeImageOfATemplate) {
    char image[64];
    store->getGeneralLargeImageByTid(image, 1500, 3);
    EXPECT_STREQ(image, "large_1500.png");
    store->getGeneralLargeImage(image, 42, 3, 0);
    EXPECT_STREQ(image, "C_G_L_0001.png");
    store->getGeneralLargeImageByTid(nullptr, 1500, 3);  // nothing to write into
}

// The stored gid and level go into the filled card, and the script builds the name from template
// 2005 and level 7.
TEST_F(ScriptedStore, StoredCardsComeOutWithTheirClientValues) {
    EquipCardClient stored;
    stored.gid = 8;
    stored.tid = 2005;
    stored.level = 7;
    store->addEquipCard(stored);
    velkor::EquipCardEx out;
    store->getEquipCardExByIndex(out, 0);
    EXPECT_EQ(out.gid, 8);
    EXPECT_STREQ(out.name, "E2005L7");
    store->getEquipCardExByIndex(out, 1);  // beyond the end: the empty card
    EXPECT_EQ(out.gid, 0);
}

// Each case checks one goods kind: kind 5 names the card given by soulTid plus a suffix, kind 8
// ignores tid, and a soul of a template no script knows gives an empty string.
TEST_F(ScriptedStore, GoodsNames) {
    struct Case {
        const char* name;
        int tid, kind, soulTid;
        const char* expect;
    };
    const Case cases[] = {
        {"general", 1001, 1, 0, "G1001"},
        {"equipment", 2002, 2, 0, "E2002L1"},
        {"skill", 6001, 3, 0, "S6001"},
        {"formation", 3001, 4, 0, "F3001L1"},
        {"general soul", 0, 5, 1002, "G1002魂魄"},
        {"equipment fragment", 0, 5, 2001, "E2001L1碎片"},
        {"currency, any tid", 1234, 8, 0, "元宝"},
        {"soul of no card kind", 0, 5, 9001, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        char out[64];
        // Prefilled so that a call writing nothing is caught; the last case needs an actual empty
        // string to pass.
        std::strcpy(out, "untouched");
        store->getGoodsNameByKind(c.tid, c.kind, 1, c.soulTid, out, sizeof out);
        EXPECT_STREQ(out, c.expect);
    }
    char out[8] = "keep";
    // Kind 12 is not handled, so the buffer keeps its old text.
    store->getGoodsNameByKind(1, 12, 1, 0, out, sizeof out);
    EXPECT_STREQ(out, "keep");
    store->getGoodsNameByKind(0, 5, 1, 1002, out, sizeof out);  // "G1002" + 6 bytes: cut whole
    EXPECT_STREQ(out, "G1002");
}

// Setting the card gives state 100, and the list {3, 4} is accepted there, moving the state to
// 105. Each step takes the next level from the list and refills the card through the script, e.g.
// level 3 gives "E2001L3". Once the list is used up the step returns false and the state falls
// back to 103.
TEST_F(ScriptedStore, AutomaticUpgradeStepsReplayTheLevels) {
    EquipCard card;
    card.tid = 2001;
    card.level = 2;
    store->setUpdateEquipCard(card);
    EXPECT_EQ(store->getUpdateState(), 100);
    store->setAutoUpdateList({3, 4});
    EXPECT_EQ(store->getUpdateState(), 105);
    EXPECT_TRUE(store->nextAutoUpdateStep());
    EXPECT_EQ(store->getUpdateEquipCard().level, 3);
    EXPECT_STREQ(store->getUpdateEquipCard().name, "E2001L3");
    EXPECT_TRUE(store->nextAutoUpdateStep());
    EXPECT_EQ(store->getUpdateEquipCard().level, 4);
    EXPECT_FALSE(store->nextAutoUpdateStep());
    EXPECT_EQ(store->getUpdateState(), 103);
}

// A freshly set upgrade card is in state 100; the first read fills its name from the script and
// moves the state to 103.
TEST_F(ScriptedStore, ReadingAFreshUpgradeCardMarksItSeen) {
    FormationCardClient card;
    card.tid = 3002;
    store->setUpdateFormationCard(card);
    EXPECT_EQ(store->getUpdateState(), 100);
    EXPECT_STREQ(store->getUpdateFormationCard().name, "F3002L1");
    EXPECT_EQ(store->getUpdateState(), 103);
}

// The equipment goes to the lineup general whose gid is 5. It is completed by the script and filed
// under the amulet slot, because the script gives it kind 4. Gid 6 matches no general, so that
// call changes nothing and one equip remains.
TEST_F(ScriptedStore, WornEquipmentIsCompletedAndFiledByItsKind) {
    store->addBattleCard(placed(5, 1));
    EquipCard card;
    card.gid = 40;
    card.tid = 2004;  // kind 4 comes from the script
    store->setBattleEquipByGid(5, card);
    store->setBattleEquipByGid(6, card);  // no such general
    const auto& slot = store->getBattleComposeByIndex(0);
    ASSERT_EQ(slot.equips.size(), 1u);
    EXPECT_STREQ(slot.equips[0].name, "E2004L1");
    EXPECT_EQ(slot.general.amulet.gid, 40);
}

// The player script turns level 15 into two team slots.
TEST_F(ScriptedStore, TeamSlotsFromThePlayerScript) {
    velkor::BattleCardInfo& team = store->getOtherPlayerBattleCardInfo();
    team.setPlayerLevel(15);
    EXPECT_EQ(team.getWariorMax(), 2);
}

// The running scene chooses which team is sent to the scripts: the own lineup for scene 1400 and
// the other player's for scene 500. The seen entries record the gids the scripts received.
TEST_F(ScriptedStore, BonusesCountFatesOverTheTeamOfTheScene) {
    GeneralInBattle own = placed(1, 1);
    own.tid = 1001;
    store->addBattleCard(own);
    store->addLittleFriendCard(placed(2, 1));
    GeneralInBattle rival = placed(9, 1);
    rival.tid = 1009;
    store->getOtherPlayerBattleCardInfo().addGeneralInBattle(rival);

    {
        Scene lineup(1400);
        velkor::GeneralCardEx card;
        store->getGeneralInBattleByIndex(card, 0);
        // Gids arrive companion first (2), then lineup (1), so #seen.team is 2.
        EXPECT_EQ(seen("#seen.team"), 2);  // companions first, then the team
        EXPECT_EQ(seen("seen.team[1]"), 2);
        EXPECT_EQ(seen("seen.team[2]"), 1);
        // the script's attack 100, the fate's 10 and the formation's 1000
        EXPECT_EQ(card.bonus.attack, 1110);
        ASSERT_EQ(card.skill_tids.size(), 2u);
        EXPECT_EQ(card.skill_tids[1], 72);
        EXPECT_EQ(card.fates.count(70), 1u);

        // A general outside the team counts over as many empty generals.
        velkor::GeneralCardEx outsider;
        outsider.gid = 77;
        outsider.tid = 1001;
        // The scripts still receive two entries, but with gid 0 in place of each team member.
        store->calcGeneralAddition(outsider);
        EXPECT_EQ(seen("#seen.team"), 2);
        EXPECT_EQ(seen("seen.team[1]"), 0);
        EXPECT_EQ(outsider.bonus.attack, 110);  // no slot, so no formation bonus
    }
    {
        Scene elsewhere(500);
        velkor::GeneralCardEx card;
        store->getOtherPlayerBattleCardInfo().getGeneralInBattleByIndex(card, 0);
        EXPECT_EQ(seen("#seen.team"), 1);  // the other player's team
        EXPECT_EQ(seen("seen.team[1]"), 9);
        EXPECT_STREQ(card.name, "G1009");
    }
}

// Template 0 is unknown, so the card keeps the default name "TID:0" and no bonus is added.
TEST_F(ScriptedStore, UnknownGeneralStopsTheBonusAtItsDefaults) {
    store->addBattleCard(placed(1, 1));  // template 0: unknown to the scripts
    velkor::GeneralCardEx card;
    store->getGeneralInBattleByIndex(card, 0);
    EXPECT_STREQ(card.name, "TID:0");
    EXPECT_EQ(card.bonus.attack, 0);
}

// The script records the difficulty it was asked for: 2 is passed on as 1, while 3 passes through
// unchanged.
TEST_F(ScriptedStore, ChapterOfASectionAsksTheHardDifficultyAsNormal) {
    EXPECT_EQ(store->Battle_getChapterByNum(25, 2), 3);
    EXPECT_EQ(seen("seen.chapterDifficulty"), 1);
    store->Battle_getChapterByNum(25, 3);
    EXPECT_EQ(seen("seen.chapterDifficulty"), 3);
}

// Readiness needs both the waiting time to be over and the day's count to be under the script's
// limit: count 2 is ready and count 3 is not. An active time far in the future blocks readiness
// even at count 0.
TEST_F(ScriptedStore, CoinTreeAgainstTheDailyLimit) {
    store->setActiveTime(1, 0);  // the waiting time is long past
    store->setCoinTreeTime(2);
    EXPECT_TRUE(store->isCoinTreeReady());
    store->setCoinTreeTime(3);
    EXPECT_FALSE(store->isCoinTreeReady());
    store->setCoinTreeTime(0);
    store->setActiveTime(0x7fffffff, 0);
    EXPECT_FALSE(store->isCoinTreeReady());
}

// Two items are owned (tids 30 and 10) out of four templates. Owned index 0 is tid 30 with count 5
// and state 2. Template index 1 is tid 20, which is owned 0 times. Shop index 9 does not exist,
// and tid 10 reports its count of 1.
TEST_F(ScriptedStore, OwnedItemsCombineTheTemplateWithTheBag) {
    store->updateToolNum(30, 5, 1, 2);
    store->updateToolNum(10, 1, 0, 0);
    EXPECT_EQ(store->getToolCount(false), 2);
    EXPECT_EQ(store->getToolCount(true), 4);
    velkor::ToolInfo tool;
    ASSERT_EQ(store->getToolInfoByIndex(tool, 0, false), 0);
    EXPECT_STREQ(tool.tool_name, "item3");
    EXPECT_EQ(tool.ownedCount, 5);
    EXPECT_EQ(tool.ownedState2, 2);
    EXPECT_EQ(store->getToolInfoByIndex(tool, 2, false), -1);  // only two owned

    ASSERT_EQ(store->getToolInfoByIndex(tool, 1, true), 0);  // every template, from row 1
    EXPECT_EQ(tool.tool_tid, 20);
    EXPECT_EQ(tool.ownedCount, 0);
    EXPECT_EQ(store->getShopToolInfoByIndex(tool, 9), -1);
    ASSERT_EQ(store->getToolInfoByTid(tool, 10), 0);
    EXPECT_EQ(tool.ownedCount, 1);
}

TEST_F(ScriptedStore, ItemGoodsAreNamedByTheItemScript) {
    char out[32];
    store->getGoodsNameByKind(20, 6, 1, 0, out, sizeof out);
    EXPECT_STREQ(out, "item2");
}

// Tests task lists built from a tasks table that each test writes into the live Lua state after
// init.
class Tasks : public ScriptedStore {
protected:
    // Rows of the task table: tid, prerequisite, type, required level.
    void table(const std::string& rows) {
        // Replaces the global tasks table, so the store's next task query reads these rows.
        ASSERT_EQ(0, luaL_dostring(bridge->getLuaState(), ("tasks = {" + rows + "}").c_str()));
    }
    // Builds a server status; values are narrowed to int16_t to match the record.
    static velkor::ACHIEVEMENT_STATUS status(int tid, int complete, int use) {
        velkor::ACHIEVEMENT_STATUS st;
        st.tid = static_cast<int16_t>(tid);
        st.isComplete = static_cast<int16_t>(complete);
        st.isUse = static_cast<int16_t>(use);
        return st;
    }
    // The tids in the store's achievement list order.
    std::vector<int> achievementTids() {
        std::vector<int> tids;
        for (const auto& st : store->getAchievementStatus()) tids.push_back(st.tid);
        return tids;
    }
};

// Type 2 rows without a prerequisite go to the achievement list and type 1 rows to the level list;
// task 2 waits for task 1.
TEST_F(Tasks, FirstListHoldsTheTasksWithoutPrerequisiteByType) {
    table("{1, 0, 2}, {2, 1, 2}, {3, 0, 1}");
    store->initAchievementList();
    EXPECT_EQ(achievementTids(), (std::vector<int>{1}));
    ASSERT_EQ(store->getLevelStatus().size(), 1u);
    EXPECT_EQ(store->getLevelStatus()[0].tid, 3);
}

// Task 3 is complete, which unlocks task 4. Task 1 is not, so task 2 stays locked.
TEST_F(Tasks, ServerStatusesUnlockTasksAfterCompletedPrerequisites) {
    table("{1, 0, 2}, {2, 1, 2}, {3, 0, 2}, {4, 3, 2}");
    store->addAchievementStatus(status(3, 1, 0), 2);
    store->addAchievementStatus(status(1, 0, 0), 2);
    store->initAchievementList();
    EXPECT_EQ(achievementTids(), (std::vector<int>{1, 3, 4}));
}

// Claiming task 5 unlocks task 2, and the list stays in tid order {2, 5, 9}. A repeat claim adds
// no second entry.
TEST_F(Tasks, ClaimingATaskUnlocksTheNextAndKeepsTheOrder) {
    table("{5, 0, 2}, {2, 5, 2}, {9, 0, 2}");
    store->initAchievementList();
    EXPECT_EQ(achievementTids(), (std::vector<int>{5, 9}));
    store->updateAchievementStatus(status(5, 1, 1));
    EXPECT_EQ(achievementTids(), (std::vector<int>{2, 5, 9}));
    store->updateAchievementStatus(status(5, 1, 1));  // already unlocked: nothing more
    EXPECT_EQ(achievementTids().size(), 3u);
}

// Neither task was in a list, so each status is filed by the type in its row: 7 goes to the level
// list and 8 to the achievement list. A later status for 7 updates the stored entry in place.
TEST_F(Tasks, AStatusOfAnUnknownTaskIsFiledByItsType) {
    table("{7, 0, 1, 10}, {8, 0, 2}");
    store->updateAchievementStatus(status(7, 1, 0));
    store->updateAchievementStatus(status(8, 0, 0));
    EXPECT_EQ(store->getLevelStatus().size(), 1u);
    EXPECT_EQ(achievementTids(), (std::vector<int>{8}));
    store->updateAchievementStatus(status(7, 1, 1));  // a level task takes all four values
    EXPECT_EQ(store->getLevelStatus()[0].isUse, 1);
}

// With no statuses there is nothing to show. Task 3 is claimed and left out, while task 4 shows
// even without a table row. Claimable tasks 1 and 4 come before incomplete task 2.
TEST_F(Tasks, MissionsToShowPutTheClaimableFirst) {
    table("{1, 0, 2}, {2, 0, 2}, {3, 0, 2}");
    EXPECT_EQ(store->refreshMissionList(), 0);
    store->addAchievementStatus(status(1, 1, 0), 2);
    store->addAchievementStatus(status(2, 0, 0), 2);
    store->addAchievementStatus(status(3, 1, 1), 2);
    store->addAchievementStatus(status(4, 1, 0), 2);
    store->refreshMissionList();
    ASSERT_EQ(store->getAchievementCount(), 3);
    int16_t tid = -1, times = -1, complete = -1, use = -1;
    store->getMissionInfoByIndex(&tid, &times, &complete, &use, 2);
    EXPECT_EQ(tid, 2);
    store->getMissionInfoByIndex(&tid, &times, &complete, &use, 3);  // beyond: unchanged
    EXPECT_EQ(tid, 2);
    store->getMissionInfoByIndex(&tid, &times, &complete, &use, 1);
    EXPECT_EQ(tid, 4);
}

// A task without a prerequisite is always done. Task 2's prerequisite counts only once task 1 is
// both complete and claimed.
TEST_F(Tasks, PrerequisiteIsDoneOnceCompletedAndClaimed) {
    table("{1, 0, 2}, {2, 1, 2}");
    EXPECT_TRUE(store->isPreTaskDone(1));
    EXPECT_FALSE(store->isPreTaskDone(2));
    store->addAchievementStatus(status(1, 1, 0), 2);
    EXPECT_FALSE(store->isPreTaskDone(2));
    store->updateAchievementStatus(status(1, 1, 1));
    EXPECT_TRUE(store->isPreTaskDone(2));
}

// At level 15 the first unclaimed gift whose required level is met is index 0 (level 10). Once it
// is claimed none is ready. At level 20 index 1 becomes ready.
TEST_F(Tasks, ReadyLevelGiftByThePlayersLevel) {
    table("{11, 0, 1, 10}, {12, 0, 1, 20}");
    store->initAchievementList();
    store->getPlayerInfo().level = 15;
    EXPECT_EQ(store->getReadyLevelGiftIndex(), 0);
    store->updateAchievementStatus(status(11, 1, 1));
    EXPECT_EQ(store->getReadyLevelGiftIndex(), -1);
    store->getPlayerInfo().level = 20;
    EXPECT_EQ(store->getReadyLevelGiftIndex(), 1);
}

TEST_F(ScriptedStore, DrawSettingsAreReloaded) {
    EXPECT_EQ(store->getDrawCardInfo()[8], 9);
}

}  // namespace

namespace {

// initTqtCount takes the bracket count 3 from the script. A fresh bracket holds "default" until
// getRankGoodsInfo fills bracket 2 and returns the count.
TEST_F(ScriptedStore, TongQueTaiRewardBracketsComeFromTheScript) {
    store->initTqtCount();
    EXPECT_EQ(store->gettqtCount(), 3);
    velkor::TQTLINGJIANG_INFO bracket;
    EXPECT_STREQ(bracket.tqt_rewards, "default");
    ASSERT_EQ(store->getRankGoodsInfo(2, bracket), 3);
    EXPECT_EQ(bracket.tqt_tid, 102);
    EXPECT_EQ(bracket.tqt_max_num, 20);
    EXPECT_STREQ(bracket.tqt_name, "bracket2");
}

}  // namespace
