#ifndef VELKOR_ENGINE_SIMPLEAUDIOENGINE_H
#define VELKOR_ENGINE_SIMPLEAUDIOENGINE_H

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace CocosDenshion {

// Background music and sound effects on SDL2_mixer (WAV, OGG, MP3).
// One music stream at a time; effects are decoded once and cached by full
// path until unloaded. Volumes are 0..1. Every call is harmless without an
// audio device or with a file that cannot be opened: it logs and does nothing.
// Effect ids are never 0 and never reused, so a stale id stops nothing.
class SimpleAudioEngine {
public:
    static SimpleAudioEngine* sharedEngine();
    // Closes the device and frees every decoded sound; the next
    // sharedEngine() starts afresh.
    static void end();

    void preloadBackgroundMusic(const char* path);
    void playBackgroundMusic(const char* path, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool willPlayBackgroundMusic();
    bool isBackgroundMusicPlaying();
    float getBackgroundMusicVolume();
    void setBackgroundMusicVolume(float volume);

    float getEffectsVolume();
    void setEffectsVolume(float volume);
    unsigned int playEffect(const char* path, bool loop = false);
    void pauseEffect(unsigned int soundId);
    void pauseAllEffects();
    void resumeEffect(unsigned int soundId);
    void resumeAllEffects();
    void stopEffect(unsigned int soundId);
    void stopAllEffects();
    void preloadEffect(const char* path);
    void unloadEffect(const char* path);

    ~SimpleAudioEngine();

private:
    SimpleAudioEngine();
    bool deviceReady();
    Mix_Music* loadMusic(const std::string& fullPath);
    Mix_Chunk* loadEffect(const std::string& fullPath);
    int channelOf(unsigned int soundId) const;

    struct ChunkDeleter { void operator()(Mix_Chunk* c) const; };
    struct MusicDeleter { void operator()(Mix_Music* m) const; };

    bool m_triedOpen = false;
    bool m_open = false;
    std::unique_ptr<Mix_Music, MusicDeleter> m_music;
    std::string m_musicPath;
    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> m_effects;
    std::map<int, unsigned int> m_channelIds;   // mixer channel -> effect id it plays
    unsigned int m_nextId = 1;
};

} // namespace CocosDenshion

#endif
