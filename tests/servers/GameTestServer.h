#ifndef VELKOR_TESTS_SERVERS_GAMETESTSERVER_H
#define VELKOR_TESTS_SERVERS_GAMETESTSERVER_H

// A game server on 127.0.0.1 for tests: it accepts one connection at a time
// (a new one replaces the old), answers the plain handshake 10194 with its
// session key (or a failure), deciphers the mode-T requests that follow and
// records everything it receives. Replies are sent when the test says so,
// enciphered ('T') or compressed ('C'), whole, several in one write, or
// split across writes; it can stay silent and close the connection on demand.
// Given a player (`Answers`) it answers every request itself, as a game
// server would.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class GameTestServer {
public:
    struct Request {
        int16_t command = 0;
        bool enciphered = false;    // false for the handshake
        std::vector<char> fields;   // the bytes after command and sequence
    };

    // One reply frame, enciphered ('T') when it is sent.
    struct Reply {
        int16_t command = 0;
        int16_t result = 0;
        std::vector<char> fields;
    };

    // A game played over the server: asked on the server thread for the
    // answer to every request the server records.
    class Answers {
    public:
        virtual ~Answers() = default;
        // The handshake's answer: an error id (0: succeed) and the login
        // reply's fields after the key.
        virtual void handshake(const Request& request, int16_t& errorId, std::vector<char>& fields) = 0;
        // Replies sent, in order, right after a successful handshake answer.
        virtual std::vector<Reply> afterHandshake(const Request& request) = 0;
        // Replies to one enciphered request, in order; none leaves it unanswered.
        virtual std::vector<Reply> answer(const Request& request) = 0;
    };

    // A non-zero `receiveBuffer` sets the accepted sockets' receive buffer,
    // so that a server that stops reading soon stops taking bytes.
    explicit GameTestServer(std::string sessionKey = "0123456789abcdef", int receiveBuffer = 0);
    ~GameTestServer();
    GameTestServer(const GameTestServer&) = delete;
    GameTestServer& operator=(const GameTestServer&) = delete;

    uint16_t port() const { return m_port; }
    const std::string& sessionKey() const { return m_key; }

    // Answer the handshake with result -1 and this error id (0: succeed).
    void failHandshake(int16_t errorId);
    // Bytes that follow the key in a successful handshake answer (the login
    // reply's fields); none by default.
    void setHandshakeFields(std::vector<char> fields);
    // A silent server reads and records but answers nothing.
    void setSilent(bool silent);
    // Answers the handshake of the current connection now (a late answer of
    // a silent server).
    void answerHandshake();
    // Answer every enciphered request at once with an empty 'T' reply.
    void setEcho(bool echo);
    // Let a player answer every request (not owned; null: the test answers).
    void setAnswers(Answers* answers);
    // A paused server reads nothing until resumed.
    void pauseReading(bool paused);
    // Bytes that arrived on the current connection and were not read yet.
    int unreadBytes();

    // Waits (at most `limit`) until that many requests or connections came.
    bool waitForRequests(size_t count, std::chrono::milliseconds limit = std::chrono::seconds(5));
    bool waitForConnections(int count, std::chrono::milliseconds limit = std::chrono::seconds(5));
    std::vector<Request> requests();
    int connections();

    // Reply frames as they go on the wire.
    std::vector<char> frameT(int16_t command, int16_t result, const std::vector<char>& fields = {}) const;
    std::vector<char> frameC(int16_t command, int16_t result, const std::vector<char>& fields = {}) const;
    // A reply with a mode byte of the test's choice, not enciphered.
    static std::vector<char> frameRaw(char mode, const std::vector<char>& payload);

    void send(const std::vector<char>& bytes);
    // Writes bytes[0, cut) and bytes[cut, end) separately, running `between`
    // after the first write.
    void sendSplit(const std::vector<char>& bytes, size_t cut, const std::function<void()>& between);
    // Closes the current connection in order (the client sees a close).
    void closeConnection();
    // Waits until the client's side has taken in every byte sent so far.
    bool waitDelivered(std::chrono::milliseconds limit = std::chrono::seconds(5));
    // Waits until the current connection is gone (closed by either side).
    bool waitDisconnected(std::chrono::milliseconds limit = std::chrono::seconds(5));

private:
    void run();
    void onBytes(const char* data, size_t n);
    void onFrame(const std::vector<char>& frame);
    void writeAll(int fd, const std::vector<char>& bytes);
    std::vector<char> handshakeReply() const;
    void appendReplies(std::vector<char>& out, const std::vector<Reply>& replies) const;
    void cipherKey(uint32_t words[4]) const;

    std::string m_key;
    uint16_t m_port = 0;
    int m_listenFd = -1;
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    std::thread m_thread;

    std::mutex m_lock;
    std::condition_variable m_changed;
    int m_connFd = -1;
    int m_connections = 0;
    bool m_keyed = false;  // the current connection got its key
    int16_t m_handshakeError = 0;
    std::vector<char> m_handshakeFields;
    bool m_silent = false;
    bool m_echo = false;
    Answers* m_answers = nullptr;
    bool m_paused = false;
    std::vector<char> m_inbox;
    std::vector<Request> m_requests;
    std::mutex m_writeLock;
};

#endif
