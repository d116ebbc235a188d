#ifndef VELKOR_TASKMANAGE_NETTHREAD_H
#define VELKOR_TASKMANAGE_NETTHREAD_H

// The host-name resolver of the sign-in sequence: one detached thread per
// attempt turns the chosen server's host name into an IPv4 address, so that
// a slow name service never stops the main loop. Its answer reaches the main
// thread through GameInfo's resolver results: address and port (on
// success), the lookup's return code, and last the finished flag.

#include <pthread.h>

// The resolver thread of the sign-in task.
class CNetThread {
public:
    CNetThread() = default;
    pthread_t handle{};
};

// Main thread: starts the lookup of the chosen server of the store (a copy
// the thread owns); false when the thread cannot be started (the finished
// flag is then never raised).
bool startResolveThread(CNetThread& thread);

// The thread body: one lookup of a heap CServerInfo, which it deletes.
void* resolveServerThread(void* server);

#endif
