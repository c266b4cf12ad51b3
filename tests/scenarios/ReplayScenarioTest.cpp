// Recorded runs played back by the game program itself end in the recorded state: a demo
// (headless, and in a window with its uneven frame times), a one-player fight steered with
// the keys, and a two-player fight with a finger and the keys. A damaged recording is refused.
#include <gtest/gtest.h>

#include <SDL_scancode.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ReplayRunner.h"
#include "app/App.h"
#include "app/Replay.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"

namespace fs = std::filesystem;
using replaytest::runDuel;

namespace {

class ReplayScenario : public ::testing::Test {
protected:
    fs::path dir;

    void SetUp() override {
        ASSERT_NE(std::getenv("DUEL_BIN"), nullptr) << "the tests get the game program in DUEL_BIN";
        dir = fs::temp_directory_path() /
              ("duel-replay-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string file(const char* name) const { return (dir / name).string(); }

    static uint64_t recordedHash(const std::string& path) {
        app::Replay r;
        std::string error;
        EXPECT_TRUE(app::Replay::load(path, r, error)) << error;
        return r.finalHash;
    }

    // Plays `path` back headless and expects it to end where it was recorded.
    void expectReplays(const std::string& path) {
        replaytest::Result r = runDuel("--headless --replay " + path);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find("the replay ends in the recorded state"), std::string::npos) << r.output;
        char want[32];
        std::snprintf(want, sizeof want, "state hash: %016llx", static_cast<unsigned long long>(recordedHash(path)));
        EXPECT_NE(r.output.find(want), std::string::npos) << r.output;
    }

    // A fight recorded in this process with scripted input and a window's uneven frame times.
    uint64_t recordInProcess(app::Options o, const std::string& path, const app::RunHooks& hooks) {
        o.headless = true;
        o.prefsPath = file("prefs");
        o.record = path;
        EXPECT_EQ(app::run(o, hooks), 0);
        return recordedHash(path);
    }
};

// A window's frame clock: around 60 frames a second with some jitter, now and then a long one.
float windowFrame(long long frame) {
    static const float pattern[] = {0.0166f, 0.0171f, 0.0162f, 0.0334f, 0.0158f, 0.0169f, 0.05f, 0.0166f};
    return pattern[size_t(frame) % (sizeof pattern / sizeof pattern[0])];
}

// Keys held for stretches of frames: {first frame, last frame, scancode}.
struct KeyHold {
    long long from, to;
    int key;
};

app::RunHooks keysAndWindowClock(std::vector<KeyHold> holds) {
    app::RunHooks h;
    h.beforeFrame = [holds](long long frame, eng::Input& input, float& dt) {
        dt = windowFrame(frame);
        for (const KeyHold& k : holds) {
            if (frame == k.from) input.setKey(k.key, true);
            if (frame == k.to) input.setKey(k.key, false);
        }
    };
    return h;
}

app::Options fight(const char* mode) {
    app::Options o;
    o.fight = mode;
    o.aiLevel = 6;
    o.map = 0;
    o.seed = 4242;
    o.frames = 700;
    return o;
}

TEST_F(ReplayScenario, AHeadlessDemoReplaysToItsHash) {
    const std::string path = file("demo.rpl");
    replaytest::Result rec =
        runDuel("--headless --demo --ai-level 7 --blue-ai-level 4 --map 0 --seed 99 --frames 900 --prefs " +
                file("prefs") + " --record " + path);
    ASSERT_EQ(rec.exitCode, 0) << rec.output;
    expectReplays(path);
}

TEST_F(ReplayScenario, ADemoWatchedInAWindowReplaysHeadless) {
    // The dummy video driver gives a real window loop: frame times from the clock, 60 a second.
    const std::string path = file("window.rpl");
    replaytest::Result rec = runDuel("--demo --ai-level 5 --blue-ai-level 5 --map 0 --seed 5 --frames 150 --prefs " +
                                     file("prefs") + " --record " + path);
    ASSERT_EQ(rec.exitCode, 0) << rec.output;
    app::Replay r;
    std::string error;
    ASSERT_TRUE(app::Replay::load(path, r, error)) << error;
    bool uneven = false;
    const std::vector<app::ReplayFrame> frames = r.frameList();
    for (const app::ReplayFrame& f : frames) uneven = uneven || f.dt != frames[0].dt;
    EXPECT_TRUE(uneven) << "a window's frames are not all the same length";
    expectReplays(path);
}

TEST_F(ReplayScenario, AOnePlayerFightSteeredWithTheKeysReplaysToItsHash) {
    const std::string path = file("one.rpl");
    const uint64_t still = recordInProcess(fight("one-player"), file("still.rpl"), keysAndWindowClock({}));
    const uint64_t steered = recordInProcess(fight("one-player"), path,
                                             keysAndWindowClock({{60, 160, SDL_SCANCODE_RIGHT},
                                                                 {140, 260, SDL_SCANCODE_UP},
                                                                 {300, 420, SDL_SCANCODE_D},
                                                                 {430, 520, SDL_SCANCODE_S},
                                                                 {540, 600, SDL_SCANCODE_LEFT}}));
    EXPECT_NE(steered, still) << "the keys steered the blue fighter";
    expectReplays(path);
}

TEST_F(ReplayScenario, ATwoPlayerFightWithAFingerAndTheKeysReplaysToItsHash) {
    const std::string path = file("two.rpl");
    app::RunHooks h = keysAndWindowClock({{80, 300, SDL_SCANCODE_LEFT}, {320, 450, SDL_SCANCODE_UP}});
    auto keys = h.beforeFrame;
    // A finger on the left half drags the blue stick right and up, then lets go.
    h.beforeFrame = [keys](long long frame, eng::Input& input, float& dt) {
        keys(frame, input, dt);
        if (frame == 70) input.pressFinger(3, {300, 200});
        const float t = float(frame - 70);
        if (frame > 70 && frame < 250) input.moveFinger(3, {300.0f + t, 200.0f + t * 0.5f});
        if (frame == 250) input.releaseFinger(3);
    };
    const uint64_t still = recordInProcess(fight("two-player"), file("still.rpl"), keysAndWindowClock({}));
    EXPECT_NE(recordInProcess(fight("two-player"), path, h), still) << "the finger and the keys steered";
    expectReplays(path);
}

// A fight reads some of the player's settings (the skin offer at every third fight of a
// one-player match looks at the unlocked skins; the rating prompt after 14 rounds at whether
// the player rated). A replay runs on a store of its own, started from the recorded settings:
// a player's recording over three fights carries them and replays to its hash.
TEST_F(ReplayScenario, APlayersRecordingCarriesItsSettingsAndReplaysWithThem) {
    {
        std::unique_ptr<eng::Prefs> p = eng::Prefs::open(file("prefs") + "/settings.db", "settings");
        for (int n = 1; n <= 31; ++n) p->setInt("SkinLocked" + std::to_string(n), 1);
        p->setInt("Coins", 2500);
    }
    app::Options o = fight("one-player");
    o.aiLevel = 9;
    o.rounds = 3;
    o.frames = 30000;
    o.report = file("rounds.jsonl");
    const std::string path = file("settings.rpl");
    recordInProcess(o, path, keysAndWindowClock({{100, 400, SDL_SCANCODE_RIGHT}, {900, 1200, SDL_SCANCODE_LEFT}}));
    std::ifstream report(o.report);
    int rounds = 0;
    for (std::string line; std::getline(report, line);) ++rounds;
    ASSERT_EQ(rounds, 3) << "the third fight ran to its end";
    app::Replay r;
    std::string error;
    ASSERT_TRUE(app::Replay::load(path, r, error)) << error;
    EXPECT_GE(r.settings.size(), 32u) << "the recording carries the settings it started with";
    expectReplays(path);
}

TEST_F(ReplayScenario, ATruncatedOrCorruptRecordingIsRefusedWithAReason) {
    const std::string path = file("demo.rpl");
    ASSERT_EQ(runDuel("--headless --demo --map 0 --seed 3 --frames 120 --prefs " + file("prefs") + " --record " + path)
                  .exitCode,
              0);
    std::vector<char> bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(bytes.size(), 64u);
    struct Damage {
        const char* name;
        std::vector<char> bytes;
        const char* says;
    };
    std::vector<char> cut(bytes.begin(), bytes.begin() + std::ptrdiff_t(bytes.size() / 2));
    std::vector<char> flipped = bytes;
    flipped[bytes.size() / 2] = char(flipped[bytes.size() / 2] ^ 0x40);
    for (const Damage& d : {Damage{"truncated", cut, "truncated"}, Damage{"corrupt", flipped, "corrupt"}}) {
        const std::string bad = file(d.name);
        std::ofstream(bad, std::ios::binary).write(d.bytes.data(), std::streamsize(d.bytes.size()));
        replaytest::Result r = runDuel("--headless --replay " + bad);
        EXPECT_EQ(r.exitCode, 2) << d.name << ": " << r.output;
        EXPECT_NE(r.output.find(d.says), std::string::npos) << d.name << ": " << r.output;
        EXPECT_EQ(r.output.find("state hash"), std::string::npos) << d.name << ": nothing ran";
    }
}

} // namespace
