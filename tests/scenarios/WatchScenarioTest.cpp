// Instant replays and the replay viewer through the game program: whether a run plays instant
// replays follows from where it runs (a window's fight, not the demo, not headless) unless
// asked, and goes into its recording; a run with them replays to its recorded state, plain or
// watched; a watched replay that seeks says its end was not checked, and its viewer can be
// driven by a script and drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ReplayRunner.h"
#include "app/Replay.h"

namespace fs = std::filesystem;
using replaytest::runDuel;

namespace {

class WatchScenario : public ::testing::Test {
protected:
    fs::path dir;

    void SetUp() override {
        ASSERT_NE(std::getenv("DUEL_BIN"), nullptr) << "the tests get the game program in DUEL_BIN";
        dir = fs::temp_directory_path() / ("duel-watch-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string file(const char* name) const { return (dir / name).string(); }

    static app::Replay loaded(const std::string& path) {
        app::Replay r;
        std::string error;
        EXPECT_TRUE(app::Replay::load(path, r, error)) << error;
        return r;
    }
    // A headless demo with instant replays: its first round is replayed at frame 1840 or so.
    std::string demoWithInstantReplays() {
        const std::string path = file("demo.rpl");
        replaytest::Result rec = runDuel("--headless --demo --map 0 --seed 7 --instant-replay on --frames 2300 --prefs " +
                                         file("prefs") + " --record " + path);
        EXPECT_EQ(rec.exitCode, 0) << rec.output;
        return path;
    }
};

TEST_F(WatchScenario, WhetherARunPlaysInstantReplaysGoesIntoItsRecording) {
    struct Case {
        const char* name;
        const char* args;
        int recorded;
    };
    for (const Case& c : {Case{"AWindowsFight", "--fight one-player", 1}, Case{"AWindowsDemo", "--demo", 0},
                          Case{"AHeadlessFight", "--headless --fight two-player", 0},
                          Case{"AskedForHeadless", "--headless --fight two-player --instant-replay on", 1},
                          Case{"TurnedOffInAWindow", "--fight one-player --instant-replay off", 0}}) {
        SCOPED_TRACE(c.name);
        const std::string path = file("run.rpl");
        replaytest::Result r =
            runDuel(std::string(c.args) + " --frames 20 --prefs " + file("prefs") + " --record " + path);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(loaded(path).setup.instantReplay, c.recorded);
    }
}

TEST_F(WatchScenario, ARunWithInstantReplaysReplaysToItsStatePlainOrWatched) {
    const std::string path = demoWithInstantReplays();
    for (const char* watch : {"", " --watch"}) {
        SCOPED_TRACE(watch);
        replaytest::Result r = runDuel("--headless --replay " + path + watch);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find("the replay ends in the recorded state"), std::string::npos) << r.output;
    }
}

TEST_F(WatchScenario, AWatchedReplayDrivenByAScriptSeeksAndSaysItsEndWasNotChecked) {
    const std::string path = demoWithInstantReplays();
    // Pause in the instant replay, a frame back, five seconds back, faster, a press on the bar.
    const std::string script = file("watch.txt");
    const std::string shot = file("watch.png"), last = file("last.png");
    std::ofstream(script) << "1900 key down Space\n+1 key up Space\n+1 key down ,\n+1 key up ,\n"
                          << "+1 key down Left\n+1 key up Left\n+1 key down Up\n+1 key up Up\n"
                          << "+1 screenshot " << shot << "\n"
                          << "+1 tap 1000 670\n+3 tap \"Watch Play\"\n";
    replaytest::Result r = runDuel("--headless --replay " + path + " --watch --script " + script + " --screenshot " + last);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("watch: back to frame 1899"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("watch: back to frame 1649"), std::string::npos) << "five seconds back\n" << r.output;
    EXPECT_NE(r.output.find("the viewer seeked in the replay: its end was not checked"), std::string::npos) << r.output;
    EXPECT_TRUE(fs::file_size(shot) > 1000) << "the viewer drawn over the run";
    EXPECT_TRUE(fs::file_size(last) > 1000);
}

TEST_F(WatchScenario, WatchingNeedsAReplayAndAScriptNeedsTheWatch) {
    const std::string path = demoWithInstantReplays();
    for (const std::string& args : {std::string("--headless --demo --watch"),
                                    "--headless --replay " + path + " --script " + file("none.txt"),
                                    "--headless --replay " + path + " --instant-replay on"}) {
        SCOPED_TRACE(args);
        replaytest::Result r = runDuel(args);
        EXPECT_EQ(r.exitCode, 2) << r.output;
    }
}

} // namespace
