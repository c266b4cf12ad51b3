// Two copies of the game on one settings folder (a second window, a test run beside the
// player's game) make progress at the same moment. Each child process runs the game's runtime
// on the same folder and, as fast as it can, wins rounds, unlocks weapons, buys skins and
// ends survival runs through the game's typed store (the calls the game makes). At the end
// the balance is the exact sum of what both earned less what both paid, every item was
// unlocked or bought exactly once between the two (never charged twice), the best score is
// the best of both, and each copy, without reopening anything, reads the other's progress.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "engine/Runtime.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StoreTestSupport.h"
#include "game/match/Store.h"

namespace {

using storetest::TempFolder;
namespace keys = game::keys;

constexpr int kStartCoins = 1000;   // the first run's balance
constexpr int kWinCoins = 100;
constexpr int kRounds = 400;        // per copy
constexpr int kSkinPrice = 50;
constexpr int kWeapons = 31;
constexpr int kSkins = 27;
constexpr int kFinalCoins = kStartCoins + 2 * kRounds * kWinCoins - kSkins * kSkinPrice;
constexpr float kBestScore = 399 * 0.25f + 0.125f;   // copy 1's best

struct Child {
    pid_t pid = -1;
    int resultFd = -1;
};

// Says it is ready, plays kRounds rounds once the parent says go, then waits until its own
// reads show what both copies did. Returns "<items this copy unlocked> <skins it bought>" or
// "!problem".
std::string play(const std::string& folder, int readyFd, int goFd, int copy) {
    eng::RuntimeOptions o;
    o.prefsPath = folder + "/settings.db";
    o.devicePrefsPath = folder + "/device-preferences.db";
    eng::Runtime rt(o);
    game::Store store(rt.prefs());
    char go = 'r';
    if (write(readyFd, &go, 1) != 1 || read(goFd, &go, 1) != 1) return "!no start signal";
    int unlocked = 0, bought = 0;
    for (int i = 0; i < kRounds; ++i) {
        store.add(keys::Coins, kWinCoins);
        unlocked += store.unlock(keys::WeaponLocked, (i + copy * 7) % kWeapons);
        if (i % 10 == 0) bought += store.buy(keys::SkinLocked, (i / 10 + copy * 3) % kSkins, kSkinPrice);
        // A survival run's score, higher or lower than the best so far.
        store.raise(keys::HighScore, float((i * 37) % kRounds) * 0.25f + float(copy) * 0.125f);
    }
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    auto done = [&] { return store.get(keys::Coins) == kFinalCoins && store.get(keys::HighScore) == kBestScore; };
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        rt.frame(0.02f);
    }
    if (!done())
        return "!copy " + std::to_string(copy) + " reads " + std::to_string(store.get(keys::Coins)) +
               " coins and a best score of " + std::to_string(store.get(keys::HighScore)) + ", expected " +
               std::to_string(kFinalCoins) + " and " + std::to_string(kBestScore);
    return std::to_string(unlocked) + " " + std::to_string(bought);
}

TEST(TwoGamesOneFolder, ProgressMadeByBothCopiesAtOnceAddsUpExactly) {
    TempFolder folder;
    const std::string settings = folder.file("settings.db");
    {
        auto prefs = eng::Prefs::open(settings, "settings");
        game::Store(*prefs).set(keys::Coins, kStartCoins);
    }
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    Child children[2];
    for (int copy = 0; copy < 2; ++copy) {
        int result[2];
        ASSERT_EQ(pipe(result), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(ready[0]);
            close(go[1]);
            close(result[0]);
            const std::string outcome = play(folder.path().string(), ready[1], go[0], copy);
            if (write(result[1], outcome.data(), outcome.size()) < 0) _exit(3);
            _exit(0);
        }
        close(result[1]);
        children[copy] = {pid, result[0]};
    }
    close(ready[1]);
    close(go[0]);
    char r[2];
    ASSERT_EQ(read(ready[0], r, 1) + read(ready[0], r + 1, 1), 2);
    close(ready[0]);
    ASSERT_EQ(write(go[1], "gg", 2), 2);   // both start together, their runtimes up
    close(go[1]);

    int unlocked = 0, bought = 0;
    for (Child& c : children) {
        std::string result;
        char buf[512];
        ssize_t n;
        while ((n = read(c.resultFd, buf, sizeof buf)) > 0) result.append(buf, size_t(n));
        close(c.resultFd);
        int status = 0;
        waitpid(c.pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a copy of the game died";
        int u = 0, b = 0;
        if (std::sscanf(result.c_str(), "%d %d", &u, &b) == 2) {
            unlocked += u;
            bought += b;
        } else {
            ADD_FAILURE() << result;
        }
    }
    EXPECT_EQ(unlocked, kWeapons) << "each weapon is unlocked by exactly one of the copies";
    EXPECT_EQ(bought, kSkins) << "each skin is bought (and paid) by exactly one of the copies";

    auto prefs = eng::Prefs::open(settings, "settings");
    game::Store store(*prefs);
    EXPECT_EQ(store.get(keys::Coins), kFinalCoins) << "coins were lost or charged twice between the two copies";
    EXPECT_EQ(store.get(keys::HighScore), kBestScore);
    for (int n = 0; n < kWeapons; ++n) EXPECT_TRUE(store.isUnlocked(keys::WeaponLocked, n)) << "weapon " << n;
    for (int n = 0; n < kSkins; ++n) EXPECT_TRUE(store.isUnlocked(keys::SkinLocked, n)) << "skin " << n;
    std::printf("two copies played %d rounds each at once: %d coins (%d won, %d paid), none lost\n", kRounds,
                store.get(keys::Coins), 2 * kRounds * kWinCoins, kSkins * kSkinPrice);
}

} // namespace
