#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "DesktopShell.h"
#include "LaunchOptions.h"
#include "data/ClientSettings.h"

int main(int argc, char** argv) {
    // Everything the client writes (user defaults, log, device id, native
    // settings, cookies) is the player's alone; each of those files is also
    // made so explicitly.
    ::umask(077);
    LaunchOptions options;
    std::string error;
    ClientSettings& settings = ClientSettings::current();
    if (options.parse(argc, argv, error) && options.helpAsked) {
        std::fputs(LaunchOptions::usage().c_str(), stdout);
        return 0;
    }
    if (!error.empty() || !options.apply(settings, error)) {
        std::fprintf(stderr, "velkor: %s\n", error.c_str());
        return 2;
    }
    DesktopShell shell(settings, options.exitScene());
    return shell.run();
}
