/*
 * Checks that playSceneMusic restarts the background tune only when the kind of scene changes. The
 * previous scene id and the replay flag are stored in GameInfo, and the music switch is stored
 * under the "bgm" user default. AudioScene turns each audio call into a string. enter builds a
 * scene, sets the GameInfo fields, runs the helper and returns what the scene recorded. restart
 * builds the call sequence expected for a full change of tune, which the tests compare against.
 */
#include "framework/SoundsHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCUserDefault.h"
#include "data/GameInfo.h"
#include "gamescene.h"

namespace {

// A scene that records the audio operations asked of it.
class AudioScene : public gameScene {
public:
    explicit AudioScene(int16_t id) : gameScene(id) {}
    void onConnected() override {}
    void onDisconnected() override {}
    void stopAllEffects() override { calls.push_back("stopEffects"); }
    void stopBackgroundMusic(bool) override { calls.push_back("stop"); }
    // Like the real operation, an empty name plays nothing.
    void playBackgroundMusic(const char* file, bool loop) override {
        if (*file) calls.push_back(std::string("play ") + file + (loop ? " loop" : ""));
    }
    void pauseBackgroundMusic() override { calls.push_back("pause"); }
    // std::to_string(0.6f) gives "0.600000", and the first three characters keep "0.6", so the
    // volume entries compare as short text.
    void setBackgroundMusicVolume(float v) override { calls.push_back("volume " + std::to_string(v).substr(0, 3)); }
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

class SoundsHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        setBgm("on");
        // Start every test from the main tune.
        enter(5, 0);
    }
    void TearDown() override { GameInfo::destroyInstance(); }
    static void setBgm(const char* value) { cocos2d::CCUserDefault::sharedUserDefault()->setStringForKey("bgm", value); }

    // Enters a scene coming from `pre`; answers the audio calls it made.
    Calls enter(int16_t id, int pre, bool replay = false) {
        // The scene is a local, so every audio call must happen inside playSceneMusic, before this
        // function returns.
        AudioScene scene(id);
        GameInfo::getInstance()->setPreSceneID(pre);
        GameInfo::getInstance()->setReplayFlag(replay);
        velkor::CSoundsHelper::getInstance()->playSceneMusic();
        return scene.calls;
    }
    static Calls restart(const std::string& file) {
        // An empty file adds no play entry, matching AudioScene, which drops empty names.
        Calls c = {"stopEffects", "stop"};
        if (!file.empty()) c.push_back("play " + file + " loop");
        c.push_back("volume 0.6");
        return c;
    }
};

TEST_F(SoundsHelperTest, TheTuneRestartsOnlyWhenItsKindChanges) {
    GameInfo::getInstance()->setBattleSound("fight_chapter.mp3");
    // The steps run in order and each depends on the tune left by the ones before; the second
    // battle expects no calls only because the previous step already started the stored tune.
    struct Step { const char* name; int16_t scene; int pre; bool replay; Calls calls; };
    const Step steps[] = {
        {"another ordinary screen keeps the main tune", 7, 5, false, {}},
        {"the home scene keeps whatever plays", 1, 7, false, {}},
        {"the chapter map", 1100, 1, false, restart("fuben_01.mp3")},
        {"a battle from the chapter map plays the stored tune", 2100, 1100, false, restart("fight_chapter.mp3")},
        {"a second battle keeps the first one's tune", 2100, 3300, false, {}},
        {"a replay restarts it", 2100, 3300, true, restart("fight_boss.mp3")},
        {"back to an ordinary screen", 5, 2100, false, restart("main_01.mp3")},
        {"a battle from the arena", 2100, 4800, false, restart("fight_01.mp3")},
        {"back again", 5, 2100, false, restart("main_01.mp3")},
        {"a battle from an unlisted scene is silent", 2100, 1234, false, restart("")},
    };
    for (const Step& s : steps) {
        // Labels any failure with the step's name, since all steps share one EXPECT line.
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.calls, enter(s.scene, s.pre, s.replay));
    }
}

TEST_F(SoundsHelperTest, TheStoredTuneDefaultMeansSilence) {
    GameInfo::getInstance()->setBattleSound("default");
    // The stored value "default" gives the full restart sequence with no tune played.
    EXPECT_EQ(restart(""), enter(2100, 1100));
}

TEST_F(SoundsHelperTest, WithMusicSwitchedOffTheTuneIsLoadedAndPaused) {
    setBgm("off");
    // With music off, the tune is still started and then paused before the volume is set.
    const Calls expected = {"stopEffects", "stop", "play fuben_01.mp3 loop", "pause", "volume 0.6"};
    EXPECT_EQ(expected, enter(1100, 5));
}

}  // namespace
