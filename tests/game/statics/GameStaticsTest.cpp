// The statics reset between runs: a registered static of any type goes back to the value it
// started with, the game's own statics among them, and no static of the game is left out of
// the registry (every static data member under game/ is named in a registration of its file).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/GameStatics.h"
#include "game/analytics/RamInfo.h"
#include "game/analytics/meminfo.h"
#include "game/match/GameBeginManager.h"
#include "game/match/GameManager.h"
#include "game/match/RoundLog.h"
#include "game/menus/SelectItemsScript.h"

namespace {

// One static each of a plain value, a pointer, a callable, a struct and a container, so the reset
// is tried on types that need real assignment. The registration stands last on purpose: these
// members are initialized in the order they are declared, so the five before it already hold their
// start values when it is constructed.
struct Sample {
    static inline int count = 3;
    static inline Sample* instance = nullptr;
    static inline std::function<int()> hook;
    static inline eng::Color tint{0.1f, 0.2f, 0.3f, 1};
    static inline std::vector<int> seen{1, 2};
    static inline const game::ResetBetweenRuns statics_{count, instance, hook, tint, seen};
};

TEST(GameStatics, ARegisteredStaticGoesBackToItsStartValue) {
    Sample s;
    Sample::count = 99;
    // Points at a local, so the reset below also has to clear it before s goes out of scope.
    Sample::instance = &s;
    Sample::hook = [] { return 7; };
    Sample::tint = eng::Color::black();
    Sample::seen.push_back(3);
    game::resetStatics();
    EXPECT_EQ(Sample::count, 3);
    EXPECT_EQ(Sample::instance, nullptr);
    EXPECT_FALSE(Sample::hook);
    EXPECT_EQ(Sample::tint, (eng::Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(Sample::seen, (std::vector<int>{1, 2}));
    Sample::count = 5;
    game::resetStatics();
    EXPECT_EQ(Sample::count, 3) << "a second run starts from the same values";
}

// Each static first gets a value that differs from its start, the listener a callable that does
// nothing, so a reset that skipped one would show.
TEST(GameStatics, TheGamesStaticsAreResetWithTheirOwnStartValues) {
    game::GameManager::weaponBcount = 4;
    game::GameBeginManager::isStop = true;
    game::SelectItemsScript::ischeckTournament = true;
    game::RamInfo::RamSize = 2048;
    game::meminfo::minf.memtotal = 123;
    game::RoundLog::listener = [](const game::RoundResult&) {};
    game::RoundLog::roundsDecided = 9;
    game::resetStatics();
    EXPECT_EQ(game::GameManager::weaponBcount, 0);
    EXPECT_FALSE(game::GameBeginManager::isStop);
    EXPECT_FALSE(game::SelectItemsScript::ischeckTournament);
    EXPECT_EQ(game::RamInfo::RamSize, -1) << "back to its own start value, not to zero";
    EXPECT_EQ(game::meminfo::minf.memtotal, 0);
    EXPECT_FALSE(game::RoundLog::listener);
    EXPECT_EQ(game::RoundLog::roundsDecided, 0);
}

// Static data members (and other mutable statics) a file declares that no registration of
// the same file names, as "file:line: name".
std::vector<std::string> unregisteredStatics(const std::string& file, const std::string& text) {
    // Registered names are gathered over the whole text before any declaration is judged, so a
    // registration may stand above or below the statics it names.
    std::set<std::string> registered;
    // The capture runs to the closing brace and crosses line breaks, so a registration may be
    // wrapped over several lines.
    static const std::regex registration(R"(ResetBetweenRuns\s+\w+\s*\{([^}]*)\})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), registration); it != std::sregex_iterator(); ++it) {
        std::stringstream names((*it)[1].str());
        for (std::string n; std::getline(names, n, ',');) {
            // The split at commas leaves " handOver" with its space, which would never equal the
            // declared name.
            n = std::regex_replace(n, std::regex(R"(^\s+|\s+$)"), "");
            registered.insert(n);
        }
    }
    static const std::regex declaration(R"(^\s*static\s+(.*)$)");
    // Constants have nothing to reset. This also passes over the registration object, itself
    // declared static inline const.
    static const std::regex constant(R"(^(inline\s+)?(constexpr|const)\b)");
    static const std::regex templateArgs(R"(<[^<>]*>)");
    static const std::regex name(R"((\w+)\s*(\[[^\]]*\])?\s*(=|\{|;))");
    std::vector<std::string> missing;
    std::istringstream lines(text);
    int lineNo = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNo;
        // Without a comment on the line, find gives npos and substr keeps all of it.
        line = line.substr(0, line.find("//"));
        std::smatch m;
        if (!std::regex_match(line, m, declaration)) continue;
        std::string rest = m[1];
        if (std::regex_search(rest, constant)) continue;
        // Each pass strips the innermost argument lists: std::map<int, std::vector<int>> becomes
        // std::map<int, std::vector>, then std::map, and a third pass changes nothing and ends the
        // loop. Otherwise the parenthesis in std::function<void(bool won)> would make a variable
        // look like a function below.
        for (std::string before; before != rest;) {
            before = rest;
            rest = std::regex_replace(rest, templateArgs, "");
        }
        std::smatch n;
        // The name is the first word directly before =, { or ;, with array bounds allowed between.
        // In make(int n); the semicolon follows a parenthesis, so nothing matches and the line is
        // skipped.
        if (!std::regex_search(rest, n, name)) continue;
        // A parenthesis before the name means a parameter with a default was found, as n in
        // make(int n = 0). In x = f(2) it comes after the name, so x is still checked.
        if (rest.find('(') < size_t(n.position(0))) continue;   // a function
        if (!registered.count(n[1])) missing.push_back(file + ":" + std::to_string(lineNo) + ": " + n[1].str());
    }
    return missing;
}

TEST(GameStatics, TheCheckFindsAStaticLeftOutOfTheRegistry) {
    const std::string header = R"(
class Foo {
public:
    static inline Foo* instance = nullptr;
    static inline std::function<void(bool won)> handOver;
    static inline int forgotten = 0;   // the one left out
    static constexpr int kLimit = 3;
    static inline const ResetBetweenRuns statics_{instance, handOver};
    static Foo* make(int n);
    static void reset() {
        static int calls = 0;
    }
};
)";
    EXPECT_EQ(unregisteredStatics("Foo.h", header),
              (std::vector<std::string>{"Foo.h:6: forgotten", "Foo.h:11: calls"}));
}

TEST(GameStatics, EveryStaticOfTheGameIsRegistered) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(DUEL_SOURCE_DIR) / "game";
    // Stops here because the directory iterator would throw on a missing folder.
    ASSERT_TRUE(fs::is_directory(root)) << root;
    std::vector<std::string> missing;
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file() || (e.path().extension() != ".h" && e.path().extension() != ".cpp")) continue;
        if (e.path().filename() == "GameStatics.cpp") continue;   // the registry itself
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        for (std::string& m : unregisteredStatics(fs::relative(e.path(), DUEL_SOURCE_DIR).string(), text.str()))
            missing.push_back(std::move(m));
        ++files;
    }
    // A walk that found hardly any files would leave the list empty and pass, so a minimum is
    // required.
    EXPECT_GT(files, 40);
    EXPECT_TRUE(missing.empty()) << "statics to register with a ResetBetweenRuns where they are declared "
                                    "(docs/conventions.md):\n"
                                 << ::testing::PrintToString(missing);
    EXPECT_GE(game::registeredStatics(), 5u);
}

} // namespace
