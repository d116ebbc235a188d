/*
 * Checks command-line handling. LaunchOptions::parse reads the arguments after the program name,
 * and apply then writes them onto a ClientSettings; either step fills the error string and returns
 * false on a bad argument. The table-driven test covers server addresses with and without ports,
 * settings files, the rule for plain HTTP and the options of an unattended run. The help test
 * checks that parsing stops at nothing but sets helpAsked, and that usage() names every entry of
 * the option table.
 */
#include "LaunchOptions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

// A command line parsed and applied to default settings.
struct Launched {
    // Builds an argv whose first entry is the program name, as main receives it; the pointers stay
    // valid while `args` lives, which spans the whole constructor.
    explicit Launched(const std::vector<std::string>& args) {
        std::vector<char*> argv = {const_cast<char*>("velkor")};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        // Because of &&, apply runs only when parse succeeded, and ok is true only when both
        // succeeded.
        ok = options.parse(static_cast<int>(argv.size()), argv.data(), error) && options.apply(settings, error);
    }
    LaunchOptions options;
    ClientSettings settings;
    std::string error;
    bool ok = false;
};

// Adds a space after each argument for the trace label, e.g. {"--server", "x"} gives "--server x
// ".
std::string joined(const std::vector<std::string>& args) {
    std::string line;
    for (const auto& a : args) line += a + " ";
    return line;
}

TEST(LaunchOptions, ServerSettingsAndAnUnattendedRunFromTheCommandLine) {
    // No settings file of the player's is read: the configuration folder is the test's.
    TempDir config;
    // Overwrites the variable for the rest of the process, so any settings lookup lands in the
    // temporary folder.
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    const std::string plainRemote = config.folder() + "plain-remote.json";
    const std::string plainLoopback = config.folder() + "plain-loopback.json";
    // Two settings files that differ only in the host: one remote, one on the loopback address,
    // both with HTTPS off.
    std::ofstream(plainRemote) << R"({"webServiceHost": "example.test", "webServiceHttps": false})";
    std::ofstream(plainLoopback) << R"({"webServiceHost": "127.0.0.1", "webServiceHttps": false})";
    struct Case {
        std::vector<std::string> args;
        bool ok;
        const char* host;
        int port;
        bool autoEnter = false;
        int exitScene = 0;
    };
    // Port 0 in an expectation means that no port was given. An explicit port of 0 or 70000 is
    // refused, and so is an address with nothing before its colon. A bracketed IPv6 host is stored
    // without its brackets. An empty --exit-at value means no exit scene, while 0, negatives,
    // trailing letters and 40000 are refused, and --auto-enter takes no value.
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
        // Plain HTTP is for a test service on this machine only.
        {{"--settings", plainLoopback}, true, "127.0.0.1", 0},
        {{"--settings", plainLoopback, "--server", "localhost:8080"}, true, "localhost", 8080},
        {{"--settings", plainRemote}, false, "", 0},
        {{"--settings", plainLoopback, "--server", "example.test"}, false, "", 0},
        // An unattended run: entered without a tap, ended at a scene.
        {{"--auto-enter"}, true, "", 0, true},
        {{"--auto-enter", "--exit-at", "400"}, true, "", 0, true, 400},
        {{"--exit-at", "300", "--server", "127.0.0.1"}, true, "127.0.0.1", 0, false, 300},
        {{"--exit-at", ""}, true, "", 0},
        {{"--exit-at", "0"}, false, "", 0},
        {{"--exit-at", "-1"}, false, "", 0},
        {{"--exit-at", "400x"}, false, "", 0},
        {{"--exit-at", "40000"}, false, "", 0},
        {{"--exit-at"}, false, "", 0},
        {{"--auto-enter", "x"}, false, "", 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(joined(c.args));
        Launched l(c.args);
        EXPECT_EQ(l.ok, c.ok) << l.error;
        // A refused case carries no expected settings, so only its failure is checked.
        if (!l.ok) continue;
        EXPECT_EQ(l.settings.webServiceHost, c.host);
        EXPECT_EQ(l.settings.webServicePort, c.port);
        EXPECT_EQ(l.settings.autoEnter, c.autoEnter);
        // exitScene() stays 0 when --exit-at is not given or is empty.
        EXPECT_EQ(l.options.exitScene(), c.exitScene);
    }
}

TEST(LaunchOptions, HelpListsEveryOptionOfTheTableAndStartsNothing) {
    std::vector<char*> argv = {const_cast<char*>("velkor"), const_cast<char*>("--server"),
                               const_cast<char*>("example.test"), const_cast<char*>("--help")};
    LaunchOptions options;
    std::string error;
    // --help after other options still parses successfully; it only records that help was asked.
    ASSERT_TRUE(options.parse(static_cast<int>(argv.size()), argv.data(), error)) << error;
    EXPECT_TRUE(options.helpAsked);

    const std::string usage = LaunchOptions::usage();
    EXPECT_EQ(usage.rfind("usage: velkor", 0), 0u);
    ASSERT_FALSE(LaunchOptions::table().empty());
    for (const LaunchOptions::Option& o : LaunchOptions::table()) {
        SCOPED_TRACE(o.name);
        // An option that takes a value must appear with its value name after one space, e.g.
        // "--name V"; an option without one must appear followed by a space.
        EXPECT_NE(usage.find(o.value ? std::string(o.name) + " " + o.value : std::string(o.name) + " "),
                  std::string::npos);
        EXPECT_NE(usage.find(o.help), std::string::npos);
    }
    // --help itself must also be named in the usage text.
    EXPECT_NE(usage.find("--help"), std::string::npos);
}

}  // namespace
