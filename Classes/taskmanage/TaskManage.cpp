#include "taskmanage/TaskManage.h"

#include <atomic>

namespace {

constexpr int kMaxTicks = 60;

std::atomic<CTaskManage*> s_instance{nullptr};

}  // namespace

CTaskEvent& CTaskEvent::pushData(void* item) {
    m_data.push_back(item);
    return *this;
}

void* CTaskEvent::popData() { return m_next < m_data.size() ? m_data[m_next++] : nullptr; }

// Created once even when the network thread's first schedule races the
// main thread's first registration.
CTaskManage* CTaskManage::getInstance() {
    static CTaskManage* const manager = [] {
        auto* m = new CTaskManage();
        s_instance.store(m);
        return m;
    }();
    return manager;
}

void CTaskManage::addHandle(CTaskHandle* task) {
    if (task) m_tasks.push_back(Entry{std::unique_ptr<CTaskHandle>(task)});
}

// The end is tested afresh at every step, so a task registered during the
// walk receives the same event. A task is deleted only when none of its
// reactions is running; every walk's place is a task whose reaction is
// running, so nested walks never unlink the entry an outer walk stands on.
void CTaskManage::notify(CTaskEvent& event) {
    for (auto it = m_tasks.begin(); it != m_tasks.end();) {
        Entry& entry = *it;
        if (!entry.task->isFinished()) {
            event.rewind();
            ++entry.running;
            entry.task->upData(event);
            --entry.running;
            if (event.getEventId() == kEventEndRequestTasks && entry.task->finishesOnEvent2()) entry.task->finish();
        }
        if (entry.task->isFinished() && entry.running == 0) {
            std::lock_guard<std::mutex> lock(m_taskLock);
            it = m_tasks.erase(it);
        } else {
            ++it;
        }
    }
}

void CTaskManage::sendEvent(CTaskEvent& event) {
    if (CTaskManage* manager = s_instance.load()) manager->notify(event);
}

void CTaskManage::sendEvent(TASK_EVENT id) {
    CTaskEvent event(id);
    sendEvent(event);
}

void CTaskManage::releaseBusy() { sendEvent(kEventReplySeen); }

// Walks a snapshot of the pending ids, so reactions may set or cancel any
// entry, including the next one, while the tick goes on.
void CTaskManage::update() {
    std::vector<TASK_EVENT> ids;
    {
        std::lock_guard<std::mutex> lock(m_scheduleLock);
        for (const auto& [id, ticks] : m_scheduled) ids.push_back(id);
    }
    for (TASK_EVENT id : ids) {
        bool due = false;
        {
            std::lock_guard<std::mutex> lock(m_scheduleLock);
            auto entry = m_scheduled.find(id);
            if (entry == m_scheduled.end()) continue;
            int& ticks = entry->second;
            if (ticks >= 1 && ticks <= kMaxTicks) {
                --ticks;
                continue;
            }
            due = ticks == 0;
            m_scheduled.erase(entry);
        }
        if (due) {
            CTaskEvent event(id);
            notify(event);
        }
    }
}

void CTaskManage::setEvent(TASK_EVENT id, int ticks) {
    std::lock_guard<std::mutex> lock(m_scheduleLock);
    m_scheduled[id] = ticks;
}

void CTaskManage::removeEvent(TASK_EVENT id) {
    std::lock_guard<std::mutex> lock(m_scheduleLock);
    m_scheduled.erase(id);
}

void CTaskManage::sendDelayEvent(TASK_EVENT id, int ticks) { getInstance()->setEvent(id, ticks); }

void CTaskManage::cancelDelayEvent(TASK_EVENT id) { getInstance()->removeEvent(id); }

void CTaskManage::cancelAllDelayEvents() {
    CTaskManage* manager = getInstance();
    std::lock_guard<std::mutex> lock(manager->m_scheduleLock);
    manager->m_scheduled.clear();
}
