// Sound: one looping music track and short effects. Files are recognised by
// their content (a ".mp3" may hold WAV data). Without an audio device
// (headless, or none found) every call is recorded instead of played, so
// tests can read what would have sounded.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace kv {

class Audio {
  public:
    static Audio* getInstance();
    static void destroyInstance();
    /// Whether to open the audio device on first use (off for headless runs).
    static void setDeviceAllowed(bool allowed);

    void playBackgroundMusic(const std::string& file, bool loop = true);
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying() const { return musicPlaying_; }
    /// 0-1.
    void setBackgroundMusicVolume(float v);
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void preloadEffect(const std::string& file);
    /// Returns an id for stopEffect (0 when nothing plays).
    unsigned playEffect(const std::string& file, bool loop = false);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void unloadEffect(const std::string& file);
    void setEffectsVolume(float v);
    float getEffectsVolume() const { return effectsVolume_; }
    bool isEffectPreloaded(const std::string& file) const;

    /// Every call so far as one line ("music DuvorUvav_Full.mp3 loop", "effect hut.wav" ...).
    const std::vector<std::string>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    /// True when sound reaches a real device.
    bool hasDevice() const { return device_; }

  private:
    Audio();
    ~Audio();
    bool openDevice();
    std::vector<std::string> log_;
    std::map<std::string, void*> chunks_;  // Mix_Chunk by file
    std::map<unsigned, int> channels_;     // effect id -> mixer channel
    std::vector<std::string> preloaded_;
    void* music_ = nullptr;  // Mix_Music
    bool musicPlaying_ = false;
    float musicVolume_ = 1, effectsVolume_ = 1;
    bool device_ = false, tried_ = false;
    unsigned nextId_ = 0;
};

}  // namespace kv
