/*
 * Parses the client's command line against one table of options and checks the result against the
 * settings. Each row names an option, its value placeholder, its help line and a pointer to the
 * LaunchOptions member it fills. parse walks argv through the table, usage prints it, and apply
 * loads the settings file, applies the overrides and rejects settings the client will not run
 * with. exitScene reads the --exit-at text again with the same check that apply made.
 */
#include "LaunchOptions.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iterator>

namespace {

constexpr const char* kHelp = "--help";

// A row whose value is null is a switch and names a bool member as its flag, so --auto-enter
// passes nullptr for the field before its flag.
constexpr LaunchOptions::Option kOptions[] = {
    {"--settings", "FILE", "the settings file (default: settings.json in the configuration folder)",
     &LaunchOptions::settingsFile},
    {"--server", "HOST[:PORT]", "the web service's host, over the settings file's", &LaunchOptions::server},
    {"--auto-enter", nullptr,
     "unattended: the test account signs in and enters the game without a tap (the setting autoEnter)", nullptr,
     &LaunchOptions::autoEnter},
    {"--exit-at", "SCENE", "end the program (status 0) once the scene with this id is on show",
     &LaunchOptions::exitAt},
};

// A scene id: a number from 1 to 32767, nothing else; 0 otherwise.
int sceneIdOf(const std::string& text) {
    int id = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // Example: "120" gives 120; "12a" gives 0 because parsing stops before the end; "0", "-5" and
    // "40000" give 0 because they fall outside 1 to 32767.
    return ec == std::errc() && end == text.data() + text.size() && id > 0 && id <= 32767 ? id : 0;
}

}  // namespace

std::span<const LaunchOptions::Option> LaunchOptions::table() { return kOptions; }

std::string LaunchOptions::usage() {
    std::string text = "usage: velkor [options]\n";
    auto line = [&text](const std::string& left, const char* help) {
        // Help starts at column 22 after the two-space indent: "--server HOST[:PORT]" is 20
        // characters and gets 2 spaces; a longer left side still gets one.
        text += "  " + left + std::string(left.size() < 22 ? 22 - left.size() : 1, ' ') + help + "\n";
    };
    for (const Option& o : kOptions) line(o.value ? std::string(o.name) + " " + o.value : o.name, o.help);
    line(kHelp, "print this text and start nothing");
    return text + "Every scene the client reaches is named on standard output (\"velkor: scene ID\").\n" +
           "The default settings file is " + ClientSettings::defaultPath() + "\n";
}

bool LaunchOptions::parse(int argc, char** argv, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        // --help is not a table row, so it is matched first; parsing goes on, and main prints the
        // usage only if the whole line parses.
        if (name == kHelp) {
            helpAsked = true;
            continue;
        }
        const auto* option = std::find_if(std::begin(kOptions), std::end(kOptions),
                                          [&name](const Option& o) { return name == o.name; });
        if (option == std::end(kOptions)) {
            error = "unknown option " + name + " (--help lists the options)";
            return false;
        }
        // A switch takes no value, so the next argument is read as the next option.
        if (option->flag) {
            this->*(option->flag) = true;
            continue;
        }
        // The next argument is taken as the value even if it starts with "--"; only a missing one
        // at the end is an error.
        if (i + 1 >= argc) {
            error = name + " needs a value (" + option->value + ")";
            return false;
        }
        // A repeated option overwrites the earlier value.
        this->*(option->field) = argv[++i];
    }
    return true;
}

bool LaunchOptions::apply(ClientSettings& settings, std::string& error) const {
    const std::string file = settingsFile.empty() ? ClientSettings::defaultPath() : settingsFile;
    std::error_code ec;
    // Only the default file may be absent, in which case the settings keep their defaults; a named
    // file, or a default file that exists, must load.
    const bool optional = settingsFile.empty() && !std::filesystem::exists(file, ec);
    if (!optional && !settings.loadFromFile(file)) {
        error = "the settings file " + file + " cannot be read";
        return false;
    }
    if (!server.empty() && !settings.setServer(server)) {
        error = "--server takes HOST or HOST:PORT, not " + server;
        return false;
    }
    // Checked after --server so the host given on the command line is held to the same rule as the
    // file's host.
    if (!settings.webServiceHttps && !settings.webServiceHost.empty() &&
        !ClientSettings::isLoopbackHost(settings.webServiceHost)) {
        error = "plain HTTP (webServiceHttps false) is only for a loopback host, not " + settings.webServiceHost;
        return false;
    }
    // Checked here rather than in parse, so after a successful apply exitScene's 0 can only mean
    // the option was not given.
    if (!exitAt.empty() && sceneIdOf(exitAt) == 0) {
        error = "--exit-at takes a scene id (1 to 32767), not " + exitAt;
        return false;
    }
    // The switch can only turn autoEnter on; without it, the file's value stands.
    if (autoEnter) settings.autoEnter = true;
    return true;
}

int LaunchOptions::exitScene() const { return sceneIdOf(exitAt); }
