// Recorded runs played back by the game program itself end in the recorded state: a demo
// (headless, and in a window with its uneven frame times), a one-player fight steered with
// the keys, and a two-player fight with a finger and the keys. A replay that ends anywhere else
// (another text on the menu, another scene, other settings) is reported as diverged; the device
// a run saw and its low-memory notices go with the recording; a recording stays small. A
// damaged recording, or a path that is not a recording at all, is refused.
#include <gtest/gtest.h>

#include <SDL_scancode.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <sys/stat.h>

#include "ReplayRunner.h"
#include "app/App.h"
#include "app/Replay.h"
#include "content/Scenes.h"
#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "support/ScreenSpot.h"
#include "game/GameStatics.h"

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

    static app::Replay loaded(const std::string& path) {
        app::Replay r;
        std::string error;
        EXPECT_TRUE(app::Replay::load(path, r, error)) << error;
        return r;
    }

    // Plays `path` back headless and expects it to be reported as diverged.
    void expectDiverges(const std::string& path) {
        replaytest::Result r = runDuel("--headless --replay " + path);
        EXPECT_EQ(r.exitCode, 3) << r.output;
        EXPECT_NE(r.output.find("the replay diverged"), std::string::npos) << r.output;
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

// The middle of a menu element at the recordings' size (1280 x 720), where a finger taps it.
eng::Vec2 menuSpot(const char* name) {
    game::resetStatics();
    eng::Vec2 centre;
    {
        eng::Runtime rt;
        content::registerScenes(rt);
        rt.loadScene(content::kMenuScene);
        rt.frame(0.02f);
        rt.frame(0.02f);
        EXPECT_NE(rt.scene().find(name), nullptr) << name;
        centre = testsupport::screenCentre(rt.scene(), name);
    }
    game::resetStatics();
    return centre;
}

// A copy of `from` with other frames, claiming to end where `from` ended.
app::Replay withFrames(const app::Replay& from, const std::vector<app::ReplayFrame>& frames) {
    app::Replay r;
    r.setup = from.setup;
    r.settings = from.settings;
    r.devicePreferences = from.devicePreferences;
    r.finalHash = from.finalHash;
    std::string error;
    for (const app::ReplayFrame& f : frames) EXPECT_TRUE(r.append(f, error)) << error;
    return r;
}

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

// The menu has no bodies, so a hash of the bodies alone says nothing there: each of these
// replays starts where the recording did and ends somewhere else.
TEST_F(ReplayScenario, AMenuReplayThatEndsElsewhereHasDiverged) {
    const std::string path = file("menu.rpl");
    ASSERT_EQ(runDuel("--headless --frames 300 --seed 8 --prefs " + file("prefs") + " --record " + path).exitCode, 0);
    expectReplays(path);
    const app::Replay recorded = loaded(path);
    const std::vector<app::ReplayFrame> frames = recorded.frameList();
    ASSERT_EQ(frames.size(), 300u);

    // A finger taps the AI's level on the menu: the menu shows another AI level.
    std::vector<app::ReplayFrame> tapped = frames;
    const eng::Vec2 harder = menuSpot("AiLevel");
    tapped[200].ops.push_back({eng::InputOp::Kind::Press, 1, harder, false});
    tapped[202].ops.push_back({eng::InputOp::Kind::Release, 1, harder, false});
    std::string error;
    ASSERT_TRUE(withFrames(recorded, tapped).save(file("tapped.rpl"), error)) << error;
    expectDiverges(file("tapped.rpl"));

    // The replay stops while the splash is still on: another scene.
    const std::vector<app::ReplayFrame> early(frames.begin(), frames.begin() + 50);
    ASSERT_TRUE(withFrames(recorded, early).save(file("early.rpl"), error)) << error;
    expectDiverges(file("early.rpl"));

    // The replay starts from other settings: the store ends with other content.
    app::Replay richer = withFrames(recorded, frames);
    richer.settings.push_back({"Coins", eng::PrefsEntry::Type::Int, 500, 0, {}});
    ASSERT_TRUE(richer.save(file("richer.rpl"), error)) << error;
    expectDiverges(file("richer.rpl"));
}

// The memory guard keeps a device of 1 GB on its "not supported" screen: a recording made
// there carries the figure and replays as that device on this one.
TEST_F(ReplayScenario, ARecordingCarriesTheDeviceItWasMadeOn) {
    const std::string small = file("small.rpl"), large = file("large.rpl"), own = file("own.rpl");
    const std::string run = "--headless --frames 200 --seed 4 --prefs " + file("prefs") + " --record ";
    ASSERT_EQ(runDuel("--device-memory 1024 " + run + small).exitCode, 0);
    ASSERT_EQ(runDuel("--device-memory 8192 " + run + large).exitCode, 0);
    ASSERT_EQ(runDuel(run + own).exitCode, 0);
    EXPECT_EQ(loaded(small).setup.deviceMemoryMB, 1024);
    EXPECT_GT(loaded(own).setup.deviceMemoryMB, 0) << "this machine's own figure";
    EXPECT_NE(recordedHash(small), recordedHash(large)) << "the two devices ended on different screens";
    expectReplays(small);
    expectReplays(large);
}

// The system's low-memory notice lowers the rendering quality: a window's recording keeps the
// notice in the frame it came before, and the replay gets it there.
TEST_F(ReplayScenario, ALowMemoryNoticeIsPartOfTheRecording) {
    app::Options o;   // from start-up: the quit prompt's low-memory handler lives from there on
    o.seed = 6;
    o.frames = 120;
    o.prefsPath = file("prefs");
    auto record = [&](const std::string& path, bool notice) {
        app::RunHooks h;
        h.beforeFrame = [notice](long long frame, eng::Input&, float& dt) {
            dt = 0.02f;   // the same frames in both runs, whatever the window's clock says
            if (!notice || frame != 40) return;
            SDL_Event e{};
            e.type = SDL_APP_LOWMEMORY;
            SDL_PushEvent(&e);
        };
        o.record = path;
        EXPECT_EQ(app::run(o, h), 0);   // in a window (the dummy video driver): events are polled
    };
    record(file("notice.rpl"), true);
    record(file("quiet.rpl"), false);
    const std::vector<app::ReplayFrame> frames = loaded(file("notice.rpl")).frameList();
    ASSERT_EQ(frames.size(), 120u);
    EXPECT_TRUE(frames[41].lowMemory);
    EXPECT_NE(recordedHash(file("notice.rpl")), recordedHash(file("quiet.rpl")));
    expectReplays(file("notice.rpl"));
}

// Ten minutes at 50 frames a second at the menu, and a fight with the keys: a few hundred
// bytes, because frames without input are runs.
TEST_F(ReplayScenario, ARecordingIsEventsNotFrames) {
    const std::string menu = file("menu.rpl");
    ASSERT_EQ(runDuel("--headless --frames 30000 --seed 2 --prefs " + file("prefs") + " --record " + menu).exitCode, 0);
    EXPECT_LT(fs::file_size(menu), 1024u);
    const std::string fought = file("fight.rpl");
    recordInProcess(fight("one-player"), fought,
                    keysAndWindowClock({{60, 160, SDL_SCANCODE_RIGHT}, {300, 420, SDL_SCANCODE_D}}));
    // A window's clock gives every frame its own time: about ten bytes a frame.
    EXPECT_LT(fs::file_size(fought), 700u * 12u);
    expectReplays(menu);
}

// A run whose configuration a recording cannot hold is refused before it starts, and no file
// is written (the command line refuses such values too; this is the recording's own check).
TEST_F(ReplayScenario, ARunTheRecordingCannotHoldIsRefusedBeforeItStarts) {
    app::Options o = fight("one-player");
    o.headless = true;
    o.map = 32;
    o.prefsPath = file("prefs");
    o.record = file("m32.rpl");
    EXPECT_EQ(app::run(o), 2);
    EXPECT_FALSE(fs::exists(o.record));
}

TEST_F(ReplayScenario, APathThatIsNotARecordingIsRefusedInOneLine) {
    const std::string fifo = file("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {dir.string(), std::string("/dev/zero"), fifo}) {
        replaytest::Result r = runDuel("--headless --replay " + path);
        EXPECT_EQ(r.exitCode, 2) << path << ": " << r.output;
        EXPECT_NE(r.output.find("refused"), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << "one line: " << r.output;
    }
}

} // namespace
