// Arbitrary frames through the frame dispatch and every decoder behind it.
//
// Input: one control byte, then a frame from its length field on. Bit 0 of
// the control byte says whether the frame carries the mode byte; bits 1 to
// 3 choose the running scene, since several decoders act by scene id. Each
// input starts from a fresh data store, so inputs do not depend on each
// other.
//
// When VELKOR_FUZZ_SEEDS names a folder, the fuzzer first writes there one
// starting input per described command (tcpengine/Commands.h): the header
// of a reply with that id and an empty body, so every command is reached
// from the first run on.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "gamescene.h"
#include "msgqueue.h"
#include "tcpengine/Commands.h"
#include "tcpengine/util/log.h"

namespace {

// Scenes whose id some decoder tests.
constexpr int16_t kSceneIds[] = {kSceneShouYe, kSceneZhengFa,   kSceneTeam,        kSceneSetting,
                                 kSceneSmelting, kSceneBattle, kSceneInformation, kSceneMessageReplay};

struct Seed {
    const char* name;
    int16_t id;
};
#define VELKOR_COMMAND_SEED(name, id, ...) {#name, id},
constexpr Seed kSeeds[] = {VELKOR_COMMANDS(VELKOR_COMMAND_SEED)};
#undef VELKOR_COMMAND_SEED

// Control byte 1 (a mode byte follows the length), then the frame: u16
// length, mode byte, i16 command, i32 sequence, i16 result.
void writeSeeds(const std::string& folder) {
    for (const Seed& seed : kSeeds) {
        const auto id = static_cast<uint16_t>(seed.id);
        const char frame[] = {1, 0, 11, 'T', static_cast<char>(id >> 8), static_cast<char>(id & 0xff), 0, 0, 0, 0, 0, 0};
        std::ofstream(folder + "/command-" + seed.name, std::ios::binary).write(frame, sizeof frame);
    }
}


class FuzzScene : public gameScene {
public:
    explicit FuzzScene(int16_t id) : gameScene(id) {}
    void onConnected() override {}
    void onDisconnected() override {}
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    log_init(LOG_ERROR + 1, nullptr);  // no log lines: they would only slow the run
    if (const char* folder = std::getenv("VELKOR_FUZZ_SEEDS")) writeSeeds(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const bool modeByte = (data[0] & 1) != 0;
    FuzzScene scene(kSceneIds[(data[0] >> 1) & 7]);
    std::vector<char> frame(data + 1, data + size);
    GameInfo::getInstance()->setPreSceneID(data[0] & 0x10 ? kSceneMessageReplay : 0);
    msgQueue::getInstance()->parsePKG(frame.data(), static_cast<int>(frame.size()), modeByte);
    msgQueue::getInstance()->emptyMsgQueue();
    GameInfo::destroyInstance();
    return 0;
}
