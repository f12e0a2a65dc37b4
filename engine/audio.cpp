/*
 * Plays music and effects through SDL_mixer behind one object made on first use, and logs play,
 * preload and stop requests whether or not a device exists. The first request to play or preload
 * tries to open the device, and that single attempt holds for the life of the object, so
 * setDeviceAllowed has to come before it. Decoded effects stay cached by file name, while one
 * music track is held at a time. Each played effect gets an id, which stopEffect maps back to a
 * mixer channel.
 */
#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/file_utils.h"
#include "engine/main_thread.h"

namespace kv {

static Audio* g_audio = nullptr;
static bool g_device_allowed = false;

Audio* Audio::getInstance() {
    if (!g_audio) g_audio = new Audio();
    return g_audio;
}

void Audio::destroyInstance() {
    delete g_audio;
    g_audio = nullptr;
}

void Audio::setDeviceAllowed(bool allowed) {
    g_device_allowed = allowed;
}

Audio::Audio() = default;

Audio::~Audio() {
    // Chunks and music are loaded only once a device is open, so without one there is nothing to
    // free. Otherwise playback stops before the data it reads is freed.
    if (!device_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(static_cast<Mix_Music*>(music_));
    for (auto& [f, c] : chunks_) Mix_FreeChunk(static_cast<Mix_Chunk*>(c));
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::openDevice() {
    if (tried_) return device_;
    // Set before the permission check, so a refusal uses up the one attempt too: allowing the
    // device later changes nothing until destroyInstance and a new object.
    tried_ = true;
    if (!g_device_allowed) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(16);
    device_ = true;
    return true;
}

// Clamps to 0-1 and rounds to the mixer's 0-128 scale: 0.3 gives 38.4, so 38, and 1.7 gives 128.
static int to_mix_volume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
    assertMainThread("Audio");
    log_.push_back("music " + file + (loop ? " loop" : ""));
    musicPlaying_ = true;
    if (!openDevice()) return;
    std::string full = FileUtils::getInstance()->fullPathForFilename(file);
    if (full.empty()) {
        std::fprintf(stderr, "kelvorant: missing music \"%s\"\n", file.c_str());
        musicPlaying_ = false;
        return;
    }
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(static_cast<Mix_Music*>(music_));
    // Loaded from a stream so that the mixer goes by the content, not the name.
    SDL_RWops* rw = SDL_RWFromFile(full.c_str(), "rb");
    music_ = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!music_) {
        std::fprintf(stderr, "kelvorant: unreadable music \"%s\"\n", full.c_str());
        musicPlaying_ = false;
        return;
    }
    Mix_VolumeMusic(to_mix_volume(musicVolume_));
    // Music counts passes, so 1 plays it once; Mix_PlayChannel in playEffect counts repeats, so
    // there 0 plays once. In both, -1 loops without end.
    Mix_PlayMusic(static_cast<Mix_Music*>(music_), loop ? -1 : 1);
}

void Audio::stopBackgroundMusic() {
    log_.push_back("music stop");
    musicPlaying_ = false;
    if (device_) Mix_HaltMusic();
}

void Audio::setBackgroundMusicVolume(float v) {
    musicVolume_ = std::clamp(v, 0.0f, 1.0f);
    if (device_) Mix_VolumeMusic(to_mix_volume(musicVolume_));
}

void Audio::preloadEffect(const std::string& file) {
    assertMainThread("Audio");
    // Noted once, even if no device opens or the file fails to load: isEffectPreloaded tells what
    // was requested, not what is decoded.
    if (std::find(preloaded_.begin(), preloaded_.end(), file) == preloaded_.end())
        preloaded_.push_back(file);
    log_.push_back("preload " + file);
    if (!openDevice() || chunks_.count(file)) return;
    std::string full = FileUtils::getInstance()->fullPathForFilename(file);
    SDL_RWops* rw = full.empty() ? nullptr : SDL_RWFromFile(full.c_str(), "rb");
    Mix_Chunk* c = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!c) {
        std::fprintf(stderr, "kelvorant: missing sound \"%s\"\n", file.c_str());
        return;
    }
    chunks_[file] = c;
}

bool Audio::isEffectPreloaded(const std::string& file) const {
    return std::find(preloaded_.begin(), preloaded_.end(), file) != preloaded_.end();
}

unsigned Audio::playEffect(const std::string& file, bool loop) {
    assertMainThread("Audio");
    log_.push_back("effect " + file + (loop ? " loop" : ""));
    // Ids start at 1 and are given out without a device too; 0 is returned for a sound that could
    // not be loaded.
    unsigned id = ++nextId_;
    if (!openDevice()) return id;
    if (!chunks_.count(file)) preloadEffect(file);
    auto it = chunks_.find(file);
    if (it == chunks_.end()) return 0;
    // The volume belongs to the chunk, so a change made by setEffectsVolume is picked up here, at
    // the next play of the file.
    Mix_VolumeChunk(static_cast<Mix_Chunk*>(it->second), to_mix_volume(effectsVolume_));
    int ch = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(it->second), loop ? -1 : 0);
    if (ch >= 0) channels_[id] = ch;
    return id;
}

void Audio::stopEffect(unsigned id) {
    log_.push_back("stop effect " + std::to_string(id));
    auto it = channels_.find(id);
    if (it == channels_.end()) return;
    if (device_) Mix_HaltChannel(it->second);
    channels_.erase(it);
}

void Audio::stopAllEffects() {
    log_.push_back("stop effects");
    channels_.clear();
    if (device_) Mix_HaltChannel(-1);
}

void Audio::unloadEffect(const std::string& file) {
    std::erase(preloaded_, file);
    auto it = chunks_.find(file);
    if (it == chunks_.end()) return;
    // Halts every channel, other effects included, so that none still reads the chunk when it is
    // freed.
    if (device_) Mix_HaltChannel(-1);
    Mix_FreeChunk(static_cast<Mix_Chunk*>(it->second));
    chunks_.erase(it);
}

void Audio::setEffectsVolume(float v) {
    effectsVolume_ = std::clamp(v, 0.0f, 1.0f);
}

}  // namespace kv
