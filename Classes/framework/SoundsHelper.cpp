/*
 * Picks a file and a kind for the current scene. The background music is restarted only when that
 * kind differs from the one last played or the replay flag is set. Fighting scenes choose by the
 * previous scene through battleTune, and the main-load scene keeps the current kind so it never
 * forces a restart. After a restart the stored bgm setting may pause the tune, and the volume is
 * set to 0.6.
 */
#include "framework/SoundsHelper.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "CCUserDefault.h"
#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "framework/UIConstants.h"
#include "gamescene.h"

namespace velkor {

namespace {

// Battles fought from these scenes play the common battle tune.
constexpr int kCommonBattleScenes[] = {kSceneInformation, kSceneRobberyMaterial, kSceneTongQueTai,
                                       kSceneCraftTower,  kSceneCraftWorldTongQueTai, kSceneDifficultyFuBen,
                                       kSceneXuanShang,   kSceneCraftGongHuiBattle};
constexpr float kVolume = 0.6f;
// A battle tune of this name means silence.
constexpr const char* kNoTune = "default";

struct Choice {
    std::string file;
    int kind;
};

// Every result has the battle kind, so a second battle in a row keeps the tune unless it is a
// replay. Null from GameInfo becomes an empty name.
Choice battleTune(int preScene) {
    if (preScene == kSceneBattle) {
        const char* sound = GameInfo::getInstance()->getBattleSound();
        return {sound ? sound : "", CSoundsHelper::kBattle};
    }
    if (preScene == kSceneCraftBoss) return {"fight_boss.mp3", CSoundsHelper::kBattle};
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
        // Keeping currentKind makes the check below return at once unless the replay flag is set.
        case kSceneMainLoad: choice = {"", currentKind}; break;
        case kSceneBattle: choice = {"fuben_01.mp3", kDungeon}; break;
        case kSceneFighting: choice = battleTune(info->getPreSceneID()); break;
        default: choice = {"main_01.mp3", kMain}; break;
    }
    // Moving from one ordinary screen to another gives kind 1 twice, so nothing is restarted.
    if (choice.kind == currentKind && !info->getReplayFlag()) return;
    currentKind = choice.kind;
    scene->stopAllEffects();
    scene->stopBackgroundMusic(true);
    if (choice.file != kNoTune) scene->playBackgroundMusic(choice.file.c_str(), true);
    // The tune still starts and currentKind is updated; an "off" setting only pauses it.
    if (cocos2d::CCUserDefault::sharedUserDefault()->getStringForKey("bgm") == kSettingOff)
        scene->pauseBackgroundMusic();
    scene->setBackgroundMusicVolume(kVolume);
}

}  // namespace velkor
