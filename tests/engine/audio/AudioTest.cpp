// Sound: the synthesized clips are clean, sources play (or stay silent) as asked, and the null
// device counts what was played without making a single sample.

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

using eng::AudioClip;
using eng::AudioSource;
using eng::AudioSystem;

// Names that two tests below look up, one on the null device and one on a real mixer. It is not
// the whole built-in list (for one, "hammer" is left out), so a clip added to AudioSystem does not
// have to appear here.
const char* const kGameClips[] = {"hit1",  "hit2",       "hit3",        "clash1", "clash2",  "clash3", "whoosh",
                                  "dash",  "powerjump",  "powerblock",  "click",  "buttonpress", "wrong",
                                  "success", "youwin",   "youlose",     "spark",  "explosion", "music",
                                  "whipcrack", "twoplayerdash", "blaze", "reap", "slam", "sawrev", "throw", "scoop",
                                  "bowdraw", "bowdash", "bombthrow", "bombblast", "shieldcharge", "shockwave"};

// ---- the clips ----

class SynthesizedClip : public ::testing::TestWithParam<std::string> {};

// One test per built-in clip, so a new clip is covered as soon as it is in the list. The clip name
// becomes the test's suffix, and googletest accepts just letters, digits and underscores there: a
// name with a space or a dash would abort the test program.
INSTANTIATE_TEST_SUITE_P(Audio, SynthesizedClip, ::testing::ValuesIn(AudioSystem::builtInClipNames()),
                         [](const auto& p) { return p.param; });

TEST_P(SynthesizedClip, IsCleanAtBothEndsAndBelowFullScale) {
    const std::vector<int16_t> s = eng::synth::makeClip(GetParam());
    ASSERT_FALSE(s.empty());
    const float length = float(s.size()) / float(eng::synth::kSampleRate);
    // Integer division: 327, about 1% of full scale.
    const int nearZero = 32768 / 100;   // a jump from silence larger than this clicks
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_LE(std::abs(int(s[i])), nearZero) << "sample " << i;
        EXPECT_LE(std::abs(int(s[s.size() - 1 - i])), nearZero) << "sample " << i << " from the end";
    }
    int peak = 0;
    // A double, because the sum can outgrow 32 bits: the 661500 samples of the music could reach
    // about 2.2e10.
    double sum = 0;
    for (int16_t v : s) {
        peak = std::max(peak, std::abs(int(v)));
        sum += v;
    }
    // Strict: a single sample at 32767 already counts as clipping. The lower limit is 32767 / 4 =
    // 8191, and the mean may stray by 0.02 * 32767, about 655.
    EXPECT_LT(peak, 32767) << "clipped";
    EXPECT_GT(peak, 32767 / 4) << "too quiet to hear beside the others";
    EXPECT_LT(std::fabs(sum / double(s.size())), 0.02 * 32767) << "offset from zero";
    if (GetParam() == "music") {
        EXPECT_GE(length, 8.0f);
        EXPECT_LE(length, 16.0f);
    } else {
        EXPECT_LE(length, 2.0f) << "sound effects are short";
    }
}

// Every clip's length and a hash of its samples as the game ships them: a faster synthesizer must
// still make the same sounds. Change a line only when a sound is changed on purpose.
TEST(AudioClips, EachClipIsTheSoundTheGameShipsWith) {
    // The test compares exact samples, so a rounding difference of one unit in a single sample is
    // enough to fail it. The length is kept as well, which tells a clip that got longer or shorter
    // from one that has other samples.
    struct Shipped {
        const char* name;
        size_t samples;
        uint64_t hash;   // FNV-1a over the 16-bit samples
    };
    const Shipped shipped[] = {
    {"hit1", 14112, 0x1c4d68bff6e62398ull},
    {"hit2", 17640, 0xed52102934165377ull},
    {"hit3", 12348, 0x073e38445c8aa3eaull},
    {"clash1", 39690, 0x783b23581b0a7820ull},
    {"clash2", 39690, 0x606aac1404e6d7fcull},
    {"clash3", 39690, 0xc3a2694196c4b870ull},
    {"whoosh", 18522, 0xf8adf914e78237c9ull},
    {"dash", 12348, 0x3c36bf6e5baa9c15ull},
    {"powerjump", 19845, 0x70b8b23079af833dull},
    {"powerblock", 30870, 0xfb0673c1b244e391ull},
    {"click", 1764, 0x9919536d5361deafull},
    {"buttonpress", 7497, 0xcf61ac6ac4df149dull},
    {"wrong", 21168, 0x5778d3a3fd5ef2b2ull},
    {"success", 27342, 0xe183c9019bd4dca4ull},
    {"youwin", 68355, 0x3752d9bc12589bdcull},
    {"youlose", 74970, 0xcaee04de49ffcd16ull},
    {"spark", 16758, 0x0dc0ff1616ad1c7dull},
    {"explosion", 74970, 0xe3a71425992c3b3eull},
    {"music", 661500, 0x5ff23cff0f464cf2ull},
    {"whipcrack", 14994, 0xa755600b019baee2ull},
    {"twoplayerdash", 22050, 0x54be39314b525815ull},
    {"blaze", 33075, 0x1f71fb40cf37e672ull},
    {"reap", 39690, 0x18c35480522a0b7bull},
    {"slam", 48510, 0x9abcea1f0ed7aed6ull},
    {"sawrev", 35280, 0xa4cc554396933e0aull},
    {"throw", 22050, 0xf2321ea09a34673eull},
    {"scoop", 18522, 0xb5d77d95f47b175cull},
    {"hammer", 18522, 0x2d4723edb31e5b25ull},
    {"yoyo", 17640, 0xbbf4127b95840255ull},
    {"bootkick", 12348, 0xf148f50fb454d35aull},
    {"lance", 8820, 0xdfa3549d6e412d04ull},
    {"gunshot", 9702, 0xbb7020e50b600f6bull},
    {"gunspread", 18522, 0x1fe49e27e87b02beull},
    {"snipershot", 13230, 0xc6e687612a249ee5ull},
    {"sniperbig", 24255, 0xb2cfddce0c901b09ull},
    {"bazookashot", 12348, 0xfcdbe2dfc5be4591ull},
    {"rocketlaunch", 26460, 0x9d010c66a2afd7b8ull},
    {"shurikenthrow", 11466, 0x1be363e5351d80eeull},
    {"firedash", 22050, 0x73571cd078ca14e3ull},
    {"bowdraw", 27342, 0x451d4c92c839d330ull},
    {"bowdash", 14994, 0xdf564e20b85dca4bull},
    {"bombthrow", 18522, 0x9beb86fa284b5ecbull},
    {"bombblast", 46304, 0xc8a0e2c5192e3576ull},
    {"shieldcharge", 35280, 0xca91fc408aadd9baull},
    {"shockwave", 33075, 0x342173572e5c078bull},
    {"sabreswitch", 24255, 0xb486b02cdf98b919ull},
    {"forcebolt", 30870, 0xe814c10ceff806f9ull},
    {"axethrow", 26460, 0xd023b1d14ff3638dull},
    {"axepunch", 19845, 0x497da7ad70e4667dull},
    {"axewind", 61740, 0x9d8df2a4ad4ccc11ull},
    {"axeshock", 22050, 0x488876cd577165e5ull},
    {"forcepunch", 22050, 0x79127bf0bcda3948ull},
    {"grapple", 22050, 0x08f1acde4c202f2cull},
    {"inkthrow", 14112, 0xfef870875626dfb7ull},
    {"inklink", 18522, 0xebf3422af95c99e9ull},
    {"inksolid", 22050, 0x20a1ea57ca39d5b0ull},
    {"inkbox", 15876, 0x41605135e5a7595bull},
    {"boomerang", 30870, 0xd383355287e9dfb1ull},
    {"infinitysnap", 26460, 0x108459203c597174ull},
    {"protection", 30870, 0x30a4e94dea813167ull},
    {"blackhole", 41895, 0x6c3aacd2853cb2abull},
    {"objectrain", 26460, 0x876408bd35ea2963ull},
    {"slowdown", 33075, 0x4f4bee4ec85f3fb6ull},
    {"confusion", 33075, 0x4c52c3a071e37147ull},
    {"ray", 16758, 0x0bf0edb73af0ffa4ull},
    {"pickaxe", 19845, 0x15ac0abbed00939eull},
    {"tntfuse", 26460, 0xbf827e50b8b4ab9dull},
    {"rock", 33075, 0x8ad16fe8fe832838ull},
    {"piston", 22050, 0x3b3cb2484d6cecb0ull},
    {"guitarlaser", 28664, 0xa7fe1fff0ada7a77ull},
    {"guitarupdraft", 37485, 0xa79a32613a232625ull},
    {"guitarnotes", 30870, 0xfda52cfdb666fd52ull},
    {"ironflame", 39690, 0x78590715ca8629a6ull},
    {"ironflight", 35280, 0xb2444f989717151dull},
    {"ironlaser", 19845, 0x87f76f8c11afab44ull},
    {"rocketpunch", 26460, 0xe783171987580142ull},
    {"portalshot1", 14112, 0x3ba8c89a36386f95ull},
    {"portalshot2", 14112, 0x5468fec28b9e2c4dull},
    {"portalwarp", 22050, 0x7336febda13c8ba4ull},
    {"knifeslash", 11466, 0xcbc706db47c48690ull},
    {"spellattack", 13230, 0x388ce847f83483b8ull},
    {"spellcrate", 19845, 0x574f05ea12da9727ull},
    {"spellteleport", 24255, 0xaf81420ae9e71ef4ull},
    };
    // A clip added to or dropped from the built-in list needs the same change in the table, or
    // this stops the test before the comparison. The table's order does not matter, as each clip
    // is made by name.
    ASSERT_EQ(std::size(shipped), AudioSystem::builtInClipNames().size());
    for (const Shipped& c : shipped) {
        const std::vector<int16_t> s = eng::synth::makeClip(c.name);
        uint64_t h = 1469598103934665603ull;
        for (int16_t v : s) {
            // The cast keeps just the 16 bits of a negative sample: -1 goes in as 0xFFFF, not
            // sign-extended to 64 bits. Each step takes a whole sample rather than a byte, so a
            // bytewise hash of the same data gives other values.
            h ^= uint16_t(v);
            h *= 1099511628211ull;
        }
        // EXPECT rather than ASSERT, so one run lists every clip that changed.
        EXPECT_EQ(s.size(), c.samples) << c.name;
        EXPECT_EQ(h, c.hash) << c.name << " sounds different";
    }
}

TEST(AudioClips, EveryClipTheGameUsesExistsAndUnknownNamesDoNot) {
    AudioSystem audio(true);
    for (const char* name : kGameClips) {
        AudioClip* c = audio.clip(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->name, name);
        // Callers may keep the pointer: asking again gives the same object, not a copy.
        EXPECT_EQ(audio.clip(name), c) << "one clip per name";
    }
    EXPECT_EQ(audio.clip("no such sound"), nullptr);
    // Variants of a sound are different sounds.
    EXPECT_NE(eng::synth::makeClip("hit1"), eng::synth::makeClip("hit2"));
    EXPECT_NE(eng::synth::makeClip("clash1"), eng::synth::makeClip("clash3"));
}

// A headless run never hears a sound: its clips are names without samples, made in no time,
// and everything the game does with them is still counted.
TEST(AudioClips, TheNullDeviceMakesNoSamplesAndStillCountsWhatPlays) {
    AudioSystem audio(true);
    ASSERT_FALSE(audio.hasDevice());
    for (const std::string& name : AudioSystem::builtInClipNames()) {
        AudioClip* c = audio.clip(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_TRUE(c->samples.empty()) << name << " was synthesized for nothing";
        EXPECT_EQ(c->chunk, nullptr) << name;
        audio.playOneShot(c, 0.5f);
        EXPECT_EQ(audio.lastClipPlayed(), name);
        EXPECT_TRUE(c->samples.empty()) << name << " was synthesized when played";
    }
    EXPECT_EQ(audio.oneShotsPlayed(), int(AudioSystem::builtInClipNames().size()));
    EXPECT_FLOAT_EQ(audio.lastOneShotVolume(), 0.5f);
    audio.playMusic(audio.clip("music"), 1);
    EXPECT_EQ(audio.currentMusic(), audio.clip("music"));
    audio.releaseUnused();   // nothing to release, nothing breaks
    EXPECT_EQ(audio.clip("hit1")->name, "hit1");
}

// The first clip's object outlives its replacement: the second addClip() puts the new samples into
// it and hands back the same pointer, so sources that hold the clip need no update. The samples
// are silence, since what is checked is their number, 100 and then 200.
TEST(AudioClips, AnAddedClipReplacesSamplesBehindTheSamePointer) {
    AudioSystem audio(true);
    auto mine = std::make_unique<AudioClip>();
    mine->name = "bell";
    mine->samples.assign(100, 0);
    AudioClip* bell = audio.addClip(std::move(mine));
    EXPECT_EQ(audio.clip("bell"), bell);
    auto again = std::make_unique<AudioClip>();
    again->name = "bell";
    again->samples.assign(200, 0);
    EXPECT_EQ(audio.addClip(std::move(again)), bell);
    EXPECT_EQ(bell->samples.size(), 200u);
}

// ---- sources on the null device ----

class AudioSources : public ::testing::Test {
protected:
    // commit() comes after the component is added, so the caller gets a source that is live in the
    // scene. The scene keeps ownership; the reference is good until the object is destroyed.
    AudioSource& makeSource(const char* name = "SoundEffect") {
        auto* obj = runtime.scene().createObject(name);
        auto& s = obj->addComponent<AudioSource>();
        runtime.scene().commit();
        return s;
    }
    eng::Runtime runtime;   // headless: the null device
    // Bound to the runtime above, so it has to be declared after it.
    AudioSystem& audio = runtime.audio();
};

TEST_F(AudioSources, OneShotsAreCountedAtSourceTimesScaleTimesMasterVolume) {
    ASSERT_FALSE(audio.hasDevice());
    AudioSource& source = makeSource();
    source.volume = 0.5f;
    audio.masterVolume = 0.8f;
    source.playOneShot(audio.clip("hit1"), 0.5f);
    EXPECT_EQ(audio.oneShotsPlayed(), 1);
    EXPECT_EQ(audio.lastClipPlayed(), "hit1");
    // 0.5 (source) * 0.5 (call) * 0.8 (master) = 0.2. The second shot below would come to 0.5 * 4
    // * 0.8 = 1.6 and is held at 1.
    EXPECT_FLOAT_EQ(audio.lastOneShotVolume(), 0.5f * 0.5f * 0.8f);
    source.playOneShot(audio.clip("clash2"), 4.0f);
    EXPECT_EQ(audio.oneShotsPlayed(), 2);
    EXPECT_EQ(audio.lastClipPlayed(), "clash2");
    EXPECT_FLOAT_EQ(audio.lastOneShotVolume(), 1.0f) << "louder than full is full";
    source.playOneShot(nullptr);
    EXPECT_EQ(audio.oneShotsPlayed(), 2);
}

TEST_F(AudioSources, DisabledMutedOrInactiveSourcesPlayNothing) {
    struct Case {
        const char* name;
        std::function<void(AudioSource&)> silence;
    };
    const Case cases[] = {
        {"disabled", [](AudioSource& s) { s.setEnabled(false); }},
        {"muted", [](AudioSource& s) { s.mute = true; }},
        {"object inactive", [](AudioSource& s) { s.object().setActive(false); }},
    };
    // Each case gets a source of its own, or the first silence would hide the others. The audio
    // system is shared by the cases, hence the count taken before and compared after.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSource& source = makeSource();
        c.silence(source);
        const int before = audio.oneShotsPlayed();
        source.playOneShot(audio.clip("click"));
        source.clip = audio.clip("buttonpress");
        source.play();
        EXPECT_EQ(audio.oneShotsPlayed(), before);
        EXPECT_FALSE(source.isPlaying());
    }
}

TEST_F(AudioSources, AMusicSourceLoopsUntilStoppedDisabledOrDestroyed) {
    AudioSource& music = makeSource("Music");
    music.clip = audio.clip("music");
    music.loop = true;
    // The looping source becomes the system's current music, which currentMusic() reports;
    // stopping or disabling the source sets that back to null.
    music.play();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(audio.currentMusic(), music.clip);
    EXPECT_EQ(audio.oneShotsPlayed(), 0) << "music is not a one-shot";
    music.stop();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(audio.currentMusic(), nullptr);

    music.play();
    music.setEnabled(false);
    EXPECT_EQ(audio.currentMusic(), nullptr);
    music.setEnabled(true);
    EXPECT_EQ(audio.currentMusic(), nullptr) << "enabling does not restart it unless asked";

    AudioSource& other = makeSource("Jukebox");
    other.clip = music.clip;
    other.loop = true;
    other.playOnEnable = true;
    // playOnEnable was set after makeSource() had already enabled the source, so the object is
    // switched off and on to give it an enabling to react to.
    other.object().setActive(false);
    other.object().setActive(true);
    EXPECT_TRUE(other.isPlaying());
    runtime.scene().destroy(other.gameObject());
    runtime.step();
    EXPECT_EQ(audio.currentMusic(), nullptr);
}

// ---- a real mixer device (SDL's dummy driver in tests) ----

class AudioDevice : public ::testing::Test {
protected:
    void SetUp() override {
        // A driver chosen in the environment wins; without one, the dummy driver lets these tests
        // run on a machine with no sound card. SDL reads the variable when audio is started, so it
        // has to be set before a test builds its AudioSystem.
        if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

TEST_F(AudioDevice, ReleaseUnusedKeepsWhatSourcesHoldAndRemakesTheRest) {
    eng::RuntimeOptions options;
    options.headless = false;   // no window, but the mixer
    eng::Runtime runtime(options);
    AudioSystem& audio = runtime.audio();
    if (!audio.hasDevice()) GTEST_SKIP() << "no audio driver here";
    auto* obj = runtime.scene().createObject("SoundEffect");
    auto& source = obj->addComponent<AudioSource>();
    runtime.scene().commit();
    source.clip = audio.clip("whoosh");
    AudioClip* spark = audio.clip("spark");
    // A copy, not a reference: releaseUnused() empties the clip's own vector, and the remade
    // samples are compared with this one.
    const auto sparkSamples = spark->samples;
    ASSERT_FALSE(sparkSamples.empty());
    // The whoosh is kept because a source in the scene has it as its clip. A plain pointer such as
    // spark does not count as use: the clip object stays valid but its samples go.
    audio.releaseUnused();
    EXPECT_FALSE(source.clip->samples.empty());
    EXPECT_TRUE(spark->samples.empty());
    source.playOneShot(spark);
    EXPECT_EQ(spark->samples, sparkSamples) << "a released clip is made again when it plays";
}

TEST_F(AudioDevice, PlaysOneShotsAndMusicOnTheMixer) {
    // False asks for a real device; where none opens, the test is skipped rather than failed.
    AudioSystem audio(false);
    if (!audio.hasDevice()) GTEST_SKIP() << "no audio driver here";
    // Every clip is ready at start-up.
    for (const char* name : kGameClips) EXPECT_NE(audio.clip(name)->chunk, nullptr) << name;
    for (int i = 0; i < 40; ++i) audio.playOneShot(audio.clip(i % 2 ? "hit1" : "clash1"), 0.7f);
    EXPECT_EQ(audio.oneShotsPlayed(), 40) << "more one-shots than channels cut the oldest";
    audio.playMusic(audio.clip("music"), 0.5f);
    audio.setMusicVolume(0.2f);
    EXPECT_EQ(audio.currentMusic(), audio.clip("music"));
    // No source holds the music here; being the current music is enough to keep its samples.
    audio.releaseUnused();
    EXPECT_FALSE(audio.clip("music")->samples.empty()) << "playing music is never released";
    audio.stopMusic();
}

// The program's last moments: the device stays open, silent, for the exit to close, so the
// system goes without waiting for SDL's sound thread.
TEST_F(AudioDevice, LeftToTheProcessExitTheDeviceGoesSilentAndStaysOpen) {
    {
        // The inner block matters: the checks after it must see what remains once the destructor
        // has run.
        AudioSystem audio(false);
        if (!audio.hasDevice()) GTEST_SKIP() << "no audio driver here";
        audio.playMusic(audio.clip("music"), 1);
        audio.playOneShot(audio.clip("clash1"), 1);
        audio.leaveDeviceToProcessExit();
        EXPECT_EQ(Mix_Playing(-1), 0) << "every sound stopped";
        EXPECT_EQ(audio.currentMusic(), nullptr);
    }
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    // Mix_QuerySpec() returns how many times the device was opened, 0 when it is closed. The three
    // values it fills in are not looked at.
    int rate = 0, channels = 0;
    Uint16 format = 0;
    EXPECT_NE(Mix_QuerySpec(&rate, &format, &channels), 0) << "the mixer's device is still open";
    EXPECT_EQ(Mix_Playing(-1), 0);
    // What the exit would have done.
    Mix_CloseAudio();
    // Mixer first, then SDL's audio subsystem beneath it. Without this the device would stay open
    // into the tests that follow in the same process.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(AudioDevice, ADeviceThatFailsToOpenLeavesASilentGameThatStillCounts) {
    // Copied into a string, since setenv() below may overwrite what getenv() points to. SetUp()
    // has already filled the variable in if it was unset, so there is a value to put back.
    std::string previous = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::vector<std::string> lines;
    eng::LogLevel level = eng::Log::level();
    // Info lets the message through whatever level was set before; the saved level is put back at
    // the end.
    eng::Log::setLevel(eng::LogLevel::Info);
    // The sink holds lines by reference, so it is removed before lines goes out of scope. The
    // message is copied, as a string_view does not keep its text.
    eng::Log::setSink([&](eng::LogLevel, std::string_view, std::string_view m) { lines.emplace_back(m); });
    {
        AudioSystem audio(false);
        EXPECT_FALSE(audio.hasDevice());
        audio.playOneShot(audio.clip("hit3"), 1);
        EXPECT_EQ(audio.oneShotsPlayed(), 1);
        EXPECT_EQ(audio.lastClipPlayed(), "hit3");
        EXPECT_TRUE(audio.clip("hit3")->samples.empty()) << "a silent game makes no sounds";
    }
    eng::Log::setSink({});
    eng::Log::setLevel(level);
    setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
    // One line in all: the failed opening is reported, and the play and the lookups after it add
    // nothing. ASSERT also guards lines[0] below.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no sound device"), std::string::npos) << lines[0];
}

} // namespace
