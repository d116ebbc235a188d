#ifndef VELKOR_TESTS_SUPPORT_NETTESTKIT_H
#define VELKOR_TESTS_SUPPORT_NETTESTKIT_H

// Shared helpers of the network tests: a scene that records what reaches it,
// request frames as the builders lay them out, waiting for a condition that
// another thread brings about, and reading the log back.

#include "gamescene.h"
#include "support/TempDir.h"
#include "taskmanage/TaskNetEvent.h"
#include "tcpengine/network/tcpengine.h"
#include "tcpengine/session.h"
#include "support/Bytes.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

class RecordingScene : public gameScene {
public:
    explicit RecordingScene(int16_t id = 400) : gameScene(id) {}
    void onConnected() override { events.push_back("connected"); }
    void onDisconnected() override { events.push_back("closed"); }
    void onError(int code) override {
        events.push_back("error " + std::to_string(code));
        gameScene::onError(code);
    }
    void onNetError(int) override { events.push_back("net error"); }
    void removeNewGuide() override { events.push_back("guide removed"); }
    std::vector<std::string> events;
};

// A request as built: length, marker 0x5D, command, sequence 0, fields.
inline std::vector<char> builtRequest(int16_t command, const std::vector<char>& fields = {}) {
    std::vector<char> f = {0, 0, 0x5D, static_cast<char>(command >> 8), static_cast<char>(command), 0, 0, 0, 0};
    appendBytes(f, fields);
    f[0] = static_cast<char>(f.size() >> 8);
    f[1] = static_cast<char>(f.size());
    return f;
}

// The network thread, the queue and one network busy task live for the
// whole process, as in the client.
inline void startNetworkOnce() {
    static const bool started = [] {
        const bool ok = Session::getInstance()->snInitNet() == 0;
        CTaskNetEvent::autoSetup();
        return ok;
    }();
    if (!started) throw std::runtime_error("network engine did not start");
}

// Polls until `done` holds or the limit passes; for conditions another
// thread brings about, never a stand-in for a time-out under test.
inline bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Waits until the network thread has run every command queued so far and
// handled what was then due: the thread takes five commands a turn, so first
// until none waits, then two whole turns more.
inline bool waitNetworkTurns() {
    if (!waitUntil([] { return queuedCommands() == 0; })) return false;
    const long long start = engineTurns();
    return waitUntil([start] { return engineTurns() >= start + 2; });
}

// Everything the log wrote into a folder.
inline std::string readLog(const TempDir& dir) {
    std::string all;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        std::ifstream in(e.path());
        std::stringstream ss;
        ss << in.rdbuf();
        all += ss.str();
    }
    return all;
}

inline int countOf(const std::string& text, const std::string& needle) {
    int n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

#endif
