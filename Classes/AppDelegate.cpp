#include "AppDelegate.h"

#include "framework/GameAdapt.h"
#include "framework/ModalLayer.h"

USING_NS_CC;

bool AppDelegate::applicationDidFinishLaunching() {
    CCDirector* director = CCDirector::sharedDirector();
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    director->setOpenGLView(view);
    // The game is laid out on a 640 x 960 portrait design, stretched upwards
    // on taller screens.
    velkor::CGameAdapt* adapt = velkor::CGameAdapt::getInstance();
    adapt->init();
    view->setDesignResolutionSize(adapt->getDesignSize().width, adapt->getDesignSize().height, adapt->getFitMode());
    CModalLayer::install();
    director->setAnimationInterval(1.0 / 60);
    director->runWithScene(CCScene::create());
    return true;
}

void AppDelegate::applicationDidEnterBackground() { CCDirector::sharedDirector()->stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { CCDirector::sharedDirector()->startAnimation(); }
