// Contact callbacks: enter / stay / exit for collisions and triggers, their data, the layer
// matrix, and handlers that change the world while the callbacks of a step are delivered.

#include <cmath>

#include "PhysicsTestSupport.h"

namespace physics_test {
namespace {

using eng::RigidBody;

TEST_F(PhysicsTest, CollisionEnterGivesPointsNormalAndImpactVelocity) {
    eng::SceneObject* g = ground(0);
    RigidBody& b = ball("Ball", {0, 3}, 0.5f);
    Recorder& onBall = record(b);
    Recorder& onGround = record(g);
    commit();
    b.setVelocity({0, -5});
    steps(40);

    ASSERT_EQ(onBall.count("CollisionEnter"), 1);
    ASSERT_EQ(onGround.count("CollisionEnter"), 1);
    const eng::Collision& c = onBall.first("CollisionEnter")->collision;
    EXPECT_EQ(c.gameObject, g);
    EXPECT_EQ(c.bodyObject, g);
    EXPECT_EQ(c.rigidbody, nullptr);   // the ground has no body of its own
    EXPECT_EQ(c.collider, g->getComponent<eng::Collider>());
    EXPECT_EQ(c.otherCollider, b.gameObject()->getComponent<eng::Collider>());
    ASSERT_GE(c.contactCount(), 1);
    EXPECT_NEAR(c.point(0).x, 0, 0.05f);
    EXPECT_NEAR(c.point(0).y, 0, 0.1f);
    EXPECT_NEAR(c.normal.x, 0, 1e-3f);
    EXPECT_NEAR(c.normal.y, -1, 1e-3f);   // from the ball towards the ground
    // Other minus this: the ground meets the falling ball at its impact speed (about 8.6 m/s).
    EXPECT_GT(c.relativeVelocity.y, 7.5f);
    EXPECT_LT(c.relativeVelocity.y, 9.5f);

    const eng::Collision& cg = onGround.first("CollisionEnter")->collision;
    EXPECT_EQ(cg.rigidbody, &b);
    EXPECT_EQ(cg.gameObject, b.gameObject());
    EXPECT_NEAR(cg.normal.y, 1, 1e-3f);
    EXPECT_FLOAT_EQ(cg.relativeVelocity.y, -c.relativeVelocity.y);

    // Resting: a stay in every step after the enter, with the resting contact's points.
    long long enterStep = onBall.first("CollisionEnter")->step;
    EXPECT_EQ(onBall.count("CollisionStay"), int(world().stepCount() - enterStep));
    EXPECT_GE(onBall.events.back().collision.contactCount(), 1);
    EXPECT_EQ(onBall.count("CollisionExit"), 0);

    // Lifted away: one exit on each side, then nothing.
    b.transform().setPosition({0, 5, 0});
    steps(3);
    EXPECT_EQ(onBall.count("CollisionExit"), 1);
    EXPECT_EQ(onGround.count("CollisionExit"), 1);
    EXPECT_EQ(onBall.events.back().kind, "CollisionExit");
}

TEST_F(PhysicsTest, TriggerEnterAndExitFireExactlyOncePerEntry) {
    eng::SceneObject* zone = object("Zone", {0, 0});
    zone->addComponent<eng::BoxCollider>(Vec2{4, 2}).setTrigger(true);
    Recorder& onZone = record(zone);
    RigidBody& b = ball("Ball", {0, 3}, 0.25f);
    Recorder& onBall = record(b);
    commit();

    for (int pass = 1; pass <= 3; ++pass) {
        b.transform().setPosition({0, 3, 0});
        b.setVelocity({0, -4});
        steps(60);   // falls through the zone and well below it
        EXPECT_EQ(onZone.count("TriggerEnter"), pass);
        EXPECT_EQ(onZone.count("TriggerExit"), pass);
        EXPECT_EQ(onBall.count("TriggerEnter"), pass);
        EXPECT_EQ(onBall.count("TriggerExit"), pass);
    }
    EXPECT_GT(onZone.count("TriggerStay"), 3);
    EXPECT_EQ(onZone.count("CollisionEnter"), 0);
    EXPECT_EQ(onZone.first("TriggerEnter")->collision.contactCount(), 0);
    // Enter, stays, exit: never two enters without an exit between them.
    int inside = 0;
    for (auto& e : onZone.events) {
        if (e.kind == "TriggerEnter") {
            EXPECT_EQ(inside++, 0);
        } else if (e.kind == "TriggerStay") {
            EXPECT_EQ(inside, 1);
        } else if (e.kind == "TriggerExit") {
            EXPECT_EQ(inside--, 1);
        }
    }
}

TEST_F(PhysicsTest, AGrowingShapeKeepsItsContactsInsteadOfReEnteringEveryStep) {
    // The shield case: a trigger scaled every step around a body that rests inside it.
    RigidBody::Def still;
    still.gravityScale = 0;
    RigidBody& b = ball("Body", {0, 0}, 0.25f, still);
    eng::SceneObject* shield = object("Shield", {0, 0});
    shield->addComponent<eng::CircleCollider>(0.5f).setTrigger(true);
    Recorder& onShield = record(shield);
    commit();
    for (int i = 1; i <= 30; ++i) {
        float s = 1 + 0.05f * float(i);
        shield->transform().setLocalScale({s, s, 1});
        steps(1);
    }
    EXPECT_EQ(onShield.count("TriggerEnter"), 1);
    EXPECT_EQ(onShield.count("TriggerExit"), 0);
    EXPECT_GE(onShield.count("TriggerStay"), 28);
    (void)b;
}

TEST_F(PhysicsTest, ASolidColliderTurnedIntoATriggerSwitchesItsCallbacks) {
    eng::SceneObject* g = ground(0);
    RigidBody& b = ball("Ball", {0, 0.5f}, 0.5f);
    Recorder& onBall = record(b);
    commit();
    steps(10);
    ASSERT_EQ(onBall.count("CollisionEnter"), 1);
    g->getComponent<eng::Collider>()->setTrigger(true);
    steps(3);
    EXPECT_EQ(onBall.count("CollisionExit"), 1);
    EXPECT_EQ(onBall.count("TriggerEnter"), 1);
    steps(60);
    EXPECT_LT(b.position().y, -1) << "falls through what is now a trigger";
    EXPECT_EQ(onBall.count("TriggerExit"), 1);
}

// ------------------------------------------------------------------ the layer matrix

struct LayerCase {
    int ballLayer, groundLayer;
    bool separated;   // the matrix has the pair switched off
};

class LayerMatrix : public PhysicsTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerMatrix, FiltersPairsByTheObjectsLayers) {
    const LayerCase c = GetParam();
    world().setLayersCollide(8, 10, false);
    world().setLayersCollide(20, 8, false);
    world().setLayersCollide(20, 10, false);
    eng::SceneObject* g = ground(0, 40, c.groundLayer);
    RigidBody& b = ball("Ball", {0, 1}, 0.5f, {}, c.ballLayer);
    Recorder& onBall = record(b);
    record(g);
    commit();
    steps(60);
    if (c.separated) {
        EXPECT_LT(b.position().y, -1) << "falls through";
        EXPECT_TRUE(onBall.events.empty());
    } else {
        EXPECT_NEAR(b.position().y, 0.5f, 0.05f) << "rests on the ground";
        EXPECT_EQ(onBall.count("CollisionEnter"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, LayerMatrix,
                         ::testing::Values(LayerCase{8, 10, true}, LayerCase{10, 8, true},
                                           LayerCase{20, 10, true}, LayerCase{8, 8, false},
                                           LayerCase{11, 10, false}, LayerCase{20, 20, false}),
                         [](const ::testing::TestParamInfo<LayerCase>& i) {
                             return "Layer" + std::to_string(i.param.ballLayer) + "On" +
                                    std::to_string(i.param.groundLayer) + (i.param.separated ? "SwitchedOff" : "Touches");
                         });

TEST_F(PhysicsTest, ARunTimeLayerChangeToANonCollidingLayerStopsTheContact) {
    world().setLayersCollide(20, 10, false);
    eng::SceneObject* g = ground(0, 40, 10);
    RigidBody& b = ball("Part", {0, 0.6f}, 0.5f, {}, 8);
    Recorder& onBall = record(b);
    Recorder& onGround = record(g);
    commit();
    steps(20);
    ASSERT_EQ(onBall.count("CollisionEnter"), 1);

    // Switched away and back before a step: nothing happens.
    b.gameObject()->setLayer(20);
    b.gameObject()->setLayer(8);
    steps(5);
    EXPECT_EQ(onBall.count("CollisionExit"), 0);
    EXPECT_NEAR(b.position().y, 0.5f, 0.05f);

    b.gameObject()->setLayer(20);
    steps(2);
    EXPECT_EQ(onBall.count("CollisionExit"), 1);
    EXPECT_EQ(onGround.count("CollisionExit"), 1);
    steps(30);
    EXPECT_LT(b.position().y, -1) << "no longer held by the ground";
    EXPECT_EQ(onBall.count("CollisionEnter"), 1);
}

// ------------------------------------------------------------------ handlers that change things

TEST_F(PhysicsTest, DestroyingAndDeactivatingInsideCallbacksIsSafeAndSkipsNothingElse) {
    eng::SceneObject* g = ground(0);
    // Three balls that land in the same step.
    RigidBody& b1 = ball("B1", {-3, 0.52f}, 0.5f);
    RigidBody& b2 = ball("B2", {0, 0.52f}, 0.5f);
    RigidBody& b3 = ball("B3", {3, 0.52f}, 0.5f);
    Recorder& onGround = record(g);
    Recorder& r1 = record(b1);
    Recorder& r2 = record(b2);
    Recorder& r3 = record(b3);
    bool acted = false;
    onGround.onEvent = [&](const std::string& kind, const eng::Collision&) {
        if (kind != "CollisionEnter" || acted) return;
        acted = true;
        scene().destroy(b1.gameObject());
        b2.gameObject()->setActive(false);
        b3.gameObject()->getComponent<eng::Collider>()->setEnabled(false);
        b3.transform().setPosition({3, 4, 0});
    };
    commit();
    steps(4);
    ASSERT_TRUE(acted);
    // Every enter of that step still reached the ground; the deactivated ball got none.
    EXPECT_EQ(onGround.count("CollisionEnter"), 3);
    EXPECT_EQ(r1.count("CollisionEnter"), 1);
    EXPECT_EQ(r2.count("CollisionEnter"), 0);
    EXPECT_EQ(r3.count("CollisionEnter"), 1);
    EXPECT_TRUE(b1.gameObject()->isDestroyed());
    // The contacts that ended outside the step are reported at the next dispatch, once.
    steps(3);
    EXPECT_EQ(onGround.count("CollisionExit"), 3);
    EXPECT_EQ(r3.count("CollisionExit"), 1);
    EXPECT_EQ(world().bodyCount(), 2);
}

TEST_F(PhysicsTest, CallbacksReachTheColliderObjectAndItsBodyObjectOnceEach) {
    eng::SceneObject* g = ground(0);
    // A body whose collider sits on a child object.
    eng::SceneObject* root = object("Root", {0, 1});
    auto& rb = root->addComponent<RigidBody>();
    eng::SceneObject* foot = object("Foot", {0, -0.25f}, root);
    foot->addComponent<eng::BoxCollider>(Vec2{0.5f, 0.5f});
    Recorder& onRoot = record(root);
    Recorder& onFoot = record(foot);
    Recorder& onGround = record(g);
    commit();
    EXPECT_EQ(foot->getComponent<eng::Collider>()->attachedRigidbody(), &rb);
    steps(40);
    EXPECT_EQ(onRoot.count("CollisionEnter"), 1);
    EXPECT_EQ(onFoot.count("CollisionEnter"), 1);
    ASSERT_EQ(onGround.count("CollisionEnter"), 1);
    const eng::Collision& c = onGround.first("CollisionEnter")->collision;
    EXPECT_EQ(c.gameObject, foot);
    EXPECT_EQ(c.bodyObject, root);
    EXPECT_EQ(c.rigidbody, &rb);
    // The foot rests on the ground: the body stands 0.5 above it.
    EXPECT_NEAR(rb.position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, AContactEndedBetweenStepsIsReportedAtTheNextDispatch) {
    eng::SceneObject* g = ground(0);
    RigidBody& b = ball("Ball", {0, 0.5f}, 0.5f);
    Recorder& onGround = record(g);
    commit();
    steps(10);
    ASSERT_EQ(onGround.count("CollisionEnter"), 1);
    b.gameObject()->setActive(false);   // outside any callback, between two steps
    EXPECT_EQ(onGround.count("CollisionExit"), 0);
    steps(1);
    EXPECT_EQ(onGround.count("CollisionExit"), 1);
    EXPECT_EQ(onGround.events.back().collision.gameObject, b.gameObject());
    steps(5);
    EXPECT_EQ(onGround.count("CollisionExit"), 1);
}

} // namespace
} // namespace physics_test
