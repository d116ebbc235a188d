#include "framework/JumpManage.h"

#include <gtest/gtest.h>

#include "cocos2d.h"
#include "data/GameInfo.h"
#include "framework/MenuHelper.h"
#include "taskmanage/TaskManage.h"
#include "taskmanage/TaskStates.h"

using velkor::CNumTips;

namespace {

class JumpManageTest : public ::testing::Test {
protected:
    void SetUp() override { CJumpManage::resetInstance(); }
    void TearDown() override {
        CTaskManage::sendEvent(67);  // finishes any badge task left
        CJumpManage::destroyInstance();
        GameInfo::destroyInstance();
        cocos2d::CCPoolManager::sharedPoolManager()->pop();
    }
    // A badge held by a screen node, as the menu builder leaves it.
    CNumTips* badge(unsigned int id) {
        CNumTips* tips = CNumTips::create();
        screen->addChild(tips);
        tips->registerAs(id);
        return tips;
    }
    cocos2d::CCNode* screen = cocos2d::CCNode::create();
};

TEST_F(JumpManageTest, BadgeNumbersComeFromTheDataStore) {
    GameInfo* info = GameInfo::getInstance();
    info->activity_getAllActivityState() = {{1, 0}, {42, 0}, {43, 1}};
    for (int i = 0; i < 3; ++i) info->newMessageCountPP();
    info->setXuanShangRankInfoCount(-2);
    struct Case { unsigned int id; int number; };
    const Case cases[] = {
        {1, 1},    // activity 42 is open (activity 1 does not count)
        {6, 3},    // the exact message count
        {7, -2},   // the badge shows a negative count as nothing
        {8, 0},    // no hero dungeon
        {42, 1},   // an activity id of its own
        {43, 0},
        {99, 0},   // an unknown activity
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.number, CJumpManage::tipNumber(c.id));
    }
    info->activity_getAllActivityState() = {{1, 0}};
    EXPECT_EQ(0, CJumpManage::tipNumber(1));
}

TEST_F(JumpManageTest, BadgesRefreshThroughTheBadgeTaskUntilItsScreenGoes) {
    GameInfo* info = GameInfo::getInstance();
    CNumTips* messages = badge(6);
    CNumTips* activity = badge(42);

    // No badge task yet: nothing hears the events.
    info->newMessageCountPP();
    CJumpManage::getInstance()->updateAllTips();
    EXPECT_FALSE(messages->isVisible() && messages->getNumber() > 0);

    // Two badge screens: each badge is refreshed twice, to the same number.
    CTaskShowJump::autoSetup();
    CTaskShowJump::autoSetup();
    info->activity_getAllActivityState() = {{42, 0}};
    CJumpManage::getInstance()->updateAllTips();
    EXPECT_EQ(1, messages->getNumber());
    EXPECT_EQ(1, activity->getNumber());
    EXPECT_TRUE(messages->isVisible());

    // The screen has gone: event 67 ends the tasks, later refreshes reach nothing.
    CTaskManage::sendEvent(67);
    info->newMessageCountPP();
    CJumpManage::getInstance()->updateAllTips();
    EXPECT_EQ(1, messages->getNumber());
}

TEST_F(JumpManageTest, ARefreshNeverReachesABadgeWhoseScreenIsGone) {
    screen->retain();
    CNumTips* tips = badge(6);
    GameInfo::getInstance()->newMessageCountPP();
    EXPECT_TRUE(CJumpManage::getInstance()->updateTip(6));
    EXPECT_EQ(1, tips->getNumber());

    screen->release();  // the screen and everything on it is gone
    cocos2d::CCPoolManager::sharedPoolManager()->pop();
    EXPECT_FALSE(CJumpManage::getInstance()->updateTip(6));
}

TEST_F(JumpManageTest, ANewBadgeScreenStartsWithNoBadges) {
    badge(6);
    EXPECT_TRUE(CJumpManage::getInstance()->updateTip(6));
    CJumpManage::resetInstance();
    EXPECT_FALSE(CJumpManage::getInstance()->updateTip(6));
    badge(6);
    EXPECT_TRUE(CJumpManage::getInstance()->updateTip(6));
}

}  // namespace
