// battle_replay: plays a recorded battle (decoders/BattleFrames.h) headless
// and prints what it did, frame by frame, then a summary.
//
//   battle_replay FILE [--speed N] [--skip-at S] [--scripts DIR]
//
// --speed N     the battle speed 1-4 (factors 1.5, 2, 2.5, 3)
// --skip-at S   press the skip button after S seconds of the battle scene
// --scripts DIR the folder of the skill scripts (default: the client's
//               bundled "iphone" folder)
// Exit status: 0 when the battle ended, 1 when it did not, 2 on bad input.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "CCDirector.h"
#include "HeadlessBattle.h"
#include "battle/BattleField.h"
#include "battle/FightingGeneral.h"
#include "data/GameInfo.h"
#include "decoders/BattleFrames.h"
#include "gamescene.h"
#include "msgqueue.h"
#include "tcpengine/util/log.h"

namespace {

// 30 minutes of battle, that is 108000 frames at 60 frames a second.
constexpr int kMaxBattleSeconds = 30 * 60;

struct Options {
    std::string file;
    std::string scripts = "iphone";
    int speed = 1;
    // A negative value means the skip button is never pressed.
    float skipAt = -1;
};

// A flag given as the last argument has no value and falls through to the unknown argument error.
// A later error overwrites an earlier one, and false means at least one was found.
bool parse(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--speed" && hasValue) {
            o.speed = std::atoi(argv[++i]);
            // atoi gives 0 for text that is not a number, so such a speed is refused as well.
            if (o.speed < 1 || o.speed > 4) error = "the speed is 1 to 4";
        } else if (arg == "--skip-at" && hasValue) {
            o.skipAt = static_cast<float>(std::atof(argv[++i]));
        } else if (arg == "--scripts" && hasValue) {
            o.scripts = argv[++i];
        } else if (o.file.empty() && arg[0] != '-') {
            o.file = arg;
        } else {
            error = "unknown argument " + arg;
        }
    }
    // Reported only when no other error was found.
    if (o.file.empty() && error.empty()) error = "no battle file";
    return error.empty();
}

velkor::CBattleField* field() {
    gameScene* scene = gameScene::getCurrentScene();
    cocos2d::CCNode* layer = scene ? scene->getChildByTag(velkor::kBattleFieldTag) : nullptr;
    // The battle field is the child tagged kBattleFieldTag inside the scene's layer carrying the
    // same tag. dynamic_cast gives null when that child is of another type.
    return layer ? dynamic_cast<velkor::CBattleField*>(layer->getChildByTag(velkor::kBattleFieldTag)) : nullptr;
}

// Indexed by the end branch number. Index 0 is also printed when the battle did not end.
constexpr const char* kBranches[] = {"none", "final round", "message scene", "closing story", "report"};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    std::vector<velkor::BattleFrame> frames;
    // Only errors are logged, into the temporary folder: the trace is the output.
    const std::string logs = (std::filesystem::temp_directory_path() / "battle_replay").string() + "/";
    std::filesystem::create_directories(logs);
    log_init(LOG_ERROR, logs.c_str());
    // Runs the argument check, the file read and the engine start in that order and stops at the
    // first failure. Each of them fills in error, and any failure exits with status 2.
    if (!parse(argc, argv, options, error) || !velkor::readBattleFrames(options.file, frames, error) ||
        !velkor::CHeadlessBattle::start(options.scripts, error)) {
        std::fprintf(stderr, "battle_replay: %s\n", error.c_str());
        std::fprintf(stderr, "usage: battle_replay FILE [--speed N] [--skip-at S] [--scripts DIR]\n");
        return 2;
    }
    GameInfo* info = GameInfo::getInstance();
    // Every recorded frame goes through the message queue parser, which fills the data store's
    // battle play list.
    for (velkor::BattleFrame& f : frames) msgQueue::getInstance()->parsePKG(f.data(), static_cast<int>(f.size()), true);
    if (info->getBattlePlayList().empty()) {
        std::fprintf(stderr, "battle_replay: %s holds no battle\n", options.file.c_str());
        return 2;
    }
    info->getPlayerInfo().level = 30;
    info->getPlayerInfo().vip = 1;
    while (info->getBattleSpeed().speed != options.speed) info->changeBattleSpeed();
    info->setJumpBettle(true);

    velkor::CHeadlessBattle battle;
    battle.onTrace = [](int frame, const velkor::BattleEvent& e) {
        // The time is the battle time in seconds: frame 90 prints 1.500.
        std::printf("%8.3f  %s\n", static_cast<float>(frame) * velkor::CHeadlessBattle::kFrameTime, e.describe().c_str());
    };
    // For example, --skip-at 2.5 gives frame 150. The value -1 never matches, since frames count
    // from 0.
    const int skipFrame = options.skipAt < 0 ? -1 : static_cast<int>(options.skipAt / velkor::CHeadlessBattle::kFrameTime);
    std::vector<std::pair<int, int>> healths;
    const std::clock_t cpuStart = std::clock();
    // Before each frame the skip is pressed on its frame, and the health list is rebuilt until the
    // end is seen. It therefore holds the first attribute of each general in the last frame before
    // the end.
    const bool ended = battle.play(kMaxBattleSeconds * 60, [&](int frame) {
        velkor::CBattleField* f = field();
        if (frame == skipFrame && f) f->menuJumpCallback(nullptr);
        if (!f || battle.ended()) return;
        healths.clear();
        for (int pos = 0; pos < velkor::CBattleField::kPositions; ++pos) {
            if (velkor::CFightingGeneral* g = f->getGeneralAt(pos)) healths.emplace_back(pos, g->getAttributes()[0]);
        }
    });
    // std::clock measures processor time, so the ratio ignores time the process spent waiting.
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const double battleTime = battle.frames() * velkor::CHeadlessBattle::kFrameTime;

    const velkor::BATTLE_PLAY& play = info->getBattlePlay();
    std::size_t steps = 0;
    // The step count is the sum of the steps over all rounds.
    for (const auto& round : play.rounds) steps += round.steps.size();
    std::printf("\nbattle   %s\n", options.file.c_str());
    std::printf("generals %zu, rounds %zu, steps %zu\n", play.positions.size(), play.rounds.size(), steps);
    std::printf("speed    %d (factor %.1f)\n", options.speed, info->getBattleSpeed().factor);
    std::printf("ended    %s after %.3f s of battle (%d frames), by the %s\n", ended ? "yes" : "no", battleTime,
                battle.frames(), kBranches[ended ? battle.endBranch() : 0]);
    std::printf("health  ");
    for (const auto& [pos, health] : healths) std::printf(" %d:%d", pos, health);
    // Tells how many times faster than real time the battle ran. It is 0 when no processor time
    // was measured.
    std::printf("\ncpu      %.3f s, %.0f x battle time\n", cpu, cpu > 0 ? battleTime / cpu : 0.0);
    return ended ? 0 : 1;
}
