// Each mode in the real fight scene, started as the command line starts it: a survival run
// to its game over, its revive through the simulated networks and its second game over; two
// story wins that unlock the next level and pay once per round; the online-style match whose
// opponent shown is the opponent fought, with the fight waiting for the presentation; and the
// game program running each mode AI against AI until its rounds are done, saying the mode in
// every report line, and replaying the recording of it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ReplayRunner.h"
#include "content/QuickStart.h"
#include "content/Scenes.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/SceneNames.h"
#include "game/fighters/Ai_HP.h"
#include "game/match/GameBeginManager.h"
#include "game/match/RoundLog.h"
#include "game/match/barre.h"
#include "game/modes/ForOnlineMOde.h"
#include "game/modes/LevelLockSystem.h"
#include "game/modes/MinionSpawner.h"
#include "game/modes/PlayerName.h"
#include "game/modes/ScriptForBar.h"
#include "game/modes/TournamentGameplay.h"
#include "game/modes/WeaponChangeForOnline.h"
#include "game/weapons/WeaponManager.h"
#include "support/GameFixture.h"

namespace names = game::names;

using namespace eng;

namespace {

class ModesScenario : public testsupport::GameTest {
protected:
    std::vector<game::RoundResult> rounds;

    void SetUp() override {
        content::registerScenes(rt);
        game::RoundLog::listener = [this](const game::RoundResult& r) { rounds.push_back(r); };
    }
    void TearDown() override { game::RoundLog::listener = nullptr; }

    void start(content::FightMode mode, int level = 0) {
        content::FightSetup s;
        s.mode = mode;
        s.level = level;
        content::startFight(rt, s);
        frames(2);
        ASSERT_EQ(scene().buildIndex(), content::kFightScene);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame(0.02f);
    }
    game::barre& bar(const char* name) { return *scene().findIncludingInactive(name)->getComponent<game::barre>(); }
    bool shown(const char* name) {
        SceneObject* o = scene().findIncludingInactive(name);
        return o && o->activeInHierarchy();
    }
    // The player's finger on a result button, where it is drawn.
    void tap(const char* button) {
        SceneObject* b = scene().findIncludingInactive(button);
        Vec3 p = Camera::main(scene())->worldToScreenPoint(b->transform().position());
        bar(names::Blue.healthBar).finPartie({p.x, p.y});
    }
};

} // namespace

TEST_F(ModesScenario, ASurvivalRunEndsRevivesOnceByVideoAndEndsAgainWithReplayOnly) {
    start(content::FightMode::Survival);
    game::barre& b = bar(names::Blue.healthBar);
    EXPECT_FALSE(b.SurvivalModeOff);
    EXPECT_FALSE(shown(names::Red.root)) << "one-player survival removes the red fighter";
    EXPECT_TRUE(scene().findObjectOfType<game::MinionSpawner>());
    frames(300);
    EXPECT_GE(scene().findObjectOfType<game::MinionSpawner>()->alive(), 1) << "minions come";
    b.TimeRecord = 8;
    b.Hp = 0;
    frames(2);
    EXPECT_TRUE(shown(names::ReplaySurvival));
    EXPECT_TRUE(shown(names::WatchVideo));
    EXPECT_EQ(scene().find(names::TextScore)->getComponent<Text>()->text, "Score : 8");
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_EQ(rounds[0].mode, "survival");

    tap(names::WatchVideo);
    EXPECT_TRUE(game::barre::ischeckAd2) << "the video is asked for";
    for (int i = 0; i < 800 && b.Hp <= 0; ++i) frames(1);   // the standard video lasts 10 s
    EXPECT_FLOAT_EQ(b.Hp, 1) << "revived by the video";
    EXPECT_FLOAT_EQ(b.TimeRecord, 8) << "the score stays";
    EXPECT_FALSE(shown(names::ReplaySurvival));
    EXPECT_NE(scene().find(names::Blue.head)->getComponent<RigidBody>()->constraints(), unsigned(FreezeAll));

    frames(10);
    b.Hp = 0;
    frames(2);
    EXPECT_TRUE(shown(names::ReplaySurvival));
    EXPECT_FALSE(shown(names::WatchVideo)) << "one revive per run";
    tap(names::ReplaySurvival);
    frames(3);
    EXPECT_FLOAT_EQ(bar(names::Blue.healthBar).TimeRecord, 0) << "a new run";
    EXPECT_TRUE(bar(names::Blue.healthBar).Hp > 0);
}

TEST_F(ModesScenario, TwoStoryWinsUnlockTheNextLevelAndPayOncePerRound) {
    start(content::FightMode::Story, 1);
    EXPECT_EQ(game::LevelLockSystem::mapValue, 1);
    ASSERT_TRUE(game::TournamentGameplay::instance);
    EXPECT_TRUE(game::TournamentGameplay::instance->roundScr->activeSelf());
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        frames(80);
        bar(names::Red.healthBar).Hp = 0;
        frames(1);
        bar(names::Blue.healthBar).Hp = 0;   // the same round: nothing more
        frames(1);
        EXPECT_EQ(prefs().getInt("Coins"), 1000 + 100 * round) << "the first run's 1,000 and a round's 100";
        EXPECT_EQ(rounds.size(), size_t(round));
        EXPECT_EQ(rounds.back().mode, "story");
        EXPECT_EQ(rounds.back().level, 1);
        EXPECT_EQ(rounds.back().winnerSide, 0);
        frames(200);   // the reload
    }
    EXPECT_EQ(prefs().getInt("StorMode4"), 1) << "level 4 comes after level 1";
    EXPECT_EQ(game::LevelLockSystem::mapValue, 4);
    EXPECT_EQ(scene().find("GameBeginManager")->getComponent<game::GameBeginManager>()->RandomMap, 3)
        << "played on its own arena at once";
}

TEST_F(ModesScenario, TheOnlineOpponentShownIsTheOpponentFoughtAndTheFightWaitsForIt) {
    start(content::FightMode::Online);
    auto* wm = scene().findObjectOfType<game::WeaponManager>();
    ASSERT_TRUE(wm);
    EXPECT_EQ(wm->Choose2, game::WeaponChangeForOnline::rand) << "the weapon wielded is the one drawn";
    // The fighters stay in their opening freeze under the presentation (in a duel it ends
    // after 50 steps) and their drivers wait.
    SceneObject* redTorso = scene().find(names::Red.torso);
    const Vec3 before = redTorso->transform().position();
    frames(200);
    EXPECT_TRUE(game::GameBeginManager::isStop);
    EXPECT_EQ(redTorso->transform().position(), before) << "the AI waits under the presentation";
    EXPECT_EQ(redTorso->getComponent<RigidBody>()->constraints(), unsigned(FreezeAll));
    frames(60);
    EXPECT_FALSE(game::GameBeginManager::isStop);
    auto* bar = scene().findObjectOfType<game::ScriptForBar>();
    ASSERT_TRUE(bar);
    const game::PlayerName& ids = *bar->PlayerName;
    const std::string shownName = bar->playrName->text;
    EXPECT_EQ(shownName, ids._PlayerName[size_t(game::ForOnlineMOde::randNUmer)]);
    EXPECT_EQ(scene().findObjectOfType<game::ForOnlineMOde>()->playerNameText->text, shownName);
    EXPECT_FALSE(game::GameManager::instance->soundbtn->activeSelf()) << "the bar replaces the sound button";
    // The figure of the opponent showed the weapon the red side holds.
    int figureWeapon = -1;
    for (auto* f : scene().findObjectsOfType<game::WeaponChangeForOnline>(true))
        if (f->nameGb == "2")
            for (size_t k = 0; k < f->weapons.size(); ++k)
                if (f->weapons[k]->activeSelf()) figureWeapon = int(k);
    EXPECT_EQ(figureWeapon, wm->Choose2);

    // A duel after it has its sound button back.
    content::FightSetup duel;
    content::startFight(rt, duel);
    frames(3);
    EXPECT_TRUE(game::GameManager::instance->soundbtn->activeSelf());
}

namespace {

struct ModeRun {
    const char* name;
    const char* args;
};

class ModesProgram : public ::testing::TestWithParam<ModeRun> {};

} // namespace

// The game program: each mode played by the AI alone ends after its rounds, one report line
// a round, each with its mode.
TEST_P(ModesProgram, TheAiPlaysTheModeUntilItsRoundsAreDone) {
    const ModeRun& m = GetParam();
    const std::string dir = ::testing::TempDir() + "duel-mode-" + m.name + "-" + std::to_string(getpid());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string report = dir + "/rounds.jsonl";
    const std::string recording = dir + "/run.rpl";
    replaytest::Result run = replaytest::runDuel(std::string("--headless --demo ") + m.args +
                                                 " --rounds 5 --frames 60000 --seed 11 --prefs " + dir +
                                                 "/prefs --report " + report + " --record " + recording);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    replaytest::Result replay = replaytest::runDuel("--headless --replay " + recording);
    EXPECT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_NE(replay.output.find("the replay ends in the recorded state"), std::string::npos) << replay.output;
    std::ifstream in(report);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 5u) << run.output;
    const std::string mode = std::string(m.args).substr(std::string("--fight ").size(), std::string(m.args).find(' ', 8) - 8);
    int blueWins = 0;
    for (const nlohmann::json& j : lines) {
        SCOPED_TRACE(j.dump());
        EXPECT_EQ(j.at("mode"), mode);
        if (mode == "survival") { EXPECT_EQ(j.at("reason"), "game over"); }
        // The story's level 7 is played until blue has won two rounds on it (then the next one).
        if (mode == "story" && blueWins < 2) { EXPECT_EQ(j.at("level").get<int>(), 7); }
        if (mode == "story" && blueWins >= 2) { EXPECT_NE(j.at("level").get<int>(), 7); }
        blueWins += j.at("winner") == "blue";
    }
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Modes, ModesProgram,
                         ::testing::Values(ModeRun{"Survival", "--fight survival"},
                                           ModeRun{"Story", "--fight story --level 7"},
                                           ModeRun{"Tournament", "--fight tournament"},
                                           ModeRun{"Online", "--fight online --ai-level 6"}),
                         [](const auto& p) { return std::string(p.param.name); });
