// The command line: valid options parse, anything else gives one clear error line.
#include <gtest/gtest.h>

#include "app/Options.h"

using app::parseOptions;

TEST(Options, ValidLineParses) {
    auto r = parseOptions({"--headless", "--frames", "200", "--seed", "9", "--prefs", "/tmp/x", "--fight",
                           "one-player", "--ai-level", "9", "--weapons", "1,7", "--map", "22", "--size", "800x600"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 200);
    EXPECT_EQ(*r.options.seed, 9u);
    EXPECT_EQ(r.options.aiLevel, 9);
    EXPECT_EQ(r.options.weaponRed, 7);
    EXPECT_EQ(r.options.map, 22);
    EXPECT_EQ(r.options.width, 800);
}

TEST(Options, BadLinesGiveOneClearError) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--frames"},
        {"--frames", "-3"},
        {"--frames", "12x"},
        {"--seed", "abc"},
        {"--size", "100"},
        {"--size", "10x10"},
        {"--ai-level", "10"},
        {"--weapons", "1"},
        {"--weapons", "1,32"},
        {"--map", "99"},
        {"--fight", "three-player"},
        {"--record", "a", "--replay", "b"},
        {"--rounds", "0"},
        {"\n"},                 // found by fuzzing: the error line must stay one line
        {"--x\r\nInjected"},
    };
    for (const auto& args : bad) {
        auto r = parseOptions(args);
        EXPECT_FALSE(r.ok()) << args[0];
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << "one line";
    }
}
