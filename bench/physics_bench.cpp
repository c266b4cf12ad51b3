// Cost of the physics layer next to Box2D alone.
//
// Two ragdoll-like chains of 12 hinged parts (capsules) hang from arm tips that are driven
// round a circle every step, dragging the chains over a ground box and into each other.
// LayerStep steps them through PhysicsWorld (kinematic moves, the solver, write-back to the
// transforms, contact dispatch to a handler on every part); BareStep builds the same bodies,
// shapes, masses and joints directly in a b2World and does the same moves by hand around a
// plain Step. Both follow the same trajectory bit for bit, so the ratio LayerStep / BareStep
// is the layer's own overhead (target: below 1.15).
// LayerStepWithShield adds a trigger rebuilt every step; RuntimeStep is the whole engine
// step for the same scene, for reference. Each reports its heap allocations per step.
//
//   cmake --preset bench && cmake --build --preset bench && build/bench/physics_bench

#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <cmath>
#include <cstdlib>

#include "bench/support/CountingNew.h"
#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace {

constexpr int kParts = 12;
constexpr float kSpacing = 0.45f;
constexpr float kTop = 5.2f;
constexpr float kDt = 0.02f;
constexpr float kCircle = 0.9f;          // radius of the arm tip's path
constexpr float kTurnPerStep = 0.05f;    // radians
constexpr float kPartWidth = 0.2f, kPartLength = 0.5f;

float chainX(int side) { return side ? 1.0f : -1.0f; }

// Where the arm tip of a side should be after `step` steps.
b2Vec2 tipTarget(int side, long step) {
    float a = float(step) * kTurnPerStep + (side ? 3.14159f : 0.0f);
    return {chainX(side) + kCircle * std::cos(a), kTop + kCircle * std::sin(a)};
}

// ------------------------------------------------------------------ through the layer

class Counter : public eng::Component {
public:
    long contacts = 0;
    void onCollisionEnter(const eng::Collision&) override { ++contacts; }
    void onCollisionStay(const eng::Collision& c) override { contacts += c.contactCount(); }
};

class Driver : public eng::Component {
public:
    eng::RigidBody* tip = nullptr;
    int side = 0;
    long step = 0;
    void drive() {
        b2Vec2 t = tipTarget(side, ++step);
        tip->movePosition({t.x, t.y});
    }
};

struct LayerScene {
    eng::Runtime rt;
    Driver* drivers[2] = {};

    LayerScene() {
        eng::Scene& s = rt.scene();
        eng::SceneObject* g = s.createObject("Ground");
        g->transform().setPosition({0, -0.5f, 0});
        g->setLayer(10);
        g->addComponent<eng::BoxCollider>(eng::Vec2{40, 1});
        for (int side = 0; side < 2; ++side) {
            eng::RigidBody* prev = nullptr;
            for (int i = 0; i < kParts; ++i) {
                eng::SceneObject* o = s.createObject("Part");
                o->transform().setPosition({chainX(side) + kCircle, kTop - kSpacing * float(i), 0});
                o->setLayer(side ? 11 : 8);
                eng::RigidBody::Def def;
                def.mass = 1;
                auto& rb = o->addComponent<eng::RigidBody>(def);
                o->addComponent<eng::CapsuleCollider>(eng::Vec2{kPartWidth, kPartLength});
                o->addComponent<Counter>();
                if (prev) {
                    auto& h = o->addComponent<eng::HingeJoint>();
                    h.setConnectedBody(prev);
                    h.setAnchor({0, kSpacing * 0.5f});
                    h.setLimits({-70, 70});
                    h.setUseLimits(true);
                } else {
                    drivers[side] = &o->addComponent<Driver>();
                    drivers[side]->tip = &rb;
                    drivers[side]->side = side;
                }
                prev = &rb;
            }
        }
        s.commit();
    }
    // What the scene does per physics step after the components' hooks.
    void step() {
        drivers[0]->drive();
        drivers[1]->drive();
        eng::PhysicsWorld& w = rt.scene().physics();
        w.step(kDt);
        w.dispatchContacts();
    }
};

// ------------------------------------------------------------------ Box2D alone

struct BareScene {
    b2World world{b2Vec2(0, -9.81f)};
    b2Body* tips[2] = {};
    long steps = 0;

    // The layer's defaults: density 1, friction 0.4, no bounce.
    static void addFixture(b2Body* b, const b2Shape& shape) {
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.density = 1;
        fd.friction = 0.4f;
        b->CreateFixture(&fd);
    }

    BareScene() {
        b2BodyDef gd;
        gd.position.Set(0, -0.5f);
        b2Body* ground = world.CreateBody(&gd);
        b2PolygonShape gs;
        b2Vec2 groundCorners[4] = {{-20, -0.5f}, {20, -0.5f}, {20, 0.5f}, {-20, 0.5f}};
        gs.Set(groundCorners, 4);
        addFixture(ground, gs);
        const float r = kPartWidth * 0.5f, half = kPartLength * 0.5f - r;
        for (int side = 0; side < 2; ++side) {
            b2Body* prev = nullptr;
            for (int i = 0; i < kParts; ++i) {
                b2BodyDef bd;
                bd.type = b2_dynamicBody;
                bd.position.Set(chainX(side) + kCircle, kTop - kSpacing * float(i));
                bd.angularDamping = 0.05f;
                b2Body* b = world.CreateBody(&bd);
                // The corners in the order the layer hands them to Box2D, so both get the same
                // polygon to the last bit.
                b2PolygonShape box;
                b2Vec2 corners[4] = {{-r, -half}, {r, -half}, {r, half}, {-r, half}};
                box.Set(corners, 4);
                addFixture(b, box);
                for (float y : {half, -half}) {
                    b2CircleShape c;
                    c.m_radius = r;
                    c.m_p.Set(0, y);
                    addFixture(b, c);
                }
                b2MassData md;
                b->GetMassData(&md);
                md.I *= 1.0f / md.mass;
                md.mass = 1;
                b->SetMassData(&md);
                if (prev) {
                    b2RevoluteJointDef jd;
                    jd.bodyA = prev;
                    jd.bodyB = b;
                    jd.localAnchorB.Set(0, kSpacing * 0.5f);
                    jd.localAnchorA = prev->GetLocalPoint(b->GetWorldPoint(jd.localAnchorB));
                    jd.enableLimit = true;
                    jd.lowerAngle = -70 * (b2_pi / 180);
                    jd.upperAngle = 70 * (b2_pi / 180);
                    world.CreateJoint(&jd);
                } else {
                    tips[side] = b;
                }
                prev = b;
            }
        }
    }
    void step() {
        ++steps;
        b2Vec2 saved[2];
        const b2Vec2 g = world.GetGravity();
        for (int side = 0; side < 2; ++side) {
            b2Body* b = tips[side];
            saved[side] = b->GetLinearVelocity();
            // Aim the centre of mass so that the origin lands on the target, as the layer does.
            float dampW = 1.0f / (1.0f + kDt * b->GetAngularDamping());
            float angleEnd = b->GetAngle() + kDt * b->GetAngularVelocity() * dampW;
            b2Vec2 centreEnd = tipTarget(side, steps) + b2Mul(b2Rot(angleEnd), b->GetLocalCenter());
            b2Vec2 dc = centreEnd - b->GetWorldCenter();
            b->SetLinearVelocity((1.0f / kDt) * dc - kDt * g);
            b->SetAwake(true);
        }
        world.Step(kDt, 8, 3);
        for (int side = 0; side < 2; ++side) tips[side]->SetLinearVelocity(saved[side]);
    }
};

// Warm both scenes into the same state of play before timing.
constexpr int kWarmup = 100;

// After the warm-up a running fight should allocate nothing per step.
void reportAllocations(benchmark::State& state, long long before) {
    state.counters["allocs/step"] =
        benchmark::Counter(double(benchsupport::allocations() - before), benchmark::Counter::kAvgIterations);
}

void BM_LayerStep(benchmark::State& state) {
    LayerScene scene;
    for (int i = 0; i < kWarmup; ++i) scene.step();
    long long before = benchsupport::allocations();
    for (auto _ : state) scene.step();
    reportAllocations(state, before);
    state.counters["bodies"] = double(scene.rt.scene().physics().bodyCount());
}
// A fixed number of steps: both scenes then time the very same stretch of simulation.
constexpr int kSteps = 20000;
BENCHMARK(BM_LayerStep)->Unit(benchmark::kMicrosecond)->Iterations(kSteps);

void BM_BareStep(benchmark::State& state) {
    BareScene scene;
    for (int i = 0; i < kWarmup; ++i) scene.step();
    long long before = benchsupport::allocations();
    for (auto _ : state) scene.step();
    reportAllocations(state, before);
    state.counters["contacts"] = double(scene.world.GetContactCount());
}
BENCHMARK(BM_BareStep)->Unit(benchmark::kMicrosecond)->Iterations(kSteps);

// The same with a shield over the red chain that grows and shrinks every step, so its shape
// is rebuilt every step (the case the game's power block produces).
void BM_LayerStepWithShield(benchmark::State& state) {
    LayerScene scene;
    eng::SceneObject* shield = scene.rt.scene().createObject("Shield");
    shield->transform().setPosition({chainX(1), 3, 0});
    shield->addComponent<eng::BoxCollider>(eng::Vec2{1, 1}).setTrigger(true);
    shield->addComponent<Counter>();
    scene.rt.scene().commit();
    long n = 0;
    auto pulse = [&] {
        float s = 2.5f + std::sin(float(++n) * 0.1f);
        shield->transform().setLocalScale({s, s, 1});
        scene.step();
    };
    for (int i = 0; i < kWarmup; ++i) pulse();
    long long before = benchsupport::allocations();
    for (auto _ : state) pulse();
    reportAllocations(state, before);
}
BENCHMARK(BM_LayerStepWithShield)->Unit(benchmark::kMicrosecond);

// The whole engine step (every component hook, the frame work) for the same scene.
class TipDriver : public eng::Component {
public:
    Driver* driver = nullptr;
    void fixedUpdate() override { driver->drive(); }
};

void BM_RuntimeStep(benchmark::State& state) {
    LayerScene scene;
    for (Driver* d : scene.drivers) d->gameObject()->addComponent<TipDriver>().driver = d;
    for (int i = 0; i < kWarmup; ++i) scene.rt.step();
    long long before = benchsupport::allocations();
    for (auto _ : state) scene.rt.step();
    reportAllocations(state, before);
}
BENCHMARK(BM_RuntimeStep)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
