// The boomerang in a small scene: the throw lets go of the hand and sends it along the last aim
// with a spin; it is caught only after 21 steps of flight and within 5 units; a hit makes it and
// its partner untouchable for a while; and the mended faults: the partner gets back its own
// layer (not this boomerang's), and a flight that never comes back ends in the hand.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "game/Layers.h"
#include "game/weapons/space/Boomerang.h"
#include "LineWeaponFixture.h"

using namespace eng;
using game::Boomerang;
namespace layers = game::layers;

namespace {

// The design's numbers (not the code's constants, so a wrong constant fails here).
namespace design {
constexpr int kCatchAfter = 21;
constexpr float kCatchWithin = 5;
constexpr float kTopSpeed = 50;
} // namespace design

class BoomerangTest : public linetest::LineWeaponTest {
protected:
    Boomerang* boomerang = nullptr;
    SceneObject* self = nullptr;
    SceneObject* partner = nullptr;
    SceneObject* redLimb = nullptr;
    HingeJoint* hinge = nullptr;

    // The boomerang in blue's hand at the origin, its partner on red's weapon layer, and a red limb.
    void build(float retrunspeed = 3.7f) {
        placeArm({0, 0});
        self = body("Boomerang", {0, 0}, 0.4f, {0.3f, 1.2f});
        self->setLayer(layers::BlueWeapon);
        self->setTag(game::tags::Weapon);
        hinge = &self->addComponent<HingeJoint>();
        hinge->setConnectedBody(armBody);
        partner = body("Boomerang2", {30, 30});
        partner->setLayer(layers::RedWeapon);
        redLimb = body("BrasD2", {-30, 30});
        redLimb->setLayer(layers::RedParts);
        boomerang = &self->addComponent<Boomerang>();
        boomerang->leftJoystick = left;
        boomerang->bras = arm;
        boomerang->speed = 12;
        boomerang->retrunspeed = retrunspeed;
        boomerang->BoomGrab = hinge;
        boomerang->AutreBoomerang = partner;
        scene().commit();
        steps(110);   // past the arming time
    }
    void throwIt(Vec2 aim = {1, 0}) {
        pushAndRelease(aim);
        ASSERT_FALSE(boomerang->held()) << "thrown";
    }
    float fromArm() const { return distance(self->transform().position().xy(), armAt()); }
};

} // namespace

TEST_F(BoomerangTest, TheThrowLetsGoOfTheHandAndSpinsItAlongTheLastAim) {
    build();
    ASSERT_TRUE(boomerang->held());
    throwIt({0, 1});
    const Vec2 v = boomerang->rb->velocity();
    EXPECT_GT(v.y, 20) << "along the aim";
    EXPECT_NEAR(v.x, 0, 1);
    EXPECT_GT(std::fabs(boomerang->rb->angularVelocity()), 300) << "spinning";
    EXPECT_LE(v.magnitude(), design::kTopSpeed + 0.01f);
}

TEST_F(BoomerangTest, ItIsCaughtOnlyAfter21StepsOfFlightAndWithin5Units) {
    build(0);   // nothing pulls it home: the test carries it
    throwIt();
    // Kept on the hand from the throw on: still out until its 21st step of flight.
    int flown = 1;
    for (; !boomerang->held() && flown < 40; ++flown) {
        self->getComponent<RigidBody>()->setVelocity({});
        self->transform().setPosition({design::kCatchWithin - 0.5f, 0, 0});
        steps(1);
    }
    EXPECT_EQ(flown, design::kCatchAfter) << "caught in the 21st step of flight, not before";

    // Out again and kept just beyond 5 units: never caught by the catch rule.
    pushAndRelease({1, 0});
    ASSERT_FALSE(boomerang->held());
    for (int i = 0; i < 60; ++i) {
        self->getComponent<RigidBody>()->setVelocity({});
        self->transform().setPosition({design::kCatchWithin + 0.5f, 0, 0});
        steps(1);
        ASSERT_FALSE(boomerang->held()) << "step " << i;
    }
}

TEST_F(BoomerangTest, AHitMakesItAndItsPartnerUntouchableAndGivesEachItsOwnLayerBack) {
    build();
    throwIt();
    boomerang->onCollisionEnter(touching(*redLimb));
    EXPECT_EQ(self->layer(), layers::Untouchable);
    EXPECT_EQ(partner->layer(), layers::Untouchable);
    steps(Boomerang::kUntouchableSteps);
    EXPECT_EQ(self->layer(), layers::BlueWeapon);
    EXPECT_EQ(partner->layer(), layers::RedWeapon) << "the partner's own layer, not blue's (where it hit its own fighter)";
}

TEST_F(BoomerangTest, APartnerThatLeftTheUntouchableLayerMeanwhileIsLeftWhereItWent) {
    build();
    throwIt();
    boomerang->onCollisionEnter(touching(*redLimb));
    partner->setLayer(layers::RedSpecialWeapon);   // its own weapon moved it
    steps(Boomerang::kUntouchableSteps);
    EXPECT_EQ(partner->layer(), layers::RedSpecialWeapon);
}

TEST_F(BoomerangTest, AHeldBoomerangsContactsChangeNoLayer) {
    build();
    boomerang->onCollisionEnter(touching(*redLimb));
    EXPECT_EQ(self->layer(), layers::BlueWeapon);
    EXPECT_EQ(partner->layer(), layers::RedWeapon);
}

TEST_F(BoomerangTest, AFlightThatNeverComesBackEndsInTheHandAfterItsLongestFlight) {
    build(0);   // nothing pulls it home: it flies off for good
    throwIt();
    steps(Boomerang::kLongestFlight - 2);
    ASSERT_FALSE(boomerang->held());
    EXPECT_GT(fromArm(), 100) << "far off";
    steps(2);
    EXPECT_TRUE(boomerang->held()) << "its fighter no longer fights bare-handed";
    steps(2);
    EXPECT_LT(fromArm(), 0.5f) << "in the hand";
    pushAndRelease({1, 0});
    EXPECT_FALSE(boomerang->held()) << "and it throws again";
}
