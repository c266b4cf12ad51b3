// The guitar in the real fight scene, each of its three powers drawn by a seed: the sound hole
// shows the drawn power's colour while ready and turns white at the release (one power, 150
// steps of cool-down). The laser beams out of the guitar's side, follows it for 90 steps and
// holds the guitar's rotation until the 79th step; the updraft stands over the guitar, follows
// it and lifts the other fighter; the notes fly off in a fan at about 15 units/s.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/powers/Guitarre.h"
#include "game/weapons/powers/NoteBurst.h"
#include "scenarios/weapons/DrawnPowerScenario.h"

using namespace eng;
using game::Guitarre;
using weaponscenario::Side;

namespace {

class GuitarScenario : public weaponscenario::DrawnPowerScenario<Guitarre, 13> {
protected:
    // Null until readyWith has run, so a test calls that before it touches the guitar or fires.
    Guitarre* guitar = nullptr;

    // Hides the base method of the same name: the base does the setting up, then its `drawn`
    // pointer is taken over, so `guitar` is set anew on each call, as in the screenshot loop.
    void readyWith(int power) {
        DrawnPowerScenario::readyWith(power);
        guitar = drawn;
        EXPECT_EQ(guitar->symboleUlt->color, Guitarre::kIndicator[size_t(power)]);
    }
    // Works once per readyWith, because it expects exactly one power in blue's tally; a second
    // release in the same round goes through pushAndRelease instead. The cool-down is compared
    // with its full value, so the two steps after the release must not have counted it down yet.
    void fire(Vec2 aim = {1, 0}) {
        push(Side::Blue, aim);
        step(3);
        release(Side::Blue);
        step(2);
        ASSERT_EQ(tally(Side::Blue).powers, 1) << "the release fired";
        EXPECT_EQ(guitar->Cooldown, Guitarre::kPowerCooldown);
        EXPECT_EQ(guitar->symboleUlt->color, Guitarre::kSpent);
    }
    // Masks out the rotation bit, so other constraints on the body do not affect the answer.
    bool rotationHeld() const { return (guitar->object().getComponent<RigidBody>()->constraints() & FreezeRotation) != 0; }
    RigidBody& redTorso() { return *part(Side::Red, names(Side::Red).torso).getComponent<RigidBody>(); }
};

} // namespace

TEST_F(GuitarScenario, TheLaserFollowsTheGuitarFor90StepsAndHoldsItsRotationUntilThe79th) {
    readyWith(Guitarre::kLaser);
    fire();
    ASSERT_TRUE(guitar->Laser->activeInHierarchy());
    int held = 0;
    for (int i = 1; i <= 90; ++i) {
        // Sampled before the step and overwritten each time, so it keeps the last step that began
        // with the rotation frozen: 79 means still frozen going into step 79 and free when step 80
        // is about to start.
        if (rotationHeld()) held = i;
        step(1);
        // The beam lies 90 degrees clockwise of the guitar, and the remainder drops full turns:
        // guitar at 30 and beam at 300 give 300 - 30 + 90 = 360, which becomes 0.
        const float turn = std::remainder(guitar->Laser->transform().angle() - guitar->object().transform().angle() + 90.0f, 360.0f);
        if (guitar->Cooldown > Guitarre::kFollowAbove) {
            ASSERT_LT((position(*guitar->Laser) - position(guitar->object())).magnitude(), 0.5f) << "step " << i;
            ASSERT_NEAR(turn, 0.0f, 0.5f) << "out of the guitar's side, step " << i;
        }
    }
    EXPECT_EQ(held, 79) << "the rotation is freed in the 79th step after the release";
    step(5);
    EXPECT_FALSE(guitar->Laser->activeSelf()) << "the beam is out after its 90 steps";
}

TEST_F(GuitarScenario, TheUpdraftOverTheGuitarLiftsTheOtherFighter) {
    readyWith(Guitarre::kUpdraft);
    pinFighter(Side::Blue, {0, 0});
    // Red stands right over the guitar, free to move.
    const Vec2 over = position(guitar->object()) + Vec2{0, 2.5f} - position(*redTorso().gameObject());
    // One shared offset for the whole fighter keeps its pose, and clearing the velocities leaves
    // no earlier motion to be mistaken for lift.
    for (RigidBody* b : bodies(Side::Red)) {
        b->transform().setPosition(b->transform().position() + Vec3(over.x, over.y, 0));
        b->setVelocity({});
    }
    fire({0, 1});
    ASSERT_TRUE(guitar->UpSouffle->activeInHierarchy());
    EXPECT_LT((position(*guitar->UpSouffle) - position(guitar->object())).magnitude(), 0.5f) << "at the guitar";
    // Measured after fire has run its five steps, so only the rise in the next 25 counts.
    const float from = position(*redTorso().gameObject()).y;
    step(25);
    EXPECT_GT(position(*redTorso().gameObject()).y, from + 1.0f) << "red is lifted";
    step(70);
    EXPECT_FALSE(guitar->UpSouffle->activeSelf()) << "the wind drops after its 90 steps";
}

TEST_F(GuitarScenario, TheNotesFlyOffInAFan) {
    readyWith(Guitarre::kNotes);
    pinFighter(Side::Blue, {0, 0});
    fire();
    const auto& burst = *guitar->RandomAttackNote->getComponent<game::NoteBurst>();
    ASSERT_EQ(burst.notes.size(), 5u);
    const Vec2 up = guitar->object().transform().up();
    for (SceneObject* note : burst.notes) {
        ASSERT_TRUE(note->activeSelf());
        const Vec2 v = note->getComponent<RigidBody>()->velocity();
        EXPECT_NEAR(v.magnitude(), 15.0f, 5.0f);
        // The dot product of two unit vectors is the cosine of the angle between them, so above
        // 0.5 means less than 60 degrees to either side of the guitar's up.
        EXPECT_GT(dot(v.normalized(), up), std::cos(60.0f * kDeg2Rad)) << "within the fan";
    }
    step(100);
    for (SceneObject* note : burst.notes) EXPECT_FALSE(note->activeSelf()) << "each note has its life";
}

TEST_F(GuitarScenario, AReleaseInTheCoolDownIsNoPowerAndTheIndicatorShowsTheNextWhenReady) {
    readyWith(Guitarre::kNotes);
    fire();
    // Read after the shot, when the following power is already drawn; the indicator must show this
    // one once the cool-down reaches 0.
    const int next = guitar->StatePower;
    step(40);
    pushAndRelease(Side::Blue, {1, 0});
    EXPECT_EQ(tally(Side::Blue).powers, 1);
    EXPECT_EQ(guitar->symboleUlt->color, Guitarre::kSpent) << "white while it recovers";
    while (guitar->Cooldown > 0) step(1);
    EXPECT_EQ(guitar->symboleUlt->color, Guitarre::kIndicator[size_t(next)]);
}

TEST_F(GuitarScenario, Screenshots) {
    const char* dir = std::getenv("DUEL_WEAPON_SHOTS");
    if (!dir) GTEST_SKIP() << "set DUEL_WEAPON_SHOTS to a folder to draw the guitar's powers";
    // Steps to wait before the picture, indexed by power, so a further power needs an entry here
    // too.
    const int after[] = {10, 20, 10};
    for (int p = 0; p < Guitarre::kPowerCount; ++p) {
        readyWith(p);
        fire({1, 0.2f});
        step(after[p]);
        const std::string name = std::string(dir) + "/guitar-" + std::to_string(p);
        screenshot(name + "-1280x720.png", 1280, 720);
        if (p == Guitarre::kLaser) screenshot(name + "-800x600.png", 800, 600);
    }
}
