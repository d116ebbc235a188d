#ifndef VELKOR_TASKMANAGE_NETTHREAD_H
#define VELKOR_TASKMANAGE_NETTHREAD_H

// The host-name resolver of the sign-in sequence: one detached thread per
// attempt turns the chosen server's host name into an IPv4 address, so that
// a slow name service never stops the main loop. Its answer reaches the main
// thread through GameInfo's resolver results: address and port (on
// success), the lookup's return code, and last the finished flag.

#include <pthread.h>

#include <string>

// The resolver thread of the sign-in task.
class CNetThread {
public:
    CNetThread() = default;
    pthread_t handle{};
};

// Starts the lookup of `host` for `port`; false when the thread cannot be
// started (the finished flag is then never raised).
bool startResolveThread(CNetThread& thread, const std::string& host, int port);

struct ResolveRequest {
    std::string host;
    int port = 0;
};
// The thread body: one lookup, then the request is deleted. Returns null.
void* resolveServerThread(void* request);

#endif
