// The rewards played as a player plays them, through the program's own run loop (headless,
// in this process) on the device clock of --now: the daily boxes a day apart (a box claimed
// at T, a second tap changing nothing, the next box not before T + 24 h), the prize wheel's
// free spin (a slot of 100 coins; none at T + 23 h, one after T + 24 h), and what
// --device-memory opens on a small device.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Options.h"
#include "engine/core/Scene.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StoreTestSupport.h"
#include "game/GameStatics.h"
#include "game/match/StoredKeys.h"
#include "game/menus/DailyRewardsInterface.h"
#include "game/menus/GivingDailyRewards.h"
#include "game/menus/MiniGame_Controller.h"
#include "game/menus/SelectItemsScript.h"

namespace {

using game::SelectItemsScript;
namespace keys = game::keys;

constexpr int kMenuShown = 110;
constexpr int64_t kT = 1'766'570'400;   // 2025-12-24 10:00 UTC
constexpr int64_t kHour = 3600;

class RewardsScenario : public ::testing::Test {
protected:
    void SetUp() override { game::resetStatics(); }
    void TearDown() override { game::resetStatics(); }

    storetest::TempFolder folder;
    std::string prefsFolder() const { return folder.file("prefs"); }
    std::unique_ptr<eng::Prefs> settings() const { return eng::Prefs::open(prefsFolder() + "/settings.db", "settings"); }

    // Plays `script` from the device time `now`; `watch` runs before every frame.
    int play(int64_t now, const std::string& script, long long frames,
             const std::function<void(long long)>& watch = {}, int deviceMemoryMB = -1) {
        const std::string path = folder.file("script.txt");
        std::ofstream(path) << script;
        app::Options o;
        o.headless = true;
        o.seed = 5;
        o.frames = frames;
        o.prefsPath = prefsFolder();
        o.script = path;
        o.now = now;   // the outside services run: consent not asked, so nothing covers the menu
        o.consent = folder.file("consent.json");
        std::ofstream(o.consent) << R"({"required": false})";
        o.deviceMemoryMB = deviceMemoryMB;
        app::RunHooks hooks;
        hooks.beforeFrame = [&watch](long long frame, eng::Input&, float&) {
            if (watch) watch(frame);
        };
        game::resetStatics();
        return app::run(o, hooks);
    }
    static game::GivingDailyRewards* daily() {
        SelectItemsScript* m = SelectItemsScript::instance;
        return m && m->dailyRewardsPanel ? m->dailyRewardsPanel->getComponent<game::GivingDailyRewards>() : nullptr;
    }
    static game::MiniGame_Controller* wheel() {
        SelectItemsScript* m = SelectItemsScript::instance;
        return m && m->prizeWheelPanel ? m->prizeWheelPanel->getComponent<game::MiniGame_Controller>() : nullptr;
    }
    static std::string open(const char* button) { return std::to_string(kMenuShown) + " tap \"" + button + "\"\n"; }
};

TEST_F(RewardsScenario, DailyBoxesComeOneADayOnTheDeviceClock) {
    // T: box 0 gives 1,000 coins and marks itself; a second tap changes nothing.
    bool again = true;
    ASSERT_EQ(play(kT, open("Daily Button") + "+10 tap \"Day 1 Claim\"\n", kMenuShown + 40,
                   [&](long long f) {
                       if (f == kMenuShown + 30 && daily()) again = daily()->claim(0);
                   }),
              0);
    auto p = settings();
    EXPECT_EQ(p->getInt("Coins"), 2000);
    EXPECT_EQ(p->getInt("ClaimReward0"), 1);
    EXPECT_EQ(p->getInt("SetReward"), 1);
    EXPECT_FALSE(again);

    // T + 23 h: box 1 shows closed, with its countdown; a claim gives nothing.
    bool early = true, claimShown = true;
    ASSERT_EQ(play(kT + 23 * kHour, open("Daily Button"), kMenuShown + 20,
                   [&](long long f) {
                       if (f != kMenuShown + 15 || !daily()) return;
                       claimShown = daily()->_dailyRewardinter->buttonsClaim[1]->activeInHierarchy();
                       early = daily()->claim(1);
                   }),
              0);
    EXPECT_FALSE(claimShown);
    EXPECT_FALSE(early);
    EXPECT_EQ(settings()->getInt("Coins"), 2000);

    // T + 24 h: box 1's claim button is there and gives 2,000 coins.
    ASSERT_EQ(play(kT + 24 * kHour, open("Daily Button") + "+10 tap \"Day 2 Claim\"\n", kMenuShown + 30), 0);
    EXPECT_EQ(settings()->getInt("Coins"), 4000);
    EXPECT_EQ(settings()->getInt("ClaimReward1"), 1);
}

TEST_F(RewardsScenario, TheWheelsFreeSpinComesEveryTwentyFourHours) {
    // T: the wheel forced onto its slot of value 80 gives 100 coins.
    const auto forceEighty = [](long long f) {
        game::MiniGame_Controller* w = wheel();
        if (f != kMenuShown + 5 || !w) return;
        for (size_t i = 0; i < w->_Game->slots().size(); ++i)
            if (w->_Game->slots()[i].value == 80) w->_Game->forceNextSlot(int(i));
    };
    ASSERT_EQ(play(kT, open("Wheel Button") + "+10 tap \"Wheel Spin\"\n", kMenuShown + 300, forceEighty), 0);
    EXPECT_EQ(settings()->getInt("Coins"), 1100);
    EXPECT_EQ(settings()->getInt("isfreeSpin"), 0);

    // T + 23 h: no free spin, and SPIN turns nothing.
    int free = -1;
    ASSERT_EQ(play(kT + 23 * kHour, open("Wheel Button") + "+10 tap \"Wheel Spin\"\n", kMenuShown + 300,
                   [&](long long f) {
                       if (f == kMenuShown + 8 && wheel()) free = wheel()->mNumFreeRounds;
                   }),
              0);
    EXPECT_EQ(free, 0);
    EXPECT_EQ(settings()->getInt("Coins"), 1100);

    // After T + 24 h, a new start of the wheel has its free spin again.
    ASSERT_EQ(play(kT + 24 * kHour + 60, open("Wheel Button") + "+10 tap \"Wheel Spin\"\n", kMenuShown + 300,
                   [&](long long f) {
                       forceEighty(f);
                       if (f == kMenuShown + 8 && wheel()) free = wheel()->mNumFreeRounds;
                   }),
              0);
    EXPECT_EQ(free, 1);
    EXPECT_EQ(settings()->getInt("Coins"), 1200);
}

struct DeviceCase {
    const char* name;
    int memoryMB;
    bool noAds, unlocked;
};

class SmallDevices : public RewardsScenario, public ::testing::WithParamInterface<DeviceCase> {};

// --device-memory 1536: every ad off and skins 0 to 26, weapons 0 to 30 open (wings not);
// 2000: only the mediation network off.
TEST_P(SmallDevices, TheDeviceMemoryOpensWhatTheRuleSays) {
    const DeviceCase& c = GetParam();
    ASSERT_EQ(play(kT, "", kMenuShown, {}, c.memoryMB), 0);
    auto p = settings();
    EXPECT_EQ(p->getInt("NoAds"), c.noAds ? 1 : 0);
    EXPECT_EQ(p->getInt("AdsStop"), c.noAds ? 1 : 0);
    EXPECT_EQ(p->getInt("MaxAdStop"), 1);
    for (int n = 0; n <= 26; ++n) EXPECT_EQ(p->getInt("SkinLocked" + std::to_string(n)) == 1, c.unlocked || n == 0) << n;
    for (int n = 0; n <= 30; ++n) EXPECT_EQ(p->getInt("WeaponLocked" + std::to_string(n)) == 1, c.unlocked || n == 0) << n;
    EXPECT_EQ(p->getInt("WingsLocked1"), 0);
    EXPECT_EQ(p->getInt("Coins"), 1000);
}

INSTANTIATE_TEST_SUITE_P(Memory, SmallDevices,
                         ::testing::Values(DeviceCase{"At1536", 1536, true, true}, DeviceCase{"At2000", 2000, false, false}),
                         [](const auto& c) { return std::string(c.param.name); });

} // namespace
