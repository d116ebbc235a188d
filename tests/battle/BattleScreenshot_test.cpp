/*
 * Checks by reading window pixels that a hit general's health bar shrinks. The fixture swaps both
 * bar frames for solid colours before the start scene runs. The test feeds a result frame and one
 * round, shows the battle, waits on trace lines, then samples each bar at fractions of its full
 * width.
 */
#include "battle/BattleTestSupport.h"

#include "framework/ProgressBar.h"

namespace battle_test {
namespace {

// A battle drawn with placeholder art: solid bars, everything else the
// engine's stand-ins. Pixels are read from the last drawn frame.
class BattleScreenshot : public BattleTest {
protected:
    static constexpr cocos2d::ccColor4B kFill{220, 30, 30, 255};
    static constexpr cocos2d::ccColor4B kBack{40, 40, 40, 255};

    void SetUp() override {
        BattleTest::SetUp();
        addSolidFrame("xuetiao_01.png", 20, 6, kBack);
        addSolidFrame("xuetiao_02.png", 20, 6, kFill);
        runStartScene();
    }

    // The window pixel at a fraction of a general's full bar, in its middle row.
    cocos2d::ccColor4B barPixel(velkor::CFightingGeneral* g, float fraction, float fullWidth) {
        C9ProgressBar* bar = g->getHpBar();
        const cocos2d::CCSize size = bar->getBar()->getContentSize();
        // The point is taken in the bar sprite's own space, halfway up, then mapped to window
        // pixels.
        const cocos2d::CCPoint at =
            bar->getBar()->convertToWorldSpace(cocos2d::CCPoint(fullWidth * fraction, size.height / 2));
        return pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    }
};

TEST_F(BattleScreenshot, AHitGeneralsBarHasShrunk) {
    // Slot 1 on each side maps to positions 9 (lower) and 0 (upper).
    feed(kCmdBroadcastWarResult, resultBody({{1, 500}}, {{1, 400}}));
    // A change of -300 leaves 100 of 400, a quarter, so 0.9 falls on the back and 0.1 on the fill.
    feed(kCmdBroadcastWarProcessInfo, roundBody(1, {{kLower, 1, kUpper, 1, 102, 100, -300, 500}}));
    ASSERT_TRUE(CFightingScene::show());
    runUntil([&] { return trace.count("walk-in-over") > 0; });
    auto* layer = gameScene::getCurrentScene()->getChildByTag(velkor::kBattleFieldTag);
    auto* field = static_cast<velkor::CBattleField*>(layer->getChildByTag(velkor::kBattleFieldTag));
    velkor::CFightingGeneral* target = field->getGeneralAt(0);
    velkor::CFightingGeneral* attacker = field->getGeneralAt(9);
    // Measured before the hit, so all samples use this one width.
    const float full = target->getHpBar()->getBar()->getContentSize().width;

    {
        SCOPED_TRACE("a full bar before the hit");
        EXPECT_COLOR_NEAR(barPixel(target, 0.9f, full), kFill.r, kFill.g, kFill.b, 8);
    }
    runUntil([&] { return trace.count("number 0") > 0; });
    // One more frame so the changed bar is drawn before reading.
    run(1);
    {
        SCOPED_TRACE("the back shows where health was");
        EXPECT_COLOR_NEAR(barPixel(target, 0.9f, full), kBack.r, kBack.g, kBack.b, 8);
    }
    {
        SCOPED_TRACE("a quarter is left");
        EXPECT_COLOR_NEAR(barPixel(target, 0.1f, full), kFill.r, kFill.g, kFill.b, 8);
    }
    {
        SCOPED_TRACE("the attacker was not hit");
        EXPECT_COLOR_NEAR(barPixel(attacker, 0.9f, full), kFill.r, kFill.g, kFill.b, 8);
    }
}

}  // namespace
}  // namespace battle_test
