// The practice arena in the real scenes, started as the command line and the menu's button
// start it: a weapon by its catalogue name, by number and by the name of a component no row
// uses; the training dummy that stands, holds no weapon and takes a hit whose damage floats up
// from where it landed; the AI at a chosen level; the back key and the home button that lead
// to the menu; a whole practice that stores nothing and asks the ad layer for nothing; and
// the game program's demo of a practice, whose rounds say "practice" and count blue's powers.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "ReplayRunner.h"
#include "content/QuickStart.h"
#include "content/Scenes.h"
#include "content/weapons/Catalogue.h"
#include "content/weapons/ComponentsByName.h"
#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "game/GameStatics.h"
#include "game/SceneNames.h"
#include "game/ads/AdCaller.h"
#include "game/fighters/PlayerDirection.h"
#include "game/match/ExitCanvas.h"
#include "game/match/GameManager.h"
#include "game/match/RoundLog.h"
#include "game/match/barre.h"
#include "game/modes/MatchMode.h"
#include "game/modes/PracticeArena.h"
#include "game/weapons/WeaponManager.h"
#include "game/weapons/melee/fouet.h"

using namespace eng;
namespace names = game::names;

namespace {

// Every row of a settings file, as it is on disk.
using Rows = std::vector<std::tuple<std::string, int, std::string>>;
Rows rowsOf(const std::string& path) {
    Rows rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        ADD_FAILURE() << "cannot read " << path;
        return rows;
    }
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, type, CAST(value AS TEXT) FROM prefs ORDER BY key", -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        auto text = [st](int c) {
            const unsigned char* t = sqlite3_column_text(st, c);
            return std::string(t ? reinterpret_cast<const char*>(t) : "");
        };
        rows.emplace_back(text(0), sqlite3_column_int(st, 1), text(2));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

std::string tempDir(const char* what) {
    const std::string dir = ::testing::TempDir() + "duel-practice-" + what + "-" + std::to_string(getpid());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

class PracticeScenario : public ::testing::Test {
protected:
    std::string dir = tempDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string prefsFile = dir + "/settings.db";
    // Statics are reset before the runtime exists and after it has gone.
    struct Statics {
        Statics() { game::resetStatics(); }
        ~Statics() { game::resetStatics(); }
    } statics_;
    Runtime rt{[this] {
        RuntimeOptions o;
        o.prefsPath = prefsFile;
        return o;
    }()};
    std::vector<game::RoundResult> rounds;
    game::AdCaller* ads = nullptr;

    void SetUp() override {
        content::registerScenes(rt);
        game::RoundLog::listener = [this](const game::RoundResult& r) { rounds.push_back(r); };
    }
    void TearDown() override {
        game::RoundLog::listener = nullptr;
        std::filesystem::remove_all(dir);
    }

    Scene& scene() { return rt.scene(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame(0.02f);
    }
    // The menu scene, with a pacing gate of the ad layer that lives through the loads.
    void menuWithAds() {
        rt.loadScene(content::kMenuScene);
        SceneObject* o = scene().createObject("Ad Caller");
        ads = &o->addComponent<game::AdCaller>();
        scene().dontDestroyOnLoad(o);
        scene().commit();
        frames(1);
    }
    void practise(const std::string& weapon, int opponent = game::PracticeArena::kDummy) {
        content::FightSetup s;
        s.mode = content::FightMode::Practice;
        s.practiceWeapon = weapon;
        s.practiceOpponent = opponent;
        s.map = 0;   // flat ground with spikes at both ends
        content::startFight(rt, s);
        frames(2);
        ASSERT_EQ(scene().buildIndex(), content::kFightScene);
    }
    game::PracticeArena& arena() { return *scene().findObjectOfType<game::PracticeArena>(); }
    game::WeaponManager& weapons() { return *scene().findObjectOfType<game::WeaponManager>(true); }
    game::GameManager& config() { return *game::GameManager::instance; }
    game::barre& bar(const char* name) { return *scene().findIncludingInactive(name)->getComponent<game::barre>(); }
    // The objects of catalogue row `n` of a side that are switched on.
    int rowObjectsOn(int n, bool red) {
        int on = 0;
        const game::WeaponManager::Row& r = game::WeaponManager::row(n);
        for (game::WeaponManager::Slot slot : red ? r.red : r.blue)
            if (slot && weapons().*slot && (weapons().*slot)->activeInHierarchy()) ++on;
        return on;
    }
    std::vector<RigidBody*> bodies(const char* root) {
        return scene().findIncludingInactive(root)->getComponentsInChildren<RigidBody>();
    }
    // With DUEL_SHOTS set to a folder, the screen as a player sees it now, at three sizes.
    void screenshots(const std::string& name) {
        const char* folder = std::getenv("DUEL_SHOTS");
        if (!folder) return;
        const int w0 = rt.screenWidth(), h0 = rt.screenHeight();
        for (auto [w, h] : {std::pair{800, 600}, std::pair{1280, 720}, std::pair{2400, 1080}}) {
            rt.setScreenSize(w, h);
            std::unique_ptr<Renderer> r = Renderer::createOffscreen(w, h, rt);
            ASSERT_NE(r, nullptr);
            rt.setRenderer(r.get());
            frames(1);   // the camera and the canvases take the screen's shape
            r->render();
            EXPECT_TRUE(r->saveScreenshot(std::string(folder) + "/" + name + "-" + std::to_string(w) + "x" +
                                          std::to_string(h) + ".png"));
            rt.setRenderer(nullptr);
        }
        rt.setScreenSize(w0, h0);
    }
    std::vector<TextMesh*> numbersShown() {
        std::vector<TextMesh*> out;
        for (TextMesh* t : arena().numbers)
            if (t->object().activeInHierarchy()) out.push_back(t);
        return out;
    }
};

} // namespace

TEST_F(PracticeScenario, TheArenaTakesAWeaponByItsCatalogueNameItsNumberOrAComponentsName) {
    struct Case {
        const char* asked;
        int row;                 // the row blue holds
        const char* component;   // the component in its place, or null
        const char* shown;
    };
    for (Case c : {Case{"katana", 14, nullptr, "KATANA"}, Case{"7", 7, nullptr, "BOW"},
                   Case{"whip", 1, "whip", "WHIP"}, Case{"two-player-sword", 1, "two-player-sword", "TWO PLAYER SWORD"}}) {
        SCOPED_TRACE(c.asked);
        practise(c.asked);
        EXPECT_EQ(game::currentMode(), game::MatchMode::Practice);
        EXPECT_EQ(config().weaponB, c.row);
        EXPECT_EQ(arena().weaponLabel->text, c.shown);
        if (!c.component) {
            EXPECT_GE(rowObjectsOn(c.row, false), 1) << "the row is in blue's hands";
            EXPECT_TRUE(arena().componentObjects().empty());
            continue;
        }
        EXPECT_EQ(rowObjectsOn(1, false), 0) << "the sword's row is put away";
        ASSERT_FALSE(arena().componentObjects().empty());
        for (SceneObject* o : arena().componentObjects()) EXPECT_TRUE(o->activeInHierarchy());
        if (std::string(c.asked) == "whip") EXPECT_NE(arena().componentObjects()[0]->getComponent<game::fouet>(), nullptr);
    }
}

// Every component no row uses is practised with once it can be built by name (the boomerang
// when its builder lands); until then the command line says it is not built yet.
TEST_F(PracticeScenario, EveryComponentWithoutARowIsPractisedOnceItIsBuilt) {
    for (const content::weapons::CatalogueRow& c : content::weapons::componentsWithoutRow()) {
        SCOPED_TRACE(c.name);
        if (!content::weapons::buildsComponent(c.name)) {
            replaytest::Result run = replaytest::runDuel(std::string("--headless --frames 1 --practice ") + c.name);
            EXPECT_EQ(run.exitCode, 2) << run.output;
            EXPECT_NE(run.output.find("not built yet"), std::string::npos) << run.output;
            continue;
        }
        practise(c.name);
        EXPECT_FALSE(arena().componentObjects().empty());
        for (SceneObject* o : arena().componentObjects()) EXPECT_TRUE(o->activeInHierarchy());
    }
}

TEST_F(PracticeScenario, TheDummyStandsUnarmedAndAHitsDamageFloatsUpFromWhereItLanded) {
    practise("sword");
    EXPECT_EQ(rowObjectsOn(1, true), 0) << "the dummy holds no weapon";
    frames(60);   // past the opening freeze
    const Vec2 tip = scene().find(names::Red.armTip)->transform().position().xy();
    frames(300);
    EXPECT_LT((scene().find(names::Red.armTip)->transform().position().xy() - tip).magnitude(), 0.25f)
        << "the dummy never walks or chases";
    // The dummy a dash's reach away, held still; blue swings its sword through the red head.
    for (RigidBody* rb : bodies(names::Red.root)) {
        rb->transform().setPosition(rb->transform().position() + Vec3(-6, 0, 0));
        rb->setConstraints(FreezeAll);
    }
    game::barre& dummy = bar(names::Red.healthBar);
    float fall = 0;
    for (int i = 0; i < 300 && fall == 0; ++i) {
        const Vec2 head = scene().find(names::Red.head)->transform().position().xy();
        const Vec2 blade = (weapons().*game::WeaponManager::row(1).blue[0])->transform().position().xy();
        // Aimed at the head, with a release now and then: the sword's dash.
        if (i % 40 < 37) rt.input().setDeviceStick(0, {(head - blade).normalized(), true});
        else rt.input().setDeviceStick(0, {{}, false});
        const float before = dummy.Hp;
        frames(1);
        fall = before - dummy.Hp;
    }
    ASSERT_GT(fall, 0) << "the sword reached the dummy";
    const std::vector<TextMesh*> shown = numbersShown();
    ASSERT_EQ(shown.size(), 1u) << "one number for the hit";
    EXPECT_EQ(shown[0]->text, game::PracticeArena::damageText(fall));
    float nearest = 1e9f;
    const Vec2 at = shown[0]->transform().position().xy();
    for (RigidBody* rb : bodies(names::Red.root)) nearest = std::min(nearest, (rb->position() - at).magnitude());
    EXPECT_LT(nearest, 1.5f) << "where it landed, on the dummy";
    EXPECT_EQ(game::RoundLog::tally[1].hits, 0) << "the dummy does not attack";
    frames(8);   // risen a little, as a player catches it
    screenshots("practice-hit");

    // It rises and fades, then goes back to the pool (the dummy out of the sword's reach).
    rt.input().setDeviceStick(0, {{}, false});
    const float y = shown[0]->transform().position().y;
    const float alpha = shown[0]->color.a;
    for (RigidBody* rb : bodies(names::Red.root)) rb->transform().setPosition(rb->transform().position() + Vec3(12, 0, 0));
    frames(22);
    EXPECT_GT(shown[0]->transform().position().y, y + 0.5f);
    EXPECT_LT(shown[0]->color.a, alpha);
    frames(40);
    EXPECT_FALSE(shown[0]->object().activeInHierarchy());
}

TEST_F(PracticeScenario, TheDamageTextIsTheShareOfABarInPercent) {
    struct Case {
        float damage;
        const char* text;
    };
    for (Case c : {Case{0.04f / 1.2f, "3.3"}, Case{0.02f, "2.0"}, Case{0.0995f, "10"}, Case{0.16f, "16"}, Case{0.0004f, "0.0"}})
        EXPECT_EQ(game::PracticeArena::damageText(c.damage), c.text) << c.damage;
}

TEST_F(PracticeScenario, TheAiAtTheChosenLevelFightsBackAndTheChooserStepsThroughOpponents) {
    practise("hammer", 6);
    EXPECT_EQ(config().AiLevel, 6);
    auto* red = scene().find(names::Red.armTip)->getComponent<game::PlayerDirection>();
    EXPECT_TRUE(red->AI);
    EXPECT_EQ(red->Level, 6);
    EXPECT_GT(red->speed, 0) << "the AI moves";
    EXPECT_EQ(arena().opponentLabel->text, game::PracticeArena::opponentName(6));
    frames(400);
    EXPECT_NE(scene().find(names::Red.armTip)->transform().position().x, 0.0f);
    // The opponent button: 7, 8, 9, then the dummy; each starts the practice again.
    for (int expected : {7, 8, 9, 0}) {
        arena().nextOpponent();
        frames(2);
        EXPECT_EQ(game::PracticeArena::opponent, expected);
        EXPECT_EQ(arena().opponentLabel->text, game::PracticeArena::opponentName(expected));
    }
    EXPECT_EQ(rowObjectsOn(game::WeaponManager::kWeaponCount, true) + rowObjectsOn(1, true), 0) << "the dummy is back";
    // The weapon arrows go through the catalogue and on to the components by name.
    arena().nextWeapon(-1);
    frames(2);
    EXPECT_EQ(game::PracticeArena::weapon, "sword") << "before the hammer";
    for (int i = 0; i < 31; ++i) arena().nextWeapon(1), frames(2);
    std::string firstComponent;
    for (const content::weapons::CatalogueRow& c : content::weapons::componentsWithoutRow())
        if (firstComponent.empty() && content::weapons::buildsComponent(c.name)) firstComponent = c.name;
    EXPECT_EQ(game::PracticeArena::weapon, firstComponent) << "after the last row";
    EXPECT_FALSE(arena().componentObjects().empty());
}

TEST_F(PracticeScenario, TheBackKeyAndTheHomeButtonLeadToTheMenuWithoutAnAd) {
    menuWithAds();
    practise("whip");
    EXPECT_FALSE(game::ExitCanvas::instance && game::ExitCanvas::instance->enabled()) << "no quit prompt here";
    frames(20);
    rt.input().pressBack();
    frames(2);
    EXPECT_EQ(scene().buildIndex(), content::kMenuScene);
    EXPECT_NE(game::currentMode(), game::MatchMode::Practice);
    if (game::ExitCanvas::instance) EXPECT_TRUE(game::ExitCanvas::instance->enabled()) << "the quit prompt is back";

    practise("axe");
    frames(40);
    config().goHome();
    frames(2);
    EXPECT_EQ(scene().buildIndex(), content::kMenuScene);
    EXPECT_EQ(ads->requests(), 0) << "leaving a practice asks for no ad";
}

TEST_F(PracticeScenario, AWholePracticeStoresNothingAndAsksTheAdLayerForNothing) {
    menuWithAds();
    frames(5);
    const Rows before = rowsOf(prefsFile);
    ASSERT_FALSE(before.empty()) << "the menu's first run wrote its grants";
    // The menu's button (the blue weapon chosen there), the dummy; a round won on an empty bar.
    SceneObject* button = scene().findIncludingInactive("Practice");
    ASSERT_NE(button, nullptr) << "the first screen has a practice button";
    config().weaponB = 14;
    config().HealthBar = true;
    config().touchRows(*button);
    frames(3);
    ASSERT_EQ(scene().buildIndex(), content::kFightScene);
    EXPECT_EQ(game::PracticeArena::weapon, "katana");
    frames(80);
    bar(names::Red.healthBar).Hp = 0;   // the dummy's bar emptied: a round won
    const int loads = rt.scenes().loadCount();
    for (int i = 0; i < 400 && rt.scenes().loadCount() == loads; ++i) frames(1);
    ASSERT_EQ(rounds.size(), 1u);
    frames(80);
    bar(names::Blue.healthBar).Hp = 0;   // and one lost
    frames(3);
    ASSERT_EQ(rounds.size(), 2u);
    for (const game::RoundResult& r : rounds) {
        EXPECT_EQ(r.mode, "practice");
        EXPECT_EQ(r.practiceWeapon, "katana");
        EXPECT_EQ(r.aiLevelRed, 0) << "the dummy";
        EXPECT_NE(game::RoundLog::toJson(r).find("\"mode\":\"practice\""), std::string::npos);
    }
    EXPECT_EQ(rounds[0].winnerSide, 0);
    EXPECT_EQ(rounds[1].winnerSide, 1);
    frames(250);   // the next round is under way
    EXPECT_EQ(rowsOf(prefsFile), before) << "no coins, progress or first-game flag";
    EXPECT_EQ(ads->requests(), 0) << "no interstitial at a practice's round end";
}

// The game program: `--demo --fight practice` has the AI practise on the dummy; its rounds
// say "practice" and count the powers blue fired.
TEST(PracticeProgram, TheDemoPractisesOnTheDummyAndFiresPowers) {
    const std::string dir = tempDir("demo");
    const std::string report = dir + "/rounds.jsonl";
    replaytest::Result run = replaytest::runDuel("--headless --demo --fight practice --blue-ai-level 5 --rounds 3 "
                                                 "--frames 60000 --seed 3 --prefs " + dir + "/prefs --report " + report);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(report);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u) << run.output;
    int powers = 0;
    for (const nlohmann::json& j : lines) {
        SCOPED_TRACE(j.dump());
        EXPECT_EQ(j.at("mode"), "practice");
        EXPECT_EQ(j.at("practiceWeapon"), "sword");
        EXPECT_EQ(j.at("hitsRed").get<int>(), 0) << "the dummy never hits";
        powers += j.at("powersBlue").get<int>();
    }
    EXPECT_GE(powers, 1) << "the AI fires the sword's power move";
    std::filesystem::remove_all(dir);
}

// A player's way through it, as taps and keys on the screen: the menu's PRACTICE, the weapon
// arrows and the opponent button (each starts the practice again), and Escape back to the menu.
TEST(PracticeProgram, APlayerTapsIntoThePracticeThroughItsChooserAndEscapesToTheMenu) {
    const std::string dir = tempDir("taps");
    const std::string script = dir + "/practice.txt";
    std::ofstream(script) << "110 tap \"Practice\"\n"
                             "+60 tap \"Practice Weapon+\"\n"
                             "+60 tap \"Practice Weapon-\"\n"
                             "+60 tap \"Practice Opponent\"\n"
                             "+100 key down Escape\n"
                             "+1 key up Escape\n"
                             "+30 quit\n";
    replaytest::Result run =
        replaytest::runDuel("--headless --frames 1000 --prefs " + dir + "/prefs --script " + script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    size_t fights = 0;
    for (size_t at = 0; (at = run.output.find("loaded \"Fight\"", at)) != std::string::npos; ++at) ++fights;
    EXPECT_EQ(fights, 4u) << "the practice, then one start for each of the chooser's taps\n" << run.output;
    const size_t last = run.output.rfind("scene: loaded");
    EXPECT_NE(run.output.find("loaded \"Menu\" (build index 1) after \"Fight\"", last), std::string::npos) << run.output;
    std::filesystem::remove_all(dir);
}

