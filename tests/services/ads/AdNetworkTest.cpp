// The simulated ad networks answer the way the game sees real ones: initialisation once or
// never, loads in the scripted order after their delays, shows that take the screen and the
// game's focus and leave it again, rewards that may come late or twice, banners with their
// own state. Nothing is answered from inside a call.

#include <gtest/gtest.h>

#include <map>

#include "AdTestKit.h"
#include "services/ads/RewardSlot.h"

namespace {

using adtest::Harness;
using adtest::script;
using services::AdErrorCode;
using services::AdEvent;
using services::AdEventKind;
using services::AdFormat;
using services::AdsScript;
using services::BannerPosition;

// Each case builds its own harness, so no state carries from one initialisation result to the
// next. The interstitial load at the end shows what the result means in practice: it becomes ready
// after "ok" and fails after both "failed" and "never".
TEST(AdNetworkInit, AnswersOnceAfterItsDelayOrNever) {
    struct Case {
        const char* init;
        bool answered, ok;
    };
    for (const Case c : {Case{"ok", true, true}, Case{"failed", true, false}, Case{"never", false, false}}) {
        SCOPED_TRACE(c.init);
        // The first raw string is made a std::string so that + can join it with the plain char
        // pointer. For "failed" the text reads {"mediation": {"init": "failed", "initDelay": 2,
        // "initMessage": "bad key"}}.
        Harness h(script((std::string(R"({"mediation": {"init": ")") + c.init +
                          R"(", "initDelay": 2, "initMessage": "bad key"}})").c_str()));
        int answers = 0;
        services::AdError got;
        h.ads.mediation().initialize([&](const services::AdError& e) {
            ++answers;
            got = e;
        });
        // 1.9 s stops just short of the scripted 2 s. The 60 s that follow leave ample time for a
        // second answer, or for a late one in the "never" case, to show up in the count.
        h.run(1.9);
        EXPECT_EQ(answers, 0) << "not before the delay";
        h.run(60);
        EXPECT_EQ(answers, c.answered ? 1 : 0);
        EXPECT_EQ(h.ads.mediation().initialized(), c.ok);
        // With "never" the callback does not run and got keeps its default value, so the error is
        // read only for a failure that was answered.
        if (c.answered && !c.ok) {
            EXPECT_EQ(got.code, AdErrorCode::NotInitialized);
            EXPECT_EQ(got.message, "bad key");
        }
        // A network that is not initialised loads nothing: the load fails at once.
        h.ads.mediation().load(AdFormat::Interstitial, "inter");
        h.run(5);
        EXPECT_EQ(h.ads.mediation().isReady(AdFormat::Interstitial), c.ok);
        if (!c.ok) {
            ASSERT_NE(h.first("interstitial load failed"), nullptr);
            EXPECT_EQ(h.first("interstitial load failed")->event.error.code, AdErrorCode::NotInitialized);
        }
    }
}

TEST(AdNetworkLoads, FollowTheScriptInOrderWithTheirDelaysAndTheLastRepeats) {
    // The bare words take the format's loadDelay of 0.5 s, while the object in the middle carries
    // its own delay of 2 s.
    Harness h(script(R"({"mediation": {"interstitial": {"loadDelay": 0.5,
        "loads": ["error", {"result": "no-fill", "delay": 2}, "fill"]}}})"));
    h.initBoth();
    auto& net = h.ads.mediation();
    struct Expect {
        const char* what;
        double after;
        AdErrorCode code;
    };
    // Four loads against a script of three steps: the fourth row equals the third because the last
    // step, "fill", is used again.
    const Expect expected[] = {{"interstitial load failed", 0.5, AdErrorCode::LoadError},
                               {"interstitial load failed", 2.0, AdErrorCode::NoFill},
                               {"interstitial loaded", 0.5, AdErrorCode::None},
                               {"interstitial loaded", 0.5, AdErrorCode::None}};
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.what);
        h.seen.clear();
        // The third load leaves an ad ready. It is dropped before the fourth, so that this one too
        // starts with nothing loaded.
        if (net.isReady(AdFormat::Interstitial)) net.destroy(AdFormat::Interstitial);
        const double asked = h.now;
        net.load(AdFormat::Interstitial, "inter-1");
        // The extra second goes beyond the expected answer, so a surplus event would make the size
        // check below fail.
        h.run(e.after + 1);
        ASSERT_EQ(h.seen.size(), 1u);
        EXPECT_EQ(h.seen[0].what, e.what);
        // Answers come on frame ticks, so one may be seen up to a frame after its due time. The
        // 1e-9 absorbs rounding in the summed clock.
        EXPECT_NEAR(h.seen[0].at - asked, e.after, Harness::kFrame + 1e-9);
        EXPECT_EQ(h.seen[0].event.error.code, e.code);
        EXPECT_EQ(h.seen[0].event.unitId, "inter-1");
    }
    EXPECT_EQ(net.loadsStarted(AdFormat::Interstitial), 4);
}

TEST(AdNetworkLoads, NothingIsAnsweredFromInsideACallAndAReloadOnFailureWaitsForTheNextFrame) {
    // A delay of 0 makes the answer due at once, the hardest case for the rule. As the single step
    // repeats, each reload from the listener fails as well.
    Harness h(script(R"({"mediation": {"rewarded": {"loads": [{"result": "error", "delay": 0}]}}})"));
    h.initBoth();
    auto& net = h.ads.mediation();
    int failures = 0;
    net.setListener(AdFormat::Rewarded, [&](const AdEvent& e) {
        if (e.kind != AdEventKind::LoadFailed) return;
        ++failures;
        // This load starts inside the tick that is delivering the failure. Were it answered in
        // that same tick, the listener would call itself again without end.
        net.load(AdFormat::Rewarded, "r");   // asks again at once, as a careless handler would
    });
    net.load(AdFormat::Rewarded, "r");
    EXPECT_EQ(failures, 0) << "the answer waits for a tick";
    h.frame();
    EXPECT_EQ(failures, 1);
    // Two more frames bring one failure each, so the count goes from 1 to 3.
    h.frame();
    h.frame();
    EXPECT_EQ(failures, 3) << "one answer per frame, never a loop inside one tick";
}

TEST(AdNetworkLoads, OfflineLoadsFailWithoutUsingTheScriptAndDestroyedLoadsStaySilent) {
    Harness h(script(R"({"second": {"interstitial": {"loads": ["no-fill", "fill"], "loadDelay": 1}}})"));
    h.initBoth();
    bool online = false;
    // The lambda reads online by reference, so setting the variable later changes what the network
    // sees without another call here.
    h.ads.setReachability([&] { return online; });
    auto& net = h.ads.second();
    net.load(AdFormat::Interstitial, "i");
    h.run(2);
    ASSERT_EQ(h.count("second interstitial load failed"), 1);
    EXPECT_EQ(h.first("second interstitial load failed")->event.error.code, AdErrorCode::NoConnection);
    // The offline load was asked for but not started, so it used up no script step and "no-fill"
    // is still the first one to come.
    EXPECT_EQ(net.loadsStarted(AdFormat::Interstitial), 0);

    online = true;
    h.seen.clear();
    net.load(AdFormat::Interstitial, "i");
    net.load(AdFormat::Interstitial, "i");   // already loading: ignored
    h.run(2);
    EXPECT_EQ(h.names(), std::vector<std::string>{"second interstitial load failed"})
        << "the script's first step, once";
    // Asked counts calls, including the offline one and the ignored duplicate: 1 + 2 = 3. Started
    // counts the loads that took a script step, here one.
    EXPECT_EQ(net.loadsAsked(AdFormat::Interstitial), 3);
    EXPECT_EQ(net.loadsStarted(AdFormat::Interstitial), 1);

    h.seen.clear();
    // The next step is "fill" after 1 s, so without the destroy this load would report an ad
    // within the 3 s run. The silence is therefore the work of the destroy.
    net.load(AdFormat::Interstitial, "i");
    net.destroy(AdFormat::Interstitial);
    h.run(3);
    EXPECT_TRUE(h.seen.empty()) << "a destroyed load sends nothing";
    EXPECT_FALSE(net.isReady(AdFormat::Interstitial));
}

// Each scripted outcome of a rewarded video, played to its end with nobody touching it, and
// what the reward slot pays for it.
struct ShowCase {
    // Goes into the script's "shows" list as it stands, and also supplies the test's name.
    const char* result;
    // The complete list of what the harness records after the show, in order, focus changes
    // included. An additional or swapped event fails the case.
    std::vector<std::string> events;
    // Counts payouts, not earned events: "earned-twice" lists two earned events and still grants
    // 1.
    int grants;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the result's name for a
// parameter instead of its raw bytes.
void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.result; }

class RewardedOutcome : public ::testing::TestWithParam<ShowCase> {};

// The failed display has no focus events because the ad never takes the screen. In
// "earned-after-close" the reward arrives when the game already has its focus back, and it must
// still be paid.
const ShowCase kShowCases[] = {
    {"shown-earned-closed",
     {"focus lost", "rewarded displayed", "rewarded revenue paid", "rewarded earned", "rewarded closed", "focus gained"},
     1},
    {"shown-closed", {"focus lost", "rewarded displayed", "rewarded revenue paid", "rewarded closed", "focus gained"}, 0},
    {"earned-after-close",
     {"focus lost", "rewarded displayed", "rewarded revenue paid", "rewarded closed", "focus gained", "rewarded earned"},
     1},
    {"earned-twice",
     {"focus lost", "rewarded displayed", "rewarded revenue paid", "rewarded earned", "rewarded earned",
      "rewarded closed", "focus gained"},
     1},
    {"closed-early", {"focus lost", "rewarded displayed", "rewarded revenue paid", "rewarded closed", "focus gained"}, 0},
    {"failed-to-display", {"rewarded failed to display"}, 0},
};

// GoogleTest accepts letters, digits and underscores in these names, so the dashes go:
// "shown-closed" becomes "shownclosed". Names must stay unique after that, or the suite fails to
// register.
INSTANTIATE_TEST_SUITE_P(Scripted, RewardedOutcome, ::testing::ValuesIn(kShowCases), [](const auto& p) {
    std::string n;
    for (const char* c = p.param.result; *c; ++c)
        if (*c != '-') n += *c;
    return n;
});

// The game's side in miniature: the reward goes through the slot, one video per show.
TEST_P(RewardedOutcome, PaysThroughTheRewardSlotExactlyOnceWhenEarned) {
    Harness h(script((std::string(R"({"mediation": {"rewarded": {"duration": 10, "shows": [")") + GetParam().result +
                      R"("]}}})").c_str()));
    h.initBoth();
    auto& net = h.ads.mediation();
    services::RewardSlot slot;
    int coins = 0;
    // Adds 100 at each payout, so coins / 100 tells how often the slot paid; a double payout would
    // show as 200.
    slot.set([&] { coins += 100; });
    // Links an ad's serial to the id the slot gave its video, so that a late or repeated event
    // reaches the right video.
    std::map<uint64_t, services::RewardSlot::VideoId> videos;
    // The harness goes on recording beside this listener; the check of h.names() below depends on
    // that.
    net.setListener(AdFormat::Rewarded, [&](const AdEvent& e) {
        // The lookup inserts a default id for an ad not shown yet, as happens for the loaded
        // event. That is harmless here, since the entry is overwritten once the show has begun.
        const auto video = videos[e.adId];
        if (e.kind == AdEventKind::Earned) slot.earned(video);
        if (e.kind == AdEventKind::Closed) slot.closed(video);
        if (e.kind == AdEventKind::FailedToDisplay) slot.failed(video);
    });
    net.load(AdFormat::Rewarded, "reward-unit");
    h.run(3);
    ASSERT_TRUE(net.isReady(AdFormat::Rewarded));
    h.seen.clear();
    // Read before the show, because showing uses up the loaded ad.
    const uint64_t ad = net.loadedAd(AdFormat::Rewarded);
    // True even for "failed-to-display": the show is accepted and the failure comes later as an
    // event.
    ASSERT_TRUE(net.show(AdFormat::Rewarded));
    // Filling the map after show() is early enough because no event is delivered from inside that
    // call. It has to happen before the next run, or the listener would pass the slot a default
    // id.
    videos[ad] = slot.videoShown();
    EXPECT_FALSE(net.isReady(AdFormat::Rewarded)) << "one ad, one show";
    h.run(15);
    EXPECT_EQ(h.names(), GetParam().events);
    EXPECT_EQ(coins, 100 * GetParam().grants);
    EXPECT_EQ(h.ads.screen().current(), nullptr) << "the screen is the game's again";
    EXPECT_TRUE(h.ads.screen().hasFocus());
    // The cases without a grant have no earned event, so first() would find nothing to compare.
    if (GetParam().grants) {
        const auto* displayed = h.first("rewarded displayed");
        const auto* earned = h.first("rewarded earned");
        EXPECT_GE(earned->at - displayed->at, 10 - 1e-9) << "the reward comes at the end of the video";
    }
}

TEST(AdScreenClose, ThePlayersCloseActionComesWhenOfferedAndAnEarlyCloseForfeitsTheReward) {
    Harness h(script(R"({"mediation": {"interstitial": {"duration": 5, "closableAfter": 2},
                                       "rewarded": {"duration": 10}}})"));
    h.initBoth();
    auto& net = h.ads.mediation();
    auto& screen = h.ads.screen();
    net.load(AdFormat::Interstitial, "i");
    net.load(AdFormat::Rewarded, "r");
    h.run(3);

    h.seen.clear();
    ASSERT_TRUE(net.show(AdFormat::Interstitial, "round_end"));
    h.run(1);
    ASSERT_NE(screen.current(), nullptr);
    EXPECT_EQ(screen.current()->network, "AppLovin MAX");
    EXPECT_EQ(screen.current()->placement, "round_end");
    EXPECT_FALSE(screen.current()->canClose);
    EXPECT_FALSE(screen.close()) << "no close button in the first two seconds";
    // Makes 2.5 s since the show, past the scripted closableAfter of 2.
    h.run(1.5);
    EXPECT_TRUE(screen.current()->canClose);
    EXPECT_TRUE(screen.close());
    EXPECT_NE(screen.current(), nullptr) << "it leaves at the next frame, not inside the tap";
    h.frame();
    EXPECT_EQ(screen.current(), nullptr);
    EXPECT_EQ(h.count("interstitial closed"), 1);

    // Closed at 3 s of a 10 s video: no reward. Closed after its end: the reward stands.
    for (const double closeAt : {3.0, 10.3}) {
        SCOPED_TRACE(closeAt);
        // The first pass plays the ad loaded at the top of the test. That show uses it up, so the
        // second pass has to load another.
        if (!net.isReady(AdFormat::Rewarded)) {
            net.load(AdFormat::Rewarded, "r");
            h.run(3);
        }
        h.seen.clear();
        ASSERT_TRUE(net.show(AdFormat::Rewarded));
        // closeAt counts from the start of the video, so the opening delay is added. At 10.3 s the
        // video is over but the ad is still on the screen, which leaves a moment to close it by
        // hand.
        h.run(services::AdNetwork::kOpenDelay + closeAt);
        ASSERT_NE(screen.current(), nullptr);
        EXPECT_TRUE(screen.current()->canClose) << "a video can always be closed";
        EXPECT_TRUE(screen.close());
        h.run(2);
        EXPECT_EQ(h.count("rewarded earned"), closeAt < 10 ? 0 : 1);
        EXPECT_EQ(h.count("rewarded closed"), 1);
    }
}

TEST(AdScreenView, ShowsWhatTheOverlayDrawsAsTheVideoPlays) {
    Harness h(script(R"({"second": {"name": "Test Network", "rewarded": {"duration": 10, "source": "Exchange B"}}})"));
    h.initBoth();
    auto& net = h.ads.second();
    net.setMuted(true);
    net.load(AdFormat::Rewarded, "r");
    h.run(3);
    ASSERT_TRUE(net.show(AdFormat::Rewarded, "revive"));
    ASSERT_NE(h.ads.screen().current(), nullptr) << "the screen is taken at once";
    EXPECT_FALSE(h.ads.screen().current()->onScreen) << "still opening";
    h.run(services::AdNetwork::kOpenDelay + 4);
    // Fetched anew after the run, as the ad on the screen may have changed or gone while frames
    // passed.
    const services::FullScreenAd* v = h.ads.screen().current();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->onScreen);
    EXPECT_EQ(v->network, "Test Network");
    EXPECT_EQ(v->source, "Exchange B");
    EXPECT_EQ(v->format, AdFormat::Rewarded);
    // Four of the ten seconds have played: 10 - 4 = 6 left and 4 / 10 = 0.4 done. The tolerance of
    // 0.01 on the progress allows 0.1 s of frame rounding.
    EXPECT_EQ(v->secondsLeft(), 6);
    EXPECT_NEAR(v->progress(), 0.4, 0.01);
    EXPECT_FALSE(v->rewardReached);
    EXPECT_TRUE(v->muted);
    // Brings the video to about 10.1 s, past its end but before the ad leaves by itself, so the
    // view can be seen with 0 seconds left and the reward reached.
    h.run(6.1);
    ASSERT_NE(h.ads.screen().current(), nullptr);
    EXPECT_EQ(h.ads.screen().current()->secondsLeft(), 0);
    EXPECT_TRUE(h.ads.screen().current()->rewardReached);
}

TEST(AdScreenShare, OneFullScreenAdAtATimeAndStaleOrMissingAdsFailToDisplay) {
    Harness h(script(R"({"second": {"interstitial": {"expiresAfter": 60}}})"));
    h.initBoth();
    auto& max = h.ads.mediation();
    auto& second = h.ads.second();
    max.load(AdFormat::Interstitial, "a");
    second.load(AdFormat::Interstitial, "b");
    h.run(2);
    ASSERT_TRUE(max.show(AdFormat::Interstitial));
    h.seen.clear();
    // The refusal is returned at once, while its event waits for the next frame like any other
    // answer.
    EXPECT_FALSE(second.show(AdFormat::Interstitial)) << "the screen is taken";
    h.frame();
    ASSERT_EQ(h.count("second interstitial failed to display"), 1);
    EXPECT_EQ(h.first("second interstitial failed to display")->event.error.code, AdErrorCode::AlreadyShowing);
    EXPECT_TRUE(second.isReady(AdFormat::Interstitial)) << "its ad is kept for later";

    // This wait does two things: it takes the second network's ad past its 60 s, and it lets the
    // first interstitial finish. With the screen free, the failures below are Expired and
    // NotLoaded rather than AlreadyShowing.
    h.run(60);
    EXPECT_FALSE(second.isReady(AdFormat::Interstitial)) << "a minute later the loaded ad is stale";
    h.seen.clear();
    EXPECT_FALSE(second.show(AdFormat::Interstitial));
    EXPECT_FALSE(max.show(AdFormat::Interstitial)) << "nothing loaded";
    h.frame();
    ASSERT_EQ(h.seen.size(), 2u);
    EXPECT_EQ(h.first("second interstitial failed to display")->event.error.code, AdErrorCode::Expired);
    EXPECT_EQ(h.first("interstitial failed to display")->event.error.code, AdErrorCode::NotLoaded);
    EXPECT_TRUE(h.ads.screen().hasFocus()) << "a failed show never takes the focus";
}

TEST(AdRevenue, EachImpressionPaysItsFormatsMicrosFromItsSource) {
    Harness h(script(R"({"mediation": {"interstitial": {"revenueMicros": 12345, "source": "Bidder A"}},
                         "second": {"appOpen": {"revenueMicros": 4000}}})"));
    h.initBoth();
    h.ads.mediation().load(AdFormat::Interstitial, "inter-unit");
    h.ads.second().load(AdFormat::AppOpen, "open-unit");
    h.run(2);
    ASSERT_TRUE(h.ads.mediation().show(AdFormat::Interstitial, "menu"));
    // Long enough for the interstitial to play out and leave. The app-open ad could not be shown
    // while it held the screen.
    h.run(7);
    ASSERT_TRUE(h.ads.second().show(AdFormat::AppOpen));
    h.run(5);
    const auto* inter = h.first("interstitial revenue paid");
    const auto* open = h.first("second app-open revenue paid");
    ASSERT_TRUE(inter && open);
    EXPECT_EQ(inter->event.revenue.micros, 12345);
    // Micros are millionths of the currency unit: 12345 / 1000000 = 0.012345.
    EXPECT_DOUBLE_EQ(inter->event.revenue.value(), 0.012345);
    EXPECT_EQ(inter->event.revenue.currency, "USD");
    EXPECT_EQ(inter->event.revenue.sourceNetwork, "Bidder A");
    EXPECT_EQ(inter->event.revenue.unitId, "inter-unit");
    EXPECT_EQ(inter->event.revenue.placement, "menu");
    EXPECT_NE(inter->event.adId, open->event.adId) << "ad serials are unique across the two networks";
    EXPECT_EQ(open->event.revenue.micros, 4000);
    EXPECT_EQ(open->event.revenue.sourceNetwork, "AdMob") << "the network itself when no source is named";
    // Both events were found above, so a sum of 2 means exactly one payment per impression.
    EXPECT_EQ(h.count("interstitial revenue paid") + h.count("second app-open revenue paid"), 2);
}

TEST(AdBanners, ViewsKeepTheirStateAndPayOneImpressionPerLoadWhenDrawn) {
    // The rectangle's first load fills and its second fails, which the reload further down relies
    // on.
    Harness h(script(R"({"second": {"mrec": {"loads": ["fill", "error"]}}})"));
    h.initBoth();
    auto& net = h.ads.second();
    // The last argument says whether the view starts visible: the banner does, the rectangle does
    // not.
    const int banner = net.createBanner(AdFormat::Banner, "banner-unit", BannerPosition::Bottom, true);
    const int mrec = net.createBanner(AdFormat::MediumRectangle, "mrec-unit", BannerPosition::BottomLeft, false);
    net.loadBanner(banner);
    net.loadBanner(mrec);
    EXPECT_FALSE(net.banner(banner)->loaded);
    EXPECT_TRUE(net.banner(banner)->loading);
    h.run(2);
    EXPECT_TRUE(net.banner(banner)->drawn());
    EXPECT_TRUE(net.banner(mrec)->loaded);
    EXPECT_FALSE(net.banner(mrec)->drawn()) << "loaded hidden";
    EXPECT_EQ(net.banner(mrec)->widthDp, 300);
    EXPECT_EQ(net.banner(mrec)->heightDp, 250);
    EXPECT_EQ(h.count("second banner revenue paid"), 1);
    EXPECT_EQ(h.count("second mrec revenue paid"), 0) << "nobody saw it";

    net.showBanner(mrec);
    net.hideBanner(banner);
    net.setBannerPosition(banner, BannerPosition::Top);
    // A frame passes with the banner hidden, so the network really sees it leave and come back.
    // Its count of 1 below then shows that reappearing pays nothing.
    h.frame();
    net.showBanner(banner);
    h.frame();
    EXPECT_EQ(net.banner(banner)->position, BannerPosition::Top);
    EXPECT_EQ(h.count("second mrec revenue paid"), 1);
    EXPECT_EQ(h.count("second banner revenue paid"), 1) << "hiding and showing again is the same impression";

    // A reload that fails keeps the creative on the screen.
    net.loadBanner(mrec);
    h.run(2);
    EXPECT_EQ(h.count("second mrec load failed"), 1);
    EXPECT_TRUE(net.banner(mrec)->drawn());

    // A tap opens the banner's page over the game and gives the focus back when it closes.
    h.seen.clear();
    net.tapBanner(banner);
    h.run(services::AdNetwork::kBannerPageSeconds + 0.1);
    EXPECT_EQ(h.names(), (std::vector<std::string>{"focus lost", "second banner content opened",
                                                   "second banner content closed", "focus gained"}));

    // A view destroyed while it loads says nothing more.
    h.seen.clear();
    net.loadBanner(banner);
    // Destroyed before a tick could answer the load. The id then yields null, while the rectangle
    // stays as the one remaining view.
    net.destroyBanner(banner);
    h.run(2);
    EXPECT_EQ(net.banner(banner), nullptr);
    EXPECT_TRUE(h.seen.empty());
    EXPECT_EQ(net.banners().size(), 1u);
}

TEST(AdScripts, TheNoAdsNetworksFillNothingInAnyFormat) {
    Harness h(AdsScript::noAds());
    h.initBoth();
    for (services::AdNetwork* net : {&h.ads.mediation(), &h.ads.second()}) {
        for (const AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) net->load(f, "u");
        net->loadBanner(net->createBanner(AdFormat::Banner, "b", BannerPosition::Bottom, true));
        net->loadBanner(net->createBanner(AdFormat::MediumRectangle, "m", BannerPosition::Center, true));
    }
    h.run(5);
    int failures = 0;
    // The record is not cleared first, so this loop also checks that initialisation and the
    // creation of the banners added no events of another kind.
    for (const auto& s : h.seen) {
        EXPECT_EQ(s.event.kind, AdEventKind::LoadFailed) << s.what;
        EXPECT_EQ(s.event.error.code, AdErrorCode::NoFill) << s.what;
        ++failures;
    }
    // Three full-screen formats and two banner views make five failures per network, ten for both.
    // The count also guards against an empty record, for which the loop would check nothing.
    EXPECT_EQ(failures, 10);
}

} // namespace
