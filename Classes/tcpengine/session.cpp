/*
 * Keeps the client's single game-server session as a singleton. Main-thread calls store the
 * connect information, queue connects and sends through the network engine, and keep a copy of the
 * last request. The engine's callbacks, run on the network thread, send the handshake, take the
 * first frame as the key reply, then decrypt or uncompress each later frame and push it or an
 * error onto the message queue. m_connLock orders the main thread letting go of a connection
 * against those callbacks, and each callback returns early while closeQueued() holds. snInitNet
 * must come first, because it creates the queue and the engine that the other calls use.
 */
#include "tcpengine/session.h"

#include "data/ClientSettings.h"
#include "msgqueue.h"
#include "taskmanage/TaskManage.h"
#include "tcpengine/Commands.h"
#include "tcpengine/PacketCipher.h"
#include "tcpengine/ProtocolStream.h"
#include "tcpengine/network/tcpengine.h"
#include "tcpengine/util/Clock.h"
#include "tcpengine/util/log.h"

#include <curl/curl.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

constexpr int kRequestBuffer = 1024;
// A worked check: 2 length bytes, 1 marker, 2 command bytes and 4 sequence bytes make 9, so every
// kept request has bytes 3 and 4 for commandOfBuiltRequest.
constexpr int kMinRequest = 9;  // length, marker, command, sequence
// Both the upper bound for snSend and the capacity of the cipher and plain scratch buffers,
// matching the engine's 65,535-byte send limit.
constexpr uint32_t kFrameBuffer = 65535;
// The upload runs when the count reaches exactly 6, so it happens once per reset of the count.
constexpr int kUploadAfterHandshakes = 6;
constexpr long kUploadPort = 81;
constexpr long kUploadTimeoutSec = 5;

// Fails on null or on text of size characters or more, so an 18-byte field holds at most 17
// characters; the field is zero-filled first, so every byte after the text is zero.
bool copyText(char* field, size_t size, const char* text) {
    if (!text || std::strlen(text) >= size) return false;
    std::memset(field, 0, size);
    std::memcpy(field, text, std::strlen(text));
    return true;
}

// Reads the command id big-endian from bytes 3 and 4, after the length and the marker; bytes 0x27
// 0xD2 give 10194.
int16_t commandOfBuiltRequest(const std::vector<char>& frame) {
    return static_cast<int16_t>((static_cast<uint8_t>(frame[3]) << 8) | static_cast<uint8_t>(frame[4]));
}

}  // namespace

namespace {
// Incremented on the network thread and reset from others, so it is atomic.
std::atomic<int> s_handshakes{0};
}  // namespace

void Session::resetHandshakeCount() { s_handshakes = 0; }
void Session::countHandshake() { ++s_handshakes; }
int Session::handshakeCount() { return s_handshakes; }

Session* Session::getInstance() {
    // Created on first use and never deleted; a function-local static is initialised only once,
    // even with concurrent first calls.
    static Session* instance = new Session();
    return instance;
}

int Session::snInitNet() {
    // Creates the queue before the engine thread exists, so no callback can push to a queue that
    // was never made.
    msgQueue::getInstance();
    return initEngine();
}

int Session::snStartNet() {
    LOGD("snStartNet");
    // The engine's result is ignored; this always returns 0.
    startEngine();
    return 0;
}

bool Session::snSetConnectInfo(const char* host, int port, int16_t platform, int16_t channel, const char* deviceId,
                               int16_t socialKind, const char* socialAccount, int32_t extra) {
    // Everything is copied into locals first, so a failing text leaves the stored information
    // unchanged.
    char h[kHostLength], d[kIdLength], a[kIdLength];
    if (!copyText(h, sizeof h, host) || !copyText(d, sizeof d, deviceId) || !copyText(a, sizeof a, socialAccount)) {
        LOGE("connect information does not fit its fields");
        return false;
    }
    std::lock_guard<std::mutex> lock(m_infoLock);
    std::memcpy(m_host, h, sizeof h);
    std::memcpy(m_deviceId, d, sizeof d);
    std::memcpy(m_socialAccount, a, sizeof a);
    m_port = port;
    m_platform = platform;
    m_channel = channel;
    m_socialKind = socialKind;
    m_extra = extra;
    return true;
}

int16_t Session::getChannel() {
    std::lock_guard<std::mutex> lock(m_infoLock);
    return m_channel;
}

int32_t Session::getExtraValue() {
    std::lock_guard<std::mutex> lock(m_infoLock);
    return m_extra;
}

int Session::snConnect(const char* host, int port, int16_t platform, int16_t channel, const char* deviceId,
                       int16_t socialKind, const char* socialAccount, int32_t extra) {
    if (!snSetConnectInfo(host, port, platform, channel, deviceId, socialKind, socialAccount, extra)) return -1;
    return connectStored();
}

// Copies host and port under m_infoLock, then releases it before taking m_connLock. m_connLock is
// held until m_connecting is set, so the connect callback, which takes the same lock, cannot clear
// the flag before it is raised.
int Session::connectStored() {
    char host[kHostLength];
    int port = 0;
    {
        std::lock_guard<std::mutex> lock(m_infoLock);
        std::memcpy(host, m_host, sizeof host);
        port = m_port;
    }
    std::lock_guard<std::mutex> lock(m_connLock);
    const int result = connectToSrv(host, port, sessionOnConnect, sessionOnRecv, sessionOnClose, sessionOnError);
    if (result == 0) m_connecting = true;
    return result;
}

int Session::snReConn() {
    LOGD("snReConn");
    // With a key the connection is live, so nothing is queued.
    if (m_keyReady) return 0;
    return connectStored();
}

int Session::snSend(const char* frame, int len) {
    if (len < kMinRequest || len > static_cast<int>(kFrameBuffer)) return -1;
    {
        std::lock_guard<std::mutex> lock(m_keptLock);
        // Skipped when frame is m_kept's own buffer, because a vector may not be assigned from a
        // range inside itself.
        if (m_kept.data() != frame) m_kept.assign(frame, frame + len);
    }
    // Without a key the request waits in m_kept and a connect is queued; 0 here means queued, not
    // sent.
    if (!m_keyReady) return connectStored();
    CTaskManage::getInstance()->setEvent(kEventRequestTimeout, kRequestTimeoutTicks);
    return snSendData(frame, len);
}

// Copies under the lock and sends outside it, because snSend takes m_keptLock again.
int Session::snResendLast() {
    std::vector<char> kept;
    {
        std::lock_guard<std::mutex> lock(m_keptLock);
        kept = m_kept;
    }
    if (kept.empty()) return -1;
    return snSend(kept.data(), static_cast<int>(kept.size()));
}

void Session::snDropLast() {
    std::lock_guard<std::mutex> lock(m_keptLock);
    m_kept.clear();
}

int Session::snSendData(const char* frame, int len) { return snSendEncrypted(frame, len); }

// Returns -1 when no key is held or the cipher fails. outLen enters as the buffer capacity and
// comes back as the enciphered length.
int Session::snSendEncrypted(const char* frame, int len) {
    uint32_t words[4];
    if (!keyWords(words)) return -1;
    std::vector<char> out(kFrameBuffer);
    uint32_t outLen = kFrameBuffer;
    if (!encryptPacket(frame, static_cast<uint32_t>(len), out.data(), outLen, words, kCipherModeT)) return -1;
    return sendToSrv(m_fd, out.data(), static_cast<int>(outLen));
}

// Rebuilds the four cipher words from the text key on each call, under the same lock that clears
// the key.
bool Session::keyWords(uint32_t words[4]) {
    std::lock_guard<std::mutex> lock(m_keyLock);
    if (!m_keyReady) return false;
    cipherKeyFromText(m_key, words);
    return true;
}

void Session::snClose() {
    std::lock_guard<std::mutex> lock(m_connLock);
    // A connection that is still connecting or waiting for its key is left open here; snClear
    // closes those.
    if (!m_keyReady) return;
    closeSocket(m_fd);
    forget();
}

// Whatever the session leaves behind is closed with it: a connection left
// open would hand its next frame to the next handshake as the reply.
int Session::snClear() {
    std::lock_guard<std::mutex> lock(m_connLock);
    // m_connecting covers a connect queued before any fd is known. From the main thread this
    // queues a close that ends every channel.
    if (m_fd > 0 || m_connecting) closeSocket(m_fd);
    forget();
    return 0;
}

int Session::snForgetConnection() {
    std::lock_guard<std::mutex> lock(m_connLock);
    if (m_fd > 0 || m_connecting) closeSocket(m_fd);
    forget(true);
    return 0;
}

// Called with m_connLock held.
void Session::forget(bool keepRequest) {
    // Called with m_connLock held. The key is wiped under m_keyLock, so keyWords never sees a
    // ready flag paired with a wiped key.
    m_fd = 0;
    m_connecting = false;
    m_handshakePending = false;
    {
        std::lock_guard<std::mutex> lock(m_keyLock);
        m_keyReady = false;
        std::memset(m_key, 0, sizeof m_key);
    }
    if (keepRequest) return;
    std::lock_guard<std::mutex> lock(m_keptLock);
    m_kept.clear();
}

void Session::queueError(int32_t errorId) {
    auto record = std::make_unique<msgInfo>();
    record->type = msgInfo::kError;
    record->errorId = errorId;
    msgQueue::getInstance()->pushToQueue(std::move(record));
}

// hasModeByte is false only for the plain handshake reply and true for rebuilt 'T' or 'C' frames.
void Session::queueFrame(const char* frame, int len, bool hasModeByte) {
    auto record = std::make_unique<msgInfo>();
    record->type = msgInfo::kFrame;
    record->hasModeByte = hasModeByte;
    record->frame.assign(frame, frame + len);
    msgQueue::getInstance()->pushToQueue(std::move(record));
}

// Only a reply whose command matches the kept request's releases it; replies to other commands
// leave it for a resend.
void Session::dropKeptIfAnswered(int16_t command) {
    std::lock_guard<std::mutex> lock(m_keptLock);
    if (!m_kept.empty() && commandOfBuiltRequest(m_kept) == command) m_kept.clear();
}

void Session::snOnConnectNewIcon(int fd) {
    if (!snConnected(fd)) return;
    countHandshake();
    // snUploadLog runs on the network thread, and curl_easy_perform blocks it until the upload
    // ends or its 5 s time-out.
    if (handshakeCount() == kUploadAfterHandshakes) snUploadLog();
}

// The handshake of a new connection; false when the connection belongs to
// a session already let go.
bool Session::snConnected(int fd) {
    std::lock_guard<std::mutex> lock(m_connLock);
    // A queued close means this connection belongs to a session already let go, so neither the fd
    // nor the handshake state is touched.
    if (closeQueued()) return false;
    LOGD("snOnConnectNewIcon connected fd = %d", fd);
    m_fd = fd;
    m_connecting = false;
    m_handshakePending = true;
    // 1024 bytes is room for the fixed fields plus a device id and an account of at most 99
    // characters each.
    char buf[kRequestBuffer] = {};
    ac::BinaryWriteStream w(buf, sizeof buf);
    std::string deviceId, account;
    int16_t platform, channel, socialKind;
    {
        std::lock_guard<std::mutex> lock(m_infoLock);
        deviceId = m_deviceId;
        account = m_socialAccount;
        platform = m_platform;
        channel = m_channel;
        socialKind = m_socialKind;
        // Written under m_infoLock, so the handshake never mixes two sets of connect information;
        // the string lengths come from the copies taken just above.
        w.WriteInt16(kCmdHandshake);
        w.WriteInt32(0);
        w.WriteInt16(static_cast<uint16_t>(m_platform));
        w.WriteInt16(static_cast<uint16_t>(m_channel));
        w.WriteCString(m_deviceId, static_cast<uint32_t>(deviceId.size()));
        w.WriteInt16(static_cast<uint16_t>(m_socialKind));
        w.WriteCString(m_socialAccount, static_cast<uint32_t>(account.size()));
        w.WriteInt32(static_cast<uint32_t>(m_extra));
    }
    w.Flush();
    // Armed before the handshake leaves: the time-out counts from before any
    // answer can arrive.
    CTaskManage::getInstance()->setEvent(kEventRequestTimeout, kRequestTimeoutTicks);
    // The send result is not checked; a failure shows up only through the engine's error callback.
    sendToSrv(fd, w.GetData(), static_cast<int>(w.GetSize()));
    LOGD("cmd %d 平台;%d 渠道:%d 设备号:%s 社交平台种类:%d 社交平台号码:%s", kCmdHandshake, platform, channel,
         maskSecret(deviceId).c_str(), socialKind, maskSecret(account).c_str());
    return true;
}

// Result 0 runs `onSuccess`; result -1 queues the server's error id that
// follows it; anything else is only logged.
void Session::onResult(ac::BinaryReadStream& reader, int16_t result, const std::function<void()>& onSuccess) {
    if (result == 0) {
        onSuccess();
    } else if (result == -1) {
        int16_t errorId = 0;
        if (!reader.ReadInt16(errorId)) {
            LOGE("read errorid error");
            return;
        }
        queueError(errorId);
    } else {
        LOGE("ret error");
    }
}

// The first frame answers the handshake, whatever its command id.
void Session::onHandshakeReply(const char* frame, int len) {
    ac::BinaryReadStream reader(frame, static_cast<uint32_t>(len));
    int16_t result = 0;
    if (!reader.Skip(6) || !reader.ReadInt16(result)) {
        LOGE("read ret error");
        return;
    }
    // The lambda runs synchronously inside onResult, so capturing reader and frame by reference is
    // sound.
    onResult(reader, result, [&] {
        char key[kKeyLength] = {};
        int keyLen = 0;
        // On failure no key is stored and m_handshakePending stays true, so a later close is
        // reported as an error.
        if (!reader.ReadCString(key, sizeof key, keyLen)) {
            LOGE("read key error");
            return;
        }
        {
            std::lock_guard<std::mutex> lock(m_keyLock);
            std::memcpy(m_key, key, sizeof m_key);
            m_keyReady = true;
        }
        m_handshakePending = false;
        LOGD("sessionkey = %s", maskSecret(std::string(key, static_cast<size_t>(keyLen))).c_str());
        // The reply goes to the queue unchanged, so the dispatch can react to the handshake, for
        // example by resending the kept request.
        queueFrame(frame, len, false);
    });
}

void Session::snOnPackage(int, const char* frame, int len) {
    // Held for the whole dispatch, so a main-thread clear cannot interleave with a half-handled
    // frame.
    std::lock_guard<std::mutex> lock(m_connLock);
    // Frames of a connection the session closed are nobody's replies; the
    // handshake reply in particular is taken only from the live connection.
    if (closeQueued()) return;
    if (!m_keyReady) {
        onHandshakeReply(frame, len);
        return;
    }
    // Reused across frames on the network thread; queueFrame copies the data out before the next
    // frame overwrites it.
    thread_local std::vector<char> plain(kFrameBuffer);
    uint32_t plainLen = kFrameBuffer;
    // Byte 2 follows the length; a frame shorter than 3 bytes gets 0 and ends in the final branch.
    const char mode = len >= 3 ? frame[2] : 0;
    if (mode == kFrameModeT) {
        uint32_t words[4];
        if (!keyWords(words) || !decryptPacket(frame, static_cast<uint32_t>(len), plain.data(), plainLen, words,
                                               kCipherModeT)) {
            LOGE("cann't decrypt");
            return;
        }
    } else if (mode == kFrameModeC) {
        if (!uncompressPacket(frame, static_cast<uint32_t>(len), plain.data(), plainLen)) {
            LOGE("cann't uncompress");
            return;
        }
    } else {
        LOGE("cann't decrypt and uncompress");
        return;
    }

    ac::BinaryReadStream reader(plain.data(), plainLen);
    int16_t command = 0;
    int16_t result = 0;
    // Reads in this order: one byte, the command, four skipped bytes, then the result.
    if (!reader.Skip(1) || !reader.ReadInt16(command) || !reader.Skip(4) || !reader.ReadInt16(result)) {
        LOGE("read ret error");
        return;
    }
    // Results other than 0 and -1 keep the request for a resend.
    if (result == 0 || result == -1) dropKeptIfAnswered(command);
    onResult(reader, result, [&] { queueFrame(plain.data(), static_cast<int>(plainLen), true); });
}

void Session::snOnError(int fd, int code) {
    std::lock_guard<std::mutex> lock(m_connLock);
    if (closeQueued()) return;
    LOGE("in snOnError not connected error fd = %d errorid = %d", fd, code);
    // Any engine error drops the fd, the key and the kept request, so the next request starts a
    // fresh connect.
    forget();
    queueError(code);
}

// A close while the player waits for a reply ends that wait as a reset
// does: as an error, which releases the busy state at once instead of at
// the time-out.
void Session::snOnClose(int) {
    std::lock_guard<std::mutex> lock(m_connLock);
    if (closeQueued()) return;
    // With no key, the kept request counts only through m_handshakePending, and forget() then
    // drops it.
    bool awaited = m_handshakePending;
    if (m_keyReady) {
        std::lock_guard<std::mutex> kept(m_keptLock);
        awaited = awaited || !m_kept.empty();
    }
    forget();
    if (awaited) {
        LOGE("connection closed before the reply");
        queueError(kErrRead);
        return;
    }
    auto record = std::make_unique<msgInfo>();
    record->type = msgInfo::kClosed;
    msgQueue::getInstance()->pushToQueue(std::move(record));
}

// The upload goes only to a configured host, over HTTPS with the peer's
// certificate and host name verified; the answer is not used.
void Session::snUploadLog() {
    // The file is named from the current time in whole seconds; an empty host or an empty file
    // name means no upload.
    const std::string host = ClientSettings::current().debugLogUploadHost;
    const std::string file = log_day_file(static_cast<std::time_t>(Clock::nowMs() / 1000));
    if (host.empty() || file.empty()) return;
    CURL* curl = curl_easy_init();
    if (!curl) return;
    const std::string url = "https://" + host + ":" + std::to_string(kUploadPort) + "/api/filesystem";
    curl_mime* form = curl_mime_init(curl);
    curl_mimepart* part = curl_mime_addpart(form);
    curl_mime_name(part, "content");
    curl_mime_filedata(part, file.c_str());
    part = curl_mime_addpart(form);
    curl_mime_name(part, "submit");
    curl_mime_data(part, "OK", CURL_ZERO_TERMINATED);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, form);
    curl_easy_setopt(curl, CURLOPT_HEADER, 0L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kUploadTimeoutSec);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Restricts the transfer to HTTPS, even across redirects.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    // Returns every byte as consumed, so curl discards the answer without treating it as a write
    // failure.
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char*, size_t size, size_t n, void*) { return size * n; });
    if (curl_easy_perform(curl) == CURLE_OK) {
        long code = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
        LOGD("log upload answered %ld", code);
    }
    curl_mime_free(form);
    curl_easy_cleanup(curl);
}

int sessionOnRecv(int fd, const char* frame, int len) {
    Session::getInstance()->snOnPackage(fd, frame, len);
    // Always 0, so the engine never reports 1008 for a frame the session could not decode; such
    // failures are only logged.
    return 0;
}

// Plain functions, because the engine takes function pointers; each one forwards to the singleton.
void sessionOnConnect(int fd) { Session::getInstance()->snOnConnectNewIcon(fd); }
void sessionOnError(int fd, int code) { Session::getInstance()->snOnError(fd, code); }
void sessionOnClose(int fd) { Session::getInstance()->snOnClose(fd); }
