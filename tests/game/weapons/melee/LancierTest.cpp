// The spear thrower: the other arm is free at the elbow from the start; the stick drives the
// throwing arm forward and the other arm back (with the direction of the step before); the power
// throws the spear from where the held one is, along the last aim with an impulse of 25, from
// rest even when the last one thrown is still flying.
#include <gtest/gtest.h>

#include "engine/physics/Joint.h"
#include "game/weapons/melee/Lancier.h"
#include "game/weapons/melee/MeleeFixture.h"

using namespace eng;

namespace {

constexpr float kDt = 0.02f;
constexpr float kArmMass = 0.5f;
constexpr float kSpearMass = 0.8f;

class LancierTest : public meleetest::MeleeTest {
protected:
    game::Lancier* thrower = nullptr;
    RigidBody* arm = nullptr;
    RigidBody* otherArm = nullptr;
    RigidBody* upperArm = nullptr;
    HingeJoint* elbow = nullptr;
    RigidBody* spear = nullptr;

    void SetUp() override {
        MeleeTest::SetUp();
        arm = &body("bras", {0, 0}, kArmMass);
        upperArm = &body("haut bras 2", {-1, 1}, kArmMass);
        otherArm = &body("bras 2", {-1, 0}, kArmMass);
        elbow = &otherArm->object().addComponent<HingeJoint>();
        elbow->setConnectedBody(upperArm);
        elbow->setUseLimits(true);
        elbow->setLimits({-10, 120});
        spear = &body("Lance Envoi1", {}, kSpearMass);
        spear->object().setLayer(game::layers::BlueWeapon);
        spear->object().setActive(false);
        thrower = &build<game::Lancier>(false, [this](game::Lancier& l) {
            l.maniment = 40;
            l.ReculLance = 25;
            l.Bras = arm;
            l.AutreBras = otherArm;
            l.Montagne = &spear->object();
        });
        weaponObject->transform().setPosition({2, 1, 0});
        weaponObject->transform().setAngle(-30);
    }
};

} // namespace

TEST_F(LancierTest, TheStickDrivesTheThrowingArmForwardAndTheOtherArmBackFreeAtTheElbow) {
    steps(1);
    EXPECT_FALSE(elbow->useLimits()) << "the other arm swings back freely";
    hold({0, 1});
    steps(1);   // read; the steering of this step used the direction before (none)
    const Vec2 arm0 = arm->velocity();
    const float back0 = otherArm->velocity().y + upperArm->velocity().y;
    steps(1);
    EXPECT_NEAR(arm->velocity().y - arm0.y, 40 * kDt * kDt / kArmMass, 1e-5f) << "forward along the aim";
    // The other arm hangs from its upper arm: the push back moves both.
    const float back = otherArm->velocity().y + upperArm->velocity().y - back0;
    EXPECT_NEAR(back * kArmMass, -25 * kDt * kDt, 1e-5f) << "back, by the recoil";
    EXPECT_TRUE(weaponBody->velocity().isZero()) << "the spear itself only follows the arm";
}

TEST_F(LancierTest, ThePowerThrowsTheSpearFromTheHeldOneAlongTheLastAimFromRest) {
    const Vec2 aim = Vec2{0.6f, 0.8f};
    fire(aim);
    ASSERT_EQ(powers(), 1);
    ASSERT_TRUE(spear->object().activeSelf());
    const Vec2 from = spear->position() - spear->velocity() * kDt;   // it has flown one step
    EXPECT_NEAR(from.x, 2, 1e-4f) << "from where the held spear is";
    EXPECT_NEAR(from.y, 1, 1e-4f);
    EXPECT_NEAR(spear->rotation(), -30, 1e-3f) << "turned as it is";
    EXPECT_NEAR(spear->velocity().x, aim.x * 25 / kSpearMass, 1e-3f);
    EXPECT_NEAR(spear->velocity().y, aim.y * 25 / kSpearMass, 1e-3f);

    steps(game::Lancier::kCooldown);
    spear->setVelocity({-40, 3});   // still flying, the other way
    pushAndRelease({1, 0});
    ASSERT_EQ(powers(), 2);
    EXPECT_NEAR(spear->velocity().x, 25 / kSpearMass, 1e-3f) << "thrown from rest";
    EXPECT_NEAR(spear->velocity().y, 0, 1e-3f);
}
