/*
 * Runs the engine-backed platform services against the real user-default store and file search
 * paths. SetUp points XDG_DATA_HOME at a fresh temporary folder and purges the shared user
 * default, so the store is opened again under that folder. TearDown puts back the search paths and
 * the old variable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "CCFileUtils.h"
#include "CCUserDefault.h"
#include "support/TempDir.h"
#include "tcpengine/PlatformServices.h"

namespace {

using cocos2d::CCFileUtils;
using cocos2d::CCUserDefault;

class EnginePlatformServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An unset variable is remembered as empty, so TearDown unsets it rather than setting it
        // to an empty value.
        if (const char* old = std::getenv("XDG_DATA_HOME")) oldHome = old;
        setenv("XDG_DATA_HOME", home.folder().c_str(), 1);
        CCUserDefault::purgeSharedUserDefault();
        before = CCFileUtils::sharedFileUtils()->getSearchPaths();
    }
    void TearDown() override {
        CCFileUtils::sharedFileUtils()->setSearchPaths(before);
        CCUserDefault::purgeSharedUserDefault();
        if (oldHome.empty())
            unsetenv("XDG_DATA_HOME");
        else
            setenv("XDG_DATA_HOME", oldHome.c_str(), 1);
    }
    TempDir home;
    std::string oldHome;
    std::vector<std::string> before;
    velkor::EnginePlatformServices services{123, 2};
};

TEST_F(EnginePlatformServicesTest, DefaultsLandInTheEngineStoreAndSurviveARestart) {
    services.setStringForKey("current-version-lua", "v7");
    services.setIntegerForKey("lua_version_for_game_version", 123);
    services.flush();
    // Purging drops the in-memory store, so the read below comes from what flush wrote under the
    // temporary home.
    CCUserDefault::purgeSharedUserDefault();
    EXPECT_EQ(CCUserDefault::sharedUserDefault()->getStringForKey("current-version-lua"), "v7");
    EXPECT_EQ(services.getIntegerForKey("lua_version_for_game_version"), 123);
    EXPECT_EQ(services.getStringForKey("missing"), "");
    // rfind with position 0 matches only at the start, so this is a prefix test.
    EXPECT_EQ(services.getWritablePath().rfind(home.folder(), 0), 0u);
}

TEST_F(EnginePlatformServicesTest, ThePackageFolderStandsFirstExactlyOnce) {
    const std::string folder = home.folder() + "updata";
    services.addSearchPathFirst(folder);
    // The same folder, given with and without a trailing slash, must end up as one entry stored
    // with the slash.
    services.addSearchPathFirst(folder + "/");
    const auto& paths = CCFileUtils::sharedFileUtils()->getSearchPaths();
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths.front(), folder + "/");
    EXPECT_EQ(std::count(paths.begin(), paths.end(), folder + "/"), 1);
    EXPECT_EQ(paths.size(), before.size() + 1) << "the other paths stay";
}

}  // namespace
