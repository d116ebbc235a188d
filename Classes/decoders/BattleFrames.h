#ifndef VELKOR_DECODERS_BATTLEFRAMES_H
#define VELKOR_DECODERS_BATTLEFRAMES_H

// Recorded battles: the frames that carry one battle, kept so that it can be
// played again without a server. A battle arrives as one result frame
// (10044, the generals) and one frame per round (10045).
//
// File format (text, one frame a line):
//   line 1        "velkor-battle 1"
//   "#" lines     comments, ignored; so are empty lines
//   other lines   one frame in hexadecimal, two digits a byte, exactly as the
//                 message queue hands it to parsePKG after the cipher: the
//                 2-byte length, the mode byte, the command id, the sequence,
//                 the result and the fields.
// A file holds at most kMaxFrames frames of at most kMaxFrameBytes bytes.

#include <cstdint>
#include <string>
#include <vector>

namespace velkor {

using BattleFrame = std::vector<char>;

inline constexpr const char* kBattleFramesHeader = "velkor-battle 1";
inline constexpr std::size_t kMaxFrames = 64;
inline constexpr std::size_t kMaxFrameBytes = 1 << 20;

// False with the reason when the file cannot be read or is not one.
bool readBattleFrames(const std::string& path, std::vector<BattleFrame>& frames, std::string& error);
bool writeBattleFrames(const std::string& path, const std::vector<BattleFrame>& frames);

// Saves the battles received while the client's debugBattleFolder setting
// names a folder: a result frame starts a new file there, the round frames
// that follow are appended to it.
class CBattleRecorder {
public:
    static void onFrame(int command, const char* frame, int len);
};

}  // namespace velkor

#endif
