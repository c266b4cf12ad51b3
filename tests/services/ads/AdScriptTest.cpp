// An ads script says what each network does; a script that says something the networks
// cannot do is refused with one line naming the place, and nothing of it is used.

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "services/ads/AdScript.h"

namespace {

using services::AdFormat;
using services::AdsScript;
using services::InitResult;
using services::LoadResult;
using services::ShowResult;

// Checks how an ads script turns into settings, or into an error text when it is refused. A valid
// script is compared field by field, including fields it leaves out, which must equal the built-in
// standard. A table of faulty texts then goes through parse, and real files in a temporary folder
// go through load. The result is tested as true or false before its value or its error is read.
TEST(AdScriptRead, AScriptChangesOnlyWhatItSays) {
    // A list entry is either a bare result name or an object with "result" and its own details,
    // and one list may mix both. The top-level "comment" key is accepted, although other unknown
    // keys are refused.
    auto s = AdsScript::parse(R"({
        "comment": "MAX fails twice, then fills; AdMob never initialises",
        "mediation": {
            "interstitial": {"loadDelay": 0.25, "loads": ["error", {"result": "no-fill", "delay": 3, "message": "empty"}, "fill"],
                             "shows": [{"result": "closed-early", "closeAt": 1.5}, "failed-to-display"]},
            "rewarded": {"shows": ["earned-twice", "earned-after-close"], "duration": 12, "rewardLabel": "coins",
                         "rewardAmount": 5}
        },
        "second": {"name": "Backup", "init": "never", "banner": {"revenueMicros": 0}}
    })");
    // Stops here on a refusal, because the lines below reach into the parsed value.
    ASSERT_TRUE(s) << s.error();
    const auto& inter = s->mediation.format(AdFormat::Interstitial);
    ASSERT_EQ(inter.loads.size(), 3u);
    EXPECT_EQ(inter.load(0).result, LoadResult::Error);
    // A bare "error" carries no delay of its own, so it takes the format's loadDelay of 0.25; the
    // object after it overrides that with 3.
    EXPECT_EQ(inter.load(0).delay, 0.25);
    EXPECT_EQ(inter.load(1).result, LoadResult::NoFill);
    EXPECT_EQ(inter.load(1).delay, 3);
    EXPECT_EQ(inter.load(1).message, "empty");
    // The list holds entries 0 to 2, so attempt 7 falls back to entry 2, "fill".
    EXPECT_EQ(inter.load(7).result, LoadResult::Fill) << "the last entry repeats";
    EXPECT_EQ(inter.show(0).result, ShowResult::ClosedEarly);
    EXPECT_EQ(inter.show(0).closeAt, 1.5);
    EXPECT_EQ(inter.show(5).result, ShowResult::FailedToDisplay);
    const auto& rewarded = s->mediation.format(AdFormat::Rewarded);
    EXPECT_EQ(rewarded.show(0).result, ShowResult::EarnedTwice);
    EXPECT_EQ(rewarded.duration, 12);
    EXPECT_EQ(rewarded.reward.label, "coins");
    EXPECT_EQ(rewarded.reward.amount, 5);
    // The script gives this network neither a name nor an init result, so both come from the
    // defaults.
    EXPECT_EQ(s->mediation.name, "AppLovin MAX");
    EXPECT_EQ(s->mediation.init, InitResult::Ok);
    EXPECT_EQ(s->second.name, "Backup");
    EXPECT_EQ(s->second.init, InitResult::Never);
    // Zero is a legal revenue, the low end of the range 0 to 1000000000, and must not be refused.
    EXPECT_EQ(s->second.format(AdFormat::Banner).revenueMicros, 0);
    const auto standard = AdsScript::standard();
    EXPECT_EQ(s->second.format(AdFormat::Rewarded).show(0).result, ShowResult::ShownEarnedClosed);
    // Compared with standard() instead of a literal, so the default duration can change without
    // breaking this test.
    EXPECT_EQ(s->mediation.format(AdFormat::AppOpen).duration, standard.mediation.format(AdFormat::AppOpen).duration);
}

TEST(AdScriptRead, AFaultyScriptIsRefusedWithOneLineNamingThePlace) {
    struct Case {
        const char* json;
        // Searched for anywhere in the error, so a case need not repeat the common prefix.
        const char* says;   // part of the error line
    };
    // Places are written as a dotted path with zero-based list positions: in ["fill", "fil"] the
    // bad entry is loads[1]. The twenty-digit revenue is too large for a 64-bit integer, which is
    // why its message shows 1e+20.
    const Case cases[] = {
        {"", "not valid JSON"},
        {"{\"mediation\": {", "not valid JSON"},
        {"[1, 2]", "expected an object, found a list"},
        {R"({"mediaton": {}})", "unknown key \"mediaton\" (expected mediation or second)"},
        {R"({"mediation": {"init": "maybe"}})",
         "mediation.init: unknown value \"maybe\" (expected ok, failed or never)"},
        {R"({"mediation": {"initDelay": -1}})", "mediation.initDelay: -1 is out of range"},
        {R"({"mediation": {"initDelay": "soon"}})", "mediation.initDelay: expected a number, found text"},
        {R"({"mediation": {"name": ""}})", "mediation.name: is empty"},
        {R"({"second": {"interstitial": {"loads": ["fill", "fil"]}}})",
         "second.interstitial.loads[1]: unknown value \"fil\" (expected fill, no-fill or error)"},
        {R"({"second": {"interstitial": {"loads": [{"delay": 2}]}}})",
         "second.interstitial.loads[0]: needs \"result\""},
        {R"({"second": {"interstitial": {"loads": [{"result": "fill", "dealy": 2}]}}})",
         "second.interstitial.loads[0]: unknown key \"dealy\""},
        {R"({"second": {"interstitial": {"loads": []}}})", "second.interstitial.loads: is empty"},
        {R"({"second": {"interstitial": {"loads": "fill"}}})",
         "second.interstitial.loads: expected a list, found text"},
        {R"({"second": {"interstitial": {"shows": ["shown-earned-closed"]}}})",
         "second.interstitial.shows[0]: shown-earned-closed applies to rewarded videos only"},
        {R"({"second": {"rewarded": {"shows": [{"result": "shown-closed", "closeAt": 2}]}}})",
         "second.rewarded.shows[0].closeAt: applies to closed-early only"},
        {R"({"second": {"banner": {"shows": ["shown-closed"]}}})",
         "second.banner.shows: a banner is not shown full screen"},
        {R"({"second": {"rewarded": {"duration": 0}}})", "second.rewarded.duration: 0 is out of range (0.5 to 600)"},
        {R"({"second": {"rewarded": {"revenueMicros": 1.5}}})",
         "second.rewarded.revenueMicros: 1.5 is not a whole number"},
        {R"({"second": {"rewarded": {"revenueMicros": 99999999999999999999}}})",
         "second.rewarded.revenueMicros: 1e+20 is out of range (0 to 1000000000)"},
        {R"({"second": {"rewarded": {"revenueMicros": "5"}}})", "second.rewarded.revenueMicros: expected a whole number, found text"},
        {R"({"second": {"interstitial": {"rewardAmount": 3}}})", "second.interstitial: unknown key \"rewardAmount\""},
        {R"({"second": {"mrec": {"duration": 3}}})", "second.mrec: unknown key \"duration\""},
        {R"({"second": {"appopen": {}}})", "second: unknown key \"appopen\""},
    };
    for (const Case& c : cases) {
        // The cases share the same checks, so a failure prints the script text that caused it.
        SCOPED_TRACE(c.json);
        auto s = AdsScript::parse(c.json, "bad.json");
        ASSERT_FALSE(s);
        EXPECT_NE(s.error().find(c.says), std::string::npos) << s.error();
        EXPECT_EQ(s.error().find('\n'), std::string::npos) << "one line";
        // rfind with position 0 can match only at the very start, so this is a "begins with" test.
        EXPECT_EQ(s.error().rfind("ads script", 0), 0u) << s.error();
    }
}

TEST(AdScriptRead, FilesThatCannotBeScriptsAreRefusedByName) {
    namespace fs = std::filesystem;
    // The process id keeps test programs running at the same time out of each other's folder.
    const fs::path dir = fs::path(::testing::TempDir()) / ("duel-ads-script-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string good = (dir / "good.json").string(), big = (dir / "big.json").string(),
                      broken = (dir / "broken.json").string();
    // The unnamed stream closes at the end of the statement, so the text is on disk before load
    // reads it.
    std::ofstream(good) << R"({"second": {"init": "failed"}})";
    std::ofstream(broken) << R"({"second": {"init": )";
    {
        // The inner scope closes this stream, and so flushes it, before the file is loaded.
        std::ofstream out(big);
        out << "{\"comment\": \"";
        // 2 << 20 is 2097152 characters inside otherwise valid JSON, so only the size can be the
        // reason for refusal.
        out << std::string(2 << 20, 'x');
        out << "\"}";
    }
    auto ok = AdsScript::load(good);
    ASSERT_TRUE(ok) << ok.error();
    EXPECT_EQ(ok->second.init, InitResult::Failed);
    struct Case {
        std::string path;
        const char* says;
    };
    // missing.json is never created, and the second case passes the folder itself as if it were a
    // script.
    for (const Case& c : {Case{(dir / "missing.json").string(), "cannot be read"}, Case{dir.string(), "is a folder"},
                          Case{big, "is larger than"}, Case{broken, "not valid JSON"}}) {
        SCOPED_TRACE(c.path);
        auto s = AdsScript::load(c.path);
        ASSERT_FALSE(s);
        // The error must quote the path exactly as it was passed in, between single quotes.
        EXPECT_NE(s.error().find("'" + c.path + "'"), std::string::npos) << s.error();
        EXPECT_NE(s.error().find(c.says), std::string::npos) << s.error();
    }
    fs::remove_all(dir);
}

}   // namespace
