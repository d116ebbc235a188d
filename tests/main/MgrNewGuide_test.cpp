/*
 * Checks how CMgrNewGuide::startNewGuide chooses the guide page and step from the mode and the
 * player's level, using a Lua script written to a temporary folder. The script returns the
 * sub-step count for a page. All cases run in order on one shared GameInfo, so each expected
 * string carries the effects of the cases before it.
 */
#include <fstream>

#include "../framework/FrameworkTestSupport.h"
#include "main/MgrNewGuide.h"
#include "support/TempDir.h"

namespace {

// Counts calls of showNewGuide, so the tests see how often the overlay was asked for without
// drawing anything.
class GuideScene : public TestScene {
public:
    void showNewGuide() override { ++shown; }
    int shown = 0;
};

class MgrNewGuideTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Page 5 has three sub-steps, page 6 none, and page 7 cannot be read.
        std::ofstream(scripts.path() / "newplayerguidebll.lua")
            << "function getsubStepCountNew(adapt, page)\n"
               "  if page == 7 then error('broken page') end\n"
               "  return page == 5 and 3 or 0\n"
               "end\n";
        // The ofstream above is a temporary that is closed at the end of its statement, so the
        // script is complete on disk before this call reads the folder.
        CToLua::getInstance()->init(scripts.path().string().c_str());
        scene = new GuideScene();
        scene->autorelease();
    }
    void TearDown() override {
        CToLua::getInstance()->closeLuaState();
        FrameworkTest::TearDown();
    }

    // Packs page, step, flag and overlay count into one string such as "5/1/1 shown 2", so a
    // single comparison checks all four.
    std::string state() {
        GameInfo* info = GameInfo::getInstance();
        return std::to_string(info->getNewGuidePage()) + "/" + std::to_string(info->getNewGuideTid()) + "/" +
               std::to_string(info->getNewGuideFlag()) + " shown " + std::to_string(scene->shown);
    }

    TempDir scripts;
    GuideScene* scene = nullptr;
};

TEST_F(MgrNewGuideTest, ModesStartTheFirstGuideOrTheGuideOfTheLevel) {
    struct Case {
        const char* name;
        int level, mode;
        const char* after;  // page/step/flag and the overlay shown so far
    };
    const Case cases[] = {
        {"first guide", 3, 0, "1/1/1 shown 1"},
        {"level with sub-steps", 5, 1, "5/1/1 shown 2"},
        {"level without sub-steps", 6, 1, "5/1/1 shown 2"},
        {"a page the script cannot read", 7, 1, "5/1/1 shown 2"},
        {"another mode", 5, 2, "5/1/1 shown 2"},
        {"the first guide again restarts it", 5, 0, "1/1/1 shown 3"},
    };
    // Starting from step 4 shows that mode 0 resets the step to 1.
    GameInfo::getInstance()->setNewGuideTid(4);  // a guide in its fourth step
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The level picks the page: level 5 has three sub-steps and moves to 5/1, while levels 6
        // and 7 leave the state as it was.
        GameInfo::getInstance()->getPlayerInfo().level = static_cast<int16_t>(c.level);
        velkor::CMgrNewGuide::getInstance()->startNewGuide(c.mode);
        EXPECT_EQ(state(), c.after);
    }
}

}  // namespace
