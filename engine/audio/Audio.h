#pragma once
// Sound: clips synthesized at start-up (no sound files) on a worker thread, one-shots on audio
// sources and a looping music source, mixed by SDL2_mixer. Headless runs (and a machine without a
// sound device) use a null device: it synthesizes nothing, and still counts what was played, so
// tests can check that a sound was asked for.
//
// Mixer channels: channel 0 is the music channel (one looping sound at a time, played with
// loops = -1); the others play one-shots, the oldest one is cut when all are busy.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class AudioSource;
class ClipMaker;
struct MixerFormat;

struct AudioClip {
    std::string name;
    std::vector<int16_t> samples;   // mono, 44100 Hz; none on the null device
    float length() const { return float(samples.size()) / 44100.0f; }   // 0 without samples
    void* chunk = nullptr;          // the mixer's copy, when a device is open
    // Synthesized by the audio system: releaseUnused() may drop its samples, which are made
    // again the next time the clip plays.
    bool builtIn = false;
};

class AudioSystem {
public:
    // `headless`: no device is opened. A device that fails to open is logged once and the
    // system behaves as headless.
    explicit AudioSystem(bool headless);
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    ~AudioSystem();

    bool hasDevice() const { return device_; }
    // A clip by name: the synthesized ones ("hit1".."hit3", "clash1".."clash3", "whoosh",
    // "dash", "powerjump", "powerblock", "click", "buttonpress", "wrong", "success",
    // "youwin", "youlose", "spark", "explosion", "music", the weapons' power sounds) or one
    // added with addClip(); null when unknown. The pointer stays valid for the system's
    // lifetime. With a device, a built-in clip the start-up worker has not finished is waited
    // for, or made here when the worker has not started it (or never makes it: the power
    // sounds): the clip returned always has its samples (and its mixer copy). The null
    // device's built-in clips have no samples: nothing would ever play them.
    AudioClip* clip(std::string_view name);
    // Adds a clip; a clip of the same name takes the new samples (pointers to it stay valid).
    AudioClip* addClip(std::unique_ptr<AudioClip> clip);
    // Every clip the synthesizer makes.
    static const std::vector<std::string>& builtInClipNames();

    // `volume` is multiplied by masterVolume and clamped to [0, 1].
    void playOneShot(AudioClip* clip, float volume);
    void playMusic(AudioClip* clip, float volume);
    void setMusicVolume(float volume);
    void stopMusic();
    const AudioClip* currentMusic() const { return music_; }
    // Holds every sound where it is, the music included, and lets it go on again (the game
    // behind a full-screen ad, or while it has lost the focus). Sounds started while paused
    // wait with the others.
    void setPaused(bool paused);
    bool paused() const { return paused_; }

    // Applies to one-shots from the next one on and to the music at its next volume change
    // (music sources pick it up every frame). The sound switch: 0 or 1.
    float masterVolume = 1;
    // The player's levels, 0 to 1 (clamped): one-shots, and the music channel. Heard at once:
    // the music channel takes its new level here, one-shots from the next one on.
    void setVolumes(float sound, float music);
    float soundVolume() const { return soundVolume_; }
    float musicLevel() const { return musicLevel_; }
    // What the music channel is set to now: the music's own volume, the switch and the level.
    float musicOutputVolume() const;
    // Counters for tests and the headless run.
    int oneShotsPlayed() const { return oneShots_; }
    const std::string& lastClipPlayed() const { return lastClip_; }
    float lastOneShotVolume() const { return lastVolume_; }   // after master and clamping
    // Low-memory handling: drops the samples and mixer copies of synthesized clips that no
    // audio source refers to and nothing is playing.
    void releaseUnused();
    // For the program's last moments, when the process ends right after this system: stops
    // every sound and leaves the device (and SDL's audio) open for the process's exit to close.
    // Closing it here would wait for SDL's sound thread to drain, two buffers of sleeping, and
    // for the audio driver's own threads to wake from theirs. The mixer, halted, only mixes
    // silence meanwhile; its callback touches nothing of the game.
    void leaveDeviceToProcessExit();

private:
    friend class AudioSource;
    void registerSource(AudioSource* s);
    void unregisterSource(AudioSource* s);
    // Plays on a one-shot channel; the channel, or -1 without a device.
    int startOnEffectChannel(AudioClip* clip, float volume);
    bool channelPlays(int channel, const AudioClip* clip) const;
    void haltChannel(int channel);
    bool ensureLoaded(AudioClip* clip);
    void freeChunk(AudioClip* clip);
    bool clipIsPlaying(const AudioClip* clip) const;

    bool device_ = false;
    bool ownsSdlAudio_ = false;
    bool leftToExit_ = false;
    bool paused_ = false;
    std::unique_ptr<MixerFormat> format_;   // the device's, with a device
    std::unique_ptr<ClipMaker> maker_;      // the built-in clips not yet taken
    std::vector<std::unique_ptr<AudioClip>> clips_;
    std::vector<AudioSource*> sources_;
    AudioClip* music_ = nullptr;
    const AudioSource* musicOwner_ = nullptr;
    float musicVolume_ = 1;
    float soundVolume_ = 1, musicLevel_ = 1;
    int oneShots_ = 0;
    float lastVolume_ = 0;
    std::string lastClip_;
};

// An audio output on a scene object.
class AudioSource : public Component {
public:
    AudioClip* clip = nullptr;
    float volume = 1;
    bool loop = false;   // a looping source plays on the music channel
    bool mute = false;
    bool playOnEnable = false;

    // Plays `c` once at volume * volumeScale * master; nothing when the source is disabled,
    // its object inactive, or it is muted.
    void playOneShot(AudioClip* c, float volumeScale = 1);
    // Plays `clip`: looping on the music channel when `loop` is set, else once.
    void play();
    void stop();
    bool isPlaying() const;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onDestroy() override;

private:
    float effectiveVolume() const;

    AudioSystem* system_ = nullptr;
    bool playing_ = false;        // looping on the music channel
    int channel_ = -1;            // one-shot channel of the last play()
    float appliedVolume_ = -1;    // what the music channel was last set to
};

} // namespace eng
