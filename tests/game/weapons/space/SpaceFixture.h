#pragma once
// Small scenes for the space family: a fighter of three hinged parts (torso, head, leg) on its
// side's body layer under its root, ground and walls to land on and run into, and what the
// teleports need of the match (the configuration, the sound source). Bodies float (no gravity)
// unless a test asks for it, so a move shows exactly.

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/fighters/StickBase.h"
#include "game/match/GameManager.h"
#include "game/weapons/WeaponFrame.h"
#include "support/GameFixture.h"

namespace spacetest {

struct MiniFighter {
    eng::SceneObject* root = nullptr;
    eng::RigidBody* torso = nullptr;
    eng::RigidBody* head = nullptr;
    eng::RigidBody* leg = nullptr;
    std::vector<eng::RigidBody*> bodies;
    std::vector<eng::Collider*> colliders;

    std::vector<eng::Vec2> positions() const {
        std::vector<eng::Vec2> out;
        for (eng::RigidBody* b : bodies) out.push_back(b->position());
        return out;
    }
    bool anyColliderEnabled() const {
        for (eng::Collider* c : colliders)
            if (c->enabled()) return true;
        return false;
    }
    bool everyColliderEnabled() const {
        for (eng::Collider* c : colliders)
            if (!c->enabled()) return false;
        return true;
    }
};

class SpaceFixture : public testsupport::GameTest {
protected:
    eng::AudioSource* sound = nullptr;
    game::GameManager* gm = nullptr;
    game::LeftJoystick* left = nullptr;
    game::RightJoystick* right = nullptr;

    void SetUp() override {
        gm = &makeGameManager();
        gm->OnePlayer = false;   // blue reads the left stick
        sound = &scene().createObject(game::names::SoundEffect)->addComponent<eng::AudioSource>();
        left = &scene().createObject(game::names::LeftJoystick)->addComponent<game::LeftJoystick>();
        right = &scene().createObject(game::names::RightJoystick)->addComponent<game::RightJoystick>();
        scene().commit();
    }

    // A weapon body floating at `at` (no gravity), with a collider.
    eng::RigidBody& weaponBody(const char* name, eng::Vec2 at, float mass = 0.4f) {
        eng::SceneObject* o = scene().createObject(name);
        o->transform().setPosition({at.x, at.y, 0});
        eng::RigidBody::Def def;
        def.mass = mass;
        def.gravityScale = 0;
        def.angularDrag = 0;
        auto& rb = o->addComponent<eng::RigidBody>(def);
        o->addComponent<eng::BoxCollider>(eng::Vec2{0.3f, 1.5f});
        return rb;
    }
    void wire(game::WeaponFrame& w) {
        w.leftJoystick = left;
        w.rightJoystick = right;
    }
    // Blue's stick: held at `v` (full reach is 0.25), or let go.
    void hold(eng::Vec2 v) {
        left->inputVector = {v.x, v.y, 0};
        left->IsTouching = true;
    }
    void release() {
        left->inputVector = {};
        left->IsTouching = false;
    }
    // Pushes at full reach along `d` and lets go: the release is read in the last step.
    void pushAndRelease(eng::Vec2 d = {1, 0}) {
        hold(d * 0.25f);
        step(2);
        release();
        step();
    }

    // A fighter standing with its feet at `feet`: the torso 2 units up, the head 3, the leg 0.7.
    MiniFighter fighter(bool red, eng::Vec2 feet, float gravity = 0) {
        const game::names::Side& n = game::names::side(red);
        MiniFighter f;
        f.root = scene().createObject(n.root);
        f.root->setLayer(game::layers::parts(red));
        auto part = [&](const char* name, eng::Vec2 at, eng::Vec2 box) -> eng::RigidBody& {
            eng::SceneObject* o = scene().createObject(name, f.root);
            o->setLayer(game::layers::parts(red));
            o->transform().setPosition({feet.x + at.x, feet.y + at.y, 0});
            eng::RigidBody::Def def;
            def.mass = 1;
            def.gravityScale = gravity;
            def.angularDrag = 0;
            auto& rb = o->addComponent<eng::RigidBody>(def);
            f.colliders.push_back(&o->addComponent<eng::BoxCollider>(box));
            f.bodies.push_back(&rb);
            return rb;
        };
        f.torso = &part(n.torso, {0, 2}, {0.4f, 1.2f});
        f.head = &part(n.head, {0, 3}, {0.5f, 0.5f});
        f.leg = &part("Jambe", {0, 0.7f}, {0.3f, 1.4f});
        hinge(*f.head, *f.torso, {0, -0.3f});
        hinge(*f.leg, *f.torso, {0, 0.7f});
        return f;
    }
    static void hinge(eng::RigidBody& child, eng::RigidBody& parent, eng::Vec2 anchor) {
        auto& h = child.object().addComponent<eng::HingeJoint>();
        h.setConnectedBody(&parent);
        h.setAnchor(anchor);
    }
    // A static block of ground on layer 10 (tag "sol"), centred at `centre`.
    eng::SceneObject* block(const char* name, eng::Vec2 centre, eng::Vec2 size) {
        eng::SceneObject* g = scene().createObject(name);
        g->setTag(game::tags::Ground);
        g->setLayer(game::layers::Ground);
        g->transform().setPosition({centre.x, centre.y, 0});
        g->addComponent<eng::RigidBody>(eng::RigidBody::Def{eng::BodyType::Static});
        g->addComponent<eng::BoxCollider>(size);
        return g;
    }
    // Ground whose top is at y = 0, 60 wide, 3 deep.
    eng::SceneObject* ground() { return block("Ground", {0, -1.5f}, {60, 3}); }

    void commit() { scene().commit(); }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) rt.step();
    }
    int sounds() { return rt.audio().oneShotsPlayed(); }
};

} // namespace spacetest
