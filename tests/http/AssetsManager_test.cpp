/*
 * Tests the script-package updater end to end against a local test server: version check, zip
 * download, unpacking into the storage folder under the writable path, and the stored version
 * keys. Each test gets its own temporary root, a fake platform host whose writable folder is that
 * root, a GameInfo holding one chosen server with gid 7, and client settings pointing at the test
 * server. The updater's worker runs apart from the main thread, so drain steps the main-thread
 * helper until the delegate records a success or error. Zips are built with minizip so entries can
 * carry names and link modes the updater must refuse.
 */
#include "tcpengine/http/AssetsManager.h"

#include <gtest/gtest.h>

#include "data/ClientSettings.h"
#include <sys/stat.h>
#include <zip.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <thread>

#include "data/GameInfo.h"
#include "http/FakePlatformServices.h"
#include "servers/HttpTestServer.h"
#include "support/ScopedUmask.h"
#include "tcpengine/http/WebService.h"

namespace fs = std::filesystem;
using cocos2d::extension::AssetsManager;

namespace {

// A zip entry; with link set, the entry gets a symbolic-link mode and data is its target.
struct Entry {
    std::string name;
    std::string data;
    bool link = false;
};

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes the archive to dir/build.zip and returns its bytes. Each entry's Unix mode sits in the
// high 16 bits of external_fa (S_IFLNK|0777 for links, S_IFREG|0644 otherwise), so link entries
// look like links to the unpacker.
std::string makeZip(const fs::path& dir, const std::vector<Entry>& entries) {
    const fs::path path = dir / "build.zip";
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& e : entries) {
        zip_fileinfo info{};
        info.external_fa = static_cast<uLong>((e.link ? S_IFLNK | 0777 : S_IFREG | 0644)) << 16;
        zipOpenNewFileInZip3_64(zf, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0,
                                0);
        zipWriteInFileInZip(zf, e.data.data(), static_cast<unsigned>(e.data.size()));
        zipCloseFileInZip(zf);
    }
    zipClose(zf, nullptr);
    return readFile(path);
}

// Keeps every callback in order, so tests can compare the whole error list and the last progress
// value.
class RecordingDelegate : public cocos2d::extension::AssetsManagerDelegateProtocol {
public:
    void onUpdateError(int code) override { errors.push_back(code); }
    void onUpdateProgress(int percent) override { progress.push_back(percent); }
    void onUpdateSuccess() override { ++successes; }
    std::vector<int> errors;
    std::vector<int> progress;
    int successes = 0;
};

// In order: the key of the package version in use, the package file name, the key of the stored
// game version, and the version and download paths, whose %d takes the chosen server's gid.
constexpr velkor::CMgrAssets::Settings kTestSettings = {"current-version-lua", "cocos2dx-update-lua-package.zip",
                                                        "lua_version_for_game_version",
                                                        "/resources/version?t=lua&s=%d",
                                                        "/resources/download?t=lua&s=%d"};

class TestUpdater : public velkor::CMgrAssets {
public:
    TestUpdater() : CMgrAssets(kTestSettings) {}
};

// The two paths with gid 7 filled in, as the updater requests them for the server chosen in SetUp.
const char kVersion[] = "/resources/version?t=lua&s=7";
const char kDownload[] = "/resources/download?t=lua&s=7";

class AssetsManagerTest : public ::testing::Test {
protected:
    // The root is named by process id and test name so concurrent runs and tests never share
    // files; removing it first clears leftovers. The updater is built last, because its
    // construction already resets version keys and creates the storage folder, so host, server
    // info and settings must be in place before it.
    void SetUp() override {
        root = fs::temp_directory_path() / ("velkor-assets-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "tmp");
        host.writable = root.string() + "/";
        velkor::PlatformServices::install(&host);
        // The packages are those of the chosen server, gid 7.
        GameInfo* info = GameInfo::getInstance();
        info->clearServerInfo();
        CServerInfo chosen;
        chosen.name = "s7";
        chosen.gid = 7;
        info->addServerInfo(chosen);
        info->setCurrentServerIndex(0);
        auto& s = ClientSettings::current();
        s.webServiceHost = "127.0.0.1";
        s.webServicePort = server.port();
        // Requests go over HTTPS, trusting the test server's certificate through this CA file.
        s.webServiceHttps = true;
        s.webServiceCaFile = testsrv::HttpTestServer::caFile();
        updater = std::make_unique<TestUpdater>();
        updater->setDelegate(&delegate);
        // Matches the storage path the first test expects from getStoragePath.
        storage = root / "updata";
    }
    void TearDown() override {
        // The updater goes first, while the host and root it was given still exist.
        updater.reset();
        ClientSettings::current() = savedSettings;
        velkor::PlatformServices::install(nullptr);
        fs::remove_all(root);
    }

    // What the sign-in screen does: check, then start on confirmation.
    void begin() {
        // checkUpdate must succeed before startUpdate; an ASSERT failure here returns only from
        // begin, not from the test.
        ASSERT_TRUE(updater->checkUpdate());
        updater->startUpdate();
        updater->setAssertState(velkor::CMgrAssets::kDownloading);
    }

    // Runs the main thread's side until the worker has ended and every
    // message was handled.
    void drain() {
        // At most 10000 frames with 1 ms sleeps. working is read before the frame's update, so an
        // end is accepted only if the worker had already stopped; the 200 extra updates then
        // deliver any messages still queued.
        for (int frame = 0; frame < 10000; ++frame) {
            const bool working = updater->isUpdating();
            updater->helper().update(0);
            if (!working && delegate.successes + delegate.errors.size() > 0) {
                for (int i = 0; i < 200; ++i) updater->helper().update(0);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Records a failure and returns; the caller's checks still run.
        FAIL() << "update did not end";
    }

    // With cutAfter set, the download reply stops after that many bytes; npos sends it whole.
    void serve(const std::string& version, const std::string& zip, size_t cutAfter = std::string::npos) {
        server.route(kVersion, {200, version});
        testsrv::HttpReply r{200, zip};
        r.cutAfter = cutAfter;
        server.route(kDownload, r);
    }

    // The package of the previous update, in use.
    void installOldPackage() {
        // An old file and version v1, so a test can see whether a failed update left both in
        // place.
        fs::create_directories(storage / "a");
        std::ofstream(storage / "a" / "b.lua") << "old";
        host.strings["current-version-lua"] = "v1";
    }

    int downloads() const {
        int n = 0;
        // The server lists requests as "GET <path>" strings; only download requests are counted.
        for (const auto& r : server.requests()) n += r == std::string("GET ") + kDownload;
        return n;
    }

    fs::path root, storage;
    FakePlatformServices host;
    RecordingDelegate delegate;
    // Captured when the fixture is built, before SetUp changes the settings, and restored in
    // TearDown.
    ClientSettings savedSettings = ClientSettings::current();
    testsrv::HttpTestServer server{true};
    std::unique_ptr<TestUpdater> updater;
};

// Construction alone is under test: no check or download runs here.
TEST_F(AssetsManagerTest, ANewApplicationVersionResetsTheStoredPackageVersion) {
    EXPECT_EQ(host.strings["current-version-lua"], "0");
    EXPECT_EQ(host.ints["lua_version_for_game_version"], 123);
    EXPECT_EQ(updater->getStoragePath(), host.writable + "updata/");
    EXPECT_TRUE(fs::is_directory(storage));
}

TEST_F(AssetsManagerTest, DownloadsUnpacksAndSwitchesInANewPackage) {
    // With umask 0 nothing is masked off, so the 0600 and 0700 modes checked below come from the
    // updater itself.
    const ScopedUmask open(0);  // the player's files stay private whatever the umask
    installOldPackage();
    const std::string zip =
        makeZip(root / "tmp", {{"a/", ""}, {"a/b.lua", "return 2"}, {"c.png", std::string(300000, 'x')}});
    serve("v2", zip);
    // The check fetches the version only; the package size it reports equals the zip's byte count.
    EXPECT_TRUE(updater->checkUpdate());
    EXPECT_EQ(updater->getAssertState(), velkor::CMgrAssets::kChecking);
    EXPECT_EQ(updater->getPackageSize(), static_cast<double>(zip.size()));

    begin();
    drain();

    EXPECT_TRUE(delegate.errors.empty());
    EXPECT_EQ(delegate.successes, 1);
    ASSERT_FALSE(delegate.progress.empty());
    EXPECT_EQ(delegate.progress.back(), 100);
    EXPECT_EQ(readFile(storage / "a" / "b.lua"), "return 2");
    EXPECT_EQ(readFile(storage / "c.png").size(), 300000u);
    EXPECT_EQ(modeOf(storage / "c.png"), 0600);
    EXPECT_EQ(modeOf(storage / "a"), 0700);
    EXPECT_EQ(modeOf(storage), 0700);
    // After success the downloaded zip is removed and the downloaded-version key cleared.
    EXPECT_FALSE(fs::exists(storage / "cocos2dx-update-lua-package.zip"));
    EXPECT_EQ(host.strings["current-version-lua"], "v2");
    EXPECT_EQ(host.strings["downloaded-version-code"], "");
    ASSERT_FALSE(host.searchPaths.empty());
    EXPECT_EQ(host.searchPaths.back(), host.writable + "updata/");
    EXPECT_EQ(server.requests().front(), std::string("GET ") + kVersion);
}

TEST_F(AssetsManagerTest, TheSameVersionIsNoUpdate) {
    installOldPackage();
    // The served version equals the installed v1, so the check fails; its error reaches the
    // delegate only when the helper runs, hence one update(0).
    serve("v1", "");
    EXPECT_FALSE(updater->checkUpdate());
    updater->helper().update(0);
    EXPECT_EQ(delegate.errors, std::vector<int>{AssetsManager::kNoNewVersion});
    EXPECT_EQ(updater->getAssertState(), velkor::CMgrAssets::kNothing);
    EXPECT_EQ(host.searchPaths, std::vector<std::string>{host.writable + "updata/"});
}

TEST_F(AssetsManagerTest, AFailedPackageLeavesTheOldOneInUse) {
    const ScopedUmask open(0);
    struct Case {
        const char* name;
        std::vector<Entry> entries;  // empty: not a zip at all
        size_t cutAfter;
        int error;
    };
    // Each case fails at a different stage: the unpack failures report kUncompress, the download
    // cut after 40 bytes reports kNetwork.
    const Case kCases[] = {
        {"corrupt zip", {}, std::string::npos, AssetsManager::kUncompress},
        {"entry leaving the folder", {{"a/", ""}, {"a/b.lua", "new"}, {"../escape.lua", "x"}}, std::string::npos,
         AssetsManager::kUncompress},
        {"absolute entry", {{"/tmp/abs.lua", "x"}}, std::string::npos, AssetsManager::kUncompress},
        {"link entry", {{"a/", ""}, {"a/link", "/etc/passwd", true}}, std::string::npos, AssetsManager::kUncompress},
        {"interrupted download", {{"a/", ""}, {"a/b.lua", "new"}}, 40, AssetsManager::kNetwork},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        installOldPackage();
        // Cleared each case, since a matching downloaded-version key makes the updater unpack the
        // kept zip instead of downloading.
        host.strings["downloaded-version-code"] = "";
        delegate = RecordingDelegate{};
        const std::string zip = c.entries.empty() ? std::string("PK not really a zip") : makeZip(root / "tmp", c.entries);
        serve("v2", zip, c.cutAfter);
        begin();
        drain();
        EXPECT_EQ(delegate.errors, std::vector<int>{c.error});
        EXPECT_EQ(delegate.successes, 0);
        EXPECT_EQ(readFile(storage / "a" / "b.lua"), "old");
        EXPECT_FALSE(fs::exists(root / "escape.lua"));
        EXPECT_FALSE(fs::exists(storage / "a" / "link"));
        // No staging folder may remain beside the storage folder after a failed unpack.
        EXPECT_FALSE(fs::exists(root / "updata.staging"));
        EXPECT_EQ(host.strings["current-version-lua"], "v1");
        const fs::path kept = storage / "cocos2dx-update-lua-package.zip";
        // The downloaded zip is kept after a failure, with owner-only permissions.
        EXPECT_EQ(modeOf(kept), 0600) << "what was downloaded stays, private";
    }
}

TEST_F(AssetsManagerTest, AKeptDownloadIsUnpackedWithoutDownloadingAgain) {
    installOldPackage();
    serve("v2", "unused");
    // The kept zip plus a downloaded-version key equal to the served v2 lets the updater skip the
    // download; the served body is not a zip, so success shows it was never used.
    std::ofstream(storage / "cocos2dx-update-lua-package.zip", std::ios::binary)
        << makeZip(root / "tmp", {{"a/", ""}, {"a/b.lua", "kept"}});
    host.strings["downloaded-version-code"] = "v2";
    begin();
    drain();
    EXPECT_EQ(delegate.successes, 1);
    EXPECT_EQ(downloads(), 0);
    EXPECT_EQ(readFile(storage / "a" / "b.lua"), "kept");
}

TEST_F(AssetsManagerTest, AFileWithoutItsFolderEntryFailsTheUnpack) {
    // Folder a has no entry, so the whole unpack fails and even c.png, which needs no folder, is
    // not written.
    serve("v2", makeZip(root / "tmp", {{"a/b.lua", "x"}, {"c.png", "y"}}));
    begin();
    drain();
    EXPECT_EQ(delegate.errors, std::vector<int>{AssetsManager::kUncompress});
    EXPECT_FALSE(fs::exists(storage / "c.png"));
}

TEST_F(AssetsManagerTest, NoCheckOrSecondWorkerWhileADownloadRuns) {
    // The gate holds the download reply until release, keeping the worker busy while a second
    // check and start are tried.
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    server.route(kVersion, {200, "v2"});
    testsrv::HttpReply held{200, makeZip(root / "tmp", {{"c.png", "y"}})};
    held.beforeReply = [gate] { gate.wait(); };
    server.route(kDownload, held);

    begin();
    while (downloads() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const size_t before = server.requests().size();
    // During a download, checkUpdate refuses and startUpdate sends nothing; the state stays
    // kDownloading.
    EXPECT_FALSE(updater->checkUpdate());
    updater->startUpdate();
    EXPECT_EQ(server.requests().size(), before);
    EXPECT_EQ(updater->getAssertState(), velkor::CMgrAssets::kDownloading);
    // Released before drain, or the worker would never end and drain would fail.
    release.set_value();
    drain();
    EXPECT_EQ(delegate.successes, 1);
    EXPECT_EQ(downloads(), 1);
}

TEST_F(AssetsManagerTest, PackagesComeOnlyOverHttps) {
    // A second server, built without the argument the fixture's one gets, reached over plain HTTP;
    // the updater must send it nothing, report kNetwork and leave the package size at -1.
    testsrv::HttpTestServer plain;
    plain.route(kVersion, {200, "v2"});
    ClientSettings::current().webServicePort = plain.port();
    ClientSettings::current().webServiceHttps = false;
    EXPECT_FALSE(updater->checkUpdate());
    updater->helper().update(0);
    EXPECT_EQ(delegate.errors, std::vector<int>{AssetsManager::kNetwork});
    EXPECT_TRUE(plain.requests().empty());
    EXPECT_EQ(updater->getPackageSize(), -1.0);
}

}  // namespace
