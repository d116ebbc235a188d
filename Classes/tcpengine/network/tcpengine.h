#ifndef VELKOR_TCPENGINE_NETWORK_TCPENGINE_H
#define VELKOR_TCPENGINE_NETWORK_TCPENGINE_H

// The network engine: one TCP connection to the game server, run by a
// thread of its own. The main thread only queues commands (connect, send,
// close); the network thread runs them, at most five per turn, connects
// without blocking, writes queued bytes, reads what arrives and cuts it into
// frames by their u16 big-endian length (counting itself). Everything is
// reported through the four callbacks given with the connect command, always
// on the network thread and never while the engine's command lock is held.
//
// Limits: frames and sends of 1 to 65,535 bytes; a send buffer and a receive
// buffer of 655,350 usable bytes per connection; a connect that has not
// completed 8 whole seconds after it began is given up (checked every fourth
// 500 ms timer call, so 9 to about 11 s after the command).

#include <cstddef>

// Engine error codes, reported through c2sOnError.
enum EngineError {
    kErrConnect = 1000,       // connect failed or timed out
    kErrRegisterRead = 1001,  // read handler registration refused
    kErrNotConnected = 1002,  // not connected yet
    kErrSendFull = 1003,      // send buffer full
    kErrWrite = 1004,         // write error
    kErrRecvFull = 1005,      // receive buffer full
    kErrRead = 1006,          // read error
    kErrReadAgain = 1007,     // kept for the code table; a would-block read is retried, not reported
    kErrBadFrame = 1008,      // frame length 0 or 1, or the frame callback reported an error
};

using c2sOnConnect = void (*)(int fd);
// One whole frame, valid only during the call; non-zero is an error (1008).
using c2sOnRecv = int (*)(int fd, const char* frame, int len);
using c2sOnClose = void (*)(int fd);
using c2sOnError = void (*)(int fd, int code);

// Creates the loop and the lists and starts the network thread (never
// joined). 0, or -1 when the thread cannot be started. Once per process;
// later calls do nothing and return 0.
int initEngine();
// Resets the connect time-out count and accepts commands again.
int startEngine();
// 0 when queued, -1 when the engine is not started.
int connectToSrv(const char* host, int port, c2sOnConnect onConnect, c2sOnRecv onRecv, c2sOnClose onClose,
                 c2sOnError onError);
// Copies the bytes at once; -1 unless 1 <= len <= 65,535 and started.
int sendToSrv(int fd, const char* data, int len);
// On the network thread closes at once (every channel; no callback runs);
// from any other thread queues a close command.
void closeSocket(int fd);
// Whether a close command is queued and has not run yet. Every channel that
// exists meanwhile will be closed by it, so a callback that runs then speaks
// for a connection its owner has already let go.
bool closeQueued();

// How many turns the network thread has begun. Once it has grown by two
// since a command was queued, that command and the events and timers then
// due have been handled (tests wait on it instead of sleeping).
long long engineTurns();
// How many commands wait for the network thread to take them.
size_t queuedCommands();
// Forgets the connects and sends still waiting; closes stay queued. Between
// tests: what one test asked of the network must not connect, fail and report
// during the next.
void dropWaitingCommands();

#endif
