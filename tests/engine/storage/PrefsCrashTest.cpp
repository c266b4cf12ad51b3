// A game killed outright (SIGKILL) in the middle of writing its settings loses no write
// that had returned. A child process writes in a loop and reports each finished write
// through a pipe; the parent kills it at a random moment, reopens the store and checks every
// reported write. DUEL_SOAK=1 runs ten times as many rounds.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "StoreTestSupport.h"
#include "engine/storage/Prefs.h"

namespace {

using eng::Prefs;
using storetest::TempFolder;

// One finished write group of the child: the loop index.
[[noreturn]] void writeUntilKilled(const std::string& path, int round, int reportFd) {
    auto prefs = Prefs::open(path, "settings");
    for (int32_t i = 0; i < 1000000; ++i) {
        prefs->setInt("r" + std::to_string(round) + "-" + std::to_string(i), i);
        prefs->setInt("Coins", i);
        prefs->setFloat("HighScore", float(i) + 0.5f);
        prefs->setString("timeSpan", std::to_string(i));
        if (write(reportFd, &i, sizeof i) != sizeof i) _exit(3);
    }
    _exit(2);
}

TEST(PrefsCrash, AKilledGameLosesNoWriteThatReturned) {
    const int rounds = std::getenv("DUEL_SOAK") ? 300 : 30;
    const unsigned seed = std::random_device{}();
    std::mt19937 rng(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    TempFolder folder;
    const std::string path = folder.file("settings.db");
    long totalReported = 0;
    std::vector<std::pair<int, int32_t>> lastOf;   // (round, its last reported write) since the last wipe

    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            writeUntilKilled(path, round, fds[1]);
        }
        close(fds[1]);

        // Kill after a random number of reports plus a random extra moment, so the kill
        // lands anywhere in a write: before, inside or after a commit.
        const int killAfter = std::uniform_int_distribution<int>(0, 300)(rng);
        const int extraMicros = std::uniform_int_distribution<int>(0, 400)(rng);
        int32_t last = -1;
        int32_t value = 0;
        while (last + 1 < killAfter && read(fds[0], &value, sizeof value) == sizeof value) last = value;
        std::this_thread::sleep_for(std::chrono::microseconds(extraMicros));
        kill(pid, SIGKILL);
        while (read(fds[0], &value, sizeof value) == sizeof value) last = value;   // reports already sent
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own";
        totalReported += last + 1;

        auto prefs = Prefs::open(path, "settings");
        ASSERT_TRUE(prefs->healthy());
        ASSERT_EQ(prefs->backupPath(), "") << "a killed write must not damage the file";
        const std::string prefix = "r" + std::to_string(round) + "-";
        for (int32_t i = 0; i <= last; ++i) ASSERT_EQ(prefs->getInt(prefix + std::to_string(i), -1), i);
        if (last >= 0) {
            // The group after the last report may have been cut anywhere: each key holds the
            // reported value or the next one.
            const int coins = prefs->getInt("Coins");
            EXPECT_TRUE(coins == last || coins == last + 1) << coins << " after report " << last;
            const float score = prefs->getFloat("HighScore");
            EXPECT_TRUE(score == float(last) + 0.5f || score == float(last) + 1.5f) << score;
            const std::string span = prefs->getString("timeSpan");
            EXPECT_TRUE(span == std::to_string(last) || span == std::to_string(last + 1)) << span;
        }
        // Earlier rounds are still there too (each round begins on the store the last one left).
        for (const auto& [r, lastWrite] : lastOf) {
            if (lastWrite < 0) continue;
            ASSERT_EQ(prefs->getInt("r" + std::to_string(r) + "-" + std::to_string(lastWrite), -1), lastWrite)
                << "round " << r;
        }
        lastOf.emplace_back(round, last);
        // Keeps the file small so that a soak run does not slow down round after round.
        if (lastOf.size() == 25) {
            prefs->deleteAll();
            lastOf.clear();
        }
    }
    EXPECT_GT(totalReported, 0);
}

} // namespace
