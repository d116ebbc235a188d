#ifndef VELKOR_MAIN_GONGHUI_CONSORTIASCENES_H
#define VELKOR_MAIN_GONGHUI_CONSORTIASCENES_H

// The guild scenes: shop (4300), main (4400), members (4500), legion of the
// guild (4600), hall (4700), guild battle (5200), war (5300) and war status
// (5400), each a frame with the guild button bar around a guild screen; and
// the legion scene (2800), which no screen opens.
//
// The guild battle runs under the chapter scene's id: once built it answers
// every same-scene test as 1100, while the history and the previous-scene id
// keep 5200. It comes in by a split-rows transition, so it enters before the
// scene it replaces leaves.

#include "data/SceneIds.h"
#include "main/MainScene.h"

namespace velkor {

class CConsortiaShopScene : public CMainScene {
public:
    CConsortiaShopScene() : CMainScene(kSceneConsortiaShop) {}
    static void show();
};

class CConsortiaMainScene : public CMainScene {
public:
    CConsortiaMainScene() : CMainScene(kSceneConsortiaMain) {}
    static void show();
};

class CConsortiaMemberScene : public CMainScene {
public:
    CConsortiaMemberScene() : CMainScene(kSceneConsortiaMember) {}
    static void show();
};

class CConsortiaJunTuanScene : public CMainScene {
public:
    CConsortiaJunTuanScene() : CMainScene(kSceneConsortiaJunTuan) {}
    static void show();
};

class CConsortiaDaTingScene : public CMainScene {
public:
    CConsortiaDaTingScene() : CMainScene(kSceneConsortiaDaTing) {}
    static void show();
};

class CCraftGongHuiBattleScene : public CMainScene {
public:
    static constexpr float kTransitionSeconds = 1.5f;

    CCraftGongHuiBattleScene() : CMainScene(kSceneCraftGongHuiBattle) {}
    static void show();
};

class CConsortiaChuZhengScene : public CMainScene {
public:
    CConsortiaChuZhengScene() : CMainScene(kSceneConsortiaChuZheng) {}
    static void show();
};

class CConsortiaChuZhengStatusScene : public CMainScene {
public:
    CConsortiaChuZhengStatusScene() : CMainScene(kSceneConsortiaChuZhengStatus) {}
    static void show();
};

class CConsortiaScene : public CMainScene {
public:
    CConsortiaScene() : CMainScene(kSceneConsortia) {}
    static void show();

    // The legion screen redraws its content.
    virtual void refreshContent();
};

}  // namespace velkor

#endif
