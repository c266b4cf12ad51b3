// The command line: a line that can run parses; one with an option that could not apply, a
// number out of range or a malformed value is refused with one clear line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

using app::parseOptions;

namespace {

// One command line and the verdict expected of it. The same struct serves both kinds of case, so
// accepted and refused lines can stand side by side in the table.
struct LineCase {
    // Letters, digits and underscores only, and no two alike: googletest refuses other names for a
    // parameterised test.
    const char* name;                // the test's name
    // The words after the program's name, already split as a shell would do it; the program's name
    // itself is not among them.
    std::vector<std::string> args;
    const char* refusal;             // nullptr: accepted; else a part of the error line
};

// Lets googletest name the case in a failure message by its short name and not by the bytes of the
// struct.
std::ostream& operator<<(std::ostream& os, const LineCase& c) { return os << c.name; }

// Needs no members: parseOptions takes a list of words and gives back a result, so a case has
// nothing to prepare or clean up.
class CommandLine : public ::testing::TestWithParam<LineCase> {};

// Runs once for each row of kLines. A row with no refusal must parse; the others must fail with
// the expected words, in an error that stays on one line.
TEST_P(CommandLine, IsAcceptedOrRefusedWithOneLine) {
    const LineCase& c = GetParam();
    const app::ParseResult r = parseOptions(c.args);
    // The early return also keeps a null refusal away from find() below, which needs a real
    // string.
    if (!c.refusal) {
        EXPECT_TRUE(r.ok()) << r.error;
        return;
    }
    // Fatal, since the checks after it read an error text that an accepted line has no reason to
    // hold.
    ASSERT_FALSE(r.ok()) << "accepted, but it cannot apply";
    // Looks for a part of the text, so a row can pin down as much as matters to it: "--frames"
    // asks that the option be named, while a longer fragment also fixes the reason or the range.
    EXPECT_NE(r.error.find(c.refusal), std::string::npos) << r.error;
    // An error may quote what the user typed, and that may hold a line break. The name in
    // "1,ham\nmer" must therefore come back with the break written out, as 'ham\x0amer'.
    EXPECT_EQ(r.error.find('\n'), std::string::npos) << "one line: " << r.error;
}

// Limits are tested from both sides: AI level 9 passes and 10 fails, arena 31 passes and 32 fails.
// --level has two checks: 0 and 33 fall outside 1 to 32, while 20 lies inside but is no story
// level, so the messages differ. Weapons split at the first comma, which is why "1,2,3" complains
// of '2,3'. --help and --list-weapons win over options that would be refused without them:
// --rounds 3 alone needs a fight. --demo goes with survival or story but not with one-player.
const LineCase kLines[] = {
    // Lines that run.
    {"MenuHeadless", {"--headless", "--frames", "200", "--seed", "9", "--prefs", "/tmp/x", "--size", "800x600"}, nullptr},
    {"OnePlayerFightWithEverySetting",
     {"--fight", "one-player", "--ai-level", "9", "--weapons", "1,7", "--map", "22", "--no-health-bars", "--rounds", "3"},
     nullptr},
    {"TwoPlayerFightWithWeaponsAndArena", {"--fight", "two-player", "--weapons", "0,31", "--map", "0"}, nullptr},
    {"WeaponsByName", {"--demo", "--weapons", "hammer,katana"}, nullptr},
    {"WeaponsByNameAndNumber", {"--demo", "--weapons", "random,7"}, nullptr},
    {"ListWeaponsWinsOverTheRest", {"--list-weapons", "--map", "3"}, nullptr},
    {"DemoWithBothLevels", {"--demo", "--ai-level", "2", "--blue-ai-level", "8", "--rounds", "1", "--map", "31"}, nullptr},
    {"RoundsAtTheLargestRecordableCount", {"--demo", "--rounds", "2147483647"}, nullptr},
    {"RoundsWithAScriptThatStartsAFight", {"--script", "menu.txt", "--rounds", "1"}, nullptr},
    {"ReplayWithWhatItDoesNotRecord",
     {"--replay", "a.rpl", "--headless", "--screenshot", "a.png", "--report", "r.json", "--verbose"}, nullptr},
    {"HelpWinsOverTheRest", {"--rounds", "3", "--help"}, nullptr},
    {"InstantReplaysAskedForHeadless", {"--headless", "--demo", "--instant-replay", "on"}, nullptr},
    {"InstantReplaysOffInAWindowsFight", {"--fight", "one-player", "--instant-replay", "off"}, nullptr},
    {"PracticeWithAComponentAgainstTheAi", {"--practice", "whip", "--ai-level", "4", "--map", "0"}, nullptr},
    {"PracticeByFightWithBluesWeapon", {"--fight", "practice", "--weapons", "katana"}, nullptr},
    {"PracticeAndItsFight", {"--practice", "7", "--fight", "practice"}, nullptr},
    {"DemoOfAPractice", {"--demo", "--practice", "two-player-sword", "--rounds", "2"}, nullptr},
    {"WatchAReplayDrivenByAScript",
     {"--replay", "a.rpl", "--watch", "--headless", "--script", "keys.txt", "--screenshot", "w.png"}, nullptr},

    // Malformed values.
    {"UnknownOption", {"--bogus"}, "unknown option"},
    {"FramesWithoutValue", {"--frames"}, "--frames"},
    {"NegativeFrames", {"--frames", "-3"}, "--frames"},
    {"FramesWithTrailingLetters", {"--frames", "12x"}, "--frames"},
    {"SeedNotANumber", {"--seed", "abc"}, "--seed"},
    {"SizeWithoutHeight", {"--size", "100"}, "--size"},
    {"SizeTooSmall", {"--size", "10x10"}, "--size"},
    {"AiLevelTen", {"--fight", "one-player", "--ai-level", "10"}, "--ai-level"},
    {"AiLevelZero", {"--demo", "--ai-level", "0"}, "--ai-level"},
    {"OneWeaponOnly", {"--demo", "--weapons", "1"}, "--weapons"},
    {"WeaponThirtyTwo", {"--demo", "--weapons", "1,32"}, "--weapons needs two weapons, numbers 0 to 31 or names"},
    {"UnknownWeaponName", {"--demo", "--weapons", "hammer,spoon"}, "no weapon is called 'spoon' (see --list-weapons)"},
    {"WeaponWithoutARow", {"--demo", "--weapons", "whip,sword"}, "whip has no catalogue row"},
    {"ThreeWeapons", {"--demo", "--weapons", "1,2,3"}, "no weapon is called '2,3'"},
    {"WeaponNameWithANewline", {"--demo", "--weapons", "1,ham\nmer"}, "no weapon is called 'ham\\x0amer'"},
    {"ArenaThirtyTwo", {"--demo", "--map", "32"}, "--map needs an arena number 0 to 31"},
    {"ArenaMinusOne", {"--demo", "--map", "-1"}, "--map needs an arena number 0 to 31"},
    {"ThreePlayers", {"--fight", "three-player"}, "--fight"},
    {"ZeroRounds", {"--demo", "--rounds", "0"}, "--rounds"},
    {"RoundsBeyondWhatARecordingHolds", {"--demo", "--rounds", "2147483648"}, "--rounds needs a number of rounds from 1"},
    {"RoundsFarBeyond", {"--demo", "--rounds", "99999999999999999999"}, "--rounds"},
    {"ScriptWithoutFile", {"--script"}, "--script needs a file name"},
    {"NewlineAsOption", {"\n"}, "unknown option"},   // found by fuzzing: the error stays one line
    {"InjectedLine", {"--x\r\nInjected"}, "unknown option"},

    // Options that could not apply.
    {"RoundsAtTheMenu", {"--headless", "--rounds", "3"}, "--rounds needs a fight"},
    {"WeaponsAtTheMenu", {"--weapons", "1,7"}, "--weapons sets up a fight"},
    {"ArenaAtTheMenu", {"--map", "3"}, "--map sets up a fight"},
    {"NoHealthBarsAtTheMenu", {"--no-health-bars"}, "--no-health-bars sets up a fight"},
    {"AiLevelAtTheMenu", {"--ai-level", "4"}, "--ai-level is the red AI's level"},
    {"AiLevelWhenRedIsAPlayer", {"--fight", "two-player", "--ai-level", "4"}, "--ai-level is the red AI's level"},
    {"BlueAiLevelInAOnePlayerFight", {"--fight", "one-player", "--blue-ai-level", "4"}, "--blue-ai-level"},
    {"BlueAiLevelAtTheMenu", {"--blue-ai-level", "4"}, "--blue-ai-level"},
    {"FightOptionsFromAScriptAtTheMenu", {"--script", "menu.txt", "--map", "3"}, "--map sets up a fight"},
    {"DemoAndFight", {"--demo", "--fight", "one-player"}, "cannot be used together"},
    {"RecordAndReplay", {"--record", "a", "--replay", "b"}, "cannot be used together"},
    {"OptionGivenTwice", {"--frames", "10", "--frames", "20"}, "--frames is given twice"},
    {"ReplayWithASeed", {"--replay", "a.rpl", "--seed", "4"}, "--seed cannot be used with --replay"},
    {"ReplayWithASize", {"--replay", "a.rpl", "--size", "800x600"}, "--size cannot be used with --replay"},
    {"ReplayWithFrames", {"--replay", "a.rpl", "--frames", "10"}, "--frames cannot be used with --replay"},
    {"ReplayWithRounds", {"--replay", "a.rpl", "--rounds", "1"}, "--rounds cannot be used with --replay"},
    {"ReplayWithAFight", {"--replay", "a.rpl", "--demo"}, "--demo cannot be used with --replay"},
    {"ReplayWithAnArena", {"--replay", "a.rpl", "--map", "3"}, "--map cannot be used with --replay"},
    {"ReplayWithDeviceMemory", {"--replay", "a.rpl", "--device-memory", "1024"}, "--device-memory cannot be used"},
    {"ReplayWithASettingsFolder", {"--replay", "a.rpl", "--prefs", "/tmp/p"}, "--prefs cannot be used with --replay"},
    {"ReplayWithAScript", {"--replay", "a.rpl", "--script", "s.txt"}, "--script cannot be used with --replay"},
    {"InstantReplaysNeitherOnNorOff", {"--demo", "--instant-replay", "yes"}, "--instant-replay needs on or off"},
    {"InstantReplaysOfAReplay", {"--replay", "a.rpl", "--instant-replay", "off"},
     "--instant-replay cannot be used with --replay"},
    {"WatchWithoutAReplay", {"--demo", "--watch"}, "--watch needs --replay FILE"},
    {"WatchWithAReport", {"--replay", "a.rpl", "--watch", "--report", "r.json"}, "--report cannot be used with --watch"},
    {"ReplayWithALevel", {"--replay", "a.rpl", "--level", "3"}, "--level cannot be used with --replay"},
    // The modes.
    {"SurvivalWithBluesWeapon", {"--fight", "survival", "--weapons", "14", "--rounds", "2"}, nullptr},
    {"StoryLevelAtAnAiLevel", {"--fight", "story", "--level", "7", "--ai-level", "5"}, nullptr},
    {"TournamentWithRedLeftToTheMode", {"--fight", "tournament", "--weapons", "2,0"}, nullptr},
    {"OnlineOnAnArenaWithoutBars", {"--fight", "online", "--map", "3", "--no-health-bars"}, nullptr},
    {"TheAiPlayingSurvival", {"--demo", "--fight", "survival", "--rounds", "5", "--blue-ai-level", "4"}, nullptr},
    {"TheAiPlayingAStoryLevel", {"--demo", "--fight", "story", "--level", "17"}, nullptr},
    {"LevelOutsideTheStoryMode", {"--fight", "tournament", "--level", "3"}, "--level picks a story level: it needs --fight story"},
    {"LevelAtTheMenu", {"--level", "3"}, "--level picks a story level"},
    {"LevelNotInTheStory", {"--fight", "story", "--level", "20"}, "--level 20 is not a story level (the story's levels are 1 to 17)"},
    {"LevelZero", {"--fight", "story", "--level", "0"}, "--level needs a story level number from 1 to 32"},
    {"LevelPastTheArenas", {"--fight", "story", "--level", "33"}, "--level needs a story level number from 1 to 32"},
    {"RedsWeaponInAMode", {"--fight", "online", "--weapons", "1,5"}, "in online the mode chooses red's weapon"},
    {"OneWeaponInADuel", {"--fight", "one-player", "--weapons", "3"}, "--weapons needs two weapons"},
    {"ArenaInSurvival", {"--fight", "survival", "--map", "3"}, "--map: survival is played on its own terrain"},
    {"ArenaInAStoryLevel", {"--fight", "story", "--map", "3"}, "--map: a story level is played on its own arena"},
    {"NoBarsInSurvival", {"--fight", "survival", "--no-health-bars"}, "--no-health-bars: survival always has"},
    {"AiLevelInSurvival", {"--fight", "survival", "--ai-level", "3"}, "survival's minions have none"},
    {"AiLevelInTheAisSurvival", {"--demo", "--fight", "survival", "--ai-level", "3"}, "survival's minions have none"},
    {"TheDemoOfAOnePlayerFight", {"--demo", "--fight", "one-player"}, "cannot be used together"},
    {"PracticeWithAnUnknownWeapon", {"--practice", "lasso"}, "--practice lasso"},
    {"PracticeWithARowOutOfTheCatalogue", {"--practice", "32"}, "--practice 32"},
    {"PracticeWithBothWeaponOptions", {"--practice", "whip", "--weapons", "3"}, "--practice names blue's weapon"},
    {"PracticeAndAnotherMode", {"--practice", "whip", "--fight", "survival"}, "cannot be used together"},
    {"AnotherModeAndPractice", {"--fight", "story", "--practice", "whip"}, "cannot be used together"},
    {"ARecordedPractice", {"--practice", "whip", "--record", "x.rpl"}, "a practice is not recorded"},
    {"PracticeWithRedsWeapon", {"--fight", "practice", "--weapons", "1,3"}, "chooses red's weapon"},
    {"AnUnknownMode", {"--fight", "arcade"}, "--fight needs one-player, two-player, survival, story, tournament, online or practice"},

    // The outside services.
    {"EveryServiceOptionFromTheSplash",
     {"--headless", "--ads", "a.json", "--remote-config", "r.json", "--consent", "c.json", "--offline", "--now",
      "2025-03-30T09:00:00+02:00", "--analytics-log", "a.jsonl"},
     nullptr},
    {"NoAdsInAWindow", {"--no-ads", "--now", "@1743318000"}, nullptr},
    {"AnalyticsLogOfAReplay", {"--replay", "a.rpl", "--analytics-log", "a.jsonl"}, nullptr},
    {"AdsWithoutFile", {"--ads"}, "--ads needs the file"},
    {"AdsAndNoAds", {"--ads", "a.json", "--no-ads"}, "--ads and --no-ads cannot be used together"},
    {"NowNotATime", {"--now", "tomorrow"}, "--now: time 'tomorrow'"},
    {"NowNoSuchDate", {"--now", "2025-02-30"}, "no such date"},
    {"NowBefore1970", {"--now", "1969-12-31T23:59:59Z"}, "--now needs a time from 1970-01-01 to 9998-12-31"},
    {"NowInTheLastYear", {"--now", "9999-06-01"}, "--now needs a time from 1970-01-01"},
    {"AdsInADemo", {"--demo", "--ads", "a.json"}, "--ads needs the game's own start from the splash"},
    {"OfflineInAQuickFight", {"--fight", "one-player", "--offline"}, "--offline needs the game's own start"},
    {"NowInADemo", {"--demo", "--now", "@0"}, "--now needs the game's own start"},
    {"AnalyticsLogOfADemo", {"--demo", "--analytics-log", "a.jsonl"}, "--analytics-log needs the game's own start"},
    {"ReplayWithAnAdsScript", {"--replay", "a.rpl", "--ads", "a.json"}, "--ads cannot be used with --replay"},
    {"ReplayWithNoAds", {"--replay", "a.rpl", "--no-ads"}, "--no-ads cannot be used with --replay"},
    {"ReplayWithARemoteFile", {"--replay", "a.rpl", "--remote-config", "r.json"}, "--remote-config cannot be used"},
    {"ReplayWithAConsentScript", {"--replay", "a.rpl", "--consent", "c.json"}, "--consent cannot be used"},
    {"ReplayOffline", {"--replay", "a.rpl", "--offline"}, "--offline cannot be used with --replay"},
    {"ReplayAtAnotherTime", {"--replay", "a.rpl", "--now", "@5"}, "--now cannot be used with --replay"},
};

// Makes a separate test of each row, named after it, so one row can be run by itself with a filter
// such as Lines/CommandLine.AiLevelTen, with the test's own name between the two.
INSTANTIATE_TEST_SUITE_P(Lines, CommandLine, ::testing::ValuesIn(kLines),
                         [](const auto& p) { return std::string(p.param.name); });

// Acceptance alone does not show that a value was stored where the program looks for it; here the
// parsed fields themselves are read back.
TEST(Options, ValuesReachTheOptions) {
    // The fight has to be there: --weapons, --map, --ai-level and --rounds are refused at the
    // menu. It is a one-player fight because red is then the AI, and --ai-level sets the level of
    // red.
    auto r = parseOptions({"--headless", "--frames", "200", "--seed", "9", "--prefs", "/tmp/x", "--fight",
                           "one-player", "--ai-level", "9", "--weapons", "1,7", "--map", "22", "--size", "800x600",
                           "--rounds", "2147483647", "--script", "s.txt"});
    // Fatal, because the fields of a refused line say nothing about how values are stored.
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 200);
    // The seed is dereferenced because it can also be absent, which is different from a seed of 0.
    EXPECT_EQ(*r.options.seed, 9u);
    EXPECT_EQ(r.options.aiLevel, 9);
    // The order is blue, then red: "1,7" gives blue 1 and red 7.
    EXPECT_EQ(r.options.weaponRed, 7);
    // A name is turned into its catalogue number: hammer is 2, and as the first of the pair it
    // belongs to blue.
    EXPECT_EQ(parseOptions({"--demo", "--weapons", "hammer,electric-axe"}).options.weaponBlue, 2);
    // electric-axe is row 31, the last of the catalogue. A word such as random may stand beside a
    // name without disturbing the second weapon.
    EXPECT_EQ(parseOptions({"--demo", "--weapons", "random,electric-axe"}).options.weaponRed, 31);
    EXPECT_TRUE(parseOptions({"--list-weapons"}).options.listWeapons);
    EXPECT_EQ(r.options.map, 22);
    EXPECT_EQ(r.options.width, 800);
    // 2147483647 is 2^31 - 1, the largest value of a signed 32-bit number; the table above shows
    // that one more is refused.
    EXPECT_EQ(r.options.rounds, 2147483647);
    EXPECT_EQ(r.options.script, "s.txt");
    // Three states are kept apart: on, off and not given. A plain bool could not tell "off" from
    // "not given".
    EXPECT_FALSE(r.options.instantReplay.has_value()) << "unset: the run's kind decides";
    EXPECT_FALSE(r.options.watch);
    // --watch is refused without --replay, so the two are parsed together.
    auto w = parseOptions({"--replay", "a.rpl", "--watch"});
    ASSERT_TRUE(w.ok()) << w.error;
    EXPECT_TRUE(w.options.watch);
    auto off = parseOptions({"--fight", "two-player", "--instant-replay", "off"});
    ASSERT_TRUE(off.ok()) << off.error;
    // An optional compared with false is equal only when it holds false; an empty one would fail
    // here, so this proves that "off" was stored.
    EXPECT_EQ(off.options.instantReplay, false);
}

// In these modes a single weapon is blue's, whereas a one-player fight wants two. Red's number
// stays 0, which leaves the choice to the mode; that is also why the table accepts "2,0" in a
// tournament but refuses "1,5" online.
TEST(Options, AModeLeavesRedsWeaponToItself) {
    for (const char* mode : {"survival", "story", "tournament", "online"}) {
        // Adds the mode to the message of a failure below; the four modes run through the same
        // lines and could not be told apart otherwise.
        SCOPED_TRACE(mode);
        auto r = parseOptions({"--fight", mode, "--weapons", "9"});
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.options.weaponBlue, 9);
        EXPECT_EQ(r.options.weaponRed, 0);
        EXPECT_TRUE(r.options.isMode());
        // The second parse starts from a new result, so nothing of the 9 given before can carry
        // over.
        r = parseOptions({"--fight", mode});
        EXPECT_EQ(r.options.weaponRed, 0) << "without --weapons too";
    }
    // --level belongs to the story mode alone, hence a separate line outside the loop.
    auto story = parseOptions({"--fight", "story", "--level", "5"});
    EXPECT_EQ(story.options.level, 5);
}

// None of the service options goes with --demo, a quick fight or a replay, apart from
// --analytics-log, which a replay accepts. The line here names no mode, so the game starts from
// its splash.
TEST(Options, TheServiceOptionsAreRead) {
    auto o = parseOptions({"--now", "2025-03-30T09:00:00Z", "--offline", "--consent", "c.json"});
    ASSERT_TRUE(o.ok()) << o.error;
    // Seconds since 1970 in UTC: 2025-03-30 begins at 1743292800, and nine hours add 9 * 3600 =
    // 32400. With +02:00 in place of Z the same clock time would be 7200 seconds earlier,
    // 1743318000.
    EXPECT_EQ(*o.options.now, 1743325200);
    EXPECT_TRUE(o.options.offline);
    EXPECT_TRUE(o.options.asksForServices());
    // The counterpart: an ordinary option must not count as a request for services.
    EXPECT_FALSE(parseOptions({"--headless"}).options.asksForServices());
}

} // namespace

// What a practice is started with: blue's weapon by name, the dummy unless an AI level is given.
TEST(PracticeOptions, TheWeaponAndTheOpponentGoWhereThePracticeReadsThem) {
    // opponent is the AI level blue will meet, with 0 standing for the dummy; no real level is
    // lost by that, because --ai-level 0 is refused.
    struct Case {
        std::vector<std::string> args;
        const char* weapon;
        int opponent;
    };
    // Two spellings lead to the same practice: --practice names the weapon itself, while --fight
    // practice takes it from --weapons, or falls back to the sword when none is given. The weapon
    // stays as it was typed, so "14" is still text here and not yet a catalogue row.
    for (const Case& c : {Case{{"--practice", "whip"}, "whip", 0}, Case{{"--practice", "axe", "--ai-level", "7"}, "axe", 7},
                          Case{{"--fight", "practice", "--weapons", "14"}, "14", 0}, Case{{"--fight", "practice"}, "sword", 0}}) {
        const app::ParseResult r = parseOptions(c.args);
        ASSERT_TRUE(r.ok()) << r.error;
        // Holds for --practice too, although its lines never mention --fight: the option sets the
        // mode by itself, so later code has one field to ask.
        EXPECT_EQ(r.options.fight, "practice");
        EXPECT_EQ(r.options.practiceWeapon, c.weapon);
        EXPECT_EQ(r.options.practiceOpponent, c.opponent);
    }
}
