/*
 * Shows the card-draw scene through the plain-scene helper, and sends the draw type and size held
 * in GameInfo as a draw request.
 */
#include "main/ShangPu/DrawCardScene.h"

#include "data/GameInfo.h"
#include "main/SceneCreators.h"
#include "main/ScreenLayers.h"
#include "tcpengine/session.h"

namespace velkor {

void CDrawCardScene::show() { showPlainScene<CDrawCardScene, CDrawCardLayer>(); }

void CDrawCardScene::onGetDrawCardType() {
    int type = 0, size = 0;
    GameInfo::getInstance()->getDrawCardType(type, size);
    // Both values are narrowed to short for the request.
    beginRequest()->snToDrawGeneralCard(static_cast<short>(type), static_cast<short>(size));
}

}  // namespace velkor
