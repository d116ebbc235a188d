#ifndef VELKOR_PLATFORM_LAUNCHOPTIONS_H
#define VELKOR_PLATFORM_LAUNCHOPTIONS_H

// The client's command line. Every option is one row of the option table
// (LaunchOptions.cpp): its name, the value it takes (none for a switch), its
// help line and the field it fills; `--help` prints the table. Anything else
// is an error.

#include <span>
#include <string>

#include "data/ClientSettings.h"

struct LaunchOptions {
    std::string settingsFile;
    std::string server;
    std::string exitAt;
    bool autoEnter = false;
    bool helpAsked = false;

    // One option: taking one value into a text field, or a switch setting a
    // flag (no value).
    struct Option {
        const char* name;
        const char* value;  // null for a switch
        const char* help;
        std::string LaunchOptions::*field = nullptr;
        bool LaunchOptions::*flag = nullptr;
    };
    static std::span<const Option> table();
    // The usage text --help prints.
    static std::string usage();

    // False with `error` set for an unknown option or a missing value.
    bool parse(int argc, char** argv, std::string& error);
    // Loads the settings file into `settings` and applies --server and
    // --auto-enter; false with `error` set when a named file cannot be read,
    // the server is not a host with an optional port, plain HTTP is asked
    // for a host that is not this machine, or --exit-at is not a scene id.
    bool apply(ClientSettings& settings, std::string& error) const;
    // The scene id of --exit-at, 0 without it (after a successful apply).
    int exitScene() const;
};

#endif
