/*
 * Checks the singleton that maps skill animations to sprite sheets. It queues the sheets a
 * battle's skills need, loads them into batch nodes, hangs them on a field node and lets them go
 * when destroyed. Each test starts from a destroyed and re-initialised manager, so lookups work
 * and nothing queued earlier changes the counts.
 */
#include "battle/BattleTestSupport.h"

#include "CCSpriteBatchNode.h"

namespace battle_test {
namespace {

using velkor::CMgrResources;

class SkillSheets : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Destroying first matters because a manager surviving from an earlier test would still
        // hold its queued sheets and change size().
        CMgrResources::destroyInstance();
        CMgrResources::getInstance()->initSkillResources();
    }
};

TEST_F(SkillSheets, AnAnimationIsFoundInTheSheetThatNamesItWhole) {
    struct Case {
        int animation;
        int sheet;
    };
    // A sheet of -1 means no sheet names the animation, as for 601 and 7000 here.
    const Case cases[] = {{601, -1}, {6001, 0}, {6002, 0}, {6011, 13}, {6801, 12}, {6027, 11}, {6812, 15}, {7000, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        EXPECT_EQ(CMgrResources::getInstance()->findSheet(c.animation), c.sheet);
    }
    // A second initialisation must leave the earlier lookups intact.
    CMgrResources::getInstance()->initSkillResources();
    EXPECT_EQ(CMgrResources::getInstance()->findSheet(6011), 13) << "a second table is found after the first";
}

TEST_F(SkillSheets, OnlyTheSheetsOfTheBattlesSkillsAreQueuedEachOnce) {
    CMgrResources* sheets = CMgrResources::getInstance();
    // 101 and 106 share a sheet; 104's animation and the unknown 999 are in none.
    const std::pair<int, bool> skills[] = {{101, true}, {106, true}, {104, false}, {999, false}, {102, true}};
    for (const auto& [skill, queued] : skills) {
        SCOPED_TRACE(skill);
        EXPECT_EQ(sheets->addSkillResource(skill), queued);
    }
    // Three skills queued a sheet but only two sheets are held, because 101 and 106 share one.
    EXPECT_EQ(sheets->size(), 2u);
    // With two sheets queued, index 2 is out of range and loads nothing.
    EXPECT_FALSE(sheets->loadResource(2));
    EXPECT_FALSE(sheets->getBatchNode(6001)) << "not loaded yet";
}

TEST_F(SkillSheets, LoadedSheetsAttachToTheFieldAndLeaveWithTheManager) {
    CMgrResources* sheets = CMgrResources::getInstance();
    sheets->addSkillResource(101);
    ASSERT_TRUE(sheets->loadResource(0));
    cocos2d::CCSpriteBatchNode* batch = sheets->getBatchNode(6002);
    ASSERT_TRUE(batch);
    // The extra retain keeps the batch node alive past destroyInstance, so its count can still be
    // read.
    batch->retain();
    cocos2d::CCNode* field = cocos2d::CCNode::create();
    sheets->attachTo(field, 100);
    EXPECT_EQ(batch->getParent(), field);
    EXPECT_EQ(batch->getZOrder(), 100);
    sheets->detachAll();
    EXPECT_FALSE(batch->getParent());
    sheets->attachTo(field, 100);
    const unsigned held = batch->retainCount();
    CMgrResources::destroyInstance();
    EXPECT_EQ(batch->retainCount(), held - 1) << "the manager lets its batch node go";
    EXPECT_EQ(batch->getParent(), field);
    // Balances the retain taken above.
    batch->release();
    EXPECT_EQ(CMgrResources::getInstance()->size(), 0u) << "a fresh manager after destroying";
    EXPECT_EQ(CMgrResources::getInstance()->findSheet(6001), -1);
}

}  // namespace
}  // namespace battle_test
