// The shield in the real fight scene: the charge grows the shield 1.7 times, makes it nearly
// immovable and drives it along the aim held at the hit for 50 steps, the arm, forearm and torso
// held from turning meanwhile and let go after; 80 steps after the hit the shield has its own
// size and drag back. The shock wave leaves the shield's face along the aim. The sign turns
// grey for the 200 steps after a power hit, then shows the power drawn next. A shield waiting
// with its charge leaves the opening freeze of its fighter alone.
#include <gtest/gtest.h>

#include "scenarios/WeaponScenario.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/shooters/Bouclier.h"

using namespace eng;
using weaponscenario::Side;
using game::Bouclier;

namespace {

class ShieldScenario : public weaponscenario::WeaponScenario {
protected:
    Bouclier* shield = nullptr;
    SceneObject* shieldObject = nullptr;

    // Blue's shield with `power` charged, red's sword out of the way.
    void armed(int power) {
        boot({.blue = 22, .red = 1});
        weapon(Side::Red)->setActive(false);
        shield = &driver<Bouclier>(Side::Blue);
        shieldObject = weapon(Side::Blue);
        shield->Power = power;
    }
    RigidBody* body(const char* name) { return part(Side::Blue, name).getComponent<RigidBody>(); }
    RigidBody* torso() { return body(names(Side::Blue).torso); }
    // Aims right for a while, then lets go; steps until the release reaches the shield.
    void hitRight() {
        push(Side::Blue, {1, 0});
        step(40);
        release(Side::Blue);
        const int before = tally(Side::Blue).powers;
        for (int i = 0; i < 3 && tally(Side::Blue).powers == before; ++i) step(1);
        ASSERT_EQ(tally(Side::Blue).powers, before + 1) << "the power fired";
    }
};

} // namespace

TEST_F(ShieldScenario, AShieldWaitingWithItsChargeLeavesTheOpeningFreezeAlone) {
    armed(Bouclier::ShieldCharge);
    ASSERT_EQ(torso()->constraints(), unsigned(FreezeAll)) << "the opening holds the torso";
    step(kOpeningSteps - 10);
    EXPECT_EQ(torso()->constraints(), unsigned(FreezeAll)) << "still held";
    step(20);
    EXPECT_EQ(torso()->constraints(), unsigned(ConstraintNone)) << "and let go by the opening itself";
}

TEST_F(ShieldScenario, TheChargeDrivesTheGrownShieldAlongTheAimHeldAtTheHitFor50Steps) {
    armed(Bouclier::ShieldCharge);
    pastTheOpening();
    pastTheArming();
    const Vec3 scale = shieldObject->transform().localScale();
    RigidBody* rb = shieldObject->getComponent<RigidBody>();
    const float drag = rb->linearDrag();
    hitRight();
    EXPECT_EQ(shield->Cooldown, Bouclier::kRecovery);
    EXPECT_FLOAT_EQ(shieldObject->transform().localScale().x, scale.x * 1.7f);
    EXPECT_FLOAT_EQ(rb->linearDrag(), 10000);
    EXPECT_EQ(shield->ImageIsReady->color, Bouclier::kCooling);
    const Vec2 from = rb->position();
    push(Side::Blue, {0, 1});   // the stick turns: the charge keeps its way
    for (RigidBody* b : {rb, body("haut bras"), body("bras"), torso()})
        EXPECT_TRUE(b->constraints() & FreezeRotation) << b->object().name() << " held from turning";
    step(Bouclier::kRecovery - Bouclier::kChargeUntil - 2);
    EXPECT_FLOAT_EQ(shield->YoyoPower.x, 1);
    EXPECT_FLOAT_EQ(shield->YoyoPower.y, 0);
    // Driven at 40 units a second, the fighter in tow holding it back.
    EXPECT_GT(rb->position().x - from.x, 0.3f * 40 * 0.02f * 48) << "driven right";
    step(2);
    ASSERT_EQ(shield->Cooldown, Bouclier::kChargeUntil);
    for (RigidBody* b : {rb, body("haut bras"), body("bras"), torso()})
        EXPECT_EQ(b->constraints(), unsigned(ConstraintNone)) << b->object().name() << " let go";
    step(1);
    EXPECT_FLOAT_EQ(shield->YoyoPower.y, 1) << "the stick aims the next charge again";
    step(Bouclier::kChargeUntil - 1 - Bouclier::kShrinkAt - 1);
    EXPECT_FLOAT_EQ(rb->linearDrag(), 10000) << "nearly immovable until 80 steps after the hit";
    step(1);
    EXPECT_EQ(shieldObject->transform().localScale(), scale) << "its own size back, exactly";
    EXPECT_FLOAT_EQ(rb->linearDrag(), drag) << "and its own drag";
    step(Bouclier::kShrinkAt - 1);
    ASSERT_EQ(shield->Cooldown, 1);
    EXPECT_EQ(shield->ImageIsReady->color, Bouclier::kCooling);
    step(1);
    EXPECT_NE(shield->ImageIsReady->color, Bouclier::kCooling) << "a new power drawn at 0";
    EXPECT_EQ(shield->ImageIsReady->color,
              shield->Power == Bouclier::ShockWavePower ? Bouclier::kWaveReady : Bouclier::kChargeReadyBlue);
}

TEST_F(ShieldScenario, TheShockWaveLeavesTheShieldsFaceAlongTheAimAndLeavesTheFighterAlone) {
    armed(Bouclier::ShockWavePower);
    pastTheOpening();
    pastTheArming();
    hitRight();
    SceneObject* wave = shield->Shockwave;
    ASSERT_TRUE(wave->activeSelf());
    const Vec2 v = wave->getComponent<RigidBody>()->velocity();
    EXPECT_NEAR(v.magnitude(), 20, 0.5f) << "the impulse (0, 60) on the wave of 3";
    EXPECT_GT(v.x, 15) << "ahead, the way the shield faced";
    EXPECT_EQ(shieldObject->transform().localScale(), Vec3(1, 1, 1)) << "no growth";
    for (RigidBody* b : {body("haut bras"), body("bras"), torso()})
        EXPECT_EQ(b->constraints(), unsigned(ConstraintNone)) << b->object().name();
    step(10);
    EXPECT_GT(position(*wave).x - position(*shieldObject).x, 2) << "flying on";
}
