// The same scene stepped twice from the same start gives bit-identical poses.

#include <cmath>
#include <cstring>

#include <box2d/box2d.h>

#include "PhysicsTestSupport.h"

namespace physics_test {
namespace {

using eng::RigidBody;

// Drives an arm tip round a circle and kicks whatever it hits, like a fighter's weapon.
class Driver : public eng::Component {
public:
    RigidBody* tip = nullptr;
    float phase = 0;
    void fixedUpdate() override {
        phase += 0.05f;
        tip->movePosition(tip->position() + Vec2{std::cos(phase), std::sin(phase)} * 0.12f);
    }
    void onCollisionEnter(const eng::Collision& c) override {
        if (c.rigidbody && c.contactCount() > 0)
            c.rigidbody->addForce((c.point(0) - tip->position()) * 40.0f);
    }
};

// Two hinged chains of parts on a ground box, one driven by its first part.
void buildScene(eng::Scene& scene, float nudge) {
    eng::SceneObject* g = scene.createObject("Ground");
    g->transform().setPosition({0, -0.5f, 0});
    g->addComponent<eng::BoxCollider>(Vec2{30, 1});
    for (int side = 0; side < 2; ++side) {
        RigidBody* prev = nullptr;
        for (int i = 0; i < 8; ++i) {
            eng::SceneObject* o = scene.createObject("Part");
            float x = float(side) * 1.5f - 0.75f + (i == 0 ? nudge : 0);
            o->transform().setPosition({x, 4.0f - 0.45f * float(i), 0});
            o->setLayer(side ? 11 : 8);
            auto& rb = o->addComponent<RigidBody>();
            o->addComponent<eng::CapsuleCollider>(Vec2{0.2f, 0.5f});
            if (prev) {
                auto& h = o->addComponent<eng::HingeJoint>();
                h.setConnectedBody(prev);
                h.setAnchor({0, 0.22f});
                h.setLimits({-60, 60});
                h.setUseLimits(true);
            }
            if (i == 0 && side == 0) o->addComponent<Driver>().tip = &rb;
            prev = &rb;
        }
    }
    scene.commit();
}

std::vector<uint64_t> run(float nudge, int steps) {
    eng::Runtime rt;
    buildScene(rt.scene(), nudge);
    std::vector<uint64_t> hashes;
    for (int i = 0; i < steps; ++i) {
        rt.step();
        hashes.push_back(rt.scene().physics().stateHash());
    }
    return hashes;
}

TEST(Determinism, TheSameSceneSteppedTwiceGivesBitIdenticalPoses) {
    std::vector<uint64_t> a = run(0, 300);
    std::vector<uint64_t> b = run(0, 300);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "diverged at step " << i;
    EXPECT_NE(a.front(), a.back()) << "the scene moves";
    // The hash sees a start moved by a hair.
    std::vector<uint64_t> c = run(1e-4f, 5);
    EXPECT_NE(c[0], a[0]);
}

} // namespace
} // namespace physics_test

namespace physics_test {
namespace {

// A pile of boxes and balls dropped into a bowl, some removed and new ones added on the way
// (their shapes get numbers freed by the removed ones), in a bare Box2D world.
std::vector<float> pile(bool reserved) {
    b2World world(b2Vec2(0, -9.81f));
    if (reserved) eng::PhysicsWorld::reserveSolverStorage(world);
    b2BodyDef gd;
    b2Body* ground = world.CreateBody(&gd);
    b2EdgeShape edge;
    const b2Vec2 bowl[] = {{-8, 6}, {-6, 0}, {6, 0}, {8, 6}};
    for (int i = 0; i + 1 < 4; ++i) {
        edge.SetTwoSided(bowl[i], bowl[i + 1]);
        ground->CreateFixture(&edge, 0);
    }
    std::vector<b2Body*> bodies;
    auto drop = [&](int i) {
        b2BodyDef d;
        d.type = b2_dynamicBody;
        d.bullet = i % 5 == 0;
        d.position.Set(float(i % 9) * 1.1f - 4.4f, 2.0f + float(i / 9) * 0.9f);
        d.angle = 0.1f * float(i);
        b2Body* b = world.CreateBody(&d);
        b2PolygonShape box;
        box.SetAsBox(0.4f, 0.25f);
        b2CircleShape ball;
        ball.m_radius = 0.3f;
        if (i % 3) b->CreateFixture(&box, 1.0f);
        else b->CreateFixture(&ball, 1.0f);
        bodies.push_back(b);
    };
    for (int i = 0; i < 60; ++i) drop(i);
    for (int step = 0; step < 240; ++step) {
        if (step % 40 == 20) {
            for (int k = 0; k < 5; ++k) {
                world.DestroyBody(bodies[size_t(k * 7 + step / 40)]);
                bodies[size_t(k * 7 + step / 40)] = nullptr;
            }
            for (int k = 0; k < 5; ++k) drop(60 + step / 4 + k);
        }
        world.Step(0.02f, eng::PhysicsWorld::kVelocityIterations, eng::PhysicsWorld::kPositionIterations);
    }
    std::vector<float> poses;
    for (b2Body* b : bodies) {
        if (!b) continue;
        poses.push_back(b->GetPosition().x);
        poses.push_back(b->GetPosition().y);
        poses.push_back(b->GetAngle());
    }
    return poses;
}

TEST(Determinism, AWorldWithReservedSolverStorageSimulatesAsAFreshOne) {
    std::vector<float> fresh = pile(false);
    std::vector<float> reserved = pile(true);
    ASSERT_EQ(fresh.size(), reserved.size());
    for (size_t i = 0; i < fresh.size(); ++i)
        ASSERT_EQ(std::memcmp(&fresh[i], &reserved[i], sizeof(float)), 0) << "pose value " << i << " differs";
}

} // namespace
} // namespace physics_test
