// Rigid bodies: gravity, mass, kinematic moves, constraints, activation and teleports.

#include <box2d/box2d.h>

#include "PhysicsTestSupport.h"
#include "support/CaseNames.h"

namespace physics_test {
namespace {

using eng::BodyType;
using eng::RigidBody;

// Expected results are computed from these two constants, so they must match the world's gravity
// and the runtime's step length.
constexpr float kG = 9.81f;
constexpr float kDt = 0.02f;

// ------------------------------------------------------------------ free fall

struct FallCase {
    float gravityScale;
    int steps;
};

// Drops a ball from a height of 100 with no ground below, so even the longest row, about 20 m in 2
// s, ends without a contact.
class FreeFall : public PhysicsTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(FreeFall, MatchesHalfGTSquaredWithinTheSolverStep) {
    const FallCase c = GetParam();
    RigidBody::Def def;
    def.gravityScale = c.gravityScale;
    RigidBody& rb = ball("Ball", {0, 100}, 0.5f, def);
    commit();
    steps(c.steps);

    // For 50 steps t is 1 s and the exact drop is 4.905 m. The solver gives 9.81 * 0.0004 * (50 *
    // 51 / 2) = 5.003 m, and the difference of 0.098 is the tolerance used below.
    float t = float(c.steps) * kDt;
    float g = kG * c.gravityScale;
    // Box2D integrates velocity first (semi-implicit Euler): it leads the exact curve by
    // g * dt * t / 2 at most.
    EXPECT_NEAR(rb.position().y, 100 - 0.5f * g * t * t, 0.5f * g * kDt * t + 1e-3f);
    // Velocity grows by the same amount each step, so unlike the position it has no integration
    // error beyond rounding.
    EXPECT_NEAR(rb.velocity().y, -g * t, 1e-3f);
    EXPECT_FLOAT_EQ(rb.position().x, 0);
    // The pose is written back to the transform after each step.
    EXPECT_FLOAT_EQ(rb.transform().position().y, rb.position().y);
}

// The row with scale 0 expects no movement; its tolerance shrinks to the fixed 1e-3.
INSTANTIATE_TEST_SUITE_P(Gravity, FreeFall,
                         ::testing::Values(FallCase{1, 50}, FallCase{1, 100}, FallCase{0.5f, 50},
                                           FallCase{0, 50}),
                         [](const ::testing::TestParamInfo<FallCase>& i) {
                             return "GravityScale" + testsupport::number(i.param.gravityScale) + "For" +
                                    std::to_string(i.param.steps) + "Steps";
                         });

// ------------------------------------------------------------------ mass

TEST_F(PhysicsTest, MassIsExactWhateverTheCollidersAndFollowsThemWhenTheyChange) {
    RigidBody::Def def;
    def.mass = 2;
    def.gravityScale = 0;
    RigidBody& rb = box("Big", {0, 0}, {3, 0.5f}, def);
    commit();
    // Reads the Box2D body directly, so the check covers what the solver uses and not just a
    // stored setting.
    EXPECT_FLOAT_EQ(rb.body()->GetMass(), 2);

    // A second collider, then a bigger scale: the mass stays, only its spread changes.
    rb.gameObject()->addComponent<eng::CircleCollider>(2.0f);
    // No step has run since the collider was added, so the mass data has to be up to date straight
    // away.
    EXPECT_FLOAT_EQ(rb.body()->GetMass(), 2);
    // Taken after the second collider is in place, so the comparison below sees the effect of the
    // scale alone. Doubling the size at equal mass moves the mass outwards and raises the inertia.
    float inertia = rb.body()->GetInertia();
    rb.transform().setLocalScale({2, 2, 1});
    EXPECT_FLOAT_EQ(rb.body()->GetMass(), 2);
    EXPECT_GT(rb.body()->GetInertia(), inertia);

    // An impulse changes the velocity at once, without a step: 4 / 2 kg = 2 m/s.
    rb.addForce({4, 0}, eng::ForceMode::Impulse);
    EXPECT_FLOAT_EQ(rb.velocity().x, 2);   // dv = J / m

    rb.setMass(0.5f);
    EXPECT_FLOAT_EQ(rb.body()->GetMass(), 0.5f);
}

TEST_F(PhysicsTest, ForcesAndTorquesActInTheRightFrames) {
    RigidBody::Def def;
    def.gravityScale = 0;
    // Removes angular damping, so spin is affected by the applied torques and not by drag.
    def.angularDrag = 0;
    RigidBody& a = box("A", {0, 0}, {1, 1}, def);
    RigidBody& b = box("B", {5, 0}, {1, 1}, def);
    commit();
    // Turned by 90 degrees before the push, so a force wrongly applied in world axes would show up
    // in x instead of y.
    b.transform().setAngle(90);

    a.addForce({50, 0});                                 // 1 kg, 50 N for one step
    b.addRelativeForce({1, 0}, eng::ForceMode::Impulse);  // its own x is world +y
    steps(1);
    // A plain force acts over the step, 50 N * 0.02 s / 1 kg = 1 m/s, whereas the impulse on the
    // other body gives its 1 m/s regardless of the step length.
    EXPECT_NEAR(a.velocity().x, 50 * kDt, 1e-5f);
    EXPECT_NEAR(b.velocity().x, 0, 1e-5f);
    EXPECT_NEAR(b.velocity().y, 1, 1e-5f);

    // A push off the centre spins the body; a torque impulse too.
    a.addForceAtPosition({0, 1}, a.position() + Vec2{0.5f, 0}, eng::ForceMode::Impulse);
    // A lever of 0.5 along +x and an impulse along +y give a positive, counter-clockwise turn.
    EXPECT_GT(a.angularVelocity(), 0);
    // Compared with the spin before the impulse, so the check concerns the change and not the
    // absolute value.
    float w = b.angularVelocity();
    b.addTorque(-1, eng::ForceMode::Impulse);
    EXPECT_LT(b.angularVelocity(), w);
}

// ------------------------------------------------------------------ kinematic moves

struct MoveCase {
    BodyType type;
    float gravityScale;
};

class KinematicMove : public PhysicsTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(KinematicMove, ReachesTheTargetInOneStepThenGetsItsOwnVelocityBack) {
    RigidBody::Def def;
    def.type = GetParam().type;
    def.gravityScale = GetParam().gravityScale;
    // Drag is on deliberately: it must neither shorten the move nor wear down the velocity that is
    // restored after it.
    def.linearDrag = 0.5f;
    RigidBody& rb = box("Tip", {0, 0}, {0.4f, 0.4f}, def);
    commit();
    // A dynamic body gets a velocity of its own, which must survive the move; a kinematic one is
    // expected to stand still afterwards.
    Vec2 own = GetParam().type == BodyType::Dynamic ? Vec2{0.5f, 0} : Vec2{};
    rb.setVelocity(own);

    // Covering this in 0.02 s takes 15 m/s in x and 10 m/s in y, far from the body's own 0.5, so a
    // velocity left over from the move would be obvious.
    rb.movePosition({0.3f, 0.2f});
    rb.moveRotation(30);
    steps(1);
    EXPECT_NEAR(rb.position().x, 0.3f, 1e-4f);
    EXPECT_NEAR(rb.position().y, 0.2f, 1e-4f);
    EXPECT_NEAR(rb.rotation(), 30, 1e-3f);
    EXPECT_NEAR(rb.transform().position().x, 0.3f, 1e-4f);
    // Kinematic: stopped again; dynamic: its own velocity, not the move's.
    EXPECT_FLOAT_EQ(rb.velocity().x, own.x);
    // Zero is expected even in the dynamic row with gravity, so the step's gravity must not show
    // up in the restored velocity.
    EXPECT_FLOAT_EQ(rb.velocity().y, own.y);
    EXPECT_FLOAT_EQ(rb.angularVelocity(), 0);
}

INSTANTIATE_TEST_SUITE_P(Types, KinematicMove,
                         ::testing::Values(MoveCase{BodyType::Kinematic, 1}, MoveCase{BodyType::Dynamic, 1},
                                           MoveCase{BodyType::Dynamic, 0}),
                         [](const ::testing::TestParamInfo<MoveCase>& i) {
                             return std::string(i.param.type == BodyType::Kinematic ? "Kinematic" : "Dynamic") +
                                    "GravityScale" + testsupport::number(i.param.gravityScale);
                         });

TEST_F(PhysicsTest, ADynamicBodyMovedEveryStepStillStopsAtAWall) {
    RigidBody::Def def;
    def.gravityScale = 0;
    RigidBody& rb = box("Tip", {0, 0}, {0.5f, 0.5f}, def);
    eng::SceneObject* wall = object("Wall", {3, 0});
    wall->addComponent<eng::BoxCollider>(Vec2{1, 4});
    commit();
    for (int i = 0; i < 60; ++i) {
        // The target is taken from the current position, so a blocked body keeps being asked to go
        // 0.1 further. Unhindered, 60 steps would carry it 6 m, well past the wall.
        rb.movePosition(rb.position() + Vec2{0.1f, 0});   // 5 m/s towards the wall
        steps(1);
    }
    // Wall face at 2.5, half the box 0.25: it rests against the wall, not inside or beyond it.
    EXPECT_LT(rb.position().x, 2.25f + 0.02f);
    // The lower bound shows that the box really reached the wall and did not stop short of it.
    EXPECT_GT(rb.position().x, 2.0f);
}

TEST_F(PhysicsTest, AMoveLongerThanOneSolverStepAllowsStillArrives) {
    RigidBody& rb = box("Part", {0, 0});
    commit();
    // About 12.4 m in one step, while Box2D by default limits a body's travel to 2 m per solver
    // step, so a single velocity-driven step could not cover it.
    rb.movePosition({12, 3});
    steps(1);
    EXPECT_NEAR(rb.position().x, 12, 1e-3f);
    // One step of gravity lowers the body by 9.81 * 0.02 * 0.02 = 0.004 m, which fits inside the
    // tolerance.
    EXPECT_NEAR(rb.position().y, 3, 0.01f);   // gravity acts for the rest of the step
}

// ------------------------------------------------------------------ constraints

TEST_F(PhysicsTest, AFullyFrozenBodyDoesNotMoveWhenHitOrPulledAndMovesAgainWhenReleased) {
    RigidBody::Def headDef;
    headDef.mass = 3;
    RigidBody& head = ball("Head", {0, 5}, 0.5f, headDef);
    // Pulled by a heavy body hanging from a hinge, and hit by a fast ball.
    RigidBody::Def heavy;
    heavy.mass = 50;
    RigidBody& torso = box("Torso", {0, 3.5f}, {0.6f, 2}, heavy);
    auto& neck = torso.gameObject()->addComponent<eng::HingeJoint>();
    neck.setConnectedBody(&head);
    // The top of the 2 m tall torso, at y = 4.5, is also the lowest point of the head, so the
    // hinge starts without any strain.
    neck.setAnchor({0, 1});
    RigidBody::Def fast;
    // At 40 m/s the bullet covers 0.8 m per step, twice its own diameter, so it needs continuous
    // collision to meet the head reliably.
    fast.continuous = true;
    RigidBody& bullet = ball("Bullet", {-6, 5}, 0.2f, fast);
    commit();
    head.setConstraints(eng::FreezeAll);
    bullet.setVelocity({40, 0});
    // Without gravity the bullet flies level at the height of the head's centre.
    bullet.setGravityScale(0);

    // Copied by value, because a reference into the body would follow it and make the comparisons
    // below meaningless.
    const b2Vec2 p0 = head.body()->GetPosition();
    const float a0 = head.body()->GetAngle();
    // A force, a velocity and a move are all requested while frozen; none of them may shift the
    // body.
    head.addForce({1000, 1000});
    head.setVelocity({5, 5});
    head.movePosition({3, 3});
    bool hit = false;
    for (int i = 0; i < 60; ++i) {
        steps(1);
        // The bullet starts at 40 m/s, so dropping below 30 shows that it struck something.
        // Without this the test would also pass if the bullet missed.
        hit = hit || bullet.velocity().x < 30;
        // Exact equality on purpose: a tolerance would let slow drift through. The assertion ends
        // the test at the first bad step and reports its index.
        ASSERT_EQ(head.body()->GetPosition().x, p0.x) << "step " << i;
        ASSERT_EQ(head.body()->GetPosition().y, p0.y) << "step " << i;
        ASSERT_EQ(head.body()->GetAngle(), a0) << "step " << i;
    }
    EXPECT_TRUE(hit) << "the bullet should have struck the head";
    EXPECT_EQ(head.transform().position().y, p0.y);

    head.setConstraints(eng::ConstraintNone);
    // Release must restore the type and the mass at once, before another step. Box2D gives bodies
    // that are not dynamic a mass of zero, so the mass is worth checking separately.
    EXPECT_EQ(head.body()->GetType(), b2_dynamicBody);
    EXPECT_EQ(head.type(), BodyType::Dynamic);
    EXPECT_FLOAT_EQ(head.body()->GetMass(), 3);
    steps(10);
    // Ten steps of free fall are about 0.2 m, so 0.05 is passed comfortably even if the hinge
    // disturbs the fall.
    EXPECT_LT(head.position().y, p0.y - 0.05f) << "released, the head falls with the body";
}

// The expected result per axis is spelled out instead of being derived from the flags, so a wrong
// flag value cannot confirm itself.
struct AxisCase {
    unsigned constraints;
    bool xHeld, yHeld, angleHeld;
};

class AxisFreeze : public PhysicsTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(AxisFreeze, FrozenAxesHoldUnderGravityForcesAndContacts) {
    const AxisCase c = GetParam();
    ground(0);
    // Its lower edge starts at 1.5, above the ground, so a free y axis has room to fall below 1.9.
    RigidBody& rb = box("Part", {0, 2});
    // A ball dropped on one corner pushes down and spins whatever is free.
    RigidBody& ballRb = ball("Ball", {0.4f, 3.5f}, 0.25f);
    commit();
    rb.setConstraints(c.constraints);
    // Sent down faster than the box can fall from rest, so it catches up with it. It lands 0.4 to
    // the right of the centre and so adds a turning push.
    ballRb.setVelocity({0, -5});
    for (int i = 0; i < 40; ++i) {
        rb.addForce({8, 0});
        rb.addTorque(3);
        // Adds to the current velocity instead of replacing it, so free axes keep the speed gained
        // in earlier steps while a held one is disturbed again in each step.
        rb.setVelocity(rb.velocity() + Vec2{0.05f, 0});
        steps(1);
    }
    // Held axes are compared exactly, since even a tiny drift counts as a failure. Free ones must
    // have moved by a clear amount, which shows that the loads were acting.
    if (c.xHeld) EXPECT_EQ(rb.position().x, 0);
    else EXPECT_GT(rb.position().x, 0.1f);
    if (c.yHeld) EXPECT_EQ(rb.position().y, 2);
    else EXPECT_LT(rb.position().y, 1.9f);
    if (c.angleHeld) EXPECT_EQ(rb.rotation(), 0);
    else EXPECT_NE(rb.rotation(), 0);
}

INSTANTIATE_TEST_SUITE_P(Constraints, AxisFreeze,
                         ::testing::Values(AxisCase{eng::FreezePositionX, true, false, false},
                                           AxisCase{eng::FreezePositionY, false, true, false},
                                           AxisCase{eng::FreezePosition, true, true, false},
                                           AxisCase{eng::FreezeRotation, false, false, true},
                                           AxisCase{eng::FreezeAll, true, true, true}),
                         [](const ::testing::TestParamInfo<AxisCase>& i) {
                             switch (i.param.constraints) {
                             case eng::FreezePositionX: return std::string("FreezePositionX");
                             case eng::FreezePositionY: return std::string("FreezePositionY");
                             case eng::FreezePosition: return std::string("FreezePosition");
                             case eng::FreezeRotation: return std::string("FreezeRotation");
                             // A new row with another combination of flags would also end up here
                             // and repeat a name, which GoogleTest rejects; give it its own case.
                             default: return std::string("FreezeAll");
                             }
                         });

TEST_F(PhysicsTest, ConstraintsGivenAtCreationHoldFromTheFirstStep) {
    RigidBody::Def def;
    // Set in the definition and not after commit(), so there is no step in which the body could
    // already have begun to fall.
    def.constraints = eng::FreezeAll;
    RigidBody& rb = box("Frozen", {1, 1}, {1, 1}, def);
    commit();
    steps(5);
    EXPECT_EQ(rb.position().y, 1);
    rb.setConstraints(eng::ConstraintNone);
    steps(5);
    // Five steps of fall are only about 6 cm, but the body was exactly at 1 before, so any descent
    // shows the release worked.
    EXPECT_LT(rb.position().y, 1);
}

// ------------------------------------------------------------------ activation and teleports

TEST_F(PhysicsTest, SettingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    RigidBody::Def def;
    def.gravityScale = 0;
    RigidBody& rb = box("Part", {0, 0}, {1, 1}, def);
    commit();
    rb.setVelocity({1, 0});
    // The body must follow the transform immediately, as the two checks below run before another
    // step.
    rb.transform().setPosition({5, 5, 2});
    rb.transform().setAngle(45);
    EXPECT_FLOAT_EQ(rb.position().x, 5);
    EXPECT_NEAR(rb.rotation(), 45, 1e-4f);
    steps(1);
    // One step at 1 m/s adds 0.02 along world x, so turning the body by 45 degrees has not turned
    // its velocity.
    EXPECT_NEAR(rb.position().x, 5 + kDt, 1e-5f);
    EXPECT_FLOAT_EQ(rb.transform().position().z, 2);   // the depth is the object's own
}

TEST_F(PhysicsTest, AReactivatedObjectStartsAtRestWhereItsTransformStands) {
    RigidBody& rb = box("Arrow", {0, 0});
    commit();
    rb.setVelocity({3, 4});
    rb.setAngularVelocity(90);
    rb.gameObject()->setActive(false);
    // The body still exists while the object is inactive; it is disabled, which takes it out of
    // the simulation.
    EXPECT_FALSE(rb.body()->IsEnabled());
    steps(5);   // nothing moves while inactive
    EXPECT_FLOAT_EQ(rb.position().x, 0);

    // Moved while inactive: activation has to pick up this pose, not the one the body had when it
    // was switched off.
    rb.transform().setPosition({2, 7, 0});
    rb.gameObject()->setActive(true);
    EXPECT_TRUE(rb.body()->IsEnabled());
    EXPECT_FLOAT_EQ(rb.position().x, 2);
    EXPECT_FLOAT_EQ(rb.position().y, 7);
    // The velocity and spin set before deactivation must be gone, or the object would shoot off as
    // soon as it is reused.
    EXPECT_FLOAT_EQ(rb.velocity().x, 0);
    EXPECT_FLOAT_EQ(rb.angularVelocity(), 0);
}

TEST_F(PhysicsTest, NestedBodiesWriteBackParentsBeforeChildren) {
    // The child is created first, so only the ordering by depth gets it right.
    eng::SceneObject* root = object("Root", {0, 0});
    eng::SceneObject* child = object("Child", {1, 0}, root);
    RigidBody::Def def;
    def.gravityScale = 0;
    // If the child's world pose were written first, moving the root afterwards would carry the
    // child along and spoil it.
    auto& childRb = child->addComponent<RigidBody>(def);
    child->addComponent<eng::BoxCollider>(Vec2{0.5f, 0.5f});
    auto& rootRb = root->addComponent<RigidBody>(def);
    root->addComponent<eng::BoxCollider>(Vec2{0.5f, 0.5f});
    commit();
    rootRb.setVelocity({2, 0});
    // The root both moves and turns, so a wrong order would show in the child's position as well
    // as in its angle.
    rootRb.setAngularVelocity(45);
    childRb.setVelocity({0, 1});
    steps(20);
    // Compared with the child's own body instead of a computed path, so the check holds even if
    // the two boxes touch on the way.
    Vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, childRb.position().x, 1e-4f);
    EXPECT_NEAR(p.y, childRb.position().y, 1e-4f);
    // A body's rotation can run past a full turn, so it is wrapped before being compared with the
    // transform's angle.
    EXPECT_NEAR(child->transform().angle(), eng::Quat::wrapDegrees(childRb.rotation()), 1e-3f);
}

} // namespace
} // namespace physics_test
