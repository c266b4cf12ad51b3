// Watching a recorded run: a seek backward (the run played again from its start, drawing
// nothing) lands in exactly the state a straight replay had at that frame, an instant replay's
// held frames included; a pause keeps the state however long it lasts; the speed sets how many
// recorded frames a second of watching plays; the end is checked when the run was watched
// straight through and said not to be after a seek. How fast a seek re-simulates is measured
// and printed, never asserted.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Replay.h"
#include "app/ReplayWatch.h"
#include "engine/Runtime.h"
#include "engine/core/Clock.h"
#include "engine/storage/StoreTestSupport.h"
#include "game/GameStatics.h"

using app::Replay;
using app::ReplayWatch;
namespace fs = std::filesystem;

namespace {

// The demo (the AI on both sides) with instant replays: its first round is decided and
// replayed (frames held without steps) well before the recording ends.
class ReplayWatchTest : public ::testing::Test {
protected:
    static inline Replay recording;
    static constexpr long long kFrames = 2300;

    static void SetUpTestSuite() {
        storetest::TempFolder folder;
        app::Options o;
        o.headless = true;
        o.demo = true;
        o.map = 0;
        o.seed = 7;   // a first round decided about 1,780 frames in (on the arena as it is now)
        o.frames = kFrames;
        o.instantReplay = true;
        o.prefsPath = folder.file("prefs");
        o.record = folder.file("demo.rpl");
        ASSERT_EQ(app::run(o), 0);
        std::string error;
        ASSERT_TRUE(Replay::load(o.record, recording, error)) << error;
        game::resetStatics();
    }

    static uint64_t hashOf(ReplayWatch& w) { return app::runStateHash(w.runtime()); }
    static void playTo(ReplayWatch& w, long long frame) {
        std::string error;
        while (w.frame() < frame) ASSERT_TRUE(w.step(1, error)) << error;
    }
};

TEST_F(ReplayWatchTest, ASeekBackwardLandsInTheStateAStraightReplayHadAtThatFrame) {
    ASSERT_EQ(recording.frameCount(), uint64_t(kFrames));
    // Frames to land on: early, during the instant replay (the round end held), around it.
    const std::vector<long long> marks = {300, 1500, 1860, 1999, 2000, 2100};
    std::map<long long, uint64_t> straight;
    long long heldFrames = 0;
    {
        ReplayWatch w(recording);
        w.start();
        std::string error;
        for (long long m : marks) {
            while (w.frame() < m) {
                const long long before = w.runtime().clock().stepCount();
                ASSERT_TRUE(w.step(1, error)) << error;
                heldFrames += w.runtime().clock().stepCount() == before;
            }
            straight[m] = hashOf(w);
        }
        EXPECT_FALSE(w.seeked()) << "frame by frame forward is watching, not seeking";
    }
    EXPECT_GT(heldFrames, 200) << "the recording holds an instant replay";

    ReplayWatch w(recording);
    w.start();
    std::string error;
    ASSERT_TRUE(w.seek(w.frameCount(), error)) << error;
    for (long long m : {300LL, 2100LL, 1860LL, 1500LL}) {
        ASSERT_TRUE(w.seek(m, error)) << error;
        EXPECT_EQ(hashOf(w), straight[m]) << "frame " << m;
    }
    ASSERT_TRUE(w.seek(2000, error)) << error;
    ASSERT_TRUE(w.step(-1, error)) << error;
    EXPECT_EQ(w.frame(), 1999);
    EXPECT_EQ(hashOf(w), straight[1999]) << "one frame back";
    EXPECT_TRUE(w.lastResimulation().fromStart);
    EXPECT_TRUE(w.seeked());
}

TEST_F(ReplayWatchTest, APauseKeepsTheStateHoweverLongItLasts) {
    ReplayWatch w(recording);
    w.start();
    std::string error;
    ASSERT_TRUE(w.advance(1.0, error)) << error;
    EXPECT_EQ(w.frame(), 50) << "a second of watching at normal speed, frames of 0.02 s";
    w.setPaused(true);
    const uint64_t paused = hashOf(w);
    for (int i = 0; i < 300; ++i) ASSERT_TRUE(w.advance(0.02, error)) << error;
    EXPECT_EQ(w.frame(), 50);
    EXPECT_EQ(hashOf(w), paused);
    w.setPaused(false);
    ASSERT_TRUE(w.advance(0.02, error)) << error;
    EXPECT_EQ(w.frame(), 51);
}

TEST_F(ReplayWatchTest, TheSpeedSetsHowManyFramesASecondOfWatchingPlays) {
    struct Case {
        int faster;        // steps up (negative: down) from the normal speed
        float speed;
        long long frames;  // in one second of watching
    };
    for (const Case& c : {Case{0, 1, 50}, Case{1, 2, 100}, Case{3, 8, 400}, Case{9, 16, 800}, Case{-1, 0.5f, 25},
                          Case{-5, 0.25f, 12}}) {
        SCOPED_TRACE(c.faster);
        ReplayWatch w(recording);
        w.start();
        for (int i = 0; i < c.faster; ++i) w.faster();
        for (int i = 0; i > c.faster; --i) w.slower();
        EXPECT_EQ(w.speed(), c.speed);
        std::string error;
        for (int i = 0; i < 50; ++i) ASSERT_TRUE(w.advance(0.02, error)) << error;
        EXPECT_NEAR(double(w.frame()), double(c.frames), 1.0);
        EXPECT_FALSE(w.seeked());
    }
}

TEST_F(ReplayWatchTest, TheEndIsCheckedWhenWatchedStraightAndNotAfterASeek) {
    struct Case {
        const char* name;
        bool seekOnce;
        long long stopAt;   // -1: the end
        bool wrongHash;
        ReplayWatch::End end;
        const char* line;
    };
    for (const Case& c : {Case{"Straight", false, -1, false, ReplayWatch::End::Matches, "ends in the recorded state"},
                          Case{"Seeked", true, -1, false, ReplayWatch::End::NotChecked, "the viewer seeked"},
                          Case{"Stopped", false, 700, false, ReplayWatch::End::NotReached, "frame 700 of 2300"},
                          Case{"ElsewhereThanRecorded", false, -1, true, ReplayWatch::End::Diverged, "diverged"}}) {
        SCOPED_TRACE(c.name);
        Replay r = recording;
        if (c.wrongHash) r.finalHash ^= 1;
        ReplayWatch w(r);
        w.start();
        std::string error, line;
        if (c.seekOnce) {
            ASSERT_TRUE(w.seek(1000, error)) << error;
            ASSERT_TRUE(w.seek(400, error)) << error;
        }
        const long long stop = c.stopAt < 0 ? w.frameCount() : c.stopAt;
        while (w.frame() < stop) ASSERT_TRUE(w.advance(0.02, error)) << error;
        if (c.stopAt < 0) {
            EXPECT_TRUE(w.atEnd());
        }
        EXPECT_EQ(w.endCheck(line), c.end);
        EXPECT_NE(line.find(c.line), std::string::npos) << line;
    }
}

TEST_F(ReplayWatchTest, HowFastASeekBackwardReSimulatesIsMeasured) {
    ReplayWatch w(recording);
    w.start();
    std::string error;
    ASSERT_TRUE(w.seek(w.frameCount(), error)) << error;
    ASSERT_TRUE(w.seek(w.frameCount() - 1, error)) << error;
    const ReplayWatch::Resimulation& r = w.lastResimulation();
    EXPECT_TRUE(r.fromStart);
    EXPECT_EQ(r.frames, w.frameCount() - 1);
    EXPECT_GT(r.playSeconds, 40.0) << "the recorded frame times, the held replay's included";
    char line[160];
    std::snprintf(line, sizeof line, "re-simulated %lld frames (%.1f s of play) in %.3f s: %.0f times real time",
                  r.frames, r.playSeconds, r.seconds, r.timesRealTime());
    std::printf("%s\n", line);
    RecordProperty("resimulation", line);
}

} // namespace
