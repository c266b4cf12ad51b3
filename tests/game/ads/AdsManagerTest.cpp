// The two networks' managers on scripted networks: the start-up schedule, the retries after
// failed loads, which network shows what (memory, device flags), the rewarded video's one
// grant per earned video on either network, the pause a full-screen ad makes and gives back,
// and the "paused because of an ad" mark only for an ad that was really shown.
#include "AdsFixture.h"

#include <vector>

#include "engine/audio/Audio.h"
#include "game/match/ExitCanvas.h"

namespace {

using adsfix::AdsTest;
using adsfix::quickAds;
using services::AdFormat;

// Exercises both ad networks' managers from first load to paid reward, with network behaviour
// scripted through start(). After the start-up schedule has run, interstitials are asked for
// through the caller, which needs an open pacing gate, and videos by setting a reward handler
// before showing. Results are read from the ad on the screen, the networks' load and show counters
// and the clocks. Waiting is counted in frames, so it goes on while a full-screen ad holds game
// time still.
class AdsManagerTest : public AdsTest {};

// A component that offers a video.
class Offer : public eng::Component {};

TEST_F(AdsManagerTest, TheStartUpScheduleBringsTheServicesUpInItsOrder) {
    start({quickAds()});
    std::vector<std::string> order;
    double admobAt = -1, maxAt = -1, bigAt = -1;
    // Each time is taken in the first frame that sees its service up, with -1 meaning not yet. The
    // result of the wait is ignored because a service that never came up keeps its -1 and fails
    // its own check below.
    runUntil([&] {
        if (admobAt < 0 && admobManager().initialized()) admobAt = gameTime();
        if (maxAt < 0 && ads().isMaxInitialized) maxAt = gameTime();
        if (bigAt < 0 && game::BigBanner::bannerView) bigAt = gameTime();
        return bigAt >= 0;
    }, 10);
    EXPECT_NEAR(admobAt, 2.1, 0.1) << "AdMob at 2 s (answering 0.1 s later)";
    EXPECT_NEAR(maxAt, 3.1, 0.1) << "MAX at 3 s";
    EXPECT_NEAR(bigAt, 6.0, 0.15) << "the big banner at 6 s";
    EXPECT_TRUE(s().analytics().gameAnalytics().initialized());
    EXPECT_EQ(admob().loadsAsked(AdFormat::AppOpen), 1) << "AdMob's deferred set-up loads the app-open ad";
}

TEST_F(AdsManagerTest, FourFailedLoadsAreRetriedThreeTimesFiveSecondsApartThenNoMore) {
    // With no load delay a failure comes practically at once, so the gaps between loads show the
    // retry delay alone. The fifth entry, the fill, must stay unused until the test asks for a
    // load itself.
    start({quickAds(R"("interstitial": {"loadDelay": 0, "loads": ["error", "error", "error", "error", "fill"]})")});
    std::vector<double> loads;
    int seen = 0;
    // The predicate never holds, so the whole minute is played; a fourth retry would be recorded
    // and break the count of four.
    runUntil([&] {
        if (max().loadsStarted(AdFormat::Interstitial) > seen) {
            seen = max().loadsStarted(AdFormat::Interstitial);
            loads.push_back(gameTime());
        }
        return false;
    }, 60);
    ASSERT_EQ(loads.size(), 4u) << "the first load and three retries";
    // Each retry is measured from the first load, giving 5, 10 and 15 s, so drift that adds up
    // over the retries also counts against the 0.2 s tolerance.
    for (size_t i = 1; i < loads.size(); ++i) EXPECT_NEAR(loads[i] - loads[0], 5.0 * double(i), 0.2) << i;
    EXPECT_EQ(ads().interRequestTime, 3);
    EXPECT_FALSE(max().isReady(AdFormat::Interstitial));
    // The next load asked for starts again, fills, and resets the count.
    ads().LoadInterstitial();
    run(1);
    EXPECT_TRUE(max().isReady(AdFormat::Interstitial));
    EXPECT_EQ(ads().interRequestTime, 0);
}

// One row of the reward table: which network plays the video, how its show goes and how many
// payments must follow.
struct Grant {
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores,
    // and must be unique.
    const char* name;
    bool onMax;           // the video comes from MAX (else from AdMob)
    const char* outcome;  // the network's show
    // Counts runs of the reward handler, so an outcome that reports the reward twice still expects
    // 1.
    int grants;
};

class RewardedGrants : public AdsTest, public ::testing::WithParamInterface<Grant> {};

TEST_P(RewardedGrants, AnEarnedVideoPaysOnceAndASkippedOneNothing) {
    const Grant& g = GetParam();
    // An extra replaces the format's whole entry in quickAds, so the short load delay has to be
    // repeated here. For "closed-early" this gives "rewarded": {"loadDelay": 0.1, "shows":
    // ["closed-early"]}.
    const std::string shows = std::string(R"("rewarded": {"loadDelay": 0.1, "shows": [")") + g.outcome + "\"]}";
    // Without MAX's rewarded ad the AdMob one shows.
    const std::string maxRewarded = g.onMax ? shows : R"("rewarded": {"loads": ["no-fill"]})";
    // In the MAX rows AdMob keeps its quick default and can have a video ready too, so the network
    // check below also shows that MAX is preferred.
    start({quickAds(maxRewarded, g.onMax ? "" : shows)});
    startUp();
    int paid = 0;
    ads().setRewarded(caller().liveToken(), [&paid] { ++paid; });
    ads().ShowRewardedAd();
    ASSERT_TRUE(adOnScreen());
    EXPECT_EQ(s().ads().screen().current()->network, g.onMax ? "AppLovin MAX" : "AdMob");
    ASSERT_TRUE(runUntilAdGone());
    run(2);   // late rewards, AdMob's 0.2 s delay
    EXPECT_EQ(paid, g.grants);
}

// The rows keep earning apart from closing: a reward that arrives after the close still pays once,
// while an early close or a failed display pays nothing.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedGrants,
    ::testing::Values(Grant{"MaxShownEarnedClosed", true, "shown-earned-closed", 1},
                      Grant{"MaxEarnedTwice", true, "earned-twice", 1},
                      Grant{"MaxEarnedAfterClose", true, "earned-after-close", 1},
                      Grant{"MaxClosedEarly", true, "closed-early", 0},
                      Grant{"MaxFailedToDisplay", true, "failed-to-display", 0},
                      Grant{"AdmobEarnedTwice", false, "earned-twice", 1},
                      Grant{"AdmobEarnedAfterClose", false, "earned-after-close", 1},
                      Grant{"AdmobClosedEarly", false, "closed-early", 0}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(AdsManagerTest, APlayerWhoClosesTheVideoBeforeItsEndGetsNothing) {
    start({quickAds()});
    startUp();
    int paid = 0;
    ads().setRewarded(caller().liveToken(), [&paid] { ++paid; });
    ads().ShowRewardedAd();
    run(3);
    // The default script is used here, so the early end comes from this call on the screen and not
    // from a scripted outcome.
    ASSERT_TRUE(s().ads().screen().close()) << "a video offers its close at once";
    ASSERT_TRUE(runUntilAdGone());
    run(2);
    EXPECT_EQ(paid, 0);
}

TEST_F(AdsManagerTest, AHandlerWhoseComponentIsGoneDoesNothing) {
    start({quickAds()});
    startUp();
    eng::SceneObject* offer = scene().createObject("Offer");
    auto& owner = offer->addComponent<Offer>();
    scene().commit();
    bool paid = false;
    // The handler is tied to the offer's own token instead of the caller's, so destroying the
    // offer must be enough to silence it.
    ads().setRewarded(owner.liveToken(), [&paid] { paid = true; });
    ads().ShowRewardedAd();
    ASSERT_TRUE(adOnScreen());
    scene().destroy(offer);   // its scene goes while the video plays
    ASSERT_TRUE(runUntilAdGone());
    run(1);
    EXPECT_FALSE(paid);
}

TEST_F(AdsManagerTest, AnAdmobRewardComesAFifthOfASecondLaterAndNotAfterItsManagerWent) {
    // MAX has no video to give, so AdMob's is shown. Its reward comes only after the close, when
    // game time runs again and the delay can be measured on the game clock.
    start({quickAds(R"("rewarded": {"loads": ["no-fill"]})", R"("rewarded": {"shows": ["earned-after-close"]})")});
    startUp();
    int paid = 0;
    ads().setRewarded(caller().liveToken(), [&paid] { ++paid; });
    ads().ShowRewardedAd();
    ASSERT_TRUE(adOnScreen());
    ASSERT_TRUE(runUntilAdGone());
    ASSERT_TRUE(runUntil([&] { return admobManager().isreward; }, 2));
    const double earnedAt = gameTime();
    runUntil([&] { return paid > 0; }, 2);
    EXPECT_EQ(paid, 1);
    // The tolerance of 0.03 s leaves room for one 0.02 s frame, as both moments are seen only
    // between frames.
    EXPECT_NEAR(gameTime() - earnedAt, 0.2, 0.03);

    // Cleared by hand so that the later wait on this flag sees the second video's reward and not
    // what the first one left behind.
    admobManager().isreward = false;
    ASSERT_TRUE(runUntil([&] { return admob().isReady(AdFormat::Rewarded); }, 5));
    ads().ShowRewardedAd();
    ASSERT_TRUE(adOnScreen());
    ASSERT_TRUE(runUntilAdGone());
    ASSERT_TRUE(runUntil([&] { return admobManager().isreward; }, 2));
    // This falls inside the 0.2 s delay: the reward is earned but not yet paid. The second that
    // follows is long enough for a surviving timer to fire.
    scene().destroy(admobManager().gameObject());
    run(1);
    EXPECT_EQ(paid, 1) << "the delayed reward died with its manager";
}

// One row of the memory table: the megabytes the device reports and the network that must then
// show the interstitial.
struct MemoryCase {
    const char* name;
    int availableMB;
    const char* network;   // who shows the interstitial ("" nobody)
};

class MemoryRules : public AdsTest, public ::testing::WithParamInterface<MemoryCase> {};

TEST_P(MemoryRules, ShortMemoryHandsTheInterstitialToAdmobOrToNobody) {
    const MemoryCase& c = GetParam();
    start({quickAds()});
    startUpToAnOpenGate();
    // Both networks must hold a loaded interstitial first, otherwise an empty network and not the
    // memory rule could decide who shows.
    ASSERT_TRUE(max().isReady(AdFormat::Interstitial));
    ASSERT_TRUE(admobManager().HasAdmobInterstialAvaible());
    // Pinned only now, so that start-up and loading ran with the fixture's 4000 MB and the low
    // figure affects the show alone.
    rt->device().pinAvailableMemoryMB(c.availableMB);
    caller().callads();
    if (std::string(c.network).empty()) {
        EXPECT_FALSE(adOnScreen());
    } else {
        ASSERT_TRUE(adOnScreen());
        EXPECT_EQ(s().ads().screen().current()->network, c.network);
    }
}

// The pair 601 and 600 pins MAX's limit: it needs more than 600 MB. AdMob still shows at 500 and
// nobody does at 350, so the lower limit lies between those two.
INSTANTIATE_TEST_SUITE_P(Available, MemoryRules,
                         ::testing::Values(MemoryCase{"Plenty", 4000, "AppLovin MAX"}, MemoryCase{"At601", 601, "AppLovin MAX"},
                                           MemoryCase{"At600", 600, "AdMob"}, MemoryCase{"At500", 500, "AdMob"},
                                           MemoryCase{"At350", 350, ""}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(AdsManagerTest, WithMaxStoppedInterstitialsComeFromAdmobAndRewardedButtonsDoNothing) {
    start({quickAds()});
    // Set before the first frame runs, well ahead of the moment at 3 s when MAX would start.
    store().set(game::keys::MaxAdStop, 1);
    startUpToAnOpenGate();
    EXPECT_FALSE(ads().isMaxInitialized);
    caller().callads();
    ASSERT_TRUE(adOnScreen());
    EXPECT_EQ(s().ads().screen().current()->network, "AdMob");
    // The interstitial has to leave first, or the last check would find it on the screen instead
    // of an absent video.
    ASSERT_TRUE(runUntilAdGone());
    ads().ShowRewardedAd();
    EXPECT_FALSE(adOnScreen());
}

TEST_F(AdsManagerTest, AFullScreenAdStopsTheGameAndItsSoundAndGivesThemBack) {
    start({quickAds()});
    startUpToAnOpenGate();
    caller().callads();
    run(0.5);
    EXPECT_EQ(rt->clock().timeScale(), 0.0f);
    EXPECT_TRUE(rt->audio().paused());
    const double stoodAt = gameTime();
    run(2);
    // An exact comparison is right here: with a time scale of zero the frames add nothing at all
    // to the game clock.
    EXPECT_EQ(gameTime(), stoodAt) << "no game time passes behind the ad";
    ASSERT_TRUE(runUntilAdGone());
    run(0.1);
    EXPECT_EQ(rt->clock().timeScale(), 1.0f);
    EXPECT_FALSE(rt->audio().paused());
}

TEST_F(AdsManagerTest, AFailedLoadLeavesTheQuitPromptStopped) {
    start({quickAds(R"("interstitial": {"loadDelay": 0.5, "loads": ["error"]})")});
    eng::SceneObject* prompt = scene().createObject("ExitCanvas");
    auto& exit = prompt->addComponent<game::ExitCanvas>();
    exit.panel = scene().createObject("Quit Panel", prompt);
    scene().commit();
    run(3.2);   // MAX starts at 3 s; its first load fails half a second later
    exit.panel->setActive(true);
    // At 3.2 s the load is still under way. It fails at about 3.5 s with the prompt already open,
    // and handling that failure must not set the time scale back to 1.
    rt->clock().setTimeScale(0);   // the player pressed back: the quit prompt is open
    run(2);
    EXPECT_GE(max().loadsStarted(AdFormat::Interstitial), 1);
    EXPECT_EQ(ads().interRequestTime, 1) << "the failure was seen";
    EXPECT_EQ(rt->clock().timeScale(), 0.0f) << "the quit prompt keeps the game stopped";
}

TEST_F(AdsManagerTest, TheQuitPromptOpenedBehindAnAdKeepsTheGameStoppedWhenItLeaves) {
    start({quickAds()});
    eng::SceneObject* prompt = scene().createObject("ExitCanvas");
    auto& exit = prompt->addComponent<game::ExitCanvas>();
    exit.panel = scene().createObject("Quit Panel", prompt);
    exit.panel->setActive(false);
    scene().commit();
    startUpToAnOpenGate();
    caller().callads();
    run(0.5);
    // Only the panel is opened, as the ad already holds the time scale at zero. Once the ad
    // leaves, the open panel is the one reason for the game to stay stopped, while the sound must
    // come back.
    exit.panel->setActive(true);   // back pressed while the ad plays
    ASSERT_TRUE(runUntilAdGone());
    run(0.1);
    EXPECT_EQ(rt->clock().timeScale(), 0.0f);
    EXPECT_FALSE(rt->audio().paused()) << "the sound the ad stopped goes on";
}

TEST_F(AdsManagerTest, PausedBecauseOfAnAdOnlyWhenOneWasShown) {
    // Both networks lack an interstitial, so neither can stand in for the other. Their rewarded
    // videos keep the quick defaults, which the second half needs in order to set the mark.
    start({quickAds(R"("interstitial": {"loads": ["no-fill"]})", R"("interstitial": {"loads": ["no-fill"]})")});
    startUpToAnOpenGate();
    caller().callads();
    run(1);
    EXPECT_FALSE(adOnScreen());
    EXPECT_FALSE(admobManager().isPausedDuetoAd) << "nothing was shown";
    ads().setRewarded(caller().liveToken(), [] {});
    ads().ShowRewardedAd();
    run(0.5);
    ASSERT_TRUE(adOnScreen());
    EXPECT_TRUE(admobManager().isPausedDuetoAd);
}

TEST_F(AdsManagerTest, NoAdsLoadsNothingAndShowsNothing) {
    adsfix::Scripts scripts;
    scripts.noAds = true;
    start(scripts);
    startUp();
    caller().callads();
    ads().setRewarded(caller().liveToken(), [] {});
    ads().ShowRewardedAd();
    game::BigBanner::instance->bannerBigBannerShow();
    // Thirty seconds leave room for late loads and retries, so the zero counts below do not merely
    // come from looking too early.
    run(30);
    EXPECT_FALSE(adOnScreen());
    for (services::AdNetwork* net : {&max(), &admob()}) {
        for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen})
            EXPECT_EQ(net->loadedAd(f), 0u) << net->name() << " " << services::formatName(f);
        for (const services::BannerView* v : net->banners()) EXPECT_FALSE(v->loaded) << net->name();
        EXPECT_EQ(net->showsStarted(AdFormat::Interstitial) + net->showsStarted(AdFormat::Rewarded), 0);
    }
    EXPECT_EQ(s().analytics().log().count("Firebase", "ad_impression"), 0);
}

TEST_F(AdsManagerTest, RevenueIsReportedToTheAnalyticsServicesInDollars) {
    // Revenue is scripted in millionths of a dollar: 8000 must be reported as 0.008. The mrec
    // format gets no fill so that it cannot add an impression to the counts of exactly one.
    start({quickAds(R"("interstitial": {"revenueMicros": 8000}, "mrec": {"loads": ["no-fill"]})",
                    R"("banner": {"revenueMicros": 300})")});
    startUpToAnOpenGate();
    caller().callads();
    ASSERT_TRUE(runUntilAdGone());
    const services::AnalyticsLog& log = s().analytics().log();
    EXPECT_EQ(log.count("Adjust", "applovin_max_sdk"), 1);
    EXPECT_EQ(log.count("GameAnalytics", "max"), 1) << "the game analytics has the mediation network's impressions";
    EXPECT_EQ(log.count("Adjust", "admob_sdk"), 1) << "the standard banner's one impression";
    EXPECT_EQ(log.count("Firebase", "paid_ad_impression"), 1);
    bool found = false;
    for (const services::AnalyticsRecord& r : log.records()) {
        if (r.sink != "Firebase" || r.name != "ad_impression") continue;
        for (const services::Param& p : r.params)
            if (p.name == "ad_platform" && std::get<std::string>(p.value) == "AppLovin") {
                found = true;
                // A second pass over the same record, because the value and the format may stand
                // before or after the platform in its parameters.
                for (const services::Param& q : r.params) {
                    if (q.name == "value") {
                        EXPECT_DOUBLE_EQ(std::get<double>(q.value), 0.008);
                    } else if (q.name == "ad_format") {
                        EXPECT_EQ(std::get<std::string>(q.value), "INTER");
                    }
                }
            }
    }
    // Without this the test would pass when no record matched, since the checks on value and
    // format sit inside the loop.
    EXPECT_TRUE(found);
}

} // namespace
