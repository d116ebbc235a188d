/*
 * Exercises CTaskNetEvent, the single task that shows a busy layer on the current scene while a
 * request is pending and that reacts to the request time-out and to sign-out. SetUp creates the
 * task once per process through autoSetup, points the log at a temporary folder and hides the
 * layer. Each test drives gameScene::beginRequest, scheduled events and RecordingScene callbacks,
 * then checks the layer's parent, the scene's recorded events and counts of log lines. TearDown
 * cancels the time-out and hides the layer because the task and its layer outlive each test.
 */
#include "taskmanage/TaskNetEvent.h"

#include "support/NetTestKit.h"
#include "tcpengine/session.h"
#include "tcpengine/util/log.h"

#include <gtest/gtest.h>

namespace {

// A request task: ends with event 2.
class RequestTask : public CTaskHandle {
public:
    // The flag is set in the constructor and cleared in the destructor, so the test can see when
    // the manager deletes this task.
    explicit RequestTask(bool& alive) : m_alive(alive) { m_alive = true; }
    ~RequestTask() override { m_alive = false; }
    void upData(CTaskEvent&) override {}

private:
    bool& m_alive;
};

// One busy task for the process, as the client keeps it.
class TaskNetEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A function-local static creates the task once and keeps it for every later test in the
        // process.
        static CTaskNetEvent* task = CTaskNetEvent::autoSetup();
        (void)task;
        log_init(0, m_dir.folder().c_str());
        CTaskNetEvent::busyLayer()->hide();
    }
    void TearDown() override {
        CTaskManage::cancelDelayEvent(kEventRequestTimeout);
        CTaskNetEvent::busyLayer()->hide();
        // This points the log away from m_dir before the fixture's members, m_dir among them, are
        // destroyed.
        log_init(0, "");
    }
    SceneBusyLayer* layer() { return static_cast<SceneBusyLayer*>(CTaskNetEvent::busyLayer()); }
    void tick(int n) {
        for (int i = 0; i < n; ++i) CTaskManage::getInstance()->update();
    }
    TempDir m_dir;
    RecordingScene m_scene;
};

}  // namespace

TEST_F(TaskNetEventTest, BusyLockThenReplyShowsAndRemovesTheLayerAndCancelsTheTimeOut) {
    gameScene::beginRequest();
    CTaskManage::sendDelayEvent(kEventRequestTimeout, kRequestTimeoutTicks);
    EXPECT_EQ(layer()->parent(), &m_scene);
    m_scene.onNetReply();
    EXPECT_FALSE(layer()->hasParent());
    tick(40);
    EXPECT_TRUE(m_scene.events.empty());
    const std::string log = readLog(m_dir);
    EXPECT_EQ(countOf(log, "modal lock!"), 1);
    EXPECT_EQ(countOf(log, "modal unlock!"), 1);
}

TEST_F(TaskNetEventTest, SecondBusyLockKeepsTheOneLayer) {
    gameScene::beginRequest();
    RecordingScene other;
    // A second request while busy adds no second layer and no second lock line. The layer keeps
    // its first parent even though another RecordingScene now exists.
    gameScene::beginRequest();
    EXPECT_EQ(layer()->parent(), &m_scene);
    const std::string log = readLog(m_dir);
    EXPECT_EQ(countOf(log, "modal lock!"), 1);
    EXPECT_EQ(countOf(log, "net event!"), 1);
}

TEST_F(TaskNetEventTest, TimeOutEndsRequestTasksRemovesTheLayerAndReportsOnce) {
    bool requestAlive = false;
    CTaskManage::getInstance()->addHandle(new RequestTask(requestAlive));
    gameScene::beginRequest();
    CTaskManage::sendDelayEvent(kEventRequestTimeout, kRequestTimeoutTicks);
    // At exactly kRequestTimeoutTicks ticks the request task is still alive. The time-out fires on
    // the next tick, which ends it.
    tick(kRequestTimeoutTicks);
    EXPECT_TRUE(requestAlive);
    tick(1);
    EXPECT_FALSE(requestAlive);
    EXPECT_FALSE(layer()->hasParent());
    EXPECT_EQ(m_scene.events, (std::vector<std::string>{"guide removed", "net error"}));
    EXPECT_FALSE(Session::getInstance()->isKeyReady());
}

TEST_F(TaskNetEventTest, SignOutEndsRequestTasksAndLeavesTheLayer) {
    bool requestAlive = false;
    CTaskManage::getInstance()->addHandle(new RequestTask(requestAlive));
    gameScene::beginRequest();
    // Sign-out reports "net error" and ends the request tasks, but unlike the time-out it leaves
    // the layer attached.
    CTaskManage::sendEvent(kEventSignOut);
    EXPECT_FALSE(requestAlive);
    EXPECT_TRUE(layer()->hasParent());
    EXPECT_EQ(m_scene.events, std::vector<std::string>{"net error"});
}

TEST_F(TaskNetEventTest, ErrorRecordsEndTheBusyState) {
    gameScene::beginRequest();
    m_scene.onError(1005);
    EXPECT_FALSE(layer()->hasParent());
}

TEST_F(TaskNetEventTest, EveryBuildOfTheSignInLayerFindsTheOneTaskAndATimeOutIsReportedOnce) {
    CTaskNetEvent* first = CTaskNetEvent::autoSetup();
    // autoSetup returns the existing task instead of registering another one, so the time-out
    // produces a single pair of scene events.
    EXPECT_EQ(CTaskNetEvent::autoSetup(), first);
    gameScene::beginRequest();
    CTaskManage::sendDelayEvent(kEventRequestTimeout, 1);
    tick(2);
    EXPECT_EQ(m_scene.events, (std::vector<std::string>{"guide removed", "net error"}));
    EXPECT_EQ(countOf(readLog(m_dir), "net event!"), 0);
}
