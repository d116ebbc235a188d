#include "framework/SoundsHelper.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "CCUserDefault.h"
#include "data/GameInfo.h"
#include "framework/UIConstants.h"
#include "gamescene.h"

namespace velkor {

namespace {

constexpr int kSceneHome = 1;
constexpr int kSceneChapterMap = 1100;
constexpr int kSceneBattle = 2100;
constexpr int kSceneBoss = 3300;
// Battles fought from these scenes play the common battle tune.
constexpr int kCommonBattleScenes[] = {2000, 2400, 2500, 4200, 4800, 4900, 5000, 5200};
constexpr float kVolume = 0.6f;
// A battle tune of this name means silence.
constexpr const char* kNoTune = "default";

struct Choice {
    std::string file;
    int kind;
};

Choice battleTune(int preScene) {
    if (preScene == kSceneChapterMap) {
        const char* sound = GameInfo::getInstance()->getBattleSound();
        return {sound ? sound : "", CSoundsHelper::kBattle};
    }
    if (preScene == kSceneBoss) return {"fight_boss.mp3", CSoundsHelper::kBattle};
    if (std::find(std::begin(kCommonBattleScenes), std::end(kCommonBattleScenes), preScene) !=
        std::end(kCommonBattleScenes))
        return {"fight_01.mp3", CSoundsHelper::kBattle};
    return {"", CSoundsHelper::kBattle};
}

}  // namespace

CSoundsHelper* CSoundsHelper::getInstance() {
    static CSoundsHelper instance;
    return &instance;
}

void CSoundsHelper::playSceneMusic() {
    gameScene* scene = gameScene::getCurrentScene();
    if (!scene) return;
    GameInfo* info = GameInfo::getInstance();
    Choice choice;
    switch (scene->getSceneId()) {
        case kSceneHome: choice = {"", currentKind}; break;
        case kSceneChapterMap: choice = {"fuben_01.mp3", kDungeon}; break;
        case kSceneBattle: choice = battleTune(info->getPreSceneID()); break;
        default: choice = {"main_01.mp3", kMain}; break;
    }
    if (choice.kind == currentKind && !info->getReplayFlag()) return;
    currentKind = choice.kind;
    scene->stopAllEffects();
    scene->stopBackgroundMusic(true);
    if (choice.file != kNoTune) scene->playBackgroundMusic(choice.file.c_str(), true);
    if (cocos2d::CCUserDefault::sharedUserDefault()->getStringForKey("bgm") == kSettingOff)
        scene->pauseBackgroundMusic();
    scene->setBackgroundMusicVolume(kVolume);
}

}  // namespace velkor
