// The fight's skin offer survives the game being killed outright (SIGKILL) while its video
// plays. A child starts from the splash on the ad layer (its networks scripted to pay), plays
// into a fight that offers a skin, presses WATCH VIDEO and plays on until it is killed, at a
// different frame each time, from before the video's reward to well after it. The store then
// says: the coins are never fewer than before the fight; at most the one offered skin was
// opened, and no other lock moved; and a new start pays nothing for the interrupted video.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "content/QuickStart.h"
#include "content/Scenes.h"
#include "content/ads/AdScreens.h"
#include "content/ads/AdsSettings.h"
#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StoreTestSupport.h"
#include "engine/ui/Button.h"
#include "game/GameStatics.h"
#include "game/ads/AdsContext.h"
#include "game/match/GameBeginManager.h"
#include "game/match/Store.h"
#include "services/Services.h"

namespace {

namespace keys = game::keys;
constexpr const char* kAds =
    R"({"mediation": {"initDelay": 0.1, "rewarded": {"loadDelay": 0.1, "shows": ["shown-earned-closed"]}},
        "second": {"initDelay": 0.1}})";
constexpr const char* kOffered = "TestOfferedSkin";   // the child notes the skin it was offered

void report(int fd, int32_t v) {
    if (write(fd, &v, sizeof v) != sizeof v) _exit(3);
}

// The ad layer as a run from the splash has it, on the store in `folder`.
[[noreturn]] void watchUntilKilled(const std::string& folder, int fd, bool watch) {
    game::resetStatics();
    eng::RuntimeOptions o;
    o.headless = true;
    o.prefsPath = folder + "/settings.db";
    o.devicePrefsPath = folder + "/device-preferences.db";
    auto rt = std::make_unique<eng::Runtime>(o);
    services::ServiceOptions so;
    so.adsScript = "ads.json";
    so.adsScriptText = kAds;
    so.consentScript = "consent.json";
    so.consentScriptText = R"({"required": false})";
    auto made = services::Services::create(so, rt->devicePrefs(), services::deviceClock(rt->device()), [] { return true; });
    if (!made) _exit(4);
    std::unique_ptr<services::Services> outside = std::move(made).value();
    game::ServiceLink::services = outside.get();
    rt->device().setInternetReachable(true);
    rt->device().pinAvailableMemoryMB(4000);
    content::persistentAds(rt->scene(), content::AdsSettings{});
    rt->scene().commit();
    content::registerScenes(*rt);
    for (int f = 0; f < 400; ++f) rt->frame(0.02f);
    if (watch) {
        game::GameBeginManager::countLEvels = 2;
        content::startFight(*rt, {});
        for (int f = 0; f < 5; ++f) rt->frame(0.02f);
        eng::SceneObject* button = rt->scene().findIncludingInactive("Skin Offer Watch Video");
        if (!button || !button->activeInHierarchy()) _exit(5);
        rt->prefs().setInt(kOffered, game::GameBeginManager::outfitnum);
        button->getComponent<eng::Button>()->onClick();
    }
    for (int32_t f = 0;; ++f) {
        report(fd, f);
        rt->frame(0.02f);
        if (!watch && f == 50) _exit(0);
    }
}

// Runs the child until it reported `frames` frames, then kills it.
void killAfter(const std::string& folder, int frames) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        watchUntilKilled(folder, fds[1], true);
    }
    close(fds[1]);
    int32_t v = 0;
    int got = 0;
    while (got < frames && read(fds[0], &v, sizeof v) == sizeof v) ++got;
    kill(pid, SIGKILL);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_EQ(got, frames) << "the child stopped early (exit " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ")";
}

// A start of the game on `folder` that plays the menu for a second and quits.
void startAndQuit(const std::string& folder) {
    std::filesystem::create_directories(folder);
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stderr);
        watchUntilKilled(folder, dup(2), false);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

struct Locks {
    int coins = 0;
    int offered = -1;
    bool offeredOpen = false;
    int othersOpen = 0;
};

Locks read(const std::string& folder) {
    auto prefs = eng::Prefs::open(folder + "/settings.db", "settings");
    game::Store s(*prefs);
    Locks l;
    l.coins = s.get(keys::Coins);
    l.offered = prefs->getInt(kOffered, -1);
    for (int n = 0; n < 27; ++n) {
        if (!s.isUnlocked(keys::SkinLocked, n)) continue;
        if (n == l.offered) l.offeredOpen = true;
        else if (n > 0) ++l.othersOpen;   // 0 of each family is free from the first run
    }
    for (int n = 1; n < 31; ++n) l.othersOpen += s.isUnlocked(keys::WeaponLocked, n);
    for (int n = 1; n < 12; ++n) l.othersOpen += s.isUnlocked(keys::WingsLocked, n);
    return l;
}

} // namespace

TEST(FightOfferUnderKills, AKillDuringTheVideoLosesNoCoinsAndOpensTheSkinOnceAtMost) {
    storetest::TempFolder root;
    // A new player's store: the first run's coins, nothing open but the free items.
    const std::string fresh = root.file("fresh");
    std::filesystem::create_directories(fresh);
    const Locks start = read(fresh);
    ASSERT_EQ(start.othersOpen, 0);
    bool paidOnce = false, unpaidOnce = false;
    for (int frames = 5; frames <= 600; frames += 45) {
        SCOPED_TRACE("killed after " + std::to_string(frames) + " frames of the video");
        const std::string folder = root.file("k" + std::to_string(frames));
        std::filesystem::create_directories(folder);
        killAfter(folder, frames);
        const Locks after = read(folder);
        ASSERT_GE(after.offered, 3) << "the child was offered a skin";
        EXPECT_GE(after.coins, start.coins) << "coins lost";
        EXPECT_EQ(after.othersOpen, start.othersOpen) << "a lock other than the offer's moved";
        (after.offeredOpen ? paidOnce : unpaidOnce) = true;
        startAndQuit(folder);
        const Locks again = read(folder);
        EXPECT_EQ(again.offeredOpen, after.offeredOpen) << "the next start paid the interrupted video";
        EXPECT_EQ(again.othersOpen, after.othersOpen);
    }
    EXPECT_TRUE(unpaidOnce) << "a kill early in the video pays nothing";
    EXPECT_TRUE(paidOnce) << "one after its reward finds the skin open";
}
