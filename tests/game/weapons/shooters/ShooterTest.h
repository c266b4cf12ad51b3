#pragma once
// The small scene the shooters' unit tests build on: the configuration of a two-player match,
// the two sticks (blue plays the left one), the sound effects' source, no gravity, and helpers
// for bodies and whole frames (a frame is one physics step and the frame's hooks).

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Collision.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/SceneNames.h"
#include "game/fighters/StickBase.h"
#include "support/GameFixture.h"

namespace shootertest {

class ShooterTest : public testsupport::GameTest {
protected:
    game::GameManager* gm = nullptr;
    game::LeftJoystick* left = nullptr;
    game::RightJoystick* right = nullptr;

    void SetUp() override {
        gm = &makeGameManager();
        gm->OnePlayer = false;
        left = &scene().createObject(game::names::LeftJoystick)->addComponent<game::LeftJoystick>();
        right = &scene().createObject(game::names::RightJoystick)->addComponent<game::RightJoystick>();
        scene().createObject(game::names::SoundEffect)->addComponent<eng::AudioSource>();
        scene().physics().setGravity({0, 0});
        scene().commit();
    }

    // Blue's stick held at full reach towards `v` (a unit direction), or let go.
    void hold(eng::Vec2 v) {
        left->inputVector = {v.x * 0.25f, v.y * 0.25f, 0};
        left->IsTouching = true;
    }
    void release() {
        left->inputVector = {};
        left->IsTouching = false;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame(0.02f);
    }

    // A body with a box collider at `at`, on `layer`, tagged `tag`.
    eng::SceneObject* block(const char* name, eng::Vec2 at, eng::Vec2 size, int layer = 0, const char* tag = "",
                            eng::BodyType type = eng::BodyType::Static) {
        eng::SceneObject* o = scene().createObject(name);
        o->setLayer(layer);
        o->setTag(tag);
        o->transform().setPosition({at.x, at.y, 0});
        o->addComponent<eng::RigidBody>(eng::RigidBody::Def{type, 1.0f, 0.0f});
        o->addComponent<eng::BoxCollider>(size);
        scene().commit();
        return o;
    }
    // What a contact callback receives when `other` is touched.
    static eng::Collision touching(eng::SceneObject* other) {
        eng::Collision c;
        c.gameObject = c.bodyObject = other;
        return c;
    }

    // A contact (or a trigger contact) of `other` told to `c`, as the physics layer tells it.
    static void contact(eng::Component& c, eng::SceneObject* other) { c.onCollisionEnter(touching(other)); }
    static void triggerContact(eng::Component& c, eng::SceneObject* other) { c.onTriggerEnter(touching(other)); }

    int played() { return rt.audio().oneShotsPlayed(); }
    const std::string& lastPlayed() { return rt.audio().lastClipPlayed(); }
};

} // namespace shootertest
