/*
 * Opens each guild scene through the shared plain-scene helper with its own screen layer. The
 * guild battle is the exception and is built by hand. It records its own id as the previous scene,
 * switches its scene id to the battle id, and replaces the running scene with a split-rows
 * transition.
 */
#include "main/GongHui/ConsortiaScenes.h"

#include "CCTransition.h"
#include "data/GameInfo.h"
#include "main/SceneCreators.h"
#include "main/ScreenLayers.h"

namespace velkor {

void CConsortiaShopScene::show() { showPlainScene<CConsortiaShopScene, CConsortiaShopLayer>(); }
void CConsortiaMainScene::show() { showPlainScene<CConsortiaMainScene, CConsortiaMainLayer>(); }
void CConsortiaMemberScene::show() { showPlainScene<CConsortiaMemberScene, CGongHuiLayer>(); }
void CConsortiaJunTuanScene::show() { showPlainScene<CConsortiaJunTuanScene, CJunTuanLayer>(); }
void CConsortiaDaTingScene::show() { showPlainScene<CConsortiaDaTingScene, CConsortiaDaTingLayer>(); }
void CConsortiaChuZhengScene::show() { showPlainScene<CConsortiaChuZhengScene, CConsortiaChuZhengLayer>(); }
void CConsortiaChuZhengStatusScene::show() {
    showPlainScene<CConsortiaChuZhengStatusScene, CConsortiaChuZhengStatusLayer>();
}
void CConsortiaScene::show() { showPlainScene<CConsortiaScene, CConsortiaLayerFa>(); }

void CCraftGongHuiBattleScene::show() {
    auto* scene = newScene<CCraftGongHuiBattleScene>();
    // The previous-scene record gets the guild battle's own id, not the battle id that is set just
    // after.
    GameInfo::getInstance()->setPreSceneID(kSceneCraftGongHuiBattle);
    scene->setSceneId(kSceneBattle);
    if (cocos2d::CCNode* layer = CCraftGongHuiBattleLayer::create()) scene->addChild(layer);
    cocos2d::CCDirector::sharedDirector()->replaceScene(
        cocos2d::CCTransitionSplitRows::create(kTransitionSeconds, scene));
    // The transition holds the scene, so the reference that newScene gave is released here.
    scene->release();
}

void CConsortiaScene::refreshContent() {
    // Only a legion layer that is the scene's first child is told to refresh; otherwise nothing
    // happens.
    if (auto* layer = firstChildAs<CConsortiaLayerFa>(this)) layer->refreshContent();
}

}  // namespace velkor
