/*
 * Converts recorded battle frames to and from the text format declared in the header, and appends
 * live frames to a file while the debug battle folder setting is set. readBattleFrames and
 * writeBattleFrames are the file pair: writing emits the header line and then one hex line per
 * frame, and reading checks that header, skips comment and blank lines and decodes each remaining
 * line back into bytes. CBattleRecorder::onFrame keeps the path of the file being written in a
 * function-local static shared by all calls. A result frame opens a new file, the frames after it
 * are appended to that file, and frames that arrive before any result frame are dropped.
 */
#include "decoders/BattleFrames.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>

#include "data/ClientSettings.h"
#include "tcpengine/Commands.h"
#include "tcpengine/util/log.h"

namespace velkor {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// Each byte becomes two lowercase digits, high nibble first: byte 0x3A gives "3a", so the line is
// exactly twice len long.
std::string toHex(const char* bytes, std::size_t len) {
    std::string line;
    line.reserve(len * 2);
    for (std::size_t i = 0; i < len; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        line += kHex[b >> 4];
        line += kHex[b & 0x0F];
    }
    return line;
}

// Accepts upper- and lowercase hex digits. Any other character gives -1, which makes fromHex
// reject the whole line.
int digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

bool fromHex(const std::string& line, BattleFrame& frame) {
    // An odd length or more than kMaxFrameBytes decoded bytes is rejected before decoding starts.
    // For example, "abc" fails here on its length.
    if (line.size() % 2 != 0 || line.size() / 2 > kMaxFrameBytes) return false;
    frame.clear();
    for (std::size_t i = 0; i < line.size(); i += 2) {
        const int high = digit(line[i]);
        const int low = digit(line[i + 1]);
        // On a bad digit the function returns false and leaves frame partly filled; the caller
        // then discards it.
        if (high < 0 || low < 0) return false;
        frame.push_back(static_cast<char>(high << 4 | low));
    }
    return true;
}

// The file the current battle's frames go to.
std::string& currentFile() {
    static std::string path;
    return path;
}

}  // namespace

bool readBattleFrames(const std::string& path, std::vector<BattleFrame>& frames, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::string line;
    if (!std::getline(in, line) || line != kBattleFramesHeader) {
        error = path + " is not a recorded battle (no \"" + kBattleFramesHeader + "\" line)";
        return false;
    }
    frames.clear();
    for (int number = 2; std::getline(in, line); ++number) {
        // Drops the carriage return left by CRLF line endings before the emptiness, comment and
        // hex checks.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        BattleFrame frame;
        if (!fromHex(line, frame)) {
            error = path + ":" + std::to_string(number) + ": not a frame in hexadecimal";
            return false;
        }
        // The limit is checked before the push, so the file is rejected when its 65th frame line
        // is reached.
        if (frames.size() == kMaxFrames) {
            error = path + ": more than " + std::to_string(kMaxFrames) + " frames";
            return false;
        }
        frames.push_back(std::move(frame));
    }
    return true;
}

bool writeBattleFrames(const std::string& path, const std::vector<BattleFrame>& frames) {
    std::ofstream out(path, std::ios::trunc);
    if (!out) return false;
    out << kBattleFramesHeader << '\n';
    for (const BattleFrame& f : frames) out << toHex(f.data(), f.size()) << '\n';
    // Reports false when the file could not be opened or any write to it failed.
    return static_cast<bool>(out);
}

void CBattleRecorder::onFrame(int command, const char* frame, int len) {
    const std::string& folder = ClientSettings::current().debugBattleFolder;
    // Recording is off while the folder setting is empty; frames with no bytes are ignored.
    if (folder.empty() || len <= 0) return;
    std::string& path = currentFile();
    if (command == kCmdBroadcastWarResult) {
        // The running count keeps two battles recorded within the same second in separate files.
        static unsigned count = 0;
        const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        char name[64];
        std::strftime(name, sizeof name, "battle-%Y%m%d-%H%M%S", std::localtime(&now));
        path = folder + "/" + name + "-" + std::to_string(++count) + ".battle";
        // The temporary stream truncates the new file, writes the header and closes at the end of
        // this statement, before the append stream below reopens the file.
        std::ofstream(path, std::ios::trunc) << kBattleFramesHeader << '\n';
    } else if (path.empty()) {
        return;
    }
    // Every frame reopens the file in append mode. A failed write is only logged and does not stop
    // later frames.
    std::ofstream out(path, std::ios::app);
    out << toHex(frame, static_cast<std::size_t>(len)) << '\n';
    if (!out) LOGE("battle record %s could not be written", path.c_str());
}

}  // namespace velkor
