// The demo in the real fight scene: the AI drives both fighters and both weapons at their own
// levels and decides rounds by itself; every decided round reaches the round log with the
// right fields, by either end (a knock-out or an empty bar), once; a demo win pays no coins;
// the game program stops after --rounds and writes one report line per round.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ReplayRunner.h"
#include "content/QuickStart.h"
#include "content/Scenes.h"
#include "engine/physics/RigidBody.h"
#include "engine/storage/Prefs.h"
#include "game/SceneNames.h"
#include "game/fighters/PlayerDirection.h"
#include "game/match/GameManager.h"
#include "game/match/RoundLog.h"
#include "game/match/StoredKeys.h"
#include "game/match/barre.h"
#include "game/weapons/melee/Sword.h"
#include "support/GameFixture.h"

namespace names = game::names;

using namespace eng;

namespace {

class Demo : public testsupport::GameTest {
protected:
    std::vector<game::RoundResult> rounds;

    void SetUp() override {
        content::registerScenes(rt);
        game::RoundLog::listener = [this](const game::RoundResult& r) { rounds.push_back(r); };
    }

    void start(int blueLevel, int redLevel, bool healthBars = true) {
        content::FightSetup s;
        s.demo = true;
        s.blueAiLevel = blueLevel;
        s.aiLevel = redLevel;
        s.map = 0;   // flat ground with spikes at both ends
        s.healthBars = healthBars;
        content::startFight(rt, s);
        frames(2);
        ASSERT_EQ(scene().buildIndex(), content::kFightScene);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame(0.02f);
    }
    game::PlayerDirection& driver(const char* tip) { return *scene().find(tip)->getComponent<game::PlayerDirection>(); }
    game::barre& bar(const char* name) { return *scene().findIncludingInactive(name)->getComponent<game::barre>(); }
    // Runs until `n` rounds were decided or the step budget is spent.
    void untilRounds(size_t n, int budget) {
        for (int i = 0; i < budget && rounds.size() < n; ++i) frames(1);
    }
};

TEST_F(Demo, TheAiPlaysBothSidesAtTheirOwnLevelsAndDecidesARound) {
    start(8, 3);
    frames(60);
    game::PlayerDirection& blue = driver(names::Blue.armTip);
    game::PlayerDirection& red = driver(names::Red.armTip);
    EXPECT_TRUE(blue.AI);
    EXPECT_TRUE(red.AI);
    EXPECT_EQ(blue.Level, 8);
    EXPECT_EQ(red.Level, 3);

    // Both swords follow their own side's AI direction.
    auto* blueSword = scene().find("Sword1")->getComponent<game::Sword>();
    auto* redSword = scene().find("Sword2")->getComponent<game::Sword>();
    frames(1);
    for (int i = 0; i < 30 && (blue.ability == 0 || blue.direction.isZero()); ++i) frames(1);
    EXPECT_NEAR(blueSword->direction.magnitude(), 1, 1e-4f) << "the blue sword reads the blue AI";
    EXPECT_NEAR(redSword->direction.magnitude(), 1, 1e-4f);

    untilRounds(1, 9000);
    ASSERT_EQ(rounds.size(), 1u) << "a demo round ends by itself";
    const game::RoundResult& r = rounds[0];
    EXPECT_EQ(r.round, 1);
    EXPECT_TRUE(r.winnerSide == 0 || r.winnerSide == 1);
    EXPECT_TRUE(r.reason == "knock-out" || r.reason == "empty bar") << r.reason;
    EXPECT_GT(r.steps, 60);
    EXPECT_EQ(r.weaponBlue, 1);
    EXPECT_EQ(r.weaponRed, 1);
    EXPECT_EQ(r.aiLevelBlue, 8);
    EXPECT_EQ(r.aiLevelRed, 3);
    if (r.reason == "empty bar") {
        EXPECT_EQ(r.winnerSide == 0 ? r.hpRed : r.hpBlue, 0);
    }
}

struct EndCase {
    const char* name;
    bool healthBars;
    bool knockOut;   // else the bar empties
    bool redLoses;
};

class DemoRoundEnd : public Demo, public ::testing::WithParamInterface<EndCase> {};

TEST_P(DemoRoundEnd, EitherEndReportsOnceWithItsReason) {
    const EndCase& c = GetParam();
    start(5, 5, c.healthBars);
    frames(60);
    const int coins = prefs().getInt(game::keys::Coins.name, 0);
    if (c.knockOut) {
        // Lift the loser over the spikes at its own end and let it fall.
        const char* root = c.redLoses ? names::Red.root : names::Blue.root;
        const char* torso = c.redLoses ? names::Red.torso : names::Blue.torso;
        Vec3 to{c.redLoses ? 14.8f : -14.8f, 3.0f, 0};
        Vec3 shift = to - scene().find(torso)->transform().position();
        for (RigidBody* rb : scene().find(root)->getComponentsInChildren<RigidBody>()) {
            rb->transform().setPosition(rb->transform().position() + shift);
            rb->setVelocity({});
        }
    } else {
        bar(c.redLoses ? names::Red.healthBar : names::Blue.healthBar).Hp = 0;
    }
    untilRounds(1, 300);
    ASSERT_EQ(rounds.size(), 1u);
    frames(150);   // the rest of the round, up to the reload
    ASSERT_EQ(rounds.size(), 1u) << "one report per round";
    const game::RoundResult& r = rounds[0];
    EXPECT_EQ(r.winnerSide, c.redLoses ? 0 : 1);
    EXPECT_EQ(r.reason, c.knockOut ? "knock-out" : "empty bar");
    EXPECT_EQ(r.aiLevelBlue, 5);
    EXPECT_EQ(r.aiLevelRed, 5);
    if (!c.knockOut) {
        EXPECT_EQ(c.redLoses ? r.hpRed : r.hpBlue, 0);
        EXPECT_GT(c.redLoses ? r.hpBlue : r.hpRed, 0);
    }
    if (!c.healthBars) {
        EXPECT_EQ(r.hpBlue, 1) << "no bars: nothing was taken";
        EXPECT_EQ(r.hpRed, 1);
    }
    EXPECT_EQ(prefs().getInt(game::keys::Coins.name, 0), coins) << "a demo win is nobody's: no coins";

    frames(100);   // the reload and the next round's first steps
    untilRounds(2, 9000);
    ASSERT_EQ(rounds.size(), 2u) << "the next round is decided too";
    EXPECT_EQ(rounds[1].round, 2);
    EXPECT_LT(rounds[1].steps, 9000) << "steps count from the new round's start";
}

INSTANTIATE_TEST_SUITE_P(Ends, DemoRoundEnd,
                         ::testing::Values(EndCase{"RedKnockedOutWithoutBars", false, true, true},
                                           EndCase{"BlueKnockedOutWithBars", true, true, false},
                                           EndCase{"RedBarEmpties", true, false, true},
                                           EndCase{"BlueBarEmpties", true, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// The game program: --rounds ends the run, --report has one line per round with every field.
TEST(DemoProgram, StopsAfterItsRoundsAndReportsEachOne) {
    const std::string dir = ::testing::TempDir() + "duel-demo-report-" + std::to_string(getpid());
    const std::string report = dir + "/rounds.jsonl";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    replaytest::Result run = replaytest::runDuel("--headless --demo --ai-level 9 --blue-ai-level 2 --map 0 --seed 77 "
                                                 "--rounds 2 --frames 40000 --prefs " +
                                                 dir + "/prefs --report " + report);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(report);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    long long total = 0;
    int powers = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const nlohmann::json& j = lines[i];
        SCOPED_TRACE(j.dump());
        EXPECT_EQ(j.at("round").get<int>(), int(i) + 1);
        EXPECT_TRUE(j.at("winner") == "blue" || j.at("winner") == "red");
        EXPECT_TRUE(j.at("reason") == "knock-out" || j.at("reason") == "empty bar");
        EXPECT_GT(j.at("steps").get<long long>(), 0);
        total += j.at("steps").get<long long>();
        EXPECT_GE(j.at("hpBlue").get<double>(), 0);
        EXPECT_LE(j.at("hpRed").get<double>(), 1);
        EXPECT_EQ(j.at("weaponBlue"), 1);
        EXPECT_EQ(j.at("weaponRed"), 1);
        EXPECT_EQ(j.at("aiLevelBlue"), 2);
        EXPECT_EQ(j.at("aiLevelRed"), 9);
        EXPECT_EQ(j.at("seed"), 77);
        // What each side's weapon did: the health it took is the health the other bar lost.
        for (auto [side, other] : {std::pair{"Blue", "Red"}, std::pair{"Red", "Blue"}}) {
            const double damage = j.at(std::string("damage") + side).get<double>();
            const int hits = j.at(std::string("hits") + side).get<int>();
            EXPECT_NEAR(damage, 1 - j.at(std::string("hp") + other).get<double>(), 2e-4) << side;
            EXPECT_EQ(hits > 0, damage > 0) << side;
            powers += j.at(std::string("powers") + side).get<int>();
        }
    }
    EXPECT_GT(powers, 0) << "the AIs dash in two rounds of swords";
    EXPECT_LT(total, 40000) << "the run ended at its second round, not at its frame limit";
    std::filesystem::remove_all(dir);
}

TEST(DemoProgram, AOnePlayerFightReportsTheHumanSideAsLevelZero) {
    const std::string dir = ::testing::TempDir() + "duel-one-report-" + std::to_string(getpid());
    const std::string report = dir + "/rounds.jsonl";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Nobody steers blue: the level 9 AI wins a round against a standing fighter.
    replaytest::Result run = replaytest::runDuel("--headless --fight one-player --ai-level 9 --map 0 --seed 5 "
                                                 "--rounds 1 --frames 20000 --prefs " +
                                                 dir + "/prefs --report " + report);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(report);
    std::string line;
    ASSERT_TRUE(std::getline(in, line)) << "the round was decided";
    nlohmann::json j = nlohmann::json::parse(line);
    EXPECT_EQ(j.at("aiLevelBlue"), 0) << "a human side";
    EXPECT_EQ(j.at("aiLevelRed"), 9);
    std::filesystem::remove_all(dir);
}

} // namespace
