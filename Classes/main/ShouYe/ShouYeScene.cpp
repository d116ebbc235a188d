#include "main/ShouYe/ShouYeScene.h"

#include "data/GameInfo.h"
#include "framework/CreateNode.h"
#include "main/SceneCreators.h"
#include "main/ShouYe/ShouYeLayer.h"
#include "taskmanage/TaskCards.h"
#include "taskmanage/TaskEvents.h"
#include "taskmanage/TaskManage.h"
#include "taskmanage/TaskMaterial.h"
#include "tcpengine/session.h"

namespace velkor {

namespace {

void post(TASK_EVENT id) {
    CTaskEvent event(id);
    CTaskManage::sendEvent(event);
}

CShouYeLayer* homeLayer() {
    gameScene* scene = gameScene::getCurrentScene();
    return scene ? scene->firstChildOf<CShouYeLayer>() : nullptr;
}

}  // namespace

// ---- scene ----

void CShouYeScene::show() { showPlainScene<CShouYeScene, CShouYeLayer>(); }

// The team's generals and companions show in the bag, but when selling.
void CShouYeScene::requestBagCards() {
    gameScene::requestBagCards();
    GameInfo* info = GameInfo::getInstance();
    if (!info->getSellFlag()) info->addAllBattleCardToStore();
}

void CShouYeScene::requestFormationCards() {
    GameInfo* info = GameInfo::getInstance();
    info->clearCardStores();
    if (info->getBagSuipian()) {
        CTaskBagMaterial::autoSetup();
        post(kEventMaterialList);
    } else {
        CTaskGetFormationCards::autoSetup();
        post(kEventFormationCount);
    }
}

void CShouYeScene::onGetAllWorldBossTime() {
    if (CShouYeLayer* layer = homeLayer()) layer->refreshWorldBossButton();
}

void CShouYeScene::onGetShouYeActivityState() {
    if (CShouYeLayer* layer = homeLayer()) layer->refreshActivityTips();
}

void CShouYeScene::onBagCardAdd(int index) { GameInfo::getInstance()->addSelectedCard(static_cast<unsigned>(index)); }

void CShouYeScene::onBagCardRemove(int index) {
    GameInfo::getInstance()->removeSelectedCard(static_cast<unsigned>(index));
}

// ---- layer ----

CShouYeLayer* CShouYeLayer::create() { return createNode<CShouYeLayer>(); }

bool CShouYeLayer::init() {
    if (!initMainLayer(false)) return false;
    if (CShouYeBackLayer* back = CShouYeBackLayer::create()) addChild(back);
    panel_ = CShouYeStaticLayer::create();
    if (panel_) addChild(panel_);
    return true;
}

void CShouYeLayer::onEnter() {
    CMainLayer::onEnter();
    gameScene* scene = gameScene::getCurrentScene();
    switch (g_shouYeEntryState) {
        case kFreshSignIn:
            if (scene) scene->showPublicMessage();
            [[fallthrough]];
        case kAfterReconnection:
            gameScene::beginRequest()->snToGetBroadMessage();
            if (scene) scene->requestCarbonInfo();
            g_shouYeEntryState = kAsked;
            break;
        default: break;
    }
}

void CShouYeLayer::reLoadPlayerInfo() {
    CMainLayer::reLoadPlayerInfo();
    if (panel_) panel_->refreshOnlineRewardTime();
}

void CShouYeLayer::refreshWorldBossButton() {
    if (panel_) panel_->refreshWorldBossButton();
}

void CShouYeLayer::refreshActivityTips() {
    if (panel_) panel_->refreshActivityTips();
}

}  // namespace velkor
