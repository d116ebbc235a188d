// Arbitrary frames through the frame dispatch and every decoder behind it.
//
// Input: one control byte, then a frame from its length field on. Bit 0 of
// the control byte says whether the frame carries the mode byte; bits 1 to
// 3 choose the running scene, since several decoders act by scene id. Each
// input starts from a fresh data store, so inputs do not depend on each
// other.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/GameInfo.h"
#include "gamescene.h"
#include "msgqueue.h"
#include "tcpengine/util/log.h"

namespace {

// Scenes whose id some decoder tests.
constexpr int16_t kSceneIds[] = {400, 900, 1400, 1900, 4100, 1100, 2000, 3800};

class FuzzScene : public gameScene {
public:
    explicit FuzzScene(int16_t id) : gameScene(id) {}
    void onConnected() override {}
    void onDisconnected() override {}
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    log_init(LOG_ERROR + 1, nullptr);  // no log lines: they would only slow the run
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const bool modeByte = (data[0] & 1) != 0;
    FuzzScene scene(kSceneIds[(data[0] >> 1) & 7]);
    std::vector<char> frame(data + 1, data + size);
    GameInfo::getInstance()->setPreSceneID(data[0] & 0x10 ? 3800 : 0);
    msgQueue::getInstance()->parsePKG(frame.data(), static_cast<int>(frame.size()), modeByte);
    msgQueue::getInstance()->emptyMsgQueue();
    GameInfo::destroyInstance();
    return 0;
}
