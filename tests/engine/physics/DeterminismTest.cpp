// The same scene stepped twice from the same start gives bit-identical poses.

#include <cmath>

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
