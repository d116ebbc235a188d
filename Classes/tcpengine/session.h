#ifndef VELKOR_TCPENGINE_SESSION_H
#define VELKOR_TCPENGINE_SESSION_H

// The client's one session with the game server.
//
// Connect, then the plain handshake request 10194 (no marker byte, not
// enciphered):
//   u16 length, u16 10194, u32 sequence 0, i16 platform, i16 channel,
//   string device id, i16 social kind, string social account, i32 extra.
// The first frame that arrives answers it: u16 length, u16 command, u32
// sequence, i16 result; result 0 is followed by the session key (string of at
// most 17 bytes), result -1 by an i16 server error id.
//
// From then on every request goes out in mode T under the key and every
// reply arrives as a 'T' or 'C' frame (see PacketCipher.h); its command,
// sequence and result stand at offsets 3, 5 and 9 of the rebuilt frame.
//
// The session keeps a copy of the last request: a request made while no key
// is held waits for the handshake, and the reply dispatch resends it then
// (snResendLast). The copy is dropped as soon as a reply with its command id
// arrives, so a later reconnect never sends an answered request again.
// Every request arms the 16 s time-out (task event 100001).

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace ac {
class BinaryReadStream;
}

class Session {
public:
    static constexpr uint16_t kHandshakeCommand = 10194;
    static constexpr int kKeyLength = 17;
    static constexpr int kHostLength = 18;
    static constexpr int kIdLength = 100;

    static Session* getInstance();

    // Main thread.
    // Creates the message queue and starts the network engine; 0 or -1.
    int snInitNet();
    int snStartNet();
    // False, with nothing stored, when a text does not fit its field (host
    // 17 characters, device id and social account 99).
    bool snSetConnectInfo(const char* host, int port, int16_t platform, int16_t channel, const char* deviceId,
                          int16_t socialKind, const char* socialAccount, int32_t extra);
    // -1 when the connect information does not fit or the engine refuses.
    int snConnect(const char* host, int port, int16_t platform, int16_t channel, const char* deviceId,
                  int16_t socialKind, const char* socialAccount, int32_t extra);
    int snReConn();
    // Sends a request as built (marker byte 0x5D at offset 2).
    int snSend(const char* frame, int len);
    // -1 when no request is kept.
    int snResendLast();
    int snSendData(const char* frame, int len);
    int snSendEncrypted(const char* frame, int len);
    void snClose();
    int snClear();

    // Network thread: the engine's callbacks.
    void snOnConnectNewIcon(int fd);
    void snOnPackage(int fd, const char* frame, int len);
    void snOnError(int fd, int code);
    void snOnClose(int fd);
    // Posts the day's log file to the configured host; nothing without one.
    void snUploadLog();

    bool isKeyReady() const { return keyReady_.load(); }
    int getDescriptor() const { return fd_.load(); }

private:
    Session() = default;

    void forget();
    int connectStored();
    bool keyWords(uint32_t words[4]);
    void queueError(int32_t errorId);
    void queueFrame(const char* frame, int len, bool hasModeByte);
    void dropKeptIfAnswered(int16_t command);
    void onHandshakeReply(const char* frame, int len);
    void onResult(ac::BinaryReadStream& reader, int16_t result, const std::function<void()>& onSuccess);

    std::atomic<int> fd_{0};
    std::mutex infoLock_;  // the connect information, read by the network thread
    std::mutex keyLock_;  // the key and key-ready change together
    char key_[kKeyLength] = {};
    std::atomic<bool> keyReady_{false};
    char host_[kHostLength] = {};
    int port_ = 0;
    int16_t platform_ = 0;
    int16_t channel_ = 0;
    char deviceId_[kIdLength] = {};
    int16_t socialKind_ = 0;
    char socialAccount_[kIdLength] = {};
    int32_t extra_ = 0;
    std::mutex keptLock_;
    std::vector<char> kept_;  // the last request as built; empty when none
};

int sessionOnRecv(int fd, const char* frame, int len);
void sessionOnConnect(int fd);
void sessionOnError(int fd, int code);
void sessionOnClose(int fd);

#endif
