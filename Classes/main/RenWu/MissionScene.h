#ifndef VELKOR_MAIN_RENWU_MISSIONSCENE_H
#define VELKOR_MAIN_RENWU_MISSIONSCENE_H

// Missions and achievements (1500): claiming a mission's reward, and
// redrawing the list once the reply arrived.

#include "data/SceneIds.h"
#include "main/MainScene.h"

namespace velkor {

class CMissionScene : public CMainScene {
public:
    CMissionScene() : CMainScene(kSceneMission) {}
    static void show();

    void onMissionRefresh(int16_t missionId) override;
    // The busy state ends before the list is redrawn.
    void onGetAchievement() override;
};

}  // namespace velkor

#endif
