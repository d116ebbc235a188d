#include "main/SheZhi/SettingScene.h"

#include "main/SceneCreators.h"
#include "main/ScreenLayers.h"

namespace velkor {

void CSettingScene::show() { showPlainScene<CSettingScene, CSettingLayer>(); }

void CSettingScene::onGetBindingThirdPartyAccount(int tab) {
    if (auto* layer = firstChildOf<CSettingLayer>()) layer->changePage(tab);
}

}  // namespace velkor
