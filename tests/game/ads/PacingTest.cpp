// The interstitial pacing gate on scripted networks: one attempt per interval, an interval
// that always counts from the last reason to wait (an earlier timer cannot open the gate in
// the middle of a later interval), and the remote "timer" that sets it.
#include "AdsFixture.h"

namespace {

using adsfix::AdsTest;
using services::AdFormat;

class Pacing : public AdsTest {};

TEST_F(Pacing, TwoRoundEndsTenSecondsApartGiveOneInterstitial) {
    start({adsfix::quickAds()});
    startUpToAnOpenGate();
    ASSERT_TRUE(max().isReady(AdFormat::Interstitial));
    const double first = gameTime();
    caller().callads();
    EXPECT_TRUE(adOnScreen());
    ASSERT_TRUE(runUntilAdGone());
    runToGameTime(first + 10);
    ASSERT_TRUE(max().isReady(AdFormat::Interstitial)) << "a new one loaded after the close";
    caller().callads();
    run(1);
    EXPECT_EQ(max().showsStarted(AdFormat::Interstitial) + admob().showsStarted(AdFormat::Interstitial), 1);
    EXPECT_EQ(caller().requests(), 2);
    EXPECT_EQ(caller().attempts(), 1);
}

TEST_F(Pacing, ARewardAtFifteenSecondsReopensTheGateAtFortyFiveNotThirty) {
    start({adsfix::quickAds()});
    startUpToAnOpenGate();
    const double t0 = gameTime();
    caller().callads();   // the gate closes until t0 + 30
    ASSERT_TRUE(runUntilAdGone());
    runToGameTime(t0 + 15);
    double rewardAt = -1;
    ads().setRewarded(caller().liveToken(), [&] { rewardAt = gameTime(); });
    ads().ShowRewardedAd();
    ASSERT_TRUE(adOnScreen());
    ASSERT_TRUE(runUntilAdGone());
    // The video stopped the game a moment after it was asked for: the reward came at game
    // time 15 and a fraction.
    ASSERT_NEAR(rewardAt, t0 + 15, 0.3);
    EXPECT_NEAR(caller().opensAt(), rewardAt + 30, 0.05);
    runToGameTime(t0 + 31);
    EXPECT_FALSE(caller().isShowAd) << "the first interval's timer no longer opens the gate";
    runToGameTime(rewardAt + 29.9);
    EXPECT_FALSE(caller().isShowAd);
    runToGameTime(rewardAt + 30.1);
    EXPECT_TRUE(caller().isShowAd);
}

TEST_F(Pacing, TheGateStartsOpenAndTheRemoteValuesArrivalClosesIt) {
    start({adsfix::quickAds()});
    run(2.5);
    EXPECT_TRUE(caller().isShowAd) << "the first call of a run can show an interstitial at once";
    run(4);
    EXPECT_FALSE(caller().isShowAd) << "the remote configuration arrived";
    EXPECT_NEAR(caller().opensAt() - gameTime(), 30, 2);
}

TEST_F(Pacing, TheGateClosesEvenWhenNothingCanBeShown) {
    start({adsfix::quickAds()});
    startUpToAnOpenGate();
    rt->device().setInternetReachable(false);
    caller().callads();
    EXPECT_FALSE(adOnScreen());
    EXPECT_FALSE(caller().isShowAd);
    rt->device().setInternetReachable(true);
    store().set(game::keys::NoAds, 1);
    run(31);
    ASSERT_TRUE(caller().isShowAd);
    caller().callads();
    EXPECT_FALSE(adOnScreen()) << "no interstitial on a no-ads device";
    EXPECT_FALSE(caller().isShowAd);
}

struct RemoteTimerCase {
    const char* name;
    const char* values;   // the remote file's "values"
    float interval;       // the pacing interval after the fetch
};

class RemoteTimer : public AdsTest, public ::testing::WithParamInterface<RemoteTimerCase> {};

TEST_P(RemoteTimer, TheRemoteTimerReachesTheGateAndABadOneIsRefused) {
    const RemoteTimerCase& c = GetParam();
    start({adsfix::quickAds(), false, std::nullopt, std::string(R"({"latency": 0.1, "values": )") + c.values + "}"});
    // Firebase: started at 1 s, dependencies 0.3 s, then 4 s; the fetch answers soon after.
    run(7);
    EXPECT_FLOAT_EQ(caller().time, c.interval);
    EXPECT_EQ(game::FirebaseManager::TakeAdTimer, int64_t(c.interval));
    if (c.interval != 30) {
        EXPECT_FALSE(caller().isShowAd) << "the arrival closes the gate for one interval";
        EXPECT_NEAR(caller().opensAt(), gameTime() + c.interval, 2.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, RemoteTimer,
                         ::testing::Values(RemoteTimerCase{"FortyFive", R"({"timer": 45})", 45},
                                           RemoteTimerCase{"Missing", R"({"menu": "b"})", 30},
                                           RemoteTimerCase{"Zero", R"({"timer": 0})", 30},
                                           RemoteTimerCase{"Negative", R"({"timer": -5})", 30},
                                           RemoteTimerCase{"NotANumber", R"({"timer": "soon"})", 30},
                                           RemoteTimerCase{"NotWhole", R"({"timer": 45.5})", 30},
                                           RemoteTimerCase{"WholeAsDecimal", R"({"timer": 45.0})", 45}),
                         [](const auto& c) { return std::string(c.param.name); });

} // namespace
