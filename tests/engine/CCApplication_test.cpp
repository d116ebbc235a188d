/*
 * Checks CCApplication::run end to end: CountingApp becomes the shared application, sets up the
 * view and a scene when launched, and its Counter node ends the director on the third update. run
 * then returns 0 with no running scene and the GL view no longer ready.
 */
#include "EngineTestSupport.h"

using namespace cocos2d;

// An application that counts frames and ends the director after three.
struct CountingApp : CCApplication {
    int frames = 0;
    CallLog log;
    struct Counter : CCNode {
        CountingApp* app = 0;
        void update(float) override {
            if (++app->frames == 3) CCDirector::sharedDirector()->end();
        }
    };
    bool applicationDidFinishLaunching() override {
        log.add("launched");
        CCEGLView* view = CCEGLView::sharedOpenGLView();
        view->setFrameSize(200, 100);
        CCDirector::sharedDirector()->setOpenGLView(view);
        CCScene* scene = CCScene::create();
        Counter* c = new Counter();
        c->app = this;
        scene->addChild(c);
        c->scheduleUpdate();
        // The scene now holds the counter, so the reference from new is dropped here.
        c->release();
        CCDirector::sharedDirector()->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { log.add("background"); }
    void applicationWillEnterForeground() override { log.add("foreground"); }
};

TEST(Application, RunLaunchesDrivesFramesAndReturnsWhenTheDirectorEnds) {
    CountingApp app;
    EXPECT_EQ(CCApplication::sharedApplication(), &app);
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(app.frames, 3);
    EXPECT_EQ(app.log.joined(), "launched");
    EXPECT_EQ(CCDirector::sharedDirector()->getRunningScene(), nullptr);
    EXPECT_FALSE(CCEGLView::sharedOpenGLView()->isOpenGLReady());
}
