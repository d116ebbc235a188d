#ifndef VELKOR_TCPENGINE_NETWORK_EVENTLOOP_H
#define VELKOR_TCPENGINE_NETWORK_EVENTLOOP_H

// The network thread's select() event loop: file events on descriptors and
// millisecond timers, run one pass at a time. Limits: 10,240 descriptor
// slots, and select's 1,024-bit sets, so descriptors of 1,024 and above are
// refused. One poll waits at most 100 ms.

#include <sys/select.h>

#include <cstdint>
#include <list>
#include <vector>

constexpr int kLoopSetSize = 10240;
constexpr int kLoopPollMs = 100;

enum LoopMask { LOOP_NONE = 0, LOOP_READABLE = 1, LOOP_WRITABLE = 2 };
enum LoopFlags { LOOP_FILE_EVENTS = 1, LOOP_TIME_EVENTS = 2, LOOP_ALL_EVENTS = 3 };

struct aeEventLoop;
using FileProc = void (*)(aeEventLoop* loop, int fd, void* clientData, int mask);
// Returns the next delay in milliseconds, or -1 to remove the timer.
using TimeProc = int (*)(aeEventLoop* loop, long long id, void* clientData);
using FinalizerProc = void (*)(aeEventLoop* loop, void* clientData);
using BeforeSleepProc = void (*)(aeEventLoop* loop);

struct FileEvent {
    int mask = LOOP_NONE;
    FileProc readProc = nullptr;
    FileProc writeProc = nullptr;
    void* clientData = nullptr;  // shared by both handlers
};

struct FiredEvent {
    int fd;
    int mask;
};

struct TimeEvent {
    long long id;
    int64_t dueMs;
    TimeProc proc;
    FinalizerProc finalizer;
    void* clientData;
};

struct aeEventLoop {
    int maxfd = -1;
    long long nextTimerId = 0;
    std::vector<FileEvent> events = std::vector<FileEvent>(kLoopSetSize);
    std::vector<FiredEvent> fired;
    std::list<TimeEvent> timers;  // newest first
    bool stop = false;
    BeforeSleepProc beforeSleep = nullptr;
    fd_set readSet{};
    fd_set writeSet{};
};

aeEventLoop* loopCreate();
void loopFree(aeEventLoop* loop);
int loopAddFileEvent(aeEventLoop* loop, int fd, int mask, FileProc proc, void* clientData);
void loopDeleteFileEvent(aeEventLoop* loop, int fd, int mask);
long long loopAddTimer(aeEventLoop* loop, long long delayMs, TimeProc proc, void* clientData, FinalizerProc finalizer);
int loopDeleteTimer(aeEventLoop* loop, long long id);
int loopPoll(aeEventLoop* loop);
int loopProcessEvents(aeEventLoop* loop, int flags);
int loopRunTimers(aeEventLoop* loop);
void loopRun(aeEventLoop* loop);
void loopSetBeforeSleep(aeEventLoop* loop, BeforeSleepProc proc);
// The network core's clock in milliseconds (tests step it).
int64_t loopNow();

#endif
