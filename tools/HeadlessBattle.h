#ifndef VELKOR_TOOLS_HEADLESSBATTLE_H
#define VELKOR_TOOLS_HEADLESSBATTLE_H

// Plays a stored battle without a window the player sees: an offscreen
// 640 x 960 view, the battle scene opened as the client opens it, and then
// only the engine's scheduler stepped at 1/60 s a frame (the frame is never
// drawn). What the battle does is handed to the observer. Used by the replay
// tool, the battle fuzzer and the battle benchmark.

#include <functional>
#include <string>

#include "battle/BattleTrace.h"

namespace velkor {

class CHeadlessBattle : public CBattleTrace {
public:
    static constexpr float kFrameTime = 1.0f / 60;

    // The engine and the data store once per process; the battle scripts
    // from the folder (which holds player.lua). False with the reason.
    static bool start(const std::string& scriptFolder, std::string& error);

    CHeadlessBattle();
    ~CHeadlessBattle() override;

    // Opens the battle scene over the first stored play and steps it until
    // the battle has ended (the end handling ran, the final round too when
    // there is one, and the generals left) or `maxFrames` frames have passed; `eachFrame` runs before every frame
    // with the frame's number. True when the battle ended.
    bool play(int maxFrames, const std::function<void(int frame)>& eachFrame = {});
    // Steps one frame; with `visit`, the scene is also visited as for drawing.
    void step(bool visit);

    void onEvent(const BattleEvent& event) override;
    // Every event, with the frame it happened in.
    std::function<void(int frame, const BattleEvent& event)> onTrace;

    int frames() const { return m_frame; }
    bool ended() const { return m_ended; }
    int endBranch() const { return m_endBranch; }

private:
    int m_frame = 0;
    bool m_ended = false;
    int m_endBranch = 0;
};

}  // namespace velkor

#endif
