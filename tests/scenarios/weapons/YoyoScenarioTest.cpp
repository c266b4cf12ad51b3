// The yoyo in the real fight scene: its power blows up where the yoyo is and holds the yoyo
// frozen there for 50 steps, through which the stick neither moves it nor arms it; then it
// flies again, and the next power waits out the 200 steps of the cool-down. A blast next to red
// takes health and throws red away.
#include <gtest/gtest.h>

#include "engine/physics/RigidBody.h"
#include "game/weapons/melee/Yoyo.h"
#include "MeleeScenario.h"

using namespace eng;
using weaponscenario::Side;

namespace {

class YoyoScenario : public weaponscenario::MeleeScenario {
protected:
    game::Yoyo* yoyo = nullptr;

    void readyToFire() {
        boot({.blue = 6, .red = 6});
        weapon(Side::Red)->setActive(false);
        pastTheOpening();
        yoyo = &driver<game::Yoyo>(Side::Blue);
        pastTheArming();
    }
    Vec2 yoyoAt() const { return yoyo->YOYO->transform().position().xy(); }
    void fire(Vec2 aim) { pushAndFire(Side::Blue, aim); }
};

} // namespace

TEST_F(YoyoScenario, ThePowerBlowsUpAtTheYoyoAndFreezesItForFiftySteps) {
    readyToFire();
    fire({1, 0});
    ASSERT_EQ(yoyo->Cooldown, game::Yoyo::kCooldown) << "the release fired";
    const Vec2 at = yoyoAt();
    ASSERT_TRUE(yoyo->ExplosionYoyoCollider->activeSelf());
    EXPECT_NEAR(distance(yoyo->ExplosionYoyoCollider->transform().position().xy(), at), 0, 1e-4f)
        << "the blast is where the yoyo is";
    EXPECT_TRUE(yoyo->ExplosionYoyo->activeSelf());
    EXPECT_EQ(tally(Side::Blue).powers, 1);

    // The stick pushes the other way through the freeze: nothing moves, nothing arms.
    const Vec2 aimed = yoyo->YoyoPower;
    push(Side::Blue, {-1, 0});
    int frozen = 1;   // the step that fired
    while (distance(yoyoAt(), at) < 1e-4f && frozen < 120) {
        step(1);
        ++frozen;
        ASSERT_FALSE(yoyo->PowerhitReady) << "no arming while frozen, step " << frozen;
    }
    EXPECT_EQ(frozen, 50 + 1) << "the yoyo left its place in the step after the 50th";
    EXPECT_EQ(yoyo->YoyoPower, aimed) << "the power vector was not moved by the frozen stick";
    step(10);
    EXPECT_GT(distance(yoyoAt(), at), 0.3f) << "steered by the stick again";
    EXPECT_FALSE(yoyo->ExplosionYoyoCollider->activeSelf()) << "the blast has ended";
    EXPECT_FALSE(yoyo->ExplosionYoyo->activeSelf());
}

TEST_F(YoyoScenario, TheNextPowerWaitsOutTheTwoHundredStepCooldown) {
    readyToFire();
    fire({1, 0});
    step(120);
    fire({-1, 0});
    EXPECT_EQ(tally(Side::Blue).powers, 1) << "130 steps after: still cooling";
    step(80);
    fire({-1, 0});
    EXPECT_EQ(tally(Side::Blue).powers, 2) << "past 200 steps: the next one";
}

TEST_F(YoyoScenario, ABlastNextToRedTakesHealthAndThrowsRedAway) {
    readyToFire();
    push(Side::Blue, {1, 0});
    step(15);
    // Red's torso just beside the flung yoyo.
    const Vec2 yo = yoyoAt();
    moveFighter(Side::Red, yo + Vec2{0.9f, 0} - position(part(Side::Red, names(Side::Red).torso)));
    const float redX = headPosition(Side::Red).x;
    release(Side::Blue);
    step(2);
    ASSERT_EQ(tally(Side::Blue).powers, 1);
    float thrown = 0;
    for (int i = 0; i < 40; ++i) {
        step(1);
        thrown = std::max(thrown, headPosition(Side::Red).x - redX);
    }
    EXPECT_LT(hp(Side::Red), 1) << "the blast hurt red";
    EXPECT_GT(thrown, 1.0f) << "and threw red away from the yoyo";
}
