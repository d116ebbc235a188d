/*
 * Exercises the text format for recorded battle frames and the client hook that saves received
 * battles. Frames written by writeBattleFrames are read back by readBattleFrames. Malformed files
 * and a missing file must make the reader return false with an error that contains a given reason.
 * The last test sends replies through the message queue's parsePKG. It expects battle files in a
 * temporary folder only while debugBattleFolder in the shared ClientSettings is set, and it copies
 * those settings and restores them around the check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "data/ClientSettings.h"
#include "decoders/BattleFrames.h"
#include "msgqueue.h"
#include "protocol/ProtocolTestSupport.h"
#include "support/TempDir.h"
#include "tcpengine/Commands.h"

namespace {

using protocol_test::i16;
using protocol_test::reply;
using velkor::BattleFrame;

// Creates or overwrites the file name inside dir with text and returns its path, so every refusal
// case can reuse the same file name.
std::string write(const TempDir& dir, const std::string& name, const std::string& text) {
    const std::string path = (dir.path() / name).string();
    std::ofstream(path) << text;
    return path;
}

TEST(BattleFrames, RecordedFramesReadBackAsTheyWereWritten) {
    TempDir dir;
    // The last frame is empty; it is written like the others, but the expected read-back leaves it
    // out.
    const std::vector<BattleFrame> frames = {reply(10044, {i16(1)}), reply(10045, {i16(2), i16(-1)}), {}};
    const std::string path = (dir.path() / "b.battle").string();
    ASSERT_TRUE(velkor::writeBattleFrames(path, frames));
    std::vector<BattleFrame> read;
    std::string error;
    ASSERT_TRUE(velkor::readBattleFrames(path, read, error)) << error;
    EXPECT_EQ(read, std::vector<BattleFrame>(frames.begin(), frames.end() - 1)) << "an empty line is no frame";
}

TEST(BattleFrames, AFileThatIsNoRecordedBattleIsRefusedWithItsReason) {
    TempDir dir;
    std::string tooMany = "velkor-battle 1\n";
    // A valid header followed by 65 one-byte frames, one past the limit that the expected reason
    // names.
    for (int i = 0; i < 65; ++i) tooMany += "00\n";
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {"no header", "0a0b\n", "not a recorded battle"},
        {"an odd number of digits", "velkor-battle 1\n0a0\n", ":2: not a frame"},
        {"not hexadecimal", "velkor-battle 1\n# a note\n0g\n", ":3: not a frame"},
        {"more frames than a battle has", tooMany, "more than 64 frames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BattleFrame> read;
        std::string error;
        EXPECT_FALSE(velkor::readBattleFrames(write(dir, "x.battle", c.text), read, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::vector<BattleFrame> read;
    std::string error;
    // Nothing was ever written under this name in the fresh directory, so opening it fails.
    EXPECT_FALSE(velkor::readBattleFrames((dir.path() / "none.battle").string(), read, error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
}

TEST(BattleFrames, TheClientSavesEachReceivedBattleOnlyWhenAskedTo) {
    TempDir dir;
    ClientSettings& settings = ClientSettings::current();
    // A copy of the shared settings, assigned back right after the frames are sent and before any
    // assertion can return early, so later tests never see the folder set.
    const ClientSettings saved = settings;
    BattleFrame result = reply(kCmdBroadcastWarResult, {i16(0)});
    BattleFrame round = reply(kCmdBroadcastWarProcessInfo, {i16(0)});
    auto receive = [](BattleFrame& f) { msgQueue::getInstance()->parsePKG(f.data(), static_cast<int>(f.size()), true); };

    receive(result);
    receive(round);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "off by default";

    settings.debugBattleFolder = dir.path().string();
    receive(result);
    receive(round);
    receive(round);
    receive(result);
    settings = saved;

    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    // Frames arrive as result, round, round, result; sorting by name puts the first battle's file
    // first, and it must hold the first three frames.
    ASSERT_EQ(files.size(), 2u) << "a result frame starts the next battle";
    std::vector<BattleFrame> first;
    std::string error;
    ASSERT_TRUE(velkor::readBattleFrames(files[0].string(), first, error)) << error;
    EXPECT_EQ(first, (std::vector<BattleFrame>{result, round, round}));
}

}  // namespace
