// The world of a scene: gravity, matrix changes at run time, reparenting, scene loads.

#include <box2d/box2d.h>

#include "PhysicsTestSupport.h"

namespace physics_test {
namespace {

using eng::RigidBody;

// Ten steps cover 0.2 s, so a body starting at rest must reach -20 * 0.2 = -4. The velocity shows
// that the simulation uses the new gravity, not merely that the getter returns it.
TEST_F(PhysicsTest, GravityCanBeSetPerScene) {
    world().setGravity({0, -20});
    RigidBody& b = ball("Ball", {0, 10});
    commit();
    steps(10);
    EXPECT_NEAR(b.velocity().y, -20 * 0.2f, 1e-4f);
    EXPECT_EQ(world().gravity().y, -20);
}

TEST_F(PhysicsTest, AMatrixChangeAtRunTimeRefiltersExistingContacts) {
    ground(0, 40, 10);
    RigidBody& b = ball("Part", {0, 0.5f}, 0.5f, {}, 8);
    Recorder& r = record(b);
    commit();
    steps(10);
    ASSERT_EQ(r.count("CollisionEnter"), 1);
    // The rule is set as (8, 10) and read back as (10, 8), so the matrix has to stay symmetric.
    // The ball already touches the ground here, so the change must reach an existing contact, not
    // just later ones.
    world().setLayersCollide(8, 10, false);
    EXPECT_FALSE(world().layersCollide(10, 8));
    steps(30);
    EXPECT_EQ(r.count("CollisionExit"), 1);
    // Falling below the surface proves that the contact no longer holds the ball up, which the
    // exit event alone would not show.
    EXPECT_LT(b.position().y, -1);
}

TEST_F(PhysicsTest, AColliderMovedUnderAnotherBodyAttachesToIt) {
    RigidBody::Def still;
    still.gravityScale = 0;
    RigidBody& a = box("A", {0, 0}, {1, 1}, still);
    RigidBody& b = box("B", {5, 0}, {1, 1}, still);
    eng::SceneObject* tip = object("Tip", {0, 1}, a.gameObject());
    auto& shape = tip->addComponent<eng::CircleCollider>(0.2f);
    commit();
    ASSERT_EQ(shape.attachedRigidbody(), &a);
    // Passing true keeps the world pose: Tip stays at (0, 1), which is (-5, 1) relative to B. The
    // new attachment is expected at once, with no commit or step in between.
    tip->transform().setParent(&b.transform(), true);
    EXPECT_EQ(shape.attachedRigidbody(), &b);
    EXPECT_EQ(shape.fixtures().front()->GetBody(), b.body());
    EXPECT_EQ(world().overlapPoint({0, 1}), &shape) << "it stays where it was in the world";
    b.setVelocity({1, 0});
    steps(10);
    EXPECT_EQ(world().overlapPoint({0.2f, 1}), &shape) << "and now travels with B";
}

TEST(PhysicsScenes, EachLoadGetsAFreshWorldAndKeptObjectsGetBodiesAgain) {
    eng::Runtime rt;
    rt.scenes().registerScene(0, "Arena", [](eng::Scene& s) {
        eng::SceneObject* o = s.createObject("Crate");
        o->addComponent<RigidBody>();
        o->addComponent<eng::BoxCollider>();
    });
    rt.loadScene(0);
    // An object kept across loads, with physics of its own.
    eng::SceneObject* kept = rt.scene().createObject("Kept");
    kept->transform().setPosition({4, 0, 0});
    auto& keptRb = kept->addComponent<RigidBody>();
    kept->addComponent<eng::CircleCollider>(0.5f);
    rt.scene().dontDestroyOnLoad(kept);
    rt.scene().commit();
    for (int i = 0; i < 5; ++i) rt.step();
    EXPECT_EQ(rt.scene().physics().bodyCount(), 2);

    rt.loadScene(0);
    eng::PhysicsWorld& fresh = rt.scene().physics();
    EXPECT_EQ(fresh.bodyCount(), 1) << "only the new crate: the kept object's body went with the old world";
    // The component outlives the load, so this reference stays valid while the Box2D body behind
    // it is gone.
    EXPECT_EQ(keptRb.body(), nullptr);
    for (int i = 0; i < 5; ++i) rt.step();

    // Switching the object off and on is what builds its body again, now in the fresh world,
    // taking the count from 1 to 2.
    kept->setActive(false);
    kept->setActive(true);
    ASSERT_NE(keptRb.body(), nullptr);
    EXPECT_EQ(fresh.bodyCount(), 2);
    EXPECT_EQ(fresh.overlapPoint(keptRb.position()), kept->getComponent<eng::Collider>());
    for (int i = 0; i < 5; ++i) rt.step();
    EXPECT_LT(keptRb.velocity().y, 0);
}

} // namespace
} // namespace physics_test
