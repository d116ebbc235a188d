/*
 * Exercises CLocalInfo, which GameInfo's instance implements: it calls functions in the query
 * scripts of a fixture folder and copies their results into client records. SetUp points the
 * search paths at that folder, sets a log folder and carbon difficulty 1, and runs init with
 * stdout captured. TearDown destroys the GameInfo instance, closes the Lua state and restores the
 * search paths. Tests steer the scripts through a Lua table named fixture and read what the
 * scripts received from a table named seen, using the lua and seen helpers. Some tests install
 * their own PlatformServices or ScreenLinks and put back null or the previous one before
 * returning.
 */
#include "support/TempDir.h"
#include "data/LocalInfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <lua.hpp>

#include "CCFileUtils.h"
#include "data/GameInfo.h"
#include "data/ToLua.h"
#include "gamescene.h"
#include "decoders/ScreenLinks.h"
#include "tcpengine/PlatformServices.h"
#include "data/bindings/clientInfo.h"
#include "data/bindings/newGugGuideInfo.h"
#include "data/bindings/warAllChapterInfo.h"
#include "login/CSDKHelper.h"

namespace {

// init is expected to report this folder as its script folder and to add it to package.path.
const std::string kQueries = std::string(VELKOR_FIXTURES) + "/scripts/queries";


class LocalInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        files->setSearchPaths({kQueries});
        files->purgeCachedEntries();
        // Set before init, because the first test checks that g_LualogFileDir[0] holds this folder
        // after init.
        bridge->setLogFolder(scratchFolder("velkor-log").c_str());
        GameInfo::getInstance()->setCarbonDegreeOfDifficulty(1);
        // init's console output is captured only to keep the run quiet; the text is discarded.
        testing::internal::CaptureStdout();
        ASSERT_TRUE(info.init());
        testing::internal::GetCapturedStdout();
    }
    void TearDown() override {
        // GameInfo is destroyed before the Lua state is closed, and the search paths return to
        // those recorded when the fixture was constructed.
        GameInfo::destroyInstance();
        bridge->closeLuaState();
        files->setSearchPaths(savedPaths);
        files->purgeCachedEntries();
    }
    void lua(const std::string& code) {
        // Runs a chunk in the bridge's state; a failure stops the test and shows Lua's error text.
        ASSERT_EQ(0, luaL_dostring(bridge->getLuaState(), code.c_str())) << lua_tostring(bridge->getLuaState(), -1);
        lua_settop(bridge->getLuaState(), 0);
    }
    double seen(const std::string& expr) {
        lua_State* L = bridge->getLuaState();
        // Unlike lua, a failing expression only marks the test failed. The value returned is then
        // lua_tonumber of the error message, which is 0 for a non-numeric text.
        EXPECT_EQ(0, luaL_dostring(L, ("return " + expr).c_str()));
        double v = lua_tonumber(L, -1);
        lua_settop(L, 0);
        return v;
    }
    CToLua* bridge = CToLua::getInstance();
    cocos2d::CCFileUtils* files = cocos2d::CCFileUtils::sharedFileUtils();
    // Members initialize in declaration order, so this reads the paths through files before SetUp
    // changes them.
    const std::vector<std::string> savedPaths = files->getSearchPaths();
    // Refers to the instance that TearDown destroys, so it is used only within one test.
    velkor::CLocalInfo& info = *GameInfo::getInstance();
};

TEST_F(LocalInfoTest, InitStartsTheScriptsFromThePlayerScriptsFolder) {
    EXPECT_EQ(kQueries, info.getScriptDir());
    EXPECT_EQ(scratchFolder("velkor-log"), g_LualogFileDir[0].strDir);
    lua_State* L = bridge->getLuaState();
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "path");
    const std::string path = lua_tostring(L, -1);
    lua_settop(L, 0);
    // The 7 counts ';' plus "/?.lua", so the slice is exactly the entry that init appended last.
    EXPECT_EQ(";" + kQueries + "/?.lua", path.substr(path.size() - kQueries.size() - 7));
    // The bindings are open and the chapter table was loaded.
    EXPECT_EQ(1, seen("g_EatCard[89].gid ~= nil and 1 or 0"));
    // init already called the scripts' chapter query, with 1 as its first argument, and the loaded
    // table reports 2 chapters.
    EXPECT_EQ(1, seen("seen.chapterArgs[1]"));
    EXPECT_EQ(2, g_WarAllChapterInfo[0].chapternum);

    // init is run again, this time from the bundled folder, and must now return false.
    bridge->closeLuaState();
    files->setSearchPaths({std::string(VELKOR_FIXTURES) + "/scripts/bundled"});
    files->purgeCachedEntries();
    testing::internal::CaptureStdout();
    const bool started = info.init();
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(started);
}

TEST_F(LocalInfoTest, QueriesWithoutScriptsChangeNothing) {
    // With the Lua state closed, each query returns -1 and leaves its outputs alone: the name
    // stays "keep" and out[0] stays 9.
    bridge->closeLuaState();
    velkor::GeneralCardEx card;
    std::strcpy(card.name, "keep");
    int32_t out[4] = {9, 9, 9, 9};
    testing::internal::CaptureStdout();
    EXPECT_EQ(-1, info.getGeneralInfoClient(card, 1001, 1, 1, 0));
    EXPECT_EQ(-1, info.getTowerResetTimesUseGold(1, out));
    EXPECT_EQ(-1, info.getvipbytotalgold(100));
    testing::internal::GetCapturedStdout();
    EXPECT_STREQ("keep", card.name);
    EXPECT_EQ(9, out[0]);
}

TEST_F(LocalInfoTest, GeneralFillTakesTheRowAndTheDegreeRule) {
    struct Case {
        int degreeAsked;
        int16_t degreeBefore;
        int16_t degreeAfter;
    };
    // A card at degree 0 asked for degree 2 ends at 2. A card already at degree 1 asked for 3
    // stays at 1.
    for (const Case& c : {Case{2, 0, 2}, Case{3, 1, 1}}) {
        SCOPED_TRACE(c.degreeAsked);
        velkor::GeneralCardEx card;
        card.degree = c.degreeBefore;
        ASSERT_EQ(0, info.getGeneralInfoClient(card, 1001, 4, 30, c.degreeAsked));
        EXPECT_EQ(c.degreeAfter, card.degree);
        EXPECT_STREQ("G1001", card.name);
        EXPECT_STREQ("Wei", card.general_country);
        EXPECT_EQ(16, card.attrs.healthpower);
        EXPECT_EQ(17, card.attrs.hitRate);
        EXPECT_EQ(502, card.initiativeskillid);
        EXPECT_EQ(25, card.maxexp);
        EXPECT_EQ(1, card.card_type);
    }
    // The arguments arrive as numbers, in order.
    EXPECT_EQ(1001 + 4 + 30 + 3, seen("seen.generalArgs[1] + seen.generalArgs[2] + seen.generalArgs[3] + seen.generalArgs[4]"));
    // The script stores a type name in slot 5, and it must be 'number'.
    lua("assert(seen.generalArgs[5] == 'number')");

    velkor::GeneralCardEx card;
    // Template 0 fails with -1.
    EXPECT_EQ(-1, info.getGeneralInfoClient(card, 0, 1, 1, 0));
    // The over-long name is cut to its first 15 bytes, "a name far long", plus the terminator.
    lua("fixture.generalName = 'a name far longer than sixteen bytes'");
    testing::internal::CaptureStdout();
    ASSERT_EQ(0, info.getGeneralInfoClient(card, 1001, 1, 1, 0));
    testing::internal::GetCapturedStdout();
    EXPECT_STREQ("a name far long", card.name);
}

TEST_F(LocalInfoTest, EquipmentAsksTheMaximumExperienceOnlyWhenTheTemplateHasNone) {
    // With maxexp 0 in the template, one extra script call supplies 900. With 500, no call is made
    // and 500 is kept.
    for (int maxexp : {0, 500}) {
        SCOPED_TRACE(maxexp);
        lua("seen.maxExpCalls = 0 fixture.maxexp = " + std::to_string(maxexp));
        velkor::EquipCardEx card;
        ASSERT_EQ(0, info.getEquipmentInfo(card, 2001, 3, 4));
        EXPECT_EQ(maxexp == 0 ? 1 : 0, seen("seen.maxExpCalls"));
        EXPECT_EQ(maxexp == 0 ? 900 : 500, card.maxexp);
        EXPECT_EQ(304, card.eatexp);  // replaced by the treasure values
        EXPECT_EQ(7, card.costsliver);
        EXPECT_EQ(4, card.kind);
        EXPECT_EQ(2, card.card_type);
    }
}

TEST_F(LocalInfoTest, FatesFillTheMapAndStayInsideTheTable) {
    velkor::GeneralCardEx card;
    // The stale entry at key 1 must be gone afterwards: the map is rebuilt with keys 70 and 71
    // only.
    card.fates[1] = velkor::ITEM_CHOSEN{};
    ASSERT_EQ(0, info.getFateinfo(card, 1001));
    ASSERT_EQ(2u, card.fates.size());
    EXPECT_STREQ("fate0", card.fates[70].chosen_name);
    EXPECT_EQ((std::vector<uint32_t>{1001, 1002}), card.fates[70].chosen_tids);
    EXPECT_TRUE(card.fates[71].chosen_tids.empty());

    // The script claims 500 fates but has only 20 rows, so the map takes just those 20.
    lua("fixture.fateRows = 20 fixture.fateCount = 500");
    testing::internal::CaptureStdout();
    ASSERT_EQ(0, info.getFateinfo(card, 1001));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(20u, card.fates.size());

    // Zero rows empty the map, and template 0 fails with -1.
    lua("fixture.fateRows = 0 fixture.fateCount = 0");
    ASSERT_EQ(0, info.getFateinfo(card, 1001));
    EXPECT_TRUE(card.fates.empty());
    EXPECT_EQ(-1, info.getFateinfo(card, 0));
}

TEST_F(LocalInfoTest, HandbookListsExpandStarRanges) {
    BATTLE_RESULT generals;
    // Kind 1 gives one entry per star of a range: 1001 at star 1 first and star 3 third, then 1002
    // with count 1 fourth, 4 entries in all.
    ASSERT_TRUE(info.getAllCardSimple(1, generals));
    ASSERT_EQ(4u, generals.lost.size());
    EXPECT_EQ(1001, generals.lost[0].tid);
    EXPECT_EQ(1, generals.lost[0].star);
    EXPECT_EQ(3, generals.lost[2].star);
    EXPECT_EQ(1002, generals.lost[3].tid);
    EXPECT_EQ(1, generals.lost[3].count);

    BATTLE_RESULT formations;
    ASSERT_TRUE(info.getAllCardSimple(4, formations));
    ASSERT_EQ(2u, formations.lost.size());
    EXPECT_EQ(4, formations.lost[1].kind);
    EXPECT_EQ(3002, formations.lost[1].tid);

    BATTLE_RESULT none;
    // Kind 3 still succeeds, but with an empty list.
    EXPECT_TRUE(info.getAllCardSimple(3, none));
    EXPECT_TRUE(none.lost.empty());
}

TEST_F(LocalInfoTest, EquipmentBonusAddsOnlyWornSlots) {
    GeneralCardClint general;
    // Only the armour slot is worn, so the script is called once. Its arguments are tid 2002,
    // level 9 and star 3, and the check packs them as 2002 + 90 + 300.
    general.attrs.attack = 100;
    general.attrs.tough = 50;
    general.armor.tid = 2002;
    general.armorStarLevel.star = 3;
    general.armorStarLevel.level = 9;
    GeneralAddition bonus;
    ASSERT_EQ(0, info.flushequipmenteffect(general, bonus));
    EXPECT_EQ(1, seen("seen.effectCalls"));
    EXPECT_EQ(2002 + 9 * 10 + 3 * 100,
              seen("seen.effectArgs[1] + seen.effectArgs[2] * 10 + seen.effectArgs[3] * 100"));
    // attack 100 on the general comes out as 101 and tough 50 as 57 in the bonus.
    EXPECT_EQ(101, bonus.attack);
    EXPECT_EQ(57, bonus.tough);     // result 7 of the bonus order
    EXPECT_EQ(4, bonus.healthpower);

    // When the script call fails, the whole query returns -1.
    lua("fixture.effectFails = true");
    EXPECT_EQ(-1, info.flushequipmenteffect(general, bonus));
}

TEST_F(LocalInfoTest, ResultsLandWhereEachQueryPlacesThem) {
    int32_t outcome[16] = {};
    ASSERT_EQ(0, info.updateGeneral(1000, 1001, 2, 3, 4, 5, outcome));
    // Results are not placed in order. Slots 0 to 7 take 1 to 8, slot 8 takes 12, slots 9 to 11
    // take 9 to 11, slots 12 and 13 stay 0, and slots 14 and 15 take 13 and 14.
    const int32_t expected[16] = {1, 2, 3, 4, 5, 6, 7, 8, 12, 9, 10, 11, 0, 0, 13, 14};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(expected[i], outcome[i]) << i;

    int32_t a = 0, b = 0, c = 0;
    // With inputs 1 and 2, a gets 3, b gets 1 and c gets 2.
    ASSERT_EQ(0, info.getTowerInspireInfo(1, 2, &a, &b, &c));
    EXPECT_EQ(3, a);
    EXPECT_EQ(1, b);
    EXPECT_EQ(2, c);

    int32_t wanted[8] = {};
    // This query reports success with 1, not 0.
    EXPECT_EQ(1, info.getWantedDlgConstInfo(wanted));
    EXPECT_EQ(4, wanted[2]);
    EXPECT_EQ(3, wanted[3]);

    int32_t levels[7] = {};
    ASSERT_EQ(0, info.pkg4PlaylevelInfos(levels));
    EXPECT_EQ(70, levels[6]);

    float delays[4] = {};
    ASSERT_EQ(0, info.actiondelayconfig(delays));
    EXPECT_FLOAT_EQ(0.3f, delays[0]);
    EXPECT_FLOAT_EQ(1.5f, delays[3]);
}

TEST_F(LocalInfoTest, PackageGoodsAndExchangeGoods) {
    BATTLE_RESULT result;
    // Package 5 yields one entry, and the query returns 1.
    EXPECT_EQ(1, info.getShowLost2(5, result));
    ASSERT_EQ(1u, result.lost.size());
    EXPECT_EQ(1, result.lost[0].kind);
    EXPECT_EQ(1001, result.lost[0].tid);
    EXPECT_EQ(3, result.lost[0].star);
    EXPECT_EQ(1, result.lost[0].ownerTid);
    EXPECT_EQ(2, result.lost[0].count);

    COVERT_STORE_INFO goods;
    // Each field is filled from a differently numbered script result, as the comments beside the
    // checks show; pos is left at 0.
    info.getSecretObjectClient(1, goods);
    EXPECT_EQ(109, goods.isbuy);       // value 2 <- result 9
    EXPECT_EQ(5, goods.timestotal);    // value 4 <- result 3, the kind
    EXPECT_EQ(100007, goods.gold);     // value 5 <- result 4
    EXPECT_EQ(7, goods.priceKind);     // value 7 <- the soul's material id
    EXPECT_EQ(112, goods.goodsValue2); // value 12 <- result 12
    EXPECT_EQ(0, goods.pos);
}

TEST_F(LocalInfoTest, ChapterFallsBackOnTheLoadedTable) {
    warAllChapterInfo& table = g_WarAllChapterInfo[0];
    table.chapternum = 3;
    table.WarChapterInfo[2].sectioninfo[0].tid = 21;
    table.WarChapterInfo[2].sectionnum = 10;
    testing::internal::CaptureStdout();
    // With 3 chapters, and section tid 21 with 10 sections in the third, template 31 answers
    // chapter 3 and template 30 answers -1. With no chapters, the query answers -1.
    EXPECT_EQ(3, info.getChapterByNum(31, 1));
    EXPECT_EQ(-1, info.getChapterByNum(30, 1));
    table.chapternum = 0;
    EXPECT_EQ(-1, info.getChapterByNum(31, 1));
    table.chapternum = 1000;  // a count beyond the table reads its last chapter
    table.WarChapterInfo[31].sectionnum = 0;
    table.WarChapterInfo[31].sectioninfo[0].tid = 1;
    // Only the last of the 32 slots is read, so the answer is chapter 32.
    EXPECT_EQ(32, info.getChapterByNum(5, 1));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(-1, info.getallchapter(0));
}

TEST_F(LocalInfoTest, TextQueries) {
    char buf[32] = "keep";
    // With fixture.tip unset, the query returns 0 and the buffer keeps "keep". Once set, it
    // returns the text length, 10 for "rest often".
    EXPECT_EQ(0, info.getRandomTips(buf, sizeof buf));
    EXPECT_STREQ("keep", buf);
    lua("fixture.tip = 'rest often'");
    EXPECT_EQ(10, info.getRandomTips(buf, sizeof buf));
    EXPECT_STREQ("rest often", buf);

    testing::internal::CaptureStdout();
    // If the script fails, the name is accepted and the script's error text is printed to stdout.
    EXPECT_TRUE(info.checknickname("free"));
    EXPECT_FALSE(info.checknickname("taken"));
    EXPECT_TRUE(info.checknickname("crash"));  // accepted when the script fails
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, log.find("no names today")) << log;

    int32_t server = 0, player = 0;
    char code[16] = "12345";
    // A filled buffer decodes: "12345" gives server 7 and player 12345. An empty buffer is written
    // instead, with the code for server 3 and player 44. A null buffer fails with -1.
    ASSERT_EQ(0, info.DecodeInvitationCode(code, sizeof code, &server, &player));
    EXPECT_EQ(7, server);
    EXPECT_EQ(12345, player);
    char mine[16] = "";
    server = 3;
    player = 44;
    ASSERT_EQ(0, info.DecodeInvitationCode(mine, sizeof mine, &server, &player));
    EXPECT_STREQ("S3P44", mine);
    EXPECT_EQ(-1, info.DecodeInvitationCode(nullptr, 0, &server, &player));

    int32_t v[4] = {};
    ASSERT_EQ(0, info.getlegoinswarinfo(&v[0], &v[1], &v[2], &v[3]));
    EXPECT_EQ(4, v[0]);
    EXPECT_EQ(1930, v[1]);
    EXPECT_EQ(0, v[2]);
    EXPECT_EQ(9, v[3]);
}

TEST_F(LocalInfoTest, StoryTipsResetOrClampTheStory) {
    g_Plottips[0].stepcount = 4;
    g_Plottips[0].steps[0].message = "old";
    // Story 0 resets the record: step count 0 and empty messages. Story 9 returns 1 and clamps the
    // count to 10, the number of step slots.
    EXPECT_EQ(0, info.getPlottipsInfoNew(0, 1));
    EXPECT_EQ(0, g_Plottips[0].stepcount);
    EXPECT_EQ("", g_Plottips[0].steps[0].message);
    testing::internal::CaptureStdout();
    EXPECT_EQ(1, info.getPlottipsInfoNew(9, 1));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(10, g_Plottips[0].stepcount);
}

TEST_F(LocalInfoTest, LevelLimitsFillThePlayerRecord) {
    GameInfo* store = GameInfo::getInstance();
    // The level goes to the script as its argument. In the checks below, levelValue11 takes 12 and
    // levelValue10 takes 11, crossing the order of the other slots.
    store->getPlayerInfo().level = 23;
    ASSERT_EQ(0, info.updatePlayerInfoByLevel());
    EXPECT_EQ(23, seen("seen.playerLevel"));
    const playerBaseInfo& p = store->getPlayerInfo();
    EXPECT_EQ(1001, p.expmax);
    EXPECT_EQ(8, p.levelValue7);
    const int16_t limits[] = {p.maxstamina, p.maxpvpstamina, p.levelValue8, p.levelValue9,
                              p.levelValue11, p.levelValue10, p.warrios, p.levelValue13};
    const int16_t expected[] = {4, 5, 9, 10, 12, 11, 2, 14};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(expected[i], limits[i]) << i;
    EXPECT_EQ(2, store->getUserUpdateInfo().values[0]);
    EXPECT_EQ(6, store->getUserUpdateInfo().values[1]);
    EXPECT_EQ(7, store->getUserUpdateInfo().values[2]);

    // The hero dungeon query gives 360 HP. Enemy power is 0 at index 0 and 80 at index 8.
    EXPECT_EQ(360, info.getOpenHeroFuBenNPC_HPInfo(1, 2));
    EXPECT_EQ(0, store->getHeroFuBenEnemyPower(0));
    EXPECT_EQ(80, store->getHeroFuBenEnemyPower(8));
}

TEST_F(LocalInfoTest, FormationBonusUsesTheFormationInUse) {
    GameInfo* store = GameInfo::getInstance();
    // The formation card's star 4 and level 12 reach the script as arguments 11 and 12, after tid
    // 3001 first and hit rate 99 tenth.
    store->getCurrentFormationCard().star = 4;
    store->getCurrentFormationCard().level = 12;
    GeneralInBattle general;
    general.formation.tid = 3001;
    general.pos_formation = 5;
    general.attrs.hitRate = 99;
    GeneralAddition bonus;
    bonus.attack = 10;
    ASSERT_EQ(0, info.intotheformation(general, bonus));
    EXPECT_EQ(11, bonus.attack);
    EXPECT_EQ(8, bonus.hitRate);
    EXPECT_EQ(3001, seen("seen.formationArgs[1]"));
    EXPECT_EQ(99, seen("seen.formationArgs[10]"));
    EXPECT_EQ(4, seen("seen.formationArgs[11]"));
    EXPECT_EQ(12, seen("seen.formationArgs[12]"));
}

TEST_F(LocalInfoTest, ActivitiesOfTheChosenServer) {
    GameInfo* store = GameInfo::getInstance();
    CServerInfo server;
    // The chosen server's gid 42, tm_year 126 and tm_min 30 of the server time reach the script as
    // arguments 1, 2 and 6.
    server.name = "s1";
    server.gid = 42;
    store->addServerInfo(server);
    store->setCurrentServerIndex(0);
    std::tm now{};
    now.tm_year = 126;
    now.tm_min = 30;
    store->setGameServerTime(now);

    int32_t ids[3] = {};
    ASSERT_EQ(3u, info.getServiceBaseHuodongInfoNew(ids, 3));
    EXPECT_EQ(7, ids[0]);
    EXPECT_EQ(5, ids[1]);
    EXPECT_EQ(3, ids[2]);
    EXPECT_EQ(42, seen("seen.activityArgs[1]"));
    EXPECT_EQ(126, seen("seen.activityArgs[2]"));
    EXPECT_EQ(30, seen("seen.activityArgs[6]"));
    int32_t two[2] = {};
    EXPECT_EQ(2u, info.getServiceBaseHuodongInfoNew(two, 2));  // clamped to the caller's array
    EXPECT_EQ(7, two[0]);

    int32_t cmds[4] = {};
    // Returns the script's count of 2 whatever the array. With room for 4, slot 2 stays 0, and a
    // null array still gets the count.
    EXPECT_EQ(2, info.getBaseActivityAllCmd(1, cmds, 4));
    EXPECT_EQ(10005, cmds[1]);
    EXPECT_EQ(0, cmds[2]);
    EXPECT_EQ(2, info.getBaseActivityAllCmd(1, nullptr, 0));

    int32_t start = 0, end = 0;
    char first[16] = "", second[16] = "";
    // Both texts are copied into the caller's buffers; with null buffers of size 0, the query
    // still returns 2.
    EXPECT_EQ(2, info.getBaseHuodongTimeInfoClientNew(9, &start, &end, first, sizeof first, second, sizeof second));
    EXPECT_EQ(100, start);
    EXPECT_EQ(300, end);
    EXPECT_STREQ("first", first);
    EXPECT_STREQ("second", second);
    EXPECT_EQ(2, info.getBaseHuodongTimeInfoClientNew(9, &start, &end, nullptr, 0, nullptr, 0));

    std::tm begin{}, finish{};
    finish.tm_sec = 17;
    // begin.tm_year takes the script's year number as given. finish keeps the 17 seconds it held
    // before the call.
    info.getBaseHuodongTimeInfo(begin, finish, 9);
    EXPECT_EQ(2026, begin.tm_year);
    EXPECT_EQ(30, begin.tm_min);
    EXPECT_EQ(19, finish.tm_mday);
    EXPECT_EQ(17, finish.tm_sec);
}

TEST_F(LocalInfoTest, RowQueriesCopyTheScriptsRowIntoTheRecord) {
    velkor::ToolInfo tool;
    ASSERT_EQ(0, info.getPropsInfoByTid(5001, tool));
    EXPECT_EQ(5001, tool.tool_tid);
    EXPECT_EQ(4, tool.star);
    EXPECT_EQ(250, tool.tool_velue);
    EXPECT_EQ(3, tool.playerViplevelLimit);
    EXPECT_STREQ("Stamina potion", tool.tool_name);
    velkor::ToolInfo unknown;
    testing::internal::CaptureStdout();
    EXPECT_EQ(0, info.getPropsInfoByTid(9, unknown));  // 0 whatever the script answers
    testing::internal::GetCapturedStdout();
    EXPECT_STREQ("default", unknown.tool_name);

    ToolOtherInfo other;
    // This query reports success with 1.
    EXPECT_EQ(1, info.getpropsbytid(5001, other));
    EXPECT_EQ(6, other.values[2]);

    velkor::MissionInfo mission;
    // Reward i has kind i+1, tid 1000+i and count 10*(i+1).
    ASSERT_EQ(0, info.gettaskbyindex(0, mission));
    EXPECT_EQ(41, mission.mission_tid);
    EXPECT_STREQ("First steps", mission.mission_name);
    ASSERT_EQ(3, mission.mission_rewardNum);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(i + 1, mission.rewards[i].kind);
        EXPECT_EQ(1000 + i, mission.rewards[i].tid);
        EXPECT_EQ(10 * (i + 1), mission.rewards[i].count);
    }
    testing::internal::CaptureStdout();
    ASSERT_EQ(0, info.getMissionRewardbyTasktid(41, mission));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(9, mission.mission_rewardNum);  // twelve claimed, nine held

    velkor::ActiveReward reward;
    ASSERT_EQ(0, info.getActiveRewardbyDay(3, reward));
    EXPECT_EQ(3, reward.day);
    EXPECT_EQ(2000, reward.silver);
    EXPECT_EQ(2, reward.rewardNum);
    EXPECT_EQ(1001, reward.rewards[1].ownerTid);

    velkor::VIP_INFO vip;
    // Returns a bool, not a status code.
    ASSERT_TRUE(info.getvipinfo(5, vip));
    EXPECT_EQ(5, vip.vipLevel);
    EXPECT_EQ(6, vip.uerPvpstaminaTimes);
    EXPECT_STREQ("gift of level 5", vip.gift_intro);

    velkor::InviteNumReward invite;
    ASSERT_EQ(0, info.getConfigofInvite(invite, 4));
    EXPECT_EQ(5, invite.num);
    EXPECT_EQ(8, invite.value);
    EXPECT_STREQ("Invite 4 friends", invite.text);
}

// A scene of a given id, current while it lives.
struct Scene : gameScene {
    explicit Scene(int16_t id) : gameScene(id) {}
    // Both connection callbacks are empty; only the scene id matters here.
    void onConnected() override {}
    void onDisconnected() override {}
};

TEST_F(LocalInfoTest, SoulMaterialIsKeptInTheRobberySceneFromGradeSeven) {
    struct Case {
        const char* name;
        int16_t scene;
        int grade;
        bool filled;
    };
    // Only the robbery scene (2200) at grade 7 leaves the card empty. Grade 6 there, or grade 7 in
    // scene 2300, fills it.
    const Case cases[] = {
        {"other scene, high grade", 2300, 7, true},
        {"robbery scene, low grade", 2200, 6, true},
        {"robbery scene, grade 7", 2200, 7, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene(c.scene);
        lua("fixture.soulGrade = " + std::to_string(c.grade));
        MaterialCard card;
        // The return value is 1 in all three cases, so it does not tell whether the card was
        // filled.
        EXPECT_EQ(1, info.fillSoul4client(4, 5, 6, card));
        EXPECT_EQ(c.filled ? 11 : 0, card.values[1]);
        EXPECT_EQ(c.filled ? 17 : 0, card.values[2]);
        EXPECT_EQ(c.filled ? c.grade : 0, card.values[3]);
        EXPECT_EQ(c.filled ? 16 : 0, card.values[8]);
        EXPECT_STREQ(c.filled ? "Soul of 4" : "default", card.name);
    }
}

// The client as the platform describes it: version 121 on channel 7.
struct Platform : velkor::PlatformServices {
    // Storage reads give empty or 0 and writes do nothing; the writable path is a scratch folder.
    std::string getStringForKey(const char*) override { return {}; }
    void setStringForKey(const char*, const std::string&) override {}
    int getIntegerForKey(const char*) override { return 0; }
    void setIntegerForKey(const char*, int) override {}
    void flush() override {}
    void addSearchPathFirst(const std::string&) override {}
    std::string getWritablePath() override { return scratchFolder("writable") + "/"; }
    int appVersion() override { return 121; }
    int lastLoginType() override { return 7; }
};

TEST_F(LocalInfoTest, FeatureSwitchesAdmitByVersionAndChannel) {
    Platform platform;
    // The previous PlatformServices is saved here and reinstalled at the end.
    velkor::PlatformServices* before = velkor::PlatformServices::get();
    velkor::PlatformServices::install(&platform);
    EXPECT_EQ(5, info.getFunctionSwitch(1));   // any version, channel 7 listed
    EXPECT_EQ(-1, info.getFunctionSwitch(2));  // empty versions admit, channel 4 only
    EXPECT_EQ(8, info.getFunctionSwitch(3));   // version 121 listed, any channel
    // A switch value of 1 names the first general "old2"; -1, 0 and 2 name it "new2". The tid is
    // 102 in every case.
    for (int value : {1, -1, 0, 2}) {
        SCOPED_TRACE(value);
        lua("fixture.switch19 = " + std::to_string(value));
        ASSERT_EQ(0, info.getFirstGeneral(2));
        EXPECT_EQ(value == 1 ? "old2" : "new2", g_GeneralSelectInfo[0].name);
        EXPECT_EQ(102, g_GeneralSelectInfo[0].tid);
    }
    velkor::PlatformServices::install(before);
}

TEST(StarColour, EachRankHasItsColourAndOtherValuesAreGrey) {
    struct Case {
        int star;
        int r, g, b;
    };
    // Stars 1, 3 and 7 each have their own colour; 0 and 8 fall outside the ranks and give grey
    // 170,170,170.
    const Case cases[] = {{1, 119, 119, 119}, {3, 0, 255, 52}, {7, 255, 250, 75}, {0, 170, 170, 170}, {8, 170, 170, 170}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.star);
        const cocos2d::ccColor3B colour = velkor::CLocalInfo::getColorByStar(c.star);
        EXPECT_EQ(c.r, colour.r);
        EXPECT_EQ(c.g, colour.g);
        EXPECT_EQ(c.b, colour.b);
    }
}

// The running scene's message layer, as the goods messages reach it.
struct MessageLayer : velkor::ScreenLinks {
    std::vector<std::string> shown;
    void showMessageBox(const char* text) override { shown.emplace_back(text); }
    void messageBox(const char* message, const char* title) override {
        // A titled box is recorded as "title: message".
        shown.push_back(std::string(title) + ": " + message);
    }
};

TEST_F(LocalInfoTest, TreasureOfNoTemplateShowsTheBugBoxAndStillAsks) {
    MessageLayer layer;
    velkor::ScreenLinks::install(&layer);
    // updateTreasure is replaced with a function that records the call and returns 1.
    lua("function updateTreasure(...) seen.treasureAsked = true return 1 end");
    int32_t outcome[16] = {};
    // Template 0 shows one bug box, yet the script is still asked. The query returns 0, and
    // outcome[0] takes the script's 1.
    EXPECT_EQ(0, info.updateTreasure(100, 0, 1, 1, 0, 2, outcome));
    velkor::ScreenLinks::install(nullptr);
    EXPECT_EQ(std::vector<std::string>{"BUG: 装备进化 TID 错误"}, layer.shown);
    EXPECT_EQ(1, seen("seen.treasureAsked and 1 or 0"));
    EXPECT_EQ(1, outcome[0]);
}

TEST_F(LocalInfoTest, ReceivedGoodsBecomeOneMessageEach) {
    MessageLayer layer;
    velkor::ScreenLinks::install(&layer);
    auto goods = [](int kind, int tid, int count, int owner) {
        velkor::RewardEntry g;
        g.kind = static_cast<int16_t>(kind);
        g.tid = static_cast<int16_t>(tid);
        g.count = count;
        g.ownerTid = static_cast<int16_t>(owner);
        return g;
    };
    std::vector<velkor::RewardEntry> list = {
        goods(5, 100001, 3, 1001),  // a general's soul
        goods(5, 100002, 1, 2001),  // an equipment's fragment
        goods(7, 0, 1000, 0),       // silver
        goods(0, 0, 5, 0),          // nothing
        goods(3, 0, 1, 0),          // a skill the scripts cannot name: skipped
        goods(4, 3001, 1, 0),
        goods(6, 5001, 2, 0),
        goods(52, 0, 1, 0),
    };
    testing::internal::CaptureStdout();
    // Each message starts with the prefix. A count above 1 adds " X n", and a count of 1 ends in
    // three spaces. Kind 0 and the unnamed skill give no message.
    info.showRewardGoodsText("Got ", list);
    testing::internal::GetCapturedStdout();
    velkor::ScreenLinks::install(nullptr);
    const std::vector<std::string> expected = {
        "Got G1001魂魄 X 3", "Got E2001碎片   ", "Got 银两 X 1000", "Got F3001   ",
        "Got Stamina potion X 2", "Got 提升 vip 等级   "};
    EXPECT_EQ(expected, layer.shown);
    EXPECT_EQ(1, list[0].kind);  // the soul entry became its card
    EXPECT_EQ(1001, list[0].tid);
}

}  // namespace

namespace {

TEST_F(LocalInfoTest, SkillPresentationCopiesTheScriptTablesIntoThePlaybackRecords) {
    // The list starts with one entry; getResources appends, so skill 1's two frames bring it to 3.
    std::vector<velkor::SCRIPT_DATA> frames(1);
    ASSERT_EQ(0, info.getResources(1, frames));
    ASSERT_EQ(3u, frames.size());  // appended after what the list held
    EXPECT_FLOAT_EQ(10, frames[1].x);
    EXPECT_FLOAT_EQ(0.5f, frames[1].opacity);
    EXPECT_FLOAT_EQ(-4, frames[2].y);
    EXPECT_FLOAT_EQ(90, frames[2].rotation);
    EXPECT_FLOAT_EQ(3, frames[2].scaleY);
    ASSERT_EQ(0, info.getResources(2, frames));  // a count of 0 appends nothing
    EXPECT_EQ(3u, frames.size());

    velkor::SKILL_SPRITE sprite;
    // A count of 3 before the call becomes the script's 2.
    sprite.count = 3;
    sprite.levels[2].delaytime[0] = 9;  // a level the script no longer fills keeps no delays
    ASSERT_EQ(0, info.getSkill_Frame(5, sprite));
    EXPECT_EQ(3, sprite.type);
    EXPECT_EQ(2, sprite.count);
    EXPECT_STREQ("skill_%02d.png", sprite.levels[0].frame_name);
    EXPECT_FLOAT_EQ(0.5f, sprite.levels[0].anchor_x);
    EXPECT_FLOAT_EQ(0.25f, sprite.levels[0].anchor_y);
    // The first level's delays are 0.2, 0.5 and 0.8, followed by 0.
    const float firstDelays[] = {0.2f, 0.5f, 0.8f, 0};
    for (int j = 0; j < 4; ++j) EXPECT_FLOAT_EQ(firstDelays[j], sprite.levels[0].delaytime[j]) << j;
    for (float d : sprite.levels[1].delaytime) EXPECT_EQ(0, d);  // first delay 0: all waves at once
    EXPECT_EQ(0, sprite.levels[2].delaytime[0]);

    velkor::SKILL_RUN_PHASE phases[6];
    phases[4].control = 9;
    lua("g_effectPlay[4].control = 9 g_effectPlay[4].sound[0] = 'old'");  // left from an earlier skill
    // Both phase 4 and the binding's g_effectPlay[4] held 9 beforehand; after the call, phase 4
    // reads control 0 and an empty sound.
    ASSERT_EQ(0, info.getSkill_Run(5, phases));
    EXPECT_EQ(2, phases[1].control);
    EXPECT_EQ(1, phases[1].isJump);
    EXPECT_EQ(101, phases[1].tid[0]);
    EXPECT_STREQ("hit.mp3", phases[1].sound[0]);
    EXPECT_EQ(7, phases[1].shake[0]);
    EXPECT_EQ(0, phases[4].control);
    EXPECT_STREQ("", phases[4].sound[0]);

    // An unknown skill returns -1 and leaves sprite.count and the frame list as they were.
    EXPECT_EQ(-1, info.getSkill_Frame(99, sprite));
    EXPECT_EQ(2, sprite.count);
    EXPECT_EQ(-1, info.getResources(99, frames));
    EXPECT_EQ(3u, frames.size());
}

TEST_F(LocalInfoTest, RecordQueriesFillTheirRecordOrLeaveItAsItWas) {
    velkor::WORLD_BOSS_INFO boss;
    ASSERT_EQ(0, info.getWordBossInfobytid(4, boss));
    EXPECT_EQ(4, boss.tid);
    EXPECT_EQ(5, boss.inspireMaxTime);
    EXPECT_STREQ("b.png", boss.image);
    EXPECT_STREQ("intro", boss.introduce);
    // Boss 9 fails with -1 and leaves the record filled for boss 4.
    EXPECT_EQ(-1, info.getWordBossInfobytid(9, boss));
    EXPECT_EQ(4, boss.tid);

    velkor::GemAllInfo gem;
    // Gem 3 fails with -1 and leaves the record zeroed. Gem 7 succeeds with 1, not 0.
    EXPECT_EQ(-1, info.getgeminfobytid(3, gem));
    EXPECT_EQ(0, gem.tid);
    EXPECT_STREQ("", gem.name);
    ASSERT_EQ(1, info.getgeminfobytid(7, gem));
    EXPECT_EQ(7, gem.tid);
    EXPECT_EQ(8, gem.nextTid);
    EXPECT_EQ(13, gem.mountBonus);
    EXPECT_STREQ("ruby", gem.name);
    EXPECT_STREQ("红", gem.holeColour);
    EXPECT_STREQ("speed", gem.mountAttr);

    velkor::RechargeConsumeGiftItem tier;
    tier.count = 1;
    // 12 and 3 reach the script as its first and third arguments; count was set to 1 beforehand.
    info.getBaseHuodongPackageIDAndOthers(&tier, 12, 3);
    EXPECT_EQ(501, tier.package);
    EXPECT_EQ(2, tier.scriptValue);
    EXPECT_EQ(33, tier.id);
    EXPECT_EQ(1000, tier.threshold);
    EXPECT_EQ(6, tier.values[1]);
    EXPECT_EQ(1, tier.count);  // results 7 and 8 are not kept
    EXPECT_STREQ("row text", tier.text);
    EXPECT_EQ(12, seen("seen.packageArgs[1]"));
    EXPECT_EQ(3, seen("seen.packageArgs[3]"));
}

TEST_F(LocalInfoTest, MessagesAddressThePlatformAccountOnlyAfterAPlatformSignIn) {
    struct Defaults : Platform {
        int state = 0;
        // Every integer key reads as state, including the login state the account name depends on.
        int getIntegerForKey(const char*) override { return state; }
    } platform;
    velkor::PlatformServices* before = velkor::PlatformServices::get();
    velkor::PlatformServices::install(&platform);
    CSDKHelper::getInstance()->setAccountName("player@platform");
    // State 2 gives the game title and state 3 gives the SDK's account name. An empty account name
    // falls back to the title even at state 3.
    platform.state = 2;
    EXPECT_EQ(CSDKHelper::kGameTitle, velkor::CLocalInfo::getLoginAccountName());
    platform.state = 3;
    EXPECT_EQ("player@platform", velkor::CLocalInfo::getLoginAccountName());
    CSDKHelper::getInstance()->setAccountName("");
    EXPECT_EQ(CSDKHelper::kGameTitle, velkor::CLocalInfo::getLoginAccountName());
    velkor::PlatformServices::install(before);
}

}  // namespace
