// The menu's money survives the game being killed outright (SIGKILL) at any moment: the first
// run's grants and the purchases with coins leave the coins and the unlocks consistent.
//
// First run: a child makes the first run's grants on one fresh store after another, as the
// menu does at its creation, until it is killed. Every store it touched either holds the
// done-flag with all of the grants (1,000 coins, weapon 0, skin 0, wings 0, story level 1)
// or no flag at all (the next start grants them): never the flag without the coins.
//
// Purchases: a child plays the real menu, headless: on a store with its first-run grants, it
// wins the coins an item costs (a round's coins, with a ledger of every coin won in the same
// change) and buys the item in the panel, item after item, until it is killed. The store
// then holds exactly the first run's coins plus what was won, less the price of every item
// unlocked: a coin never goes without its item, nor an item without its coins.
//
// 30 kills each, 300 with DUEL_SOAK=1.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "KillChild.h"
#include "content/Scenes.h"
#include "content/menu/Prices.h"
#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StoreTestSupport.h"
#include "game/GameStatics.h"
#include "game/match/Store.h"
#include "game/menus/SelectItemsScript.h"

namespace {

using killtest::killChild;
using killtest::report;

using game::SelectItemsScript;
using storetest::TempFolder;
namespace keys = game::keys;
namespace prices = content::menu;

constexpr const char* kLedger = "TestCoinsWon";   // the test's own key: every coin won

int kills() { return std::getenv("DUEL_SOAK") ? 300 : 30; }

std::string storeFile(const std::string& folder, int i) { return folder + "/first-" + std::to_string(i) + ".db"; }

[[noreturn]] void grantUntilKilled(const std::string& folder, int fd) {
    for (int i = 0; i < 100000; ++i) {
        auto prefs = eng::Prefs::open(storeFile(folder, i), "settings");
        report(fd, i);   // this store is being granted
        SelectItemsScript::grantFirstRun(*prefs);
    }
    _exit(2);
}

TEST(MenuUnderKills, TheFirstRunsGrantsAreAllThereWithTheirFlagOrNotAtAll) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    int flagged = 0, unflagged = 0;
    for (int k = 0; k < kills(); ++k) {
        TempFolder folder;
        const std::string path = folder.path().string();
        const std::vector<int32_t> granted =
            killChild([&](int fd) { grantUntilKilled(path, fd); }, std::uniform_int_distribution<int>(1, 40)(rng),
                      std::uniform_int_distribution<int>(0, 400)(rng));
        ASSERT_FALSE(granted.empty());
        for (int32_t i : granted) {
            SCOPED_TRACE("kill " + std::to_string(k) + ", store " + std::to_string(i));
            auto prefs = eng::Prefs::open(storeFile(path, i), "settings");
            game::Store store(*prefs);
            if (store.get(keys::FirstNew) == 1) {
                ++flagged;
                EXPECT_EQ(store.get(keys::Coins), prices::kFirstRunCoins) << "the flag without the coins";
                EXPECT_TRUE(store.isUnlocked(keys::WeaponLocked, 0));
                EXPECT_TRUE(store.isUnlocked(keys::SkinLocked, 0));
                EXPECT_TRUE(store.isUnlocked(keys::WingsLocked, 0));
                EXPECT_TRUE(store.isUnlocked(keys::StorMode, 1));
            } else {
                ++unflagged;
                EXPECT_FALSE(prefs->hasKey(keys::Coins.name)) << "coins without the flag: granted twice later";
            }
            if (::testing::Test::HasFailure()) return;
        }
    }
    EXPECT_GT(flagged, 0);
    std::printf("%d kills: %d stores granted whole, %d not granted yet\n", kills(), flagged, unflagged);
}

// The item number `i` of the shop's order (weapons, then skins, then wings) and its tab.
struct Item {
    int tab, number, price;
};
std::vector<Item> lockedItems() {
    std::vector<Item> items;
    const std::vector<int>* tables[] = {&prices::weaponPrices(), &prices::skinPrices(), &prices::wingsPrices()};
    for (int tab = 0; tab < 3; ++tab)
        for (size_t n = 0; n < tables[tab]->size(); ++n)
            if ((*tables[tab])[n] > 0) items.push_back({tab, int(n), (*tables[tab])[n]});
    return items;
}

[[noreturn]] void buyUntilKilled(const std::string& folder, unsigned seed, int fd) {
    game::resetStatics();
    eng::RuntimeOptions o;
    o.headless = true;
    o.prefsPath = folder + "/settings.db";
    o.devicePrefsPath = folder + "/device-preferences.db";
    eng::Runtime rt(o);
    content::registerScenes(rt);
    rt.loadScene(content::kMenuScene);
    rt.frame(0.02f);
    SelectItemsScript& menu = *SelectItemsScript::instance;
    game::Store store(rt.prefs());
    std::vector<Item> items = lockedItems();
    std::shuffle(items.begin(), items.end(), std::mt19937(seed));
    menu.selectionPlayerpanel(0);
    for (const Item& item : items) {
        if (menu.unlocked(item.tab, item.number)) continue;
        // A round won: the coins and the ledger in one change.
        rt.prefs().decide([price = item.price](eng::PrefsTransaction& t) {
            t.setInt(keys::Coins.name, t.getInt(keys::Coins.name) + price);
            t.setInt(kLedger, t.getInt(kLedger) + price);
            return true;
        });
        if (item.tab == 0) menu.WeaponSelection(item.number);
        else if (item.tab == 1) menu.skinSelection(item.number);
        else menu.wingSelection(item.number);
        menu.buyItems();
        report(fd, item.tab * 100 + item.number);
        rt.frame(0.02f);
    }
    for (;;) pause();   // everything bought: waits for the kill
}

TEST(MenuUnderKills, CoinsAndUnlocksOfPurchasesAlwaysAgree) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    const std::vector<Item> items = lockedItems();
    long bought = 0;
    for (int k = 0; k < kills(); ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        TempFolder folder;
        const std::string path = folder.path().string();
        const unsigned childSeed = unsigned(rng());
        const std::vector<int32_t> reported =
            killChild([&](int fd) { buyUntilKilled(path, childSeed, fd); },
                      std::uniform_int_distribution<int>(0, int(items.size()) - 1)(rng),
                      std::uniform_int_distribution<int>(0, 1500)(rng));
        auto prefs = eng::Prefs::open(path + "/settings.db", "settings");
        game::Store store(*prefs);
        ASSERT_EQ(prefs->backupPath(), "") << "a kill must never damage the file";
        if (store.get(keys::FirstNew) != 1) continue;   // killed before the menu came up
        int spent = 0, unlocked = 0;
        for (const Item& item : items) {
            const keys::Family& f = item.tab == 0 ? keys::WeaponLocked : item.tab == 1 ? keys::SkinLocked : keys::WingsLocked;
            if (store.isUnlocked(f, item.number)) {
                spent += item.price;
                ++unlocked;
            }
        }
        EXPECT_GE(unlocked, int(reported.size())) << "every reported purchase is stored";
        EXPECT_EQ(store.get(keys::Coins), prices::kFirstRunCoins + prefs->getInt(kLedger) - spent)
            << unlocked << " items unlocked";
        bought += unlocked;
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GT(bought, 0);
    std::printf("%d kills, %ld purchases checked\n", kills(), bought);
}

} // namespace
