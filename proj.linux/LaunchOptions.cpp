#include "LaunchOptions.h"

#include <filesystem>

bool LaunchOptions::parse(int argc, char** argv, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        std::string* target = option == "--settings" ? &settingsFile : option == "--server" ? &server : nullptr;
        if (!target) {
            error = "unknown option " + option;
            return false;
        }
        if (i + 1 >= argc) {
            error = option + " needs a value";
            return false;
        }
        *target = argv[++i];
    }
    return true;
}

bool LaunchOptions::apply(ClientSettings& settings, std::string& error) const {
    const std::string file = settingsFile.empty() ? ClientSettings::defaultPath() : settingsFile;
    std::error_code ec;
    const bool optional = settingsFile.empty() && !std::filesystem::exists(file, ec);
    if (!optional && !settings.loadFromFile(file)) {
        error = "the settings file " + file + " cannot be read";
        return false;
    }
    if (!server.empty() && !settings.setServer(server)) {
        error = "--server takes HOST or HOST:PORT, not " + server;
        return false;
    }
    if (!settings.webServiceHttps && !settings.webServiceHost.empty() &&
        !ClientSettings::isLoopbackHost(settings.webServiceHost)) {
        error = "plain HTTP (webServiceHttps false) is only for a loopback host, not " + settings.webServiceHost;
        return false;
    }
    return true;
}
