// Arbitrary battles: bytes become the reply frames of one battle (the result
// frame 10044 with the generals, then one 10045 frame per round), go through
// the frame dispatch into a stored BATTLE_PLAY, and the battle scene plays it
// headless with the battle fixture's skill scripts, as the client would.
//
// Input: a control byte, a skip byte, then chunks of a big-endian u16 length
// and a body: the first chunk is the result frame's body, each further one a
// round's. Control bits 0 and 1 choose the battle speed (1-4); bit 2 presses
// skip at the skip byte's eighth of a second; bit 3 replays the battle from
// the message scene (its sides swap and its end goes back there).
//
// A playback either ends within a bound of its length or the input fails:
// a battle that stalls (a step that never resumes the queue, a display
// count left above zero) is a fault as much as a crash. After a skip that
// was taken the battle must be over within a few seconds. Every battle plays
// as if it were the first: its steps start when its walk-in is over, and its
// display count starts at zero and never falls below it. Inputs run one
// after the other in one process, so what a battle leaves behind meets the
// next one.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "HeadlessBattle.h"
#include "battle/BattleField.h"
#include "battle/GameGeneral.h"
#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "decoders/BattleFrames.h"
#include "fuzz/FuzzSupport.h"
#include "gamescene.h"
#include "msgqueue.h"
#include "tcpengine/Commands.h"

namespace {

constexpr uint8_t kSpeedBits = 0x03;
constexpr uint8_t kSkip = 0x04;
constexpr uint8_t kFromMessage = 0x08;
constexpr size_t kMaxRounds = 30;
constexpr int kFramesPerSecond = 60;
// The walk-in, the final round and the generals leaving, with room to spare.
constexpr int kFixedFrames = 20 * kFramesPerSecond;
// A round's own step (its label), with room to spare.
constexpr int kFramesPerRound = 5 * kFramesPerSecond;
// The longest step the fixture's skills make (every wave's delay and every
// effect's wait at speed 1), with room to spare.
constexpr int kFramesPerStep = 30 * kFramesPerSecond;
constexpr int kFramesAfterSkip = 10 * kFramesPerSecond;
// Where the reply's body starts: length, mode byte, command, sequence, result.
constexpr size_t kReplyHeader = 2 + 1 + 2 + 4 + 2;

std::vector<char> replyFrame(Command command, const uint8_t* body, size_t size) {
    const size_t total = kReplyHeader + size;
    std::vector<char> f = {static_cast<char>(total >> 8), static_cast<char>(total), 'T',
                           static_cast<char>(command >> 8), static_cast<char>(command)};
    f.insert(f.end(), 6, 0);
    f.insert(f.end(), body, body + size);
    return f;
}

// The recorded fixture battle in this target's input form, at each speed,
// with and without a skip, and from the message scene.
std::vector<std::string> seeds() {
    std::vector<velkor::BattleFrame> frames;
    std::string error;
    if (!velkor::readBattleFrames(VELKOR_FIXTURES "/battle/two_rounds.battle", frames, error)) std::abort();
    std::string chunks;
    for (const velkor::BattleFrame& f : frames) {
        const size_t size = f.size() - kReplyHeader;
        chunks += {static_cast<char>(size >> 8), static_cast<char>(size)};
        chunks.append(f.begin() + kReplyHeader, f.end());
    }
    std::vector<std::string> out;
    for (const uint8_t control : {0x00, 0x03, 0x05, 0x07, 0x08})
        out.push_back(std::string{static_cast<char>(control), 40} + chunks);
    return out;
}

// The store as the report's buttons leave it for the next battle. The
// playback's own state (step queue, display count, skill sheets) is left as
// the last battle left it: a battle must start clean after any other.
void clearStoredBattle() {
    GameInfo* info = GameInfo::getInstance();
    info->clearBattlePlay();
    info->setFinalRound(false);
    info->setReplayFlag(false);
    info->setContinueFlag(false);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp(seeds());
    std::string error;
    if (!velkor::CHeadlessBattle::start(VELKOR_FIXTURES "/scripts/battle", error)) std::abort();
    GameInfo* info = GameInfo::getInstance();
    info->getPlayerInfo().level = 30;
    info->getPlayerInfo().vip = 1;
    info->setJumpBettle(true);
    velkor::CBattleField::seedRandom(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const uint8_t control = data[0];
    const int skipFrame = (control & kSkip) ? data[1] * kFramesPerSecond / 8 : -1;
    GameInfo* info = GameInfo::getInstance();
    clearStoredBattle();
    info->setPreSceneID(control & kFromMessage ? kSceneMessageReplay : kSceneBattle);
    while (info->getBattleSpeed().speed != (control & kSpeedBits) + 1) info->changeBattleSpeed();

    size_t at = 2, rounds = 0;
    while (at + 2 <= size && rounds <= kMaxRounds) {
        const size_t length = std::min<size_t>((size_t(data[at]) << 8) | data[at + 1], size - at - 2);
        std::vector<char> frame =
            replyFrame(rounds == 0 ? kCmdBroadcastWarResult : kCmdBroadcastWarProcessInfo, data + at + 2, length);
        msgQueue::getInstance()->parsePKG(frame.data(), static_cast<int>(frame.size()), true);
        at += 2 + length;
        ++rounds;
    }
    msgQueue::getInstance()->emptyMsgQueue();
    if (info->getBattlePlayList().empty()) return 0;

    size_t steps = 0;
    for (const velkor::BATTLE_ROUND& round : info->getBattlePlay().rounds) steps += round.steps.size();
    const int bound = kFixedFrames + static_cast<int>(info->getBattlePlay().rounds.size()) * kFramesPerRound +
                      static_cast<int>(steps) * kFramesPerStep;
    int skipTaken = -1;
    velkor::CHeadlessBattle battle;
    bool walkedIn = false;
    battle.onTrace = [&](int frame, const velkor::BattleEvent& e) {
        if (e.kind == velkor::BattleEvent::kWalkInOver) walkedIn = true;
        // The queue starts when the walk-in is over: a step, round or end
        // before it was set off by something other than this battle.
        if (!walkedIn && (e.kind == velkor::BattleEvent::kStep || e.kind == velkor::BattleEvent::kRound ||
                          e.kind == velkor::BattleEvent::kEnd))
            std::abort();
        if (e.kind == velkor::BattleEvent::kSkip && e.value == 1 && skipTaken < 0) skipTaken = frame;
    };
    const bool ended = battle.play(bound, [&](int frame) {
        // Each battle counts its own displays, from none, and never more ended than ran.
        const int displays = velkor::CGameGeneral::getEffectCount();
        if (displays < 0 || (frame == 0 && displays != 0)) std::abort();
        if (frame != skipFrame) return;
        gameScene* scene = gameScene::getCurrentScene();
        cocos2d::CCNode* layer = scene ? scene->getChildByTag(velkor::kBattleFieldTag) : nullptr;
        if (auto* field = dynamic_cast<velkor::CBattleField*>(layer ? layer->getChildByTag(velkor::kBattleFieldTag)
                                                                    : nullptr))
            field->menuJumpCallback(nullptr);
    });
    if (!ended) std::abort();  // a stalled playback
    if (skipTaken >= 0 && battle.frames() > skipTaken + kFramesAfterSkip) std::abort();  // a skip that did not end it
    fuzz::drainPool();
    return 0;
}
