// The fight camera's framing and zoom in each mode, where it settles, the start-up reports
// and the camera it records in the configuration; the two followers.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/SceneNames.h"
#include "game/analytics/AMAnalytics.h"
#include "game/fighters/FollowerObjectManager.h"
#include "game/fighters/MainCameraFollower.h"
#include "game/fighters/MultiPlayerJoyStick.h"
#include "support/GameFixture.h"

namespace names = game::names;

using namespace eng;
using game::MultiPlayerJoyStick;

namespace {

class FightCameraTest : public testsupport::GameTest {
protected:
    game::GameManager* gm = nullptr;
    SceneObject* p1 = nullptr;
    SceneObject* p2 = nullptr;

    void SetUp() override { gm = &makeGameManager(); }

    // Builds two heads and a camera that watches them, and returns the camera's component. It may
    // be called repeatedly in one test; p1 and p2 then point to the latest pair, while the earlier
    // objects stay in the scene.
    MultiPlayerJoyStick& camera(Vec2 a, Vec2 b, float focus = 0) {
        p1 = scene().createObject(names::Blue.head);
        p2 = scene().createObject(names::Red.head);
        p1->transform().setPosition({a.x, a.y, 0});
        p2->transform().setPosition({b.x, b.y, 0});
        SceneObject* o = scene().createObject(names::MainCamera);
        o->transform().setPosition({0, 0, -10});
        auto& cam = o->addComponent<Camera>();
        o->addComponent<AudioSource>();
        auto& m = o->addComponent<MultiPlayerJoyStick>();
        m.cam = &cam;
        m.Joueur = p1;
        m.Joueur2 = p2;
        // The starting size. It is also what the modes give at a distance of 16.9, so the cases at
        // distance 0 are the ones that show a change.
        m.tailleCamera = 13.69f;
        m.TwoPlayerFocusValue = focus;
        scene().commit();
        return m;
    }
    void mode(bool onePlayer, bool survival, bool twoPlayerSurvival) {
        gm->OnePlayer = onePlayer;
        gm->Survival = survival;
        gm->TwoPlayerSurvival = twoPlayerSurvival;
    }
};

} // namespace

// Between 0 and 16.9 apart the size gains 3.38 with one player, 4.225 with two and 1.69 in
// two-player survival, which is 0.2, 0.25 and 0.1 per unit of distance. The focus value acts as a
// lower bound in two-player survival: 12.0 is raised to 12.5. One-player survival is tried at
// distance 0, where the other modes would have shrunk the view.
TEST_F(FightCameraTest, TheSizeFollowsTheDistanceInEachMode) {
    struct Case {
        const char* what;
        bool onePlayer, survival, twoPlayerSurvival;
        float distance, focus, size;
    };
    const Case cases[] = {
        {"one player at 16.9", true, false, false, 16.9f, 0, 13.69f},
        {"two players at 16.9", false, false, false, 16.9f, 0, 13.69f},
        {"two-player survival at 16.9", false, true, true, 16.9f, 0, 13.69f},
        {"one player at 0", true, false, false, 0, 0, 10.31f},
        {"two players at 0", false, false, false, 0, 0, 9.465f},
        {"two-player survival at 0", false, true, true, 0, 0, 12.0f},
        {"two-player survival raised to its focus", false, true, true, 0, 12.5f, 12.5f},
        {"one-player survival keeps its size", true, true, false, 0, 0, 13.69f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mode(c.onePlayer, c.survival, c.twoPlayerSurvival);
        MultiPlayerJoyStick& m = camera({0, 0}, {c.distance, 0}, c.focus);
        // One step is enough because the size is set outright; it does not glide as the position
        // does.
        steps(1);
        EXPECT_NEAR(m.cam->orthographicSize, c.size, 1e-4f);
        EXPECT_NEAR(m.tailleCamera, c.size, 1e-4f);
        // Switched off so that this camera does not keep running beside the one the next case
        // builds.
        m.object().setActive(false);
    }
}

// The heads are 12 apart, so a sixth of the way is 2, and the delay of 0.5 makes Zoom.x 2.5: the
// camera comes to rest at -6 + 2.5 = -3.5. xpos is a speed in proportion to the remaining gap, so
// it has to fade to 0 there.
TEST_F(FightCameraTest, AOnePlayerCameraSettlesNearPlayerOne) {
    mode(true, false, false);
    MultiPlayerJoyStick& m = camera({-6, 1}, {6, 1});
    m.delay = 0.5f;
    // Eight seconds of steps, since a glide that slows as it nears its goal takes long to come
    // within a thousandth of it.
    steps(400);
    Vec3 c = m.transform().position();
    EXPECT_NEAR(c.x, -6 + 2 + 0.5f, 1e-3f) << "a sixth of the way to player 2, plus delay";
    EXPECT_NEAR(c.y, 1, 1e-3f);
    EXPECT_NEAR(m.Zoom.x, 2.5f, 1e-3f);
    EXPECT_NEAR(m.xpos, 0, 1e-3f);
}

// The speed is the gap times a gain. From x = 0 to the midpoint at 10, a gain of 3 gives 30 and a
// first move of 0.6; two-player survival uses 10, which gives 100 and a move of 2. Upwards the
// gain is 3 in both modes: 4 * 3 = 12.
TEST_F(FightCameraTest, TheGlideSlowsAsItApproachesAndTwoPlayerSurvivalIsQuickerSideways) {
    struct Case {
        bool survival;
        float gain;
    };
    for (Case c : {Case{false, 3}, Case{true, 10}}) {
        mode(false, c.survival, c.survival);
        MultiPlayerJoyStick& m = camera({8, 4}, {12, 4});   // midpoint (10, 4)
        steps(1);
        EXPECT_NEAR(m.xpos, 10 * c.gain, 1e-3f);
        EXPECT_NEAR(m.ypos, 4 * 3, 1e-3f);
        EXPECT_NEAR(m.transform().position().x, 10 * c.gain * 0.02f, 1e-4f);
        m.object().setActive(false);
    }
}

TEST_F(FightCameraTest, StartReportsTheFirstGameOnceAndEveryLevelStart) {
    auto& a = scene().createObject("AMAnalytics")->addComponent<game::AMAnalytics>();
    prefs().setInt("Levels", 4);
    camera({0, 0}, {1, 0});
    steps(1);
    // The first camera stays in the scene, so a total of two level starts also shows that it
    // reports once and not again while it runs. The first-game event is held back this time by the
    // stored FirstGame value.
    camera({0, 0}, {1, 0});
    steps(1);
    EXPECT_EQ(a.count("FirstTimeEvent", "GamePlay"), 1);
    EXPECT_EQ(prefs().getInt("FirstGame"), 1);
    EXPECT_EQ(a.count("LevelStart", "Level 4"), 2);
}

TEST_F(FightCameraTest, EveryFightSceneRecordsItsCameraAndTheConfigurationForgetsItWhenTheSceneGoes) {
    // The configuration's canvas goes with it from scene to scene.
    auto& canvas = scene().createObject("Screen", &gm->object())->addComponent<Canvas>();
    gm->screen = &canvas;
    MultiPlayerJoyStick* m = nullptr;
    // The builder runs at each load, so m always points to the camera of the latest visit and not
    // to one from a scene already left.
    rt.scenes().registerScene(2, "Fight", [&](Scene&) { m = &camera({0, 0}, {1, 0}); });
    rt.scenes().registerScene(3, "Elsewhere", [](Scene& s) { s.createObject("No Camera"); });
    // The second visit is the one that matters: the configuration outlives the scene and must take
    // the new camera in place of the one recorded on the first visit.
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE("fight scene visit " + std::to_string(visit));
        rt.loadScene(2);
        steps(1);
        EXPECT_EQ(gm->CameNewScene, m->cam);
        EXPECT_EQ(canvas.worldCamera, m->cam);
        EXPECT_EQ(gm->source, m->getComponent<AudioSource>());
    }

    // Unlike a new scene, a second camera in the same scene must not replace the recorded one.
    MultiPlayerJoyStick& second = camera({0, 0}, {1, 0});
    steps(1);
    EXPECT_EQ(gm->CameNewScene, m->cam) << "a recorded camera of this scene is kept";
    EXPECT_NE(second.cam, m->cam);

    // This scene has no camera that could take over the record, so the references have to be
    // cleared by the change of scene itself, before any step runs. m belongs to the scene just
    // left and is not read from here on.
    rt.loadScene(3);
    EXPECT_EQ(gm->CameNewScene, nullptr) << "the configuration forgets the camera of a scene that is gone";
    EXPECT_EQ(canvas.worldCamera, nullptr);
    EXPECT_EQ(gm->source, nullptr) << "and its audio source: menu sounds must not play on it";
    EXPECT_EQ(gm->screen, &canvas) << "what goes with the configuration stays";
}

TEST_F(FightCameraTest, MainCameraFollowerGlidesEveryStep) {
    SceneObject* target = scene().createObject("Target");
    target->transform().setPosition({10, -5, 0});
    auto& f = scene().createObject("Follower")->addComponent<game::MainCameraFollower>();
    f.Joueur = target;
    scene().commit();
    steps(1);
    // The follower starts at the origin and moves by the gap times 3 for one step of 0.02: 0.6 to
    // the right and 0.3 down.
    EXPECT_NEAR(f.transform().position().x, 10 * 3 * 0.02f, 1e-5f);
    EXPECT_NEAR(f.transform().position().y, -5 * 3 * 0.02f, 1e-5f);
}

TEST_F(FightCameraTest, AHeadFollowerTurnsTheHeadTheWayItMoves) {
    SceneObject* blue = scene().createObject(names::Blue.head);
    SceneObject* red = scene().createObject(names::Red.head);
    auto follower = [&](bool redSide) -> game::FollowerObjectManager& {
        auto& f = scene().createObject("Face")->addComponent<game::FollowerObjectManager>();
        // Player1 selects the red head when it is true and the blue one when it is false. Joueur
        // is not set here, because the component finds its head by itself.
        f.Player1 = redSide;
        f.speed = 5;
        scene().commit();
        return f;
    };
    auto& fb = follower(false);
    auto& fr = follower(true);
    blue->transform().setPosition({-2, 0, 0});
    red->transform().setPosition({3, 1, 0});
    steps(1);
    EXPECT_EQ(fb.Joueur, blue);
    EXPECT_EQ(fr.Joueur, red);
    // The gap of -2 times a speed of 5 gives -0.2 in one step. The sign of that move is what flips
    // the blue head to a scale of -1.
    EXPECT_NEAR(fb.transform().position().x, -2 * 5 * 0.02f, 1e-5f);
    EXPECT_EQ(blue->transform().localScale().x, -1) << "moving left";
    EXPECT_EQ(red->transform().localScale().x, 1) << "moving right";

    // Exactly on the head: the blue head faces left, the red one right.
    for (auto* f : {&fb, &fr}) f->transform().setPosition(f->Joueur->transform().position());
    steps(1);
    EXPECT_EQ(blue->transform().localScale().x, -1);
    EXPECT_EQ(red->transform().localScale().x, 1);
}
