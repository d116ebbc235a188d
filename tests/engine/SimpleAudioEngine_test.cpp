/*
 * Tests SimpleAudioEngine against SDL_mixer, using silent WAV files that are written fresh for
 * each test. The tests check the engine's own state queries and the mixer's channel counts and
 * music volume to confirm that calls for music, effects, missing files and volume reach the mixer.
 */
#include "SimpleAudioEngine.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using CocosDenshion::SimpleAudioEngine;

namespace {

// A silent 16-bit mono PCM WAV of the given length.
std::string writeWav(const std::string& name, int seconds) {
    // At 22050 samples per second and 2 bytes per mono 16-bit sample, 5 seconds gives 110250
    // samples and 220500 data bytes.
    const uint32_t rate = 22050, samples = rate * seconds, dataBytes = samples * 2;
    // Per process: ctest runs the tests of this file side by side.
    auto path = (std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "_" + name)).string();
    std::ofstream f(path, std::ios::binary);
    // Values are written in host byte order, and WAV fields are little-endian.
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size counts everything after its own field: "WAVE" (4 bytes) plus the fmt chunk
    // (24) plus the data header (8) gives 36, plus the data.
    f.write("RIFF", 4); u32(36 + dataBytes); f.write("WAVE", 4);
    // PCM format 1, one channel, a byte rate of rate*2, a block align of 2 bytes and 16 bits per
    // sample.
    f.write("fmt ", 4); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    f.write("data", 4); u32(dataBytes);
    std::string silence(dataBytes, '\0');
    f.write(silence.data(), silence.size());
    return path;
}

class SimpleAudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        music = writeWav("velkor_music.wav", 5);
        effect = writeWav("velkor_effect.wav", 5);
        audio = SimpleAudioEngine::sharedEngine();
    }
    // Ends the shared engine so that each test starts with a fresh one.
    void TearDown() override { SimpleAudioEngine::end(); }
    std::string music, effect;
    SimpleAudioEngine* audio = nullptr;
};

TEST_F(SimpleAudioEngineTest, BackgroundMusicPlaysPausesResumesAndStops) {
    EXPECT_FALSE(audio->willPlayBackgroundMusic());
    audio->playBackgroundMusic(music.c_str(), true);
    EXPECT_TRUE(audio->willPlayBackgroundMusic());
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic(false);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // Stopping without release keeps the music loaded, so the engine still reports that it will
    // play.
    EXPECT_TRUE(audio->willPlayBackgroundMusic()) << "kept data without release";
    audio->stopBackgroundMusic(true);
    EXPECT_FALSE(audio->willPlayBackgroundMusic());
}

TEST_F(SimpleAudioEngineTest, MissingFilesDoNothing) {
    audio->playBackgroundMusic("/nonexistent/theme.mp3", true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_FALSE(audio->willPlayBackgroundMusic());
    // An effect that fails to load returns id 0.
    EXPECT_EQ(0u, audio->playEffect("/nonexistent/button.mp3"));
    EXPECT_EQ(0u, audio->playEffect(""));
    audio->unloadEffect("/nonexistent/button.mp3");
    // Stopping id 0 when nothing is playing must return quietly.
    audio->stopEffect(0);
}

TEST_F(SimpleAudioEngineTest, MissingMusicKeepsThePreviousTrackPlaying) {
    audio->playBackgroundMusic(music.c_str(), true);
    audio->playBackgroundMusic("/nonexistent/theme.mp3", true);
    // The failed load leaves the current track playing.
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
}

TEST_F(SimpleAudioEngineTest, EffectsHaveDistinctIdsAndStopIndividually) {
    unsigned a = audio->playEffect(effect.c_str());
    unsigned b = audio->playEffect(effect.c_str(), true);
    ASSERT_NE(0u, a);
    ASSERT_NE(0u, b);
    EXPECT_NE(a, b);
    // Mix_Playing(-1) counts busy channels; both 5-second effects are still sounding here.
    EXPECT_EQ(2, Mix_Playing(-1));
    audio->stopEffect(a);
    EXPECT_EQ(1, Mix_Playing(-1));
    audio->stopEffect(a);   // a stale id touches nothing
    EXPECT_EQ(1, Mix_Playing(-1));

    audio->pauseAllEffects();
    // Mix_Paused(-1) counts paused channels: only the looping effect remains.
    EXPECT_EQ(1, Mix_Paused(-1));
    audio->resumeAllEffects();
    EXPECT_EQ(0, Mix_Paused(-1));
    audio->stopAllEffects();
    EXPECT_EQ(0, Mix_Playing(-1));
}

TEST_F(SimpleAudioEngineTest, UnloadingAnEffectStopsIt) {
    ASSERT_NE(0u, audio->playEffect(effect.c_str(), true));
    audio->unloadEffect(effect.c_str());
    // Unloading halts even the looping channel that uses the effect.
    EXPECT_EQ(0, Mix_Playing(-1));
    EXPECT_NE(0u, audio->playEffect(effect.c_str())) << "reloads after unload";
}

TEST_F(SimpleAudioEngineTest, VolumesAreClampedAndReachTheMixer) {
    struct Case { float set, expect; };
    // Volumes are clamped to 0..1: -1 becomes 0 and 3 becomes 1.
    for (Case c : {Case{0.5f, 0.5f}, Case{-1.0f, 0.0f}, Case{3.0f, 1.0f}}) {
        SCOPED_TRACE(c.set);
        audio->setBackgroundMusicVolume(c.set);
        audio->setEffectsVolume(c.set);
        EXPECT_FLOAT_EQ(c.expect, audio->getBackgroundMusicVolume());
        EXPECT_FLOAT_EQ(c.expect, audio->getEffectsVolume());
    }
    audio->setBackgroundMusicVolume(0.5f);
    audio->playBackgroundMusic(music.c_str());
    // With MIX_MAX_VOLUME at 128, 0.5 gives 64. Passing -1 to Mix_VolumeMusic only queries the
    // volume.
    EXPECT_EQ(MIX_MAX_VOLUME / 2, Mix_VolumeMusic(-1));
}

} // namespace
