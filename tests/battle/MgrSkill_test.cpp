/*
 * Checks the skill step queue. Each playSkill or upData call advances the front step once, and
 * finished steps fall through to the next in the same call. A wait stops the queue until
 * updateTime has advanced the wait's battle time divided by the speed factor. A skip empties the
 * queue at the next resume, and the ending branch is chosen from what GameInfo holds about the
 * battle. ScriptedStep writes each call into a shared log, so the order of calls and the moment of
 * a resume can be read back.
 */
#include "battle/BattleTestSupport.h"

#include "battle/StepBase.h"

namespace battle_test {
namespace {

using velkor::CMgrSkill;

// A step that writes down each call and finishes on its n-th; before that it
// waits `wait` seconds when asked to.
class ScriptedStep : public velkor::CStepBase {
public:
    // finishOn is the call number on which the step finishes; a negative wait means no wait is
    // asked for on the calls before it.
    ScriptedStep(std::vector<std::string>* log, std::string name, int finishOn, float wait = -1)
        : m_log(log), m_name(std::move(name)), m_finishOn(finishOn), m_wait(wait) {}
    // Each call logs "name n". On the finishOn-th call the step finishes; on an earlier call it
    // asks the manager to wait, if a wait was given.
    void upDate() override {
        m_log->push_back(m_name + " " + std::to_string(++m_calls));
        if (m_calls >= m_finishOn) {
            setFinished(true);
        } else if (m_wait >= 0) {
            CMgrSkill::getMgr()->setWaitTime(m_wait);
        }
    }

private:
    std::vector<std::string>* m_log;
    std::string m_name;
    int m_finishOn;
    float m_wait;
    int m_calls = 0;
};

class StepManager : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        scene = runBattleScene();
        CMgrSkill* mgr = CMgrSkill::getMgr();
        // Clears steps and waits left by an earlier test, enables the ending and clears the over
        // flag, so a test can see it being set.
        mgr->reset();
        mgr->setEndEnable(true);
        mgr->setSkillOverFlag(false);
    }
    // Advances only the manager's clock, as the battle field does each frame.
    int framesUntilResumed(int limit = 600) {
        CMgrSkill* mgr = CMgrSkill::getMgr();
        for (int n = 1; n <= limit; ++n) {
            // A resume shows up only as a new log line, because the resumed step logs its next
            // call.
            const size_t before = steps.size();
            // Since 1 s at factor 2 takes 30 frames here, each kStep is a sixtieth of a second.
            mgr->updateTime(kStep);
            if (steps.size() != before) return n;
        }
        // -1 means there was no resume within the limit, which by default is 600 frames, or ten
        // seconds.
        return -1;
    }
    CFightingScene* scene = nullptr;
    std::vector<std::string> steps;
};

TEST_F(StepManager, AWaitResumesTheQueueAfterItsBattleTimeDividedByTheSpeedFactor) {
    struct Case {
        const char* name;
        int speed;
        float wait;
        int frames;
    };
    // speed is the setting passed to useSpeed, not always the factor. Setting 1 gives factor 1.5
    // (1.5 s → 1 s → 60 frames), and setting 4 gives factor 3 (0.3 s → 0.1 s → 6 frames).
    const Case cases[] = {
        {"a wait of 0 resumes on the next frame, not at once", 1, 0, 1},
        {"1 s at factor 2 lasts 0.5 s", 2, 1.0f, 30},
        {"1.5 s at factor 1.5 lasts 1 s", 1, 1.5f, 60},
        {"0.3 s at factor 3", 4, 0.3f, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useSpeed(c.speed);
        steps.clear();
        // Finishing on call 2 means the first call waits and the call that resumes it finishes the
        // step.
        CMgrSkill::getMgr()->addStep(new ScriptedStep(&steps, "s", 2, c.wait));
        CMgrSkill::getMgr()->playSkill();
        ASSERT_EQ(steps, std::vector<std::string>{"s 1"});
        // One frame either way is allowed for where the float time crosses.
        EXPECT_NEAR(framesUntilResumed(), c.frames, 1);
        EXPECT_EQ(steps.back(), "s 2");
        // Re-enables the ending before the next case, as SetUp does.
        CMgrSkill::getMgr()->setEndEnable(true);
    }
}

TEST_F(StepManager, FinishedStepsFallThroughAndEachCallAdvancesTheFrontStepOnce) {
    CMgrSkill* mgr = CMgrSkill::getMgr();
    mgr->addStep(new ScriptedStep(&steps, "a", 1));
    mgr->addStep(new ScriptedStep(&steps, "b", 3));
    // A null step is accepted and skipped, so "c" follows "b" directly.
    mgr->addStep(nullptr);
    mgr->addStep(new ScriptedStep(&steps, "c", 1));
    mgr->playSkill();
    // "a" finishes on its first call and falls through to "b"; "b" does not finish, so playSkill
    // stops there.
    EXPECT_EQ(steps, (std::vector<std::string>{"a 1", "b 1"}));
    mgr->upData();
    mgr->upData();
    // Each upData gives "b" one more call. On its third call "b" finishes, the null entry is
    // passed over, and "c" runs, finishes and empties the queue, which ends the battle.
    EXPECT_EQ(steps, (std::vector<std::string>{"a 1", "b 1", "b 2", "b 3", "c 1"}));
    EXPECT_TRUE(mgr->isQueueEmpty());
    EXPECT_TRUE(mgr->getSkillOverFlag());
    EXPECT_EQ(endings(), std::vector<std::string>{"result"});
}

TEST_F(StepManager, ASkipDrainsTheQueueAtTheNextResumeAndEndsTheBattleOnce) {
    CMgrSkill* mgr = CMgrSkill::getMgr();
    mgr->addStep(new ScriptedStep(&steps, "a", 3, 1.0f));
    mgr->addStep(new ScriptedStep(&steps, "b", 1));
    mgr->playSkill();
    // The skip is asked for while "a" is waiting.
    mgr->jumpSkill();
    EXPECT_TRUE(endings().empty()) << "the skip waits for the step's resume";
    framesUntilResumed();
    mgr->upData();
    // Neither "a" nor "b" is called again, so the skip empties the queue without running its
    // steps.
    EXPECT_EQ(steps, std::vector<std::string>{"a 1"});
    EXPECT_TRUE(mgr->isQueueEmpty());
    EXPECT_EQ(endings(), std::vector<std::string>{"result"});
}

TEST_F(StepManager, PlayingAnEmptyQueueEndsTheBattleOnce) {
    CMgrSkill* mgr = CMgrSkill::getMgr();
    mgr->playSkill();
    // The second call on the empty queue adds no second ending.
    mgr->playSkill();
    EXPECT_EQ(endings(), std::vector<std::string>{"result"});
    EXPECT_TRUE(mgr->getSkillOverFlag());
}

TEST_F(StepManager, TheEndLeadsToOneBranchByTheStoredBattle) {
    struct Case {
        const char* name;
        bool finalRound;
        int lowerHealth, upperHealth;
        int preScene;
        bool newestStage;
        bool storyPlays;
        std::vector<std::string> calls;
        bool playsKept;
    };
    // A final round needs the flag and health above zero on both sides, and it wins over every
    // other branch. Only a replay from scene 3800 goes to loading 2000 and empties the play list.
    // The newest stage calls the story first, and it reports the result only when no story plays.
    const Case cases[] = {
        {"both sides standing with the final-round flag", true, 10, 20, 1100, false, false, {"final round"}, true},
        {"the final round needs health on both sides", true, 10, 0, 1100, false, false, {"result"}, true},
        {"without the flag there is no final round", false, 10, 20, 1100, false, false, {"result"}, true},
        {"a replay from a message goes back to the messages", false, 0, 0, 3800, false, false, {"loading 2000"}, false},
        {"a final round comes before the return to the messages", true, 5, 5, 3800, false, false, {"final round"}, true},
        {"the newest stage without a story reports", false, 0, 0, 1100, true, false, {"story 12 3", "result"}, true},
        {"the newest stage with a story waits for it", false, 0, 0, 1100, true, true, {"story 12 3"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameInfo* info = GameInfo::getInstance();
        info->setCarbonDegreeOfDifficulty(1);
        info->Battle_setCurrentBattleId(12);
        // The stage counts as newest when the current battle, 12, equals the highest one for the
        // difficulty.
        info->Battle_setMaxBattleIdByDifficulty(c.newestStage ? 12 : 40);
        info->setPreSceneID(c.preScene);
        info->setFinalRound(c.finalRound);
        GameInfo::FinalRoundInfo totals;
        totals.values[velkor::kLowerHealth] = c.lowerHealth;
        totals.values[velkor::kUpperHealth] = c.upperHealth;
        info->setFinalRoundInfo(totals);
        // A single play entry is stored so the case can see whether the branch empties the list.
        info->getBattlePlayList().assign(1, velkor::BATTLE_PLAY{});
        clearEndings();
        ends.storyPlays = c.storyPlays;
        CMgrSkill::getMgr()->setEndEnable(true);
        CMgrSkill::getMgr()->playSkill();
        // Playing twice checks that each branch's calls happen only once.
        CMgrSkill::getMgr()->playSkill();
        EXPECT_EQ(endings(), c.calls);
        EXPECT_EQ(!info->getBattlePlayList().empty(), c.playsKept);
    }
}

TEST_F(StepManager, RoundStepsAdvanceTheRoundUpToTheRoundCount) {
    struct Case {
        int count;
        int steps;
        int round;
    };
    // Each state step moves the round on by one and stops at the round count: {3, 5, 3} starts at
    // 1 and stops at 3 after five steps. With a count of 25 the round stays at 1.
    const Case cases[] = {{3, 1, 2}, {3, 5, 3}, {1, 3, 1}, {25, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        scene->setRound(1);
        // Count 1 is set first, so a count the scene refuses, such as 25, leaves 1 rather than the
        // previous case's count.
        scene->setRoundNum(1);
        scene->setRoundNum(c.count);
        for (int i = 0; i < c.steps; ++i) CMgrSkill::getMgr()->addStep(velkor::createStateStep(0));
        CMgrSkill::getMgr()->playSkill();
        EXPECT_EQ(scene->getRound(), c.round);
    }
    // Only state 0 makes a step.
    EXPECT_EQ(velkor::createStateStep(1), nullptr);
}

}  // namespace
}  // namespace battle_test
