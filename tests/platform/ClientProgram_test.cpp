// The client program itself, headless, against the demo service program, as
// `./dev run` puts them together: the platform's test account signs in and
// enters without a tap (--auto-enter) and the run ends on the home scene
// (--exit-at 400). Both programs get a home, data, configuration and state
// folder of this test's own. The test waits on the lines the programs print,
// never on a clock; the bound only stops a run that went wrong.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "servers/DemoService.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

// Slow machines and sanitizer builds included; a run that works takes seconds.
constexpr std::chrono::seconds kRunBound{240};

// A program started with its standard output on a pipe read line by line;
// its standard error goes to a file. Killed and reaped if still running at
// the end.
class Child {
public:
    Child(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& errFile) {
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        std::vector<char*> argv, envp;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        m_out = out[0];
    }
    ~Child() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_out >= 0) ::close(m_out);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return m_pid > 0; }

    // The next line of output; none at the end of the output or past the deadline.
    std::optional<std::string> line(std::chrono::steady_clock::time_point deadline) {
        for (;;) {
            const size_t end = m_buffer.find('\n');
            if (end != std::string::npos) {
                std::string l = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 1);
                return l;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return std::nullopt;
            pollfd p{m_out, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
            char chunk[4096];
            const ssize_t n = ::read(m_out, chunk, sizeof chunk);
            if (n <= 0) return std::nullopt;
            m_buffer.append(chunk, static_cast<size_t>(n));
        }
    }

    // The scene lines up to the end of the output, and the exit status
    // (-1: still running at the deadline, or killed by a signal).
    struct Run {
        std::vector<std::string> scenes;
        int status = -1;
    };
    Run finish(std::chrono::steady_clock::time_point deadline) {
        Run run;
        while (auto l = line(deadline))
            if (l->rfind("velkor: scene ", 0) == 0) run.scenes.push_back(l->substr(14));
        if (std::chrono::steady_clock::now() >= deadline) return run;
        int status = 0;
        if (::waitpid(m_pid, &status, 0) == m_pid) {
            m_pid = -1;
            if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
        }
        return run;
    }

    void stop() {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    int m_out = -1;
    std::string m_buffer;
};

class ClientProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* folder : {"home", "data", "config", "cache", "state", "demo"})
            std::filesystem::create_directories(root.path() / folder);
        std::filesystem::permissions(root.path() / "demo", std::filesystem::perms::owner_all);
    }

    // This process's environment with the folders and the headless drivers
    // replaced.
    std::vector<std::string> environment() const {
        const std::vector<std::pair<std::string, std::string>> own = {
            {"HOME", (root.path() / "home").string()},          {"XDG_DATA_HOME", (root.path() / "data").string()},
            {"XDG_CONFIG_HOME", (root.path() / "config").string()}, {"XDG_CACHE_HOME", (root.path() / "cache").string()},
            {"XDG_STATE_HOME", (root.path() / "state").string()}, {"SDL_VIDEODRIVER", "offscreen"},
            {"SDL_AUDIODRIVER", "dummy"},
        };
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            const bool replaced = std::any_of(own.begin(), own.end(), [&](const auto& o) {
                return entry.compare(0, o.first.size() + 1, o.first + "=") == 0;
            });
            if (!replaced) env.push_back(entry);
        }
        for (const auto& [name, value] : own) env.push_back(name + "=" + value);
        return env;
    }

    std::string file(const char* name) const { return (root.path() / name).string(); }

    // One run of the client to the home scene or its end.
    Child::Run playToHome() {
        Child client({VELKOR_CLIENT, "--settings", file("demo/settings.json"), "--auto-enter", "--exit-at", "400"},
                     environment(), file("client.err"));
        EXPECT_TRUE(client.started());
        return client.finish(std::chrono::steady_clock::now() + kRunBound);
    }

    std::string clientErrors() const {
        std::ifstream in(file("client.err"));
        std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return all.size() > 4000 ? all.substr(all.size() - 4000) : all;
    }

    TempDir root;
};

TEST_F(ClientProgramTest, ANewPlayerChoosesANicknameOnTheFirstRunAndGoesStraightHomeOnTheSecond) {
    Child demo({VELKOR_DEMO_SERVICE, "--folder", file("demo"), "--state", file("state/accounts.json")}, environment(),
               file("demo.err"));
    ASSERT_TRUE(demo.started());
    const auto ready = demo.line(std::chrono::steady_clock::now() + kRunBound);
    ASSERT_EQ(ready.value_or("(no line)"), "ready");

    using Scenes = std::vector<std::string>;
    const Child::Run first = playToHome();
    EXPECT_EQ(first.scenes, (Scenes{"200", "300", "1", "400"})) << clientErrors();
    EXPECT_EQ(first.status, 0) << clientErrors();

    const Child::Run second = playToHome();
    EXPECT_EQ(second.scenes, (Scenes{"200", "1", "400"})) << clientErrors();
    EXPECT_EQ(second.status, 0) << clientErrors();

    demo.stop();
    // The demo kept the player with the name offered on the first run.
    const testsrv::DemoAccounts kept(file("state/accounts.json"));
    EXPECT_FALSE(kept.find(std::string("open:") + testsrv::DemoService::kOpenId).nick.empty());
}

}  // namespace
