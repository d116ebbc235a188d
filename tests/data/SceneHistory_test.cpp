/*
 * Tests the store's scene history, a stack of at most ten scene IDs in which each entry carries a
 * parameter and a list of values. A successful back step sets a flag that swallows the next push.
 * The same tests also cover the separate upgrade-state machine. StoreTest gives each test a fresh
 * store, so the history starts empty, and an empty history reports scene 100.
 */
#include "StoreFixture.h"

namespace {

using SceneHistory = StoreTest;

// Only a push equal to the current top is dropped: 400 after 400 is skipped, while 100 after 400
// is pushed even though 100 is further down.
TEST_F(SceneHistory, ARepeatOfTheLastSceneIsNotPushed) {
    store->pushSceneID(100);
    store->pushSceneID(400);
    store->pushSceneID(400);
    EXPECT_EQ(store->getSceneHistorySize(), 2u);
    EXPECT_EQ(store->getLastSceneID(), 400);
    store->pushSceneID(100);
    EXPECT_EQ(store->getSceneHistorySize(), 3u);
}

// Eleven pushes of 100 to 1100 leave ten entries, so 100 was the one dropped; ten pops then walk
// from 1100 down to 200.
TEST_F(SceneHistory, AtMostTenEntriesOldestDropped) {
    for (int id = 1; id <= 11; ++id) store->pushSceneID(id * 100);
    EXPECT_EQ(store->getSceneHistorySize(), 10u);
    for (int expect = 1100; expect >= 200; expect -= 100) {
        EXPECT_EQ(store->getLastSceneID(), expect);
        store->popSceneID();
    }
    EXPECT_EQ(store->getLastSceneID(), 100);  // the empty history: 200 was the oldest kept
}

TEST_F(SceneHistory, TheSceneABackStepEntersIsNotPushedAgain) {
    store->pushSceneID(300);
    store->pushSceneID(500);
    // A pop that removes an entry returns 0 and sets the back-step flag for the next push.
    EXPECT_EQ(store->popSceneID(), 0);
    store->pushSceneID(300);  // only clears the back-step flag
    EXPECT_EQ(store->getSceneHistorySize(), 1u);
    store->pushSceneID(700);
    EXPECT_EQ(store->getSceneHistorySize(), 2u);
}

// A pop on an empty history fails with a nonzero result but still sets the flag, so the following
// push adds nothing.
TEST_F(SceneHistory, PopOnAnEmptyHistoryStillSkipsOnePush) {
    EXPECT_NE(store->popSceneID(), 0);
    store->pushSceneID(300);
    EXPECT_EQ(store->getSceneHistorySize(), 0u);
}

// Parameters live on the top entry, so with no entry they are neither stored nor read, and a newly
// pushed entry starts at parameter 0.
TEST_F(SceneHistory, ParametersBelongToTheLastEntry) {
    EXPECT_EQ(store->getLastSceneID(), 100);
    EXPECT_EQ(store->getSceneParam(), 0);
    store->setSceneParam(5);  // empty history: nothing
    store->pushSceneID(300);
    EXPECT_EQ(store->getSceneParam(), 0);
    store->setSceneParam(5);
    store->addSceneParamValue(11);
    store->addSceneParamValue(12);
    EXPECT_EQ(store->getSceneParam(), 5);
    EXPECT_EQ(store->getSceneParamValue(1), 12);
    store->setSceneParam(0);
    // Before setSceneParam(0) index 0 held 11; afterwards it reads 0.
    EXPECT_EQ(store->getSceneParamValue(0), 0);
    store->clearSceneID();
    EXPECT_EQ(store->getLastSceneID(), 100);
}

// Traced states: 103 at start; setAutoUpdateList is accepted only in 100; endUpdateWait without a
// wait changes nothing; start then cancel gives 104; start then end gives 102; clearing the auto
// list returns to 103.
TEST_F(SceneHistory, UpgradeStateMachine) {
    EXPECT_EQ(store->getUpdateState(), 103);
    store->setAutoUpdateList({3, 4});  // not in state 100: ignored
    EXPECT_EQ(store->getAutoUpdateListSize(), 0u);
    store->endUpdateWait();
    EXPECT_EQ(store->getUpdateState(), 103);
    store->startUpdateWait();
    store->cancelUpdateWait();
    EXPECT_EQ(store->getUpdateState(), 104);
    store->startUpdateWait();
    store->endUpdateWait();
    EXPECT_EQ(store->getUpdateState(), 102);
    store->clearAutoUpdateList();
    EXPECT_EQ(store->getUpdateState(), 103);
}

// A copied SCENE_ID gets its own values vector, so growing the copy leaves the original with two
// values.
TEST(SceneIdRecord, CopyOwnsItsValues) {
    SCENE_ID a{300, 1, {1, 2}};
    SCENE_ID b = a;
    b.values.push_back(3);
    EXPECT_EQ(a.values.size(), 2u);
}

}  // namespace
