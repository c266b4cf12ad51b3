// The modes' rewarded video through the simulated networks and the reward slot: every show
// outcome answers exactly once (paid when it earned, however often and whenever the network
// says so; failed when it closed early or could not display), a network without a video
// answers failed without showing anything, the one capability check is made on the network
// that then shows the video, and no answer comes from inside the request.
#include <gtest/gtest.h>

#include "game/modes/RewardSlotVideo.h"
#include "services/ads/AdScript.h"
#include "support/CaseNames.h"

using game::RewardSlotVideo;
using services::AdFormat;
using services::AdsScript;
using services::ShowResult;

namespace {

struct Answers {
    int paid = 0, failed = 0;
    std::string why;
};

// Networks that fill at once, each show doing `result`.
AdsScript scripted(ShowResult result, bool mediationFills = true, bool secondFills = true) {
    AdsScript s = AdsScript::standard();
    for (auto* n : {&s.mediation, &s.second}) {
        auto& f = n->format(AdFormat::Rewarded);
        f.loads = {{services::LoadResult::Fill, 0.1, ""}};
        f.shows = {{result, -1, "the player's screen was busy"}};
        f.duration = 2;
    }
    if (!mediationFills) s.mediation.format(AdFormat::Rewarded).loads = {{services::LoadResult::NoFill, 0.1, ""}};
    if (!secondFills) s.second.format(AdFormat::Rewarded).loads = {{services::LoadResult::NoFill, 0.1, ""}};
    return s;
}

struct Rig {
    services::SimulatedAds ads;
    services::RewardSlot slot;
    RewardSlotVideo video{ads, slot};
    double now = 0;

    explicit Rig(const AdsScript& s) : ads(s) {
        ads.mediation().initialize([](const services::AdError&) {});
        ads.second().initialize([](const services::AdError&) {});
        run(0.5);
        video.preload();
        run(0.5);
    }
    void run(double seconds) {
        for (double end = now + seconds; now < end; now += 0.02) {
            ads.tick(now);
            video.tick(now);
        }
    }
    void ask(Answers& a) {
        video.request("RewardedRevive", [&a] { ++a.paid; },
                      [&a](const std::string& why) {
                          ++a.failed;
                          a.why = why;
                      });
    }
};

struct OutcomeCase {
    const char* name;
    ShowResult result;
    int paid, failed;
};

class RewardedVideoOutcome : public ::testing::TestWithParam<OutcomeCase> {};

} // namespace

TEST_P(RewardedVideoOutcome, EveryShowAnswersExactlyOnce) {
    const OutcomeCase& c = GetParam();
    Rig rig(scripted(c.result));
    Answers a;
    rig.ask(a);
    EXPECT_EQ(a.paid + a.failed, 0) << "nothing from inside the request";
    rig.run(10);
    EXPECT_EQ(a.paid, c.paid);
    EXPECT_EQ(a.failed, c.failed);
    EXPECT_FALSE(rig.video.busy());
}

INSTANTIATE_TEST_SUITE_P(
    Shows, RewardedVideoOutcome,
    ::testing::Values(OutcomeCase{"ShownEarnedClosed", ShowResult::ShownEarnedClosed, 1, 0},
                      OutcomeCase{"EarnedTwice", ShowResult::EarnedTwice, 1, 0},
                      OutcomeCase{"EarnedAfterClose", ShowResult::EarnedAfterClose, 1, 0},
                      OutcomeCase{"ClosedEarly", ShowResult::ClosedEarly, 0, 1},
                      OutcomeCase{"ShownClosedWithoutReward", ShowResult::ShownClosed, 0, 1},
                      OutcomeCase{"FailedToDisplay", ShowResult::FailedToDisplay, 0, 1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(RewardSlotVideo, NoVideoAnywhereAnswersFailedAndShowsNothing) {
    Rig rig(AdsScript::noAds());
    Answers a;
    rig.ask(a);
    EXPECT_EQ(a.failed, 0);
    rig.run(0.1);
    EXPECT_EQ(a.failed, 1);
    EXPECT_EQ(a.why, "no rewarded video is ready");
    EXPECT_EQ(rig.ads.mediation().showsStarted(AdFormat::Rewarded), 0);
    EXPECT_EQ(rig.ads.second().showsStarted(AdFormat::Rewarded), 0);
    rig.run(5);
    EXPECT_EQ(a.paid + a.failed, 1);
}

// The mediation network has no video and the second one has: the second one is the one
// asked and the one that shows it.
TEST(RewardSlotVideo, TheNetworkThatHasTheVideoIsTheOneThatShowsIt) {
    Rig rig(scripted(ShowResult::ShownEarnedClosed, false, true));
    ASSERT_FALSE(rig.ads.mediation().isReady(AdFormat::Rewarded));
    ASSERT_TRUE(rig.ads.second().isReady(AdFormat::Rewarded));
    Answers a;
    rig.ask(a);
    rig.run(10);
    EXPECT_EQ(a.paid, 1);
    EXPECT_EQ(rig.ads.mediation().showsStarted(AdFormat::Rewarded), 0);
    EXPECT_EQ(rig.ads.second().showsStarted(AdFormat::Rewarded), 1);
}

TEST(RewardSlotVideo, ASecondAskWhileOneIsOnItsWayIsRefusedAndTheFirstStillPays) {
    Rig rig(scripted(ShowResult::ShownEarnedClosed));
    Answers first, second;
    rig.ask(first);
    rig.ask(second);
    rig.run(10);
    EXPECT_EQ(first.paid, 1);
    EXPECT_EQ(second.failed, 1);
    EXPECT_EQ(second.paid, 0);
    // The next video of the run pays its own asker, not an earlier one.
    Answers third;
    rig.run(1);
    rig.ask(third);
    rig.run(10);
    EXPECT_EQ(first.paid, 1);
    EXPECT_EQ(third.paid, 1);
}
