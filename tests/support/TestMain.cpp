#include <gtest/gtest.h>

#include <sys/stat.h>

#include "data/GameInfo.h"
#include "msgqueue.h"
#include "support/NetTestKit.h"
#include "taskmanage/TaskManage.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The program's own home, data, configuration, cache and temporary folders,
// made before any test runs and removed with everything in them when the
// program ends: no test reads or writes the player's real files (the engine's
// writable path follows XDG_DATA_HOME), and nothing is left behind in the
// machine's temporary folder.
class TestHome {
public:
    TestHome() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "velkor-test-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) std::abort();
        m_root = tmpl;
        use("HOME", "home");
        use("XDG_DATA_HOME", "data");
        use("XDG_CONFIG_HOME", "config");
        use("XDG_CACHE_HOME", "cache");
        use("XDG_STATE_HOME", "state");
        use("TMPDIR", "tmp");
    }
    ~TestHome() {
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    TestHome(const TestHome&) = delete;
    TestHome& operator=(const TestHome&) = delete;

private:
    void use(const char* variable, const char* folder) {
        const std::filesystem::path dir = m_root / folder;
        std::filesystem::create_directories(dir);
        setenv(variable, dir.c_str(), 1);
    }
    std::filesystem::path m_root;
};

// What one test leaves is gone before the next begins, whatever the order:
// no request task of its screens still listening, no connect or send of its
// still waiting, the session let go and aimed at no server, the network
// thread done with what it had taken, no record waiting, no delayed event
// pending, no data store.
class FreshState : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        // As every change of screen does in the game: a request task left by
        // one test would otherwise answer the next test's events with
        // requests of its own.
        CTaskManage::sendEvent(kEventEndRequestTasks);
        dropWaitingCommands();
        Session* session = Session::getInstance();
        session->snClear();
        session->snSetConnectInfo("", 0, 0, 0, "", 0, "", 0);
        if (engineTurns() > 0) waitNetworkTurns();
        msgQueue::getInstance()->emptyMsgQueue();
        CTaskManage::cancelAllDelayEvents();
        GameInfo::destroyInstance();
    }
};

}  // namespace

// Tests never open a real window or sound device.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Static, so that the folders go even when a test ends the program.
    static TestHome home;
    // The strictest setting a player may have: whatever a test needs of file
    // modes must not come from a lenient umask.
    umask(077);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshState());
    return RUN_ALL_TESTS();
}
