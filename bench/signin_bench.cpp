// Start-up time of the client without art: from starting a process to the
// first frame of the sign-in scene drawn and finished. Each iteration starts
// this program again as a child that puts the desktop client together as
// `main` does (stand-ins, window, GL context, network thread, log,
// director, the sign-in scene with the platform's splash) and draws one
// frame, then reports through a pipe; the time runs from the spawn (so it
// takes in loading the program and its libraries) to that report, and the
// counter in_main_ms is the part from entering main. The web
// service has no host, so nothing leaves the machine. Target: 300 ms.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "CCDirector.h"
#include "DesktopShell.h"
#include "cocos2d.h"
#include "data/ClientSettings.h"
#include "BenchHome.h"

extern char** environ;

namespace {

constexpr const char* kChildFlag = "--start-and-draw-first-frame";

// What the child reports: whether it drew, and how long its own part took
// (from entering main, so that the rest is loading the program).
struct Report {
    bool drawn = false;
    double inMainSeconds = 0;
};

// The child: the client's start and its first frame, then its report.
[[noreturn]] void startAndDrawFirstFrame(int report, std::chrono::steady_clock::time_point entered) {
    ClientSettings settings;
    DesktopShell shell(settings);
    Report r;
    if (shell.start()) {
        cocos2d::CCDirector::sharedDirector()->mainLoop();
        glFinish();
        r.drawn = true;
    }
    r.inMainSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - entered).count();
    if (::write(report, &r, sizeof r) != sizeof r) std::_Exit(2);
    // The measure ends with the report; the process is not torn down.
    std::_Exit(0);
}

// Seconds from the spawn to the child's report (and the child's own part);
// negative when it failed.
double startOnce(double& inMain) {
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's end of the pipe is its descriptor 3, kept across the exec.
    posix_spawn_file_actions_adddup2(&actions, report[1], 3);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    char* argv[] = {const_cast<char*>(self.c_str()), const_cast<char*>(kChildFlag), nullptr};
    const auto begin = std::chrono::steady_clock::now();
    pid_t child = -1;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(report[1]);
    Report r;
    const bool reported = spawned == 0 && ::read(report[0], &r, sizeof r) == sizeof r && r.drawn;
    inMain = r.inMainSeconds;
    const auto end = std::chrono::steady_clock::now();
    ::close(report[0]);
    if (spawned == 0) ::waitpid(child, nullptr, 0);
    return reported ? std::chrono::duration<double>(end - begin).count() : -1;
}

void BM_StartToFirstSignInFrame(benchmark::State& state) {
    BenchHome home;
    double inMain = 0;
    for (auto _ : state) {
        double part = 0;
        const double seconds = startOnce(part);
        if (seconds < 0) {
            state.SkipWithError("the client did not start and draw its first frame");
            return;
        }
        state.SetIterationTime(seconds);
        inMain += part;
    }
    // The client's own start-up, without loading the program and its libraries.
    state.counters["in_main_ms"] = benchmark::Counter(inMain * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartToFirstSignInFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const auto entered = std::chrono::steady_clock::now();
    if (argc == 2 && std::strcmp(argv[1], kChildFlag) == 0) startAndDrawFirstFrame(3, entered);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
