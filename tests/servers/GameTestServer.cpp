/*
 * Plays the server end of the game's TCP protocol on a loopback port the system picks, serving one
 * client connection at a time. A background thread started by the constructor polls a wake pipe,
 * the listening socket and the current connection, cuts the bytes it reads into length-prefixed
 * frames, records each as a Request and, when an Answers object is set, answers it in order. The
 * first frame of each connection is read as a plain handshake; once a reply to it carries no
 * error, later frames are deciphered with the session key. Test threads share state with that
 * thread under m_lock and wait on m_changed, while m_writeLock keeps socket writes from
 * interleaving.
 */
#include "servers/GameTestServer.h"

#include "tcpengine/PacketCipher.h"
#include "tcpengine/ProtocolStream.h"
#include "support/Bytes.h"

#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <linux/sockios.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <cstring>
#include <stdexcept>

namespace {

// Writes v's low 16 bits big-endian into two bytes that must already exist: 0x1234 gives 0x12 then
// 0x34.
void putU16(std::vector<char>& out, size_t at, uint32_t v) {
    out[at] = static_cast<char>(v >> 8);
    out[at + 1] = static_cast<char>(v);
}

// The plain reply body: command, sequence 0, result, fields.
std::vector<char> plainBody(int16_t command, int16_t result, const std::vector<char>& fields) {
    // The vector starts zeroed, so bytes 2 to 5 hold the sequence 0 without a write; four field
    // bytes make a 12-byte body.
    std::vector<char> body(8 + fields.size());
    putU16(body, 0, static_cast<uint16_t>(command));
    putU16(body, 6, static_cast<uint16_t>(result));
    std::copy(fields.begin(), fields.end(), body.begin() + 8);
    return body;
}

}  // namespace

GameTestServer::GameTestServer(std::string sessionKey, int receiveBuffer) : m_key(std::move(sessionKey)) {
    m_listenFd = socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // Set on the listening socket before listen, so connections accepted from it take that buffer
    // size.
    if (receiveBuffer > 0) setsockopt(m_listenFd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(m_listenFd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 || listen(m_listenFd, 8) != 0) {
        throw std::runtime_error("test server cannot listen");
    }
    socklen_t len = sizeof sa;
    // Port 0 was bound, so the system's choice is read back here.
    getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&sa), &len);
    m_port = ntohs(sa.sin_port);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("test server cannot make its wake pipe");
    m_wakeRead = pipeFds[0];
    m_wakeWrite = pipeFds[1];
    m_thread = std::thread([this] { run(); });
}

GameTestServer::~GameTestServer() {
    // The 's' byte makes run return; descriptors are closed only after the join, so the thread
    // never polls a closed one.
    const char stop = 's';
    (void)!write(m_wakeWrite, &stop, 1);
    m_thread.join();
    if (m_connFd >= 0) close(m_connFd);
    close(m_listenFd);
    close(m_wakeRead);
    close(m_wakeWrite);
}

void GameTestServer::failHandshake(int16_t errorId) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_handshakeError = errorId;
}

void GameTestServer::setHandshakeFields(std::vector<char> fields) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_handshakeFields = std::move(fields);
}

void GameTestServer::setSilent(bool silent) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_silent = silent;
}

// Answers the handshake on demand after a silent server let it go unanswered; m_keyed changes
// under the same lock as the reply is built, so the next frame is read in the mode that reply
// announced.
void GameTestServer::answerHandshake() {
    std::vector<char> reply;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        reply = handshakeReply();
        m_keyed = m_handshakeError == 0;
    }
    send(reply);
}

void GameTestServer::setEcho(bool echo) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_echo = echo;
}

void GameTestServer::setAnswers(Answers* answers) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_answers = answers;
}

void GameTestServer::pauseReading(bool paused) {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_paused = paused;
    }
    // run reads m_paused only at the top of its loop, so this byte wakes it to rebuild the poll
    // set.
    const char wake = 'w';
    (void)!write(m_wakeWrite, &wake, 1);
}

bool GameTestServer::waitForRequests(size_t count, std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(m_lock);
    // accept never clears m_requests, so count is a total across all connections.
    return m_changed.wait_for(lock, limit, [&] { return m_requests.size() >= count; });
}

bool GameTestServer::waitForConnections(int count, std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(m_lock);
    return m_changed.wait_for(lock, limit, [&] { return m_connections >= count; });
}

std::vector<GameTestServer::Request> GameTestServer::requests() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_requests;
}

int GameTestServer::connections() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_connections;
}

std::vector<char> GameTestServer::frameT(int16_t command, int16_t result, const std::vector<char>& fields) const {
    std::vector<char> plain(3);
    const auto body = plainBody(command, result, fields);
    appendBytes(plain, body);
    // The length counts the three header bytes and the body: a 12-byte body makes 15. Byte 2 stays
    // zero in the plaintext.
    putU16(plain, 0, static_cast<uint32_t>(plain.size()));
    CipherKey key;
    cipherKey(key);
    // Sized to the largest value the two-byte length can hold; a frame that would not fit throws.
    std::vector<char> out(65535);
    uint32_t len = static_cast<uint32_t>(out.size());
    if (!encryptPacket(plain.data(), static_cast<uint32_t>(plain.size()), out.data(), len, key, kCipherModeT)) {
        throw std::runtime_error("reply too large");
    }
    out.resize(len);
    return out;
}

std::vector<char> GameTestServer::frameC(int16_t command, int16_t result, const std::vector<char>& fields) const {
    const auto body = plainBody(command, result, fields);
    std::vector<char> payload(compressBound(body.size()));
    uLongf n = payload.size();
    compress(reinterpret_cast<Bytef*>(payload.data()), &n, reinterpret_cast<const Bytef*>(body.data()), body.size());
    payload.resize(n);
    return frameRaw(kFrameModeC, payload);
}

// A 10-byte payload makes a 13-byte frame beginning 0x00, 0x0D, then the mode byte.
std::vector<char> GameTestServer::frameRaw(char mode, const std::vector<char>& payload) {
    std::vector<char> f(3);
    f[2] = mode;
    appendBytes(f, payload);
    putU16(f, 0, static_cast<uint32_t>(f.size()));
    return f;
}

std::vector<char> GameTestServer::handshakeReply() const {
    std::vector<char> buf(1024);
    ac::BinaryWriteStream w(buf.data(), static_cast<uint32_t>(buf.size()));
    w.WriteInt16(10194);
    w.WriteInt32(0);
    // A failure sends -1 and the error id with no key, and m_keyed then stays false on that
    // connection.
    if (m_handshakeError != 0) {
        w.WriteInt16(static_cast<uint16_t>(-1));
        w.WriteInt16(static_cast<uint16_t>(m_handshakeError));
    } else {
        w.WriteInt16(0);
        w.WriteCString(m_key.data(), static_cast<uint32_t>(m_key.size()));
    }
    w.Flush();
    buf.resize(w.GetSize());
    // Extra login fields are appended only on success, and the first two bytes are then rewritten
    // with the new total length.
    if (m_handshakeError == 0 && !m_handshakeFields.empty()) {
        appendBytes(buf, m_handshakeFields);
        buf[0] = static_cast<char>(buf.size() >> 8);
        buf[1] = static_cast<char>(buf.size());
    }
    return buf;
}

void GameTestServer::writeAll(int fd, const std::vector<char>& bytes) {
    std::lock_guard<std::mutex> lock(m_writeLock);
    size_t done = 0;
    while (done < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of SIGPIPE; on
        // an error or a zero the remaining bytes are dropped silently.
        const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

void GameTestServer::send(const std::vector<char>& bytes) {
    int fd;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // The descriptor is read under m_lock but written outside it, so a slow send does not hold
        // that lock; with no connection the bytes are dropped.
        fd = m_connFd;
    }
    if (fd >= 0) writeAll(fd, bytes);
}

void GameTestServer::sendSplit(const std::vector<char>& bytes, size_t cut, const std::function<void()>& between) {
    // cut must not exceed bytes.size(); between runs after the first part is sent and before the
    // rest.
    send(std::vector<char>(bytes.begin(), bytes.begin() + static_cast<long>(cut)));
    between();
    send(std::vector<char>(bytes.begin() + static_cast<long>(cut), bytes.end()));
}

int GameTestServer::unreadBytes() {
    std::lock_guard<std::mutex> lock(m_lock);
    int n = 0;
    // FIONREAD counts bytes the kernel holds that the server has not read yet, which grows while
    // reading is paused; 0 without a connection.
    if (m_connFd < 0 || ioctl(m_connFd, FIONREAD, &n) != 0) return 0;
    return n;
}

bool GameTestServer::waitDelivered(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int unacked = 0;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            // SIOCOUTQ counts sent bytes the peer has not acknowledged; this checks every
            // millisecond until that is zero or the limit passes, and reports false once the
            // connection is gone.
            if (m_connFd < 0 || ioctl(m_connFd, SIOCOUTQ, &unacked) != 0) return false;
        }
        if (unacked == 0) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool GameTestServer::waitDisconnected(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(m_lock);
    return m_changed.wait_for(lock, limit, [&] { return m_connFd < 0; });
}

void GameTestServer::cipherKey(uint32_t words[4]) const {
    char keyText[16] = {};
    // The key is cut or zero-padded to 16 bytes: "abc" becomes a, b, c and thirteen zero bytes.
    std::memcpy(keyText, m_key.data(), std::min<size_t>(16, m_key.size()));
    cipherKeyFromText(keyText, words);
}

void GameTestServer::closeConnection() {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_connFd < 0) return;
    // Only shuts the socket down; run then reads end of stream, closes it, sets m_connFd to -1 and
    // wakes waitDisconnected.
    shutdown(m_connFd, SHUT_RDWR);
}

void GameTestServer::onFrame(const std::vector<char>& frame) {
    std::vector<char> reply;
    int fd;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        fd = m_connFd;
        Request request;
        if (!m_keyed) {
            // The first frame of a connection is the plain handshake.
            request.command = static_cast<int16_t>((static_cast<uint8_t>(frame[2]) << 8) | static_cast<uint8_t>(frame[3]));
            request.fields.assign(frame.begin() + 8, frame.end());
            // Answers run while m_lock is held, so they must not call methods here that take it;
            // handshake writes the error and extra fields straight into this server's members.
            if (m_answers) m_answers->handshake(request, m_handshakeError, m_handshakeFields);
            // While silent nothing is sent and m_keyed stays false, so the next frame is again
            // taken as a handshake unless answerHandshake runs first.
            if (!m_silent) {
                reply = handshakeReply();
                m_keyed = m_handshakeError == 0;
                if (m_answers && m_keyed) appendReplies(reply, m_answers->afterHandshake(request));
            }
        } else {
            CipherKey key;
            cipherKey(key);
            std::vector<char> plain(65535);
            uint32_t len = static_cast<uint32_t>(plain.size());
            request.enciphered = true;
            // A frame not in mode T, or one that fails to decipher, is still recorded and passed
            // to the answers, with command and fields as a default-constructed Request holds them.
            if (frame[2] == kFrameModeT &&
                decryptPacket(frame.data(), static_cast<uint32_t>(frame.size()), plain.data(), len, key, kCipherModeT)) {
                // In the deciphered request the command sits at bytes 3 and 4 and the fields start
                // at byte 9.
                request.command = static_cast<int16_t>((static_cast<uint8_t>(plain[3]) << 8) | static_cast<uint8_t>(plain[4]));
                request.fields.assign(plain.begin() + 9, plain.begin() + len);
            }
            if (m_echo && !m_silent) reply = frameT(request.command, 0);
            if (m_answers && !m_silent) appendReplies(reply, m_answers->answer(request));
        }
        m_requests.push_back(std::move(request));
    }
    m_changed.notify_all();
    // The write happens after the lock is released and the waiters are woken, on the descriptor
    // taken when the frame was handled.
    if (!reply.empty()) writeAll(fd, reply);
}

void GameTestServer::appendReplies(std::vector<char>& out, const std::vector<Reply>& replies) const {
    for (const Reply& r : replies) {
        const std::vector<char> frame = frameT(r.command, r.result, r.fields);
        out.insert(out.end(), frame.begin(), frame.end());
    }
}

void GameTestServer::onBytes(const char* data, size_t n) {
    m_inbox.insert(m_inbox.end(), data, data + n);
    size_t pos = 0;
    while (m_inbox.size() - pos >= 2) {
        // An inbox of 00 05 a b c 00 yields one 5-byte frame and keeps the lone 00 for the next
        // read.
        const size_t len = (static_cast<uint8_t>(m_inbox[pos]) << 8) | static_cast<uint8_t>(m_inbox[pos + 1]);
        // A declared length under 3 ends the loop and leaves those bytes in m_inbox.
        if (len < 3 || m_inbox.size() - pos < len) break;
        onFrame(std::vector<char>(m_inbox.begin() + static_cast<long>(pos), m_inbox.begin() + static_cast<long>(pos + len)));
        pos += len;
    }
    m_inbox.erase(m_inbox.begin(), m_inbox.begin() + static_cast<long>(pos));
}

void GameTestServer::run() {
    for (;;) {
        int conn;
        bool paused;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            conn = m_connFd;
            paused = m_paused;
        }
        pollfd fds[3] = {{m_wakeRead, POLLIN, 0}, {m_listenFd, POLLIN, 0}, {conn, POLLIN, 0}};
        // While paused the connection is left out of the poll, so its bytes wait unread in the
        // kernel.
        if (poll(fds, conn >= 0 && !paused ? 3 : 2, -1) < 0) continue;
        if (fds[0].revents) {
            char why = 0;
            // Any byte other than 's', such as the 'w' from pauseReading, only restarts the loop
            // so the poll set is rebuilt.
            if (read(m_wakeRead, &why, 1) != 1 || why == 's') return;
            continue;
        }
        if (fds[1].revents & POLLIN) {
            const int fd = accept(m_listenFd, nullptr, nullptr);
            if (fd >= 0) {
                const int on = 1;
                setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
                {
                    std::lock_guard<std::mutex> lock(m_lock);
                    // A new client replaces the old one, which is closed here; each connection
                    // starts unkeyed with an empty inbox.
                    if (m_connFd >= 0) close(m_connFd);
                    m_connFd = fd;
                    m_keyed = false;
                    ++m_connections;
                }
                m_inbox.clear();
                m_changed.notify_all();
            }
            continue;
        }
        if (conn >= 0 && fds[2].revents) {
            char buf[65536];
            const ssize_t n = read(conn, buf, sizeof buf);
            if (n > 0) {
                onBytes(buf, static_cast<size_t>(n));
                continue;
            }
            {
                std::lock_guard<std::mutex> lock(m_lock);
                // A zero or an error from read ends the connection; the descriptor is closed only
                // if it is still the current one.
                if (m_connFd == conn) {
                    close(m_connFd);
                    m_connFd = -1;
                }
            }
            m_changed.notify_all();
        }
    }
}
