/*
 * Checks the final round's bar contest: how long each side's two values take to drain, given the
 * totals stored in GameInfo; where the stronger side's bar stops; that the round ends after about
 * four and a half seconds whatever clash frames the sprite cache holds; and on which side the main
 * clash stands. The fixture runs the battle scene. Each test stores totals, starts a round on the
 * layer and runs frames up to the moment it checks.
 */
#include "battle/BattleTestSupport.h"

#include <cmath>

#include "CCProgressTimer.h"
#include "CCSprite.h"

namespace battle_test {
namespace {

class FinalRoundTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        runBattleScene();
    }
    // Stores the four totals; the round reads them when it is created, so totals must come before
    // start.
    static void totals(int lh, int la, int rh, int ra) {
        GameInfo::FinalRoundInfo t;
        t.values[velkor::kLowerHealth] = lh;
        t.values[velkor::kLowerAttack] = la;
        t.values[velkor::kUpperHealth] = rh;
        t.values[velkor::kUpperAttack] = ra;
        GameInfo::getInstance()->setFinalRoundInfo(t);
    }
    // Adds 12, 12 and 19 solid frames for the three clash phases, named
    // fighting_<phase>_<two-digit frame>.png; with skipEvery n, every n-th frame, counted across
    // all phases, is left out.
    static void addClashFrames(int skipEvery = 0) {
        const int frames[] = {12, 12, 19};
        int n = 0;
        for (int phase = 1; phase <= 3; ++phase) {
            for (int f = 1; f <= frames[phase - 1]; ++f) {
                if (skipEvery && ++n % skipEvery == 0) continue;
                addSolidFrame(cocos2d::CCString::createWithFormat("fighting_%d_%02d.png", phase, f)->getCString(), 8, 8);
            }
        }
    }
    CFinalRound* start() {
        CFinalRound* round = CFinalRound::create();
        layer->addChild(round);
        return round;
    }
    // Frames until the final round leaves its layer.
    int framesToEnd(CFinalRound* round) {
        // Retained so the round, once removed from its layer, stays alive for the parent check and
        // is freed only by the release after it.
        round->retain();
        const int n = runUntil([&] { return round->getParent() == nullptr; }, 600);
        round->release();
        return n;
    }
};

TEST_F(FinalRoundTest, TheWeakerSideDrainsInThreeSecondsAndTheStrongerAtTheSameRate) {
    struct Case {
        const char* name;
        int lh, la, rh, ra;
        float leftFirst, leftSecond, rightFirst, rightSecond;
    };
    // The weaker side's attack plus health drains in 3 s, which sets one rate for both sides; each
    // value divided by that rate gives its duration. For 20/10 against 100/50, the left's 30 gives
    // 10 a second, so the left gets 1 and 2 and the right 5 and 10. Zero or negative values on the
    // weaker side become 1, so 0/0 against 50/50 gives a rate of 2/3 and 75 for each right value;
    // 2147483647 times 1.5 gives the last row.
    const Case cases[] = {
        {"the left stronger, without attack", 100, 0, 30, 30, 0, 5, 1.5f, 1.5f},
        {"equal totals: the right counts as stronger", 40, 20, 30, 30, 1, 2, 1.5f, 1.5f},
        {"the right stronger", 20, 10, 100, 50, 1, 2, 5, 10},
        {"the weaker side's zeros count as 1", 0, 0, 50, 50, 1.5f, 1.5f, 75, 75},
        {"totals below 0 count as 0 first", -100, -5, 10, 20, 1.5f, 1.5f, 30, 15},
        {"the largest totals stay finite", 2147483647, 2147483647, 1, 1, 3.2212254e9f, 3.2212254e9f, 1.5f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        totals(c.lh, c.la, c.rh, c.ra);
        CFinalRound* round = start();
        // The tolerance is relative, 1e-5 of the expected value plus 1e-5, so the huge last row is
        // held as tightly as the small ones.
        EXPECT_NEAR(round->getLeftFirst(), c.leftFirst, std::fabs(c.leftFirst) * 1e-5f + 1e-5f);
        EXPECT_NEAR(round->getLeftSecond(), c.leftSecond, std::fabs(c.leftSecond) * 1e-5f + 1e-5f);
        EXPECT_NEAR(round->getRightFirst(), c.rightFirst, std::fabs(c.rightFirst) * 1e-5f + 1e-5f);
        EXPECT_NEAR(round->getRightSecond(), c.rightSecond, std::fabs(c.rightSecond) * 1e-5f + 1e-5f);
        for (float d : {round->getLeftFirst(), round->getLeftSecond(), round->getRightFirst(), round->getRightSecond()})
            EXPECT_TRUE(std::isfinite(d) && d >= 0) << d;
        round->removeFromParent();
    }
}

TEST_F(FinalRoundTest, TheStrongerBarStopsWhereItStandsWhenTheWeakerIsEmpty) {
    struct Case {
        const char* name;
        int lh, la, rh, ra;
        float left, right;
    };
    const Case cases[] = {
        {"the left keeps 40 % of its health", 100, 0, 30, 30, 40, 0},
        {"equal totals: both empty", 30, 30, 30, 30, 0, 0},
        {"the right keeps half of its health", 10, 10, 40, 40, 0, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        totals(c.lh, c.la, c.rh, c.ra);
        CFinalRound* round = start();
        // Four seconds of frames, past the weaker side's three, so both bars have stopped; each
        // check allows 2 percentage points.
        run(static_cast<int>(4.0f / kStep));
        EXPECT_NEAR(round->getLeftBar()->getPercentage(), c.left, 2);
        EXPECT_NEAR(round->getRightBar()->getPercentage(), c.right, 2);
        round->removeFromParent();
    }
}

TEST_F(FinalRoundTest, TheRoundEndsAfterFourAndAHalfSecondsWhateverFramesItHas) {
    struct Case {
        const char* name;
        int framesAdded;  // 0: none, 1: all, n: every n-th left out
        float seconds;
    };
    // Every third frame missing: 79 frames of the main clash become 53.
    const Case cases[] = {{"no clash frame at all", 0, 4.55f}, {"every frame", 1, 4.55f},
                          {"every third frame missing", 3, 0.4f + 53 * 0.05f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cache is emptied so that each case sees only the frames it adds.
        cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames();
        if (c.framesAdded == 1) addClashFrames();
        if (c.framesAdded > 1) addClashFrames(c.framesAdded);
        totals(10, 10, 10, 10);
        // framesToEnd counts frames until the round leaves its layer, and seconds converts them;
        // the tolerance is two frames.
        EXPECT_NEAR(seconds(framesToEnd(start())), c.seconds, 2 * kStep);
    }
}

TEST_F(FinalRoundTest, TheMainClashStandsOnTheWinnersSide) {
    addClashFrames();
    // Only code 1 puts the clash at x 293 unflipped; codes 0 and 3 both put it at x 347, flipped.
    for (int code : {1, 0, 3}) {
        SCOPED_TRACE(code);
        GameInfo::getInstance()->saveBattleOnlyRet(code);
        totals(10, 10, 10, 10);
        CFinalRound* round = start();
        // One second into the round, the main clash sprite is expected to exist.
        run(static_cast<int>(1.0f / kStep));
        cocos2d::CCSprite* clash = round->getClash();
        ASSERT_TRUE(clash);
        EXPECT_FLOAT_EQ(clash->getPositionX(), code == 1 ? 293 : 347);
        EXPECT_FLOAT_EQ(clash->getPositionY(), 480);
        EXPECT_EQ(clash->isFlipX(), code != 1);
        round->removeFromParent();
    }
}

}  // namespace
}  // namespace battle_test
