#ifndef VELKOR_MAIN_SHEZHI_SETTINGSCENE_H
#define VELKOR_MAIN_SHEZHI_SETTINGSCENE_H

// The settings screen (1900).

#include "data/SceneIds.h"
#include "main/MainScene.h"

namespace velkor {

class CSettingScene : public CMainScene {
public:
    CSettingScene() : CMainScene(kSceneSetting) {}
    static void show();
    // The settings screen turns to the tab.
    void onGetBindingThirdPartyAccount(int tab) override;
};

}  // namespace velkor

#endif
