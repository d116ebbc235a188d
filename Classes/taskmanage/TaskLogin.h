#ifndef VELKOR_TASKMANAGE_TASKLOGIN_H
#define VELKOR_TASKMANAGE_TASKLOGIN_H

// One sign-in, from the player's start on the sign-in screen to the loading
// scene. The sign-in screen creates it and drives it with task events:
//
//   7   account texts and login kind (items: text, text, int*)
//   8   remember the chosen server, busy layer, resolve its host name
//   9   the lookup ended: connect with the handshake's parameters, or show
//       the network failure
//   10  a new player: nickname scene
//   11  nickname done: send the role choice (on the nickname scene) or open
//       it, then as 13
//   12  nothing
//   13  busy layer and the request time-out while the server answers
//   14  loading scene of the home scene; done
//   15  as 14, after the busy state is released and the sign-in sprite
//       frames are let go
//   100003  the first release after the connect closes that connection
//
// Event 2 (lost connection) does not end it.

#include <string>

#include "taskmanage/NetThread.h"
#include "taskmanage/TaskManage.h"

class CTaskLogin : public CTaskHandle {
public:
    // The screens the sign-in opens, as the sign-in layer provides them.
    class Screens {
    public:
        virtual ~Screens() = default;
        virtual void showNickScene() = 0;
        virtual void showLoadingScene(int sceneId) = 0;
        virtual void releaseSpriteFrames() = 0;
        // A message box on the running scene's dialog host.
        virtual void showMessageBox(const std::string& text) = 0;
        // The account's display name for the network failure box.
        virtual std::string accountDisplayName() = 0;
        // A new player's first home entry skips the first-entry actions.
        virtual void skipHomeFirstEntry() = 0;
    };
    static void setScreens(Screens* screens);

    static constexpr int kTextCapacity = 100;  // 99 bytes and the terminator

    static CTaskLogin* autoSetup();
    void upData(CTaskEvent& event) override;
    bool isConnecting() const { return m_connecting; }

private:
    CTaskLogin() { m_finishOnEvent2 = false; }

    void rememberServer();
    void connectOrReport();
    void nicknameDone();

    CNetThread m_resolver;
    int m_loginKind = 0;
    char m_firstAccount[kTextCapacity] = {};
    char m_secondAccount[kTextCapacity] = {};
    bool m_connecting = false;
};

#endif
