// Remote configuration from a local file: fetches answer as the file says, after their
// latency; fetched values count only once activated; typed reads fall back to the caller's
// default for a missing key or a value of another type; a bad file changes nothing.

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "services/remoteconfig/Experiments.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace {

namespace fs = std::filesystem;
using services::ConfigValue;
using services::FetchOutcome;
using services::FetchResult;
using services::RemoteConfig;
using services::ValueSource;

// Tests remote configuration and experiments that are read from a JSON file which the test
// rewrites as it goes, playing the server. A value travels from the file through a fetch to an
// activation, and only then do typed reads return it; until then they give the defaults. The
// fixture keeps two clocks apart: ticks measure the latency of answers, while the wall time, moved
// by hand, decides throttling and cache age. Separate tests cover the conversion of single values,
// the parser's messages, and experiments, which become ready after a wait of their own.
class RemoteFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        path = (fs::path(::testing::TempDir()) /
                ("duel-remote-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json"))
                   .string();
    }
    // Removing a path that no longer exists is not an error, so a test may delete the file itself.
    void TearDown() override { fs::remove(path); }
    // The temporary stream closes at the end of the statement, so a fetch started on the next line
    // sees the complete new text and nothing of the old.
    void write(const std::string& text) { std::ofstream(path, std::ios::trunc) << text; }

    void run(RemoteConfig& rc, double seconds) {
        // The clock is shared by all runs in a test and only moves forward in steps of 0.02
        // seconds. The 0.5 rounds to the nearest count, so 0.1 seconds make five ticks.
        for (int i = 0; i < int(seconds / 0.02 + 0.5); ++i) {
            now += 0.02;
            rc.tick(now);
        }
    }
    // Fetches and waits for the answer.
    FetchResult fetch(RemoteConfig& rc, double cache = 0) {
        std::optional<FetchResult> got;
        rc.fetch(cache, [&](const FetchResult& r) { got = r; });
        run(rc, 5);
        // An EXPECT is used because gtest's fatal assertions return without a value and cannot
        // stand in a function that returns a result. The default result on the next line lets the
        // caller carry on after a failure.
        EXPECT_TRUE(got) << "every fetch is answered";
        return got.value_or(FetchResult{});
    }
    void activate(RemoteConfig& rc) {
        rc.activate();
        run(rc, 0.1);
    }

    std::string path;
    double now = 0;
    int64_t wall = 1'700'000'000;
    // The callback reads wall each time it is called, so a test can move the time of an existing
    // RemoteConfig by changing the member.
    services::WallClock clock = [this] { return wall; };
};

TEST_F(RemoteFileTest, FetchedValuesCountOnceActivatedAndDefaultsFillTheRest) {
    write(R"({"values": {"timer": 45, "menu": "b", "ratio": 0.25, "on": true, "list": [1, 2]}})");
    RemoteConfig rc(path, clock);
    // Only these two keys have defaults. That leaves "missing" with no source at all, so reads of
    // it return the caller's fallback and its source is Static.
    rc.setDefaults({{"timer", "30"}, {"other", "7"}});
    run(rc, 0.1);
    EXPECT_EQ(rc.getLong("timer", -1), 30) << "the default before any fetch";
    EXPECT_EQ(rc.value("timer").source(), ValueSource::Default);
    const FetchResult r = fetch(rc);
    EXPECT_EQ(r.task, FetchResult::Task::Completed);
    EXPECT_EQ(r.status, FetchResult::Status::Success);
    EXPECT_EQ(r.fetchTime, wall);
    // Two different fallbacks are in play: 30 comes from setDefaults, while -1 would mean that the
    // key was not found or could not be read as a number.
    EXPECT_EQ(rc.getLong("timer", -1), 30) << "fetched, not yet activated";
    activate(rc);
    EXPECT_EQ(rc.getLong("timer", -1), 45);
    EXPECT_EQ(rc.value("timer").source(), ValueSource::Remote);
    EXPECT_EQ(rc.getString("menu", "a"), "b");
    EXPECT_DOUBLE_EQ(rc.getDouble("ratio", 0), 0.25);
    EXPECT_TRUE(rc.getBool("on", false));
    // A list has no typed read of its own here. It comes back as compact JSON text, without the
    // space that the file has after the comma.
    EXPECT_EQ(rc.getString("list", ""), "[1,2]");
    EXPECT_EQ(rc.getLong("other", -1), 7);
    EXPECT_EQ(rc.getLong("missing", -1), -1);
    EXPECT_EQ(rc.value("missing").source(), ValueSource::Static);
    EXPECT_EQ(rc.getLong("menu", -1), -1) << "text read as a number falls back";
}

TEST_F(RemoteFileTest, EachFetchAnswersAsTheFileSaysAfterItsLatency) {
    // Each fetch that reaches the file uses up one entry of this list. The common latency of 0.4
    // seconds applies except where an entry gives its own, as the throttled one does with 1.
    write(R"({"values": {"timer": 45}, "latency": 0.4, "fetches": [
        "cancelled", {"outcome": "error", "message": "503"}, "pending",
        {"outcome": "throttled", "throttleSeconds": 600, "latency": 1}, "success"]})");
    RemoteConfig rc(path, clock);
    struct Expect {
        FetchOutcome outcome;
        FetchResult::Task task;
        FetchResult::Status status;
        FetchResult::Failure failure;
        double latency;
    };
    using T = FetchResult::Task;
    using S = FetchResult::Status;
    using F = FetchResult::Failure;
    // The first row still reports NoFetchYet because a cancelled fetch does not count as a
    // finished one. The failure in the Pending row is a filler, which the loop below does not
    // compare.
    const Expect expected[] = {
        {FetchOutcome::Cancelled, T::Cancelled, S::NoFetchYet, F::None, 0.4},
        {FetchOutcome::Error, T::Faulted, S::Failure, F::Error, 0.4},
        {FetchOutcome::Pending, T::Completed, S::Pending, F::Error, 0.4},
        {FetchOutcome::Throttled, T::Faulted, S::Failure, F::Throttled, 1.0},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(services::fetchOutcomeName(e.outcome));
        std::optional<FetchResult> got;
        double answeredAt = 0;
        const double asked = now;
        rc.fetch(0, [&](const FetchResult& r) {
            got = r;
            answeredAt = now;
        });
        EXPECT_FALSE(got) << "never from inside the call";
        // Three seconds are longer than the longest latency in the list, so a missing answer is a
        // real failure and not a short wait.
        run(rc, 3);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->outcome, e.outcome);
        EXPECT_EQ(got->task, e.task);
        EXPECT_EQ(got->status, e.status);
        if (e.status != S::Pending) {
            EXPECT_EQ(got->failure, e.failure);
        }
        // An answer can only come on a tick, so it may be up to 0.02 seconds late. The extra 0.001
        // absorbs rounding in the summed clock.
        EXPECT_NEAR(answeredAt - asked, e.latency, 0.021);
        activate(rc);
        EXPECT_EQ(rc.getLong("timer", 30), 30) << "nothing arrived";
    }
    EXPECT_EQ(rc.lastFetch().throttledUntil, wall + 600);
    // A fetch refused during the throttle must not use up a list entry. If it did, the check after
    // the wait could not tell that "success" was the next step.
    EXPECT_EQ(fetch(rc).outcome, FetchOutcome::Throttled) << "still throttled: the file is not asked";
    // One second past the 600 of the throttle. Only the wall time is moved, as the limit is kept
    // in wall time and not in ticks.
    wall += 601;
    EXPECT_EQ(fetch(rc).outcome, FetchOutcome::Success) << "after the throttle, the next step";
    activate(rc);
    EXPECT_EQ(rc.getLong("timer", 30), 45);
    EXPECT_EQ(fetch(rc).outcome, FetchOutcome::Success) << "the last step repeats";
}

TEST_F(RemoteFileTest, EveryFetchReadsTheFileAgainAndABadFileKeepsTheValuesInUse) {
    write(R"({"values": {"timer": 45}})");
    RemoteConfig rc(path, clock);
    fetch(rc);
    activate(rc);
    ASSERT_EQ(rc.getLong("timer", 30), 45);

    write(R"({"values": {"timer": 60}})");
    fetch(rc);
    activate(rc);
    EXPECT_EQ(rc.getLong("timer", 30), 60) << "the server's new value";

    // The four texts fail in different ways: a missing closing brace, a null value, a misspelt key
    // and an empty file. The first holds a readable 90, which must not leak into use.
    for (const char* bad : {R"({"values": {"timer": 90})", R"({"values": {"timer": null}})", R"({"valeus": {}})", ""}) {
        SCOPED_TRACE(bad);
        write(bad);
        const FetchResult r = fetch(rc);
        EXPECT_EQ(r.outcome, FetchOutcome::Error);
        EXPECT_EQ(r.task, FetchResult::Task::Faulted);
        EXPECT_NE(r.message.find("remote configuration '" + path + "'"), std::string::npos) << r.message;
        // Activating after a failed fetch must neither clear the current values nor bring in part
        // of the bad file.
        activate(rc);
        EXPECT_EQ(rc.getLong("timer", 30), 60) << "kept";
    }
    fs::remove(path);
    EXPECT_NE(fetch(rc).message.find("cannot be read"), std::string::npos);
    EXPECT_EQ(rc.getLong("timer", 30), 60);
}

TEST_F(RemoteFileTest, OfflineFetchesFailAndRecentValuesComeFromTheCache) {
    write(R"({"values": {"timer": 45}})");
    RemoteConfig rc(path, clock);
    // The callback captures this flag by reference, so setting it to true later brings the same
    // object online.
    bool online = false;
    rc.setReachability([&] { return online; });
    FetchResult r = fetch(rc);
    EXPECT_EQ(r.outcome, FetchOutcome::Error);
    EXPECT_EQ(r.message, "no network connection");
    online = true;
    EXPECT_EQ(fetch(rc).outcome, FetchOutcome::Success);
    activate(rc);
    write(R"({"values": {"timer": 50}})");
    // The last success is now 100 seconds old. That is within the 3600 allowed by the next fetch,
    // so it succeeds without reading the 50 just written; a cache time of 0 then forces the read.
    wall += 100;
    EXPECT_EQ(fetch(rc, 3600).outcome, FetchOutcome::Success);
    activate(rc);
    EXPECT_EQ(rc.getLong("timer", 30), 45) << "an hour's cache: the server is not asked";
    EXPECT_EQ(fetch(rc, 0).outcome, FetchOutcome::Success);
    activate(rc);
    EXPECT_EQ(rc.getLong("timer", 30), 50);
}

TEST(RemoteConfigNoFile, FetchesSucceedWithNothingAndDefaultsStay) {
    int64_t wall = 1;
    RemoteConfig rc("", [&] { return wall; });
    rc.setDefaults({{"timer", "30"}});
    std::optional<FetchResult> got;
    rc.fetch(0, [&](const FetchResult& r) { got = r; });
    rc.tick(1);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->outcome, FetchOutcome::Success);
    rc.activate();
    // The fallback of 0 differs from the default of 30, which shows that activating an empty
    // result did not drop the defaults.
    EXPECT_EQ(rc.getLong("timer", 0), 30);
}

TEST(RemoteConfigValue, TextReadsAsTheKeysTypeOrNotAtAll) {
    struct Case {
        const char* text;
        std::optional<int64_t> asLong;
        std::optional<double> asDouble;
        std::optional<bool> asBool;
    };
    // An empty entry means that the text has no reading as that type, which is different from
    // reading as 0 or false. "45.0" is whole and so is also an integer, while "45.5" is not. The
    // twenty-digit number is too large for 64 bits but still fits a double. Only 1 and 0 read both
    // as numbers and as booleans.
    const Case cases[] = {
        {"45", 45, 45.0, std::nullopt},
        {" -3 ", -3, -3.0, std::nullopt},
        {"45.0", 45, 45.0, std::nullopt},
        {"45.5", std::nullopt, 45.5, std::nullopt},
        {"1", 1, 1.0, true},
        {"0", 0, 0.0, false},
        {"TRUE", std::nullopt, std::nullopt, true},
        {"off", std::nullopt, std::nullopt, false},
        {"", std::nullopt, std::nullopt, std::nullopt},
        {"30s", std::nullopt, std::nullopt, std::nullopt},
        {"99999999999999999999", std::nullopt, 1e20, std::nullopt},
        {"nan", std::nullopt, std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ConfigValue v(c.text, ValueSource::Remote);
        EXPECT_EQ(v.asLong(), c.asLong);
        EXPECT_EQ(v.asDouble(), c.asDouble);
        EXPECT_EQ(v.asBool(), c.asBool);
        // The text itself is kept unchanged: " -3 " reads as the number -3 but still returns its
        // blanks.
        EXPECT_EQ(v.asString(), c.text);
    }
}

TEST(RemoteFileRead, AFaultyFileIsRefusedWithOneLineNamingThePlace) {
    struct Case {
        const char* json;
        const char* says;
    };
    // Messages name the place by its path in the JSON, with list entries counted from 0, so "late"
    // in the second position is reported as fetches[1].
    const Case cases[] = {
        {"{\"values\": ", "remote configuration 'r.json': not valid JSON"},
        {R"({"values": [1]})", "values: expected an object of keys and values"},
        {R"({"values": {"": 1}})", "values: a key must have 1 to 256 characters"},
        {R"({"fetches": ["success", "late"]})",
         "fetches[1]: unknown value \"late\" (expected success, cancelled, error, throttled or pending)"},
        {R"({"fetches": [{"outcome": "error", "throttleSeconds": 5}]})",
         "fetches[0].throttleSeconds: applies to throttled only"},
        {R"({"fetches": [{"latency": 1}]})", "fetches[0]: needs \"outcome\""},
        {R"({"fetches": []})", "fetches: is empty"},
        {R"({"latency": 1e9})", "latency: 1000000000 is out of range"},
        {R"({"experiments": {"ready": 1}})", "experiments.ready: expected true or false, found a number"},
        {R"({"experiments": {"menu": "b"}})",
         "experiments: unknown key \"menu\" (expected values, ready or readyAfter)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto f = services::RemoteFile::parse(c.json, "r.json");
        // Stops the test if the file was accepted, since the lines below read the error of a
        // failed result.
        ASSERT_FALSE(f);
        EXPECT_NE(f.error().find(c.says), std::string::npos) << f.error();
        EXPECT_EQ(f.error().find('\n'), std::string::npos);
    }
}

TEST_F(RemoteFileTest, ExperimentsGetReadyAfterTheirWaitOrNever) {
    struct Case {
        const char* json;   // null: no file
        double readyAt;     // < 0: never
        const char* menu;
    };
    // With no wait given, the experiments become ready after one second, and without a file on the
    // first tick. In both rows that are never ready the file holds "b" for menu, but the caller's
    // "a" must still be returned.
    const Case cases[] = {
        {R"({"experiments": {"values": {"menu": "b"}, "readyAfter": 3}})", 3, "b"},
        {R"({"experiments": {"values": {"menu": "b"}, "ready": false}})", -1, "a"},
        {R"({"experiments": {"values": {"menu": "b"}})", -1, "a"},   // malformed
        {R"({})", 1, "a"},
        {nullptr, 0.02, "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json ? c.json : "no file");
        if (c.json) write(c.json);
        services::Experiments ex(c.json ? path : "");
        double t = 0;
        EXPECT_FALSE(ex.ready());
        ex.refresh();
        EXPECT_FALSE(ex.ready()) << "not inside the call";
        EXPECT_EQ(ex.value("menu", "a"), "a");
        double readyAt = -1;
        // Ten seconds of ticks at most, well beyond the longest wait of 3, so that "never" can be
        // told from "late".
        for (int i = 0; i < 500 && readyAt < 0; ++i) {
            t += 0.02;
            // refresh() is called again before each tick on purpose. If a repeated call restarted
            // the wait, the row with readyAfter 3 would not become ready at all.
            ex.refresh();
            ex.tick(t);
            if (ex.ready()) readyAt = t;
        }
        if (c.readyAt < 0) {
            EXPECT_LT(readyAt, 0) << "never ready";
        } else {
            EXPECT_NEAR(readyAt, c.readyAt, 0.021);
        }
        EXPECT_EQ(ex.value("menu", "a"), c.menu);
    }
}

}   // namespace
