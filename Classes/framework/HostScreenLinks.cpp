/*
 * Forwards four screen-link requests to the running scene's first dialog host or first base layer;
 * each call does nothing when there is no current scene or no such child.
 */
#include "framework/HostScreenLinks.h"

#include "framework/ShowMessage.h"
#include "gamescene.h"

namespace velkor {

namespace {

template <class Host>
Host* runningHost() {
    // Null when no scene is current.
    gameScene* scene = gameScene::getCurrentScene();
    return scene ? scene->firstChildOf<Host>() : nullptr;
}

}  // namespace

void CHostScreenLinks::showMessageBox(const char* text) {
    if (CShowMessage* host = runningHost<CShowMessage>()) host->showMessageBox(text, false);
}

void CHostScreenLinks::closeAllDlg() {
    if (CShowMessage* host = runningHost<CShowMessage>()) host->closeAllDlg();
}

void CHostScreenLinks::showBaseLayerMessage(const char* text) {
    if (CBaseLayer* layer = runningHost<CBaseLayer>()) layer->showMessageBox(text, false);
}

void CHostScreenLinks::closeBaseLayerDlgs() {
    if (CBaseLayer* layer = runningHost<CBaseLayer>()) layer->closeAllDlg();
}

}  // namespace velkor
