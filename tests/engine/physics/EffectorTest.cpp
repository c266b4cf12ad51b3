// Point and area effectors: who they push, how hard, and masks rewritten at run time.

#include "PhysicsTestSupport.h"
#include "support/CaseNames.h"

namespace physics_test {
namespace {

using eng::RigidBody;

// Fixture for effector tests. Its helpers only add objects and components, so a test still has to
// call commit() and then steps() before a force shows up.
class EffectorTest : public PhysicsTest {
protected:
    // A round force field of radius 4 at the origin.
    eng::PointEffector& pointField(float magnitude, eng::LayerMask mask, int layer = 0) {
        eng::SceneObject* o = object("Field", {0, 0}, nullptr, layer);
        // The zone is a trigger, so bodies pass into it instead of bouncing off its edge, and it
        // is marked for the effector that is added after it.
        auto& zone = o->addComponent<eng::CircleCollider>(4.0f);
        zone.setTrigger(true);
        zone.setUsedByEffector(true);
        auto& e = o->addComponent<eng::PointEffector>();
        e.forceMagnitude = magnitude;
        e.forceMode = eng::EffectorForceMode::Constant;
        e.colliderMask = mask;
        return e;
    }
    // Gravity is off, so a velocity seen later comes from the effector. With the default mass of 1
    // the force in newtons equals the acceleration.
    RigidBody& floating(const std::string& name, Vec2 at, int layer, float mass = 1) {
        RigidBody::Def def;
        def.gravityScale = 0;
        def.mass = mass;
        return ball(name, at, 0.2f, def, layer);
    }
};

TEST_F(EffectorTest, APointEffectorPushesOnlyTheMaskedLayersAndFollowsAMaskRewrite) {
    // A force of 10 on 1 kg adds 10 * 0.02 = 0.2 m/s per step. Ten steps give roughly 2 m/s, so
    // the threshold of 1 leaves ample margin.
    auto& field = pointField(10, eng::layerBit(8));
    RigidBody& blue = floating("Blue", {1, 0}, 8);
    // Placed on the opposite side of the centre, so once the mask selects it the same outward push
    // gives a negative x velocity.
    RigidBody& red = floating("Red", {-1, 0}, 11);
    commit();
    steps(10);
    EXPECT_GT(blue.velocity().x, 1) << "pushed away from the centre";
    EXPECT_FLOAT_EQ(red.velocity().x, 0);

    field.colliderMask = eng::layerBit(11);
    // Read after the mask is rewritten but before the next step, so a push from the old mask would
    // change the value. The exact comparison also relies on the body having no linear drag.
    float blueSpeed = blue.velocity().x;
    steps(10);
    EXPECT_FLOAT_EQ(blue.velocity().x, blueSpeed) << "no longer pushed";
    EXPECT_LT(red.velocity().x, -1);
}

TEST_F(EffectorTest, TheMaskDecidesEvenWhereTheLayerMatrixSeparatesTheLayers) {
    // Separates the field's layer 5 from the ball's layer 8, so a push can come from the mask
    // alone.
    world().setLayersCollide(5, 8, false);
    auto& field = pointField(10, eng::layerBit(8), 5);
    RigidBody& blue = floating("Blue", {1, 0}, 8);
    // Attached before the first step, because an enter callback from that step would otherwise be
    // missed.
    Recorder& onBlue = record(blue);
    commit();
    steps(10);
    EXPECT_GT(blue.velocity().x, 1);
    EXPECT_EQ(onBlue.count("TriggerEnter"), 0) << "the callbacks still follow the matrix";

    // Without the mask the matrix decides: layers 5 and 8 do not meet.
    field.useColliderMask = false;
    float speed = blue.velocity().x;
    steps(5);
    EXPECT_FLOAT_EQ(blue.velocity().x, speed);
}

struct FalloffCase {
    eng::EffectorForceMode mode;
    // Multiplies the distance before the mode is applied: at 2 m a scale of 0.5 gives 1, so
    // InverseSquared yields 1 / 1 = 1 instead of 1 / 4.
    float distanceScale;
    float factor;   // force at 2 m relative to the magnitude
};

class Falloff : public EffectorTest, public ::testing::WithParamInterface<FalloffCase> {};

TEST_P(Falloff, ForceFollowsTheModeAndTheDistanceScale) {
    const FalloffCase c = GetParam();
    // Magnitude 100 matches the ball's mass of 100, so the full force accelerates it by 1 m/s² and
    // the expected speed is just factor * 0.2.
    auto& field = pointField(100, eng::kAllLayers);
    field.forceMode = c.mode;
    field.distanceScale = c.distanceScale;
    // Heavy, so that it barely moves and the distance stays 2 m.
    RigidBody& b = floating("Ball", {0, 2}, 0, 100);
    commit();
    steps(1);   // overlaps are known from the first step on
    // The first step finds the overlap but must not push yet. Without this check the ten steps
    // that follow could hide an eleventh push.
    ASSERT_FLOAT_EQ(b.velocity().y, 0);
    steps(10);
    // a = F / m = factor over 10 steps of 0.02 s.
    EXPECT_NEAR(b.velocity().y, c.factor * 0.2f, 0.01f * c.factor);
    // The ball sits straight above the centre, so a push along the line between them has no
    // sideways part.
    EXPECT_NEAR(b.velocity().x, 0, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Modes, Falloff,
                         ::testing::Values(FalloffCase{eng::EffectorForceMode::Constant, 1, 1},
                                           FalloffCase{eng::EffectorForceMode::InverseLinear, 1, 0.5f},
                                           FalloffCase{eng::EffectorForceMode::InverseSquared, 1, 0.25f},
                                           FalloffCase{eng::EffectorForceMode::InverseSquared, 0.5f, 1}),
                         [](const ::testing::TestParamInfo<FalloffCase>& i) {
                             const char* mode = i.param.mode == eng::EffectorForceMode::Constant        ? "Constant"
                                                : i.param.mode == eng::EffectorForceMode::InverseLinear ? "InverseLinear"
                                                                                                        : "InverseSquared";
                             // Two rows share InverseSquared, so the scale has to be part of the
                             // name: GoogleTest requires unique names within a suite.
                             return mode + std::string("DistanceScale") + testsupport::number(i.param.distanceScale);
                         });

struct AreaCase {
    float objectAngle, forceAngle;
    bool global;
    // Expected velocity at the end of the run. It is a unit vector because the force and step
    // count are chosen to reach 1 m/s.
    Vec2 dir;
};

class AreaDirection : public EffectorTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(AreaDirection, AnAreaEffectorPushesAlongItsAngle) {
    const AreaCase c = GetParam();
    eng::SceneObject* o = object("Wind", {0, 0});
    o->transform().setAngle(c.objectAngle);
    auto& zone = o->addComponent<eng::BoxCollider>(Vec2{10, 10});
    zone.setTrigger(true);
    auto& wind = o->addComponent<eng::AreaEffector>();   // no collider marked: all its triggers count
    // With a local angle the object's rotation is added: 45 + 135 = 180 degrees pushes towards -x.
    // With a global angle it is ignored, so an object at 90 and a force at 0 still push towards
    // +x.
    wind.forceAngle = c.forceAngle;
    wind.useGlobalAngle = c.global;
    wind.forceMagnitude = 5;
    RigidBody& b = floating("Leaf", {1, 1}, 0);
    commit();
    // One step to find the overlap and ten that push: 5 * 0.02 * 10 = 1 m/s, the length of the
    // expected vector.
    steps(11);
    Vec2 v = b.velocity();
    EXPECT_NEAR(v.x, c.dir.x, 0.02f);
    EXPECT_NEAR(v.y, c.dir.y, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Angles, AreaDirection,
                         ::testing::Values(AreaCase{0, 0, false, {1, 0}}, AreaCase{0, 90, true, {0, 1}},
                                           AreaCase{90, 0, false, {0, 1}}, AreaCase{90, 0, true, {1, 0}},
                                           AreaCase{45, 135, false, {-1, 0}}),
                         [](const ::testing::TestParamInfo<AreaCase>& i) {
                             return "Object" + testsupport::number(i.param.objectAngle) + "Force" +
                                    testsupport::number(i.param.forceAngle) + (i.param.global ? "World" : "Local");
                         });

TEST_F(EffectorTest, AFieldSwitchedOnNextToASleepingBodyWakesAndPushesIt) {
    ground(0);
    RigidBody& b = ball("Resting", {2, 0.5f}, 0.5f, {}, 8);
    eng::SceneObject* blast = object("Blast", {0, 0});
    auto& zone = blast->addComponent<eng::CircleCollider>(4.0f);
    zone.setTrigger(true);
    zone.setUsedByEffector(true);
    auto& e = blast->addComponent<eng::PointEffector>();
    e.forceMagnitude = 300;
    e.forceMode = eng::EffectorForceMode::Constant;
    // Switched off before commit(), so the ball can settle and fall asleep without being pushed.
    blast->setActive(false);
    commit();
    steps(100);
    // Guards the premise: if the ball were still awake, the push below would prove nothing about
    // waking it.
    ASSERT_FALSE(b.isAwake());
    blast->setActive(true);
    steps(5);
    EXPECT_GT(b.velocity().x, 1);
}

} // namespace
} // namespace physics_test
