/*
 * Supplies the scene fixture and the callback recorder that the physics tests share. A test builds
 * objects through the fixture, calls commit(), and then advances the runtime with steps(). The
 * builders set an object's pose and layer first and then add its components, returning references
 * that the test keeps for changes and checks during the run. A Recorder attached to an object
 * turns its contact callbacks into a list of events, which the test searches by kind afterwards or
 * reacts to through a hook.
 */
#pragma once
// Small scene builders and a contact recorder for the physics tests.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Effector.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace physics_test {

using eng::Vec2;
using eng::Vec3;

// Every contact callback a component received, in order.
class Recorder : public eng::Component {
public:
    struct Event {
        std::string kind;          // "CollisionEnter", "TriggerExit", ...
        // Copied as text when the event arrives, so it can be compared later without following the
        // object pointer in the collision.
        std::string other;         // name of the other collider's object
        eng::Collision collision;
        long long step;            // physics step it came from
    };
    std::vector<Event> events;
    // Runs after the event is recorded; tests use it to act from inside a handler.
    std::function<void(const std::string& kind, const eng::Collision&)> onEvent;

    // Compares the whole string, so a misspelt kind counts 0 and would let a check for "no events"
    // pass.
    int count(const std::string& kind) const {
        int n = 0;
        for (auto& e : events) n += e.kind == kind;
        return n;
    }
    // Returns null if there is no such event. The pointer leads into the vector, so a further
    // recorded event may invalidate it; read it before stepping again.
    const Event* first(const std::string& kind) const {
        for (auto& e : events)
            if (e.kind == kind) return &e;
        return nullptr;
    }

    void onCollisionEnter(const eng::Collision& c) override { add("CollisionEnter", c); }
    void onCollisionStay(const eng::Collision& c) override { add("CollisionStay", c); }
    void onCollisionExit(const eng::Collision& c) override { add("CollisionExit", c); }
    void onTriggerEnter(const eng::Collision& c) override { add("TriggerEnter", c); }
    void onTriggerStay(const eng::Collision& c) override { add("TriggerStay", c); }
    void onTriggerExit(const eng::Collision& c) override { add("TriggerExit", c); }

private:
    void add(const std::string& kind, const eng::Collision& c) {
        // A collision without an object is recorded with an empty name instead of dereferencing
        // null.
        events.push_back({kind, c.gameObject ? c.gameObject->name() : "", c, scene().physics().stepCount()});
        // The hook is optional, and calling an empty std::function would throw.
        if (onEvent) onEvent(kind, c);
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    // GoogleTest creates a new fixture object for each test, so scenes and physics state do not
    // carry over from one test to the next.
    eng::Runtime rt;

    eng::Scene& scene() { return rt.scene(); }
    eng::PhysicsWorld& world() { return rt.scene().physics(); }

    eng::SceneObject* object(const std::string& name, Vec2 at, eng::SceneObject* parent = nullptr,
                             int layer = 0) {
        eng::SceneObject* o = scene().createObject(name, parent);
        // With a parent the position is relative to it; without one it is a world position.
        if (parent) o->transform().setLocalPosition({at.x, at.y, 0});
        else o->transform().setPosition({at.x, at.y, 0});
        o->setLayer(layer);
        return o;
    }
    // A dynamic (by default) box body.
    eng::RigidBody& box(const std::string& name, Vec2 at, Vec2 size = {1, 1}, eng::RigidBody::Def def = {},
                        int layer = 0) {
        eng::SceneObject* o = object(name, at, nullptr, layer);
        auto& rb = o->addComponent<eng::RigidBody>(def);
        o->addComponent<eng::BoxCollider>(size);
        return rb;
    }
    eng::RigidBody& ball(const std::string& name, Vec2 at, float radius = 0.5f, eng::RigidBody::Def def = {},
                         int layer = 0) {
        eng::SceneObject* o = object(name, at, nullptr, layer);
        auto& rb = o->addComponent<eng::RigidBody>(def);
        o->addComponent<eng::CircleCollider>(radius);
        return rb;
    }
    // A static ground slab whose top surface is at y = top.
    eng::SceneObject* ground(float top = 0, float width = 40, int layer = 0) {
        // The slab is 1 thick, so its centre lies half a unit below the requested surface: top = 0
        // puts it at y = -0.5.
        eng::SceneObject* o = object("Ground", {0, top - 0.5f}, nullptr, layer);
        o->addComponent<eng::BoxCollider>(Vec2{width, 1});
        return o;
    }
    Recorder& record(eng::SceneObject* o) { return o->addComponent<Recorder>(); }
    Recorder& record(eng::RigidBody& rb) { return record(rb.gameObject()); }

    void commit() { scene().commit(); }
    // The tests count one iteration as 0.02 s of simulated time, so 50 steps are one second.
    void steps(int n) {
        for (int i = 0; i < n; ++i) rt.step();
    }
};

} // namespace physics_test
