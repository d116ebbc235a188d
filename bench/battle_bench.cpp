// CPU time of battle playback, without the rasteriser: each frame the
// scheduler (the action manager with every running action, the battle
// field, the generals and the step manager) and the visit that transforms
// every node and queues its quads; the queued quads are flushed to GL
// outside the timing. The battle is the busiest the fixture scripts make:
// all 18 places filled, every general acting every round with the skills of
// the most phases, target waves and effects, and then the final round.
// Targets on this machine: worst frame 2 ms, mean frame 0.5 ms.
//
// Also: building a battle of 20 rounds of 18 generals (setData, with a
// script call per step), and headless replay speed (battle time over CPU
// time, the scheduler only, as battle_replay plays).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>

#include "CCDirector.h"
#include "HeadlessBattle.h"
#include "battle/BattleField.h"
#include "battle/FightingScene.h"
#include "battle/MgrSkill.h"
#include "cocos2d.h"
#include "data/GameInfo.h"
#include "tcpengine/util/log.h"

namespace {

// CPU time of this thread: a frame that the machine's other work delays is
// not counted as slow.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

constexpr int kSide = 9;
constexpr int kFrameBound = 60 * 600;

void startOnce() {
    static const bool started = [] {
        log_init(LOG_ERROR + 1, nullptr);
        std::string error;
        if (!velkor::CHeadlessBattle::start(VELKOR_FIXTURES "/scripts/battle", error)) {
            std::fprintf(stderr, "battle_bench: %s\n", error.c_str());
            std::abort();
        }
        return true;
    }();
    (void)started;
}

velkor::BATTLE_EFFECT after(int health) {
    velkor::BATTLE_EFFECT e;
    e.healthpower = health;
    e.attack = 100;
    e.effecttype = 1;
    e.effectvalue = -10;
    e.critical = health % 3 == 0;
    return e;
}

// Every general acts every round: the upper side against the lower side's
// whole front row and back again, with the skills of the most phases.
velkor::BATTLE_PLAY busiestBattle(int rounds) {
    velkor::BATTLE_PLAY play;
    for (int pos = 0; pos < 2 * kSide; ++pos) {
        velkor::BATTLE_POS g;
        g.pos = pos;
        g.healthpower = 100000;
        g.attack = 100;
        g.imageSize = 1;
        g.star = 3;
        play.positions.push_back(g);
    }
    int health = 100000;
    for (int r = 0; r < rounds; ++r) {
        velkor::BATTLE_ROUND round{r + 1, {}};
        for (int pos = 0; pos < 2 * kSide; ++pos) {
            velkor::BATTLE_STEP step;
            step.skill = pos % 2 == 0 ? 106 : 101;
            step.source = {pos, {after(100000)}};
            const int enemy = pos < kSide ? kSide : 0;
            for (int t = 0; t < 3; ++t) step.targets.push_back({enemy + t * 3 + r % 3, {after(health -= 7)}});
            round.steps.push_back(step);
        }
        play.rounds.push_back(round);
    }
    return play;
}

// Both sides keep standing, so the final round follows the battle.
void store(const velkor::BATTLE_PLAY& play) {
    GameInfo* info = GameInfo::getInstance();
    info->clearBattlePlay();
    info->getBattlePlayList().push_back(play);
    info->setFinalRound(true);
}

void BM_BattleFrame(benchmark::State& state) {
    startOnce();
    velkor::CHeadlessBattle battle;
    cocos2d::CCRenderer* renderer = cocos2d::CCRenderer::sharedRenderer();
    double worst = 0, total = 0;
    long frames = 0;
    bool running = false;
    for (auto _ : state) {
        if (!running) {
            state.PauseTiming();
            store(busiestBattle(3));
            // Opens the scene and plays one frame.
            battle.play(1);
            running = true;
            state.ResumeTiming();
        }
        const double start = threadSeconds();
        battle.step(true);
        const double seconds = threadSeconds() - start;
        state.PauseTiming();
        renderer->flush();
        worst = std::max(worst, seconds);
        total += seconds;
        ++frames;
        velkor::CMgrSkill* mgr = velkor::CMgrSkill::getMgr();
        const bool over = battle.ended() && battle.endBranch() != velkor::kEndFinalRound;
        running = !(over && mgr->getSkillOverFlag() && mgr->isQueueEmpty());
        state.ResumeTiming();
    }
    state.counters["worst_frame_ms"] = worst * 1000;
    state.counters["mean_frame_ms"] = frames ? total / static_cast<double>(frames) * 1000 : 0;
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(20000);

void BM_SetData20Rounds18Generals(benchmark::State& state) {
    startOnce();
    velkor::BATTLE_PLAY play = busiestBattle(20);
    for (auto _ : state) {
        velkor::CBattleField* field = velkor::CBattleField::create();
        field->setData(play);
        state.PauseTiming();
        velkor::CMgrSkill::getMgr()->reset();
        cocos2d::CCPoolManager::sharedPoolManager()->pop();
        state.ResumeTiming();
    }
    state.counters["steps"] = 20 * 18;
}
BENCHMARK(BM_SetData20Rounds18Generals)->Unit(benchmark::kMillisecond);

void BM_HeadlessReplay(benchmark::State& state) {
    startOnce();
    velkor::CHeadlessBattle battle;
    double battleSeconds = 0, cpuSeconds = 0;
    for (auto _ : state) {
        store(busiestBattle(3));
        const double start = threadSeconds();
        battle.play(kFrameBound);
        cpuSeconds += threadSeconds() - start;
        battleSeconds += battle.frames() * velkor::CHeadlessBattle::kFrameTime;
    }
    state.counters["battle_time_over_cpu_time"] = cpuSeconds > 0 ? battleSeconds / cpuSeconds : 0;
}
BENCHMARK(BM_HeadlessReplay)->Unit(benchmark::kMillisecond);

}  // namespace
