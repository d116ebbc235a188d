/*
 * Keeps the desktop's device id and native settings in two private files under one folder.
 * deviceId reads the id file once, accepts only a 36-character UUID, and otherwise makes and
 * stores a new one. The settings map is read lazily on first use and rewritten whole on every
 * change. Both files are written through writePrivateFile, which writes a temporary file and
 * renames it over the old one.
 */
#include "DesktopDeviceIdentity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <uuid/uuid.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tcpengine/util/log.h"

namespace {

bool isDeviceId(const std::string& text) {
    uuid_t parsed;
    return text.size() == 36 && uuid_parse(text.c_str(), parsed) == 0;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Only '%', LF and CR are escaped, '%' among them so that unescape can tell an escape from text:
// "50%" plus a newline becomes "50%25%0A".
std::string escape(const std::string& value) {
    std::string out;
    for (char c : value) {
        if (c == '%') out += "%25";
        else if (c == '\n') out += "%0A";
        else if (c == '\r') out += "%0D";
        else out += c;
    }
    return out;
}

std::string unescape(const std::string& value) {
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        // Any '%' followed by two hex digits is decoded, so "a%25b" becomes "a%b"; a '%' without
        // two hex digits after it stays as it is.
        if (value[i] == '%' && i + 2 < value.size() && std::isxdigit(static_cast<unsigned char>(value[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(value[i + 2]))) {
            out += static_cast<char>(std::stoi(value.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += value[i];
        }
    }
    return out;
}

}  // namespace

DesktopDeviceIdentity::DesktopDeviceIdentity(std::string folder, std::string model, std::string version)
    : m_folder(std::move(folder)), m_model(std::move(model)), m_version(std::move(version)) {}

bool DesktopDeviceIdentity::makePrivateFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Only the last folder is narrowed to 0700; parents created on the way keep the default mode.
    return !ec && ::chmod(folder.c_str(), 0700) == 0;
}

bool DesktopDeviceIdentity::writePrivateFile(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".new";
    // O_NOFOLLOW refuses a temporary path that is a symbolic link, and the 0600 mode given here
    // applies only when the file is new.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    // A file left from an earlier run with a wider mode is narrowed too.
    bool ok = ::fchmod(fd, 0600) == 0;
    size_t done = 0;
    // write may take fewer bytes than asked, so the loop continues from done until every byte is
    // out or a write fails.
    while (ok && done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) ok = false;
        else done += static_cast<size_t>(n);
    }
    ok = ::close(fd) == 0 && ok;
    // Renaming over the path replaces it in one step, so a reader sees the old file or the new one
    // whole, never a partial write.
    if (ok) ok = ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

std::string DesktopDeviceIdentity::deviceId() {
    if (!m_id.empty()) return m_id;
    std::string stored = readFile(idFile());
    while (!stored.empty() && std::isspace(static_cast<unsigned char>(stored.back()))) stored.pop_back();
    if (isDeviceId(stored)) {
        for (char& c : stored) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        m_id = stored;
        return m_id;
    }
    uuid_t fresh;
    uuid_generate(fresh);
    char text[37];
    uuid_unparse_upper(fresh, text);
    m_id = text;
    if (!makePrivateFolder(m_folder) || !writePrivateFile(idFile(), m_id + "\n"))
        LOGE("the device id could not be stored; it serves this run only");
    return m_id;
}

void DesktopDeviceIdentity::loadSettings() {
    if (m_settingsLoaded) return;
    // The flag is set before reading, so a missing or unreadable file reads as empty, leaves an
    // empty map and is not read again.
    m_settingsLoaded = true;
    std::istringstream in(readFile(settingsFile()));
    std::string line;
    while (std::getline(in, line)) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0) continue;
        // The key ends at the first '=', so values may hold '='; a later line with the same key
        // overwrites an earlier one.
        m_settings[line.substr(0, eq)] = unescape(line.substr(eq + 1));
    }
}

bool DesktopDeviceIdentity::saveSettings() {
    std::string text;
    for (const auto& [key, value] : m_settings) text += key + "=" + escape(value) + "\n";
    return makePrivateFolder(m_folder) && writePrivateFile(settingsFile(), text);
}

bool DesktopDeviceIdentity::hasNativeValue(const std::string& key) {
    loadSettings();
    return m_settings.count(key) != 0;
}

std::string DesktopDeviceIdentity::nativeValue(const std::string& key) {
    loadSettings();
    const auto it = m_settings.find(key);
    return it == m_settings.end() ? std::string() : it->second;
}

void DesktopDeviceIdentity::setNativeValue(const std::string& key, const std::string& value) {
    // Keys that could not be written back as one line are dropped without notice, and an accepted
    // value stays in memory even when storing fails.
    if (key.empty() || key.find_first_of("=\r\n") != std::string::npos) return;
    loadSettings();
    m_settings[key] = value;
    if (!saveSettings()) LOGE("the native settings could not be stored");
}
