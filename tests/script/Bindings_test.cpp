/*
 * Checks the Lua bindings that expose the client's global record arrays to scripts. Each test
 * opens a fresh Lua state with the standard libraries and openBindings, runs chunks in it, and
 * compares the results with the C++ globals. The cases cover the fixed module order, writes
 * landing in client storage, reads seeing client writes, per-type number conversion, index bounds
 * and their error texts, whole-record copies, init resets, and the absence of tolua.takeownership.
 * run returns a chunk's error text, while number and text evaluate an expression and mark the test
 * failed if it does not run. All three empty the stack afterwards. The records live in C++
 * globals, so values persist from one test to the next unless a test overwrites them.
 */
#include "data/bindings/ActivityInfo.h"
#include "data/bindings/Bindings.h"
#include "data/bindings/EatCard.h"
#include "data/bindings/Notice.h"
#include "data/bindings/RewardCenterInfo.h"
#include "data/bindings/actionwarlevelInfo.h"
#include "data/bindings/clientInfo.h"
#include "data/bindings/fateClientInfo.h"
#include "data/bindings/newGugGuideInfo.h"
#include "data/bindings/toolData.h"
#include "data/bindings/warAllChapterInfo.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include <lua.hpp>

namespace {

class BindingsTest : public ::testing::Test {
protected:
    // A new state per test keeps Lua-side values from crossing tests; the client records behind
    // the bindings are still shared.
    void SetUp() override {
        L = luaL_newstate();
        luaL_openlibs(L);
        velkor::openBindings(L);
    }
    void TearDown() override { lua_close(L); }

    // Runs a chunk; the error text, or "" when it ran.
    std::string run(const std::string& code) {
        std::string error;
        // On failure, luaL_dostring leaves the error message on top of the stack.
        if (luaL_dostring(L, code.c_str()) != 0) error = lua_tostring(L, -1);
        // Drops the chunk's results or its error, so every helper call starts on an empty stack.
        lua_settop(L, 0);
        return error;
    }
    double number(const std::string& expr) {
        // On failure, the expected value is printed from the error message left on the stack.
        EXPECT_EQ(0, luaL_dostring(L, ("return " + expr).c_str())) << lua_tostring(L, -1);
        double v = lua_tonumber(L, -1);
        lua_settop(L, 0);
        return v;
    }
    std::string text(const std::string& expr) {
        EXPECT_EQ(0, luaL_dostring(L, ("return " + expr).c_str())) << lua_tostring(L, -1);
        // lua_isstring also accepts numbers, which come back as text; any other value gives "<not
        // a text>", so a nil result shows up in the comparison.
        std::string v = lua_isstring(L, -1) ? lua_tostring(L, -1) : "<not a text>";
        lua_settop(L, 0);
        return v;
    }
    lua_State* L = nullptr;
};

TEST(BindingModules, OpenInTheFixedOrder) {
    const char* expected[] = {"EatCard",          "clientInfo",   "fateClientInfo", "warAllChapterInfo",
                              "toolData",         "newGugGuideInfo", "ActivityInfo", "Notice",
                              "RewardCenterInfo", "actionwarlevelInfo"};
    // The sizes are compared first, so the loop never indexes past either array.
    ASSERT_EQ(std::size(expected), std::size(velkor::kBindingModules));
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_STREQ(expected[i], velkor::kBindingModules[i].name) << i;
}

// One row per record class: the script writes through the binding and the
// client sees the value in its own storage.
TEST_F(BindingsTest, ScriptsFillEveryRecordType) {
    // record labels the failure trace, lua is the chunk to run, and landed checks the C++ side
    // afterwards.
    struct Fill {
        const char* record;
        const char* lua;
        std::function<bool()> landed;
    };
    // Most rows write the last valid index of their array, such as [89], frames[98] or [1023]. The
    // expected values show the field types. tid 40000 becomes -25536 (40000 - 65536) and fontSize
    // 70000 becomes 4464 (70000 - 65536), so both are 16-bit. chapternum keeps 32768 while
    // sectionnum wraps to -32768. rectX 1.5, widget_layer 2.5 and -7.9 all lose their fraction
    // toward zero, and a number written to the string field content becomes "12".
    const Fill fills[] = {
        {"EatCard", "g_EatCard[89].gid = 40000 g_EatCard[89].tid = 40000",
         [] { return g_EatCard[89].gid == 40000 && g_EatCard[89].tid == -25536; }},
        {"generalSelectInfo", "g_GeneralSelectInfo[0].introduce2 = 'i2' g_GeneralSelectInfo[0].general_profession = 3",
         [] { return g_GeneralSelectInfo[0].introduce2 == "i2" && g_GeneralSelectInfo[0].general_profession == 3; }},
        {"generalClientInfo", "g_GeneralClientInfo[0].general_medium_image = 'm.png' g_GeneralClientInfo[0].maxexp = 900",
         [] { return g_GeneralClientInfo[0].general_medium_image == "m.png" && g_GeneralClientInfo[0].maxexp == 900; }},
        {"equipClientInfo", "g_EquipClientInfo[0].kind = 4 g_EquipClientInfo[0].small_image = 's'",
         [] { return g_EquipClientInfo[0].kind == 4 && g_EquipClientInfo[0].small_image == "s"; }},
        {"suitClientInfo", "g_SuitClientInfo[0].members[2] = 1003 g_SuitClientInfo[0].addWith3[9] = -7",
         [] { return g_SuitClientInfo[0].members[2] == 1003 && g_SuitClientInfo[0].addWith3[9] == -7; }},
        {"formationClientInfo", "g_FormaionInfo[0].row3type2value = 12 g_FormaionInfo[0].star = 6",
         [] { return g_FormaionInfo[0].row3type2value == 12 && g_FormaionInfo[0].star == 6; }},
        {"skillClientInfo", "g_SkillInfo[0].effect2 = 'burn' g_SkillInfo[0].effectvalue2 = 30",
         [] { return g_SkillInfo[0].effect2 == "burn" && g_SkillInfo[0].effectvalue2 == 30; }},
        {"luaLogFileDir", "g_LualogFileDir[0].strDir = '/logs'", [] { return g_LualogFileDir[0].strDir == "/logs"; }},
        {"actionFrame", "g_effectAction[0].frames[98].alpha = 0.5",
         [] { return g_effectAction[0].frames[98].alpha == 0.5f; }},
        {"effectAction", "g_effectAction[0].count = 99", [] { return g_effectAction[0].count == 99; }},
        {"effectInfo", "g_effectSprite[0].level_skill[4].delaytime[8] = 250 g_effectSprite[0].level_skill[4].frame_name = 'f'",
         [] { return g_effectSprite[0].level_skill[4].delaytime[8] == 250 && g_effectSprite[0].level_skill[4].frame_name == "f"; }},
        {"effectSprite", "g_effectSprite[0].level_count = 5", [] { return g_effectSprite[0].level_count == 5; }},
        {"effectPlay", "g_effectPlay[5].sound[4] = 'hit.mp3' g_effectPlay[5].shake[4] = 2",
         [] { return g_effectPlay[5].sound[4] == "hit.mp3" && g_effectPlay[5].shake[4] == 2; }},
        {"actionDelay", "g_actionDelay[0].DeathWait = 1.25", [] { return g_actionDelay[0].DeathWait == 1.25f; }},
        {"fateClientInfo", "g_FateClientInfo[19].chosen_tid = '1001,1002' g_FateClientInfo[19].fatetid = 8",
         [] { return g_FateClientInfo[19].chosen_tid == "1001,1002" && g_FateClientInfo[19].fatetid == 8; }},
        {"warSectionLostInfo", "g_WarAllChapterInfo[0].WarChapterInfo[31].sectioninfo[19].lostinfo[99].c_kind = 3",
         [] { return g_WarAllChapterInfo[0].WarChapterInfo[31].sectioninfo[19].lostinfo[99].c_kind == 3; }},
        {"warSectionInfo", "g_WarAllChapterInfo[0].WarChapterInfo[31].sectioninfo[19].section_hard_Battlescenes = 'bg'",
         [] { return g_WarAllChapterInfo[0].WarChapterInfo[31].sectioninfo[19].section_hard_Battlescenes == "bg"; }},
        {"warChapterInfo", "g_HardWarAllChapterInfo[0].WarChapterInfo[0].starRewardPVPStamina[2] = 15",
         [] { return g_HardWarAllChapterInfo[0].WarChapterInfo[0].starRewardPVPStamina[2] == 15; }},
        {"warAllChapterInfo", "g_WarAllChapterInfo[0].chapternum = 32768 g_WarAllChapterInfo[0].WarChapterInfo[0].sectionnum = 32768",
         [] { return g_WarAllChapterInfo[0].chapternum == 32768 && g_WarAllChapterInfo[0].WarChapterInfo[0].sectionnum == -32768; }},
        {"toolData", "g_toolData[0].tool_velue = 50 g_toolData[0].tool_msg = 'm'",
         [] { return g_toolData[0].tool_velue == 50 && g_toolData[0].tool_msg == "m"; }},
        {"rewardGoods", "g_missionData[0].mission_rewards[8].ownerTid = 1005",
         [] { return g_missionData[0].mission_rewards[8].ownerTid == 1005; }},
        {"missionData", "g_missionData[0].mission_rewardNum = 9 g_missionData[0].mission_name = 'n'",
         [] { return g_missionData[0].mission_rewardNum == 9 && g_missionData[0].mission_name == "n"; }},
        {"prestigegoods", "g_prestigegoods[49].des = 'd' g_prestigegoods[49].lostbagid = 4",
         [] { return g_prestigegoods[49].des == "d" && g_prestigegoods[49].lostbagid == 4; }},
        {"activeReward", "g_activeReward[0].active_rewards[5].num = 2 g_activeReward[0].active_bigpower = 8",
         [] { return g_activeReward[0].active_rewards[5].num == 2 && g_activeReward[0].active_bigpower == 8; }},
        {"lingjiang", "g_lingjiang[0].tqt_bget = 1 g_lingjiang[0].tqt_imgname = 'i'",
         [] { return g_lingjiang[0].tqt_bget == 1 && g_lingjiang[0].tqt_imgname == "i"; }},
        {"vipInfo", "g_vipInfo[0].uerPvpstaminaTimes = 3 g_vipInfo[0].gift_intro = 'g'",
         [] { return g_vipInfo[0].uerPvpstaminaTimes == 3 && g_vipInfo[0].gift_intro == "g"; }},
        {"worldBossInfo", "g_worlBossInfo[0].desImage = 'd' g_worlBossInfo[0].inspireMaxTime = 10",
         [] { return g_worlBossInfo[0].desImage == "d" && g_worlBossInfo[0].inspireMaxTime == 10; }},
        {"newGugGuideInfo", "g_newGugGuideInfo[0].delay = 1.5 g_newGugGuideInfo[0].rectX = 1.5",
         [] { return g_newGugGuideInfo[0].delay == 1.5f && g_newGugGuideInfo[0].rectX == 1; }},
        {"DramaStepInfo", "g_Plottips[0].steps[9].name = '@name@' g_Plottips[0].steps[9].star = 7",
         [] { return g_Plottips[0].steps[9].name == "@name@" && g_Plottips[0].steps[9].star == 7; }},
        {"DramaInfo", "g_Plottips[0].stepcount = 10", [] { return g_Plottips[0].stepcount == 10; }},
        {"ActivityInfo", "g_activities[89].isShowUserInfo = 1 g_activities[89].icon = 'i'",
         [] { return g_activities[89].isShowUserInfo == 1 && g_activities[89].icon == "i"; }},
        {"ActivityContent", "g_currentActivityContent[89].widget_pos_x = 2.5 g_currentActivityContent[89].widget_layer = 2.5",
         [] { return g_currentActivityContent[89].widget_pos_x == 2.5f && g_currentActivityContent[89].widget_layer == 2; }},
        {"ActivityWidget", "g_currentActivityWidget[0].fontSize = 70000 g_currentActivityWidget[0].button3 = 'b'",
         [] { return g_currentActivityWidget[0].fontSize == 4464 && g_currentActivityWidget[0].button3 == "b"; }},
        {"g_unPackInfo", "g_unPackInfo[1023] = -7.9", [] { return g_unPackInfo[1023] == -7; }},
        {"Notice", "g_notices[89].content = 12", [] { return g_notices[89].content == "12"; }},
        {"Rules", "g_rules[89].atscene = 'title' g_rules[89].id = 4",
         [] { return g_rules[89].atscene == "title" && g_rules[89].id == 4; }},
        {"CenterInfo", "g_RewardCenterInfo[0].num[99].outrewardInfoTitle = 't' g_RewardCenterInfo[0].num[99].bagid = 6",
         [] { return g_RewardCenterInfo[0].num[99].outrewardInfoTitle == "t" && g_RewardCenterInfo[0].num[99].bagid == 6; }},
        {"RewardCenterInfo", "g_RewardCenterInfo[0].title = 'T'", [] { return g_RewardCenterInfo[0].title == "T"; }},
        {"actionwarlevelInfo", "g_actionfubeninfo[19].m_logoImage = 'l' g_actionfubeninfo[19].m_orderIndex = 2",
         [] { return g_actionfubeninfo[19].m_logoImage == "l" && g_actionfubeninfo[19].m_orderIndex == 2; }},
    };
    // Each row is checked twice: the chunk must run without error, and the landed check is
    // reported on its own under the record's name.
    for (const auto& f : fills) {
        SCOPED_TRACE(f.record);
        EXPECT_EQ("", run(f.lua));
        EXPECT_TRUE(f.landed());
    }
}

TEST_F(BindingsTest, ScriptsReadWhatTheClientWrote) {
    // These values are written from C++ first; the script must then read them back through the
    // bindings.
    g_LualogFileDir[0].strDir = "/var/log/velkor";
    g_EatCard[3] = EatCard{1234, 1001, 5, 60};
    g_effectPlay[2].sound[1] = "boom.mp3";
    EXPECT_EQ("/var/log/velkor", text("g_LualogFileDir[0].strDir"));
    // The four fields are summed in Lua as numbers: 1234 + 1001 + 5 + 60 = 2300.
    EXPECT_EQ(1234 + 1001 + 5 + 60, number("g_EatCard[3].gid + g_EatCard[3].tid + g_EatCard[3].star + g_EatCard[3].level"));
    EXPECT_EQ("boom.mp3", text("g_effectPlay[2].sound[1]"));
    // A string field that was never given a value reads as an empty string, not nil, because text
    // would report nil as "<not a text>".
    EXPECT_EQ("", text("g_notices[0].title"));
    // Two reads of one element reach the same client record.
    EXPECT_EQ(9, number("(function() local a, b = g_EatCard[4], g_EatCard[4] a.gid = 9 return b.gid end)()"));
}

TEST_F(BindingsTest, NumbersConvertLikeTheClientsTypes) {
    // asI32 is what the 32-bit gid must hold, and asI16 what the 16-bit tid must hold, after both
    // are assigned the same Lua value.
    struct Case {
        const char* value;
        double asI32;
        double asI16;
    };
    // Fractions drop toward zero (2.9 gives 2, -2.9 gives -2) and NaN gives 0. 1e10 saturates to
    // 2147483647 in gid, and tid gets -1, the low 16 bits of that value. -1e10 gives INT_MIN and 0
    // the same way. 40000 fits in gid but wraps to -25536 in tid, and the string '5' converts to
    // 5.
    const Case cases[] = {
        {"2.9", 2, 2},           {"-2.9", -2, -2},          {"1e10", 2147483647, -1},
        {"-1e10", INT_MIN, 0},   {"0/0", 0, 0},             {"40000", 40000, -25536},
        {"'5'", 5, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Both fields are assigned in one chunk, so each case checks the two conversions of a
        // single value.
        EXPECT_EQ("", run(std::string("g_EatCard[0].gid = ") + c.value + " g_EatCard[0].tid = " + c.value));
        EXPECT_EQ(c.asI32, g_EatCard[0].gid);
        EXPECT_EQ(c.asI16, g_EatCard[0].tid);
    }
    // Assigning nil clears a string field to empty, and a number stored in a string field becomes
    // its text.
    EXPECT_EQ("", run("g_notices[0].title = nil g_notices[0].content = 12"));
    EXPECT_EQ("", g_notices[0].title);
    EXPECT_EQ("12", g_notices[0].content);
    // A table assigned to a string field fails with the assignment error, and so does nil assigned
    // to a number field.
    EXPECT_NE(std::string::npos, run("g_notices[0].title = {}").find("invalid type in variable assignment."));
    EXPECT_NE(std::string::npos, run("g_EatCard[0].gid = nil").find("invalid type in variable assignment."));
    // Element setters take any value: what is not a number stores 0.
    EXPECT_EQ("", run("g_unPackInfo[5] = 3 g_unPackInfo[5] = {}"));
    // The {} replaced the earlier 3 rather than being ignored, so the element now holds 0.
    EXPECT_EQ(0, g_unPackInfo[5]);
}

TEST_F(BindingsTest, IndexesOutsideAnArrayAreRefused) {
    // Each entry is one past the last valid index of a bound array (or -1, or index 1 of a
    // one-element array), ranging from top-level globals down to arrays nested three levels deep.
    const char* outside[] = {
        "g_EatCard[90]", "g_EatCard[-1]", "g_toolData[1]", "g_prestigegoods[50]", "g_FateClientInfo[20]",
        "g_actionfubeninfo[20]", "g_effectPlay[6]", "g_unPackInfo[1024]", "g_WarAllChapterInfo[1]",
        "g_WarAllChapterInfo[0].WarChapterInfo[32]", "g_WarAllChapterInfo[0].WarChapterInfo[0].sectioninfo[20]",
        "g_missionData[0].mission_rewards[9]", "g_activeReward[0].active_rewards[6]",
        "g_effectAction[0].frames[99]", "g_effectSprite[0].level_skill[5]", "g_effectPlay[0].sound[5]",
        "g_RewardCenterInfo[0].num[100]", "g_Plottips[0].steps[10]", "g_SuitClientInfo[0].addWith2[10]",
    };
    for (const char* expr : outside) {
        SCOPED_TRACE(expr);
        // Reading and assigning must both fail with the same range error.
        EXPECT_NE(std::string::npos, run(std::string("return ") + expr).find("array indexing out of range."));
        EXPECT_NE(std::string::npos, run(std::string(expr) + " = 1").find("array indexing out of range."));
    }
    // A non-numeric string key gives a type error, which is distinct from the range error.
    EXPECT_NE(std::string::npos, run("return g_EatCard['x']").find("invalid type in array indexing."));
    g_EatCard[0].gid = 31;
    // 0.7 and '0' both reach element 0: the fraction of an index is dropped, and a numeric string
    // converts.
    EXPECT_EQ(31, number("g_EatCard[0.7].gid"));
    EXPECT_EQ(31, number("g_EatCard['0'].gid"));
    // The last valid index of each of three arrays reads without error.
    EXPECT_EQ("", run("return g_unPackInfo[1023], g_prestigegoods[49], g_EatCard[89]"));
}

TEST_F(BindingsTest, WholeRecordsCopyOnlyFromTheirOwnClass) {
    // Copying element 10 into element 11 in Lua copies every field on the C++ side, including the
    // strings.
    g_rules[10] = Rules{7, "scene", "text"};
    EXPECT_EQ("", run("g_rules[11] = g_rules[10]"));
    EXPECT_EQ(7, g_rules[11].id);
    EXPECT_EQ("text", g_rules[11].content);

    g_missionData[0].mission_rewards[2].num = 3;
    // Whole-record copies also work between elements of nested arrays: inside one reward-center
    // record, and inside one mission's rewards.
    EXPECT_EQ("", run("g_RewardCenterInfo[0].num[3] = g_RewardCenterInfo[0].num[99] "
                      "g_missionData[0].mission_rewards[0] = g_missionData[0].mission_rewards[2]"));
    EXPECT_EQ(3, g_missionData[0].mission_rewards[0].num);

    // A record of another class, nil and a plain number are each refused as a whole-record value.
    for (const char* bad : {"g_rules[11] = g_notices[0]", "g_rules[11] = nil", "g_rules[11] = 5",
                            "g_missionData[0].mission_rewards[1] = g_EatCard[0]"}) {
        SCOPED_TRACE(bad);
        EXPECT_NE(std::string::npos, run(bad).find("invalid type in variable assignment."));
    }
    // The refused assignments leave element 11 as the first copy made it.
    EXPECT_EQ(7, g_rules[11].id);
}

TEST_F(BindingsTest, InitResetsRecordsFromScripts) {
    // priceStepUpNum is set here but keeps its 20 after init, so init does not reset that field.
    g_toolData[0].tool_tid = 5;
    g_toolData[0].tool_name = "sword";
    g_toolData[0].priceStepUpNum = 20;
    g_actionfubeninfo[2] = actionwarlevelInfo{1, "n", 2, "l", 3, 4};
    g_Plottips[0].stepcount = 3;
    g_Plottips[0].steps[9].message = "hi";
    g_RewardCenterInfo[0].title = "t";
    g_RewardCenterInfo[0].num[99].bagid = 8;
    // init is called with method syntax on four records; it also clears the arrays nested inside
    // g_Plottips and g_RewardCenterInfo.
    EXPECT_EQ("", run("g_toolData[0]:init() g_actionfubeninfo[2]:init() g_Plottips[0]:init() "
                      "g_RewardCenterInfo[0]:init()"));
    EXPECT_EQ(0, g_toolData[0].tool_tid);
    EXPECT_EQ("", g_toolData[0].tool_name);
    EXPECT_EQ(20, g_toolData[0].priceStepUpNum);
    EXPECT_EQ(0, g_actionfubeninfo[2].m_orderIndex);
    EXPECT_EQ("", g_actionfubeninfo[2].m_logoImage);
    EXPECT_EQ(0, g_Plottips[0].stepcount);
    EXPECT_EQ("", g_Plottips[0].steps[9].message);
    EXPECT_EQ("", g_RewardCenterInfo[0].title);
    EXPECT_EQ(0, g_RewardCenterInfo[0].num[99].bagid);

    // An extra argument fails as argument #2, and a receiver of another class fails as argument
    // #1.
    std::string err = run("g_toolData[0]:init(1)");
    EXPECT_NE(std::string::npos, err.find("error in function 'init'.")) << err;
    EXPECT_NE(std::string::npos, err.find("argument #2 is 'number'; '[no object]' expected.")) << err;
    err = run("toolData.init(g_notices[0])");
    EXPECT_NE(std::string::npos, err.find("argument #1 is 'Notice'; 'toolData' expected.")) << err;
}

TEST_F(BindingsTest, ScriptsCannotTakeOwnershipOfClientRecords) {
    // The bindings leave tolua.takeownership undefined. A full garbage collection afterwards must
    // still finish without error.
    EXPECT_EQ(1, number("tolua.takeownership == nil and 1 or 0"));
    EXPECT_EQ("", run("collectgarbage()"));
}

}  // namespace
