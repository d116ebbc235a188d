/*
 * Tests the online reward dialog, opened through the host's showOnLineReward. setActiveTime sets
 * when the reward falls due, relative to TestClock::seconds, and the claim item is enabled once
 * that moment passes. Each frame advances the test clock 0.1 s.
 */
#include "cards/OnLineReward.h"

#include "CCMenuItem.h"
#include "CardsTestSupport.h"
#include "framework/ShowResult.h"

using namespace cocos2d;
using cards_test::CardsTest;
using velkor::onLineReward;

namespace {

class OnLineRewardTest : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        addSolidFrame("UI_button_dllb003.png", 60, 60);
        art.solidPng("g1001_s.png", 60, 60, {1, 1, 1, 255});
    }
    TestClock clock;
};

TEST_F(OnLineRewardTest, TheClaimIsEnabledWhenTheCountdownReachesZero) {
    // Due 10 seconds after the clock's start.
    GameInfo::getInstance()->setActiveTime(static_cast<int>(TestClock::seconds + 10), 0);
    host->showOnLineReward(0);
    auto* dialog = openDialog<onLineReward>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getRewards()->getItemCount(), 2) << "the package of the day's first reward";
    EXPECT_FALSE(dialog->getClaimItem()->isEnabled());
    // The countdown ticks once a second of the stepped clock (0.1 s a frame).
    frames(85);
    EXPECT_FALSE(dialog->getClaimItem()->isEnabled()) << "a second is left";
    // 20 more frames reach 10.5 seconds, past the due time.
    frames(20);
    EXPECT_TRUE(dialog->getClaimItem()->isEnabled());
}

TEST_F(OnLineRewardTest, ARewardAlreadyDueCanBeClaimedAtOnce) {
    // Due 5 seconds before the clock's start, so it is already claimable when the dialog opens.
    GameInfo::getInstance()->setActiveTime(static_cast<int>(TestClock::seconds - 5), 0);
    host->showOnLineReward(0);
    auto* dialog = openDialog<onLineReward>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->getClaimItem()->isEnabled());
}

TEST_F(OnLineRewardTest, AfterTheDaysLastRewardTheHostOnlySaysSo) {
    // With this value, create returns null and the host shows only a notice.
    GameInfo::getInstance()->setCoinTreeTime(2);
    EXPECT_EQ(onLineReward::create(), nullptr);
    host->showOnLineReward(0);
    EXPECT_EQ(openDialog<onLineReward>(), nullptr);
    EXPECT_EQ(host->notices, std::vector<std::string>{"今日的在线奖励已领取完毕"});
}

TEST_F(OnLineRewardTest, CloseRemovesTheDialog) {
    host->showOnLineReward(0);
    auto* dialog = openDialog<onLineReward>();
    ASSERT_NE(dialog, nullptr);
    CCMenuItem* close = CCMenuItem::create();
    close->setTag(onLineReward::kTagClose);
    // Cleared so the check below shows that closing posts no event.
    EventLog::seen().clear();
    dialog->onMenu(close);
    EXPECT_EQ(openDialog<onLineReward>(), nullptr);
    EXPECT_TRUE(EventLog::seen().empty());
}

}  // namespace
