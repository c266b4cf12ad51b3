// The bomb in hand: a release throws the first free bomb of the pool along the aim, spinning,
// and the held bomb shows the 90 steps before the next (white, then black); a release while
// every bomb is out still sounds and waits, but throws nothing and leaves the held bomb be.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/weapons/shooters/bomb.h"
#include "game/weapons/shooters/ShooterTest.h"

using namespace eng;

namespace {

constexpr int kRecovery = 90;   // the design's steps between throws
// With kBombMass of 0.3 this impulse gives a launch speed of 3 / 0.3 = 10 units a second, which
// the throw test derives again from the two constants.
constexpr float kSpeed = 3;
constexpr float kBombMass = 0.3f;

class BombTest : public shootertest::ShooterTest {
protected:
    game::bomb* thrower = nullptr;
    RigidBody* held = nullptr;
    SpriteRenderer* look = nullptr;
    SceneObject* pooled = nullptr;

    void SetUp() override {
        ShooterTest::SetUp();
        SceneObject* o = scene().createObject("Bomb1");
        o->transform().setPosition({2, 3, 0});
        held = &o->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 0.6f, 0.0f});
        o->addComponent<CircleCollider>(0.5f);
        look = &o->addComponent<SpriteRenderer>(Shape::circle(1));
        thrower = &o->addComponent<game::bomb>();
        thrower->leftJoystick = left;
        thrower->Speed = kSpeed;
        // Not the same field as Speed above: only Speed is the impulse that the throw test
        // measures.
        thrower->speed = 20;
        thrower->PowerAbility = rt.audio().clip("bombthrow");
        pooled = scene().createObject("Bombe Bleu 1");
        pooled->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, kBombMass, 0.0f});
        pooled->addComponent<CircleCollider>(0.4f);
        // A pooled bomb counts as free while it is switched off. This is the pool's only one, so
        // switching it on by hand exhausts the pool.
        pooled->setActive(false);
        thrower->SuperBullet.add(pooled);
        scene().commit();
    }
    // The release is acted on in the step after it, so when this returns the throw step has just
    // run: the bomb is out and Cooldown still has its full value.
    void throwRight() {
        hold({1, 0});
        frames(2);
        release();
        frames(1);
    }
};

} // namespace

TEST_F(BombTest, AThrowSendsTheFirstFreeBombAlongTheAimSpinningAndTheHeldBombShowsTheWait) {
    frames(game::WeaponFrame::kArmingSteps + 1);
    EXPECT_EQ(look->color, game::bomb::kReady);
    const Vec2 from = held->position();
    throwRight();
    ASSERT_TRUE(pooled->activeSelf());
    EXPECT_EQ(lastPlayed(), "bombthrow");
    EXPECT_EQ(thrower->Cooldown, kRecovery);
    auto* body = pooled->getComponent<RigidBody>();
    EXPECT_NEAR(body->velocity().x, kSpeed / kBombMass, 1e-3f) << "the impulse Speed along the aim";
    EXPECT_NEAR(body->velocity().y, 0, 1e-3f);
    EXPECT_GT(body->angularVelocity(), 0) << "spinning";
    // One step of 0.02 s at 10 units a second puts it 0.2 to the right of where the held bomb was.
    EXPECT_NEAR(pooled->transform().position().x, from.x + kSpeed / kBombMass * 0.02f, 0.05f) << "from the held bomb";
    frames(1);
    EXPECT_EQ(look->color, game::bomb::kCooling) << "white from the step after the throw";
    // The throw's own step counts as 0. The single frame above was step 1, these 88 reach step 89,
    // still white, and the next frame is step 90, the first black one.
    frames(kRecovery - 2);
    EXPECT_EQ(look->color, game::bomb::kCooling);
    frames(1);
    EXPECT_EQ(look->color, game::bomb::kReady) << "black again 90 steps after";
}

TEST_F(BombTest, AReleaseWithEveryBombOutSoundsAndWaitsButThrowsNothing) {
    frames(game::WeaponFrame::kArmingSteps + 1);
    pooled->setActive(true);   // still flying
    pooled->transform().setPosition({-5, 0, 0});
    const int sounds = played();
    hold({1, 0});
    frames(2);
    release();
    // Read after the aiming steps, so that only the step handling the release can make a
    // difference.
    const Vec2 heldBefore = held->position();
    frames(1);
    EXPECT_EQ(played(), sounds + 1);
    EXPECT_EQ(thrower->Cooldown, kRecovery);
    EXPECT_EQ(pooled->transform().position(), Vec3(-5, 0, 0)) << "the bomb out is left where it is";
    EXPECT_EQ(held->position(), heldBefore) << "the held bomb does not follow a throw that is not";
}
