#include "EngineTestSupport.h"

#include <malloc.h>

using namespace cocos2d;

class EGLView : public EngineTest {
protected:
    void TearDown() override {
        // The next test sets its own frame and design again.
        CCEGLView::sharedOpenGLView()->setDesignResolutionSize(kWidth, kHeight, kResolutionExactFit);
        EngineTest::TearDown();
    }
};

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

// The offscreen surface's swap runs nothing, so the end of a frame must hand
// the frame's commands to the driver itself: a driver that never runs them
// keeps every frame's vertex uploads and draws queued, and this scene's heap
// grows by some 20 kB a frame. The first hundred frames make what the scene
// and the driver's worker threads need; after them a thousand frames of the
// same scene hold the heap in use within the driver's own ups and downs.
TEST_F(EGLView, FramesOfAnUnchangedSceneHoldTheHeapWhereItWas) {
    CCScene* scene = runScene();
    for (int i = 0; i < 200; ++i) {
        CCLayerColor* quad = CCLayerColor::create(ccc4(i, 255 - i, 0, 255), 20, 20);
        quad->setPosition(ccp(i % 20 * 30, i / 20 * 30));
        scene->addChild(quad);
    }
    frames(100);
    const size_t before = mallinfo2().uordblks;
    frames(1000);
    const size_t after = mallinfo2().uordblks;
    EXPECT_LT(after, before + (8u << 20)) << "heap in use grew from " << before << " to " << after << " bytes";
}

// Touches arrive in frame pixels from the top left; the receiver sees design points.
class TouchSpy : public CCLayer {
public:
    bool ccTouchBegan(CCTouch* touch, CCEvent*) override {
        seen = touch->getLocationInView();
        return true;
    }
    CCPoint seen;
};

TEST_F(EGLView, AResizedWindowLetterboxesTheDesignItWasLaidOutFor) {
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    view->setDesignResolutionSize(kWidth, kHeight, kResolutionExactFit);

    struct Case {
        const char* name;
        float frameW, frameH;
        float scale, barX, barY;
    };
    const Case cases[] = {
        {"twice as large", 400, 200, 2, 0, 0},
        {"wider: bars left and right", 600, 200, 2, 100, 0},
        {"taller: bars above and below", 200, 300, 1, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->frameResized(c.frameW, c.frameH);
        EXPECT_EQ(view->getDesignResolutionSize().width, kWidth) << "the layout keeps its design size";
        EXPECT_EQ(view->getDesignResolutionSize().height, kHeight);
        EXPECT_EQ(view->getScaleX(), c.scale);
        EXPECT_EQ(view->getScaleY(), c.scale) << "one scale for both axes keeps the aspect";
        EXPECT_EQ(view->getViewPortRect().origin.x, c.barX);
        EXPECT_EQ(view->getViewPortRect().origin.y, c.barY);
        EXPECT_EQ(CCDirector::sharedDirector()->getWinSize().width, kWidth);

        // The middle of the frame is still the middle of the design.
        int id = 0;
        float x = c.frameW / 2, y = c.frameH / 2;
        TouchSpy spy;
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(&spy, 0, true);
        view->handleTouchesBegin(1, &id, &x, &y);
        view->handleTouchesEnd(1, &id, &x, &y);
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(&spy);
        EXPECT_EQ(spy.seen.x, kWidth / 2);
        EXPECT_EQ(spy.seen.y, kHeight / 2);
    }
    view->setFrameSize(kWidth, kHeight);
}
