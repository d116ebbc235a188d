#include "AppDelegate.h"

USING_NS_CC;

bool AppDelegate::applicationDidFinishLaunching() {
    CCDirector* director = CCDirector::sharedDirector();
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    director->setOpenGLView(view);
    // The game is laid out on a 640 x 960 portrait design.
    view->setDesignResolutionSize(640, 960, kResolutionShowAll);
    director->setAnimationInterval(1.0 / 60);
    director->runWithScene(CCScene::create());
    return true;
}

void AppDelegate::applicationDidEnterBackground() { CCDirector::sharedDirector()->stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { CCDirector::sharedDirector()->startAnimation(); }
