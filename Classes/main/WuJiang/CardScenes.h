#ifndef VELKOR_MAIN_WUJIANG_CARDSCENES_H
#define VELKOR_MAIN_WUJIANG_CARDSCENES_H

// The card screens without choices of their own: the handbook (1700) and
// the gem inlay (5500).

#include "data/SceneIds.h"
#include "main/MainScene.h"

namespace velkor {

class CHandbookScene : public CMainScene {
public:
    CHandbookScene() : CMainScene(kSceneHandbook) {}
    static void show();
};

class CInlayScene : public CMainScene {
public:
    CInlayScene() : CMainScene(kSceneInlay) {}
    static void show();
};

}  // namespace velkor

#endif
