/*
 * Checks how a skill step presents its targets in waves during its target phase. playTargets sets
 * skill 7120 through Lua, with a sprite entry carrying the wave mode and the wave delays. It runs
 * the position-9 general's own calls, then calls upDate while the trace reports "phase 9 2". For
 * each call it records which targets began playing and whether the queue was left waiting.
 */
#include "battle/BattleTestSupport.h"

#include <memory>

#include "battle/GameSkill.h"
#include "battle/SkillStep.h"

namespace battle_test {
namespace {

using velkor::CFightingGeneral;
using velkor::CMgrSkill;
using Passes = std::vector<std::vector<int>>;

class SkillStepWaves : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Both scripts must load before any skill is made; if either fails, the test stops.
        ASSERT_TRUE(CToLua::getInstance()->runScriptFile("skillbll.lua"));
        ASSERT_TRUE(CToLua::getInstance()->runScriptFile("skillresourcesbll.lua"));
        attacker = make(9);
    }
    CFightingGeneral* make(int pos) {
        CFightingGeneral* g = CFightingGeneral::create();
        g->setPos(pos);
        return g;
    }
    // The targets presented by each call of the target phase, by position,
    // and the wait each call left.
    void playTargets(int mode, const std::vector<int>& positions, Passes& passes, std::vector<float>& waits) {
        // The mode is inserted into the sprite entry next to the delays {100, 200, 300, 400}.
        lua("animations[7120] = 7120 runs[7120] = {[1] = {{10, 0, '0', 0}}, [4] = {{7220, 0, '0', 0}}, "
            "[5] = {{40, 0, '0', 0}}} sprites[7220] = {type = 0, {'w_%02d.png', 2, 1, 0, 0, 50, 50, 0, " +
            std::to_string(mode) + ", {100, 200, 300, 400}}}");
        // The unique_ptr owns the step, because it never enters the manager's queue.
        std::unique_ptr<velkor::CSkillStep> step(velkor::createSkill(7120));
        step->setSrcGeneral(attacker, {});
        std::vector<CFightingGeneral*> targets;
        for (int p : positions) {
            targets.push_back(make(p));
            step->addDestGeneral(targets.back(), {});
        }
        step->setGeneralPos(9);
        step->upDate();  // the attacker's own effects
        step->upDate();  // the attacker's part
        // Playing the source general's part to its end at once lets the next call enter the target
        // phase.
        attacker->update(0);  // which it plays to its end at once
        std::vector<bool> playing(targets.size(), false);
        // Twenty passes is a cap, so a step that never leaves the phase cannot loop forever.
        while (passes.size() < 20) {
            // Resetting before each call means isWaiting reflects only the wait left by that call.
            CMgrSkill::getMgr()->reset();
            step->upDate();
            if (trace.matching("phase").back() != "phase 9 2") break;
            std::vector<int> presented;
            for (size_t i = 0; i < targets.size(); ++i) {
                // A target is presented on the call where it starts playing; playing[i] remembers
                // its state from the call before.
                if (targets[i]->isPlaying() && !playing[i]) presented.push_back(targets[i]->getPos());
                playing[i] = targets[i]->isPlaying();
            }
            passes.push_back(presented);
            waits.push_back(CMgrSkill::getMgr()->isWaiting() ? 1.0f : 0.0f);
        }
    }
    void lua(const std::string& code) {
        lua_State* L = CToLua::getInstance()->getLuaState();
        // On failure the Lua error on top of the stack is printed, and the stack is cleared either
        // way.
        ASSERT_EQ(0, luaL_dostring(L, code.c_str())) << lua_tostring(L, -1);
        lua_settop(L, 0);
    }

    CFightingGeneral* attacker = nullptr;
};

TEST_F(SkillStepWaves, TargetsArePresentedWaveByWaveWithEachWavesDelay) {
    struct Case {
        const char* name;
        int mode;
        std::vector<int> targets;
        Passes passes;
    };
    // Each pass but the last waits its delay (100, 200, 300 ms); the last
    // call finds every target presented and moves on.
    const Case cases[] = {
        {"by row from the front, one a row", 2, {0, 4, 8}, {{0}, {4}, {8}, {}}},
        {"two targets of one row come together", 2, {3, 0, 4}, {{0}, {3, 4}, {}, {}}},
        {"the lower side's rows", 2, {17, 9, 13}, {{9}, {13}, {17}, {}}},
        {"by column from column 0", -1, {2, 0, 5}, {{0}, {}, {2, 5}, {}}},
        {"by column from column 2", 1, {2, 0, 5}, {{2, 5}, {}, {0}, {}}},
        {"by row from the back", -2, {0, 6}, {{6}, {}, {0}, {}}},
        {"all at once: one target a pass, each with the delay of its place", 0, {8, 0}, {{8}, {0}, {}}},
        {"an unknown mode counts as all at once", 7, {4, 1}, {{4}, {1}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Passes passes;
        std::vector<float> waits;
        playTargets(c.mode, c.targets, passes, waits);
        EXPECT_EQ(passes, c.passes);
        ASSERT_EQ(waits.size(), c.passes.size());
        // The last call presents nobody new and leaves no wait.
        EXPECT_EQ(waits.back(), 0.0f);
    }
}

TEST_F(SkillStepWaves, ATargetPhaseWithNoTargetsLeftToPlayResumesTheQueueItself) {
    Passes passes;
    std::vector<float> waits;
    playTargets(0, {}, passes, waits);
    EXPECT_EQ(passes, Passes{{}});
    // With no targets, the single call sets the wait itself.
    EXPECT_EQ(waits, std::vector<float>{1.0f}) << "nobody else would resume it";
}

}  // namespace
}  // namespace battle_test
