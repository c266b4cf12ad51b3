/*
 * Keeps clips by name, turns their samples into mixer chunks and plays these on SDL_mixer's
 * channels, one for looping music and a pool for one-shots. Both ways of starting a sound pass
 * through ensureLoaded(), which takes a built-in clip from the worker or synthesizes it, then
 * builds the chunk. A source registers with the system in awake() and must unregister before it
 * dies, since the system holds bare pointers to it. The looping source that played last owns the
 * music channel; an earlier one finds out in its next update(). Without a device the same calls
 * still keep counters, volumes and the current music.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "engine/Runtime.h"
#include "engine/audio/ClipMaker.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr int kChannels = 24;
constexpr int kMusicChannel = 0;
constexpr int kEffectsGroup = 1;

Mix_Chunk* chunkOf(const AudioClip* c) { return c ? static_cast<Mix_Chunk*>(c->chunk) : nullptr; }

// Rounds to the nearest mixer step: 0.7 of 128 is 89.6 and gives 90. The clamp matters below zero
// too, as Mix_Volume takes a negative volume as a question and sets nothing.
int mixerVolume(float v) { return int(std::clamp(v, 0.0f, 1.0f) * float(MIX_MAX_VOLUME) + 0.5f); }

} // namespace

AudioSystem::AudioSystem(bool headless) {
    if (!headless) {
        std::string failure;
        // Audio that was already running stays up at the end; only a subsystem started here is
        // shut down here.
        if (!SDL_WasInit(SDL_INIT_AUDIO)) {
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) failure = SDL_GetError();
            else ownsSdlAudio_ = true;
        }
        if (failure.empty() && Mix_OpenAudio(synth::kSampleRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
            failure = Mix_GetError();
        if (failure.empty()) {
            device_ = true;
            Mix_AllocateChannels(kChannels);
            Mix_ReserveChannels(1);   // channel 0 only ever plays the music
            Mix_GroupChannels(1, kChannels - 1, kEffectsGroup);
        } else {
            logWarn("audio", "no sound device (" + failure + "); the game runs without sound");
            if (ownsSdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
            ownsSdlAudio_ = false;
        }
    }
    // With a device every clip is made now, on a worker, so nothing is synthesized in the
    // middle of a fight and the first frame does not wait for it; the music goes first, as the
    // first scene with sound asks for it. The weapons' power sounds are made when a fight's
    // weapons are built and ask for them (synth::madeOnDemand), before its first step. Without
    // a device no clip is ever made: the null device has nothing to play them on (see clip()).
    if (device_) {
        // The device may open with another rate or channel count than was asked for, so clips are
        // converted to what it reports.
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        format_ = std::make_unique<MixerFormat>(MixerFormat{rate, format, channels});
        std::vector<std::string> order{"music"};
        for (const auto& name : synth::clipNames()) {
            // Every name gets an entry in clips_, but only start-up clips are queued; a power
            // sound stays empty until ensureLoaded() makes it.
            if (name != "music" && !synth::madeOnDemand(name)) order.push_back(name);
            auto c = std::make_unique<AudioClip>();
            c->name = name;
            c->builtIn = true;
            clips_.push_back(std::move(c));
        }
        maker_ = std::make_unique<ClipMaker>(std::move(order), *format_);
    }
}

AudioSystem::~AudioSystem() {
    // Joins the worker first, which may take as long as the clip it is making, because it converts
    // with SDL while the lines below take SDL's audio down.
    maker_.reset();
    if (device_) {
        Mix_HaltChannel(-1);
        // Freed under the mixer's lock; a device left open mixes silence until the end.
        for (auto& c : clips_) freeChunk(c.get());
        if (!leftToExit_) Mix_CloseAudio();
    }
    if (ownsSdlAudio_ && !leftToExit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Only silences and sets the flag: the destructor still joins the worker and frees the chunks, but
// skips closing the device.
void AudioSystem::leaveDeviceToProcessExit() {
    leftToExit_ = true;
    music_ = nullptr;
    musicOwner_ = nullptr;
    if (device_) Mix_HaltChannel(-1);
}

const std::vector<std::string>& AudioSystem::builtInClipNames() { return synth::clipNames(); }

AudioClip* AudioSystem::clip(std::string_view name) {
    for (auto& c : clips_)
        if (c->name == name) {
            // Done at every lookup, not just the first, since releaseUnused() may have emptied the
            // clip in the meantime.
            ensureLoaded(c.get());
            return c.get();
        }
    // Only the null device gets here for a built-in name (a device has every one from the
    // start): the clip is its name, with no samples.
    const auto& names = synth::clipNames();
    if (std::find(names.begin(), names.end(), name) == names.end()) return nullptr;
    auto c = std::make_unique<AudioClip>();
    c->name = std::string(name);
    c->builtIn = true;
    AudioClip* raw = c.get();
    clips_.push_back(std::move(c));
    return raw;
}

AudioClip* AudioSystem::addClip(std::unique_ptr<AudioClip> c) {
    DUEL_ASSERT(c != nullptr, "pass a clip to add");
    for (auto& existing : clips_)
        if (existing->name == c->name) {
            // Sounds using the old chunk end before it is freed; stopMusic() also clears the
            // music's owner, so its source sees that it no longer plays.
            if (clipIsPlaying(existing.get())) {
                if (music_ == existing.get()) stopMusic();
                for (int ch = 1; ch < kChannels; ++ch)
                    if (channelPlays(ch, existing.get())) haltChannel(ch);
            }
            freeChunk(existing.get());
            existing->samples = std::move(c->samples);
            // Cleared before loading: samples that were handed in can't be synthesized again, so
            // releaseUnused() must skip them and ensureLoaded() must not replace empty ones with
            // the built-in sound.
            existing->builtIn = false;
            ensureLoaded(existing.get());
            return existing.get();
        }
    c->chunk = nullptr;
    AudioClip* raw = c.get();
    clips_.push_back(std::move(c));
    ensureLoaded(raw);
    return raw;
}

// Gives the clip samples, then a chunk, doing only what is missing; false means there is nothing
// to play.
bool AudioSystem::ensureLoaded(AudioClip* c) {
    // The null device plays nothing, so it makes nothing: what plays is only counted.
    if (!device_) return true;
    MixerImage mixed;
    if (c->samples.empty() && c->builtIn) {
        // Nothing comes from the maker for a power sound, or for a clip taken or dropped earlier;
        // those are synthesized on this thread.
        std::optional<MadeClip> made = maker_ ? maker_->take(c->name) : std::nullopt;
        if (made) {
            c->samples = std::move(made->samples);
            mixed = std::move(made->mixed);
        } else {
            c->samples = synth::makeClip(c->name);
        }
    }
    if (c->chunk || c->samples.empty()) return !c->samples.empty();
    if (!mixed) mixed = toMixerFormat(c->samples, *format_);
    // Read before release(), which sets the size to zero.
    const uint32_t size = mixed.size();
    uint8_t* bytes = mixed.release();
    Mix_Chunk* chunk = bytes ? Mix_QuickLoad_RAW(bytes, size) : nullptr;
    if (!chunk) {
        SDL_free(bytes);
        logWarn("audio", "clip \"" + c->name + "\" could not be loaded into the mixer: " + Mix_GetError());
        return false;
    }
    chunk->allocated = 1;   // the chunk owns the bytes: Mix_FreeChunk frees them
    c->chunk = chunk;
    return true;
}

void AudioSystem::freeChunk(AudioClip* c) {
    if (Mix_Chunk* chunk = chunkOf(c)) Mix_FreeChunk(chunk);
    c->chunk = nullptr;
}

void AudioSystem::playOneShot(AudioClip* c, float volume) { startOnEffectChannel(c, volume); }

// Counts the request and its volume before anything can fail, so silent and deviceless plays are
// counted too. A volume of 0.8 with the switch at 1 and the sound level at 0.5 is recorded as 0.4.
int AudioSystem::startOnEffectChannel(AudioClip* c, float volume) {
    if (!c) return -1;
    ++oneShots_;
    lastClip_ = c->name;
    lastVolume_ = std::clamp(volume * masterVolume * soundVolume_, 0.0f, 1.0f);
    if (!ensureLoaded(c) || !device_ || lastVolume_ <= 0) return -1;
    int ch = Mix_GroupAvailable(kEffectsGroup);
    if (ch < 0) ch = Mix_GroupOldest(kEffectsGroup);
    if (ch < 0) return -1;
    // The volume is set before the start so the first samples already play at it.
    Mix_Volume(ch, mixerVolume(lastVolume_));
    if (Mix_PlayChannel(ch, chunkOf(c), 0) < 0) {
        logDebug("audio", "one-shot \"" + c->name + "\" not played: " + Mix_GetError());
        return -1;
    }
    // A channel started after Mix_Pause(-1) would run at once, so it is paused by itself.
    if (paused_) Mix_Pause(ch);
    return ch;
}

// The chunk is compared because the channel may since have been given to another sound, and
// Mix_Playing because Mix_GetChunk still names the last chunk after it ended. A paused channel
// counts as playing.
bool AudioSystem::channelPlays(int channel, const AudioClip* c) const {
    return device_ && channel >= 0 && c && c->chunk && Mix_Playing(channel) && Mix_GetChunk(channel) == chunkOf(c);
}

void AudioSystem::haltChannel(int channel) {
    // The test keeps -1 out, which Mix_HaltChannel takes as every channel, music included.
    if (device_ && channel >= 0) Mix_HaltChannel(channel);
}

void AudioSystem::playMusic(AudioClip* c, float volume) {
    if (!c) return;
    // Set before loading, so currentMusic() answers on the null device too.
    music_ = c;
    musicVolume_ = volume;
    if (!ensureLoaded(c) || !device_) return;
    Mix_Volume(kMusicChannel, mixerVolume(musicOutputVolume()));
    if (Mix_PlayChannel(kMusicChannel, chunkOf(c), -1) < 0)
        logWarn("audio", "music \"" + c->name + "\" not played: " + Mix_GetError());
    else if (paused_)
        Mix_Pause(kMusicChannel);
}

void AudioSystem::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (!device_) return;
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

void AudioSystem::setMusicVolume(float volume) {
    musicVolume_ = volume;
    if (device_) Mix_Volume(kMusicChannel, mixerVolume(musicOutputVolume()));
}

void AudioSystem::setVolumes(float sound, float music) {
    soundVolume_ = std::clamp(sound, 0.0f, 1.0f);
    musicLevel_ = std::clamp(music, 0.0f, 1.0f);
    if (device_ && music_) Mix_Volume(kMusicChannel, mixerVolume(musicOutputVolume()));
}

// Only the product is clamped: music at 0.8, switch 1 and level 0.5 give 0.4, or 51 of the mixer's
// 128 steps.
float AudioSystem::musicOutputVolume() const {
    return std::clamp(musicVolume_ * masterVolume * musicLevel_, 0.0f, 1.0f);
}

void AudioSystem::stopMusic() {
    music_ = nullptr;
    musicOwner_ = nullptr;
    if (device_) Mix_HaltChannel(kMusicChannel);
}

bool AudioSystem::clipIsPlaying(const AudioClip* c) const {
    if (music_ == c) return true;
    if (!device_) return false;
    for (int ch = 1; ch < kChannels; ++ch)
        if (channelPlays(ch, c)) return true;
    return false;
}

// Empties clips but keeps their entries, so pointers stay valid and the next clip() or play makes
// the sound again. Added clips are skipped.
void AudioSystem::releaseUnused() {
    size_t freed = 0;
    int count = 0;
    for (auto& c : clips_) {
        if (!c->builtIn || c->samples.empty()) continue;
        bool referenced = std::any_of(sources_.begin(), sources_.end(), [&](AudioSource* s) { return s->clip == c.get(); });
        if (referenced || clipIsPlaying(c.get())) continue;
        freeChunk(c.get());
        freed += c->samples.size() * sizeof(int16_t);
        // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
        std::vector<int16_t>().swap(c->samples);
        ++count;
    }
    if (maker_) freed += maker_->dropFinished();
    logInfo("audio", "released " + std::to_string(count) + " unused clips (" + std::to_string(freed / 1024) + " KB)");
}

void AudioSystem::registerSource(AudioSource* s) {
    if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}

void AudioSystem::unregisterSource(AudioSource* s) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), s), sources_.end());
    // The owner pointer must not outlive its source, so the music ends with it.
    if (musicOwner_ == s) stopMusic();
}

// ---- AudioSource ----

void AudioSource::awake() {
    system_ = &runtime().audio();
    system_->registerSource(this);
}

void AudioSource::onEnable() {
    if (playOnEnable && clip) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() {
    if (system_) system_->unregisterSource(this);
    system_ = nullptr;
}

// Muting turns the music down to zero instead of stopping it, so it goes on from its current place
// when unmuted.
float AudioSource::effectiveVolume() const { return mute ? 0.0f : volume; }

void AudioSource::playOneShot(AudioClip* c, float volumeScale) {
    if (!c || mute || !isActiveAndEnabled() || !system_) return;
    system_->playOneShot(c, volume * volumeScale);
}

// A looping source starts even when muted, at volume zero. A muted one-shot returns before stop(),
// so a sound started earlier plays on.
void AudioSource::play() {
    if (!clip || !isActiveAndEnabled() || !system_) return;
    if (loop) {
        appliedVolume_ = effectiveVolume() * system_->masterVolume * system_->musicLevel_;
        system_->playMusic(clip, effectiveVolume());
        // Set after playMusic(), which leaves the owner alone; the previous owner's update() then
        // drops its playing_ flag.
        system_->musicOwner_ = this;
        playing_ = true;
        return;
    }
    if (mute) return;
    stop();
    channel_ = system_->startOnEffectChannel(clip, volume);
}

// Touches a channel only while it is still this source's: the music if it owns it, the one-shot if
// its clip is still on it. Sounds from playOneShot() are not tracked and run out.
void AudioSource::stop() {
    if (!system_) return;
    if (playing_ && system_->musicOwner_ == this) system_->stopMusic();
    playing_ = false;
    if (channel_ >= 0 && system_->channelPlays(channel_, clip)) system_->haltChannel(channel_);
    channel_ = -1;
}

bool AudioSource::isPlaying() const {
    if (!system_) return false;
    if (playing_) return system_->musicOwner_ == this;
    return system_->channelPlays(channel_, clip);
}

// Keeps the music channel at this source's volume, mute flag and the master volume.
void AudioSource::update() {
    if (!playing_ || !system_) return;
    if (system_->musicOwner_ != this) {
        playing_ = false;
        return;
    }
    // Compares the full product, so a change of volume, mute, switch or level is noticed, but
    // passes on only the source's part, as setMusicVolume() multiplies by the others itself.
    float v = effectiveVolume() * system_->masterVolume * system_->musicLevel_;
    if (v != appliedVolume_) {
        appliedVolume_ = v;
        system_->setMusicVolume(effectiveVolume());
    }
}

} // namespace eng
