#ifndef VELKOR_MAIN_MAINLINKS_H
#define VELKOR_MAIN_MAINLINKS_H

// The seams through which the lower layers reach the screens of the road
// into the game: the scenes by id (CSceneLinks), the screens the sign-in
// task opens (CTaskLogin::Screens), the main layers the reply decoders
// redraw and the broadcast ticker (ScreenLinks), and the badges the request
// tasks refresh (TaskScreens). The shell holds them while the client runs;
// a screen that adds a link of its own adds an override here.

#include "battle/MgrResources.h"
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

    // The activity hall, the bag and the chapter scene.
    void updateGoldSilverInfo() override;
    void showOpenCards(const std::vector<FFCard>& cards, int flips) override;
    void onOpenCardReward() override;
    void onOpenCardFreeCount(int freeCount) override;
    void onYueKaReward() override;
    void showBagPage(int page) override;
    void openChapterScene() override;
    void showHeroFuBenList() override;
    void showActiveFuben() override;
    void reloadBag() override;
    void refreshBag() override;
    void showResultOfMultiFight(const std::vector<std::vector<RewardEntry>>& fights) override;
};

class CMainTaskScreens : public TaskScreens {
public:
    void updateAllTips() override;

    // The bag and the activity hall's month card.
    void showBagPage(gameScene* scene, int page) override;
    bool refreshBagLayer() override;
    void showYueKa(gameScene* scene) override;
};

// All of them, and the battle's skill sheets for the loading scene,
// installed while this object lives.
class CMainLinks {
public:
    CMainLinks();
    ~CMainLinks();
    CMainLinks(const CMainLinks&) = delete;
    CMainLinks& operator=(const CMainLinks&) = delete;

private:
    CMainSceneLinks m_scenes;
    CMainLoginScreens m_login;
    CMainScreenLinks m_screens;
    CMainTaskScreens m_tasks;
    CSkillSheetLoader m_sheets;
};

}  // namespace velkor

#endif
