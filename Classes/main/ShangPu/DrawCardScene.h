#ifndef VELKOR_MAIN_SHANGPU_DRAWCARDSCENE_H
#define VELKOR_MAIN_SHANGPU_DRAWCARDSCENE_H

// The card-draw scene (1300), also the base of the shop scene (500): the
// draw the player chose goes out as a request, and its reply plays the draw
// on a new card-draw scene.

#include "data/SceneIds.h"
#include "main/UseToolBaseScene.h"

namespace velkor {

class CDrawCardScene : public CUseToolBaseScene {
public:
    explicit CDrawCardScene(int16_t sceneId = kSceneDrawCard) : CUseToolBaseScene(sceneId) {}
    static void show();

    void onDrawGeneralCard() override { show(); }
    // The draw type and size the player chose, from the store.
    void onGetDrawCardType() override;
};

}  // namespace velkor

#endif
