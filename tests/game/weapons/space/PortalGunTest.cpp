// The portal gun: its two portals fired in turn (SuperBullet2 first from TimePortal 0), 20
// steps of cool-down, each portal thrown out along the barrel at Speed, a portal already out
// taken back with a new life, and the steering force that also turns the gun.
#include <gtest/gtest.h>

#include "game/weapons/space/PortalController.h"
#include "game/weapons/space/PortalGun.h"
#include "SpaceFixture.h"

using namespace eng;
using game::PortalGun;

namespace {

// Puts a weightless gun and two parked portals in a small scene and works the gun through blue's
// stick, as a player would. SetUp cross-links the portals, hands them to the gun, commits the
// scene and steps past the arming time, so each test starts with a gun ready to shoot. The tests
// then push and let go of the stick, and read the outcome from the gun's counters and the portals'
// bodies.
class PortalGunTest : public spacetest::SpaceFixture {
protected:
    static constexpr float kSpeed = 4.5f;
    static constexpr float kPortalMass = 0.3f;
    PortalGun* gun = nullptr;
    RigidBody* body = nullptr;
    // Index 0 is SuperBullet1 and index 1 is SuperBullet2, so the first shot concerns portals[1].
    game::PortalController* portals[2] = {};

    // The portal is left switched off, so activeSelf() later tells whether the gun has fired it.
    game::PortalController& portal(const char* name, Vec2 parkedAt) {
        SceneObject* o = scene().createObject(name);
        o->transform().setPosition({parkedAt.x, parkedAt.y, 0});
        RigidBody::Def def;
        def.mass = kPortalMass;
        def.gravityScale = 0;
        o->addComponent<RigidBody>(def);
        o->addComponent<CircleCollider>(1.0f).setTrigger(true);
        auto& c = o->addComponent<game::PortalController>();
        o->setActive(false);
        return c;
    }
    void SetUp() override {
        SpaceFixture::SetUp();
        body = &weaponBody("PortalGun1", {0, 2});
        body->transform().setAngle(-60);
        portals[0] = &portal("Portal 1", {-30, 10});
        portals[1] = &portal("Portal 2", {30, 10});
        portals[0]->AutrePortal = &portals[1]->object();
        portals[1]->AutrePortal = &portals[0]->object();
        gun = &body->object().addComponent<PortalGun>();
        wire(*gun);
        gun->maniment = 5;
        gun->Speed = kSpeed;
        gun->SuperBullet1 = &portals[0]->object();
        gun->SuperBullet2 = &portals[1]->object();
        gun->PowerAbility1 = rt.audio().clip("portalshot1");
        gun->PowerAbility2 = rt.audio().clip("portalshot2");
        commit();
        step(PortalGun::kArmingSteps + 1);
    }
    // Takes three steps: two with the stick held fully up, one that reads the release. The spin is
    // then cleared because the steering force also turns the gun, and with no angular drag it
    // would keep turning between shots.
    void fire() {
        pushAndRelease({0, 1});
        body->setAngularVelocity(0);
    }
};

} // namespace

TEST_F(PortalGunTest, ThePortalsAreFiredInTurnTwentyStepsApart) {
    fire();
    EXPECT_TRUE(portals[1]->object().activeSelf()) << "TimePortal 0 fires SuperBullet2";
    EXPECT_FALSE(portals[0]->object().activeSelf());
    EXPECT_EQ(gun->TimePortal, 1);
    // Still the full count, as the shot happens in the last step fire() runs.
    EXPECT_EQ(gun->Cooldown, PortalGun::kShotCooldown);
    EXPECT_EQ(rt.audio().lastClipPlayed(), "portalshot1");
    // These three steps all fall inside the cool-down.
    fire();
    EXPECT_FALSE(portals[0]->object().activeSelf()) << "not within the cool-down";
    step(PortalGun::kShotCooldown);
    fire();
    EXPECT_TRUE(portals[0]->object().activeSelf()) << "then SuperBullet1";
    EXPECT_EQ(gun->TimePortal, 0);
    EXPECT_EQ(rt.audio().lastClipPlayed(), "portalshot2");
}

TEST_F(PortalGunTest, APortalLeavesAlongTheBarrelAtItsSpeed) {
    hold({0, 0.25f});
    step(2);
    release();
    // Read after the push has turned the gun and before the step that fires.
    const Vec2 barrel = body->transform().up();
    step();
    RigidBody* p = portals[1]->object().getComponent<RigidBody>();
    // Speed acts as an impulse, so the mass divides it: 4.5 / 0.3 = 15 units per second.
    const float v = kSpeed / kPortalMass;
    EXPECT_NEAR(p->velocity().x, barrel.x * v, 0.3f);
    EXPECT_NEAR(p->velocity().y, barrel.y * v, 0.3f);
    EXPECT_NEAR(gun->BulletSpeed.x, -kSpeed, 1e-6f);
}

TEST_F(PortalGunTest, APortalFiredAgainIsTakenBackWithANewLife) {
    fire();
    step(PortalGun::kShotCooldown);
    // This shot takes the other portal, which brings the turn back to portals[1] for the third.
    fire();
    step(200);
    game::PortalController& second = *portals[1];
    // Without an old portal here, the low time checked below would prove nothing.
    ASSERT_GT(second.time, 200);
    fire();
    EXPECT_TRUE(second.object().activeSelf());
    EXPECT_LE(second.time, 1) << "its life starts again: it does not vanish soon after it is fired";
    EXPECT_GT(second.TimeRecup, 0) << "and it opens only once it has left the muzzle";
}

TEST_F(PortalGunTest, TheSteeringForceTurnsTheGun) {
    // The force's line runs through the grip, which is not the gun's centre of mass (the barrel
    // is ahead of it): the gun turns about its middle.
    body->object().getComponent<BoxCollider>()->setOffset({0, 1});
    body->transform().setAngle(0);
    // Leftover spin could otherwise satisfy the check on its own.
    body->setAngularVelocity(0);
    step();
    hold({0.25f, 0});
    step(3);
    // Only the size of the spin is checked, not its direction.
    EXPECT_GT(std::fabs(body->angularVelocity()), 1) << "pushed at a point ahead of the grip";
    EXPECT_GT(body->velocity().x, 0);
}
