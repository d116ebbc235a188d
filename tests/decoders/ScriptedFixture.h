#ifndef VELKOR_TESTS_DECODERS_SCRIPTEDFIXTURE_H
#define VELKOR_TESTS_DECODERS_SCRIPTEDFIXTURE_H

// The feature bench with the small rule scripts next to these tests running:
// gems (flashequipmenteffect.lua), guild halls (legionbll.lua) and event
// dungeons (actionwarlevelnewbll.lua).

#include "support/TempDir.h"
#include <lua.hpp>

#include <string>

#include "data/ToLua.h"
#include "decoders/FeatureFixture.h"

namespace decoders_test {

class ScriptedFeatureTest : public FeatureTest {
public:
    // Runs a line of Lua in the scripts' state (to set fixture switches).
    void lua(const std::string& code) { ASSERT_EQ(0, luaL_dostring(bridge->getLuaState(), code.c_str())); }

protected:
    void SetUp() override {
        FeatureTest::SetUp();
        bridge->setScriptFolders({std::string(VELKOR_FIXTURES) + "/scripts/replies"});
        bridge->setLogFolder(scratchFolder("velkor-log").c_str());
        ASSERT_TRUE(static_cast<velkor::CLocalInfo*>(store)->init());
    }
    void TearDown() override {
        bridge->closeLuaState();
        bridge->setScriptFolders({});
        FeatureTest::TearDown();
    }
    CToLua* bridge = CToLua::getInstance();
};

}  // namespace decoders_test

#endif
