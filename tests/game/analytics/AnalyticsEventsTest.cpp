// The analytics side of the game: the A/B test of the menu variant (and that it runs at all on
// a device without a variant), the screens that show a variant, the retention day counter
// by calendar dates, the app metrics service's revenue reports, and the facade's events.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "game/ads/AdsFixture.h"
#include "game/analytics/AMAnalytics.h"
#include "game/analytics/Analytics.h"
#include "game/analytics/AnalyticsTestCheck.h"
#include "game/analytics/AppmetricaAnalytics.h"
#include "game/analytics/GATestScript.h"
#include "game/analytics/Retention.h"
#include "services/common/DeviceTime.h"
#include "support/GameFixture.h"
#include "support/TimeZone.h"

namespace {

using game::keys::B;
using game::keys::DayVal;

// variant is 1 for menu B and 0 for menu A; retries is how often the game had to ask again before
// it settled.
struct AbCase {
    const char* name;
    const char* experiments;   // the remote file's "experiments"
    int variant;               // stored "B" after the test
    int retries;
};

class AbTest : public adsfix::AdsTest, public ::testing::WithParamInterface<AbCase> {};

// The variant is decided by the experiment's "menu" value once the service reports ready, or falls
// back to 0 when the retries run out. In "ReadyLateStillCounts" the value arrives in time for the
// third retry and still gives 1.
TEST_P(AbTest, TheMenuVariantComesFromTheExperimentValue) {
    const AbCase& c = GetParam();
    start({adsfix::quickAds(), false, std::nullopt, std::string(R"({"experiments": )") + c.experiments + "}"});
    ASSERT_FALSE(store().has(B)) << "a device without a variant: the test runs";
    // Long enough for the slowest case, three retries without an answer, to store its fallback.
    run(8);
    EXPECT_TRUE(store().has(B));
    EXPECT_EQ(store().get(B), c.variant);
    EXPECT_EQ(game::Analytics::inst->retriesSoFar(), c.retries);
}

// The comparison is exact: lower-case "b" alone gives variant B, while "B", "a", an empty value
// and no value end as A. A value from a service that never becomes ready is not used, even when it
// is "b".
INSTANTIATE_TEST_SUITE_P(
    Values, AbTest,
    ::testing::Values(AbCase{"LowerBIsVariantB", R"({"values": {"menu": "b"}, "readyAfter": 1})", 1, 1},
                      AbCase{"UpperBIsVariantA", R"({"values": {"menu": "B"}, "readyAfter": 1})", 0, 1},
                      AbCase{"AIsVariantA", R"({"values": {"menu": "a"}, "readyAfter": 1})", 0, 1},
                      AbCase{"EmptyIsVariantA", R"({"values": {"menu": ""}, "readyAfter": 1})", 0, 1},
                      AbCase{"NoValueIsVariantA", R"({"readyAfter": 1})", 0, 1},
                      AbCase{"ReadyLateStillCounts", R"({"values": {"menu": "b"}, "readyAfter": 5})", 1, 3},
                      AbCase{"NeverReadyIsVariantAAfterThreeRetries", R"({"values": {"menu": "b"}, "ready": false})", 0, 3}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(AbTest, AStoredVariantIsKept) {
    // Stored before start(), so the game finds a variant already there. The experiment offers "a",
    // which would turn the 1 into 0 if the test ran again, and zero retries show that the service
    // was not asked.
    store().set(B, 1);
    start({adsfix::quickAds(), false, std::nullopt, std::string(R"({"experiments": {"values": {"menu": "a"}}})")});
    run(8);
    EXPECT_EQ(store().get(B), 1);
    EXPECT_EQ(game::Analytics::inst->retriesSoFar(), 0);
}

class Variants : public testsupport::GameTest {};

TEST_F(Variants, TheScreensShowTheStoredVariant) {
    for (int b : {0, 1}) {
        game::resetStatics();
        // The variant is written before the components are committed, because they pick their
        // objects from it then. The preferences outlive the round, so the second one overwrites
        // the first one's value.
        game::Store(prefs()).set(B, b);
        eng::SceneObject* a1 = scene().createObject("A");
        eng::SceneObject* b1 = scene().createObject("B");
        // A and B start hidden, so GATestScript has to turn the right one on. gb1 and gb2 are left
        // as created, and of these AnalyticsTestCheck has to leave just one active.
        a1->setActive(false);
        b1->setActive(false);
        auto& ga = scene().createObject("GATestScript")->addComponent<game::GATestScript>();
        ga.A = a1;
        ga.B = b1;
        eng::SceneObject* gb1 = scene().createObject("gb1");
        eng::SceneObject* gb2 = scene().createObject("gb2");
        auto& check = scene().createObject("Check")->addComponent<game::AnalyticsTestCheck>();
        check.gb1 = gb1;
        check.gb2 = gb2;
        scene().commit();
        EXPECT_EQ(b1->activeSelf(), b == 1) << b;
        EXPECT_EQ(a1->activeSelf(), b == 0) << b;
        EXPECT_EQ(gb2->activeSelf(), b == 1) << b;
        EXPECT_EQ(gb1->activeSelf(), b == 0) << b;
        // Removes this round's objects, so the next pair is created and found in an empty scene.
        scene().clear();
    }
}

using testsupport::InZone;

class RetentionTest : public testsupport::GameTest {
protected:
    // One start of the game at the device time `when`.
    int startAt(const char* when) {
        auto t = services::parseMoment(when);
        EXPECT_TRUE(t) << t.error();
        // The clock is set before the component exists, since the component compares the current
        // day with the stored one when it starts.
        rt.device().setNowOverride(t.value());
        // Dropping the old component and adding a new one stands for a restart; the preferences
        // carry the day counter and the last date from one call to the next.
        scene().clear();
        scene().createObject("Retention")->addComponent<game::Retention>();
        scene().commit();
        rt.step();
        return game::Store(prefs()).get(DayVal);
    }
};

// The counter compares calendar dates and not elapsed hours, and moves by at most one per start.
// From 23:59 to 00:01 it goes from 0 to 1, while the eight days to 7 April take it only from 3 to
// 4.
TEST_F(RetentionTest, TheCounterMovesByOneOnALaterCalendarDayWhateverItsLength) {
    // The time strings carry no offset, so the zone must be fixed before the first is read. In
    // Berlin the clocks go forward on 30 March 2025, which makes that day an hour short.
    InZone zone("Europe/Berlin");
    EXPECT_EQ(startAt("2025-03-28T20:00:00"), 0) << "the first start is day 0";
    EXPECT_TRUE(game::Store(prefs()).has(game::keys::TimeSpan));
    EXPECT_EQ(startAt("2025-03-28T23:59:00"), 0) << "the same day";
    EXPECT_EQ(startAt("2025-03-29T00:01:00"), 1) << "two minutes later, but the next day";
    EXPECT_EQ(startAt("2025-03-30T12:00:00"), 2) << "the day of 23 hours";
    EXPECT_EQ(startAt("2025-03-31T00:30:00"), 3) << "the day after it, 23.5 hours after its midnight";
    EXPECT_EQ(startAt("2025-04-07T09:00:00"), 4) << "a week later counts one day, not seven";
    // An earlier date neither raises nor lowers the counter.
    EXPECT_EQ(startAt("2025-04-06T09:00:00"), 4) << "a clock turned back counts nothing";
}

TEST_F(RetentionTest, AStoredDayThatCannotBeReadCountsAsNone) {
    InZone zone("UTC");
    // A count of 7 beside an unreadable date shows that the counter is reset as well, not
    // continued to 8.
    game::Store(prefs()).set(DayVal, 7);
    game::Store(prefs()).set(game::keys::TimeSpan, "yesterday-ish");
    EXPECT_EQ(startAt("2025-06-01T10:00:00"), 0) << "a fresh start";
    // The bad text has been replaced by a readable moment, which is what lets the next day count
    // as 1.
    EXPECT_TRUE(services::decodeMoment(game::Store(prefs()).get(game::keys::TimeSpan)).has_value());
    EXPECT_EQ(startAt("2025-06-02T10:00:00"), 1);
}

struct RevenueCase {
    const char* name;
    game::AppmetricaAnalytics::AdFormat format;
    const char* placement;
    const char* adType;
    const char* placementSent;
};

class AppMetricaRevenue : public adsfix::AdsTest, public ::testing::WithParamInterface<RevenueCase> {};

// The ad type is a fixed word for each format. A placement is sent in lower case for the
// interstitial, "Round End" becoming "round end", and is dropped for the banner and the medium
// rectangle.
TEST_P(AppMetricaRevenue, FormatsMapToTheirAdTypeAndOnlyFullScreenOnesKeepAPlacement) {
    const RevenueCase& c = GetParam();
    start({adsfix::quickAds()});
    services::AdRevenue paid;
    // Millionths of a currency unit: 2,500,000 are reported as 2.5.
    paid.micros = 2'500'000;
    game::AppmetricaAnalytics::ReportRevenue_Admob(&paid, c.format, "unit-7", c.placement);
    // Taken straight after the report, so the newest record is the one just made; the check on the
    // sink guards against another service's record. The reference is used while nothing more is
    // logged.
    const services::AnalyticsRecord& r = s().analytics().log().records().back();
    ASSERT_EQ(r.sink, "AppMetrica");
    // Returns text as it is and doubles through std::to_string, so 2.5 reads "2.500000" and the
    // expected revenue is built the same way. A parameter that is absent and one that is empty
    // both give "", so an expected placement of "" accepts either.
    auto param = [&r](const char* name) -> std::string {
        for (const services::Param& p : r.params)
            if (p.name == name) {
                if (auto* t = std::get_if<std::string>(&p.value)) return *t;
                if (auto* d = std::get_if<double>(&p.value)) return std::to_string(*d);
            }
        return "";
    };
    EXPECT_EQ(param("revenue"), std::to_string(2.5));
    EXPECT_EQ(param("currency"), "USD");
    EXPECT_EQ(param("network"), "Admob_Native");
    EXPECT_EQ(param("unit"), "unit-7");
    EXPECT_EQ(param("ad_type"), c.adType);
    EXPECT_EQ(param("placement"), c.placementSent);
}

using F = game::AppmetricaAnalytics::AdFormat;
// App-open ads and the number 9 share the ad type "other", so a format without a word of its own
// is still reported. "Menu" is given to two formats that must not pass it on.
INSTANTIATE_TEST_SUITE_P(
    Formats, AppMetricaRevenue,
    ::testing::Values(RevenueCase{"Banner", F::Banner, "Menu", "banner", ""},
                      RevenueCase{"Mrec", F::MREC, "Menu", "medium_rectangle", ""},
                      RevenueCase{"Interstitial", F::Interstitial, "Round End", "interstitial", "round end"},
                      RevenueCase{"RewardedWithoutPlacement", F::Rewarded, "", "rewarded", ""},
                      RevenueCase{"AppOpenIsOther", F::AppOpen, "", "other", ""},
                      RevenueCase{"Native", F::NativeAd, "", "native", ""},
                      RevenueCase{"UnknownIsOther", F(9), "", "other", ""}),
    [](const auto& c) { return std::string(c.param.name); });

// Uses TEST_F on the parameterised fixture, so it runs once and must not call GetParam(). The
// total over all services is compared, which also rules out a record under another name.
TEST_F(AppMetricaRevenue, NothingIsSentWithoutAnAd) {
    start({adsfix::quickAds()});
    const size_t before = s().analytics().log().total();
    game::AppmetricaAnalytics::ReportRevenue_Admob(nullptr, F::Banner, "unit", "");
    EXPECT_EQ(s().analytics().log().total(), before);
}

TEST_F(AppMetricaRevenue, TheFacadesEventsReachTheAppMetricsService) {
    start({adsfix::quickAds()});
    auto& facade = scene().createObject("AMAnalytics")->addComponent<game::AMAnalytics>();
    scene().commit();
    // The event passes through two counters: the service's log counts by event name, the facade by
    // name and detail together.
    facade.ReportEvent("LevelWin", "Level 3");
    EXPECT_EQ(s().analytics().log().count("AppMetrica", "LevelWin"), 1);
    EXPECT_EQ(facade.count("LevelWin", "Level 3"), 1);
}

} // namespace
