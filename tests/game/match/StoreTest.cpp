// The game's typed store on the key table: a balance never wraps and never goes below zero,
// damaged values read as their key's default, and unlocks and purchases pay or unlock once.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/match/Store.h"

namespace {

namespace keys = game::keys;
constexpr int kMaxInt = std::numeric_limits<int>::max();

class StoreTest : public ::testing::Test {
protected:
    std::unique_ptr<eng::Prefs> prefs = eng::Prefs::open("", "settings");
    game::Store store{*prefs};
};

TEST_F(StoreTest, TheBalanceNeverWrapsAndNeverGoesBelowZero) {
    store.set(keys::Coins, kMaxInt - 50);
    EXPECT_EQ(store.add(keys::Coins, 100), kMaxInt) << "a win at the top keeps the top";
    EXPECT_EQ(store.get(keys::Coins), kMaxInt);
    store.set(keys::Coins, 30);
    EXPECT_EQ(store.add(keys::Coins, -100), 0);
    EXPECT_EQ(store.add(keys::Levels, 1), 1);
}

// What a damaged file, another program or a hand edit may have left in a ranged key.
TEST_F(StoreTest, DamagedValuesReadAsTheKeysDefault) {
    struct Case {
        const char* name;
        std::function<void()> damage;
        std::function<bool()> readsDefault;
    };
    const Case cases[] = {
        {"a negative balance", [&] { prefs->setInt("Coins", -2147483548); }, [&] { return store.get(keys::Coins) == 0; }},
        {"a negative best score", [&] { prefs->setFloat("HighScore", -3.0f); },
         [&] { return store.get(keys::HighScore) == 0.0f; }},
        {"a best score that is not a number", [&] { prefs->setFloat("HighScore", std::nanf("")); },
         [&] { return store.get(keys::HighScore) == 0.0f; }},
        {"a daily box past the last", [&] { prefs->setInt("SetReward", 9); },
         [&] { return store.get(keys::SetReward) == 0; }},
        {"a lock key of 7", [&] { prefs->setInt("SkinLocked4", 7); },
         [&] { return !store.isUnlocked(keys::SkinLocked, 4) && store.getNumbered(keys::SkinLocked, 4) == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.damage();
        EXPECT_TRUE(c.readsDefault());
    }
    // Play goes on from the default: the first win after a damaged balance pays 100.
    EXPECT_EQ(store.add(keys::Coins, 100), 100);
    EXPECT_EQ(store.raise(keys::HighScore, 4.5f), 4.5f);
    // Flags carry no range: their readers decide what an unknown value means.
    prefs->setInt("Volume", 2);
    EXPECT_EQ(store.get(keys::Volume), 2);
    EXPECT_EQ(store.get(keys::Skin), 1) << "a fresh install's accessory mask";
}

TEST_F(StoreTest, BestScoresOnlyRise) {
    EXPECT_EQ(store.raise(keys::HighScore, 12.5f), 12.5f);
    EXPECT_EQ(store.raise(keys::HighScore, 7.0f), 12.5f);
    EXPECT_EQ(store.get(keys::HighScore), 12.5f);
}

TEST_F(StoreTest, AnItemIsUnlockedOnceAndNeverChargedTwice) {
    EXPECT_TRUE(store.unlock(keys::WeaponLocked, 3));
    EXPECT_FALSE(store.unlock(keys::WeaponLocked, 3)) << "a reward tied to it is given once";
    EXPECT_TRUE(store.isUnlocked(keys::WeaponLocked, 3));

    store.set(keys::Coins, 700);
    EXPECT_FALSE(store.buy(keys::WeaponLocked, 3, 500)) << "owned already";
    EXPECT_EQ(store.get(keys::Coins), 700);
    EXPECT_TRUE(store.buy(keys::SkinLocked, 8, 500));
    EXPECT_EQ(store.get(keys::Coins), 200);
    EXPECT_TRUE(store.isUnlocked(keys::SkinLocked, 8));
    EXPECT_FALSE(store.buy(keys::SkinLocked, 9, 500)) << "a balance short of the price buys nothing";
    EXPECT_FALSE(store.isUnlocked(keys::SkinLocked, 9));
    EXPECT_EQ(store.get(keys::Coins), 200);
}

} // namespace
