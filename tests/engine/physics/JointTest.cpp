// Joints: hinge limits and angle, limits and anchors changed at run time, motors, ropes and
// rods, springs, welds, and joints let go and caught again.

#include <algorithm>

#include "PhysicsTestSupport.h"

namespace physics_test {
namespace {

using eng::DistanceJoint;
using eng::HingeJoint;
using eng::RigidBody;

class JointTest : public PhysicsTest {
protected:
    // A bar hanging from the world at the origin by its left end, held horizontally at first.
    HingeJoint& pendulum(RigidBody*& bar) {
        bar = &box("Bar", {1, 0}, {2, 0.2f});
        auto& hinge = bar->gameObject()->addComponent<HingeJoint>();
        hinge.setAnchor({-1, 0});
        return hinge;
    }
    // A hand frozen in place and a weapon hanging from it by a hinge.
    HingeJoint& handAndWeapon(RigidBody*& hand, RigidBody*& weapon) {
        hand = &box("Hand", {0, 0}, {0.3f, 0.3f});
        weapon = &box("Weapon", {0, -1}, {0.2f, 1.6f});
        auto& grip = weapon->gameObject()->addComponent<HingeJoint>();
        grip.setConnectedBody(hand);
        grip.setAnchor({0, 0.8f});
        return grip;
    }
};

TEST_F(JointTest, HingeLimitsHoldAndTheAngleReadsBack) {
    RigidBody* bar = nullptr;
    HingeJoint& hinge = pendulum(bar);
    hinge.setLimits({-30, 30});
    hinge.setUseLimits(true);
    commit();
    ASSERT_NE(hinge.joint(), nullptr);
    EXPECT_FLOAT_EQ(hinge.jointAngle(), 0);

    float lowest = 0;
    for (int i = 0; i < 150; ++i) {
        steps(1);
        lowest = std::min(lowest, hinge.jointAngle());
        // World-attached: the angle is the bar's own rotation from where it started.
        ASSERT_NEAR(hinge.jointAngle(), bar->rotation() - hinge.referenceAngle(), 1e-3f);
    }
    // Box2D lets a limit give by its angular slop (2 degrees) under load.
    EXPECT_GT(lowest, -32.5f) << "the lower limit holds";
    EXPECT_NEAR(hinge.jointAngle(), -30, 2.5f) << "and the bar rests on it";
    // The end of the bar stays on the hinge.
    EXPECT_NEAR(distance(hinge.worldAnchor(), {0, 0}), 0, 0.01f);
}

TEST_F(JointTest, LimitsChangedAtRunTimeTakeEffectWithoutRebuildingTheJoint) {
    RigidBody* bar = nullptr;
    HingeJoint& hinge = pendulum(bar);
    hinge.setLimits({-30, 30});
    hinge.setUseLimits(true);
    commit();
    steps(100);
    b2Joint* built = hinge.joint();

    hinge.setLimits({-80, 80});
    steps(100);
    EXPECT_LT(hinge.jointAngle(), -60) << "wider limits let it swing lower";

    hinge.setLimits({10, 20});   // above where it hangs: the limit lifts the bar
    steps(100);
    EXPECT_GT(hinge.jointAngle(), 7.5f);
    EXPECT_LT(hinge.jointAngle(), 22.5f);
    EXPECT_EQ(hinge.limits().min, 10);

    hinge.setUseLimits(false);
    float lowest = 0;
    for (int i = 0; i < 100; ++i) {
        steps(1);
        lowest = std::min(lowest, hinge.jointAngle());
    }
    EXPECT_LT(lowest, -85) << "no limits: it swings right down";
    EXPECT_EQ(hinge.joint(), built);
}

TEST_F(JointTest, HingeAngleIsThisBodyRelativeToTheConnectedOneFromCreation) {
    RigidBody::Def def;
    def.gravityScale = 0;
    RigidBody& upper = box("Upper", {0, 0}, {0.3f, 1}, def);
    RigidBody& lower = box("Lower", {0, -1}, {0.3f, 1}, def);
    lower.transform().setAngle(10);   // bent by 10 degrees at creation: that reads as 0
    auto& knee = lower.gameObject()->addComponent<HingeJoint>();
    knee.setConnectedBody(&upper);
    knee.setAnchor({0, 0.5f});
    commit();
    EXPECT_NEAR(knee.referenceAngle(), 10, 1e-4f);
    EXPECT_NEAR(knee.jointAngle(), 0, 1e-4f);

    upper.setAngularVelocity(-60);
    lower.setAngularVelocity(30);
    steps(10);
    EXPECT_NEAR(knee.jointAngle(), lower.rotation() - upper.rotation() - 10, 1e-3f);
    EXPECT_GT(knee.jointAngle(), 5) << "the lower leg turned forwards relative to the upper one";

    // Disabled, the angle still reads from the bodies.
    knee.setEnabled(false);
    EXPECT_EQ(knee.joint(), nullptr);
    EXPECT_NEAR(knee.jointAngle(), lower.rotation() - upper.rotation() - 10, 1e-3f);
}

TEST_F(JointTest, AHingeMotorDrivesTheJointAtItsSpeed) {
    RigidBody::Def def;
    def.gravityScale = 0;
    RigidBody& wheel = box("Wheel", {0, 0}, {1, 1}, def);
    auto& axle = wheel.gameObject()->addComponent<HingeJoint>();
    axle.setMotor({90, 1000});
    axle.setUseMotor(true);
    commit();
    steps(10);
    EXPECT_NEAR(axle.jointSpeed(), 90, 0.5f);
    axle.setMotor({-45, 1000});
    steps(10);
    EXPECT_NEAR(axle.jointSpeed(), -45, 0.5f);
    EXPECT_NEAR(wheel.position().x, 0, 1e-3f);
}

struct RopeCase {
    bool maxDistanceOnly;
    Vec2 push;          // velocity given to the ball every step
    float minSeen, maxSeen;   // distance bounds the ball must stay in
};

class DistanceJoints : public JointTest, public ::testing::WithParamInterface<RopeCase> {};

TEST_P(DistanceJoints, RopesGoSlackRodsDoNot) {
    const RopeCase c = GetParam();
    RigidBody::Def def;
    def.gravityScale = 0;
    RigidBody& b = ball("Ball", {2, 0}, 0.1f, def);
    auto& dj = b.gameObject()->addComponent<DistanceJoint>();
    dj.maxDistanceOnly = c.maxDistanceOnly;
    commit();
    EXPECT_NEAR(dj.distance, 2, 1e-5f) << "measured at creation";
    float lo = 99, hi = 0;
    for (int i = 0; i < 60; ++i) {
        b.setVelocity(c.push);
        steps(1);
        float d = b.position().magnitude();
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    EXPECT_GE(lo, c.minSeen);
    EXPECT_LE(hi, c.maxSeen);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DistanceJoints,
                         ::testing::Values(RopeCase{true, {-1, 0}, 0.5f, 2.02f},   // slack: moves in
                                           RopeCase{true, {3, 0}, 1.98f, 2.02f},   // taut: held
                                           RopeCase{false, {-1, 0}, 1.97f, 2.03f},  // a rod: held both ways
                                           RopeCase{false, {3, 0}, 1.97f, 2.03f}),
                         [](const ::testing::TestParamInfo<RopeCase>& i) {
                             return std::string(i.param.maxDistanceOnly ? "Rope" : "Rod") +
                                    (i.param.push.x < 0 ? "PushedIn" : "PulledOut");
                         });

TEST_F(JointTest, ADistanceChangedAtRunTimeTakesEffectAtTheNextStep) {
    RigidBody& b = ball("Ball", {0, -2}, 0.1f);
    auto& rope = b.gameObject()->addComponent<DistanceJoint>();
    rope.maxDistanceOnly = true;
    commit();
    steps(20);
    EXPECT_NEAR(b.position().y, -2, 0.03f);
    rope.distance = 1;   // reeled in
    steps(40);
    EXPECT_GT(b.position().y, -1.03f);
    EXPECT_LT(b.position().y, -0.9f);
}

TEST_F(JointTest, ASpringStretchesUnderLoadAndARigidOneDoesNot) {
    RigidBody& soft = ball("Soft", {0, -1}, 0.1f);
    auto& s1 = soft.gameObject()->addComponent<eng::SpringJoint>();
    s1.frequency = 2;
    s1.dampingRatio = 0.7f;
    RigidBody& stiff = ball("Stiff", {3, -1}, 0.1f);
    auto& s2 = stiff.gameObject()->addComponent<eng::SpringJoint>();
    s2.setConnectedAnchor({3, 0});
    s2.frequency = 0;
    commit();
    steps(150);
    // Static stretch of a 2 Hz spring holding 1 kg: g / (2 pi f)^2 = 6.2 cm.
    EXPECT_NEAR(soft.position().y, -1.062f, 0.01f);
    EXPECT_NEAR(stiff.position().y, -1, 0.01f);
}

TEST_F(JointTest, AFixedJointKeepsTheRelativePose) {
    RigidBody& a = box("A", {0, 3}, {1, 1});
    RigidBody& b = box("B", {1.5f, 3.5f}, {0.5f, 0.5f});
    b.transform().setAngle(20);
    auto& weld = b.gameObject()->addComponent<eng::FixedJoint>();
    weld.setConnectedBody(&a);
    commit();
    a.setAngularVelocity(120);
    steps(50);
    Vec2 local = rotate(b.position() - a.position(), -a.rotation());
    EXPECT_NEAR(local.x, 1.5f, 0.02f);
    EXPECT_NEAR(local.y, 0.5f, 0.02f);
    EXPECT_NEAR(b.rotation() - a.rotation(), 20, 0.5f);
    EXPECT_LT(a.position().y, 0) << "the pair falls together";
}

TEST_F(JointTest, AWeaponLetGoAndCaughtAgainIsPulledBackIntoTheHand) {
    RigidBody* hand = nullptr;
    RigidBody* weapon = nullptr;
    HingeJoint& grip = handAndWeapon(hand, weapon);
    commit();
    hand->setConstraints(eng::FreezeAll);
    steps(20);
    Vec2 held = grip.worldConnectedAnchor();
    EXPECT_NEAR(distance(grip.worldAnchor(), held), 0, 0.01f);

    grip.setEnabled(false);   // thrown
    weapon->transform().setPosition({3, 1, 0});
    steps(2);
    EXPECT_GT(distance(grip.worldAnchor(), held), 2);

    grip.setEnabled(true);    // caught: the old anchors are kept
    steps(30);
    EXPECT_NEAR(distance(grip.worldAnchor(), held), 0, 0.05f);

    // recreate() does the same; after resetAutoConfiguration it holds where the weapon is.
    weapon->transform().setPosition({2, 0, 0});
    grip.resetAutoConfiguration();
    grip.recreate();
    Vec2 there = grip.worldAnchor();
    steps(1);
    EXPECT_NEAR(distance(grip.worldAnchor(), grip.worldConnectedAnchor()), 0, 0.01f);
    EXPECT_NEAR(distance(grip.worldConnectedAnchor(), there), 0, 0.05f);
}

TEST_F(JointTest, MovingTheAnchorAtRunTimeMovesTheAttachment) {
    RigidBody* hand = nullptr;
    RigidBody* lance = nullptr;
    HingeJoint& grip = handAndWeapon(hand, lance);
    commit();
    hand->setConstraints(eng::FreezeAll);
    steps(20);
    Vec2 before = lance->position();
    grip.setAnchor({0, 0.2f});   // the hand now holds the shaft nearer its middle
    steps(30);
    EXPECT_NEAR(lance->position().y - before.y, 0.6f, 0.05f);
    EXPECT_NEAR(distance(grip.worldAnchor(), grip.worldConnectedAnchor()), 0, 0.02f);
}

TEST_F(JointTest, AJointWhoseConnectedBodyIsDestroyedGoesAwaySafely) {
    RigidBody* hand = nullptr;
    RigidBody* weapon = nullptr;
    HingeJoint& grip = handAndWeapon(hand, weapon);
    commit();
    steps(5);
    scene().destroy(hand->gameObject());
    steps(1);
    EXPECT_EQ(grip.joint(), nullptr);
    grip.recreate();   // nothing to hold on to: stays off
    EXPECT_EQ(grip.joint(), nullptr);
    steps(5);
    EXPECT_LT(weapon->velocity().y, 0) << "the weapon falls free";
}

} // namespace
} // namespace physics_test
