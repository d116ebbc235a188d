/*
 * Tests for the CToLua script bridge and the formatScriptFrameName helper, run against fixture
 * scripts. The fixture points the shared file utilities at the package folder, then the bundled
 * one, and starts the bridge with the bundled folder as script root. Teardown closes the Lua state
 * and restores the saved search paths. Tests call script functions through the callLuaFunc family
 * with printf-like argument formats and check the values written into caller-owned arrays, buffers
 * and luaValue vectors. Failures are checked through a -1 return, untouched outputs and log text
 * captured from stdout.
 */
#include "data/ToLua.h"

#include "CCFileUtils.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <lua.hpp>

namespace {

// VELKOR_FIXTURES comes from the build; both script folders sit under this one root.
const std::string kScripts = std::string(VELKOR_FIXTURES) + "/scripts";
const std::string kBundled = kScripts + "/bundled";
const std::string kPackage = kScripts + "/package";

class ToLuaTest : public ::testing::Test {
protected:
    void SetUp() override {
        bridge = CToLua::getInstance();
        // Package comes before bundled, so a name present in both resolves to the package copy
        // once the script root has been searched.
        files->setSearchPaths({kPackage, kBundled});
        // Purging after changing the paths stops lookups cached by an earlier test from resolving
        // against the old folders.
        files->purgeCachedEntries();
        // An ASSERT in SetUp stops the test body from running if the bridge could not start.
        ASSERT_TRUE(bridge->init(kBundled.c_str()));
    }
    void TearDown() override {
        // Closing here and starting again in SetUp gives each test its own state, which is what
        // lets the load counter read 1 in the first test.
        bridge->closeLuaState();
        files->setSearchPaths(savedPaths);
        files->purgeCachedEntries();
    }
    // Passing a null file runs no script and only calls the global loadsSoFar. The -1 stays in the
    // slot if that call fails.
    int loads() {
        int n[1] = {-1};
        bridge->callLuaFunc(nullptr, 1, n, "loadsSoFar", "");
        return n[0];
    }
    CToLua* bridge = nullptr;
    // Members are initialised in declaration order, so files must stay above savedPaths, which
    // reads from it.
    cocos2d::CCFileUtils* files = cocos2d::CCFileUtils::sharedFileUtils();
    // The paths are read when the fixture is constructed, before SetUp replaces them, so TearDown
    // can put them back.
    const std::vector<std::string> savedPaths = files->getSearchPaths();
};

// A return of 0 means success. The first call loads bridge.lua and runs add(2, 40) giving 42; the
// second reuses the loaded script, so the load count stays 1.
TEST_F(ToLuaTest, RunsAScriptOnFirstUseAndOnlyOnce) {
    int out[1] = {0};
    ASSERT_EQ(0, bridge->callLuaFunc("bridge.lua", 1, out, "add", "%d%d", 2, 40));
    EXPECT_EQ(42, out[0]);
    ASSERT_EQ(0, bridge->callLuaFunc("bridge.lua", 1, out, "add", "%d%d", 1, 1));
    EXPECT_EQ(2, out[0]);
    EXPECT_EQ(1, loads());
}

TEST_F(ToLuaTest, ArgumentsArriveWithTheirTypes) {
    char buf[256] = "";
    int len = -1;
    // Format letters map to Lua types: %d and %i are integers, %f a double, %s a string, with a
    // null pointer arriving as nil, and %z a boolean from an int (1 is true, 0 is false). The text
    // result goes into buf and its length into len.
    ASSERT_EQ(0, bridge->callLuaFuncString("bridge.lua", 1, nullptr, buf, sizeof buf, &len,
                                           "describe", "%d%i%f%s%s%z%z", 7, -2, 1.5, "txt",
                                           static_cast<const char*>(nullptr), 1, 0));
    EXPECT_STREQ("number:7,number:-2,number:1.5,string:txt,nil:nil,boolean:true,boolean:false", buf);
    EXPECT_EQ(static_cast<int>(std::strlen(buf)), len);

    // The values form carries types in the luaValue objects themselves instead of a format string.
    std::vector<luaValue> args = {luaValue(9), luaValue("x"), luaValue::ofDouble(0.25),
                                  luaValue::ofBool(true)};
    std::vector<luaValue> res = {luaValue(buf, sizeof buf)};
    ASSERT_EQ(0, bridge->callLuaFuncValues("bridge.lua", args, res, "describe"));
    EXPECT_STREQ("number:9,string:x,number:0.25,boolean:true", buf);
    // Lowercase 's' marks a text result that reached its buffer.
    EXPECT_EQ('s', res[0].type);
}

TEST_F(ToLuaTest, NumbersUnpackInOrderTruncatedTowardZero) {
    int out[5] = {};
    ASSERT_EQ(0, bridge->callLuaFunc("bridge.lua", 5, out, "numbers", ""));
    EXPECT_EQ(3, out[0]);
    EXPECT_EQ(-3, out[1]);
    EXPECT_EQ(7, out[2]);
    EXPECT_EQ(2147483647, out[3]);
    // Written as -2147483647 - 1 because 2147483648 is not an int literal, so negating it would
    // not give an int.
    EXPECT_EQ(-2147483647 - 1, out[4]);
}

TEST_F(ToLuaTest, NilAndMissingResultsLeaveTheirSlots) {
    // The -5 sentinels show which slots the call wrote.
    int out[4] = {-5, -5, -5, -5};
    ASSERT_EQ(0, bridge->callLuaFunc("bridge.lua", 4, out, "withNil", ""));
    EXPECT_EQ(1, out[0]);
    EXPECT_EQ(-5, out[1]);
    EXPECT_EQ(3, out[2]);
    EXPECT_EQ(-5, out[3]);
    // Asking for zero results with a null array is accepted.
    EXPECT_EQ(0, bridge->callLuaFunc("bridge.lua", 0, nullptr, "add", "%d%d", 1, 2));
}

TEST_F(ToLuaTest, ThousandsOfResultsFitTheStack) {
    // Static storage keeps the 16 KB array off the test's stack. The call itself must grow the Lua
    // stack to hold 4096 results, 1 through 4096.
    static int out[4096];
    ASSERT_EQ(0, bridge->callLuaFunc("bridge.lua", 4096, out, "many", "%d", 4096));
    EXPECT_EQ(1, out[0]);
    EXPECT_EQ(4096, out[4095]);
}

// Every failure answers -1, leaves the outputs alone and says why.
TEST_F(ToLuaTest, FailuresAnswerMinusOneWithALogLine) {
    struct Case {
        const char* name;
        const char* file;
        const char* func;
        const char* fmt;
        // Text that must appear somewhere in the captured stdout for this case.
        const char* logged;
    };
    const Case cases[] = {
        {"missing script", "nothere.lua", "nothing", "", "not found"},
        {"missing function", "bridge.lua", "nothing", "", "nothing of 'bridge.lua' failed"},
        {"no file to run", nullptr, "nothing", "", "nothing of '(no file)' failed"},
        {"runtime error", "bridge.lua", "fails", "", "boom"},
        {"script does not compile", "broken.lua", "broken", "", "failed to run"},
        {"unknown format letter", "bridge.lua", "add", "%d%q", "bad argument format"},
        {"unsafe script name", "../bundled/bridge.lua", "nothing", "", "script name refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int out[2] = {77, 77};
        testing::internal::CaptureStdout();
        // The trailing 1, 2 are passed even when the format is empty. Only "%d%q" tries to read
        // them, and its unknown letter refuses the call.
        EXPECT_EQ(-1, bridge->callLuaFunc(c.file, 2, out, c.func, c.fmt, 1, 2));
        std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(std::string::npos, log.find(c.logged)) << log;
        EXPECT_EQ(77, out[0]);
        EXPECT_EQ(77, out[1]);
    }
    // Output is captured only to keep failure logs quiet; it is discarded at the end.
    testing::internal::CaptureStdout();
    // The number form answers -1.0 on failure and the values form answers -1.
    EXPECT_EQ(-1.0, bridge->callLuaFuncNumber("bridge.lua", "fails", ""));
    std::vector<luaValue> none;
    EXPECT_EQ(-1, bridge->callLuaFuncValues("bridge.lua", none, none, "fails"));
    testing::internal::GetCapturedStdout();
}

TEST_F(ToLuaTest, WrongResultTypesAreSkippedAndLogged) {
    int out[2] = {9, 9};
    testing::internal::CaptureStdout();
    // The call still succeeds. The table in result 1 is skipped and logged, counting from 1, so
    // out[0] keeps 9 while 5 fills out[1].
    EXPECT_EQ(0, bridge->callLuaFunc("bridge.lua", 2, out, "wrongType", ""));
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(9, out[0]);
    EXPECT_EQ(5, out[1]);
    EXPECT_NE(std::string::npos, log.find("result 1 is a table")) << log;

    char buf[16] = "keep";
    int len = -1;
    testing::internal::CaptureStdout();
    EXPECT_EQ(0, bridge->callLuaFuncString("bridge.lua", 1, nullptr, buf, sizeof buf, &len,
                                           "wrongType", ""));
    testing::internal::GetCapturedStdout();
    EXPECT_STREQ("keep", buf);
    // A result that is not text leaves the buffer as it was but reports length 0.
    EXPECT_EQ(0, len);

    // The number form answers the first result, here 1 from withNil.
    EXPECT_EQ(1.0, bridge->callLuaFuncNumber("bridge.lua", "withNil", ""));
    // A successful call without a number result answers 0.0, not the -1.0 kept for failures.
    EXPECT_EQ(0.0, bridge->callLuaFuncNumber("bridge.lua", "text", "%s", static_cast<const char*>(nullptr)));
}

TEST_F(ToLuaTest, TextResultsKeepTheBufferWhenEmptyAndAreCutToIt) {
    char buf[8] = "keep";
    int len = -1;
    ASSERT_EQ(0, bridge->callLuaFuncString("bridge.lua", 1, nullptr, buf, sizeof buf, &len, "text",
                                           "%s", ""));
    // Empty text leaves the old buffer contents in place, yet len reports 0.
    EXPECT_STREQ("keep", buf);
    EXPECT_EQ(0, len);
    ASSERT_EQ(0, bridge->callLuaFuncString("bridge.lua", 1, nullptr, buf, sizeof buf, &len, "text",
                                           "%s", "far longer than eight"));
    // Text is cut to the buffer size minus the terminator: 8 bytes hold 7 characters, "far lon",
    // and len is 7.
    EXPECT_STREQ("far lon", buf);
    EXPECT_EQ(7, len);

    int out[2] = {};
    // With three results, the last one is the text and the two before it fill out.
    ASSERT_EQ(0, bridge->callLuaFuncString("bridge.lua", 3, out, buf, sizeof buf, &len,
                                           "textAndNumbers", ""));
    EXPECT_STREQ("tail", buf);
    EXPECT_EQ(11, out[0]);
    EXPECT_EQ(22, out[1]);
}

TEST_F(ToLuaTest, TwoTextsComeFromTheLastTwoResults) {
    char first[16] = "", second[16] = "old";
    int len1 = -1, len2 = -1, out[1] = {};
    ASSERT_EQ(0, bridge->callLuaFuncTwoStrings("bridge.lua", 3, out, first, sizeof first, &len1,
                                               second, sizeof second, &len2, "twoTexts", ""));
    EXPECT_STREQ("first", first);
    EXPECT_STREQ("second", second);
    EXPECT_EQ(1, out[0]);

    // Reset the sentinel so the next call shows whether second was written.
    std::strcpy(second, "old");
    ASSERT_EQ(0, bridge->callLuaFuncTwoStrings("bridge.lua", 2, nullptr, first, sizeof first, &len1,
                                               second, sizeof second, &len2, "nilBeforeText", ""));
    EXPECT_STREQ("first", first);
    // The second text slot got no text, so it keeps "old" and its length is 0.
    EXPECT_STREQ("old", second);
    EXPECT_EQ(0, len2);
}

TEST_F(ToLuaTest, ValueResultsAreMarkedWhenNotDelivered) {
    char buf[8] = "";
    std::vector<luaValue> res = {luaValue(buf, sizeof buf), luaValue(0)};
    ASSERT_EQ(0, bridge->callLuaFuncValues("bridge.lua", {}, res, "zeroInside"));
    // Uppercase 'S' marks a text result that was not delivered. Later results are still delivered,
    // so 4 reaches res[1].
    EXPECT_EQ('S', res[0].type);  // a zero byte inside the text
    EXPECT_EQ(4, res[1].value);

    // A text slot with no buffer cannot take the text and is marked 'S' the same way.
    std::vector<luaValue> noBuffer = {luaValue(static_cast<char*>(nullptr), 0), luaValue(0)};
    testing::internal::CaptureStdout();
    ASSERT_EQ(0, bridge->callLuaFuncValues("bridge.lua", {}, noBuffer, "wrongType"));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ('S', noBuffer[0].type);
    EXPECT_EQ(5, noBuffer[1].value);

    std::vector<luaValue> notNumber = {luaValue(0), luaValue(0)};
    testing::internal::CaptureStdout();
    ASSERT_EQ(0, bridge->callLuaFuncValues("bridge.lua", {}, notNumber, "wrongType"));
    testing::internal::GetCapturedStdout();
    // A number slot that gets a non-number result is marked 'D'.
    EXPECT_EQ('D', notNumber[0].type);
}

TEST_F(ToLuaTest, ScriptNamesResolveInsideTheScriptFolders) {
    // The script root first, then the search paths: package, then bundle.
    char buf[16] = "";
    int len = 0;
    ASSERT_EQ(0, bridge->callLuaFuncString("shared.lua", 1, nullptr, buf, sizeof buf, &len,
                                           "whichCopy", ""));
    EXPECT_STREQ("bundled", buf);
    // Re-rooting at the package folder makes its shared.lua win, since the script root is searched
    // first.
    bridge->init(kPackage.c_str());
    ASSERT_EQ(0, bridge->callLuaFuncString("shared.lua", 1, nullptr, buf, sizeof buf, &len,
                                           "whichCopy", ""));
    EXPECT_STREQ("package", buf);

    // Parent steps, an absolute path, steps hidden after a folder name, and an empty name are each
    // refused: findScript gives an empty path and runScriptFile gives false.
    for (const char* bad : {"../bundled/bridge.lua", "/etc/hostname", "a/../../x.lua", ""}) {
        SCOPED_TRACE(bad);
        testing::internal::CaptureStdout();
        EXPECT_TRUE(bridge->findScript(bad).empty());
        EXPECT_FALSE(bridge->runScriptFile(bad));
        testing::internal::GetCapturedStdout();
    }
    // A found script is reported as the folder joined to the name.
    EXPECT_EQ(kBundled + "/bridge.lua", bridge->findScript("bridge.lua"));
}

TEST_F(ToLuaTest, ScriptsCannotLoadFilesOutsideTheFolders) {
    lua_State* L = bridge->getLuaState();
    for (const char* code : {"return dofile('../package/shared.lua')", "return (loadfile('/etc/hostname'))",
                             "return require('ffi')", "return package.loadlib"}) {
        SCOPED_TRACE(code);
        int status = luaL_dostring(L, code);
        // Each snippet must either raise an error or produce nil.
        EXPECT_TRUE(status != 0 || lua_isnil(L, -1));
        // Clearing the stack keeps one snippet's error message or result from being read by the
        // next check.
        lua_settop(L, 0);
    }
    // Plain names inside the folder still load through require and dofile.
    ASSERT_EQ(0, luaL_dostring(L, "require('shared') dofile('bridge.lua') return add(1, 2)"));
    EXPECT_EQ(3, lua_tonumber(L, -1));
    lua_settop(L, 0);
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "path");
    // package.path holds only the script root's ?.lua pattern, after a leading semicolon.
    EXPECT_EQ(";" + kBundled + "/?.lua", std::string(lua_tostring(L, -1)));
    lua_settop(L, 0);
}

TEST_F(ToLuaTest, FolderLengthLimitAndNoState) {
    std::string longest(254, 'a');
    // A 254-character folder is accepted even though it does not exist; one more character is
    // refused with a log line.
    EXPECT_TRUE(bridge->init(longest.c_str()));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(bridge->init((longest + "a").c_str()));
    testing::internal::GetCapturedStdout();

    // TearDown closes the state again after this, so closing twice has to be tolerated.
    bridge->closeLuaState();
    int out[1] = {5};
    testing::internal::CaptureStdout();
    EXPECT_EQ(-1, bridge->callLuaFunc("bridge.lua", 1, out, "add", "%d%d", 1, 2));
    EXPECT_EQ(-1.0, bridge->callLuaFuncNumber("bridge.lua", "add", "%d%d", 1, 2));
    testing::internal::GetCapturedStdout();
    // With no state, calls fail with -1 and leave their outputs untouched.
    EXPECT_EQ(5, out[0]);
    EXPECT_FALSE(bridge->runScriptFile("bridge.lua"));
}

TEST(ScriptFrameName, OnlyPatternsWithOneIntegerConversionAreUsed) {
    struct Case {
        const char* pattern;
        bool used;
        const char* name;
    };
    // Each pattern is formatted with 7 into a 32-byte buffer. Refused patterns leave the buffer
    // empty and log "pattern refused".
    const Case cases[] = {
        {"skill_%02d.png", true, "skill_07.png"},
        {"frame%d", true, "frame7"},
        {"100%%_%d.png", true, "100%_7.png"},
        {"plain.png", false, ""},
        {"%d_%d.png", false, ""},
        {"%s.png", false, ""},
        {"%n", false, ""},
        {"%*d", false, ""},
        {"%ld", false, ""},
        {"tail%", false, ""},
        {"%031d", true, "0000000000000000000000000000007"},
        {"%032d", false, ""},  // wider than the buffer: only padding
        {"%01902915405d", false, ""},
        {"%.99999999999999999999d", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        char out[32] = "";
        testing::internal::CaptureStdout();
        EXPECT_EQ(c.used, formatScriptFrameName(out, sizeof out, c.pattern, 7));
        std::string log = testing::internal::GetCapturedStdout();
        EXPECT_STREQ(c.name, out);
        EXPECT_EQ(!c.used, log.find("pattern refused") != std::string::npos);
    }
    char small[6] = "";
    // A buffer too small for the result still counts as used: 6 bytes hold "skill" and the
    // terminator.
    EXPECT_TRUE(formatScriptFrameName(small, sizeof small, "skill_%02d.png", 7));
    EXPECT_STREQ("skill", small);
}

}  // namespace
