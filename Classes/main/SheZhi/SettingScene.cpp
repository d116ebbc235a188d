#include "main/SheZhi/SettingScene.h"

#include "main/SceneCreators.h"
#include "main/ScreenLayers.h"

namespace velkor {

void CSettingScene::show() { showPlainScene<CSettingScene, CSettingLayer>(); }

}  // namespace velkor
