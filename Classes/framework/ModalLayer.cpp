/*
 * Builds the one full-screen dimming layer that swallows touches while a request runs. install
 * makes it once and hands it to the busy task. showOn attaches it to a scene and starts the
 * activity indicator, and hide stops the indicator and detaches it.
 */
#include "framework/ModalLayer.h"

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCTouchDispatcher.h"
#include "framework/GameAdapt.h"
#include "framework/UIConstants.h"
#include "gamescene.h"

using namespace cocos2d;

bool CModalLayer::init() {
    const CCSize visible = CCEGLView::sharedOpenGLView()->getVisibleSize();
    if (!initWithColor(kColor16, visible.width, visible.height)) return false;
    setTouchEnabled(true);
    ProgressBar::prepare();
    return true;
}

void CModalLayer::registerWithTouchDispatcher() {
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

CModalLayer* CModalLayer::install() {
    // A function-local static, so the lambda runs on the first call only and every later call
    // returns the same layer.
    static CModalLayer* layer = [] {
        auto* created = new CModalLayer();
        created->init();
        created->setAnchorPoint(CCPoint(0, 0));
        created->setPosition(CCPoint(-velkor::CGameAdapt::getInstance()->getOffsetX(), 0));
        CTaskNetEvent::setBusyLayer(created);
        return created;
    }();
    return layer;
}

void CModalLayer::showOn(gameScene* scene) {
    // Returns when the layer is already attached, because the engine does not let a node have two
    // parents.
    if (!scene || getParent()) return;
    scene->addChild(this, 3);
    startProgress();
}

void CModalLayer::hide() {
    ProgressBar::stop();
    removeFromParentAndCleanup(true);
}
