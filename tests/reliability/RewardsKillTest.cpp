// The rewards survive the game being killed outright (SIGKILL) at any moment. A child plays
// the real menu, headless, on the device clock (a day further for every daily box and every
// wheel spin), round after round: a purchase with coins won for it (a ledger of every coin
// won, in the same change), the daily box due, a free spin of the prize wheel (onto its
// 100-coin slot; a ledger of every spin pressed, before the press), and a video's reward for
// a locked item, until it is killed. The store then says:
//   - the daily boxes opened are the first n, "SetReward" is n, each one's item is open;
//   - the coins are exactly the first run's, plus what was won, plus the daily boxes' coins
//     and 100 per wheel spin granted, less the price of every item bought: a coin never goes
//     without its item, and nothing is paid twice;
//   - every wheel spin pressed is granted, or waits for the next start ("WheelPrize"), but for
//     at most the one pressed when the kill came; none is granted twice.
//
// 30 kills, 200 with DUEL_SOAK=1.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "KillChild.h"
#include "content/Scenes.h"
#include "content/menu/Prices.h"
#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StoreTestSupport.h"
#include "game/GameStatics.h"
#include "game/match/Store.h"
#include "game/menus/GivingDailyRewards.h"
#include "game/menus/MiniGame_Controller.h"
#include "game/menus/RewardedVideoAdCaller.h"
#include "game/menus/SelectItemsScript.h"

namespace {

using killtest::killChild;
using killtest::report;

using game::SelectItemsScript;
using storetest::TempFolder;
namespace keys = game::keys;
namespace prices = content::menu;

constexpr const char* kLedger = "TestCoinsWon";      // every coin won for a purchase
constexpr const char* kSpins = "TestSpinsPressed";   // every wheel spin pressed
constexpr int64_t kStart = 1'766'570'400;
constexpr int kWheelCoins = 100;                     // the slot the child's spins land on

int kills() { return std::getenv("DUEL_SOAK") ? 200 : 30; }

struct Item {
    int tab, number, price;
    const keys::Family& family() const {
        return tab == 0 ? keys::WeaponLocked : tab == 1 ? keys::SkinLocked : keys::WingsLocked;
    }
};

// The items the rewards give (the daily boxes, the claim panel, the wheel) are neither bought
// nor watched for here, so an unlock says by itself where it came from.
bool givenByRewards(int tab, int n) {
    static const std::set<std::pair<int, int>> kGiven = {{0, 22}, {0, 30}, {1, 17}, {1, 20}, {1, 21},
                                                         {1, 24}, {1, 26}, {2, 1},  {2, 2}};
    return kGiven.count({tab, n}) > 0;
}

// Odd-numbered items are bought, even ones watched for.
std::vector<Item> items(bool bought) {
    std::vector<Item> out;
    const std::vector<int>* tables[] = {&prices::weaponPrices(), &prices::skinPrices(), &prices::wingsPrices()};
    for (int tab = 0; tab < 3; ++tab)
        for (size_t n = 0; n < tables[tab]->size(); ++n)
            if ((*tables[tab])[n] > 0 && !givenByRewards(tab, int(n)) && (n % 2 == 1) == bought)
                out.push_back({tab, int(n), (*tables[tab])[n]});
    return out;
}

void choose(SelectItemsScript& menu, const Item& item) {
    if (item.tab == 0) menu.WeaponSelection(item.number);
    else if (item.tab == 1) menu.skinSelection(item.number);
    else menu.wingSelection(item.number);
}

[[noreturn]] void playUntilKilled(const std::string& folder, unsigned seed, int fd) {
    game::resetStatics();
    eng::RuntimeOptions o;
    o.headless = true;
    o.prefsPath = folder + "/settings.db";
    o.devicePrefsPath = folder + "/device-preferences.db";
    eng::Runtime rt(o);
    int64_t now = kStart;
    rt.device().setNowOverride(now);
    content::registerScenes(rt);
    rt.loadScene(content::kMenuScene);
    rt.frame(0.02f);
    SelectItemsScript& menu = *SelectItemsScript::instance;
    game::Store store(rt.prefs());
    std::mt19937 rng(seed);
    std::vector<Item> toBuy = items(true), toWatch = items(false);
    std::shuffle(toBuy.begin(), toBuy.end(), rng);
    std::shuffle(toWatch.begin(), toWatch.end(), rng);
    auto& daily = *menu.dailyRewardsPanel->getComponent<game::GivingDailyRewards>();
    auto& wheel = *menu.prizeWheelPanel->getComponent<game::MiniGame_Controller>();
    auto& video = *menu.watchVideoBtn->getComponent<game::RewardedVideoAdCaller>();
    int slot80 = 0;
    for (size_t i = 0; i < wheel._Game->slots().size(); ++i)
        if (wheel._Game->slots()[i].value == 80) slot80 = int(i);
    for (int round = 0; round < 100000; ++round) {
        switch (round % 4) {
        case 0:   // a purchase, with the coins of a round won for it
            if (size_t(round / 4) < toBuy.size()) {
                const Item& item = toBuy[size_t(round / 4)];
                rt.prefs().decide([price = item.price](eng::PrefsTransaction& t) {
                    t.setInt(keys::Coins.name, t.getInt(keys::Coins.name) + price);
                    t.setInt(kLedger, t.getInt(kLedger) + price);
                    return true;
                });
                menu.selectionPlayerpanel(0);
                choose(menu, item);
                menu.buyItems();
                menu.backBtn();
            }
            break;
        case 1:   // the next day's box
            now += 25 * 3600;
            rt.device().setNowOverride(now);
            menu.openDailyRewards();
            rt.frame(0.02f);
            daily.claim(store.get(keys::SetReward));
            menu.closeRewardPanels();
            break;
        case 2: {   // the next day's free spin, played out
            now += 25 * 3600;
            rt.device().setNowOverride(now);
            menu.openPrizeWheel();
            rt.frame(0.02f);
            wheel.ResetGame();
            if (wheel.mNumFreeRounds == 0) break;
            rt.prefs().decide([](eng::PrefsTransaction& t) {
                t.setInt(kSpins, t.getInt(kSpins) + 1);
                return true;
            });
            wheel._Game->forceNextSlot(slot80);
            wheel.pressSpin();
            for (int f = 0; f < 40 && wheel._Game->state() != services::WheelState::Ready; ++f) rt.frame(0.25f);
            menu.closeRewardPanels();
            break;
        }
        case 3:   // a video watched for a locked item
            if (size_t(round / 4) < toWatch.size()) {
                menu.selectionPlayerpanel(0);
                choose(menu, toWatch[size_t(round / 4)]);
                video.VideoWatches();
                menu.backBtn();
            }
            break;
        }
        report(fd, round);
        rt.frame(0.02f);
    }
    _exit(2);
}

TEST(RewardsUnderKills, CoinsUnlocksBoxesAndSpinsAlwaysAgree) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    const std::vector<Item> bought = items(true), watched = items(false);
    long boxes = 0, spins = 0, videos = 0, purchases = 0;
    for (int k = 0; k < kills(); ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        TempFolder folder;
        const std::string path = folder.path().string();
        const unsigned childSeed = unsigned(rng());
        killChild([&](int fd) { playUntilKilled(path, childSeed, fd); }, std::uniform_int_distribution<int>(0, 40)(rng),
                  std::uniform_int_distribution<int>(0, 3000)(rng));
        auto prefs = eng::Prefs::open(path + "/settings.db", "settings");
        game::Store store(*prefs);
        ASSERT_EQ(prefs->backupPath(), "") << "a kill must never damage the file";
        if (store.get(keys::FirstNew) != 1) continue;   // killed before the menu came up

        // The daily boxes: the first n, each with its grant.
        int opened = 0, dailyCoins = 0;
        while (opened < 7 && store.isUnlocked(keys::ClaimReward, opened)) {
            const game::RewardGrant g = game::GivingDailyRewards::grantOf(opened);
            if (g.kind == game::RewardGrant::Coins) dailyCoins += g.amount;
            if (g.kind == game::RewardGrant::Skin) { EXPECT_TRUE(store.isUnlocked(keys::SkinLocked, g.amount)); }
            if (g.kind == game::RewardGrant::Wings) { EXPECT_TRUE(store.isUnlocked(keys::WingsLocked, g.amount)); }
            if (g.kind == game::RewardGrant::Weapon) { EXPECT_TRUE(store.isUnlocked(keys::WeaponLocked, g.amount)); }
            ++opened;
        }
        for (int d = opened; d < 7; ++d) EXPECT_FALSE(store.isUnlocked(keys::ClaimReward, d)) << "box " << d << " out of turn";
        EXPECT_EQ(store.get(keys::SetReward), opened);

        int spent = 0;
        for (const Item& item : bought)
            if (store.isUnlocked(item.family(), item.number)) {
                spent += item.price;
                ++purchases;
            }
        for (const Item& item : watched) videos += store.isUnlocked(item.family(), item.number) ? 1 : 0;

        // The wheel: what is left of the coins is its grants, 100 a spin.
        const int wheelCoins =
            store.get(keys::Coins) - (prices::kFirstRunCoins + prefs->getInt(kLedger) + dailyCoins - spent);
        ASSERT_GE(wheelCoins, 0) << "coins went down without a purchase";
        ASSERT_EQ(wheelCoins % kWheelCoins, 0);
        const int granted = wheelCoins / kWheelCoins, pending = prefs->hasKey(keys::WheelPrize.name) ? 1 : 0;
        const int pressed = prefs->getInt(kSpins);
        EXPECT_LE(granted + pending, pressed) << "a spin paid twice";
        EXPECT_GE(granted + pending, pressed - 1) << "a spin lost";
        boxes += opened;
        spins += granted;
        if (::testing::Test::HasFailure()) return;
    }
    std::printf("%d kills: %ld daily boxes, %ld wheel spins, %ld purchases, %ld video unlocks checked\n", kills(),
                boxes, spins, purchases, videos);
}

} // namespace
