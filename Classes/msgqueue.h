#ifndef VELKOR_MSGQUEUE_H
#define VELKOR_MSGQUEUE_H

// The hand-over of network events from the network thread to the main
// thread. The session's callbacks push one record per event; the running
// scene's half-second scan drains at most five records per scan, in arrival
// order: connection events and errors go to the scene, frames to parsePKG.
//
// Records are taken out under the queue lock and handled after it is
// released, so decoding (which may send, taking the engine's lock) never
// holds the queue lock that the network thread needs to push.

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

class gameScene;

// One network event.
struct msgInfo {
    enum Type : int16_t { kConnected = 1, kFrame = 2, kError = 3, kClosed = 4 };

    int16_t type = 0;
    int32_t errorId = 0;       // kError: engine code 1000-1008 or a server error id
    bool hasModeByte = false;  // kFrame: a byte lies between the length and the command id
    std::vector<char> frame;   // kFrame: the record's own copy, from the length field on
};

class msgQueue {
public:
    static constexpr int kRecordsPerScan = 5;

    static msgQueue* getInstance();

    // Network thread.
    void pushToQueue(std::unique_ptr<msgInfo> record);

    // Main thread.
    void setCurrentScene(gameScene* scene) { currentScene_ = scene; }
    gameScene* getCurrentScene() const { return currentScene_; }
    void dispatchMsgQueue();
    // Drops every queued record undelivered, including those a running drain
    // has taken out but not handled yet.
    void emptyMsgQueue();
    void parsePKG(char* frame, int len, bool hasModeByte);
    size_t size();

private:
    msgQueue() = default;

    std::mutex lock_;
    std::deque<std::unique_ptr<msgInfo>> records_;
    gameScene* currentScene_ = nullptr;
    uint64_t generation_ = 0;  // main thread only: counts emptyings
};

#endif
