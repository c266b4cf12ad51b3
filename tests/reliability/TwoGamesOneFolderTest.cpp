// Two copies of the game on one settings folder (a second window, a test run beside the
// player's game) make progress at the same moment. Each child process runs the game's runtime
// on the same folder and, as fast as it can, wins rounds, unlocks weapons, buys skins and
// ends survival runs through the game's typed store (the calls the game makes). At the end
// the balance is the exact sum of what both earned less what both paid, every item was
// unlocked or bought exactly once between the two (never charged twice), the best score is
// the best of both, and each copy, without reopening anything, reads the other's progress.

#include <unistd.h>

#include <bit>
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
constexpr float kBestScore = 399 * 0.25f + 0.125f;   // copy 1's best

struct Child {
    pid_t pid = -1;
    int resultFd = -1;
};

// What one copy says it did: the items whose unlock or purchase it was told succeeded (a
// purchase or unlock refused while the other copy held the file is simply not done), and the
// balance it reads at the end without reopening anything.
struct Outcome {
    uint64_t weapons = 0, skins = 0;   // bit n: this copy unlocked weapon n / bought skin n
    int coinsRead = -1;
};

// Says it is ready, plays kRounds rounds once the parent says go, says it is done and waits
// until its own reads show that both copies are done. Returns "<weapons> <skins> <coins>" or
// "!problem".
std::string play(const std::string& folder, int readyFd, int goFd, int copy) {
    eng::RuntimeOptions o;
    o.prefsPath = folder + "/settings.db";
    o.devicePrefsPath = folder + "/device-preferences.db";
    eng::Runtime rt(o);
    game::Store store(rt.prefs());
    char go = 'r';
    if (write(readyFd, &go, 1) != 1 || read(goFd, &go, 1) != 1) return "!no start signal";
    Outcome out;
    for (int i = 0; i < kRounds; ++i) {
        store.add(keys::Coins, kWinCoins);
        const int weapon = (i + copy * 7) % kWeapons;
        if (store.unlock(keys::WeaponLocked, weapon)) out.weapons |= uint64_t(1) << weapon;
        const int skin = (i / 10 + copy * 3) % kSkins;
        if (i % 10 == 0 && store.buy(keys::SkinLocked, skin, kSkinPrice)) out.skins |= uint64_t(1) << skin;
        // A survival run's score, higher or lower than the best so far.
        store.raise(keys::HighScore, float((i * 37) % kRounds) * 0.25f + float(copy) * 0.125f);
    }
    rt.prefs().setInt("TwoGamesDone" + std::to_string(copy), 1);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    auto done = [&] {
        return rt.prefs().hasKey("TwoGamesDone0") && rt.prefs().hasKey("TwoGamesDone1") &&
               store.get(keys::HighScore) == kBestScore;
    };
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        rt.frame(0.02f);
    }
    if (!done())
        return "!copy " + std::to_string(copy) + " never read that both copies were done (best score read " +
               std::to_string(store.get(keys::HighScore)) + ", expected " + std::to_string(kBestScore) + ")";
    return std::to_string(out.weapons) + " " + std::to_string(out.skins) + " " + std::to_string(store.get(keys::Coins));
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

    Outcome outcomes[2];
    for (int copy = 0; copy < 2; ++copy) {
        Child& c = children[copy];
        std::string result;
        char buf[512];
        ssize_t n;
        while ((n = read(c.resultFd, buf, sizeof buf)) > 0) result.append(buf, size_t(n));
        close(c.resultFd);
        int status = 0;
        waitpid(c.pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a copy of the game died";
        unsigned long long w = 0, sk = 0;
        int coins = -1;
        if (std::sscanf(result.c_str(), "%llu %llu %d", &w, &sk, &coins) == 3) {
            outcomes[copy] = {w, sk, coins};
        } else {
            ADD_FAILURE() << result;
        }
    }
    EXPECT_EQ(outcomes[0].weapons & outcomes[1].weapons, 0u) << "a weapon was unlocked by both copies";
    EXPECT_EQ(outcomes[0].skins & outcomes[1].skins, 0u) << "a skin was bought (and paid) by both copies";

    auto prefs = eng::Prefs::open(settings, "settings");
    game::Store store(*prefs);
    const uint64_t unlocked = outcomes[0].weapons | outcomes[1].weapons;
    const uint64_t bought = outcomes[0].skins | outcomes[1].skins;
    for (int n = 0; n < kWeapons; ++n)
        EXPECT_EQ(store.isUnlocked(keys::WeaponLocked, n), ((unlocked >> n) & 1) != 0)
            << "weapon " << n << " is stored as unlocked exactly when a copy was told it unlocked it";
    int paid = 0;
    for (int n = 0; n < kSkins; ++n) {
        const bool b = ((bought >> n) & 1) != 0;
        EXPECT_EQ(store.isUnlocked(keys::SkinLocked, n), b) << "skin " << n;
        paid += b ? kSkinPrice : 0;
    }
    // Nearly every item is unlocked in 400 rounds; the odd refusal while the other copy held the
    // file is retried by the copy's later rounds.
    EXPECT_GE(std::popcount(unlocked), kWeapons - 2);
    const int expected = kStartCoins + 2 * kRounds * kWinCoins - paid;
    EXPECT_EQ(store.get(keys::Coins), expected) << "coins were lost or charged twice between the two copies";
    for (const Outcome& o : outcomes)
        EXPECT_EQ(o.coinsRead, expected) << "a copy reads the other's progress without reopening the store";
    EXPECT_EQ(store.get(keys::HighScore), kBestScore);
    std::printf("two copies played %d rounds each at once: %d coins (%d won, %d paid), none lost\n", kRounds,
                store.get(keys::Coins), 2 * kRounds * kWinCoins, paid);
}

} // namespace
