#ifndef VELKOR_PLATFORM_DESKTOPAUTOPLAY_H
#define VELKOR_PLATFORM_DESKTOPAUTOPLAY_H

// What the desktop client does each frame for a run nobody watches (the
// client program's test, the home benchmark) and for whoever reads its
// terminal:
// - every scene that comes on show is named once per entry, on the output
//   given ("velkor: scene 400") and in the log;
// - with `autoEnter`, the road's taps are made for the player: enter on the
//   sign-in screen once the platform's account is signed in and the account
//   panel shows (the server list arrived), and on the nickname screen
//   confirm of the name offered; each once per screen shown;
// - with an exit scene, the program ends once that scene is on show.

#include <cstdint>
#include <functional>
#include <string>

#include "CCObject.h"

class gameScene;

class DesktopAutoPlay : public cocos2d::CCObject {
public:
    using Report = std::function<void(const std::string& line)>;
    using End = std::function<void()>;

    // `report` takes each line; `end` ends the program (the director's end).
    DesktopAutoPlay(bool autoEnter, int exitScene, Report report, End end);
    ~DesktopAutoPlay() override;
    DesktopAutoPlay(const DesktopAutoPlay&) = delete;
    DesktopAutoPlay& operator=(const DesktopAutoPlay&) = delete;

    // Looks at the running scene every frame from now on.
    void start();
    void tick(float);

private:
    void tapSignIn(gameScene& scene);
    void tapNickname(gameScene& scene);

    bool m_autoEnter;
    int m_exitScene;
    Report m_report;
    End m_end;
    unsigned m_shownScene = 0;   // the engine's object id of the scene last named
    unsigned m_tappedScene = 0;  // and of the scene whose tap was made
    bool m_ended = false;
};

#endif
