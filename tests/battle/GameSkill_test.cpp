/*
 * Checks how a skill is built from the Lua tables. createSkill reads a skill's animation, run rows
 * and sprite data and turns them into a phase list plus step lists for the attacker and the
 * targets, falling back to CGameDefaultSkill when the data is missing or spoiled. Later tests
 * check the sound an entry plays each time its phase runs, the move, middle and info effects read
 * from the levels in use, and the default skill's placeholder move. The fixture loads both script
 * files first; define writes a test skill's rows into the same Lua state.
 */
#include "battle/BattleTestSupport.h"

#include <memory>

#include "CCActionInterval.h"
#include "CCLabelTTF.h"
#include "battle/GameSkill.h"

namespace battle_test {
namespace {

using velkor::CSkillStep;
using velkor::GENERAL_SKILL_INFO;
using velkor::SKILL_INFO;

class GameSkill : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Loaded now, so that a test's own rows are not lost when the
        // scripts would load on their first call.
        ASSERT_TRUE(CToLua::getInstance()->runScriptFile("skillbll.lua"));
        ASSERT_TRUE(CToLua::getInstance()->runScriptFile("skillresourcesbll.lua"));
    }
    // Runs a chunk in the shared Lua state. On failure the message on top of the stack goes into
    // the assertion; after a successful run the stack is emptied.
    void lua(const std::string& code) {
        lua_State* L = CToLua::getInstance()->getLuaState();
        ASSERT_EQ(0, luaL_dostring(L, code.c_str())) << lua_tostring(L, -1);
        lua_settop(L, 0);
    }
    // A skill whose animation id is the skill id, with the given run rows and sprites.
    void define(int skill, const std::string& run, const std::string& sprites = "") {
        // The run text is assigned to runs[skill] as written, and the sprites text follows as a
        // separate statement, so sprites must be a whole Lua statement such as sprites[n] = {...}.
        lua("animations[" + std::to_string(skill) + "] = " + std::to_string(skill) + " runs[" + std::to_string(skill) +
            "] = " + run + " " + sprites);
    }
};

// The phase types of a built skill, in order.
std::vector<int> phaseTypes(const CSkillStep& s) {
    std::vector<int> out;
    for (const SKILL_INFO& e : s.getPhases()) out.push_back(e.type);
    return out;
}
// The step kinds of a general step list, in order.
std::vector<int> stepsOf(const std::vector<GENERAL_SKILL_INFO>& list) {
    std::vector<int> out;
    for (const GENERAL_SKILL_INFO& e : list) out.push_back(e.step);
    return out;
}

using velkor::EFFECT_INFO, velkor::EFFECT_MIDDLE, velkor::EFFECT_MOVE, velkor::SKILL_DEST, velkor::SKILL_SRC;
using velkor::GENERAL_ACTION_DEST, velkor::GENERAL_ACTION_SRC, velkor::GENERAL_BUFF_UPDATA, velkor::GENERAL_EFFECT_DEST,
    velkor::GENERAL_EFFECT_SRC, velkor::GENERAL_TEXT_SHOW;

TEST_F(GameSkill, ScriptDataBecomesThePhaseListAndTheGeneralStepLists) {
    struct Case {
        const char* name;
        int skill;
        std::string run, sprites;
        bool standIn;
        std::vector<int> phases, attacker, targets;
    };
    // The default skill's step lists hold only the end steps: the buff refresh for the attacker
    // and the text show for the targets.
    const std::vector<int> endsOnly[2] = {{GENERAL_BUFF_UPDATA}, {GENERAL_TEXT_SHOW}};
    const std::vector<int> defaultPhases = {SKILL_SRC, EFFECT_MOVE, SKILL_DEST};
    // Skills 101, 105, 106 and 999 come from the loaded scripts; each 71xx skill is written by
    // define for its own case.
    const Case cases[] = {
        {"name show, action, moving and target sprites, reaction", 101, "", "", false,
         {EFFECT_INFO, SKILL_SRC, EFFECT_MOVE, SKILL_DEST},
         {GENERAL_ACTION_SRC, GENERAL_BUFF_UPDATA},
         {GENERAL_EFFECT_DEST, GENERAL_ACTION_DEST, GENERAL_TEXT_SHOW}},
        {"a phase-2 sprite of type 1 plays on the attacker, of type 3 on the field", 106, "", "", false,
         {EFFECT_INFO, SKILL_SRC, EFFECT_MIDDLE, EFFECT_MOVE, SKILL_DEST},
         {GENERAL_ACTION_SRC, GENERAL_EFFECT_SRC, GENERAL_BUFF_UPDATA},
         {GENERAL_EFFECT_DEST, GENERAL_ACTION_DEST, GENERAL_TEXT_SHOW}},
        {"a skill the scripts do not know plays no phase", 999, "", "", false, {}, {}, {}},
        {"no run data: the default presentation", 105, "", "", true, defaultPhases, endsOnly[0], endsOnly[1]},
        {"an attacker row starting with 0 gives the default", 7101,
         "{[0] = {control = 1, {900, 0, '0', 0}}, [1] = {{0, 0, '0', 0}, {10, 0, '0', 0}}, [5] = {{40, 0, '0', 0}}}", "",
         true, defaultPhases, endsOnly[0], endsOnly[1]},
        {"a row ends at its first 0", 7102, "{[1] = {{10, 0, '0', 0}, {0, 0, '0', 0}, {11, 0, '0', 0}}}", "", false,
         {SKILL_SRC}, {GENERAL_ACTION_SRC, GENERAL_BUFF_UPDATA}, {GENERAL_TEXT_SHOW}},
        {"a second level with a script but no frames spoils a moving sprite", 7103,
         "{[1] = {{10, 0, '0', 0}}, [3] = {{7203, 0, '0', 0}}}",
         "sprites[7203] = {type = 0, {'a_%02d.png', 2, 1, 0, 0, 50, 50}, {'b.png', 0, 1, 0, 9, 50, 50}}",
         true, defaultPhases, endsOnly[0], endsOnly[1]},
        {"a frame pattern that is no single number spoils a target sprite", 7104,
         "{[1] = {{10, 0, '0', 0}}, [4] = {{7204, 0, '0', 0}}}", "sprites[7204] = {type = 0, {'hit_%s.png', 2, 1, 0, 0, 50, 50}}",
         true, defaultPhases, endsOnly[0], endsOnly[1]},
        {"an anchor outside 0-100 spoils a moving sprite", 7105, "{[1] = {{10, 0, '0', 0}}, [3] = {{7205, 0, '0', 0}}}",
         "sprites[7205] = {type = 0, {'a_%02d.png', 2, 1, 0, 0, 150, 50}}", true, defaultPhases, endsOnly[0], endsOnly[1]},
        {"a target sprite of type 4 plays on the field", 7106, "{[1] = {{10, 0, '0', 0}}, [4] = {{7206, 0, '0', 0}}}",
         "sprites[7206] = {type = 4, {'a_%02d.png', 2, 1, 0, 0, 50, 50}}", false, {SKILL_SRC, EFFECT_MIDDLE},
         {GENERAL_ACTION_SRC, GENERAL_BUFF_UPDATA}, {GENERAL_TEXT_SHOW}},
        {"a name entry without sprite data still shows", 7107, "{[0] = {control = 1, {777, 0, '0', 0}}, [1] = {{10, 0, '0', 0}}}",
         "", false, {EFFECT_INFO, SKILL_SRC}, {GENERAL_ACTION_SRC, GENERAL_BUFF_UPDATA}, {GENERAL_TEXT_SHOW}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows defined by a case stay in the Lua state for later cases, so each case uses its own
        // skill id.
        if (!c.run.empty()) define(c.skill, c.run, c.sprites);
        std::unique_ptr<CSkillStep> step(velkor::createSkill(c.skill));
        // standIn marks the cases expected to give a CGameDefaultSkill.
        EXPECT_EQ(dynamic_cast<velkor::CGameDefaultSkill*>(step.get()) != nullptr, c.standIn);
        EXPECT_EQ(phaseTypes(*step), c.phases);
        EXPECT_EQ(stepsOf(step->getSrcSteps()), c.attacker);
        EXPECT_EQ(stepsOf(step->getDestSteps()), c.targets);
    }
}

TEST_F(GameSkill, AnEntryPlaysItsSoundEachTimeItsPhaseRunsButAHiddenNameKeepsSilent) {
    define(7110, "{[0] = {control = 0, {900, 0, 'name.mp3', 0}}, [1] = {{10, 0, 'swing.mp3', 0}}, "
                 "[5] = {{40, 0, '', 0}}}");
    std::unique_ptr<CSkillStep> step(velkor::createSkill(7110));
    // Index 1 is asked twice, and the trace holds swing.mp3 twice; the name entry with control 0
    // adds no sound.
    for (unsigned i : {0u, 1u, 1u, 2u, 7u}) step->getType(i);
    EXPECT_EQ(trace.matching("sound"), (std::vector<std::string>{"sound swing.mp3", "sound swing.mp3"}));
    // Outside the phases, the largest unsigned index gives EFFECT_BUFFER and index 3 gives
    // SKILL_OVER.
    EXPECT_EQ(step->getType(static_cast<unsigned>(-1)), velkor::EFFECT_BUFFER);
    EXPECT_EQ(step->getType(3), velkor::SKILL_OVER);
}

TEST_F(GameSkill, EffectQueriesReadTheLevelsInUse) {
    // Phase 3 of 6002: a three-frame ball played once; phase 2: a ground
    // effect of four frames and a still dust sprite moved by script 5.
    std::unique_ptr<CSkillStep> busy(velkor::createSkill(106));
    velkor::MOVE_EFFECT move;
    ASSERT_TRUE(busy->getMoveEffect(move, 3, 0));
    EXPECT_FLOAT_EQ(move.moveTime, 0.3f);
    EXPECT_TRUE(dynamic_cast<cocos2d::CCRepeat*>(move.animate));
    EXPECT_FALSE(move.action);
    EXPECT_FALSE(busy->getMoveEffect(move, 3, 1)) << "one level in use";

    velkor::MIDDLE_EFFECT middle;
    ASSERT_TRUE(busy->getMiddleEffect(middle, 2, 0));
    EXPECT_EQ(middle.spriteType, 3);
    EXPECT_FLOAT_EQ(middle.wait, 0.1f);
    ASSERT_TRUE(busy->getMiddleEffect(middle, 2, 1));
    EXPECT_FALSE(middle.animate) << "a one-frame level is still";
    EXPECT_TRUE(middle.action);
    EXPECT_FLOAT_EQ(middle.anchorY, 0);
    // Phase 2 has two levels in use, so index 2 finds none.
    EXPECT_FALSE(busy->getMiddleEffect(middle, 2, 2));

    // Sprite 7211 has a loop count of 0, and its run entry has a wait of 3.
    define(7111, "{[1] = {{10, 0, '0', 0}}, [3] = {{7211, 3, '0', 0}}}",
           "sprites[7211] = {type = 0, {'a_%02d.png', 2, 0, 0, 0, 50, 50}}");
    std::unique_ptr<CSkillStep> forever(velkor::createSkill(7111));
    ASSERT_TRUE(forever->getMoveEffect(move, 1, 0));
    EXPECT_TRUE(dynamic_cast<cocos2d::CCRepeatForever*>(move.animate)) << "loop count 0 plays for ever";
    // The wait of 3 comes out as 0.15 s, 0.05 s a frame.
    EXPECT_FLOAT_EQ(move.delay, 0.15f);

    velkor::SKILL_EFFECTINFO info;
    // getInfo fills info from the entry at index 0 of skill 106.
    busy->getInfo(info, 0);
    EXPECT_EQ(info.show, 1);
    EXPECT_FLOAT_EQ(info.x, 10);
    EXPECT_TRUE(info.image1);
    EXPECT_TRUE(info.image2);
    define(7112, "{[0] = {control = 1, {7212, 0, '0', 0}}, [1] = {{10, 0, '0', 0}}}",
           "sprites[7212] = {type = 0, {'name_only.png', 1, 1, 0, 0, 0, 0}}");
    std::unique_ptr<CSkillStep> nameOnly(velkor::createSkill(7112));
    velkor::SKILL_EFFECTINFO bare;
    nameOnly->getInfo(bare, 0);
    EXPECT_TRUE(bare.image1);
    EXPECT_FALSE(bare.image2) << "a single level has no banner";
}

TEST_F(GameSkill, TheDefaultPresentationMovesAnInvisiblePlaceholder) {
    std::unique_ptr<CSkillStep> step(velkor::createSkill(105));
    velkor::MOVE_EFFECT move;
    ASSERT_TRUE(step->getMoveEffect(move, 1, 0));
    // The default move waits 0.5 s and moves for 0.3 s. Its sprite is an empty label, so nothing
    // shows, and its animation lasts 1 s.
    EXPECT_FLOAT_EQ(move.wait, 0.5f);
    EXPECT_FLOAT_EQ(move.moveTime, 0.3f);
    auto* label = dynamic_cast<cocos2d::CCLabelTTF*>(move.superSprite);
    ASSERT_TRUE(label);
    EXPECT_STREQ(label->getString(), "");
    ASSERT_TRUE(move.animate);
    EXPECT_FLOAT_EQ(move.animate->getDuration(), 1.0f);
    // The default skill has a single move level.
    EXPECT_FALSE(step->getMoveEffect(move, 1, 1));
}

}  // namespace
}  // namespace battle_test
