// The analytics stand-ins record what the game tells them, refuse what their service would
// refuse, and write it all out as JSON lines: whole and atomically, or line by line as it
// comes.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "services/analytics/AnalyticsServices.h"

namespace {

namespace fs = std::filesystem;
using services::AnalyticsServices;
using services::ConsentKind;
using services::ConsentState;
using services::Params;
using services::RecordKind;

std::vector<std::string> lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// Gives each file test its own folder, named after the process and the test, so leftovers or
// parallel runs cannot change the line and file counts.
class AnalyticsFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) / ("duel-analytics-" + std::to_string(getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    // Runs even when an ASSERT ends the test body early, so the folder goes away then too.
    void TearDown() override { fs::remove_all(dir); }
    std::string file(const char* name) const { return (dir / name).string(); }

    fs::path dir;
    // Fixed, so that the expected JSON lines can contain "wall":1700000000 literally.
    int64_t wall = 1'700'000'000;
    // The clock reads the member through this each time it is called. Members are built in
    // declaration order, so wall must stay above analytics to have its value before the clock can
    // be used.
    AnalyticsServices analytics{[this] { return wall; }};
};

TEST(AnalyticsSinks, RecordEventsPropertiesConsentAndRevenueInOrder) {
    AnalyticsServices a;
    // Sets the time that the records below carry; the first one is checked for 6.5.
    a.tick(6.5);
    auto& fb = a.firebase();
    EXPECT_TRUE(fb.logEvent("ad_impression", {{"ad_platform", std::string("AppLovin")}, {"value", 0.008}}));
    EXPECT_TRUE(fb.setUserProperty("sign_up_method", "Google"));
    fb.setConsent({{ConsentKind::AdStorage, ConsentState::Denied}, {ConsentKind::AnalyticsStorage, ConsentState::Denied},
                   {ConsentKind::AdUserData, ConsentState::Denied}, {ConsentKind::AdPersonalization, ConsentState::Denied}});
    // Each consent call adds a record of its own, while consent() holds only the latest state for
    // each kind.
    fb.setConsent({{ConsentKind::AdStorage, ConsentState::Granted}, {ConsentKind::AnalyticsStorage, ConsentState::Granted},
                   {ConsentKind::AdUserData, ConsentState::Granted}, {ConsentKind::AdPersonalization, ConsentState::Granted}});
    EXPECT_EQ(fb.consent().size(), 4u) << "a second answer replaces the four entries";
    EXPECT_EQ(fb.consent().at(ConsentKind::AdPersonalization), ConsentState::Granted);
    services::AdRevenueRecord rev;
    rev.source = "admob_sdk";
    rev.revenue = 0.0042;
    rev.partnerParams = {{"ad_format", std::string("Banner")}, {"ad_unit_id", std::string("unit-1")}};
    EXPECT_TRUE(a.adjust().adRevenue(rev));
    a.gameAnalytics().logEvent("Design:Spin");
    a.appMetrica().logEvent("LevelStart", {{"value", std::string("Level 3")}});

    const auto& r = a.log().records();
    // One event, one property, two consent answers, one revenue and two events from the other
    // services make seven.
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[0].sink, "Firebase");
    EXPECT_EQ(r[0].kind, RecordKind::Event);
    EXPECT_EQ(r[0].name, "ad_impression");
    EXPECT_EQ(r[0].params[0].name, "ad_platform");
    // std::get throws when the variant holds another type, so this also proves the number was kept
    // as a double.
    EXPECT_EQ(std::get<double>(r[0].params[1].value), 0.008);
    EXPECT_DOUBLE_EQ(r[0].time, 6.5);
    EXPECT_EQ(r[1].kind, RecordKind::UserProperty);
    EXPECT_EQ(r[3].kind, RecordKind::Consent);
    // r[2] is the denied answer and r[3] the granted one, both still in the log.
    EXPECT_EQ(std::get<std::string>(r[3].params[0].value), "granted");
    EXPECT_EQ(r[4].sink, "Adjust");
    // A revenue record has no event name, so its source stands in the name field.
    EXPECT_EQ(r[4].name, "admob_sdk");
    EXPECT_EQ(r[4].partner.size(), 2u);
    EXPECT_EQ(a.log().count("GameAnalytics", "Design:Spin"), 1) << "the game analytics service takes any name";
    EXPECT_EQ(a.log().count("AppMetrica", "LevelStart"), 1);
}

TEST(AnalyticsSinks, TheEventServiceRefusesWhatItsRulesRefuse) {
    struct Case {
        std::string event;
        size_t params;
        bool accepted;
    };
    // The pairs 40 and 41 characters, and 25 and 26 parameters, sit on either side of the limits.
    // The other refused names are empty, start with a digit, contain a hyphen or use a reserved
    // prefix.
    const Case cases[] = {
        {"paid_ad_impression", 3, true},
        {std::string(40, 'a'), 1, true},
        {std::string(41, 'a'), 1, false},
        {"", 0, false},
        {"2nd_round", 0, false},
        {"level-start", 0, false},
        {"firebase_thing", 0, false},
        {"ga_event", 0, false},
        {"many", 25, true},
        {"too_many", 26, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // New services for each case, so the record and refusal counts start from zero.
        AnalyticsServices a;
        Params p;
        // Names p0, p1 and so on are valid themselves, so only the number of parameters can cause
        // a refusal. The cast picks the integer type of the parameter value.
        for (size_t i = 0; i < c.params; ++i) p.push_back({"p" + std::to_string(i), int64_t(i)});
        EXPECT_EQ(a.firebase().logEvent(c.event, p), c.accepted);
        EXPECT_EQ(a.log().records().size(), c.accepted ? 1u : 0u);
        EXPECT_EQ(a.firebase().refused(), c.accepted ? 0 : 1);
    }
    AnalyticsServices a;
    // One bad parameter name, here with a space, refuses the whole event.
    EXPECT_FALSE(a.firebase().logEvent("ok", {{"bad name", int64_t(1)}}));
    EXPECT_TRUE(a.firebase().logEvent("ok", {{"long", std::string(150, 'x')}}));
    // An overlong parameter text is shortened from 150 to 100 characters and the event still
    // counts.
    EXPECT_EQ(std::get<std::string>(a.log().records().back().params[0].value).size(), 100u) << "long text is cut";
    // The name has 25 characters, one more than Firebase allows for a user property.
    EXPECT_FALSE(a.firebase().setUserProperty("a_property_name_too_long_", "x"));
    // Unlike event parameters, a property value that is too long is refused, not cut: 37
    // characters fail and 36 pass.
    EXPECT_FALSE(a.firebase().setUserProperty("method", std::string(37, 'x')));
    EXPECT_TRUE(a.firebase().setUserProperty("method", std::string(36, 'x')));
}

TEST(AnalyticsSinks, WithCollectionOffEventsAndRevenueAreDropped) {
    AnalyticsServices a;
    a.firebase().setCollectionEnabled(false);
    EXPECT_FALSE(a.firebase().logEvent("ad_impression"));
    EXPECT_FALSE(a.firebase().adRevenue({}));
    // Switching collection off does not stop user properties.
    EXPECT_TRUE(a.firebase().setUserProperty("sign_up_method", "Google"));
    a.firebase().setCollectionEnabled(true);
    EXPECT_TRUE(a.firebase().logEvent("ad_impression"));
    // Counts only the event sent after collection came back; neither the dropped one nor the
    // property adds to it.
    EXPECT_EQ(a.firebase().eventsLogged(), 1);
}

TEST(AnalyticsSinks, TheDependencyCheckAnswersAtALaterTick) {
    AnalyticsServices a;
    std::vector<services::DependencyStatus> got;
    // Asked before the status changes below, so its answer stays Available: the status is fixed
    // when the question is asked, not when the answer arrives.
    a.checkDependencies([&](services::DependencyStatus s) { got.push_back(s); });
    a.setDependencyStatus(services::DependencyStatus::UnavailableUpdateRequired, 1.0);
    a.checkDependencies([&](services::DependencyStatus s) { got.push_back(s); });
    // No callback may run inside checkDependencies itself, only from a later tick.
    EXPECT_TRUE(got.empty());
    a.tick(0.5);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], services::DependencyStatus::Available);
    // The second question was asked at time 0 with a delay of 1.0, so it was still waiting at 0.5
    // and is due by 1.5.
    a.tick(1.5);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_STREQ(services::dependencyStatusName(got[1]), "UnavailableUpdateRequired");
}

TEST_F(AnalyticsFiles, OneRecordIsOneJsonLine) {
    analytics.tick(12.5);
    analytics.firebase().logEvent("ad_impression", {{"ad_platform", std::string("AppLovin")}, {"value", 0.008}});
    // The fields are filled by position. The two empty strings produce no keys in the expected
    // line below.
    analytics.adjust().adRevenue({"applovin_max_sdk", 0.01, "USD", "Bidder", "Interstitial_u1", "", "", {{"ad_format", std::string("INTER")}}});
    // Compared as text, so the order of keys and the number format are part of what is checked.
    EXPECT_EQ(services::AnalyticsLog::jsonLine(analytics.log().records()[0]),
              R"({"t":12.5,"wall":1700000000,"sink":"Firebase","type":"event","name":"ad_impression",)"
              R"("params":{"ad_platform":"AppLovin","value":0.008}})");
    EXPECT_EQ(services::AnalyticsLog::jsonLine(analytics.log().records()[1]),
              R"({"t":12.5,"wall":1700000000,"sink":"Adjust","type":"ad_revenue","name":"applovin_max_sdk",)"
              R"("params":{"revenue":0.01,"currency":"USD","network":"Bidder","unit":"Interstitial_u1"},)"
              R"("partner":{"ad_format":"INTER"}})");
    // The byte 0xff never occurs in valid UTF-8, and the JSON parser would throw if it reached the
    // line unchanged.
    analytics.appMetrica().logEvent("bad\xff", {});
    EXPECT_NO_THROW(nlohmann::json::parse(services::AnalyticsLog::jsonLine(analytics.log().records()[2])))
        << "bytes that are not text do not break the line";
}

TEST_F(AnalyticsFiles, WriteAllReplacesTheFileWholeOrLeavesItAlone) {
    const std::string path = file("analytics.jsonl");
    // If writeAll appended instead of replacing, the count below would be 4, not 3.
    std::ofstream(path) << "old line\n";
    for (int i = 0; i < 3; ++i) analytics.gameAnalytics().logEvent("e" + std::to_string(i));
    ASSERT_TRUE(analytics.log().writeAll(path));
    auto got = lines(path);
    ASSERT_EQ(got.size(), 3u);
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(nlohmann::json::parse(got[i])["name"], "e" + std::to_string(i));
    size_t files = 0;
    // A leftover temporary file in the same folder would raise this count to 2.
    for (const auto& e : fs::directory_iterator(dir)) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1u) << "no temporary file left behind";

    EXPECT_FALSE(analytics.log().writeAll(file("no-such-folder/analytics.jsonl")));
    // Made after the files were counted; a folder at the target path cannot be replaced by a file.
    fs::create_directory(file("taken"));
    EXPECT_FALSE(analytics.log().writeAll(file("taken"))) << "a folder in the way";
    // The two failed writes must leave the earlier good file as it was.
    EXPECT_EQ(lines(path).size(), 3u);
    EXPECT_EQ(analytics.log().records().size(), 3u) << "the records stay";
}

TEST_F(AnalyticsFiles, AppendingWritesEachRecordAsItComesAfterWhatTheFileHeld) {
    const std::string path = file("analytics.jsonl");
    std::ofstream(path) << R"({"earlier":"run"})" << "\n";
    // Logged before any file is attached, so appendTo has to write it out when it starts.
    analytics.firebase().logEvent("before_the_log");
    ASSERT_TRUE(analytics.log().appendTo(path));
    EXPECT_EQ(lines(path).size(), 2u) << "the records so far come first";
    for (int i = 0; i < 5; ++i) {
        analytics.appMetrica().logEvent("LevelStart", {{"value", "Level " + std::to_string(i)}});
        // Read through a separate stream while the log is still appending, so a line shows up only
        // if it has been flushed. Two lines came before the loop, so pass i sees 3 + i.
        const auto now = lines(path);
        ASSERT_EQ(now.size(), size_t(3 + i)) << "flushed at once: a killed game keeps it";
        EXPECT_EQ(nlohmann::json::parse(now.back())["params"]["value"], "Level " + std::to_string(i));
    }
    analytics.log().stopAppending();
    analytics.appMetrica().logEvent("after");
    // One earlier line, one record from before and five from the loop make 7; "after" is not
    // written to the file.
    EXPECT_EQ(lines(path).size(), 7u);
    EXPECT_EQ(lines(path).front(), R"({"earlier":"run"})");
    EXPECT_FALSE(analytics.log().appendTo(file("no-such-folder/x.jsonl")));
    // A failed start must not leave the log believing that it is appending.
    EXPECT_FALSE(analytics.log().appending());
}

TEST(AnalyticsLogMemory, KeepsTheLastRecordsAndCountsThemAll) {
    AnalyticsServices a;
    // Goes five past the limit: records() stays at kKept while total() goes on counting.
    for (size_t i = 0; i < services::AnalyticsLog::kKept + 5; ++i) a.gameAnalytics().logEvent("e");
    EXPECT_EQ(a.log().records().size(), services::AnalyticsLog::kKept);
    EXPECT_EQ(a.log().total(), services::AnalyticsLog::kKept + 5);
}

} // namespace
