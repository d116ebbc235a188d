#include "main/ZhanDou/ModeScenes.h"

#include "main/SceneCreators.h"
#include "main/ScreenLayers.h"

namespace velkor {

void CChallengeScene::show() { showPlainScene<CChallengeScene, CChallengeLayer>(); }
void CDifficultyFuBenScene::show() { showPlainScene<CDifficultyFuBenScene, CDifficultyFuBenLayer>(); }
void CXuanShangScene::show() { showPlainScene<CXuanShangScene, CXuanShangLayer>(); }
void CWantedScene::show() { showPlainScene<CWantedScene, CWantedLayer>(); }

}  // namespace velkor
