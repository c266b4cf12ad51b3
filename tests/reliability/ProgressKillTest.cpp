// The player's progress survives the game being killed outright (SIGKILL: a crash, the
// phone closing the app) at any moment. A child process runs the game's runtime on a
// settings file and does what the game does with progress: coins won (the balance only
// grows), weapons and skins unlocked (only 1 is ever written) and survival best scores
// (only a higher score is stored), each an atomic change of the store through the game's
// key table, as the game makes them. It reports every write that returned; the parent kills it at a random
// moment (also during start-up, while the store opens a log left by the last kill), opens
// the store and checks that every reported write is there and that the coins never went
// down. 30 kills, 300 with DUEL_SOAK=1.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <set>
#include <thread>

#include "engine/Runtime.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StoreTestSupport.h"
#include "game/match/Store.h"

namespace {

using storetest::TempFolder;
namespace keys = game::keys;

enum class Write : int32_t { Coins, Weapon, Skin, Score };

struct Report {
    Write what;
    int32_t number;   // coins balance, or the item unlocked
    float score;
};

constexpr int kWeapons = 31;   // "WeaponLocked" 0 to 30
constexpr int kSkins = 27;     // "SkinLocked" 0 to 26
constexpr int kKillsPerPlayer = 20;

// The game's progress writes, until killed. Every value is read back from the store first,
// as the game does after a restart.
[[noreturn]] void playUntilKilled(const std::string& folder, unsigned seed, int reportFd) {
    eng::RuntimeOptions o;
    o.prefsPath = folder + "/settings.db";
    o.devicePrefsPath = folder + "/device-preferences.db";
    eng::Runtime rt(o);
    game::Store store(rt.prefs());
    std::mt19937 rng(seed);
    auto report = [&](Report r) {
        if (write(reportFd, &r, sizeof r) != sizeof r) _exit(3);
    };
    for (int i = 0; i < 1000000; ++i) {
        switch (std::uniform_int_distribution<int>(0, 5)(rng)) {
        case 0:
        case 1:
        case 2: {   // a one-player round won
            const int coins = store.add(keys::Coins, 100);
            report({Write::Coins, coins, 0});
            break;
        }
        case 3: {
            const int n = std::uniform_int_distribution<int>(0, kWeapons - 1)(rng);
            store.unlock(keys::WeaponLocked, n);
            report({Write::Weapon, n, 0});
            break;
        }
        case 4: {
            const int n = std::uniform_int_distribution<int>(0, kSkins - 1)(rng);
            store.unlock(keys::SkinLocked, n);
            report({Write::Skin, n, 0});
            break;
        }
        default: {   // a survival run ends
            const float score = float(std::uniform_int_distribution<int>(0, 4000)(rng)) * 0.25f;
            const float before = store.get(keys::HighScore);
            if (store.raise(keys::HighScore, score) > before) report({Write::Score, 0, score});
            break;
        }
        }
    }
    _exit(2);
}

// What the parent knows the store must hold: every write the child reported.
struct Progress {
    int coins = 0;
    float best = 0;
    std::set<int> weapons, skins;
    // The last write may have landed without its report: the coins may be one win ahead.
    void apply(const Report& r) {
        switch (r.what) {
        case Write::Coins: coins = r.number; break;
        case Write::Weapon: weapons.insert(r.number); break;
        case Write::Skin: skins.insert(r.number); break;
        case Write::Score: best = r.score; break;
        }
    }
};

TEST(ProgressUnderKills, EveryReturnedWriteSurvivesAndCoinsNeverGoDown) {
    const int kills = std::getenv("DUEL_SOAK") ? 300 : 30;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    long writesChecked = 0, killsDuringStartUp = 0;

    for (int player = 0; player * kKillsPerPlayer < kills; ++player) {
        // A new player every few kills keeps the unlock checks meaningful (all items unlock
        // after a while) and the file small.
        TempFolder folder;
        Progress known;
        int coinsSeen = 0;
        for (int k = 0; k < kKillsPerPlayer && player * kKillsPerPlayer + k < kills; ++k) {
            SCOPED_TRACE("player " + std::to_string(player) + ", kill " + std::to_string(k));
            int fds[2];
            ASSERT_EQ(pipe(fds), 0);
            const unsigned childSeed = unsigned(rng());
            pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                close(fds[0]);
                playUntilKilled(folder.path().string(), childSeed, fds[1]);
            }
            close(fds[1]);

            // Anywhere: before the first write (while the store opens and recovers), after a
            // number of writes, and at a random moment inside the next one.
            // One kill in five lands in the first milliseconds, while the runtime starts.
            const bool atStartUp = std::uniform_int_distribution<int>(0, 4)(rng) == 0;
            const int killAfter = atStartUp ? 0 : std::uniform_int_distribution<int>(1, 200)(rng);
            const int extraMicros = std::uniform_int_distribution<int>(0, atStartUp ? 3000 : 500)(rng);
            int received = 0;
            Report r{};
            while (received < killAfter && read(fds[0], &r, sizeof r) == sizeof r) {
                known.apply(r);
                ++received;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(extraMicros));
            kill(pid, SIGKILL);
            while (read(fds[0], &r, sizeof r) == sizeof r) {
                known.apply(r);
                ++received;
            }
            close(fds[0]);
            int status = 0;
            waitpid(pid, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own";
            if (received == 0) ++killsDuringStartUp;
            writesChecked += received;

            storetest::LogRecorder log;
            auto prefs = eng::Prefs::open(folder.file("settings.db"), "settings");
            game::Store store(*prefs);
            ASSERT_TRUE(prefs->healthy()) << log.all();
            ASSERT_EQ(prefs->backupPath(), "") << "a kill must never damage the file";
            EXPECT_TRUE(log.lines.empty()) << log.all();

            const int coins = store.get(keys::Coins);
            EXPECT_TRUE(coins == known.coins || coins == known.coins + 100)
                << coins << " coins, last reported " << known.coins;
            EXPECT_GE(coins, coinsSeen) << "the coins went down";
            coinsSeen = coins;
            known.coins = coins;   // the next child starts from what the store holds
            for (int n : known.weapons) EXPECT_EQ(store.getNumbered(keys::WeaponLocked, n), 1) << "weapon " << n;
            for (int n : known.skins) EXPECT_EQ(store.getNumbered(keys::SkinLocked, n), 1) << "skin " << n;
            EXPECT_GE(store.get(keys::HighScore), known.best);
            known.best = store.get(keys::HighScore);
            if (::testing::Test::HasFailure()) return;
        }
    }
    EXPECT_GT(writesChecked, 0);
    std::printf("%d kills (%ld during start-up), %ld returned writes checked, none lost\n", kills,
                killsDuringStartUp, writesChecked);
}

} // namespace
