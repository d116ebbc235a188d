// Frames through the frame dispatch and every decoder behind it.
//
// Input: a control byte, then either a frame from its length field on, or
// (bit 5 set) a big-endian u16 that picks a described command
// (tcpengine/Commands.h) followed by the body of a reply to it, which the
// target frames with result 0.
// Bit 0 of the control byte: the frame carries the mode byte. Bits 1 to 3
// choose the running scene, since several decoders act by scene id; bit 4
// sets the scene before it. Each input starts from a fresh data store.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "fuzz/FuzzSupport.h"
#include "gamescene.h"
#include "msgqueue.h"
#include "tcpengine/Commands.h"
#include "tcpengine/session.h"

namespace {

constexpr uint8_t kModeByte = 0x01;
constexpr uint8_t kEarlierScene = 0x10;
constexpr uint8_t kListed = 0x20;
#define VELKOR_COMMAND_SEED(name, id, ...) id,
constexpr int16_t kCommandIds[] = {VELKOR_COMMANDS(VELKOR_COMMAND_SEED)};
#undef VELKOR_COMMAND_SEED
constexpr size_t kSeedCount = std::size(kCommandIds);

// Scenes whose id some decoder tests.
constexpr int16_t kSceneIds[] = {kSceneShouYe,   kSceneZhengFa, kSceneTeam,        kSceneSetting,
                                 kSceneSmelting, kSceneBattle,  kSceneInformation, kSceneMessageReplay};

class FuzzScene : public gameScene {
public:
    explicit FuzzScene(int16_t id) : gameScene(id) {}
    void onConnected() override {}
    void onDisconnected() override {}
};

void put16(std::vector<char>& out, int v) {
    out.push_back(static_cast<char>(v >> 8));
    out.push_back(static_cast<char>(v));
}

// A reply to a listed command: length, mode place, command, sequence 0,
// result 0, body.
std::vector<char> listedFrame(bool modeByte, size_t index, const uint8_t* body, size_t size) {
    std::vector<char> f(2);
    if (modeByte) f.push_back('T');
    put16(f, kCommandIds[index % kSeedCount]);
    f.insert(f.end(), 4, 0);
    put16(f, 0);
    f.insert(f.end(), body, body + size);
    f[0] = static_cast<char>(f.size() >> 8);
    f[1] = static_cast<char>(f.size());
    return f;
}

// One reply per command, without a body and with a little zero body (a
// count of nothing), with and without the mode byte.
std::vector<std::string> seeds() {
    std::vector<std::string> out;
    for (size_t i = 0; i < kSeedCount; ++i) {
        for (const uint8_t control : {uint8_t(kListed | kModeByte), uint8_t(kListed)}) {
            std::string s = {static_cast<char>(control), static_cast<char>(i >> 8), static_cast<char>(i)};
            out.push_back(s);
            out.push_back(s + std::string(8, '\0'));
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp(seeds());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t control = data[0];
    const bool modeByte = (control & kModeByte) != 0;
    std::vector<char> frame;
    if (control & kListed) {
        if (size < 3) return 0;
        frame = listedFrame(modeByte, (size_t(data[1]) << 8) | data[2], data + 3, size - 3);
    } else {
        frame.assign(data + 1, data + size);
    }
    if (frame.size() > 65535) return 0;  // the engine cuts no longer frame
    {
        FuzzScene scene(kSceneIds[(control >> 1) & 7]);
        GameInfo::getInstance()->setPreSceneID(control & kEarlierScene ? kSceneMessageReplay : 0);
        msgQueue::getInstance()->parsePKG(frame.data(), static_cast<int>(frame.size()), modeByte);
        msgQueue::getInstance()->emptyMsgQueue();
    }
    Session::getInstance()->snClear();
    GameInfo::destroyInstance();
    fuzz::drainPool();
    return 0;
}
