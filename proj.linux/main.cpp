#include "AppDelegate.h"
#include "cocos2d.h"

USING_NS_CC;

int main() {
    AppDelegate app;
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    view->setViewName("Velkor");
    view->setFrameSize(640, 960);
    return CCApplication::sharedApplication()->run();
}
