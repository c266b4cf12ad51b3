// The game with its outside services, played as a player plays it: headless runs from the
// splash with scripted networks, consent and remote configuration. A recording of such a run
// replays exactly on another machine (its scripts gone, another clock), focus changes
// included; --no-ads loads nothing; a bad script refuses the run; and a game killed outright
// at any moment of a rewarded video neither loses coins nor pays the video twice.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ReplayRunner.h"
#include "app/App.h"
#include "app/Options.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StoreTestSupport.h"
#include "game/match/Store.h"

namespace fs = std::filesystem;
using replaytest::runDuel;

namespace {

// Networks that answer at once, so that a run reaches its ads within a few seconds.
constexpr const char* kAds = R"({"mediation": {"initDelay": 0.1, "interstitial": {"loadDelay": 0.2},
                                                "rewarded": {"loadDelay": 0.2, "duration": 4}},
                                 "second": {"initDelay": 0.1, "appOpen": {"loadDelay": 0.2}}})";
// The simulated player answers once the event analytics is up (about 5.4 s into the run).
constexpr const char* kConsent = R"({"latency": 0.1, "answer": "accept-all", "answerAfter": 6})";
constexpr const char* kRemote = R"({"values": {"timer": 45}, "latency": 0.2,
                                    "experiments": {"values": {"menu": "b"}, "readyAfter": 0.5}})";

class AdsScenario : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(std::getenv("DUEL_BIN"), nullptr) << "the tests get the game program in DUEL_BIN"; }

    std::string write(const std::string& name, const std::string& text) {
        const std::string p = folder.file(name);
        std::ofstream(p) << text;
        return p;
    }
    static std::string read(const std::string& path) { return storetest::readFile(path); }
    static int count(const std::string& text, const std::string& what) {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }

    storetest::TempFolder folder;
};

TEST_F(AdsScenario, ARecordedRunWithItsServicesReplaysExactlyWithoutItsScripts) {
    const std::string ads = write("ads.json", kAds), consent = write("consent.json", kConsent),
                      remote = write("remote.json", kRemote);
    // At the menu: a rewarded video for coins, then the player switches away and back (an
    // app-open ad), with the consent form answered by the simulated player.
    const std::string script = write("play.txt", "400 tap \"Watch Video\"\n"
                                                 "+300 focus lost\n"
                                                 "+30 focus gained\n");
    const std::string run = "--headless --seed 3 --frames 1100 --ads " + ads + " --consent " + consent +
                            " --remote-config " + remote + " --now 2025-03-30T09:00:00Z --script " + script;
    replaytest::Result played =
        runDuel(run + " --prefs " + folder.file("p") + " --record " + folder.file("run.rpl") + " --analytics-log " +
                folder.file("played.jsonl"));
    ASSERT_EQ(played.exitCode, 0) << played.output;
    const std::string log = read(folder.file("played.jsonl"));
    EXPECT_EQ(count(log, "\"type\":\"consent\""), 1) << "the accepted consent reached the event analytics";
    EXPECT_NE(log.find("\"ad_format\":\"REWARDED\""), std::string::npos) << "the video was paid for";
    EXPECT_NE(log.find("\"ad_format\":\"AppOpen\""), std::string::npos) << "the return showed an app-open ad";
    EXPECT_NE(played.output.find("+100 coins"), std::string::npos) << played.output;
    EXPECT_NE(log.find("\"wall\":174332520"), std::string::npos) << "the device clock started at --now";

    // Another machine: none of the scripts is there any more.
    for (const std::string& f : {ads, consent, remote, script}) fs::remove(f);
    replaytest::Result replayed =
        runDuel("--headless --replay " + folder.file("run.rpl") + " --analytics-log " + folder.file("replayed.jsonl"));
    EXPECT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_NE(replayed.output.find("the replay ends in the recorded state"), std::string::npos) << replayed.output;
    EXPECT_EQ(read(folder.file("replayed.jsonl")), log) << "the same records, at the same times";
}

TEST_F(AdsScenario, NoAdsLoadsNothing) {
    const std::string consent = write("consent.json", R"({"required": false})");
    const std::string script = write("play.txt", "300 tap \"Watch Video\"\n");
    replaytest::Result r = runDuel("--headless --frames 1500 --no-ads --consent " + consent + " --script " + script +
                                   " --prefs " + folder.file("p") + " --analytics-log " + folder.file("a.jsonl"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::string log = read(folder.file("a.jsonl"));
    EXPECT_EQ(count(log, "\"type\":\"ad_revenue\""), 0) << log;
    EXPECT_EQ(count(log, "ad_impression"), 0);
    EXPECT_EQ(r.output.find("coins"), std::string::npos) << "no video, no reward";
    EXPECT_NE(log.find("\"name\":\"FirstTimeEvent\""), std::string::npos) << "the analytics still run";
}

TEST_F(AdsScenario, ABadScriptRefusesTheRunWithItsLine) {
    const std::string ads = write("ads.json", R"({"mediation": {"interstitial": {"loads": ["fil"]}}})");
    replaytest::Result r = runDuel("--headless --frames 10 --ads " + ads + " --prefs " + folder.file("p"));
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find("mediation.interstitial.loads[0]: unknown value \"fil\""), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(folder.file("p"))) << "refused before anything ran";
}

TEST_F(AdsScenario, HeadlessRunsWithoutServiceOptionsHaveNoAds) {
    replaytest::Result r = runDuel("--headless --frames 400 --prefs " + folder.file("p") + " --verbose");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("initialised"), std::string::npos) << "no network started";
    EXPECT_EQ(r.output.find("consent"), std::string::npos);
}

TEST_F(AdsScenario, TheDevicesMemoryDecidesWhichAdsItHasFromTheFirstScene) {
    struct Device {
        int mb, noAds, maxStop;
    };
    for (Device d : {Device{1536, 1, 1}, Device{1537, 0, 1}, Device{2050, 0, 1}, Device{2051, 0, 0}}) {
        const std::string prefs = folder.file("m" + std::to_string(d.mb));
        replaytest::Result r = runDuel("--headless --frames 20 --device-memory " + std::to_string(d.mb) + " --prefs " + prefs);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        auto store = eng::Prefs::open((fs::path(prefs) / "settings.db").string(), "settings");
        game::Store s(*store);
        EXPECT_EQ(s.get(game::keys::NoAds), d.noAds) << d.mb;
        EXPECT_EQ(s.get(game::keys::AdsStop), d.noAds) << d.mb;
        EXPECT_EQ(s.get(game::keys::MaxAdStop), d.maxStop) << d.mb;
        EXPECT_EQ(s.isUnlocked(game::keys::WeaponLocked, 30), d.noAds == 1) << d.mb;
    }
}

// ---- a game killed outright during a rewarded video

// Runs the game in a child process that kills itself (SIGKILL, as a crash or the phone does)
// before frame `killAt`; returns once it is gone.
void playUntilKilled(const std::string& prefs, const std::string& consent, const std::string& script, long long killAt) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stderr);
        std::freopen("/dev/null", "w", stdout);
        const app::ParseResult p = app::parseOptions({"--headless", "--frames", "2000", "--prefs", prefs, "--consent",
                                                      consent, "--script", script});
        app::RunHooks hooks;
        hooks.beforeFrame = [killAt](long long frame, eng::Input&, float&) {
            if (frame == killAt) raise(SIGKILL);
        };
        app::run(p.options, hooks);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
}

int storedCoins(const std::string& prefs) {
    auto store = eng::Prefs::open((fs::path(prefs) / "settings.db").string(), "settings");
    return game::Store(*store).get(game::keys::Coins);
}

TEST_F(AdsScenario, AKillDuringARewardedVideoLosesNoCoinsAndPaysNothingTwice) {
    const std::string consent = write("consent.json", R"({"required": false})");
    const std::string script = write("play.txt", "300 tap \"Watch Video\"\n");
    // The video plays from frame 300 for about 535 frames (10.7 s); kill the game across all of it.
    std::vector<long long> killFrames;
    for (long long f = 280; f <= 900; f += 31) killFrames.push_back(f);
    int paidBefore = -1;   // the first kill frame after which the coins were there
    for (long long killAt : killFrames) {
        SCOPED_TRACE("killed before frame " + std::to_string(killAt));
        const std::string prefs = folder.file("p" + std::to_string(killAt));
        fs::create_directories(prefs);
        {
            auto store = eng::Prefs::open((fs::path(prefs) / "settings.db").string(), "settings");
            game::Store(*store).set(game::keys::Coins, 500);
        }
        playUntilKilled(prefs, consent, script, killAt);
        const int coins = storedCoins(prefs);
        EXPECT_TRUE(coins == 500 || coins == 600) << coins;
        if (coins == 600 && paidBefore < 0) paidBefore = int(killAt);
        if (paidBefore >= 0) {
            EXPECT_EQ(coins, 600) << "once paid, the coins stay";
        }
        // The next start pays nothing for the video the kill interrupted.
        replaytest::Result again = runDuel("--headless --frames 600 --consent " + consent + " --prefs " + prefs);
        ASSERT_EQ(again.exitCode, 0) << again.output;
        EXPECT_EQ(storedCoins(prefs), coins);
    }
    EXPECT_GT(paidBefore, 300) << "a kill early in the video pays nothing";
    EXPECT_LT(paidBefore, 900) << "and one after its reward point finds the coins there";
}

} // namespace
