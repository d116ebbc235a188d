#ifndef VELKOR_TASKMANAGE_TASKMANAGE_H
#define VELKOR_TASKMANAGE_TASKMANAGE_H

// The main thread's event bus. Tasks register with the manager; every event
// posted with CTaskManage::sendEvent is delivered at once to every task in
// registration order, and a task that finished in its reaction is deleted
// right after it. Scheduled events are counted down by the half-second tick
// (CTaskManage::update) and delivered when their count is used up.

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "taskmanage/TaskEvents.h"

// The request time-out: 32 ticks of the 0.5 s scan, 16 s.
constexpr int kRequestTimeoutTicks = 32;

// An event and its data pointers. The event owns nothing they point to.
// Every task reads the same items: the manager rewinds the reading place
// before each task's reaction.
class CTaskEvent {
public:
    explicit CTaskEvent(TASK_EVENT id) : m_id(id) {}

    TASK_EVENT getEventId() const { return m_id; }
    CTaskEvent& pushData(void* item);
    // The next item in push order; null past the last.
    void* popData();
    void rewind() { m_next = 0; }

private:
    TASK_EVENT m_id;
    std::vector<void*> m_data;
    size_t m_next = 0;
};

class CTaskHandle {
public:
    virtual ~CTaskHandle() = default;
    virtual void upData(CTaskEvent& event) = 0;

    void finish() { m_finished = true; }
    bool isFinished() const { return m_finished; }
    bool finishesOnEvent2() const { return m_finishOnEvent2; }

protected:
    // Tasks that must outlive event 2 (the sign-in and network busy tasks)
    // clear it in their constructors.
    bool m_finishOnEvent2 = true;
    bool m_finished = false;
};

class CTaskManage {
public:
    static CTaskManage* getInstance();

    CTaskManage(const CTaskManage&) = delete;
    CTaskManage& operator=(const CTaskManage&) = delete;

    // Takes ownership; null is ignored.
    void addHandle(CTaskHandle* task);
    void notify(CTaskEvent& event);
    // Delivers to the manager's tasks; nothing when there is no manager yet.
    static void sendEvent(CTaskEvent& event);
    // An event without data.
    static void sendEvent(TASK_EVENT id);
    // Ends the busy state a request began (kEventBusyLock): its reply, or the
    // failure that stands for it, was seen.
    static void releaseBusy();

    // One tick: counts 1-60 go down by one, 0 fires, other counts are dropped.
    void update();
    // Sets or replaces the pending count of an id. Safe from any thread.
    void setEvent(TASK_EVENT id, int ticks);
    void removeEvent(TASK_EVENT id);
    static void sendDelayEvent(TASK_EVENT id, int ticks);
    static void cancelDelayEvent(TASK_EVENT id);
    // Drops every pending count: a run of tests starts each one with none.
    static void cancelAllDelayEvents();

private:
    CTaskManage() = default;

    struct Entry {
        std::unique_ptr<CTaskHandle> task;
        int running = 0;  // reactions of this task in progress (nested posts)
    };

    std::list<Entry> m_tasks;
    std::map<TASK_EVENT, int> m_scheduled;
    std::mutex m_taskLock;
    std::mutex m_scheduleLock;
};

#endif
