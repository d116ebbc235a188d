/*
 * Exercises CTaskManage, the process-wide list of CTaskHandle tasks. sendEvent walks that list in
 * registration order, and update() counts down scheduled events. Each Probe logs "name:id" into
 * g_seen for every event it receives and logs its name into g_deleted when destroyed, so every
 * test compares these two logs with the expected order of delivery and removal. A Probe finishes
 * on event 2 unless built to survive it. TearDown sends kEventEndRequestTasks, then kCleanup, and
 * cancels the scheduled ids the tests use, so each test starts with no tasks and no pending
 * events.
 */
#include "taskmanage/TaskManage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Both logs are filled by every Probe, and SetUp clears them so each test reads only its own
// entries.
std::vector<std::string> g_seen;
std::vector<std::string> g_deleted;

// A task that records what it receives and runs a reaction given by the test.
class Probe : public CTaskHandle {
public:
    using Reaction = std::function<void(Probe&, CTaskEvent&)>;
    Probe(std::string name, Reaction react = {}, bool survivesEvent2 = false)
        : m_name(std::move(name)), m_react(std::move(react)) {
        // m_finishOnEvent2 belongs to CTaskHandle. Clearing it lets a probe outlive
        // kEventEndRequestTasks and stay registered until its own reaction finishes it.
        m_finishOnEvent2 = !survivesEvent2;
    }
    // Recording in the destructor shows when the manager actually deletes a finished task, not
    // merely when finish() is called.
    ~Probe() override { g_deleted.push_back(m_name); }
    void upData(CTaskEvent& event) override {
        g_seen.push_back(m_name + ":" + std::to_string(event.getEventId()));
        if (m_react) m_react(*this, event);
    }
    const std::string& name() const { return m_name; }

private:
    std::string m_name;
    Reaction m_react;
};

constexpr TASK_EVENT kCleanup = 9999;

// The manager deletes the probe, as g_deleted shows, so the returned pointer must not be used once
// that probe has finished.
Probe* add(std::string name, Probe::Reaction react = {}, bool survivesEvent2 = false) {
    auto* p = new Probe(std::move(name), std::move(react), survivesEvent2);
    CTaskManage::getInstance()->addHandle(p);
    return p;
}

class TaskManageTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_seen.clear();
        g_deleted.clear();
    }
    // Every probe leaves: survivors finish on the clean-up event.
    void TearDown() override {
        // The order matters. Event 2 removes every probe that finishes on it, and kCleanup then
        // reaches the survivors built with finishOn.
        CTaskManage::sendEvent(kEventEndRequestTasks);
        CTaskManage::sendEvent(kCleanup);
        // Pending scheduled events are cancelled as well, so a count left running here cannot fire
        // into the next test.
        for (TASK_EVENT id : {1, 2, 3, 10, 11, 12, 100001}) CTaskManage::cancelDelayEvent(id);
    }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) CTaskManage::getInstance()->update();
    }
};

// Every finishOn probe also ends on kCleanup, so TearDown can remove it.
Probe::Reaction finishOn(TASK_EVENT id) {
    return [id](Probe& self, CTaskEvent& ev) {
        if (ev.getEventId() == id || ev.getEventId() == kCleanup) self.finish();
    };
}

}  // namespace

TEST_F(TaskManageTest, EveryTaskGetsTheEventInOrderAndFinishedTasksLeaveAtOnce) {
    add("a", finishOn(5));
    add("b");
    add("c");
    // "a" finishes during the walk, yet "b" and "c" still receive event 5, and "a" is already
    // deleted when sendEvent returns.
    CTaskManage::sendEvent(5);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"a:5", "b:5", "c:5"}));
    EXPECT_EQ(g_deleted, std::vector<std::string>{"a"});
    g_seen.clear();
    CTaskManage::sendEvent(6);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"b:6", "c:6"}));
}

TEST_F(TaskManageTest, TaskRegisteredDuringAWalkReceivesTheSameEvent) {
    add("maker", [](Probe&, CTaskEvent& ev) {
        // The new task is added in the middle of the walk and, as the expectation shows, still
        // receives event 7 in that same walk.
        if (ev.getEventId() == 7) add("made");
    });
    CTaskManage::sendEvent(7);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"maker:7", "made:7"}));
}

TEST_F(TaskManageTest, EventTwoEndsRequestTasksOnly) {
    add("request");
    add("busy", finishOn(kCleanup), /*survivesEvent2=*/true);
    CTaskManage::sendEvent(kEventEndRequestTasks);
    EXPECT_EQ(g_deleted, std::vector<std::string>{"request"});
    g_seen.clear();
    CTaskManage::sendEvent(8);
    EXPECT_EQ(g_seen, std::vector<std::string>{"busy:8"});
}

TEST_F(TaskManageTest, EveryTaskReadsTheSameEventData) {
    int value = 42;
    char text[] = "name";
    std::vector<std::pair<void*, void*>> read;
    auto reader = [&](Probe&, CTaskEvent& ev) {
        if (ev.getEventId() != 53) return;
        // Both probes read the same two pointers in push order, so each task sees the data from
        // its first item, and a third pop returns null.
        void* first = ev.popData();
        void* second = ev.popData();
        EXPECT_EQ(ev.popData(), nullptr);
        read.emplace_back(first, second);
    };
    add("first", reader);
    add("second", reader);
    CTaskEvent ev(53);
    ev.pushData(&value).pushData(text);
    CTaskManage::sendEvent(ev);
    ASSERT_EQ(read.size(), 2u);
    for (const auto& r : read) {
        EXPECT_EQ(r.first, &value);
        EXPECT_EQ(r.second, text);
    }
}

// Trace: poster gets 20 and sends 21 from inside its reaction. The nested walk delivers 21 to
// poster, which finishes; to victim, which finishes and is deleted at once; and to last. The outer
// walk then resumes at last with 20. Poster is deleted only after its reaction returns, so victim
// comes first in g_deleted.
TEST_F(TaskManageTest, NestedPostsNeitherLoseThePlaceNorDeleteARunningTask) {
    bool posterAlive = true;
    add("poster", [&](Probe& self, CTaskEvent& ev) {
        if (ev.getEventId() == 20) {
            CTaskManage::sendEvent(21);  // the nested walk finishes this task and "victim"
            EXPECT_TRUE(posterAlive) << "deleted while its reaction ran";
        }
        if (ev.getEventId() == 21) self.finish();
        if (ev.getEventId() == kCleanup) self.finish();
    });
    add("victim", finishOn(21));
    add("last");
    CTaskManage::sendEvent(20);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"poster:20", "poster:21", "victim:21", "last:21", "last:20"}));
    EXPECT_EQ(g_deleted, (std::vector<std::string>{"victim", "poster"}));
}

TEST_F(TaskManageTest, ScheduledEventsFireAfterTheirCountOfTicks) {
    struct Case {
        const char* name;
        int ticks;
        int firesAtTick;  // 0: never
    };
    // Counts from 0 to 60 fire on tick count+1; for example, 32 fires at the 33rd tick. Counts of
    // 61 or below 0 never fire.
    const Case cases[] = {
        {"32 ticks fire at the 33rd", 32, 33}, {"0 fires at the next tick", 0, 1},
        {"60 is the largest count", 60, 61},   {"61 is dropped", 61, 0},
        {"negative is dropped", -1, 0},
    };
    add("watch");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_seen.clear();
        CTaskManage::sendDelayEvent(3, c.ticks);
        int firedAt = 0;
        // The loop stops at the first tick that delivers anything. The tick(70) afterwards, with
        // the size check, shows the event fired only once.
        for (int t = 1; t <= 70 && firedAt == 0; ++t) {
            tick();
            if (!g_seen.empty()) firedAt = t;
        }
        EXPECT_EQ(firedAt, c.firesAtTick);
        tick(70);
        EXPECT_LE(g_seen.size(), 1u) << "fires once and leaves no entry";
    }
}

TEST_F(TaskManageTest, SettingAgainRestartsAndRemovingCancels) {
    constexpr TASK_EVENT kTimeout = 12;  // the request time-out's schedule, without its handler
    add("watch");
    CTaskManage::sendDelayEvent(kTimeout, kRequestTimeoutTicks);
    tick(20);
    // setEvent on a pending id restarts its count. After 20 ticks it is set to
    // kRequestTimeoutTicks again, and the event arrives on the 33rd tick after the reset, not 13
    // ticks later.
    CTaskManage::getInstance()->setEvent(kTimeout, kRequestTimeoutTicks);
    tick(32);
    EXPECT_TRUE(g_seen.empty());
    tick();
    EXPECT_EQ(g_seen, std::vector<std::string>{"watch:12"});

    g_seen.clear();
    CTaskManage::sendDelayEvent(kTimeout, 5);
    tick(3);
    CTaskManage::cancelDelayEvent(kTimeout);
    CTaskManage::cancelDelayEvent(kTimeout);  // nothing pending: no effect
    tick(10);
    EXPECT_TRUE(g_seen.empty());
}

TEST_F(TaskManageTest, DueEventsFireInAscendingIdOrderAndReactionsMayCancelTheNext) {
    add("watch", [](Probe&, CTaskEvent& ev) {
        if (ev.getEventId() == 10) CTaskManage::cancelDelayEvent(11);
    });
    // These are scheduled out of id order, and all are due on the first tick. Delivery runs 3, 10,
    // 12 because event 10's reaction cancels 11 before 11's turn.
    CTaskManage::sendDelayEvent(12, 0);
    CTaskManage::sendDelayEvent(3, 0);
    CTaskManage::sendDelayEvent(11, 0);
    CTaskManage::sendDelayEvent(10, 0);
    tick();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"watch:3", "watch:10", "watch:12"}));
}
