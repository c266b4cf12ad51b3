// The game played from an input script as a player would play it: through the splash to the
// menu, taps on the menu's buttons by name, a one-player fight steered with the keys until a
// round is decided, screenshots on the way; and in a window, a two-player fight with a finger
// that ends with the script's quit. A recording of a scripted run holds the script's events:
// its replay needs no script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ReplayRunner.h"
#include "app/Replay.h"
#include "engine/storage/StoreTestSupport.h"

namespace fs = std::filesystem;
using replaytest::runDuel;

namespace {

const fs::path kScripts = fs::path(__FILE__).parent_path() / "scripts";

class ScriptScenario : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(std::getenv("DUEL_BIN"), nullptr) << "the tests get the game program in DUEL_BIN"; }

    storetest::TempFolder folder;

    std::string file(const std::string& name) const { return folder.file(name); }
    static std::string read(const std::string& path) { return storetest::readFile(path); }
    // The rounds of a report, one JSON object a line.
    static std::vector<nlohmann::json> rounds(const std::string& path) {
        std::vector<nlohmann::json> out;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    // Width and height of a PNG file, from its header.
    static std::pair<int, int> pngSize(const std::string& path) {
        const std::string bytes = read(path);
        if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
        auto be = [&bytes](size_t at) {
            return int((uint8_t(bytes[at]) << 24) | (uint8_t(bytes[at + 1]) << 16) | (uint8_t(bytes[at + 2]) << 8) |
                       uint8_t(bytes[at + 3]));
        };
        return {be(16), be(20)};
    }
    // The script with the screenshots it names written into the test's folder.
    std::string scriptHere(const std::string& name, bool keys = true) {
        std::ifstream in(kScripts / name);
        std::string out;
        for (std::string line; std::getline(in, line);) {
            if (!keys && line.find(" key ") != std::string::npos) continue;
            const size_t at = line.find("screenshot ");
            if (at != std::string::npos) line = line.substr(0, at) + "screenshot " + file(line.substr(at + 11));
            out += line + "\n";
        }
        const std::string path = file(keys ? name : "no-keys-" + name);
        std::ofstream(path) << out;
        return path;
    }
    void expectReplays(const std::string& recording) {
        replaytest::Result r = runDuel("--headless --replay " + recording);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find("the replay ends in the recorded state"), std::string::npos) << r.output;
    }
};

TEST_F(ScriptScenario, APlayerTapsFromTheMenuIntoAFightAndPlaysItWithTheKeys) {
    const std::string common = " --headless --seed 21 --rounds 1 --frames 6000";
    replaytest::Result r = runDuel("--script " + scriptHere("menu-to-fight.txt") + common + " --prefs " +
                                   file("prefs") + " --report " + file("rounds.jsonl") + " --record " + file("run.rpl"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("loaded \"Menu\""), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("loaded \"Fight\" (build index 2) after \"Menu\""), std::string::npos)
        << "the menu's button started the fight\n" << r.output;

    const std::vector<nlohmann::json> played = rounds(file("rounds.jsonl"));
    ASSERT_EQ(played.size(), 1u) << "the fight ran until a round was decided";
    EXPECT_EQ(played[0]["round"], 1);
    EXPECT_EQ(played[0]["aiLevelRed"], 3) << "two taps on the AI's > button: Beginner to Hustler";
    EXPECT_EQ(played[0]["aiLevelBlue"], 0) << "blue is the player";
    EXPECT_TRUE(played[0]["winner"] == "blue" || played[0]["winner"] == "red") << played[0];
    EXPECT_GT(played[0]["steps"].get<int>(), 0);

    EXPECT_EQ(pngSize(file("menu.png")), std::make_pair(1280, 720));
    EXPECT_EQ(pngSize(file("fight.png")), std::make_pair(1280, 720));
    expectReplays(file("run.rpl"));

    // The keys steered the blue fighter: without them the same fight goes otherwise.
    replaytest::Result still = runDuel("--script " + scriptHere("menu-to-fight.txt", false) + common + " --prefs " +
                                       file("prefs-still") + " --report " + file("still.jsonl"));
    ASSERT_EQ(still.exitCode, 0) << still.output;
    const std::vector<nlohmann::json> stood = rounds(file("still.jsonl"));
    ASSERT_EQ(stood.size(), 1u);
    EXPECT_NE(stood[0].dump(), played[0].dump()) << "the keys changed the round";
}

TEST_F(ScriptScenario, InAWindowAFingerPlaysATwoPlayerFightUntilTheScriptQuits) {
    const std::string script = file("window.txt");
    std::ofstream(script) << "# the dummy video driver gives a window's loop at 60 frames a second\n"
                             "150 tap \"Two Players\"   # the two sides' customisation\n"
                             "+20 tap \"Two Player Start\"\n"
                             "240 down 1 300 500     # a finger on the left half: the blue stick\n"
                             "+5  move 1 360 460\n"
                             "+30 move 1 420 420\n"
                             "+40 up 1\n"
                             "+10 key down Left      # red on the arrow keys\n"
                             "+30 key up Left\n"
                             "+5  screenshot "
                          << file("window.png")
                          << "\n"
                             "+1  quit\n";
    // A window's run talks to the ad services; here the player is where no consent form is asked.
    const std::string consent = file("consent.json");
    std::ofstream(consent) << R"({"required": false})";
    replaytest::Result r = runDuel("--script " + script + " --size 800x600 --seed 4 --prefs " + file("prefs") +
                                   " --consent " + consent + " --record " + file("window.rpl"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("loaded \"Fight\" (build index 2) after \"Menu\""), std::string::npos) << r.output;
    EXPECT_EQ(pngSize(file("window.png")), std::make_pair(800, 600));
    app::Replay rec;
    std::string error;
    ASSERT_TRUE(app::Replay::load(file("window.rpl"), rec, error)) << error;
    EXPECT_EQ(rec.frameCount(), 362u) << "the run ended with the frame of the quit (frame 361)";
    size_t ops = 0;
    for (const app::ReplayFrame& f : rec.frameList()) ops += f.ops.size();
    EXPECT_EQ(ops, 4u + 4u + 2u) << "the two taps, the finger's down, moves and up, the key's down and up";
    expectReplays(file("window.rpl"));
}

} // namespace
