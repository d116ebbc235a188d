#include "EngineTestSupport.h"

using namespace cocos2d;

class EGLView : public EngineTest {};

// Every offscreen frame size makes a new surface; a long test program makes
// hundreds, and drawing must still reach the window after them.
TEST_F(EGLView, HundredsOfNewSurfacesKeepTheContext) {
    for (int i = 0; i < 300; ++i) CCEGLView::sharedOpenGLView()->setFrameSize(kWidth, kHeight);
    CCScene* scene = runScene();
    CCLayerColor* red = CCLayerColor::create(ccc4(255, 0, 0, 255), 20, 20);
    red->setPosition(ccp(40, 40));
    scene->addChild(red);
    frames();
    EXPECT_COLOR_NEAR(pixel(50, 50), 255, 0, 0, 2);
}
