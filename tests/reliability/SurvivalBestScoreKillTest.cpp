// A survival run's best score survives the game being killed outright (SIGKILL) right after
// the run ended, and a best score is only ever raised: the real program plays a survival run
// (nobody steers: the minions win) with its round report on a pipe; once the report says the
// run is over, the program is killed, and the settings it leaves hold the best of the stored
// score and the run's.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "RunGame.h"
#include "engine/Runtime.h"
#include "game/match/Store.h"

namespace {

namespace fs = std::filesystem;

eng::RuntimeOptions storeAt(const std::string& folder) {
    eng::RuntimeOptions o;
    o.prefsPath = folder + "/settings.db";
    o.devicePrefsPath = folder + "/device-preferences.db";
    return o;
}

struct Case {
    const char* name;
    float storedBefore;
};

class SurvivalBestScoreKill : public ::testing::TestWithParam<Case> {};

} // namespace

TEST_P(SurvivalBestScoreKill, TheBestScoreIsStoredBeforeTheRunIsReportedAndOnlyEverRaised) {
    const Case& c = GetParam();
    const fs::path dir = fs::temp_directory_path() / ("duel-best-score-" + std::string(c.name) + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        eng::Runtime rt(storeAt(dir.string()));
        game::Store(rt.prefs()).set(game::keys::HighScore, c.storedBefore);
    }
    const std::string fifo = (dir / "report.fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);

    std::string report;
    bool killed = false;
    reliability::GameRun run = reliability::runGame(
        {"--headless", "--fight", "survival", "--seed", "5", "--frames", "1000000", "--prefs", dir.string(), "--report",
         fifo},
        {}, 120, [&](pid_t pid) {
            char buf[512];
            for (int waited = 0; waited < 60000 && report.find('\n') == std::string::npos; waited += 5) {
                pollfd p{reader, POLLIN, 0};
                if (poll(&p, 1, 5) > 0) {
                    ssize_t n = read(reader, buf, sizeof buf);
                    if (n > 0) report.append(buf, size_t(n));
                }
            }
            kill(pid, SIGKILL);
            killed = true;
        });
    close(reader);
    ASSERT_TRUE(killed);
    EXPECT_EQ(run.signal, SIGKILL) << run.describe();
    ASSERT_NE(report.find('\n'), std::string::npos) << "the run ended and said so\n" << run.describe();
    const nlohmann::json line = nlohmann::json::parse(report.substr(0, report.find('\n')));
    EXPECT_EQ(line.at("mode"), "survival");
    const float score = line.at("score").get<float>();
    EXPECT_GT(score, 0) << "the minions the standing sword knocked out";

    eng::Runtime after(storeAt(dir.string()));
    EXPECT_FLOAT_EQ(game::Store(after.prefs()).get(game::keys::HighScore), std::max(score, c.storedBefore));
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Stored, SurvivalBestScoreKill,
                         ::testing::Values(Case{"NoBestYet", 0}, Case{"ABetterBestStays", 1000}),
                         [](const auto& p) { return std::string(p.param.name); });
