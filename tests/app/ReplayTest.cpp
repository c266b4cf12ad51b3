// The replay file: what is recorded reads back bit for bit, frames without input take no room,
// every value the encoder accepts the decoder reads back (and what it refuses, both refuse), a
// truncated, corrupt or older file is refused with a reason, and only a regular file of a
// sane size is read at all.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/Replay.h"
#include "tests/fuzz/ReplayCase.h"

using app::Replay;
using app::ReplayFrame;
namespace fs = std::filesystem;

namespace {

// Sets nothing but the step and the frame time. The other fields keep their defaults, so a row of
// these frames is what the tests below call quiet.
ReplayFrame frame(uint64_t step, float dt = 0.02f) {
    ReplayFrame f;
    f.step = step;
    f.dt = dt;
    return f;
}

// A failed ASSERT leaves this helper and not the calling test, so a refused frame is reported here
// and the test goes on without it.
void add(Replay& r, const ReplayFrame& f) {
    std::string error;
    ASSERT_TRUE(r.append(f, error)) << error;
}

// Twenty frames with fingers, keys, the back key, sticks, two drawing sizes and a low-memory
// notice, around runs of quiet frames.
std::vector<ReplayFrame> sampleFrames() {
    std::vector<ReplayFrame> frames;
    // By index: the finger presses at 0, 5, 10 and 15 and lifts one frame later, key 26 goes down
    // at 0, 7 and 14, so frame 0 holds two operations. Frames 17 to 19 have no event of their own,
    // and the growth test cuts inside that stretch.
    for (uint64_t i = 0; i < 20; ++i) {
        ReplayFrame f = frame(i);
        if (i % 5 == 0) f.ops.push_back({eng::InputOp::Kind::Press, 1, {100.5f, 200}, false});
        if (i % 5 == 1) f.ops.push_back({eng::InputOp::Kind::Release, 1, {101, 201}, false});
        if (i % 7 == 0) f.ops.push_back({eng::InputOp::Kind::Key, 26, {}, true});
        if (i == 13) f.ops.push_back({eng::InputOp::Kind::Back, 0, {}, true});
        if (i >= 3) f.sticks[0] = {{0.5f, -0.25f}, true};
        if (i >= 16) f.dt = 0.0171f;
        // The comma keeps both assignments under the if. The sizes are 1600 x 900 at frame 0 and
        // 1612 x 900 at frame 12; the frames between leave the fields at their defaults.
        if (i == 0 || i == 12) f.screenWidth = 1600 + int32_t(i), f.screenHeight = 900;
        f.lowMemory = i == 9;
        if (i == 10) f.focus = {0, 1};   // the window lost the focus and got it back
        if (i == 11) f.focus = {0};
        frames.push_back(f);
    }
    return frames;
}

// A recording with something in each section: setup, frames, settings of three types, a device
// preference and the final hash. The corruption tests start from its encoding, so a change here
// changes the bytes they cut, flip and patch.
Replay sample() {
    Replay r;
    r.setup.seed = 42;
    r.setup.fightMode = 2;
    r.setup.weaponBlue = 1;
    r.setup.weaponRed = 7;
    r.setup.map = 4;
    // Needs more than 32 bits: cut down to a signed 32-bit number, 2147483653 would read back as
    // -2147483643.
    r.setup.rounds = (int64_t(1) << 31) + 5;
    r.setup.deviceMemoryMB = 1024;
    r.setup.networkReachable = 1;
    r.setup.instantReplay = 1;
    r.setup.mode = 2;   // story level 9
    r.setup.level = 9;
    for (const ReplayFrame& f : sampleFrames()) add(r, f);
    eng::PrefsEntry coins{"Coins", eng::PrefsEntry::Type::Int, 1400, 0, {}};
    eng::PrefsEntry score{"HighScore", eng::PrefsEntry::Type::Float, 0, 12.5, {}};
    // The length is given because a string built from the literal alone would end at the NUL and
    // hold just "a".
    eng::PrefsEntry text{"timeSpan", eng::PrefsEntry::Type::String, 0, 0, std::string("a\0b", 3)};
    r.settings = {coins, score, text};
    r.devicePreferences = {{"consent", eng::PrefsEntry::Type::String, 0, 0, "yes"}};
    r.finalHash = 0x1234abcd5678ef90ull;
    return r;
}

// Compares the bits, not the values: 0.0 and -0.0 count as different and a NaN equals the same
// NaN, where == would answer the other way round.
bool sameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The size checks use ASSERT because the loops index both lists by the wanted length; a mismatch
// ends the helper there. The floats go through sameFloat, so a value that was rounded on its way
// through the file fails.
void expectSameFrames(const std::vector<ReplayFrame>& got, const std::vector<ReplayFrame>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_EQ(got[i].step, want[i].step);
        EXPECT_TRUE(sameFloat(got[i].dt, want[i].dt));
        EXPECT_EQ(got[i].screenWidth, want[i].screenWidth);
        EXPECT_EQ(got[i].screenHeight, want[i].screenHeight);
        EXPECT_EQ(got[i].lowMemory, want[i].lowMemory);
        EXPECT_EQ(got[i].focus, want[i].focus);
        for (int s = 0; s < 2; ++s) {
            EXPECT_TRUE(sameFloat(got[i].sticks[s].direction.x, want[i].sticks[s].direction.x));
            EXPECT_TRUE(sameFloat(got[i].sticks[s].direction.y, want[i].sticks[s].direction.y));
            EXPECT_EQ(got[i].sticks[s].held, want[i].sticks[s].held);
        }
        ASSERT_EQ(got[i].ops.size(), want[i].ops.size());
        for (size_t k = 0; k < want[i].ops.size(); ++k) {
            EXPECT_EQ(got[i].ops[k].kind, want[i].ops[k].kind);
            EXPECT_EQ(got[i].ops[k].id, want[i].ops[k].id);
            EXPECT_TRUE(sameFloat(got[i].ops[k].pos.x, want[i].ops[k].pos.x));
            EXPECT_TRUE(sameFloat(got[i].ops[k].pos.y, want[i].ops[k].pos.y));
            EXPECT_EQ(got[i].ops[k].down, want[i].ops[k].down);
        }
    }
}

// ASSERT needs a function returning void, so a refusal is recorded with EXPECT and the caller
// still gets r in whatever state decode left it.
Replay decoded(const std::vector<uint8_t>& bytes) {
    Replay r;
    std::string error;
    EXPECT_TRUE(Replay::decode(bytes, r, error)) << error;
    return r;
}

// Sets a little-endian field of an encoded recording and mends its checksum, as a file
// written by another program could hold it.
template <class T> std::vector<uint8_t> patched(std::vector<uint8_t> bytes, size_t offset, T value) {
    // The width written is that of T, which is why callers spell out int32_t or uint8_t: a wrong
    // type would leave part of the field or run into the next one. The bytes are copied in the
    // machine's own order, so this matches the file on little-endian hosts.
    std::memcpy(bytes.data() + offset, &value, sizeof value);
    // The checksum fills the last four bytes and covers what precedes them. It is computed after
    // the change, since otherwise decode could refuse the bytes for the checksum and the field's
    // own range check would go untested.
    const uint32_t crc = app::crc32(bytes.data(), bytes.size() - 4);
    std::memcpy(bytes.data() + bytes.size() - 4, &crc, 4);
    return bytes;
}

// Offsets of the setup's fields in the file (after the magic, the version and the length).
constexpr size_t kWidthAt = 28, kMapAt = 53, kRoundsAt = 58, kMemoryAt = 66, kInstantReplayAt = 71, kModeAt = 72,
                 kLevelAt = 73;

} // namespace

TEST(Replay, RoundTripKeepsEveryFieldBitExact) {
    const Replay a = sample();
    const Replay b = decoded(a.encode());
    EXPECT_EQ(b.setup.seed, 42u);
    EXPECT_EQ(b.setup.weaponRed, 7);
    EXPECT_EQ(b.setup.rounds, (int64_t(1) << 31) + 5) << "a round limit past 2^31 does not wrap";
    EXPECT_EQ(b.setup.deviceMemoryMB, 1024);
    EXPECT_EQ(b.setup.networkReachable, 1);
    EXPECT_EQ(b.setup.instantReplay, 1);
    EXPECT_EQ(b.setup.mode, 2);
    EXPECT_EQ(b.setup.level, 9);
    EXPECT_EQ(b.finalHash, a.finalHash);
    EXPECT_EQ(b.frameCount(), 20u);
    // Checked against freshly built frames and not a.frameList(), so something lost while
    // appending shows up as well as something lost in the file.
    expectSameFrames(b.frameList(), sampleFrames());
    ASSERT_EQ(b.settings.size(), 3u);
    EXPECT_EQ(b.settings[0].key, "Coins");
    EXPECT_EQ(b.settings[0].i, 1400);
    EXPECT_EQ(b.settings[1].type, eng::PrefsEntry::Type::Float);
    EXPECT_EQ(b.settings[1].f, 12.5);
    EXPECT_EQ(b.settings[2].s, std::string("a\0b", 3));
    ASSERT_EQ(b.devicePreferences.size(), 1u);
    EXPECT_EQ(b.devicePreferences[0].s, "yes");
    EXPECT_EQ(b.encode(), a.encode()) << "a decoded recording encodes to the same bytes";
}

TEST(Replay, OperationsKeepOnlyWhatTheyActOn) {
    Replay r;
    ReplayFrame f = frame(0);
    // Each operation carries a value it has no use for: a position on the key, a down flag on the
    // move, an id and a position on the back key.
    f.ops = {{eng::InputOp::Kind::Key, 40, {3, 4}, true},
             {eng::InputOp::Kind::Move, 2, {5, 6}, true},
             {eng::InputOp::Kind::Back, 7, {8, 9}, false}};
    add(r, f);
    const std::vector<ReplayFrame> got = decoded(r.encode()).frameList();
    ASSERT_EQ(got.size(), 1u);
    ASSERT_EQ(got[0].ops.size(), 3u);
    EXPECT_EQ(got[0].ops[0].pos.x, 0) << "a key has no position";
    EXPECT_TRUE(got[0].ops[0].down);
    EXPECT_FALSE(got[0].ops[1].down) << "a finger has no down flag";
    EXPECT_EQ(got[0].ops[1].pos.y, 6);
    EXPECT_EQ(got[0].ops[2].id, 0) << "the back key is only itself";
    // The recording in memory must have dropped the same values, so frameList gives the same
    // answer before and after a trip through a file.
    expectSameFrames(r.frameList(), got);
}

TEST(Replay, FramesWithoutInputTakeNoRoom) {
    // Ten minutes headless at the menu: 30,000 frames of one step each, a tap now and then.
    Replay headless;
    for (uint64_t i = 0; i < 30'000; ++i) {
        ReplayFrame f = frame(i);
        // The taps fall at 100, 3100 and so on up to 27100: ten presses and ten releases, each
        // release two frames after its press.
        if (i % 3000 == 100) f.ops.push_back({eng::InputOp::Kind::Press, 1, {640, 360}, false});
        if (i % 3000 == 102) f.ops.push_back({eng::InputOp::Kind::Release, 1, {640, 360}, false});
        add(headless, f);
    }
    EXPECT_EQ(headless.frameCount(), 30'000u);
    // Twenty frames with input split the rest into 21 quiet runs, and a run takes one record: 20 +
    // 21 = 41.
    EXPECT_LE(headless.recordCount(), 41u);
    EXPECT_LT(headless.encode().size(), 1000u);

    // Ten minutes in a window: a frame time of its own every frame, 0 to 2 steps each.
    Replay window;
    std::vector<ReplayFrame> frames;
    uint64_t step = 0;
    const float times[] = {0.0166f, 0.0171f, 0.0162f, 0.0334f, 0.0158f};
    for (int i = 0; i < 36'000; ++i) {
        // The five frame times are taken in turn, so neighbouring frames always differ and the
        // size limit below measures separate frames, not long runs.
        ReplayFrame f = frame(step, times[i % 5]);
        f.sticks[1] = {{0, i % 600 < 300 ? 1.0f : 0.0f}, i % 600 < 300};
        frames.push_back(f);
        add(window, f);
        // Added after the frame is stored: the steps run 0, 0, 1, 3, 3, 4, 6, which covers
        // advances of 0, 1 and 2.
        step += uint64_t(i % 3);
    }
    // 400,000 bytes over 36,000 frames leave about 11 bytes for a frame.
    EXPECT_LT(window.encode().size(), 400'000u) << "a few bytes a frame";
    expectSameFrames(decoded(window.encode()).frameList(), frames);
}

TEST(Replay, ARunOfQuietFramesKeepsItsSteps) {
    // A paused stretch (no steps), then one step a frame, then two: three runs, each frame's
    // step as it was.
    Replay r;
    std::vector<ReplayFrame> frames;
    uint64_t step = 0;
    for (uint64_t advance : {0u, 1u, 2u}) {
        for (int i = 0; i < 50; ++i) {
            frames.push_back(frame(step));
            add(r, frames.back());
            // The advance comes after the frame, so a change of pace shows one frame late: around
            // the first change the steps go 0, 0, 1, 2, around the second 49, 50, 52, 54. The
            // whole must still fit three records.
            step += advance;
        }
    }
    EXPECT_EQ(r.recordCount(), 3u);
    expectSameFrames(r.frameList(), frames);
    expectSameFrames(decoded(r.encode()).frameList(), frames);
}

TEST(Replay, ADecodedRecordingGrowsAsTheOriginalWould) {
    const std::vector<ReplayFrame> frames = sampleFrames();
    Replay whole, half;
    for (const ReplayFrame& f : frames) add(whole, f);
    for (size_t i = 0; i < 18; ++i) add(half, frames[i]);   // ends inside a run of quiet frames
    // Decoding has to bring back the unfinished run as well as the frames, so that 18 and 19
    // extend it. Were they to start a record of their own, the frames would still be right but the
    // bytes below would differ.
    Replay resumed = decoded(half.encode());
    for (size_t i = 18; i < frames.size(); ++i) add(resumed, frames[i]);
    EXPECT_EQ(resumed.encode(), whole.encode());
}

TEST(Replay, AFrameItCannotHoldIsRefusedAndNothingIsAdded) {
    struct Bad {
        const char* name;
        // Breaks one rule in a frame that is otherwise fine, so the refusal has one cause. A plain
        // function pointer would not do, since one case captures nan.
        std::function<void(ReplayFrame&)> spoil;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Bad cases[] = {
        {"frame time above 1 s", [](ReplayFrame& f) { f.dt = 1.5f; }},
        {"frame time not a number", [nan](ReplayFrame& f) { f.dt = nan; }},
        {"negative frame time", [](ReplayFrame& f) { f.dt = -0.01f; }},
        {"stick beyond its rim", [](ReplayFrame& f) { f.sticks[1].direction.x = 1.01f; }},
        {"finger id past the limit", [](ReplayFrame& f) { f.ops.push_back({eng::InputOp::Kind::Press, 1'000'001, {}, false}); }},
        {"negative finger id", [](ReplayFrame& f) { f.ops.push_back({eng::InputOp::Kind::Move, -1, {}, false}); }},
        {"key past the scancodes", [](ReplayFrame& f) { f.ops.push_back({eng::InputOp::Kind::Key, 512, {}, true}); }},
        {"finger off every screen", [](ReplayFrame& f) { f.ops.push_back({eng::InputOp::Kind::Press, 1, {2e6f, 0}, false}); }},
        {"drawing size past the limit", [](ReplayFrame& f) { f.screenWidth = 16385, f.screenHeight = 10; }},
        {"drawing size without a height", [](ReplayFrame& f) { f.screenWidth = 800; }},
        {"steps going backwards", [](ReplayFrame& f) { f.step = 1; }},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.name);
        Replay r;
        // Step 5 comes first so that the last case, which sets step 1, really goes backwards.
        add(r, frame(5));
        // The encoding taken before the refused append: equal bytes afterwards show that neither a
        // frame nor a count was changed by it.
        const std::vector<uint8_t> before = r.encode();
        ReplayFrame f = frame(6);
        c.spoil(f);
        std::string error;
        EXPECT_FALSE(r.append(f, error));
        EXPECT_NE(error.find("cannot be recorded"), std::string::npos) << error;
        EXPECT_EQ(r.encode(), before);
    }
    // The limits themselves are held.
    Replay r;
    ReplayFrame edge = frame(0, 1.0f);
    // The rim has a little slack: 1.001 is accepted here and 1.01 refused above.
    edge.sticks[0] = {{-1.001f, 1.001f}, true};
    edge.screenWidth = 16384, edge.screenHeight = 1;
    edge.ops = {{eng::InputOp::Kind::Press, 1'000'000, {-1e6f, 1e6f}, false}, {eng::InputOp::Kind::Key, 511, {}, false}};
    add(r, edge);
    // A repeated step does not go backwards and a frame time of zero is the lower limit, so both
    // are held.
    add(r, frame(0, 0.0f));
    expectSameFrames(decoded(r.encode()).frameList(), r.frameList());
}

// Every value the setup can hold at its limits: in range, encoder and decoder both take it and
// it reads back; one past, the encoder refuses to record it and the decoder refuses a file that
// holds it.
TEST(Replay, EncoderAndDecoderAgreeOnEverySetupValue) {
    struct Value {
        const char* name;
        std::function<void(app::ReplaySetup&)> set;
        bool fits;
    };
    // Many of the values come in pairs around a limit, such as map 31 and 32, rounds -1 and -2 or
    // story level 32 and 33. Each is set on a default setup, so a refusal can be put down to the
    // field named.
    const Value values[] = {
        {"map 0", [](app::ReplaySetup& s) { s.map = 0; }, true},
        {"map 31", [](app::ReplaySetup& s) { s.map = 31; }, true},
        {"map 32", [](app::ReplaySetup& s) { s.map = 32; }, false},
        {"map -1", [](app::ReplaySetup& s) { s.map = -1; }, false},
        {"weapons 0 and 31", [](app::ReplaySetup& s) { s.weaponBlue = 0, s.weaponRed = 31; }, true},
        {"weapon 32", [](app::ReplaySetup& s) { s.weaponRed = 32; }, false},
        {"AI levels 1 and 9", [](app::ReplaySetup& s) { s.aiLevel = 9, s.blueAiLevel = 1; }, true},
        {"AI level 10", [](app::ReplaySetup& s) { s.aiLevel = 10; }, false},
        {"blue AI level 0", [](app::ReplaySetup& s) { s.blueAiLevel = 0; }, false},
        {"fight mode 3", [](app::ReplaySetup& s) { s.fightMode = 3; }, true},
        {"fight mode 4", [](app::ReplaySetup& s) { s.fightMode = 4; }, false},
        {"rounds -1", [](app::ReplaySetup& s) { s.rounds = -1; }, true},
        {"rounds 1", [](app::ReplaySetup& s) { s.rounds = 1; }, true},
        {"rounds 2^31", [](app::ReplaySetup& s) { s.rounds = int64_t(1) << 31; }, true},
        {"rounds at the maximum", [](app::ReplaySetup& s) { s.rounds = std::numeric_limits<int64_t>::max(); }, true},
        {"rounds 0", [](app::ReplaySetup& s) { s.rounds = 0; }, false},
        {"rounds -2", [](app::ReplaySetup& s) { s.rounds = -2; }, false},
        {"screen 1 x 16384", [](app::ReplaySetup& s) { s.width = 1, s.height = 16384; }, true},
        {"screen 16385 wide", [](app::ReplaySetup& s) { s.width = 16385; }, false},
        {"screen 0 high", [](app::ReplaySetup& s) { s.height = 0; }, false},
        {"health bars off", [](app::ReplaySetup& s) { s.healthBars = 0; }, true},
        {"health bars 2", [](app::ReplaySetup& s) { s.healthBars = 2; }, false},
        {"device memory 0", [](app::ReplaySetup& s) { s.deviceMemoryMB = 0; }, true},
        {"device memory unknown", [](app::ReplaySetup& s) { s.deviceMemoryMB = -1; }, true},
        {"device memory 2^30 MB", [](app::ReplaySetup& s) { s.deviceMemoryMB = 1 << 30; }, true},
        {"device memory -2", [](app::ReplaySetup& s) { s.deviceMemoryMB = -2; }, false},
        {"network 2", [](app::ReplaySetup& s) { s.networkReachable = 2; }, false},
        {"seed at the maximum", [](app::ReplaySetup& s) { s.seed = ~uint64_t(0); }, true},
        {"mode online", [](app::ReplaySetup& s) { s.mode = 4; }, true},
        {"mode 5", [](app::ReplaySetup& s) { s.mode = 5; }, false},
        {"story level 32", [](app::ReplaySetup& s) { s.mode = 2, s.level = 32; }, true},
        {"story level 33", [](app::ReplaySetup& s) { s.mode = 2, s.level = 33; }, false},
        {"story level -1", [](app::ReplaySetup& s) { s.mode = 2, s.level = -1; }, false},
        {"a level in survival", [](app::ReplaySetup& s) { s.mode = 1, s.level = 3; }, false},
        {"services on", [](app::ReplaySetup& s) { s.outside.on = 1; }, true},
        {"services 2", [](app::ReplaySetup& s) { s.outside.on = 2; }, false},
        {"remote kind 2", [](app::ReplaySetup& s) { s.outside.remoteKind = 2; }, true},
        {"remote kind 3", [](app::ReplaySetup& s) { s.outside.remoteKind = 3; }, false},
        {"clock at 9999", [](app::ReplaySetup& s) { s.outside.clockStart = app::ReplayLimits::kMaxClock; }, true},
        {"clock before 1970", [](app::ReplaySetup& s) { s.outside.clockStart = -1; }, false},
        {"available memory -2", [](app::ReplaySetup& s) { s.outside.availableMemoryMB = -2; }, false},
        {"an ads script of 1 MiB", [](app::ReplaySetup& s) { s.outside.adsScript.assign(1 << 20, ' '); }, true},
        {"an ads script larger", [](app::ReplaySetup& s) { s.outside.adsScript.assign((1 << 20) + 1, ' '); }, false},
        {"a long script name", [](app::ReplaySetup& s) { s.outside.consentScriptName.assign(4097, 'c'); }, false},
    };
    const fs::path dir = fs::temp_directory_path() / ("duel-setup-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const Value& v : values) {
        SCOPED_TRACE(v.name);
        Replay r;
        add(r, frame(0));
        v.set(r.setup);
        std::string error;
        const std::string path = (dir / "run.rpl").string();
        // Clears the file of the value before, so that finding one after a refusal could only mean
        // that this save wrote it.
        fs::remove(path);
        EXPECT_EQ(r.check(error), v.fits) << error;
        EXPECT_EQ(r.save(path, error), v.fits) << error;
        if (v.fits) {
            Replay back;
            ASSERT_TRUE(Replay::load(path, back, error)) << error;
            EXPECT_EQ(back.encode(), r.encode());
        } else {
            EXPECT_NE(error.find("cannot hold"), std::string::npos) << error;
            EXPECT_FALSE(fs::exists(path)) << "nothing is written";
        }
    }
    fs::remove_all(dir);

    // A file that holds a value out of range (another program wrote it) is refused by name.
    const std::vector<uint8_t> good = sample().encode();
    struct Held {
        std::vector<uint8_t> bytes;
        const char* says;
    };
    // The checksum is mended in each, so the refusal has to come from the range check, and the
    // reason must name both the field and the value found.
    for (const Held& h : {Held{patched(good, kMapAt, int32_t(32)), "map 32"},
                          Held{patched(good, kMapAt, int32_t(-1)), "map -1"},
                          Held{patched(good, kRoundsAt, int64_t(0)), "round limit 0"},
                          Held{patched(good, kWidthAt, int32_t(0)), "screen width 0"},
                          Held{patched(good, kMemoryAt, int32_t(-7)), "device memory -7"},
                          Held{patched(good, kInstantReplayAt, uint8_t(2)), "instant-replay switch 2"},
                          Held{patched(good, kModeAt, uint8_t(9)), "mode 9"},
                          Held{patched(good, kLevelAt, int32_t(40)), "story level 40"}}) {
        Replay r;
        std::string error;
        EXPECT_FALSE(Replay::decode(h.bytes, r, error));
        EXPECT_NE(error.find("corrupt"), std::string::npos) << error;
        EXPECT_NE(error.find(h.says), std::string::npos) << error;
    }
    // The same patch with a value in range is accepted and lands in map, which proves the offset
    // and the mended checksum used above.
    EXPECT_EQ(decoded(patched(good, kMapAt, int32_t(31))).setup.map, 31);
}

TEST(Replay, SettingsItCannotHoldAreRefusedBeforeTheRun) {
    Replay r;
    r.settings = {{"", eng::PrefsEntry::Type::Int, 1, 0, {}}};
    std::string error;
    EXPECT_FALSE(r.check(error));
    // One byte over 1 MiB; the reason has to name the key so that the setting can be found among
    // many. The case after it holds the limit exactly.
    r.settings = {{"Long", eng::PrefsEntry::Type::String, 0, 0, std::string((1 << 20) + 1, 'x')}};
    EXPECT_FALSE(r.check(error));
    EXPECT_NE(error.find("Long"), std::string::npos) << error;
    r.settings = {{"Long", eng::PrefsEntry::Type::String, 0, 0, std::string(1 << 20, 'x')}};
    EXPECT_TRUE(r.check(error)) << error;
    EXPECT_EQ(decoded(r.encode()).settings[0].s.size(), size_t(1) << 20);
}

TEST(Replay, EveryTruncationIsRefusedAsTruncated) {
    std::vector<uint8_t> bytes = sample().encode();
    // Starts at 8 so that the magic is whole: bytes that do not begin with it are reported as no
    // replay file instead. The last cut lacks a single byte.
    for (size_t n = 8; n < bytes.size(); ++n) {
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + std::ptrdiff_t(n));
        Replay r;
        std::string error;
        ASSERT_FALSE(Replay::decode(cut, r, error)) << n;
        EXPECT_NE(error.find("truncated"), std::string::npos) << n << ": " << error;
    }
}

TEST(Replay, FlippedBytesAreRefused) {
    std::vector<uint8_t> bytes = sample().encode();
    int refused = 0;
    for (size_t i = 8; i < bytes.size(); ++i) {
        std::vector<uint8_t> bad = bytes;
        // XOR with a value other than zero always changes the byte, and a CRC-32 detects any
        // change confined to one byte, so each copy must be refused, whether the flip hits a field
        // or the checksum itself.
        bad[i] ^= 0x5a;
        Replay r;
        std::string error;
        if (!Replay::decode(bad, r, error)) ++refused;
    }
    EXPECT_EQ(refused, int(bytes.size() - 8)) << "the checksum catches what the field checks let through";
}

// Recordings of version 3 (before the modes and the instant replays) still play, and write back
// as they were read; a mode, a story level or instant replays are more than they can hold.
TEST(Replay, AVersionThreeRecordingHoldsNoModeLevelOrInstantReplays) {
    struct Case {
        const char* name;
        void (*set)(app::ReplaySetup&);
    };
    for (const Case& c : {Case{"a mode", [](app::ReplaySetup& s) { s.mode = 1; }},
                          Case{"a story level", [](app::ReplaySetup& s) { s.mode = 2, s.level = 9; }},
                          Case{"instant replays", [](app::ReplaySetup& s) { s.instantReplay = 1; }}}) {
        SCOPED_TRACE(c.name);
        Replay old;
        old.version = 3;
        add(old, frame(0));
        std::string error;
        ASSERT_TRUE(old.check(error)) << error;
        c.set(old.setup);
        EXPECT_FALSE(old.check(error));
        EXPECT_NE(error.find("version 3 has no mode, story level, instant replays or services"), std::string::npos)
            << error;
    }
    // The same run in both layouts: version 4 adds the instant-replay switch, the mode and the
    // level (six bytes) and the services (24 bytes when there are none).
    Replay v3;
    v3.version = 3;
    add(v3, frame(0));
    add(v3, frame(1));
    Replay v4 = v3;
    v4.version = 4;
    EXPECT_EQ(v3.encode().size() + 6 + 24, v4.encode().size());
    const Replay back = decoded(v3.encode());
    EXPECT_EQ(back.setup.mode, 0);
    EXPECT_EQ(back.setup.instantReplay, 0);
}

TEST(Replay, NotAReplayAndOtherVersionsSayWhy) {
    Replay r;
    std::string error;
    EXPECT_FALSE(Replay::decode({'h', 'e', 'l', 'l', 'o'}, r, error));
    EXPECT_EQ(error, "it is not a replay file");
    for (uint8_t version : {uint8_t(2), uint8_t(9)}) {   // the format before the oldest read, and a later one
        std::vector<uint8_t> bytes = sample().encode();
        // Byte 8 is the low byte of the version, right after the magic. The checksum is left as it
        // was, so the version has to be judged before it for the expected reason to come out.
        bytes[8] = version;
        EXPECT_FALSE(Replay::decode(bytes, r, error));
        EXPECT_NE(error.find("version " + std::to_string(version) + " is not supported"), std::string::npos) << error;
    }
}

// Fixture for the tests that need real files. SetUp clears the folder first, because a process id
// can come round again after a run that never reached TearDown.
class ReplayFiles : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("duel-replay-files-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string refusal(const std::string& path) {
        Replay r;
        std::string error;
        EXPECT_FALSE(Replay::load(path, r, error)) << path;
        return error;
    }
};

TEST_F(ReplayFiles, OnlyARegularFileOfASaneSizeIsRead) {
    // Nobody writes to this pipe, so a loader that opened it blocking would hang here; reading
    // /dev/zero in the list below would never come to an end.
    const std::string fifo = (dir / "pipe").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string big = (dir / "big.rpl").string();
    {
        // The temporary stream is closed at the end of the statement, so the byte is in the file
        // before it is resized.
        std::ofstream(big).put('D');
        fs::resize_file(big, app::ReplayLimits::kMaxFileBytes + 1);   // sparse: no disk taken
    }
    struct Case {
        std::string path;
        const char* says;
    };
    for (const Case& c : {Case{dir.string(), "it is a folder"}, Case{"/dev/zero", "not a regular file"},
                          Case{fifo, "not a regular file"}, Case{big, "larger than 64 MiB"},
                          Case{(dir / "missing.rpl").string(), "cannot open"}}) {
        const std::string error = refusal(c.path);
        EXPECT_NE(error.find(c.says), std::string::npos) << c.path << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    }
    // A link to a recording is read as the recording.
    std::string error;
    ASSERT_TRUE(sample().save((dir / "run.rpl").string(), error)) << error;
    fs::create_symlink(dir / "run.rpl", dir / "link.rpl");
    Replay r;
    EXPECT_TRUE(Replay::load((dir / "link.rpl").string(), r, error)) << error;
    EXPECT_EQ(r.frameCount(), 20u);
}

TEST_F(ReplayFiles, ASaveReplacesTheFileWholeOrLeavesItAlone) {
    const std::string path = (dir / "run.rpl").string();
    std::ofstream(path) << "an older recording";
    Replay bad = sample();
    bad.setup.map = 32;
    std::string error;
    EXPECT_FALSE(bad.save(path, error));
    std::ifstream in(path);
    std::string kept((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(kept, "an older recording");

    ASSERT_TRUE(sample().save(path, error)) << error;
    Replay r;
    EXPECT_TRUE(Replay::load(path, r, error)) << error;
    // Through a link, the file it names is replaced and the link stays.
    fs::create_symlink(path, dir / "link.rpl");
    ASSERT_TRUE(sample().save((dir / "link.rpl").string(), error)) << error;
    EXPECT_TRUE(fs::is_symlink(dir / "link.rpl"));
    int files = 0;
    // is_regular_file follows links, so link.rpl would count as well; is_symlink looks at the
    // entry itself and takes it out, which leaves run.rpl.
    for (const auto& e : fs::directory_iterator(dir)) files += e.is_regular_file() && !e.is_symlink();
    EXPECT_EQ(files, 1) << "no temporary file is left behind";
}

TEST(Replay, EveryFuzzCorpusCaseIsReadOrRefusedWithAReason) {
    // Climbs from tests/app to tests and down to the corpus, starting at the path the compiler was
    // given, so the sources must be in place where the test runs.
    const fs::path corpus = fs::path(__FILE__).parent_path().parent_path() / "fuzz" / "corpus" / "ReplayFuzz";
    int files = 0, read = 0;
    for (const auto& e : fs::directory_iterator(corpus)) {
        std::ifstream in(e.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(replaycase::run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), "")
            << e.path().filename();
        Replay r;
        std::string error;
        // Adds 1 for a recording that decodes. A refusal is no failure here; the counts below make
        // sure that the folder is not empty and that enough seeds still decode.
        read += Replay::decode(std::vector<uint8_t>(bytes.begin(), bytes.end()), r, error);
        ++files;
    }
    EXPECT_GE(files, 4);
    EXPECT_GE(read, 3) << "the seeds are recordings of this version";
}

TEST(Replay, TheOutsideServicesOfARunReadBackBitExact) {
    Replay a = sample();
    app::ReplayOutside& o = a.setup.outside;
    o.on = 1;
    o.noAds = 0;
    o.hasAdsScript = 1;
    o.adsScriptName = "ads.json";
    o.adsScript = R"({"mediation": {"interstitial": {"loads": ["error", "fill"]}}})";
    o.hasConsentScript = 1;
    o.consentScriptName = "consent.json";
    // The text has 18 characters, so a length of 19 takes in a NUL at the end, which a reader
    // working with C strings would lose.
    o.consentScript = std::string("{\"required\": true}\0", 19);
    o.remoteKind = 2;
    o.remoteName = "gone.json";
    o.remoteText = "remote configuration 'gone.json': cannot be read (missing or not allowed)";
    o.clockStarted = 1;
    o.clockStart = 1'743'325'200;
    o.availableMemoryMB = 2345;
    const Replay b = decoded(a.encode());
    EXPECT_EQ(b.version, Replay::kVersion);
    EXPECT_TRUE(b.setup.outside == o);
    expectSameFrames(b.frameList(), sampleFrames());
    EXPECT_EQ(b.encode(), a.encode());
}

TEST(Replay, AVersion3RecordingIsReadAndWrittenAsItWasAndHoldsNoServices) {
    Replay old;
    old.version = 3;
    old.setup.seed = 7;
    add(old, frame(0));
    add(old, frame(1));
    const std::vector<uint8_t> bytes = old.encode();
    EXPECT_EQ(bytes[8], 3);
    const Replay back = decoded(bytes);
    EXPECT_EQ(back.version, 3u);
    EXPECT_EQ(back.encode(), bytes) << "written as it was read";
    EXPECT_TRUE(back.setup.outside == app::ReplayOutside{});

    Replay grown = back;
    // Step 2 follows on from frames 0 and 1, so the focus change is the one thing to refuse.
    ReplayFrame withFocus = frame(2);
    withFocus.focus = {0};
    std::string error;
    EXPECT_FALSE(grown.append(withFocus, error));
    EXPECT_NE(error.find("holds no focus changes"), std::string::npos) << error;
    // The focus change went no further than the refused append, so the check that fails next
    // concerns the services alone.
    grown.setup.outside.on = 1;
    EXPECT_FALSE(grown.check(error));
    EXPECT_NE(error.find("or services"), std::string::npos) << error;
}

TEST(Replay, AFocusChangeThatIsNeitherLostNorGainedCannotBeRecorded) {
    Replay r;
    ReplayFrame f = frame(0);
    // 0 stands for a lost focus and 1 for a regained one in the sample frames; 2 is the first
    // value past them.
    f.focus = {2};
    std::string error;
    EXPECT_FALSE(r.append(f, error));
    EXPECT_NE(error.find("neither lost nor gained"), std::string::npos) << error;
}

