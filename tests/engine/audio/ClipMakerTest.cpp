// The start-up worker that makes the built-in clips: what it hands over is exactly what the
// synthesizer makes and what the mixer would have loaded, whenever the game asks for it
// (before the worker starts a clip, while it makes it, after it is done), and stopping it
// early loses nothing and hangs nothing.

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/ClipMaker.h"
#include "engine/audio/ClipSynth.h"

namespace {

using eng::AudioClip;
using eng::AudioSystem;
using eng::ClipMaker;
using eng::MadeClip;
using eng::MixerFormat;

// The device layout the game opens the mixer with: 16-bit stereo at the synthesizer's rate.
const MixerFormat kStereo{eng::synth::kSampleRate, AUDIO_S16SYS, 2};

// Clips in the maker's order: the small ones behind a long one, so that some are still queued
// when the test asks for them.
const std::vector<std::string> kOrder = {"music", "click", "hit1", "wrong", "spark", "clash2"};

// SDL's audio subsystem up (the dummy driver unless one is set), as the game has it before any
// clip is converted.
class WithAudio : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
};
using ClipMakerTest = WithAudio;
using ClipsOnTheMixer = WithAudio;

void expectSameClip(const std::string& name, const MadeClip& made) {
    EXPECT_EQ(made.samples, eng::synth::makeClip(name)) << name;
    eng::MixerImage reference = eng::toMixerFormat(made.samples, kStereo);
    ASSERT_TRUE(made.mixed) << name;
    ASSERT_EQ(made.mixed.size(), reference.size()) << name;
    EXPECT_EQ(std::memcmp(made.mixed.data(), reference.data(), reference.size()), 0) << name;
}

TEST_F(ClipMakerTest, HandsOverWholeClipsWhetherQueuedInTheMakingOrDone) {
    // Asked for at once: the first is in the worker's hands (waited for), the last still
    // queued (made by the caller). Then the rest, once the worker is done.
    ClipMaker maker(kOrder, kStereo);
    for (const std::string& name : {kOrder.back(), kOrder.front()}) {
        std::optional<MadeClip> made = maker.take(name);
        ASSERT_TRUE(made.has_value()) << name;
        expectSameClip(name, *made);
        EXPECT_FALSE(maker.holds(name));
        EXPECT_FALSE(maker.take(name).has_value()) << "a clip is handed over once";
    }
    maker.waitIdle();
    for (size_t i = 1; i + 1 < kOrder.size(); ++i) {
        std::optional<MadeClip> made = maker.take(kOrder[i]);
        ASSERT_TRUE(made.has_value()) << kOrder[i];
        expectSameClip(kOrder[i], *made);
    }
    EXPECT_FALSE(maker.take("no such sound").has_value());
}

TEST_F(ClipMakerTest, StoppedEarlyOrDroppedItLeavesNothingBehindAndNothingHalfMade) {
    // Destroyed at once and a little later: joins without waiting for the whole list (the
    // sanitizer build checks that nothing leaks or races).
    for (int delayMs : {0, 1, 5}) {
        ClipMaker maker(kOrder, kStereo);
        SDL_Delay(Uint32(delayMs));
    }
    ClipMaker maker({"click", "hit2"}, kStereo);
    maker.waitIdle();
    EXPECT_GT(maker.dropFinished(), 0u);
    EXPECT_FALSE(maker.holds("click"));
    EXPECT_FALSE(maker.take("hit2").has_value()) << "dropped clips are made again by their owner";
}

TEST_F(ClipMakerTest, AConversionToTheClipsOwnLayoutCopiesTheSamples) {
    const std::vector<int16_t> samples = {0, 1, -1, 32767, -32767, 5};
    eng::MixerImage same = eng::toMixerFormat(samples, MixerFormat{eng::synth::kSampleRate, AUDIO_S16SYS, 1});
    ASSERT_TRUE(same);
    ASSERT_EQ(same.size(), samples.size() * 2);
    EXPECT_EQ(std::memcmp(same.data(), samples.data(), same.size()), 0);
    EXPECT_EQ(eng::toMixerFormat(samples, kStereo).size(), samples.size() * 4) << "each sample on both channels";
}

// ---- on the mixer (SDL's dummy driver) ----

// The clip as a 16-bit mono WAV file in memory.
std::vector<uint8_t> wavImage(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> b;
    auto put = [&b](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b.push_back(uint8_t(v >> (8 * i)));
    };
    auto tag = [&b](std::string_view t) { b.insert(b.end(), t.begin(), t.end()); };
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    tag("RIFF");
    put(36 + dataBytes, 4);
    tag("WAVEfmt ");
    put(16, 4);
    put(1, 2);   // PCM
    put(1, 2);   // mono
    put(uint32_t(eng::synth::kSampleRate), 4);
    put(uint32_t(eng::synth::kSampleRate * 2), 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    for (int16_t s : samples) put(uint16_t(s), 2);
    return b;
}

TEST_F(ClipsOnTheMixer, EveryClipSoundsAsTheSynthesizerAndTheMixerLoaderMakeIt) {
    AudioSystem audio(false);
    if (!audio.hasDevice()) GTEST_SKIP() << "no audio driver here";
    // Asked for in the reverse of the worker's order: most are taken before the worker reaches them.
    const auto& names = AudioSystem::builtInClipNames();
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        AudioClip* c = audio.clip(*it);
        ASSERT_NE(c, nullptr) << *it;
        EXPECT_EQ(c->samples, eng::synth::makeClip(*it)) << *it;
        auto* chunk = static_cast<Mix_Chunk*>(c->chunk);
        ASSERT_NE(chunk, nullptr) << *it;
        std::vector<uint8_t> wav = wavImage(c->samples);
        Mix_Chunk* loaded = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
        ASSERT_NE(loaded, nullptr) << Mix_GetError();
        ASSERT_EQ(chunk->alen, loaded->alen) << *it;
        EXPECT_EQ(std::memcmp(chunk->abuf, loaded->abuf, loaded->alen), 0) << *it << ": the mixer's copy differs";
        Mix_FreeChunk(loaded);
    }
}

TEST_F(ClipsOnTheMixer, ReleasedClipsComeBackTheSameAndADestroyedSystemStopsItsWorker) {
    {
        AudioSystem audio(false);   // destroyed while its worker is busy
        if (!audio.hasDevice()) GTEST_SKIP() << "no audio driver here";
    }
    AudioSystem audio(false);
    AudioClip* click = audio.clip("click");
    const std::vector<int16_t> clickSamples = click->samples;
    audio.releaseUnused();   // drops the taken click and whatever the worker has finished
    EXPECT_TRUE(click->samples.empty());
    audio.playOneShot(click, 1);
    EXPECT_EQ(click->samples, clickSamples);
    EXPECT_NE(click->chunk, nullptr);
    for (const char* name : {"explosion", "music"}) {
        AudioClip* c = audio.clip(name);
        EXPECT_EQ(c->samples, eng::synth::makeClip(name)) << name;
        EXPECT_NE(c->chunk, nullptr) << name;
    }
}

} // namespace
