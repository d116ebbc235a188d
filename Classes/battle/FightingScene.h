#ifndef VELKOR_BATTLE_FIGHTINGSCENE_H
#define VELKOR_BATTLE_FIGHTINGSCENE_H

// The scene (id 2100) in which a stored battle is played back, and its one
// layer, which holds the battle field. The scene keeps the round being played
// and the round count (1-20) for the round steps and the round label.

#include "framework/ShowMessage.h"
#include "loading/GameLoading.h"

namespace velkor {
class CGrountInterface;
}

class CFightingScene : public velkor::CMainLoadScene {
public:
    CFightingScene();

    // Builds the battle scene over the first stored play and makes it the
    // running scene (through a 1.5 s split-rows transition when the store
    // asks for one). Without a stored play the layer has sent the player
    // home instead, and the running scene stays.
    static CFightingScene* show();

    void goToFriendScene(bool) override;
    void goToTeamScene(bool) override;
    void goToChangeScene(bool, bool) override;
    void goToXuanShangScene(bool) override;
    // The network failure notice of any scene, not the loading scene's retry.
    void onNetError(int code) override { gameScene::onNetError(code); }

    // Values outside 1-20 are ignored.
    void setRound(int round) override;
    int getRound() override;
    void setRoundNum(int count) override;
    int getRoundNum() override { return m_iRoundNum; }

private:
    int m_iRound = 1;
    int m_iRoundNum = 1;
};

class CFightingLayer : public velkor::CBaseLayer {
public:
    static CFightingLayer* create();
    bool init() override;
    void onExit() override;

    velkor::CGrountInterface* getField() const { return m_pField; }

private:
    velkor::CGrountInterface* m_pField = nullptr;
};

#endif
