/*
 * Runs one TCP client connection on a detached network thread that drives the select event loop.
 * Other threads never touch sockets: connectToSrv, sendToSrv and closeSocket queue commands under
 * the engine mutex, and the thread's before-sleep hook takes a few per pass and runs them.
 * Received bytes are cut into frames, each led by a big-endian 16-bit length that counts itself,
 * and every frame goes to the onRecv callback; all callbacks run on the network thread. A
 * repeating timer fails a connect still pending after kConnectLimitSec seconds. initEngine must
 * run first; until then the entry points return -1.
 */
#include "tcpengine/network/tcpengine.h"

#include "tcpengine/network/EventLoop.h"
#include "tcpengine/network/SocketOps.h"
#include "tcpengine/util/log.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int kMaxFrame = 65535;
constexpr uint32_t kChannelBuffer = 655352;
constexpr uint32_t kChannelBufferUsable = 655350;
constexpr int kCommandsPerTurn = 5;
constexpr int kCronPeriodMs = 500;
constexpr int kCronCheckEvery = 4;
constexpr int64_t kConnectLimitSec = 8;

enum class CommandKind { Connect = 1, Send = 2, Close = 3 };

// A queued request; only the fields of its kind are filled in, and a Send carries its own copy of
// the bytes.
struct Command {
    CommandKind kind;
    char host[20] = {};
    int port = 0;
    c2sOnConnect onConnect = nullptr;
    c2sOnRecv onRecv = nullptr;
    c2sOnClose onClose = nullptr;
    c2sOnError onError = nullptr;
    int fd = 0;
    std::vector<char> data;
};

// One connection: the callbacks given to connectToSrv, plus send and receive buffers whose used
// bytes always start at index 0.
struct c2sCHANNEL {
    int fd = 0;
    // Set only once the connect completes; sends and reads before that fail the channel.
    int connected = 0;
    c2sOnConnect onConnect = nullptr;
    c2sOnRecv onRecv = nullptr;
    c2sOnClose onClose = nullptr;
    c2sOnError onError = nullptr;
    std::vector<char> sendBuf = std::vector<char>(kChannelBuffer);
    uint32_t sendFill = 0;
    std::vector<char> recvBuf = std::vector<char>(kChannelBuffer);
    uint32_t recvFill = 0;
    char host[18] = {};
    int port = 0;
    // Seconds on the loop clock when the connect began, used by the timeout check.
    uint32_t connectStart = 0;
};

// One per process, never destroyed: the thread runs until the process ends.
struct Engine {
    aeEventLoop* loop = nullptr;
    std::mutex mutex;  // guards the command list only
    std::deque<Command> commands;
    std::list<std::unique_ptr<c2sCHANNEL>> channels;  // at most one
    std::list<c2sCHANNEL*> connecting;                // channels of `channels` still connecting
    std::atomic<bool> started{false};
    std::atomic<long long> cronCalls{0};
    std::atomic<long long> turns{0};
    std::atomic<int> closesQueued{0};  // close commands queued and not yet run
    std::thread::id thread;
    // Each read lands here first, at most kMaxFrame bytes, before it is appended to the channel's
    // buffer.
    std::vector<char> readBuf = std::vector<char>(kMaxFrame);
};

Engine* s_engine = nullptr;
std::mutex s_initLock;

uint32_t nowSec() { return static_cast<uint32_t>(loopNow() / 1000); }

c2sCHANNEL* findChannel(int fd) {
    auto it = std::find_if(s_engine->channels.begin(), s_engine->channels.end(),
                           [fd](const auto& c) { return c->fd == fd; });
    return it == s_engine->channels.end() ? nullptr : it->get();
}

void freeChannel(c2sCHANNEL* chl) {
    if (chl->fd <= 0) return;
    loopDeleteFileEvent(s_engine->loop, chl->fd, LOOP_READABLE | LOOP_WRITABLE);
    close(chl->fd);
}

void enqueue(Command&& cmd) {
    std::lock_guard<std::mutex> lock(s_engine->mutex);
    s_engine->commands.push_back(std::move(cmd));
}

// Network thread: closes every channel (there is at most one); no callback
// runs. A descriptor of 0 closes the channel still connecting, which has told
// nobody its descriptor yet. Only channels are closed: a descriptor number
// that is no channel's any more may by now belong to another part of the
// process, whose file it must not close.
void closeOnNetworkThread(int fd) {
    if (s_engine->channels.empty()) {
        if (fd <= 0) LOGE("closeSocket fd <= 0");
        else LOGE("closeSocket fd = %d is no connection", fd);
    }
    for (const auto& chl : s_engine->channels) freeChannel(chl.get());
    s_engine->channels.clear();
    s_engine->connecting.clear();
}

void fail(c2sCHANNEL* chl, int code) {
    // The descriptor is read first because closing destroys the channel, so callers must return
    // without touching it again. The error callback runs before the close, while the descriptor is
    // still open.
    const int fd = chl->fd;
    chl->onError(fd, code);
    closeOnNetworkThread(fd);
}

void onSend(aeEventLoop* loop, int fd, void* clientData, int) {
    auto* chl = static_cast<c2sCHANNEL*>(clientData);
    uint32_t sent = 0;
    // Writes until the buffer empties or the socket stops taking bytes; a write of 0 also ends the
    // attempt.
    while (sent < chl->sendFill) {
        const ssize_t n = write(fd, chl->sendBuf.data() + sent, chl->sendFill - sent);
        if (n > 0) {
            sent += static_cast<uint32_t>(n);
            continue;
        }
        if (n < 0) {
            LOGE("Error writing to client: %s", std::strerror(errno));
            // Would-block or interrupted keeps the bytes for the next writable event.
            if (errno != EAGAIN && errno != EINTR) {
                fail(chl, kErrWrite);
                return;
            }
        }
        break;
    }
    // The unsent bytes always stay at the start of the buffer.
    std::memmove(chl->sendBuf.data(), chl->sendBuf.data() + sent, chl->sendFill - sent);
    chl->sendFill -= sent;
    // Writable interest is dropped once the buffer is empty; otherwise select would report a
    // socket with room to write on every pass.
    if (chl->sendFill == 0) loopDeleteFileEvent(loop, fd, LOOP_WRITABLE);
}

// Cuts the receive buffer into frames; 0, or -1 on a bad frame or a callback
// error. A partial frame is kept at the start of the buffer.
int processPacket(c2sCHANNEL* chl) {
    uint32_t pos = 0;
    int result = 0;
    // At least three bytes are needed before a length is read. E.g. 7 buffered bytes starting 0x00
    // 0x06 hand one 6-byte frame, header included, to onRecv. The last byte then waits at the
    // start of the buffer with recvFill 1.
    while (chl->recvFill - pos > 2) {
        const auto* p = reinterpret_cast<const uint8_t*>(chl->recvBuf.data() + pos);
        const uint32_t len = (uint32_t(p[0]) << 8) | p[1];
        // A frame shorter than its own length field cannot be stepped over.
        if (len < 2) {
            LOGE("get packagelen error");
            result = -1;
            break;
        }
        if (chl->recvFill - pos < len) break;
        if (chl->onRecv(chl->fd, chl->recvBuf.data() + pos, static_cast<int>(len)) != 0) {
            LOGE("on recv error");
            result = -1;
            break;
        }
        pos += len;
    }
    std::memmove(chl->recvBuf.data(), chl->recvBuf.data() + pos, chl->recvFill - pos);
    chl->recvFill -= pos;
    return result;
}

void onRecv(aeEventLoop*, int fd, void* clientData, int) {
    auto* chl = static_cast<c2sCHANNEL*>(clientData);
    if (!chl->connected) {
        fail(chl, kErrNotConnected);
        return;
    }
    // One read per readiness event; data still pending makes select report the socket again on the
    // next pass.
    const ssize_t n = read(fd, s_engine->readBuf.data(), s_engine->readBuf.size());
    if (n < 0) {
        // Would block or interrupted: nothing was lost; the next readiness retries.
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return;
        fail(chl, kErrRead);
        return;
    }
    // Zero bytes means the peer closed, so onClose runs instead of onError.
    if (n == 0) {
        LOGE("normal close fd = %d\n", fd);
        chl->onClose(fd);
        closeOnNetworkThread(fd);
        return;
    }
    // The check comes before the copy, so the buffer never grows past its usable size.
    if (chl->recvFill + n > kChannelBufferUsable) {
        fail(chl, kErrRecvFull);
        return;
    }
    std::memcpy(chl->recvBuf.data() + chl->recvFill, s_engine->readBuf.data(), static_cast<size_t>(n));
    chl->recvFill += static_cast<uint32_t>(n);
    if (processPacket(chl) == -1) fail(chl, kErrBadFrame);
}

void onConnect(aeEventLoop* loop, c2sCHANNEL* chl) {
    // Read interest is registered before the channel counts as connected and before onConnect
    // runs, so the callback may send at once.
    if (loopAddFileEvent(loop, chl->fd, LOOP_READABLE, onRecv, chl) != 0) {
        fail(chl, kErrRegisterRead);
        return;
    }
    chl->connected = 1;
    chl->onConnect(chl->fd);
    LOGD("chl connected fd = %d addr = %s port = %d", chl->fd, chl->host, chl->port);
}

void onConnecting(aeEventLoop* loop, int fd, void* clientData, int) {
    auto* chl = static_cast<c2sCHANNEL*>(clientData);
    LOGD("onConnecting connectting fd = %d\n", fd);
    // Both interests and the connecting entry go first, so this runs once per connect and the
    // timeout check no longer sees the channel.
    loopDeleteFileEvent(loop, fd, LOOP_READABLE | LOOP_WRITABLE);
    s_engine->connecting.remove(chl);
    int err = 0;
    socklen_t errLen = sizeof err;
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &errLen) == 0 && err == 0) {
        onConnect(loop, chl);
        return;
    }
    // If getsockopt itself failed, err is still 0 and errno gives the cause.
    if (err == 0) err = errno;
    LOGE("errno = %d    strerrno = %s\n", err, std::strerror(err));
    fail(chl, kErrConnect);
}

void connectCommand(Command& cmd) {
    // A connect replaces any existing channel and closes it without callbacks.
    if (!s_engine->channels.empty()) {
        LOGE("c2schannels has been connected size = %d", static_cast<int>(s_engine->channels.size()));
        closeOnNetworkThread(s_engine->channels.front()->fd);
    }
    char err[kNetErrorLength] = {};
    const int fd = tcpNonBlockConnect(err, cmd.host, cmd.port);
    if (fd == -1) {
        LOGE("connecting error err = %s\n", err);
        // No descriptor exists yet, so the error callback gets -1.
        cmd.onError(-1, kErrConnect);
        return;
    }
    auto chl = std::make_unique<c2sCHANNEL>();
    chl->fd = fd;
    chl->onConnect = cmd.onConnect;
    chl->onRecv = cmd.onRecv;
    chl->onClose = cmd.onClose;
    chl->onError = cmd.onError;
    std::snprintf(chl->host, sizeof chl->host, "%s", cmd.host);
    chl->port = cmd.port;
    chl->connectStart = nowSec();
    LOGD("dealInPKG start connectting fd = %d\n", fd);
    c2sCHANNEL* raw = chl.get();
    // The channel joins the list before registration, so fail can find it and close it.
    s_engine->channels.push_back(std::move(chl));
    // A descriptor the loop cannot watch would never finish connecting.
    if (loopAddFileEvent(s_engine->loop, fd, LOOP_READABLE | LOOP_WRITABLE, onConnecting, raw) != 0) {
        fail(raw, kErrConnect);
        return;
    }
    s_engine->connecting.push_back(raw);
    LOGD("dealInPKG connecttimeouts lens = %d\n", static_cast<int>(s_engine->connecting.size()));
}

void sendCommand(const Command& cmd) {
    // A descriptor that matches no channel drops the data with only a log line, e.g. a send for a
    // connection already closed.
    c2sCHANNEL* chl = findChannel(cmd.fd);
    if (!chl) {
        LOGE("channel not found fd = %d\n", cmd.fd);
        return;
    }
    LOG_ASSERT(chl->fd == cmd.fd);
    if (!chl->connected) {
        fail(chl, kErrNotConnected);
        return;
    }
    const auto len = static_cast<uint32_t>(cmd.data.size());
    // A send that would overflow the buffer fails the whole connection instead of waiting for
    // room.
    if (chl->sendFill + len > kChannelBufferUsable) {
        fail(chl, kErrSendFull);
        return;
    }
    std::memcpy(chl->sendBuf.data() + chl->sendFill, cmd.data.data(), len);
    chl->sendFill += len;
    // Adding writable leaves the read handler in place; onSend drains the buffer on the next
    // writable event.
    loopAddFileEvent(s_engine->loop, chl->fd, LOOP_WRITABLE, onSend, chl);
}

void dealInPKG(Command& cmd) {
    switch (cmd.kind) {
        case CommandKind::Connect: connectCommand(cmd); break;
        case CommandKind::Send: sendCommand(cmd); break;
        case CommandKind::Close:
            closeOnNetworkThread(cmd.fd);
            // Matches the increment in closeSocket, so closeQueued turns false once the last
            // queued close has run.
            --s_engine->closesQueued;
            break;
    }
}

// Takes at most five commands under the lock and runs them after releasing
// it, so that no callback ever runs while the main thread may wait for it.
void beforeSleep(aeEventLoop*) {
    // Counts passes of the loop, one per call; engineTurns reads it.
    ++s_engine->turns;
    std::vector<Command> batch;
    {
        std::lock_guard<std::mutex> lock(s_engine->mutex);
        while (!s_engine->commands.empty() && batch.size() < kCommandsPerTurn) {
            batch.push_back(std::move(s_engine->commands.front()));
            s_engine->commands.pop_front();
        }
    }
    for (size_t i = 0; i < batch.size(); ++i) {
        dealInPKG(batch[i]);
        if (batch[i].kind != CommandKind::Connect) continue;
        // Every send queued so far was meant for the connection this connect
        // replaced: the new one has not reported its descriptor yet. Left
        // queued, such a send could reach the new connection when the kernel
        // hands it the old descriptor number, and fail it before it stands.
        auto isSend = [](const Command& c) { return c.kind == CommandKind::Send; };
        const auto stale = std::count_if(batch.begin() + static_cast<long>(i) + 1, batch.end(), isSend);
        batch.erase(std::remove_if(batch.begin() + static_cast<long>(i) + 1, batch.end(), isSend), batch.end());
        long queued = 0;
        {
            std::lock_guard<std::mutex> lock(s_engine->mutex);
            // Sends still waiting in the queue are removed too, under the lock, because they also
            // predate this connect.
            queued = std::erase_if(s_engine->commands, isSend);
        }
        if (stale + queued > 0) LOGE("dropped %d sends of a replaced connection", static_cast<int>(stale + queued));
    }
}

int cronLoop(aeEventLoop*, long long, void*) {
    // fetch_add returns the old count, so the first call (0) checks and then every fourth one;
    // with a 500 ms period that is a check about every 2 s.
    const long long call = s_engine->cronCalls.fetch_add(1);
    if (call % kCronCheckEvery != 0) return kCronPeriodMs;
    const uint32_t now = nowSec();
    for (c2sCHANNEL* chl : s_engine->connecting) {
        // E.g. a connect begun at second 100 fails at the first check made at second 109 or later.
        if (static_cast<int64_t>(now) - chl->connectStart > kConnectLimitSec) {
            LOGD("now = %ld regSec = %d\u3000connected timeout\n", static_cast<long>(now), static_cast<int>(chl->connectStart));
            fail(chl, kErrConnect);
            // fail clears the connecting list, so the loop has to stop here; there is at most one
            // channel anyway.
            break;
        }
    }
    return kCronPeriodMs;
}

void runEngine() {
    // Runs on the network thread: the cron timer and the before-sleep hook are installed before
    // the loop starts, and the loop never returns.
    loopAddTimer(s_engine->loop, kCronPeriodMs, cronLoop, nullptr, nullptr);
    loopSetBeforeSleep(s_engine->loop, beforeSleep);
    loopRun(s_engine->loop);
}

}  // namespace

int initEngine() {
    std::lock_guard<std::mutex> lock(s_initLock);
    // A second call finds the engine and returns 0 without starting another thread.
    if (s_engine) return 0;
    auto* engine = new Engine();
    engine->loop = loopCreate();
    // s_engine is set before the thread starts, because runEngine reads it at once.
    s_engine = engine;
    try {
        std::thread thread(runEngine);
        // The id is kept so that closeSocket can tell calls made from inside callbacks.
        engine->thread = thread.get_id();
        thread.detach();
    } catch (const std::system_error&) {
        // If the thread cannot be created, the engine is undone so that a later call can try
        // again.
        loopFree(engine->loop);
        delete engine;
        s_engine = nullptr;
        return -1;
    }
    engine->cronCalls = 0;
    engine->started = true;
    LOGD("tcpEngine init\n");
    return 0;
}

int startEngine() {
    if (!s_engine) return -1;
    // Only resets the cron counter and the started flag; the thread has been running since
    // initEngine.
    s_engine->cronCalls = 0;
    s_engine->started = true;
    LOGD("tcpEngine start\n");
    return 0;
}

int connectToSrv(const char* host, int port, c2sOnConnect onConnect, c2sOnRecv onRecv, c2sOnClose onClose,
                 c2sOnError onError) {
    // Only queues the request; success or failure arrives later through onConnect or onError on
    // the network thread.
    if (!s_engine || !s_engine->started) return -1;
    LOGD("connectToSrv host = %s port = %d", host, port);
    Command cmd{CommandKind::Connect};
    // The host is copied into a 20-byte field, and snprintf cuts longer text.
    std::snprintf(cmd.host, sizeof cmd.host, "%s", host);
    cmd.port = port;
    cmd.onConnect = onConnect;
    cmd.onRecv = onRecv;
    cmd.onClose = onClose;
    cmd.onError = onError;
    enqueue(std::move(cmd));
    return 0;
}

int sendToSrv(int fd, const char* data, int len) {
    // Lengths from 1 to kMaxFrame are accepted; the bytes are copied now, so the caller may reuse
    // its buffer on return.
    if (len < 1 || len > kMaxFrame || !s_engine || !s_engine->started) return -1;
    Command cmd{CommandKind::Send};
    cmd.fd = fd;
    cmd.data.assign(data, data + len);
    enqueue(std::move(cmd));
    return 0;
}

void closeSocket(int fd) {
    if (!s_engine) return;
    // Called from a callback on the network thread, the close runs at once; queued, it would wait
    // behind the current pass.
    if (std::this_thread::get_id() == s_engine->thread) {
        closeOnNetworkThread(fd);
        return;
    }
    Command cmd{CommandKind::Close};
    cmd.fd = fd;
    // The counter rises under the same lock as the push, so closeQueued is true as soon as the
    // command is visible.
    std::lock_guard<std::mutex> lock(s_engine->mutex);
    ++s_engine->closesQueued;
    s_engine->commands.push_back(std::move(cmd));
}

bool closeQueued() { return s_engine && s_engine->closesQueued.load() > 0; }

long long engineTurns() { return s_engine ? s_engine->turns.load() : 0; }

size_t queuedCommands() {
    if (!s_engine) return 0;
    std::lock_guard<std::mutex> lock(s_engine->mutex);
    return s_engine->commands.size();
}

void dropWaitingCommands() {
    if (!s_engine) return;
    std::lock_guard<std::mutex> lock(s_engine->mutex);
    // Close commands are kept, so queued closes still run and closesQueued keeps matching them.
    std::erase_if(s_engine->commands, [](const Command& c) { return c.kind != CommandKind::Close; });
}
