/*
 * Each show builds its scene over a layer that offers no choices of its own.
 */
#include "main/WuJiang/CardScenes.h"

#include "main/SceneCreators.h"
#include "main/ScreenLayers.h"

namespace velkor {

void CHandbookScene::show() { showPlainScene<CHandbookScene, CHandbookLayer>(); }
void CInlayScene::show() { showPlainScene<CInlayScene, CInlayLayer>(); }

}  // namespace velkor
