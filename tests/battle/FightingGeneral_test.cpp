/*
 * Checks how a fighting general turns a skill's step list into play on a battle layer: where an
 * attacker jumps and aims, which action script it picks, how steps without a wait all run within
 * one frame while a wait scales with the battle speed, and how a dodging target skips its
 * reaction. The fixture runs the battle scene, puts a fresh layer on it as the map and resets the
 * skill manager before each test. Each test builds its generals on that map and reads the shared
 * trace for what they played.
 */
#include "battle/BattleTestSupport.h"

#include "battle/SkillEffects.h"

namespace battle_test {
namespace {

using velkor::CFightingGeneral;
using velkor::GENERAL_SKILL_INFO;
using velkor::GENERAL_SKILL_TYPE;
using Lines = std::vector<std::string>;

// Builds one step entry; the defaults give no wait, script 10, no jump and the sound "0". The
// sound is copied with snprintf, so a longer name is cut to the field's size and stays terminated.
GENERAL_SKILL_INFO entry(GENERAL_SKILL_TYPE step, int waitFrames = 0, int tid = 10, bool jump = false,
                         const char* sound = "0") {
    GENERAL_SKILL_INFO e;
    e.step = step;
    e.wait = waitFrames;
    e.tid = tid;
    e.isJump = jump;
    std::snprintf(e.sound, sizeof e.sound, "%s", sound);
    return e;
}

class FightingGenerals : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        runBattleScene();
        map = cocos2d::CCLayer::create();
        layer->addChild(map);
        // The skill manager is reset before any general is made, so steps left by an earlier test
        // do not reach this one.
        velkor::CMgrSkill::getMgr()->reset();
        velkor::CMgrSkill::getMgr()->setEndEnable(false);
    }
    // Makes a general at a battle position and a screen point and parents it to the map, which
    // owns it; the tests keep only raw pointers.
    CFightingGeneral* general(int pos, cocos2d::CCPoint at = {100, 100}) {
        CFightingGeneral* g = CFightingGeneral::create();
        g->setPos(pos);
        g->setPosition(at);
        map->addChild(g, 0, 0);
        return g;
    }
    cocos2d::CCLayer* map = nullptr;
};

TEST_F(FightingGenerals, AnAttackerAimsAtItsTargetsAndLandsBesideThem) {
    struct Case {
        const char* name;
        int attacker;
        std::vector<std::pair<int, cocos2d::CCPoint>> targets;
        cocos2d::CCPoint landing, aim;
        bool jumps;
    };
    // The expected points follow the data. The landing lies 155 below an upper target (500 to 345)
    // or 154 above a lower one (300 to 454), and the aim is the target's point moved by 58 and 71.
    // With two targets the landing x is their midpoint, (459 + 276) / 2 = 367.5, at the second
    // target's height less 155, 650 - 155 = 495.
    const Case cases[] = {
        {"one upper target: below it", 9, {{1, {276, 500}}}, {276, 345}, {276 + 58, 500 + 71}, true},
        {"one lower target: above it", 1, {{10, {276, 300}}}, {276, 454}, {276 + 58, 300 + 71}, true},
        {"three targets: the second", 9, {{0, {459, 500}}, {1, {276, 500}}, {2, {95, 500}}}, {276, 345},
         {276 + 58, 500 + 71}, true},
        {"two targets: between them, at the second one's height", 9, {{0, {459, 500}}, {4, {276, 650}}},
         {367.5f, 495}, {367.5f, 650}, true},
        {"six targets: between the first two", 9,
         {{0, {459, 500}}, {1, {276, 500}}, {2, {95, 500}}, {3, {459, 650}}, {4, {276, 650}}, {5, {95, 650}}},
         {367.5f, 345}, {367.5f, 500}, true},
        {"no target: no jump and no turn", 9, {}, {0, 0}, {0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Generals made in earlier cases stay on the map; each case passes only the targets it
        // just made.
        CFightingGeneral* attacker = general(c.attacker, {95, 164});
        std::vector<CFightingGeneral*> targets;
        for (const auto& [pos, at] : c.targets) targets.push_back(general(pos, at));
        attacker->setSrcSkillSteps(6002, {entry(velkor::GENERAL_ACTION_SRC, 0, 12, true)}, {}, targets);
        velkor::SKILL_ACTION action;
        // createActionScript reports whether a jump was set up; with no target it returns false
        // and the angle stays 0.
        EXPECT_EQ(attacker->createActionScript(action, true), c.jumps);
        if (!c.jumps) {
            EXPECT_FLOAT_EQ(attacker->getAngleToTarget(), 0);
            continue;
        }
        EXPECT_FLOAT_EQ(attacker->getJumpTarget().x, c.landing.x);
        EXPECT_FLOAT_EQ(attacker->getJumpTarget().y, c.landing.y);
        cocos2d::CCPoint from;
        // The expected angle is measured from the attacker's center as getCenter gives it, not
        // from its position (95, 164).
        attacker->getCenter(from);
        EXPECT_FLOAT_EQ(attacker->getAngleToTarget(), velkor::getAngle(from, c.aim));
    }
}

TEST_F(FightingGenerals, AJumpAwayFromTheLowerHalfPlaysTheMirroredScript) {
    struct Case {
        const char* name;
        bool jump;
        bool forward;
        int script;
    };
    // Only a jumping step changes its script: with the forward flag true it keeps 12, with it
    // false it plays 13; a step without a jump keeps 12 either way.
    const Case cases[] = {
        {"a jump from the lower half", true, true, 12},
        {"a jump from the upper half", true, false, 13},
        {"an action without jump keeps its script", false, false, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFightingGeneral* g = general(9);
        g->setSrcSkillSteps(6002, {entry(velkor::GENERAL_ACTION_SRC, 4, 12, c.jump)}, {}, {general(0)});
        velkor::SKILL_ACTION action;
        g->createActionScript(action, c.forward);
        EXPECT_EQ(action.id, c.script);
        // A wait of 4 frames comes out as a 0.2 s delay, 0.05 s a frame, in every case.
        EXPECT_FLOAT_EQ(action.delay, 0.2f);
    }
}

TEST_F(FightingGenerals, StepsWithoutAWaitFollowInOneFrameAndAWaitScalesWithTheSpeed) {
    useSpeed(2);
    CFightingGeneral* g = general(9);
    g->setSkillSteps(6002,
                     {entry(velkor::GENERAL_EFFECT_SRC), entry(velkor::GENERAL_EFFECT_SRC),
                      entry(velkor::GENERAL_ACTION_SRC, 20, 10, false, "swing.mp3"),
                      entry(velkor::GENERAL_BUFF_UPDATA, 0, 0, false, "")},
                     {});
    run(1);
    // Within the first frame both effect steps and the action play, since no step before the
    // action waits; the buff refresh comes only after the action's wait of 20 frames.
    EXPECT_EQ(trace.matching("general"), (Lines{"general 9 3", "general 9 3", "general 9 1"}));
    // Only the action's named sound is played; the entries with the sound "0" and with an empty
    // sound add no sound line.
    EXPECT_EQ(trace.matching("sound"), Lines{"sound swing.mp3"});
    const int acted = trace.frame;
    // Waits at most 120 frames for the fourth general line, the one from the buff refresh.
    runUntil([&] { return trace.count("general") == 4; }, 120);
    // 20 frames of 0.05 s at factor 2.
    EXPECT_NEAR(trace.frame - acted, 30, 1);
    EXPECT_FALSE(g->isPlaying()) << "the buff refresh ends an attacker's list";
    EXPECT_TRUE(velkor::CMgrSkill::getMgr()->isWaiting());
}

TEST_F(FightingGenerals, ATargetThatDodgesDoesNotReactOrWait) {
    CFightingGeneral* g = general(0);
    velkor::BATTLE_EFFECT dodge;
    dodge.dodged = true;
    // The target's own action carries a wait of 40 frames, yet with a dodge the whole list, end
    // included, runs in the first frame.
    g->setSkillSteps(6001, {entry(velkor::GENERAL_ACTION_DEST, 40, 40), entry(velkor::GENERAL_TEXT_SHOW)}, {dodge});
    run(1);
    EXPECT_EQ(trace.matching("general"), (Lines{"general 0 2", "general 0 6", "general 0 0"}));
    // No action runs on the general's sprite, so the dodge plays no reaction animation.
    EXPECT_EQ(g->getGeneral()->numberOfRunningActions(), 0u);
    EXPECT_FALSE(g->isPlaying());
    run(2);
    EXPECT_EQ(trace.count("general 0 0"), 1) << "after its end a general idles";
    g->nextSkillStep();
    g->nextSkillStep();
    EXPECT_EQ(trace.count("general 0 0"), 3) << "past the end every call plays the end again";
}

}  // namespace
}  // namespace battle_test
