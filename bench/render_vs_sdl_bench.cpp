// The engine's whole frame against SDL2's own batched GLES2 renderer, on the
// same workload in the same process: N textured sprites that move and turn
// every frame, each frame completed by a one-pixel read so the rasteriser's
// work is inside the time.
//
// Engine side: a scene of sprites, each running a ping-pong move and an
// endless turn, stepped by the director (scheduler, actions, visit, queue,
// submission). SDL side: the same motion computed by hand and drawn with one
// SDL_RenderCopyEx per sprite, batching on, the opengles2 driver.
//
// Two layouts: sprites spread over the whole window, some crossing its edges
// (edges:1), and every sprite kept inside it (edges:0). They differ in more
// than the picture: Mesa's software rasteriser takes a much slower path for
// a batch of triangles when one of them crosses the window's edge, at a cost
// that grows with the batch, and SDL's batches are larger than the engine's;
// so edges:1 costs SDL more, and edges:0 shows the two sides' own costs.
//
// The machine is shared, so the two sides alternate (the side that goes first
// changes every round) and each figure is the median over the rounds:
// engine_ms and sdl_ms per frame, ratio = engine / SDL (below 1: the engine
// is faster).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "cocos2d.h"

USING_NS_CC;

namespace {

constexpr int kWidth = 640, kHeight = 960;
constexpr float kStep = 1.0f / 60;
constexpr float kMoveX = 30, kMoveY = 20, kTurnSeconds = 2;
constexpr int kFramesPerTurn = 8, kWarmupFrames = 4, kRounds = 9;

// Where sprite i starts and how long one leg of its back-and-forth move lasts.
struct Motion {
    float x, y, leg;
};

// Inside the window, a sprite keeps this far from its edges whatever its turn.
constexpr int kMargin = 48;

Motion motionOf(int i, bool edges) {
    const float leg = 1.0f + (float)(i % 7) * 0.1f;
    if (edges) return {(float)(i * 37 % kWidth), (float)(i * 53 % kHeight), leg};
    const int w = kWidth - 2 * kMargin - (int)kMoveX, h = kHeight - 2 * kMargin - (int)kMoveY;
    return {(float)(kMargin + i * 37 % w), (float)(kMargin + i * 53 % h), leg};
}

// A square with a soft round edge, so blending does real work.
std::vector<unsigned char> spritePixels(int side) {
    std::vector<unsigned char> px((size_t)side * side * 4);
    const float c = (side - 1) / 2.0f, r = side / 2.0f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            unsigned char* p = &px[((size_t)y * side + x) * 4];
            const float d = std::hypot(x - c, y - c) / (r > 0 ? r : 1);
            p[0] = (unsigned char)(40 + x * 200 / side);
            p[1] = (unsigned char)(40 + y * 200 / side);
            p[2] = 180;
            p[3] = side == 1 ? 255 : (unsigned char)(255 * std::clamp(1.5f - d, 0.0f, 1.0f));
        }
    return px;
}

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

class EngineSide {
public:
    EngineSide(int sprites, int side, bool edges) {
        CCEGLView* view = CCEGLView::sharedOpenGLView();
        if (view->getFrameSize().width == 0) view->setFrameSize(kWidth, kHeight);
        m_window = SDL_GL_GetCurrentWindow();
        m_context = SDL_GL_GetCurrentContext();
        CCDirector* director = CCDirector::sharedDirector();
        director->setOpenGLView(view);
        view->setDesignResolutionSize(kWidth, kHeight, kResolutionExactFit);
        director->setFixedDeltaTime(kStep);

        const std::vector<unsigned char> px = spritePixels(side);
        m_texture = new CCTexture2D();
        m_texture->initWithData(px.data(), kCCTexture2DPixelFormat_RGBA8888, side, side, CCSize(side, side));
        CCScene* scene = CCScene::create();
        for (int i = 0; i < sprites; ++i) {
            const Motion m = motionOf(i, edges);
            CCSprite* s = CCSprite::createWithTexture(m_texture);
            s->setPosition(ccp(m.x, m.y));
            CCActionInterval* move = CCMoveBy::create(m.leg, ccp(kMoveX, kMoveY));
            s->runAction(CCRepeatForever::create(CCSequence::create(move, move->reverse(), nullptr)));
            s->runAction(CCRepeatForever::create(CCRotateBy::create(kTurnSeconds, 360)));
            scene->addChild(s);
        }
        director->runWithScene(scene);
    }

    ~EngineSide() {
        activate();
        CCDirector* director = CCDirector::sharedDirector();
        director->end();
        director->mainLoop();
        m_texture->release();
        CCPoolManager::sharedPoolManager()->pop();
    }

    void activate() { SDL_GL_MakeCurrent(m_window, m_context); }

    void frame() {
        CCDirector::sharedDirector()->mainLoop();
        GLubyte pixel[4];
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        benchmark::DoNotOptimize(pixel);
    }

private:
    SDL_Window* m_window = 0;
    SDL_GLContext m_context = 0;
    CCTexture2D* m_texture = 0;
};

class SdlSide {
public:
    SdlSide(int sprites, int side, bool edges) : m_side(side) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        m_window = SDL_CreateWindow("sdl", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
        if (m_window) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
        SDL_RendererInfo info;
        if (!m_renderer || SDL_GetRendererInfo(m_renderer, &info) != 0 || std::string(info.name) != "opengles2")
            return;
        const std::vector<unsigned char> px = spritePixels(side);
        m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, side, side);
        SDL_UpdateTexture(m_texture, 0, px.data(), side * 4);
        SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_BLEND);
        // The engine's textures filter linearly too.
        SDL_SetTextureScaleMode(m_texture, SDL_ScaleModeLinear);
        for (int i = 0; i < sprites; ++i) m_motions.push_back(motionOf(i, edges));
    }

    ~SdlSide() {
        if (m_texture) SDL_DestroyTexture(m_texture);
        if (m_renderer) SDL_DestroyRenderer(m_renderer);
        if (m_window) SDL_DestroyWindow(m_window);
    }

    bool ready() const { return m_texture != 0; }

    void frame() {
        m_time += kStep;
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        const float angle = std::fmod(m_time, kTurnSeconds) / kTurnSeconds * 360;
        for (const Motion& m : m_motions) {
            // Out along the move for one leg, back along it for the next.
            const float phase = std::fmod(m_time, 2 * m.leg) / m.leg;
            const float along = phase < 1 ? phase : 2 - phase;
            const float x = m.x + along * kMoveX, y = m.y + along * kMoveY;
            const SDL_Rect dst = {(int)std::lround(x - m_side / 2.0f), (int)std::lround(kHeight - y - m_side / 2.0f),
                                  m_side, m_side};
            SDL_RenderCopyEx(m_renderer, m_texture, 0, &dst, angle, 0, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(m_renderer);
        Uint32 pixel;
        const SDL_Rect one = {0, 0, 1, 1};
        SDL_RenderReadPixels(m_renderer, &one, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
    }

private:
    int m_side;
    float m_time = 0;
    std::vector<Motion> m_motions;
    SDL_Window* m_window = 0;
    SDL_Renderer* m_renderer = 0;
    SDL_Texture* m_texture = 0;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Seconds per frame over one turn of frames.
template <class Side>
double turn(Side& side, int frames) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < frames; ++i) side.frame();
    return seconds(start) / frames;
}

// The driver takes a large temporary block for each draw's vertices and
// gives it back: with glibc's default thresholds the heap top is trimmed
// after each frame and the next frame faults its pages in afresh, which
// costs whichever side's draw lands at the top, and how much depends on what
// the process ran before (one workload run alone gave SDL ~40% more time
// than the same workload run after the others). Keeping freed memory makes
// each figure the two sides' own cost, the same in any order.
void keepFreedMemory() {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
}

void BM_EngineVsSdlRenderer(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    keepFreedMemory();
    const int sprites = (int)state.range(0), side = (int)state.range(1);
    const bool edges = state.range(2) != 0;
    EngineSide engine(sprites, side, edges);
    SdlSide sdl(sprites, side, edges);
    if (!sdl.ready()) {
        state.SkipWithError("SDL's opengles2 renderer is not available");
        return;
    }
    engine.activate();
    turn(engine, kWarmupFrames);
    turn(sdl, kWarmupFrames);

    std::vector<double> engineTimes, sdlTimes, ratios;
    bool engineFirst = true;
    for (auto _ : state) {
        // SDL's renderer makes its own context current; the engine's is restored by hand.
        double e, s;
        if (engineFirst) {
            engine.activate();
            e = turn(engine, kFramesPerTurn);
            s = turn(sdl, kFramesPerTurn);
        } else {
            s = turn(sdl, kFramesPerTurn);
            engine.activate();
            e = turn(engine, kFramesPerTurn);
        }
        engineFirst = !engineFirst;
        engineTimes.push_back(e);
        sdlTimes.push_back(s);
        ratios.push_back(e / s);
    }
    state.counters["engine_ms"] = median(engineTimes) * 1e3;
    state.counters["sdl_ms"] = median(sdlTimes) * 1e3;
    state.counters["ratio"] = median(ratios);
    state.counters["sprites"] = sprites;
}
BENCHMARK(BM_EngineVsSdlRenderer)
    ->ArgsProduct({{1000, 5000}, {64, 1}, {1, 0}})
    ->ArgNames({"sprites", "side", "edges"})
    ->Iterations(kRounds)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
