/*
 * Keeps one FileEvent slot per descriptor and a list of timers, and runs them in passes. loopRun
 * calls the before-sleep hook, then loopProcessEvents waits in select for up to the poll interval,
 * runs the handlers of the descriptors it reports, then the due timers. The read and write fd_sets
 * mirror the slot masks and are copied for each select call, because select overwrites what it is
 * given. maxfd bounds both the select call and the scan over slots.
 */
#include "tcpengine/network/EventLoop.h"

#include "tcpengine/util/Clock.h"

#include <algorithm>

namespace {

// A descriptor must fit both the slot vector and select's fixed-size set.
bool usableFd(int fd) { return fd >= 0 && fd < kLoopSetSize && fd < FD_SETSIZE; }

}  // namespace

aeEventLoop* loopCreate() {
    auto* loop = new aeEventLoop();
    FD_ZERO(&loop->readSet);
    FD_ZERO(&loop->writeSet);
    return loop;
}

void loopFree(aeEventLoop* loop) { delete loop; }

int64_t loopNow() { return Clock::nowMs(); }

void loopSetBeforeSleep(aeEventLoop* loop, BeforeSleepProc proc) { loop->beforeSleep = proc; }

int loopAddFileEvent(aeEventLoop* loop, int fd, int mask, FileProc proc, void* clientData) {
    if (!usableFd(fd)) return -1;
    FileEvent& fe = loop->events[fd];
    // Masks accumulate: adding writable to a readable descriptor keeps its read handler, but
    // clientData is replaced for both directions.
    fe.mask |= mask;
    if (mask & LOOP_READABLE) {
        fe.readProc = proc;
        FD_SET(fd, &loop->readSet);
    }
    if (mask & LOOP_WRITABLE) {
        fe.writeProc = proc;
        FD_SET(fd, &loop->writeSet);
    }
    fe.clientData = clientData;
    loop->maxfd = std::max(loop->maxfd, fd);
    return 0;
}

void loopDeleteFileEvent(aeEventLoop* loop, int fd, int mask) {
    if (!usableFd(fd)) return;
    FileEvent& fe = loop->events[fd];
    if (fe.mask == LOOP_NONE) return;
    fe.mask &= ~mask;
    if (mask & LOOP_READABLE) FD_CLR(fd, &loop->readSet);
    if (mask & LOOP_WRITABLE) FD_CLR(fd, &loop->writeSet);
    // maxfd is lowered only when the highest descriptor loses all interest, down to the next slot
    // still in use; e.g. with slots 3 and 7 in use, deleting 7 skips 6 to 4 and leaves maxfd 3, or
    // -1 when none is left.
    if (fd == loop->maxfd && fe.mask == LOOP_NONE) {
        int j = loop->maxfd - 1;
        while (j >= 0 && loop->events[j].mask == LOOP_NONE) --j;
        loop->maxfd = j;
    }
}

long long loopAddTimer(aeEventLoop* loop, long long delayMs, TimeProc proc, void* clientData, FinalizerProc finalizer) {
    // Ids count up from 0 and are never reused; the due time is absolute on the loop clock.
    const long long id = loop->nextTimerId++;
    loop->timers.push_front(TimeEvent{id, loopNow() + delayMs, proc, finalizer, clientData});
    return id;
}

int loopDeleteTimer(aeEventLoop* loop, long long id) {
    auto it = std::find_if(loop->timers.begin(), loop->timers.end(), [id](const TimeEvent& t) { return t.id == id; });
    if (it == loop->timers.end()) return -1;
    // The timer is copied and erased before its finalizer runs, so the finalizer already finds it
    // gone.
    const TimeEvent timer = *it;
    loop->timers.erase(it);
    if (timer.finalizer) timer.finalizer(loop, timer.clientData);
    return 0;
}

int loopPoll(aeEventLoop* loop) {
    fd_set readable = loop->readSet;
    fd_set writable = loop->writeSet;
    timeval tv{0, kLoopPollMs * 1000};
    loop->fired.clear();
    // A timeout and an error such as an interrupted wait both return 0, with fired already empty.
    const int ready = select(loop->maxfd + 1, &readable, &writable, nullptr, &tv);
    if (ready <= 0) return 0;
    for (int fd = 0; fd <= loop->maxfd; ++fd) {
        const FileEvent& fe = loop->events[fd];
        if (fe.mask == LOOP_NONE) continue;
        int mask = LOOP_NONE;
        if ((fe.mask & LOOP_READABLE) && FD_ISSET(fd, &readable)) mask |= LOOP_READABLE;
        if ((fe.mask & LOOP_WRITABLE) && FD_ISSET(fd, &writable)) mask |= LOOP_WRITABLE;
        loop->fired.push_back({fd, mask});
    }
    return static_cast<int>(loop->fired.size());
}

// Timers due at the start of the pass run once each; a handler may add or
// delete timers, so each one is looked up again before it runs. Timers
// created during the pass wait for the next one.
int loopRunTimers(aeEventLoop* loop) {
    const int64_t now = loopNow();
    std::vector<long long> due;
    for (const TimeEvent& t : loop->timers) {
        if (now >= t.dueMs) due.push_back(t.id);
    }
    int processed = 0;
    for (long long id : due) {
        auto find = [loop, id] {
            return std::find_if(loop->timers.begin(), loop->timers.end(), [id](const TimeEvent& t) { return t.id == id; });
        };
        auto timer = find();
        if (timer == loop->timers.end()) continue;
        const int next = timer->proc(loop, id, timer->clientData);
        ++processed;
        timer = find();
        if (timer == loop->timers.end()) continue;
        // -1 removes the timer through loopDeleteTimer, which also runs its finalizer; any other
        // value reschedules it that many milliseconds after the handler returned.
        if (next == -1) {
            loopDeleteTimer(loop, id);
        } else {
            timer->dueMs = loopNow() + next;
        }
    }
    return processed;
}

int loopProcessEvents(aeEventLoop* loop, int flags) {
    if (!(flags & (LOOP_FILE_EVENTS | LOOP_TIME_EVENTS))) return 0;
    int processed = 0;
    // When timers are wanted, select is called even with no descriptors, so the pass still waits
    // up to the poll interval before timers run.
    if (loop->maxfd != -1 || (flags & LOOP_TIME_EVENTS)) {
        loopPoll(loop);
        for (const FiredEvent& fired : loop->fired) {
            const FileEvent& fe = loop->events[fired.fd];
            bool readRan = false;
            if (fe.mask & fired.mask & LOOP_READABLE) {
                readRan = true;
                fe.readProc(loop, fired.fd, fe.clientData, fired.mask);
            }
            // The read handler may have deleted the interest: read the mask anew.
            if ((fe.mask & fired.mask & LOOP_WRITABLE) && (!readRan || fe.writeProc != fe.readProc)) {
                // A handler registered for both directions runs once per pass and receives both
                // bits in its mask.
                fe.writeProc(loop, fired.fd, fe.clientData, fired.mask);
            }
            ++processed;
        }
    }
    if (flags & LOOP_TIME_EVENTS) processed += loopRunTimers(loop);
    return processed;
}

void loopRun(aeEventLoop* loop) {
    // stop is read only here, so a pass that has already begun finishes before the loop ends.
    while (!loop->stop) {
        if (loop->beforeSleep) loop->beforeSleep(loop);
        loopProcessEvents(loop, LOOP_ALL_EVENTS);
    }
}
