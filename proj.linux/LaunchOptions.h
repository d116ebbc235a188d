#ifndef VELKOR_PLATFORM_LAUNCHOPTIONS_H
#define VELKOR_PLATFORM_LAUNCHOPTIONS_H

// The client's command line:
//   --settings FILE        the settings file (default: settings.json in the
//                          user's configuration folder; a missing default
//                          file is no error)
//   --server HOST[:PORT]   the web service's host, over the file's
// Anything else is an error.

#include <string>

#include "data/ClientSettings.h"

struct LaunchOptions {
    std::string settingsFile;
    std::string server;

    // False with `error` set for an unknown option or a missing value.
    bool parse(int argc, char** argv, std::string& error);
    // Loads the settings file into `settings` and applies --server; false
    // with `error` set when a named file cannot be read, the server is not a
    // host with an optional port, or plain HTTP is asked for a host that is
    // not this machine.
    bool apply(ClientSettings& settings, std::string& error) const;
};

#endif
