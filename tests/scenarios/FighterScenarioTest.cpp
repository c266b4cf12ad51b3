// The fighters in the real fight scene, headless: a finger on an on-screen stick (or the keys)
// walks the blue fighter, which stays on its feet; untouched fighters stand; a one-player
// match shows one stick, which steers the blue fighter.
#include <gtest/gtest.h>

#include <SDL_scancode.h>

#include <cmath>

#include "content/QuickStart.h"
#include "content/Scenes.h"
#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/RectTransform.h"
#include "game/GameStatics.h"
#include "game/SceneNames.h"
#include "game/fighters/PlayerDirection.h"
#include "game/fighters/StickBase.h"

namespace names = game::names;

using namespace eng;

namespace {

// Runs the real fight scene without a window and judges it by where the physics bodies end up.
// Each test starts a match through startFight, looks objects up by name, feeds fingers or keys
// into the runtime's input and advances time by stepping. Input takes effect only through those
// steps, so the order is always set input, step, then measure. Distances are taken from a position
// read after the opening steps, which keeps the start-up out of the result.
class FighterScenario : public ::testing::Test {
protected:
    // Game statics live outside the runtime, so they are cleared before a test's match starts and
    // again afterwards; otherwise one test's match could leak into the next.
    FighterScenario() { game::resetStatics(); }
    ~FighterScenario() override { game::resetStatics(); }

    Runtime rt;

    void startFight(bool onePlayer, bool leftHanded = false) {
        content::registerScenes(rt);
        content::FightSetup setup;
        setup.onePlayer = onePlayer;
        setup.leftHanded = leftHanded;
        setup.map = 0;   // flat ground with spikes at both ends
        setup.healthBars = false;
        content::startFight(rt, setup);
        // The scene change is given up to five steps to land, and the loop stops as soon as the
        // fight scene is current.
        for (int i = 0; i < 5 && rt.scene().buildIndex() != content::kFightScene; ++i) rt.step();
        ASSERT_EQ(rt.scene().buildIndex(), content::kFightScene);
        steps(60);   // past the opening freeze
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) rt.step();
    }
    RigidBody& body(const char* name) {
        SceneObject* o = rt.scene().find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o->getComponent<RigidBody>();
    }
    Vec2 stickCentre(const char* name) {
        Rect r = rt.scene().find(name)->getComponent<RectTransform>()->worldRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // The sign is dropped, so a lean of -30 degrees and one of 30 both count as 30.
    static float tilt(const RigidBody& rb) { return std::fabs(Quat::wrapDegrees(rb.rotation())); }

    // Steps while checking that the fighter's torso stays upright and its head up.
    void walkWatching(RigidBody& torso, RigidBody& head, int n, float& maxTilt, float& minHead) {
        for (int i = 0; i < n; ++i) {
            rt.step();
            // Both extremes are kept over every step, so a fall in the middle of the walk still
            // fails the test even if the fighter is up again at the end.
            maxTilt = std::max(maxTilt, tilt(torso));
            minHead = std::min(minHead, head.position().y);
        }
    }
};

TEST_F(FighterScenario, AFingerHoldingTheLeftStickRightWalksTheBlueFighterRightOnItsFeet) {
    startFight(false);
    RigidBody& torso = body(names::Blue.torso);
    RigidBody& head = body(names::Blue.head);
    rt.scene().find(names::Red.root)->setActive(false);   // a clear run
    float x0 = torso.position().x;

    Vec2 c = stickCentre(names::LeftJoystick);
    rt.input().pressFinger(1, c);
    // This step lets the press register at the stick's centre before the finger moves, so the drag
    // that follows is a push away from the centre.
    rt.step();
    rt.input().moveFinger(1, c + Vec2{90, 0});
    // Starting values that the first step replaces: any tilt is at least 0 and any real head
    // height is far below 1e9.
    float maxTilt = 0, minHead = 1e9f;
    walkWatching(torso, head, 100, maxTilt, minHead);

    auto* stick = rt.scene().find(names::LeftJoystick)->getComponent<game::LeftJoystick>();
    EXPECT_TRUE(stick->IsTouching);
    EXPECT_FLOAT_EQ(stick->inputVector.x, 0.25f);
    // 100 steps are two seconds, so a step is 0.02 s and the limit asks for more than 3 units a
    // second on average.
    EXPECT_GT(torso.position().x - x0, 6.0f) << "two seconds at walking pace";
    EXPECT_LT(maxTilt, 40.0f);
    EXPECT_GT(minHead, 2.5f) << "it never fell";

    rt.input().releaseFinger(1);
    steps(100);
    // The limit is tighter than the 40 degrees allowed while walking.
    EXPECT_LT(tilt(torso), 25.0f) << "standing again once let go";
}

TEST_F(FighterScenario, UntouchedFightersStandUpright) {
    startFight(false);
    RigidBody* torsos[4] = {&body(names::Blue.torso), &body(names::Blue.torso2), &body(names::Red.torso), &body(names::Red.torso2)};
    float maxTilt = 0;
    for (int i = 0; i < 150; ++i) {
        rt.step();
        for (RigidBody* t : torsos) maxTilt = std::max(maxTilt, tilt(*t));
    }
    EXPECT_LT(maxTilt, 25.0f);
    // Feet are checked once, at the end: an upright torso alone would not show that the fighter is
    // down on the ground.
    for (const char* foot : {"pied", "pied 2", "pied d", "pied 2 d"}) EXPECT_LT(body(foot).position().y, 1.0f) << foot;
}

TEST_F(FighterScenario, TheKeysWalkTheBlueFighterAndShowOnItsStick) {
    startFight(false);
    rt.scene().find(names::Red.root)->setActive(false);
    RigidBody& torso = body(names::Blue.torso);
    float x0 = torso.position().x;
    rt.input().setKey(SDL_SCANCODE_D, true);
    steps(100);
    auto* stick = rt.scene().find(names::LeftJoystick)->getComponent<game::LeftJoystick>();
    // The knob is found by its place among the stick's children, so reordering them breaks this
    // lookup.
    Vec2 knob = stick->transform().child(1).object().getComponent<RectTransform>()->anchoredPosition();
    EXPECT_GT(knob.x, 0) << "the knob shows the keys' push";
    EXPECT_GT(torso.position().x - x0, 6.0f);
    rt.input().setKey(SDL_SCANCODE_D, false);
    // The stick is read only after a step has run with the key up.
    rt.step();
    EXPECT_FALSE(stick->IsTouching);
}

TEST_F(FighterScenario, AOnePlayerMatchShowsTheRightStickAndItSteersTheBlueFighter) {
    startFight(true, false);
    EXPECT_EQ(rt.scene().find(names::LeftJoystick), nullptr) << "only the stick of the chosen hand is shown";
    ASSERT_NE(rt.scene().find(names::RightJoystick), nullptr);
    auto* red = rt.scene().find(names::Red.armTip)->getComponent<game::PlayerDirection>();
    EXPECT_TRUE(red->AI);

    RigidBody& torso = body(names::Blue.torso);
    float x0 = torso.position().x;
    Vec2 c = stickCentre(names::RightJoystick);
    rt.input().pressFinger(1, c);
    rt.step();
    rt.input().moveFinger(1, c + Vec2{-90, 0});
    steps(50);
    // Leftward travel is negative: starting from x = 5, the torso must end below 3. The limit is
    // smaller than in the other walks because this one lasts 50 steps, not 100.
    EXPECT_LT(torso.position().x - x0, -2.0f) << "the blue fighter walks left, towards its side";
}

} // namespace
