#include "DesktopDeviceIdentity.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <fstream>

#include "AppController.h"
#include "LaunchOptions.h"
#include "login/DeviceIdentity.h"
#include "support/TempDir.h"

namespace {

int modeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

TEST(DesktopDeviceIdentity, TheIdIsAnUpperCaseUuidKeptPrivateAndTheSameAcrossRuns) {
    TempDir dir;
    const std::string folder = dir.folder() + "data/";
    std::string first;
    {
        DesktopDeviceIdentity identity(folder, "m", "1.0");
        first = identity.deviceId();
        EXPECT_EQ(first.size(), 36u);
        for (char c : first) EXPECT_FALSE(std::islower(static_cast<unsigned char>(c))) << first;
        EXPECT_EQ(modeOf(identity.idFile()), 0600);
        EXPECT_EQ(modeOf(folder), 0700);
    }
    DesktopDeviceIdentity again(folder, "m", "1.0");
    EXPECT_EQ(again.deviceId(), first);
    // A damaged file gives way to a new id.
    std::ofstream(again.idFile()) << "not an id";
    DesktopDeviceIdentity fresh(folder, "m", "1.0");
    EXPECT_NE(fresh.deviceId(), first);
}

TEST(DesktopDeviceIdentity, NativeSettingsSurviveARestartInAPrivateFile) {
    TempDir dir;
    const std::string folder = dir.folder();
    {
        DesktopDeviceIdentity identity(folder, "m", "1.0");
        identity.setNativeValue("deviceToken", "ab12\ncd%34");
        EXPECT_EQ(modeOf(identity.settingsFile()), 0600);
    }
    DesktopDeviceIdentity again(folder, "m", "1.0");
    EXPECT_TRUE(again.hasNativeValue("deviceToken"));
    EXPECT_EQ(again.nativeValue("deviceToken"), "ab12\ncd%34");
    EXPECT_FALSE(again.hasNativeValue("other"));
}

TEST(DeviceIdentity, VersionNumbersWeighThePartsByPowersOfTen) {
    struct Case { const char* text; unsigned number; };
    static const Case kCases[] = {{"2", 2}, {"1.2.3", 123}, {"1.0", 10}, {"1.10.2", 202}, {"", 0}, {"1.x.3", 103}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(versionNumber(c.text), c.number);
    }
}

TEST(AppController, APushTokenIsKeptAsItsBareDigits) {
    EXPECT_EQ(AppController::tokenText("<0a1b2c3d 4e5f6071 8293a4b5>"), "0a1b2c3d4e5f60718293a4b5");
    EXPECT_EQ(AppController::tokenText("abc"), "abc");
}

TEST(LaunchOptions, ServerAndSettingsFromTheCommandLine) {
    // No settings file of the player's is read: the configuration folder is the test's.
    TempDir config;
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    struct Case { std::vector<std::string> args; bool ok; const char* host; int port; };
    const Case kCases[] = {
        {{"--server", "127.0.0.1:8443"}, true, "127.0.0.1", 8443},
        {{"--server", "example.test"}, true, "example.test", 0},
        {{"--server", "[::1]:9000"}, true, "::1", 9000},
        {{"--server", "host:0"}, false, "", 0},
        {{"--server", "host:70000"}, false, "", 0},
        {{"--server", ":80"}, false, "", 0},
        {{"--server"}, false, "", 0},
        {{"--bogus", "x"}, false, "", 0},
        {{"--settings", "/nonexistent/velkor.json"}, false, "", 0},
    };
    for (const Case& c : kCases) {
        std::vector<char*> argv = {const_cast<char*>("velkor")};
        for (const auto& a : c.args) argv.push_back(const_cast<char*>(a.c_str()));
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
        LaunchOptions options;
        ClientSettings settings;
        std::string error;
        const bool ok = options.parse(static_cast<int>(argv.size()), argv.data(), error) && options.apply(settings, error);
        EXPECT_EQ(ok, c.ok) << error;
        if (!ok) continue;
        EXPECT_EQ(settings.webServiceHost, c.host);
        EXPECT_EQ(settings.webServicePort, c.port);
    }
}

}  // namespace
