// The match configuration: creation steps, the singleton across menu visits, fight starts,
// the sound switch and the timed replacement.
#include <gtest/gtest.h>

#include "content/Common.h"
#include "content/MatchConfig.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/SceneNames.h"
#include "game/match/AppTimerController.h"
#include "game/match/GameManager.h"
#include "game/match/TransitionScene.h"
#include "support/GameFixture.h"

namespace names = game::names;

using namespace eng;
using game::GameManager;

namespace {

// Scene 1 creates a GameManager on every load and scene 2 none, so going 1, 2, 1 tests both that
// the first one is carried over and that the second one gives way.
class GameManagerTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        rt.scenes().registerScene(1, names::MenuScene,
                                  [](Scene& s) { s.createObject(names::GameManager)->addComponent<GameManager>(); });
        rt.scenes().registerScene(2, "Fight", [](Scene& s) { s.createObject("Fight Root"); });
    }
};

} // namespace

TEST_F(GameManagerTest, CreationDerivesTheAccessibleAccessoriesFromTheBestSurvivalScore) {
    struct Case {
        const char* what;
        int skin;            // -1 = never written
        float highScore;     // < 0 = never written
        int expected;
    };
    const Case cases[] = {
        {"first launch", -1, -1, 1},
        {"score exactly 5", -1, 5.0f, 1},
        {"score above 5", -1, 5.01f, 8380417},
        {"another mask stored", 3, 9.0f, 3},
    };
    for (const Case& c : cases) {
        // The instance is static, so without the reset the manager of the next case would meet the
        // one left by the case before.
        game::resetStatics();
        Runtime fresh;
        // Preferences are written before the component is added, because creation reads them. A
        // negative value skips the write, which leaves the key absent as on a first launch.
        if (c.skin >= 0) fresh.prefs().setInt("skin", c.skin);
        if (c.highScore >= 0) fresh.prefs().setFloat("HighScore", c.highScore);
        auto& gm = fresh.scene().createObject(names::GameManager)->addComponent<GameManager>();
        fresh.scene().commit();
        EXPECT_EQ(gm.SkinNumber, c.expected) << c.what;
    }
}

TEST_F(GameManagerTest, FirstInstanceSurvivesMenuVisitsAndKeepsItsConfiguration) {
    rt.loadScene(1);
    GameManager* first = GameManager::instance;
    ASSERT_NE(first, nullptr);
    first->weaponB = 7;
    first->AiLevel = 9;
    first->map = 4;
    rt.loadScene(2);
    rt.loadScene(1);
    // Gives the duplicate made by the second visit a frame in which to go before the managers are
    // counted.
    rt.frame(0.02f);
    EXPECT_EQ(GameManager::instance, first);
    EXPECT_EQ(first->weaponB, 7);
    EXPECT_EQ(first->AiLevel, 9);
    EXPECT_EQ(first->map, 4);
    EXPECT_EQ(scene().findObjectsOfType<GameManager>().size(), 1u) << "the duplicate removed itself";
}

TEST_F(GameManagerTest, ComponentsFindTheConfigurationOnItsObjectElseTheInstance) {
    EXPECT_EQ(game::findGameManager(scene()), nullptr) << "neither the object nor an instance";
    rt.loadScene(1);
    GameManager* gm = GameManager::instance;
    ASSERT_NE(gm, nullptr);
    // With the instance cleared, only the lookup by object name can succeed, so the two routes are
    // tested apart.
    GameManager::instance = nullptr;
    EXPECT_EQ(game::findGameManager(scene()), gm) << "the object \"GameManager\"";
    GameManager::instance = gm;
    gm->object().setActive(false);
    EXPECT_EQ(game::findGameManager(scene()), gm) << "an inactive object is not found: the instance";
    // Active again but under another name, so the lookup by name still fails and the instance has
    // to answer.
    gm->object().setName("Renamed");
    gm->object().setActive(true);
    EXPECT_EQ(game::findGameManager(scene()), gm) << "another name: the instance";
}

TEST_F(GameManagerTest, FightStartAlwaysLoadsAndZeroesTheCountersEvenWhenTheGuardSkipsTheRest) {
    rt.loadScene(1);
    GameManager& gm = *GameManager::instance;
    SceneObject* fade = scene().createObject("Fade");
    fade->addComponent<game::TransitionScene>();
    // Hidden at first, so that finding it active tells whether the start reached the fade.
    fade->setActive(false);
    scene().commit();

    gm.map = 22;
    gm.HealthBar = false;
    // Any value above 0 means that the guard is still running; the start then skips the arena-22
    // rule and the fade but still clears the counters and loads.
    gm.TransitionTimerFight = 5;   // a start a moment ago
    gm.nombreParty = 3;
    gm.GaucheVictory = 2;
    gm.DroiteVictory = 1;
    gm._FightFun();
    EXPECT_FALSE(gm.HealthBar) << "guarded: the arena-22 rule is skipped";
    EXPECT_FALSE(fade->activeSelf()) << "guarded: no fade";
    EXPECT_EQ(gm.nombreParty + gm.GaucheVictory + gm.DroiteVictory, 0);
    // The load asked for by _FightFun has taken effect once this frame is over.
    rt.frame(0.02f);
    EXPECT_EQ(scene().buildIndex(), 2);

    // Once the guard has run down, a start applies every step.
    rt.loadScene(1);
    // A start sets the guard to 40, so this many steps are enough to run down even a full one.
    steps(40);
    EXPECT_EQ(gm.TransitionTimerFight, 0);
    // The first fade went with the scene it was created in, so the second start needs one of its
    // own.
    SceneObject* fade2 = scene().createObject("Fade");
    fade2->addComponent<game::TransitionScene>();
    fade2->setActive(false);
    scene().commit();
    gm._FightFun();
    // map is still 22 and HealthBar still false from the first half, so it is the arena-22 rule
    // that turns the bars on here.
    EXPECT_TRUE(gm.HealthBar);
    EXPECT_TRUE(fade2->activeSelf());
    EXPECT_EQ(gm.TransitionTimerFight, 40);
}

TEST_F(GameManagerTest, SoundSwitchTogglesOnlyKnownValues) {
    GameManager& gm = makeGameManager();
    prefs().setInt("Volume", 0);
    gm.volumeoffon();
    EXPECT_EQ(prefs().getInt("Volume"), 1);
    gm.volumeoffon();
    EXPECT_EQ(prefs().getInt("Volume"), 0);
    // Neither 0 nor 1, so the switch has no opposite for it and leaves it stored as it is.
    prefs().setInt("Volume", 2);
    gm.volumeoffon();
    EXPECT_EQ(prefs().getInt("Volume"), 2);
}

TEST_F(GameManagerTest, TimedReplacementHappensOncePerActivationAndAtOnceOnContact) {
    SceneObject* replacement = scene().createObject("Replacement");
    SceneObject* timerObj = scene().createObject("Timer");
    // The replacement is put where the timer stands, so an x of 3 serves below as the sign that a
    // replacement took place.
    timerObj->transform().setPosition({3, 4, 0});
    auto& timer = timerObj->addComponent<game::AppTimerController>();
    timer.ObjectApparaitre = replacement;
    scene().commit();

    steps(29);
    EXPECT_TRUE(timerObj->activeSelf());
    steps(1);
    EXPECT_FALSE(timerObj->activeSelf()) << "replaced in the 30th step";
    EXPECT_TRUE(replacement->activeSelf());
    EXPECT_FLOAT_EQ(replacement->transform().position().x, 3);

    // Moved away so that a second replacement would show as a jump back to 3; the 50 steps that
    // follow are well over the 30 one takes.
    replacement->transform().setPosition({0, 0, 0});
    steps(50);
    EXPECT_FLOAT_EQ(replacement->transform().position().x, 0) << "inactive: no second replacement";

    timerObj->setActive(true);
    // Activation starts the count again from 0, so each activation can replace once.
    EXPECT_EQ(timer.time, 0);
    // No step has run since the activation, so the contact alone causes this replacement. The
    // object is still active from the first time, which leaves its position as the proof.
    timer.onCollisionEnter(Collision{});
    EXPECT_FALSE(timerObj->activeSelf());
    EXPECT_FLOAT_EQ(replacement->transform().position().x, 3);
}

// The configuration outlives scenes; whatever it took from a scene is forgotten when that scene
// goes, whichever scene comes next (here one without a camera, so no fight camera takes over).
TEST_F(GameManagerTest, AScenesCameraSoundAndObjectsAreForgottenWhenItGoes) {
    // Replaces the plain menu of SetUp with one that has a camera and a button, so that the
    // configuration has scene objects to hold on to.
    rt.scenes().registerScene(1, names::MenuScene, [](Scene& s) {
        content::mainCamera(s, 5, {0, 0, -10}, eng::Color::black());
        s.createObject("Privacy");
        content::buildGameManager(s);
    });
    rt.scenes().registerScene(2, "No Camera", [](Scene& s) { s.createObject("Nothing"); });
    rt.loadScene(1);
    GameManager& gm = *GameManager::instance;
    SceneObject* menuCamera = scene().find(names::MainCamera);
    ASSERT_EQ(gm.CameNewScene, menuCamera->getComponent<Camera>()) << "the menu's camera";
    ASSERT_EQ(gm.screen->worldCamera, gm.CameNewScene);
    gm.source = nullptr;   // as after a fight: menu sounds go to the camera's source
    AudioClip* click = rt.audio().clip("click");
    gm.press(click, 1);
    ASSERT_EQ(gm.source, menuCamera->getComponent<AudioSource>());
    gm.PrivacyButton = scene().find("Privacy");
    // Kept aside to compare after the load: what belongs to the configuration itself must be the
    // same object, while references into the menu must be null.
    Canvas* screen = gm.screen;
    SceneObject* home = gm.home;

    rt.loadScene(2);
    // Checked straight after the load with no frame in between, so the references have to be
    // dropped during the scene change itself.
    EXPECT_EQ(gm.CameNewScene, nullptr);
    EXPECT_EQ(gm.source, nullptr);
    EXPECT_EQ(gm.PrivacyButton, nullptr);
    EXPECT_EQ(screen->worldCamera, nullptr);
    EXPECT_EQ(gm.screen, screen) << "its own canvas and buttons stay";
    EXPECT_EQ(gm.home, home);
    // Nothing of the menu is followed (under the sanitizers a kept pointer is a use after free).
    gm.press(click, 1);
    gm.ToastMsg("still here");
    gm.goHome();
    rt.frame(0.02f);
    EXPECT_EQ(scene().buildIndex(), 1);
    // Scene 1 has built a second configuration along with a new camera, but gm is the first one
    // and stays without a camera.
    EXPECT_EQ(gm.CameNewScene, nullptr) << "a later copy of the configuration records its own camera, not this one";
}
