// One scene switch of each in-game scene class, without art: from the scene's
// `show` (its construction, its main layer with its frame and content, the
// director's replacement) to the end of the next frame, in which the old
// scene leaves and the new one enters and is drawn. Offscreen window of the
// 640 x 960 design, store freshly set up, no server. Target: 16 ms each.
// The guild battle comes in by a 1.5-second transition; its figure is the
// frame that starts it.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "CCDirector.h"
#include "cocos2d.h"
#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "framework/GameAdapt.h"
#include "framework/SceneLinks.h"
#include "gamescene.h"
#include "main/SceneCreators.h"
#include "taskmanage/TaskEvents.h"
#include "taskmanage/TaskManage.h"
#include "tcpengine/util/log.h"

namespace {

void startOnce() {
    static const bool started = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        log_init(LOG_ERROR + 1, nullptr);
        cocos2d::CCEGLView* view = cocos2d::CCEGLView::sharedOpenGLView();
        view->setFrameSize(640, 960);
        cocos2d::CCDirector* director = cocos2d::CCDirector::sharedDirector();
        director->setOpenGLView(view);
        director->setFixedDeltaTime(1.0f / 60);
        view->setDesignResolutionSize(640, 960, cocos2d::kResolutionShowAll);
        velkor::CGameAdapt::getInstance()->init(cocos2d::CCSize(640, 960));
        GameInfo::getInstance()->init();
        // Every draw-card cool-down known: the shop opens at once.
        GameInfo::getInstance()->setDrawCardTime(5, 5, 5);
        static velkor::CMainSceneLinks links;
        velkor::CSceneLinks::install(&links);
        director->runWithScene(cocos2d::CCScene::create());
        director->mainLoop();
        return true;
    }();
    (void)started;
}

void BM_SceneSwitch(benchmark::State& state) {
    startOnce();
    const int sceneId = static_cast<int>(state.range(0));
    cocos2d::CCDirector* director = cocos2d::CCDirector::sharedDirector();
    for (auto _ : state) {
        velkor::showScene(sceneId);
        director->mainLoop();
        state.PauseTiming();
        GameInfo::getInstance()->clearSceneID();
        // No server answers the requests the screens start; their tasks end
        // as a lost connection ends them, or every later switch would carry them.
        CTaskManage::sendEvent(kEventEndRequestTasks);
        // A transition plays out before the next switch.
        for (int frame = 0; frame < 120 && director->getRunningScene() != gameScene::getCurrentScene(); ++frame)
            director->mainLoop();
        state.ResumeTiming();
    }
}

// Each scene class once (600, 2100 and 2300 open nothing here).
constexpr int kScenes[] = {
    kSceneShouYe,          kSceneShangPu,         kSceneWuJiangXinXi,    kSceneZhengFa,
    kSceneBattle,          kSceneDrawCard,        kSceneTeam,            kSceneMission,
    kSceneUnited,          kSceneHandbook,        kSceneFriend,          kSceneSetting,
    kSceneInformation,     kSceneRobbery,         kSceneRobberyMaterial, kSceneTongQueTai,
    kSceneVIP,             kSceneConsortia,       kSceneLevelGift,       kSceneLoginGift,
    kSceneCoinTree,        kSceneSevenDay,        kSceneCraftBoss,       kSceneInvitation,
    kSceneSevenGift,       kSceneRank,            kSceneChallenge,       kSceneSecretStore,
    kSceneSmelting,        kSceneCraftTower,      kSceneConsortiaShop,   kSceneConsortiaMain,
    kSceneConsortiaMember, kSceneConsortiaJunTuan, kSceneConsortiaDaTing, kSceneCraftWorldTongQueTai,
    kSceneDifficultyFuBen, kSceneXuanShang,       kSceneWanted,          kSceneCraftGongHuiBattle,
    kSceneConsortiaChuZheng, kSceneConsortiaChuZhengStatus, kSceneInlay,
};

void sceneIds(benchmark::internal::Benchmark* b) {
    for (int id : kScenes) b->Arg(id);
}

BENCHMARK(BM_SceneSwitch)->Apply(sceneIds)->Unit(benchmark::kMillisecond);

}  // namespace
