// Resident memory of the client at the home scene without art (every image
// and frame a labelled placeholder box). Each iteration starts this program
// again as a child that puts the desktop client together as `main` does,
// signs the demo player in against the demo service this process runs on
// 127.0.0.1, enters without a tap (autoEnter), plays the loading scene into
// the home scene, draws a few frames there and reports its resident set
// (VmRSS) and its peak (VmHWM). The player already has a nickname, so the road goes
// 200 → 1 → 400. Target: under 200 MiB.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "CCDirector.h"
#include "DesktopShell.h"
#include "cocos2d.h"
#include "data/ClientSettings.h"
#include "data/SceneIds.h"
#include "gamescene.h"
#include "servers/DemoService.h"
#include "BenchHome.h"

extern char** environ;

namespace {

constexpr const char* kChildFlag = "--play-to-home";
constexpr int kFramesAtHome = 30;
// Loopback replies come in well under this; a child that has not reached
// home by then reports a failure.
constexpr std::chrono::seconds kRoadBound{60};

struct Report {
    bool home = false;
    double rssMiB = 0, peakMiB = 0;
};

// A line "Name:   N kB" of /proc/self/status, in MiB.
double statusMiB(const char* name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(name) + ":";
    while (std::getline(status, line))
        if (line.compare(0, key.size(), key) == 0) return std::strtod(line.c_str() + key.size(), nullptr) / 1024;
    return 0;
}

int sceneId() {
    gameScene* scene = gameScene::getCurrentScene();
    return scene ? scene->getSceneId() : 0;
}

// The child: the client from start-up to the home scene, then its report.
[[noreturn]] void playToHome(int report, int webPort, const char* caFile) {
    // The shell's parts read the current settings, as under `main`.
    ClientSettings& settings = ClientSettings::current();
    settings.webServiceHost = settings.accountSiteHost = "127.0.0.1";
    settings.webServicePort = settings.accountSitePort = webPort;
    settings.webServiceHttps = true;
    settings.webServiceCaFile = caFile;
    settings.testAccountName = testsrv::DemoService::kPlatformNick;
    settings.testAccountToken = testsrv::DemoService::kToken;
    settings.autoEnter = true;
    DesktopShell shell(settings);
    Report r;
    const auto bound = std::chrono::steady_clock::now() + kRoadBound;
    const auto frame = [] { cocos2d::CCDirector::sharedDirector()->mainLoop(); };
    if (shell.start()) {
        while (std::chrono::steady_clock::now() < bound && sceneId() != kSceneShouYe) frame();
        if (sceneId() == kSceneShouYe) {
            for (int i = 0; i < kFramesAtHome; ++i) frame();
            glFinish();
            r.home = true;
            r.rssMiB = statusMiB("VmRSS");
            r.peakMiB = statusMiB("VmHWM");
        }
    }
    if (::write(report, &r, sizeof r) != sizeof r) std::_Exit(2);
    std::_Exit(0);
}

Report playOnce(int webPort, const std::string& caFile) {
    Report r;
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's end of the pipe is its descriptor 3, kept across the exec.
    posix_spawn_file_actions_adddup2(&actions, report[1], 3);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string port = std::to_string(webPort);
    char* argv[] = {const_cast<char*>(self.c_str()), const_cast<char*>(kChildFlag), const_cast<char*>(port.c_str()),
                    const_cast<char*>(caFile.c_str()), nullptr};
    pid_t child = -1;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(report[1]);
    if (spawned != 0 || ::read(report[0], &r, sizeof r) != sizeof r) r.home = false;
    ::close(report[0]);
    if (spawned == 0) ::waitpid(child, nullptr, 0);
    return r;
}

void BM_ResidentMemoryAtHome(benchmark::State& state) {
    BenchHome home;
    const std::string fixtures = VELKOR_FIXTURES "/http/";
    testsrv::DemoService demo(home.file("accounts.json"), fixtures + "localhost-cert.pem", fixtures + "localhost-key.pem");
    const std::string account = std::string("open:") + testsrv::DemoService::kOpenId;
    demo.accounts().signIn(account);
    demo.accounts().setNick(account, "老玩家");
    demo.accounts().setRole(account, 1);
    double rss = 0, peak = 0;
    for (auto _ : state) {
        const Report r = playOnce(demo.web().port(), fixtures + "localhost-cert.pem");
        if (!r.home) {
            state.SkipWithError("the client did not reach the home scene");
            return;
        }
        rss = std::max(rss, r.rssMiB);
        peak = std::max(peak, r.peakMiB);
    }
    state.counters["rss_MiB"] = rss;
    state.counters["peak_rss_MiB"] = peak;
}
BENCHMARK(BM_ResidentMemoryAtHome)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], kChildFlag) == 0) playToHome(3, std::atoi(argv[2]), argv[3]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
