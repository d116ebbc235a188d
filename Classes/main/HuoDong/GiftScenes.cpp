#include "main/HuoDong/GiftScenes.h"

#include "main/SceneCreators.h"
#include "main/ScreenLayers.h"

namespace velkor {

void CVIPScene::show() { showPlainScene<CVIPScene, CVIPPage>(); }
void CLevelGiftScene::show() { showPlainScene<CLevelGiftScene, CLevelGiftLayer>(); }
void CLoginGiftScene::show() { showPlainScene<CLoginGiftScene, CLoginGiftLayer>(); }
void CCoinTreeScene::show() { showPlainScene<CCoinTreeScene, CCoinTreeLayer>(); }
void CSevenDayScene::show() { showPlainScene<CSevenDayScene, CSevenDayLayer>(); }
void CSevenGiftScene::show() { showPlainScene<CSevenGiftScene, CSevenGiftLayer>(); }

}  // namespace velkor
