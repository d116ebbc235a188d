// Per-frame CPU time of the engine's own work for animated sprites: the
// scheduler with the action manager stepping every sprite's actions, then the
// visit that transforms every sprite and queues its quad. The GL draw call and
// the rasteriser are left out; the last benchmark shows a whole frame with
// them, for comparison.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "cocos2d.h"

USING_NS_CC;

namespace {

CCScene* animatedScene(int sprites) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    if (view->getFrameSize().width == 0) view->setFrameSize(640, 960);
    CCDirector* director = CCDirector::sharedDirector();
    director->setOpenGLView(view);
    view->setDesignResolutionSize(640, 960, kResolutionShowAll);

    // One small texture shared by all sprites, as a sprite sheet would be.
    static CCTexture2D* texture = 0;
    if (!texture) {
        unsigned char pixels[16 * 16 * 4];
        for (unsigned char& p : pixels) p = 200;
        texture = new CCTexture2D();
        texture->initWithData(pixels, kCCTexture2DPixelFormat_RGBA8888, 16, 16, CCSize(16, 16));
    }
    CCScene* scene = CCScene::create();
    for (int i = 0; i < sprites; ++i) {
        CCSprite* s = CCSprite::createWithTexture(texture);
        s->setPosition(ccp((float)(i * 37 % 640), (float)(i * 53 % 960)));
        CCActionInterval* move = CCMoveBy::create(1.0f + (i % 7) * 0.1f, ccp(30, 20));
        s->runAction(CCRepeatForever::create(CCSequence::create(move, move->reverse(), nullptr)));
        s->runAction(CCRepeatForever::create(CCRotateBy::create(2.0f, 360)));
        scene->addChild(s, i % 3);
    }
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
    return scene;
}

void finish(CCScene* scene) {
    scene->onExit();
    scene->cleanup();
    CCPoolManager::sharedPoolManager()->pop();
}

void BM_UpdateAndVisit(benchmark::State& state) {
    CCScene* scene = animatedScene((int)state.range(0));
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    CCRenderer* renderer = CCRenderer::sharedRenderer();
    for (auto _ : state) {
        scheduler->update(1.0f / 60);
        kmGLPushMatrix();
        scene->visit();
        kmGLPopMatrix();
        state.PauseTiming();
        renderer->flush();
        state.ResumeTiming();
    }
    state.counters["sprites"] = (double)state.range(0);
    finish(scene);
}
BENCHMARK(BM_UpdateAndVisit)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_WholeFrameWithRasteriser(benchmark::State& state) {
    CCScene* scene = animatedScene((int)state.range(0));
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    for (auto _ : state) {
        scheduler->update(1.0f / 60);
        glClear(GL_COLOR_BUFFER_BIT);
        kmGLPushMatrix();
        scene->visit();
        kmGLPopMatrix();
        CCRenderer::sharedRenderer()->flush();
        glFinish();
    }
    finish(scene);
}
BENCHMARK(BM_WholeFrameWithRasteriser)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
