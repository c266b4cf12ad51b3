// Contact callbacks: enter / stay / exit for collisions and triggers, their data, the layer
// matrix, and handlers that change the world while the callbacks of a step are delivered.

#include <cmath>
#include <map>
#include <string>

#include "PhysicsTestSupport.h"

namespace physics_test {
namespace {

using eng::RigidBody;

// Per other object and per kind (trigger or collision): an enter only when outside, stays
// and the exit only when inside.
void expectPaired(const Recorder& r) {
    std::map<std::string, bool> inside;
    for (const auto& e : r.events) {
        bool trigger = e.kind.rfind("Trigger", 0) == 0;
        std::string phase = e.kind.substr(trigger ? 7 : 9);
        bool& in = inside[(trigger ? "T:" : "C:") + e.other];
        SCOPED_TRACE(r.gameObject()->name() + " " + e.kind + " from " + e.other + " at step " +
                     std::to_string(e.step));
        if (phase == "Enter") {
            EXPECT_FALSE(in) << "an enter while inside";
            in = true;
        } else if (phase == "Stay") {
            EXPECT_TRUE(in) << "a stay outside";
        } else {
            EXPECT_TRUE(in) << "an exit without its enter";
            in = false;
        }
    }
}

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

// Three balls landing on the ground in the same step; the ground's handler of the first
// enter switches the two other balls off (one by its collider, one by its object) and
// destroys the first one.
TEST_F(PhysicsTest, ContactsOfCollidersSwitchedOffByAnEarlierHandlerAreDropped) {
    eng::SceneObject* g = ground(0);
    RigidBody* balls[3] = {&ball("B1", {-3, 0.52f}, 0.5f), &ball("B2", {0, 0.52f}, 0.5f),
                           &ball("B3", {3, 0.52f}, 0.5f)};
    Recorder& onGround = record(g);
    Recorder* onBall[3] = {&record(*balls[0]), &record(*balls[1]), &record(*balls[2])};
    int first = -1, deactivated = -1, colliderOff = -1;
    onGround.onEvent = [&](const std::string& kind, const eng::Collision& c) {
        if (kind != "CollisionEnter" || first >= 0) return;
        for (int i = 0; i < 3; ++i)
            if (c.rigidbody == balls[i]) first = i;
        deactivated = (first + 1) % 3;
        colliderOff = (first + 2) % 3;
        balls[deactivated]->gameObject()->setActive(false);
        balls[colliderOff]->gameObject()->getComponent<eng::Collider>()->setEnabled(false);
        scene().destroy(balls[first]->gameObject());
    };
    commit();
    steps(4);
    ASSERT_GE(first, 0);
    // Only the first contact was delivered: the other two were queued for colliders that
    // were no longer enabled and active when their turn came.
    EXPECT_EQ(onGround.count("CollisionEnter"), 1);
    EXPECT_EQ(onBall[first]->count("CollisionEnter"), 1) << "a destroy waits for the end of the step";
    EXPECT_TRUE(onBall[deactivated]->events.empty());
    EXPECT_TRUE(onBall[colliderOff]->events.empty());
    EXPECT_TRUE(balls[first]->gameObject()->isDestroyed());
    // The contacts that ended outside the step: one exit for the one that was entered.
    steps(3);
    EXPECT_EQ(onGround.count("CollisionExit"), 1);
    EXPECT_EQ(onGround.first("CollisionExit")->collision.rigidbody, balls[first]);
    EXPECT_EQ(world().bodyCount(), 2);

    // Switched on again where they lie: each contact starts with its enter.
    balls[deactivated]->gameObject()->setActive(true);
    balls[colliderOff]->gameObject()->getComponent<eng::Collider>()->setEnabled(true);
    steps(3);
    EXPECT_EQ(onGround.count("CollisionEnter"), 3);
    EXPECT_EQ(onBall[deactivated]->count("CollisionEnter"), 1);
    EXPECT_EQ(onBall[colliderOff]->count("CollisionEnter"), 1);
    for (const Recorder* r : {&onGround, onBall[0], onBall[1], onBall[2]}) expectPaired(*r);
}

// The same with contacts that are already open, and a third way of switching off (the body):
// the stays queued for the switched-off balls are dropped, and each contact gets its exit,
// once, at the next dispatch.
TEST_F(PhysicsTest, AnOpenContactSwitchedOffByAnEarlierHandlerGetsOneExitAndNoMoreStays) {
    eng::SceneObject* g = ground(0);
    RigidBody& b1 = ball("B1", {-3, 0.5f}, 0.5f);
    RigidBody& b2 = ball("B2", {0, 0.5f}, 0.5f);
    RigidBody& b3 = ball("B3", {3, 0.5f}, 0.5f);
    Recorder& onGround = record(g);
    Recorder* onBall[3] = {&record(b1), &record(b2), &record(b3)};
    commit();
    steps(5);
    ASSERT_EQ(onGround.count("CollisionEnter"), 3);
    bool acted = false;
    long long actedAt = 0;
    onGround.onEvent = [&](const std::string& kind, const eng::Collision&) {
        if (kind != "CollisionStay" || acted) return;
        acted = true;
        actedAt = world().stepCount();
        b1.gameObject()->setActive(false);
        b2.gameObject()->getComponent<eng::Collider>()->setEnabled(false);
        b3.setEnabled(false);
    };
    int staysBefore = onGround.count("CollisionStay");
    steps(1);
    ASSERT_TRUE(acted);
    EXPECT_EQ(onGround.count("CollisionStay"), staysBefore + 1)
        << "the other stays were for switched-off balls";
    for (const Recorder* r : onBall)
        for (const auto& e : r->events)
            EXPECT_FALSE(e.kind == "CollisionStay" && e.step == actedAt) << e.other;
    steps(3);
    EXPECT_EQ(onGround.count("CollisionExit"), 3);
    for (const Recorder* r : onBall)
        EXPECT_EQ(r->count("CollisionExit"), 1) << "owed to the deactivated ball as well";
    expectPaired(onGround);
    for (const Recorder* r : onBall) expectPaired(*r);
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


// ------------------------------------------------------------------ every enter has its exit

enum class Touch { Trigger, EffectorTrigger, Collision };
enum class Leave { Layer, ColliderOff, ObjectOff, BodyOff, Destroy };

struct PairingCase {
    const char* name;
    Touch touch;
    Leave leave;
};

void PrintTo(const PairingCase& c, std::ostream* os) { *os << c.name; }

// A part (layer 8) rests in a zone or on a ground (layer 10), leaves without moving, comes
// back while still inside, and leaves again. Layer 20 does not meet layer 10, as a
// fighter's parts do not meet the arena once they are made untouchable.
class ContactPairing : public PhysicsTest, public ::testing::WithParamInterface<PairingCase> {};

TEST_P(ContactPairing, EveryEnterGetsExactlyOneExitAndStaysOnlyComeBetween) {
    const PairingCase c = GetParam();
    world().setLayersCollide(20, 10, false);
    eng::SceneObject* zone = nullptr;
    Vec2 at{0, 0};
    if (c.touch == Touch::Collision) {
        zone = ground(0, 40, 10);
        at = {0, 0.5f};
    } else {
        zone = object("Zone", {0, 0}, nullptr, 10);
        auto& box = zone->addComponent<eng::BoxCollider>(Vec2{4, 2});
        box.setTrigger(true);
        if (c.touch == Touch::EffectorTrigger) {
            // An effector's trigger meets every layer; its callbacks still follow the matrix.
            box.setUsedByEffector(true);
            zone->addComponent<eng::AreaEffector>();
        }
    }
    RigidBody::Def still;
    still.gravityScale = 0;
    RigidBody& part = ball("Part", at, 0.5f, still, 8);
    Recorder& onZone = record(zone);
    Recorder& onPart = record(part);
    commit();
    const std::string kind = c.touch == Touch::Collision ? "Collision" : "Trigger";
    auto counts = [&](const Recorder& r) {
        return std::to_string(r.count(kind + "Enter")) + " enters, " +
               std::to_string(r.count(kind + "Exit")) + " exits";
    };
    auto leave = [&](bool away) {
        switch (c.leave) {
        case Leave::Layer: part.gameObject()->setLayer(away ? 20 : 8); break;
        case Leave::ColliderOff: part.gameObject()->getComponent<eng::Collider>()->setEnabled(!away); break;
        case Leave::ObjectOff: part.gameObject()->setActive(!away); break;
        case Leave::BodyOff: part.setEnabled(!away); break;
        case Leave::Destroy: scene().destroy(part.gameObject()); break;
        }
    };

    steps(3);
    ASSERT_EQ(counts(onZone), "1 enters, 0 exits");
    leave(true);
    steps(3);
    EXPECT_EQ(counts(onZone), "1 enters, 1 exits");
    if (c.leave == Leave::Destroy) {
        EXPECT_EQ(counts(onPart), "1 enters, 0 exits") << "a destroyed object gets no more calls";
        EXPECT_EQ(onZone.events.back().kind, kind + "Exit");
        return;
    }
    EXPECT_EQ(counts(onPart), "1 enters, 1 exits");
    EXPECT_EQ(onZone.events.back().kind, kind + "Exit") << "no stays while away";

    leave(false);   // back, still inside
    steps(3);
    EXPECT_EQ(counts(onZone), "2 enters, 1 exits");
    EXPECT_EQ(counts(onPart), "2 enters, 1 exits");
    EXPECT_EQ(onZone.events.back().kind, kind + "Stay");
    leave(true);
    steps(2);
    EXPECT_EQ(counts(onZone), "2 enters, 2 exits");
    EXPECT_EQ(counts(onPart), "2 enters, 2 exits");
    expectPaired(onZone);
    expectPaired(onPart);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ContactPairing,
    ::testing::Values(PairingCase{"TriggerLayer", Touch::Trigger, Leave::Layer},
                      PairingCase{"TriggerColliderOff", Touch::Trigger, Leave::ColliderOff},
                      PairingCase{"TriggerObjectOff", Touch::Trigger, Leave::ObjectOff},
                      PairingCase{"TriggerBodyOff", Touch::Trigger, Leave::BodyOff},
                      PairingCase{"TriggerDestroy", Touch::Trigger, Leave::Destroy},
                      PairingCase{"EffectorTriggerLayer", Touch::EffectorTrigger, Leave::Layer},
                      PairingCase{"EffectorTriggerObjectOff", Touch::EffectorTrigger, Leave::ObjectOff},
                      PairingCase{"CollisionLayer", Touch::Collision, Leave::Layer},
                      PairingCase{"CollisionColliderOff", Touch::Collision, Leave::ColliderOff},
                      PairingCase{"CollisionObjectOff", Touch::Collision, Leave::ObjectOff},
                      PairingCase{"CollisionBodyOff", Touch::Collision, Leave::BodyOff},
                      PairingCase{"CollisionDestroy", Touch::Collision, Leave::Destroy}),
    [](const ::testing::TestParamInfo<PairingCase>& i) { return std::string(i.param.name); });

// A foot that taps the ground and leaves within one step: the ball starts the step touching
// the ground and flies up so fast that it meets the ceiling before the step ends. The
// ground contact begins and ends inside that one step.
TEST_F(PhysicsTest, ATouchShorterThanAStepGetsOneEnterAndOneExit) {
    eng::SceneObject* g = ground(0);
    eng::SceneObject* ceiling = object("Ceiling", {0, 2});
    ceiling->addComponent<eng::BoxCollider>(Vec2{40, 1});
    RigidBody::Def def;
    def.gravityScale = 0;
    RigidBody& foot = ball("Foot", {0, 3.5f}, 0.25f, def);   // out of the way at first
    Recorder& onGround = record(g);
    Recorder& onFoot = record(foot);
    commit();
    steps(2);
    ASSERT_TRUE(onFoot.events.empty());

    foot.transform().setPosition({0, 0.25f, 0});   // on the ground
    foot.setVelocity({0, 70});                      // 1.4 m in a step: the ceiling is 1 m above
    steps(1);
    EXPECT_EQ(onGround.count("CollisionEnter"), 1);
    EXPECT_EQ(onGround.count("CollisionExit"), 1) << "the tap ended within its step";
    EXPECT_EQ(onFoot.count("CollisionEnter"), 2) << "ground and ceiling";
    EXPECT_EQ(onFoot.count("CollisionExit"), 1);
    steps(20);
    EXPECT_EQ(onGround.count("CollisionEnter"), onGround.count("CollisionExit"));
    expectPaired(onGround);
    expectPaired(onFoot);
}

} // namespace
} // namespace physics_test
