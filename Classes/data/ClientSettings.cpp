/*
 * Implements the process-wide settings, the location of their file, the loopback test behind plain
 * HTTP, the JSON loader and the parser of a HOST[:PORT] value. The loader reads every key into a
 * copy and assigns it back only after all reads succeed. setServer likewise writes host and port
 * only after both pass their checks. current() returns a function-local static, built on its first
 * call.
 */
#include "data/ClientSettings.h"

#include <arpa/inet.h>
#include <nlohmann/json.hpp>
#include <strings.h>

#include <cstdlib>
#include <fstream>

ClientSettings& ClientSettings::current() {
    static ClientSettings settings;
    return settings;
}

std::string ClientSettings::defaultPath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules require.
    if (xdg && *xdg == '/') return std::string(xdg) + "/velkor/settings.json";
    const char* home = std::getenv("HOME");
    // With HOME unset or empty the path becomes "/tmp/.config/velkor/settings.json".
    return std::string(home && *home ? home : "/tmp") + "/.config/velkor/settings.json";
}

bool ClientSettings::isLoopbackHost(const std::string& host) {
    // Case-insensitive, so "LocalHost" counts.
    if (strcasecmp(host.c_str(), "localhost") == 0) return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

namespace {

template <typename T>
void read(const nlohmann::json& doc, const char* key, T& value) {
    // json::value returns the stored value when the key is present, else the value passed in; a
    // stored value of another type throws json::type_error, which loadFromFile catches.
    value = doc.value(key, value);
}

}  // namespace

bool ClientSettings::loadFromFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return false;
    // With exceptions off, a parse error gives a discarded value, which is not an object, so a
    // malformed file returns false on the next line.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object()) return false;
    // Keys missing from the file keep the values this copy takes from the current settings.
    ClientSettings loaded = *this;
    try {
        read(doc, "debugLogUploadHost", loaded.debugLogUploadHost);
        read(doc, "debugBattleFolder", loaded.debugBattleFolder);
        read(doc, "webServiceHost", loaded.webServiceHost);
        read(doc, "webServicePort", loaded.webServicePort);
        read(doc, "webServiceHttps", loaded.webServiceHttps);
        read(doc, "webServiceCaFile", loaded.webServiceCaFile);
        read(doc, "accountSiteHost", loaded.accountSiteHost);
        read(doc, "accountSitePort", loaded.accountSitePort);
        read(doc, "testAccountName", loaded.testAccountName);
        read(doc, "testAccountToken", loaded.testAccountToken);
        read(doc, "autoSignIn", loaded.autoSignIn);
        read(doc, "autoEnter", loaded.autoEnter);
        read(doc, "platformGameId", loaded.platformGameId);
        read(doc, "platformSigningKey", loaded.platformSigningKey);
        read(doc, "pushToken", loaded.pushToken);
        read(doc, "deviceModel", loaded.deviceModel);
        read(doc, "monthCardProductId", loaded.monthCardProductId);
        read(doc, "appVersion", loaded.appVersion);
        read(doc, "texturePackKey", loaded.texturePackKey);
    } catch (const nlohmann::json::exception&) {
        // The partly filled copy is dropped, leaving the settings unchanged.
        return false;
    }
    *this = loaded;
    return true;
}

bool ClientSettings::setServer(const std::string& hostAndPort) {
    std::string host = hostAndPort;
    std::string port;
    const size_t bracket = hostAndPort.find(']');
    if (!hostAndPort.empty() && hostAndPort.front() == '[' && bracket != std::string::npos) {
        // "[::1]:8080" gives host "::1" and port "8080"; "[::1]" gives no port; "[::1]x" is
        // refused.
        host = hostAndPort.substr(1, bracket - 1);
        if (bracket + 1 < hostAndPort.size()) {
            if (hostAndPort[bracket + 1] != ':') return false;
            port = hostAndPort.substr(bracket + 2);
        }
    } else if (const size_t colon = hostAndPort.rfind(':'); colon != std::string::npos) {
        // A second colon means a bare IPv6 address, which carries no port.
        if (hostAndPort.find(':') == colon) {
            // Taken only when the first and last colon coincide: "example.org:8443" splits into
            // "example.org" and "8443", while "::1" stays whole as the host.
            host = hostAndPort.substr(0, colon);
            port = hostAndPort.substr(colon + 1);
            // "example.org:" is refused.
            if (port.empty()) return false;
        }
    }
    // Catches ":80" and "[]".
    if (host.empty()) return false;
    int number = 0;
    if (!port.empty()) {
        // Five digits at most keep atoi within int range; "+80" and " 80" fail the digit test,
        // while "00080" passes as 80.
        if (port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return false;
        number = std::atoi(port.c_str());
        // Refuses "0" and "70000".
        if (number < 1 || number > 65535) return false;
    }
    webServiceHost = host;
    // Without a port any earlier port is reset to 0 rather than kept.
    webServicePort = number;
    return true;
}
