#pragma once
// Sound: clips synthesized at start-up (no sound files), one-shots on audio sources and a
// looping music source, mixed by SDL2_mixer. Headless runs use a null device that still
// counts what was played, so tests can check that a sound was asked for.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

struct AudioClip {
    std::string name;
    std::vector<int16_t> samples;   // mono, 44100 Hz
    float length() const { return float(samples.size()) / 44100.0f; }
    void* chunk = nullptr;          // the mixer's copy, when a device is open
};

class AudioSystem {
public:
    explicit AudioSystem(bool headless);
    ~AudioSystem();

    bool hasDevice() const { return device_; }
    // A synthesized clip by name (see the clip list in Audio.cpp); null when unknown.
    AudioClip* clip(std::string_view name);
    void addClip(std::unique_ptr<AudioClip> clip);

    void playOneShot(AudioClip* clip, float volume);
    void playMusic(AudioClip* clip, float volume);
    void setMusicVolume(float volume);
    void stopMusic();

    float masterVolume = 1;
    // Counters for tests and the headless run.
    int oneShotsPlayed() const { return oneShots_; }
    const std::string& lastClipPlayed() const { return lastClip_; }
    // Drops clips that no source refers to (low-memory handling).
    void releaseUnused();

private:
    bool device_ = false;
    std::vector<std::unique_ptr<AudioClip>> clips_;
    int oneShots_ = 0;
    std::string lastClip_;
};

// An audio output on a scene object.
class AudioSource : public Component {
public:
    AudioClip* clip = nullptr;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;

    void playOneShot(AudioClip* c, float volumeScale = 1);
    void play();
    void stop();
    bool isPlaying() const { return playing_; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool playing_ = false;
};

} // namespace eng
