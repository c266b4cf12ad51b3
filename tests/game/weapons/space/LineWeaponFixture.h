#pragma once
// The smallest scene the line weapons (the hook, the brush and its ink, the boomerang) need:
// the configuration of a two-player match, the blue stick, and the blue arm tip "bout" as a
// kinematic body the tests move by hand. Objects are built at rest, without gravity unless a
// test asks for it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Collision.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/SceneNames.h"
#include "game/fighters/StickBase.h"
#include "support/GameFixture.h"

namespace linetest {

// Names a table's case by its `name` field.
struct ByName {
    template <class P> std::string operator()(const ::testing::TestParamInfo<P>& info) const { return info.param.name; }
};

class LineWeaponTest : public testsupport::GameTest {
protected:
    game::GameManager* gm = nullptr;
    game::LeftJoystick* left = nullptr;
    eng::SceneObject* arm = nullptr;
    eng::RigidBody* armBody = nullptr;

    void SetUp() override {
        gm = &makeGameManager();
        gm->OnePlayer = false;   // blue reads the left stick
        left = &scene().createObject(game::names::LeftJoystick)->addComponent<game::LeftJoystick>();
        scene().createObject(game::names::RightJoystick)->addComponent<game::RightJoystick>();
        arm = scene().createObject(game::names::Blue.armTip);
        armBody = &arm->addComponent<eng::RigidBody>(eng::RigidBody::Def{eng::BodyType::Kinematic});
        scene().commit();
    }

    // A dynamic body of `mass` at `at`, with a box collider of `size`.
    eng::SceneObject* body(const std::string& name, eng::Vec2 at, float mass = 0.45f, eng::Vec2 size = {0.2f, 1},
                           eng::SceneObject* parent = nullptr) {
        eng::SceneObject* o = scene().createObject(name, parent);
        o->transform().setPosition({at.x, at.y, 0});
        eng::RigidBody::Def def{eng::BodyType::Dynamic, mass};
        def.gravityScale = 0;
        o->addComponent<eng::RigidBody>(def);
        o->addComponent<eng::BoxCollider>(size);
        return o;
    }
    // A static block tagged `tag` on `layer`.
    eng::SceneObject* block(const std::string& name, eng::Vec2 at, eng::Vec2 size, const char* tag, int layer) {
        eng::SceneObject* o = scene().createObject(name);
        o->setTag(tag);
        o->setLayer(layer);
        o->transform().setPosition({at.x, at.y, 0});
        o->addComponent<eng::RigidBody>(eng::RigidBody::Def{eng::BodyType::Static});
        o->addComponent<eng::BoxCollider>(size);
        return o;
    }
    // A contact with `other` as the physics would report it, at `point`.
    static eng::Collision touching(eng::SceneObject& other, eng::Vec2 point = {}) {
        eng::Collision c;
        c.gameObject = c.bodyObject = &other;
        c.rigidbody = other.getComponent<eng::RigidBody>();
        c.collider = other.getComponent<eng::Collider>();
        c.points[0] = point;
        c.pointCount = 1;
        return c;
    }

    void hold(eng::Vec2 v) {
        left->inputVector = {v.x * game::StickBase::kReach, v.y * game::StickBase::kReach, 0};
        left->IsTouching = true;
    }
    void release() {
        left->inputVector = {};
        left->IsTouching = false;
    }
    // Pushes `v` for two steps and lets go: the weapon fires in the release step.
    void pushAndRelease(eng::Vec2 v) {
        hold(v);
        steps(2);
        release();
        steps(1);
    }
    void placeArm(eng::Vec2 at) { arm->transform().setPosition({at.x, at.y, 0}); }
    eng::Vec2 armAt() const { return arm->transform().position().xy(); }
};

} // namespace linetest
