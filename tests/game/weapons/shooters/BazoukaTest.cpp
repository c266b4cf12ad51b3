// The bazooka: shells every 60 steps, enlarged 1.3 times at its start, each with its damage set
// and a small recoil along its own +y (it fires along its own -y); the rocket of the power hit
// at a fifth of the shell's impulse, flying unturned, the launch effect, the rotation frozen for
// 50 steps; the recoil of the power hit: an ordinary one along its own axis, a rocket jump
// straight up when aimed below -0.7 (exactly -0.7 is still ordinary).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Joint.h"
#include "game/weapons/shooters/Bazouka.h"
#include "game/weapons/shooters/ShooterFixture.h"

using namespace eng;
using game::Bazouka;

namespace {

namespace design {
constexpr int kFirstShot = 101;
constexpr int kInterval = 60;
constexpr float kShotDamage = 0.15f;
constexpr float kShellScale = 1.3f;
constexpr float kShotRecoil = 10;
constexpr int kPowerCooldown = 220;
constexpr int kRotationFrozenFor = 50;
} // namespace design

class BazoukaTest : public shooters::ShooterTest {
protected:
    static constexpr float kSpeedBull = 6;
    static constexpr float kRocketMass = 0.1f;
    // Heavy, so that its recoils stay below the solver's top speed (100 units/s): it has no
    // fighter in tow here.
    static constexpr float kMass = 5;
    Bazouka* bazooka = nullptr;
    SceneObject* rocket = nullptr;
    SceneObject* launch = nullptr;

    void build(float speed = 2) {
        SceneObject* o = weaponBody("Bazouka1", Color::white(), kMass);
        bazooka = &o->addComponent<Bazouka>();
        bazooka->leftJoystick = left;
        bazooka->SpeedBull = kSpeedBull;
        bazooka->BulletSpeed = {0, -kSpeedBull};
        bazooka->speed = speed;
        bazooka->arrow = pool(4);
        rocket = projectile("Rocket", kRocketMass);
        bazooka->SuperBullet = rocket;
        launch = scene().createObject("SuperShootParticle", o);
        launch->setActive(false);
        bazooka->SuperShootParticle = launch;
        scene().commit();
    }
    std::vector<int> shotsOver(int n) {
        std::vector<int> at;
        for (int i = 0; i < n; ++i) {
            const int before = bazooka->arrow.inUse();
            steps(1);
            if (bazooka->arrow.inUse() > before) at.push_back(bazooka->timeFirsAtt);
        }
        return at;
    }
    // Armed with the stick along `aim`, then let go with the power vector set to `power`.
    void powerHit(Vec2 aim, Vec2 power) {
        hold(aim);
        steps(110);
        letGo();
        bazooka->Power = power;
        steps(1);
        ASSERT_EQ(bazooka->Cooldown, design::kPowerCooldown);
    }
};

} // namespace

TEST_F(BazoukaTest, ShellsEverySixtyStepsEnlargedWithTheirDamageAndASmallRecoil) {
    build();
    steps(1);
    for (SceneObject* shell : bazooka->arrow.objects()) EXPECT_FLOAT_EQ(shell->transform().localScale().x, design::kShellScale);
    hold({0, -1});   // the mouth (-y) down, as the weapon hangs untouched
    EXPECT_EQ(shotsOver(design::kFirstShot + 2 * design::kInterval + 5),
              (std::vector<int>{design::kFirstShot, design::kFirstShot + design::kInterval, design::kFirstShot + 2 * design::kInterval}));
    SceneObject* shell = bazooka->arrow.objects()[0];
    EXPECT_FLOAT_EQ(shell->getComponent<game::WeaponCollisionManager>()->DAMAGE, design::kShotDamage);
    EXPECT_LT(dot(body(shell).velocity(), bazooka->transform().up()), -0.9f * kSpeedBull / 0.1f) << "out of the mouth, along -y";
}

TEST_F(BazoukaTest, EachShellKicksTheBazookaBackAlongItsOwnAxis) {
    build(0);
    hold({1, 0});
    steps(design::kFirstShot - 1);
    bazooka->rb->setVelocity({});
    const Vec2 before = bazooka->rb->velocity();
    const Vec2 axis = bazooka->transform().up();
    steps(1);
    ASSERT_EQ(bazooka->CoolDownShoot, 0) << "a shell left";
    const Vec2 kick = bazooka->rb->velocity() - before;
    EXPECT_NEAR(dot(kick, axis), design::kShotRecoil / kMass, 0.3f);
}

TEST_F(BazoukaTest, TheRocketLeavesUnturnedAtAFifthOfTheImpulseAndTheRotationIsFrozenFiftySteps) {
    build();
    powerHit({1, 0}, {1, 0});
    ASSERT_TRUE(rocket->activeSelf());
    EXPECT_FLOAT_EQ(rocket->transform().angle(), 0) << "its rotation reset";
    EXPECT_NEAR(body(rocket).velocity().magnitude(), kSpeedBull / 5 / kRocketMass, 0.05f);
    EXPECT_TRUE(launch->activeSelf()) << "the launch effect";
    EXPECT_EQ(bazooka->rb->constraints(), unsigned(FreezeRotation));
    steps(design::kRotationFrozenFor - 1);
    EXPECT_EQ(bazooka->rb->constraints(), unsigned(FreezeRotation));
    steps(1);
    EXPECT_EQ(bazooka->rb->constraints(), unsigned(ConstraintNone)) << "free again 50 steps after the shot";
}

TEST_F(BazoukaTest, TheHingesAngleLimitsAreSwitchedOffAtStart) {
    build();
    SceneObject* hand = scene().createObject("bout");
    auto& holder = hand->addComponent<RigidBody>(RigidBody::Def{BodyType::Kinematic});
    auto& hinge = bazooka->gameObject()->addComponent<HingeJoint>();
    hinge.setConnectedBody(&holder);
    hinge.setUseLimits(true);
    bazooka->mainHing = &hinge;
    scene().commit();
    steps(1);
    EXPECT_FALSE(hinge.useLimits());
}

struct RecoilCase {
    const char* name;
    Vec2 power;
    int recul;
    bool jump;
};

class BazookaRecoil : public BazoukaTest, public ::testing::WithParamInterface<RecoilCase> {};

// The bazooka stands turned a quarter (its mouth to the right, its own +y to the left), so an
// ordinary recoil (own axes) and a rocket jump (world axes) push different ways.
TEST_P(BazookaRecoil, OrdinaryAlongItsOwnAxisOrARocketJumpStraightUp) {
    const RecoilCase& c = GetParam();
    build();
    bazooka->transform().setAngle(90);
    steps(1);
    bazooka->rb->setConstraints(FreezeRotation);   // held at its quarter turn while it arms
    powerHit({1, 0}, c.power);
    EXPECT_EQ(bazooka->PowerRecul, c.recul);
    const float y0 = bazooka->rb->position().y;
    bazooka->rb->setVelocity({});
    steps(12);
    const Vec2 v = bazooka->rb->velocity();
    if (c.jump) {
        // Ten steps of the world impulse (0, 35 / 1.7), and the lift of the kinematic moves.
        EXPECT_NEAR(v.y, 9 * 35 / 1.7f / kMass, 2.0f);
        EXPECT_NEAR(v.x, 0, 0.5f);
        EXPECT_GT(bazooka->rb->position().y - y0, 9 * 2 * 35 / 1.7f * 0.02f);
    } else {
        // Four more steps of (0, 20) in its own axes: to the left.
        EXPECT_NEAR(v.x, -4 * 20 / kMass, 2.0f);
        EXPECT_NEAR(v.y, 0, 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Aims, BazookaRecoil,
                         ::testing::Values(RecoilCase{"Level", {1, 0}, 20, false},
                                           RecoilCase{"ExactlyMinus0p7", {0.71414284f, -0.7f}, 20, false},
                                           RecoilCase{"Steeper", {0.6f, -0.8f}, 35, true}),
                         [](const auto& c) { return std::string(c.param.name); });
