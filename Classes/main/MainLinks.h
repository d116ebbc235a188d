#ifndef VELKOR_MAIN_MAINLINKS_H
#define VELKOR_MAIN_MAINLINKS_H

// The seams through which the lower layers reach the screens of the road
// into the game: the scenes by id (CSceneLinks), the screens the sign-in
// task opens (CTaskLogin::Screens), the main layers the reply decoders
// redraw and the broadcast ticker (ScreenLinks), and the badges the request
// tasks refresh (TaskScreens). The shell holds them while the client runs;
// a screen that adds a link of its own adds an override here.

#include "framework/HostScreenLinks.h"
#include "main/SceneCreators.h"
#include "taskmanage/TaskLogin.h"
#include "taskmanage/TaskScreens.h"

namespace velkor {

class CMainLoginScreens : public CTaskLogin::Screens {
public:
    void showNickScene() override;
    void showLoadingScene(int sceneId) override;
    void releaseSpriteFrames() override;
    void showMessageBox(const std::string& text) override;
    std::string accountDisplayName() override;
    void skipHomeFirstEntry() override;
};

class CMainScreenLinks : public CHostScreenLinks {
public:
    void reLoadPlayerInfo() override;
    void reLoadInfoLayerPlayerInfo() override;
    void showBroadMessage(const char* text) override;
};

class CMainTaskScreens : public TaskScreens {
public:
    void updateAllTips() override;
};

// All four, installed while this object lives.
class CMainLinks {
public:
    CMainLinks();
    ~CMainLinks();
    CMainLinks(const CMainLinks&) = delete;
    CMainLinks& operator=(const CMainLinks&) = delete;

private:
    CMainSceneLinks scenes_;
    CMainLoginScreens login_;
    CMainScreenLinks screens_;
    CMainTaskScreens tasks_;
};

}  // namespace velkor

#endif
