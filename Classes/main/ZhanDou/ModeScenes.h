#ifndef VELKOR_MAIN_ZHANDOU_MODESCENES_H
#define VELKOR_MAIN_ZHANDOU_MODESCENES_H

// The smaller battle-mode scenes: challenges (3900), hero dungeons (4900),
// bounties (5000) and wanted targets (5100). The bounty scene keeps one value
// for its screen (2 until the screen sets it).

#include "data/SceneIds.h"
#include "main/MainScene.h"

namespace velkor {

class CChallengeScene : public CMainScene {
public:
    CChallengeScene() : CMainScene(kSceneChallenge) {}
    static void show();
    void onChallengeRefresh() override;
};

class CDifficultyFuBenScene : public CMainScene {
public:
    CDifficultyFuBenScene() : CMainScene(kSceneDifficultyFuBen) {}
    static void show();
};

class CXuanShangScene : public CMainScene {
public:
    CXuanShangScene() : CMainScene(kSceneXuanShang) {}
    static void show();
    void onGetXuanShangList() override;
    void onGiftReceived() override;

    virtual void setXuanShangValue(int value) { m_bountyValue = value; }
    virtual int getXuanShangValue() { return m_bountyValue; }

private:
    int m_bountyValue = 2;
};

class CWantedScene : public CMainScene {
public:
    CWantedScene() : CMainScene(kSceneWanted) {}
    static void show();
    void onGetReinforceInfoByGid() override;
};

}  // namespace velkor

#endif
