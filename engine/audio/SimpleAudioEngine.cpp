/*
 * Plays one background music stream and cached sound effects through SDL_mixer behind a lazily
 * created singleton. Calls that load or play sound go through deviceReady first, which opens the
 * device at most once per engine object and applies the stored volumes. Calls that only pause,
 * stop or query check m_open instead, and do nothing before the device is open. Resource names are
 * resolved to full paths, and those paths key both the single cached music stream and the effect
 * cache. Each played effect gets a fresh id recorded against its mixer channel, which is how
 * pause, resume and stop reach one effect.
 */
#include "SimpleAudioEngine.h"

#include "CCFileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>

namespace CocosDenshion {

namespace {

// Mixing channels allocated once the device opens; at most this many effects sound at the same
// time, and playEffect returns 0 when all are busy.
constexpr int kChannels = 32;
constexpr int kSampleRate = 44100;
// Buffer size passed to Mix_OpenAudio together with the sample rate and two (stereo) output
// channels.
constexpr int kChunkBytes = 2048;

SimpleAudioEngine* s_engine = nullptr;

// Clamps to 0..1 before scaling to the mixer's 0..MIX_MAX_VOLUME range, then rounds to nearest:
// 0.5 gives 0.5 * 128 + 0.5 = 64.5, truncated to 64.
int toMixerVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// Sound names are resource names, found through the search paths.
std::string resolve(const char* path) { return cocos2d::CCFileUtils::sharedFileUtils()->fullPathForFilename(path); }

// Appends SDL_mixer's last error text, so it must be called right after the failing mixer call.
void logFailure(const char* what, const std::string& path) {
    std::fprintf(stderr, "SimpleAudioEngine: cannot %s \"%s\": %s\n", what, path.c_str(), Mix_GetError());
}

} // namespace

void SimpleAudioEngine::ChunkDeleter::operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
void SimpleAudioEngine::MusicDeleter::operator()(Mix_Music* m) const { Mix_FreeMusic(m); }

// Created on first call and kept until end(); the device is not opened here but on the first call
// that needs it.
SimpleAudioEngine* SimpleAudioEngine::sharedEngine() {
    if (!s_engine) s_engine = new SimpleAudioEngine();
    return s_engine;
}

// The destructor releases the device; a later sharedEngine() builds a new object whose m_triedOpen
// is false, so the device is tried again.
void SimpleAudioEngine::end() {
    delete s_engine;
    s_engine = nullptr;
}

SimpleAudioEngine::SimpleAudioEngine() = default;

SimpleAudioEngine::~SimpleAudioEngine() {
    // Nothing was opened, so nothing is shut down; this also covers a failed open, which already
    // undid its own setup.
    if (!m_open) return;
    // Playback is halted before the music and chunks are freed, and both are freed before the
    // device closes, undoing deviceReady in reverse order.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    m_music.reset();
    m_effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The device is opened on first use and only tried once: a machine without
// sound keeps running silently instead of retrying every call.
bool SimpleAudioEngine::deviceReady() {
    if (m_triedOpen) return m_open;
    m_triedOpen = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "SimpleAudioEngine: no audio: %s\n", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kChunkBytes) != 0) {
        std::fprintf(stderr, "SimpleAudioEngine: cannot open the audio device: %s\n", Mix_GetError());
        // Undoes the init steps above so a failed open leaves SDL's audio subsystem as it found
        // it; m_triedOpen stays true, so later calls return false at once.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    // Volumes set before the device opened were only stored; they take effect here.
    Mix_VolumeMusic(toMixerVolume(m_musicVolume));
    Mix_Volume(-1, toMixerVolume(m_effectsVolume));
    m_open = true;
    return true;
}

Mix_Music* SimpleAudioEngine::loadMusic(const std::string& fullPath) {
    // Asking again for the loaded path reuses the stream without reopening the file or stopping
    // it. A different path loads a new stream; if that load fails, the old stream stays loaded and
    // keeps playing.
    if (m_music && m_musicPath == fullPath) return m_music.get();
    Mix_Music* m = Mix_LoadMUS(fullPath.c_str());
    if (!m) {
        logFailure("open music", fullPath);
        return nullptr;
    }
    // The current stream is halted before it is freed and replaced.
    Mix_HaltMusic();
    m_music.reset(m);
    m_musicPath = fullPath;
    return m;
}

Mix_Chunk* SimpleAudioEngine::loadEffect(const std::string& fullPath) {
    // Effects are cached by full path; a failed load is not cached, so it is tried again on the
    // next call.
    auto it = m_effects.find(fullPath);
    if (it != m_effects.end()) return it->second.get();
    Mix_Chunk* c = Mix_LoadWAV(fullPath.c_str());
    if (!c) {
        logFailure("open effect", fullPath);
        return nullptr;
    }
    m_effects.emplace(fullPath, std::unique_ptr<Mix_Chunk, ChunkDeleter>(c));
    return c;
}

int SimpleAudioEngine::channelOf(unsigned int soundId) const {
    // Linear scan over at most kChannels entries; -1 means the id is unknown or was already
    // stopped.
    for (const auto& [channel, id] : m_channelIds)
        if (id == soundId) return channel;
    return -1;
}

void SimpleAudioEngine::preloadBackgroundMusic(const char* path) {
    if (!path || !*path || !deviceReady()) return;
    loadMusic(resolve(path));
}

void SimpleAudioEngine::playBackgroundMusic(const char* path, bool loop) {
    if (!path || !*path || !deviceReady()) return;
    Mix_Music* m = loadMusic(resolve(path));
    // -1 loops forever and 0 plays once; a null stream was already logged by loadMusic.
    if (m && Mix_PlayMusic(m, loop ? -1 : 0) != 0) logFailure("play music", m_musicPath);
}

void SimpleAudioEngine::stopBackgroundMusic(bool releaseData) {
    if (!m_open) return;
    Mix_HaltMusic();
    // Without releaseData the stream stays cached, so willPlayBackgroundMusic stays true and the
    // same path replays without reloading.
    if (releaseData) {
        m_music.reset();
        m_musicPath.clear();
    }
}

void SimpleAudioEngine::pauseBackgroundMusic() {
    if (m_open) Mix_PauseMusic();
}

void SimpleAudioEngine::resumeBackgroundMusic() {
    if (m_open) Mix_ResumeMusic();
}

void SimpleAudioEngine::rewindBackgroundMusic() {
    if (m_open && m_music) Mix_RewindMusic();
}

bool SimpleAudioEngine::willPlayBackgroundMusic() { return m_open && m_music != nullptr; }

bool SimpleAudioEngine::isBackgroundMusicPlaying() {
    // Paused music counts as not playing.
    return m_open && Mix_PlayingMusic() && !Mix_PausedMusic();
}

float SimpleAudioEngine::getBackgroundMusicVolume() { return m_musicVolume; }

void SimpleAudioEngine::setBackgroundMusicVolume(float volume) {
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_open) Mix_VolumeMusic(toMixerVolume(m_musicVolume));
}

float SimpleAudioEngine::getEffectsVolume() { return m_effectsVolume; }

void SimpleAudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_open) Mix_Volume(-1, toMixerVolume(m_effectsVolume));
}

unsigned int SimpleAudioEngine::playEffect(const char* path, bool loop) {
    if (!path || !*path || !deviceReady()) return 0;
    Mix_Chunk* c = loadEffect(resolve(path));
    if (!c) return 0;
    // -1 asks for the first free channel; the loop count works as for music. A result below 0
    // means no channel was free.
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) {
        logFailure("play effect", resolve(path));
        return 0;
    }
    // Per-channel volume, so a channel last used at an older effects volume plays at the current
    // one.
    Mix_Volume(channel, toMixerVolume(m_effectsVolume));
    // Ids count up from 1, so 0 stays free as the failure result. Overwriting the channel's entry
    // drops the id of the effect that last played there, and that old id then finds nothing.
    unsigned int id = m_nextId++;
    m_channelIds[channel] = id;
    return id;
}

void SimpleAudioEngine::pauseEffect(unsigned int soundId) {
    int channel = channelOf(soundId);
    if (m_open && channel >= 0) Mix_Pause(channel);
}

void SimpleAudioEngine::pauseAllEffects() {
    if (m_open) Mix_Pause(-1);
}

void SimpleAudioEngine::resumeEffect(unsigned int soundId) {
    int channel = channelOf(soundId);
    if (m_open && channel >= 0) Mix_Resume(channel);
}

void SimpleAudioEngine::resumeAllEffects() {
    if (m_open) Mix_Resume(-1);
}

void SimpleAudioEngine::stopEffect(unsigned int soundId) {
    int channel = channelOf(soundId);
    if (!m_open || channel < 0) return;
    // Only the channel still tied to this id is halted, then forgotten.
    Mix_HaltChannel(channel);
    m_channelIds.erase(channel);
}

void SimpleAudioEngine::stopAllEffects() {
    if (!m_open) return;
    Mix_HaltChannel(-1);
    m_channelIds.clear();
}

void SimpleAudioEngine::preloadEffect(const char* path) {
    if (!path || !*path || !deviceReady()) return;
    loadEffect(resolve(path));
}

// Freeing a chunk halts the channels that play it, so the ids of those
// channels are forgotten with it.
void SimpleAudioEngine::unloadEffect(const char* path) {
    if (!path || !m_open) return;
    auto it = m_effects.find(resolve(path));
    if (it == m_effects.end()) return;
    for (auto ch = m_channelIds.begin(); ch != m_channelIds.end();) {
        // Mix_GetChunk gives the chunk each tracked channel last played; erasing through the
        // returned iterator keeps the walk valid.
        if (Mix_GetChunk(ch->first) == it->second.get()) ch = m_channelIds.erase(ch);
        else ++ch;
    }
    m_effects.erase(it);
}

} // namespace CocosDenshion
