// The low-memory rule of ads and locks (inclusive thresholds), the privacy notice's fit and
// its acceptance, the store link, and the legacy watch-video button.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "engine/ui/Canvas.h"
#include "game/ads/AdsIds.h"
#include "game/ads/MenuVideoReward.h"
#include "game/ads/WatchVideo.h"
#include "game/ads/privacypolicy.h"
#include "game/ads/rateus.h"
#include "support/GameFixture.h"

namespace {

using game::keys::AdsStop;
using game::keys::MaxAdStop;
using game::keys::NoAds;

// The three flags are separate because the rule has two limits: noAds and unlocked change together
// at the lower one, maxStop at the higher one.
struct MemoryCase {
    const char* name;
    int totalMB;
    bool noAds, maxStop, unlocked;
};

class LowMemoryRule : public testsupport::GameTest, public ::testing::WithParamInterface<MemoryCase> {};

// At 1536 MB the ads are off, MaxAdStop is set and the items are unlocked. From 1537 to 2050 MB
// just MaxAdStop remains, and at 2051 MB nothing is set.
TEST_P(LowMemoryRule, ThresholdsAreInclusive) {
    const MemoryCase& c = GetParam();
    // The memory size has to be in place before the commit, because the rule has already run when
    // the store is read right after it, with no frame in between.
    rt.device().setTotalMemoryOverrideMB(c.totalMB);
    scene().createObject("AdsIds")->addComponent<game::AdsIds>();
    scene().commit();
    game::Store store(prefs());
    EXPECT_EQ(store.get(NoAds), c.noAds ? 1 : 0);
    EXPECT_EQ(store.get(AdsStop), c.noAds ? 1 : 0);
    EXPECT_EQ(store.get(MaxAdStop), c.maxStop ? 1 : 0);
    // First, middle and last number of the unlocked range, 0 to 26 for skins; the weapons below go
    // from 0 to 30.
    for (int n : {0, 13, 26}) EXPECT_EQ(store.isUnlocked(game::keys::SkinLocked, n), c.unlocked) << "skin " << n;
    for (int n : {0, 15, 30}) EXPECT_EQ(store.isUnlocked(game::keys::WeaponLocked2, n), c.unlocked) << "weapon " << n;
    // (Skins 27 to 29 share their keys with the second skin family's 7 to 9: "SkinLocked27".)
    EXPECT_FALSE(store.isUnlocked(game::keys::SkinLocked, 30));
    // Number 31 is chosen with the shared keys in mind: the key is the family name followed by the
    // number, so WeaponLocked with 20 to 29 would name the same keys as WeaponLocked2 with 0 to 9,
    // which the rule does unlock.
    EXPECT_FALSE(store.isUnlocked(game::keys::WeaponLocked, 31));
    EXPECT_FALSE(store.isUnlocked(game::keys::WingsLocked, 1)) << "wings are not touched";
}

// The sizes sit in pairs on either side of a limit, 1536 and 1537, 2050 and 2051, so a < in place
// of <= fails at once. 2000 lies between the limits.
INSTANTIATE_TEST_SUITE_P(Devices, LowMemoryRule,
                         ::testing::Values(MemoryCase{"At1536", 1536, true, true, true},
                                           MemoryCase{"At1537", 1537, false, true, false},
                                           MemoryCase{"At2000", 2000, false, true, false},
                                           MemoryCase{"At2050", 2050, false, true, false},
                                           MemoryCase{"At2051", 2051, false, false, false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(LowMemoryRuleCopies, EveryCopyAppliesTheRuleButOneStays) {
    // This test has its own Runtime and no fixture, so it clears the game's statics itself; a
    // leftover instance would make the first copy look like the second.
    game::resetStatics();
    eng::Runtime rt;
    rt.device().setTotalMemoryOverrideMB(1400);
    auto& first = rt.scene().createObject("AdsIds")->addComponent<game::AdsIds>();
    rt.scene().commit();
    // Undoes what the first copy stored, so a 1 read later can come only from the second copy.
    game::Store(rt.prefs()).set(NoAds, 0);
    eng::SceneObject* second = rt.scene().createObject("AdsIds");
    second->addComponent<game::AdsIds>();
    rt.scene().commit();
    // The extra copy is checked after a full step, which gives its removal time to take effect.
    rt.step();
    EXPECT_EQ(game::Store(rt.prefs()).get(NoAds), 1) << "the rule ran again for the second copy";
    EXPECT_EQ(game::AdsIds::instance, &first);
    EXPECT_TRUE(second->isDestroyed());
    // The static instance still points at a component owned by the local Runtime, which is about
    // to be destroyed.
    game::resetStatics();
}

class PrivacyNotice : public testsupport::GameTest {
protected:
    // Can be called more than once in a test: it builds a new canvas and points scaler, notice and
    // start at the newest one. The component's fields are filled before the commit, since the
    // component acts on them during it.
    game::privacypolicy& build(int w, int h) {
        rt.setScreenSize(w, h);
        eng::SceneObject* canvas = scene().createObject("Canvas");
        scaler = &canvas->addComponent<eng::CanvasScaler>();
        // Neither of the two results the tests expect, so a 0 or a 1 found later was written by
        // the component.
        scaler->matchWidthOrHeight = 0.5f;
        notice = scene().createObject("pp", canvas);
        // Hidden at first, so a visible notice shows that the component turned it on.
        notice->setActive(false);
        start = scene().createObject("One Player", canvas);
        auto& pp = canvas->addComponent<game::privacypolicy>();
        pp.canvasRez = scaler;
        pp.pp = notice;
        pp.player1Select = start;
        pp.policyUrl = "https://example/privacy";
        scene().commit();
        return pp;
    }
    eng::CanvasScaler* scaler = nullptr;
    eng::SceneObject* notice = nullptr;
    eng::SceneObject* start = nullptr;
};

TEST_F(PrivacyNotice, WideScreensMatchTheHeightFromOnePointNineOne) {
    struct Screen {
        int w, h;
        float match;
    };
    // The ratios are 1.90, 1.91, 2.22 and 1.78, and the match switches to height between the first
    // two.
    for (Screen sc : {Screen{1900, 1000, 0}, Screen{1910, 1000, 1}, Screen{2400, 1080, 1}, Screen{1280, 720, 0}}) {
        game::resetStatics();
        build(sc.w, sc.h);
        EXPECT_EQ(scaler->matchWidthOrHeight, sc.match) << sc.w << "x" << sc.h;
    }
    // A ratio exactly halfway goes to the even second decimal: 1.905 becomes 1.90 and stays below
    // the 1.91 limit, where rounding up would reach it. 1.915 goes up to 1.92.
    EXPECT_DOUBLE_EQ(game::privacypolicy::roundedAspect(1905, 1000), 1.90) << "1.905 rounds to even";
    EXPECT_DOUBLE_EQ(game::privacypolicy::roundedAspect(1915, 1000), 1.92);
}

TEST_F(PrivacyNotice, ShownUntilAcceptedAndNeverOnceTheSplashAcceptedIt) {
    game::privacypolicy& pp = build(1280, 720);
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_FALSE(start->activeSelf()) << "the one-player start waits for the notice";
    // One call does the whole acceptance: it opens the policy address, hides the notice, brings
    // back the start button and stores PpAccept.
    pp.visit();
    EXPECT_EQ(rt.device().lastOpenedUrl(), "https://example/privacy");
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_TRUE(start->activeSelf());
    EXPECT_EQ(game::Store(prefs()).get(game::keys::PpAccept), 1);

    // Stands for a new start of the game: the statics are cleared while the stored preferences,
    // and PpAccept with them, remain.
    game::resetStatics();
    build(1280, 720);
    EXPECT_FALSE(notice->activeSelf()) << "accepted once, never shown again";
}

TEST_F(PrivacyNotice, TheRatingLinkOpensTheStorePage) {
    auto& rate = scene().createObject("Rate")->addComponent<game::rateus>();
    rate.storeUrl = "https://example/store";
    scene().commit();
    rate.OnMouseDown();
    EXPECT_EQ(rt.device().lastOpenedUrl(), "https://example/store");
}

class WatchVideos : public adsfix::AdsTest {};

// The legacy button brings no handler of its own, so it pays whichever was put in last. Coins go
// from 40 to 140 with the menu's own video and to 240 with the legacy one.
TEST_F(WatchVideos, TheLegacyButtonPaysTheHandlerLastPutInTheSlot) {
    start({adsfix::quickAds()});
    startUp();
    eng::SceneObject* o = scene().createObject("Watch");
    auto& legacy = o->addComponent<game::WatchVideo>();
    auto& menuOffer = o->addComponent<game::MenuVideoReward>();
    menuOffer.coins = 100;
    scene().commit();
    store().set(game::keys::Coins, 40);
    menuOffer.WatchRewardedVideo();   // puts its handler in and shows MAX's video
    ASSERT_TRUE(runUntilAdGone());
    run(1);
    EXPECT_EQ(store().get(game::keys::Coins), 140);
    // The legacy button plays AdMob's video and not MAX's, so that network's ad has to be loaded
    // before the press.
    ASSERT_TRUE(runUntil([&] { return admobManager().HasRewardedAvaiable(); }, 5));
    legacy.CallRewardedAd();
    EXPECT_TRUE(game::WatchVideo::ischeckWatchvedio);
    ASSERT_TRUE(adOnScreen());
    EXPECT_EQ(s().ads().screen().current()->network, "AdMob");
    ASSERT_TRUE(runUntilAdGone());
    run(1);
    EXPECT_EQ(store().get(game::keys::Coins), 240) << "the menu's handler was paid again";
    EXPECT_EQ(menuOffer.paid(), 2);
}

TEST_F(WatchVideos, OfflineTheLegacyButtonDoesNothing) {
    start({adsfix::quickAds()});
    startUp();
    auto& legacy = scene().createObject("Watch")->addComponent<game::WatchVideo>();
    scene().commit();
    // Cut after the start-up, so the ads had their chance to load and the missing connection is
    // what stops the button. The flag stays false too, as it is raised only when the request goes
    // ahead.
    rt->device().setInternetReachable(false);
    legacy.CallRewardedAd();
    EXPECT_FALSE(adOnScreen());
    EXPECT_FALSE(game::WatchVideo::ischeckWatchvedio);
}

} // namespace
