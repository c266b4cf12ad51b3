#pragma once
// The small scene of the shooter tests: a configuration of a two-player match (blue reads the
// left stick, red the right one), the sticks, a switched-off red body driver, and helpers that
// make a weapon body, projectiles and a pool the way the fight scene has them (free bodies,
// switched off until fired).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/ObjectPool.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/fighters/PlayerDirection.h"
#include "game/fighters/StickBase.h"
#include "game/fighters/WeaponCollisionManager.h"
#include "support/GameFixture.h"

namespace shooters {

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
        scene().createObject(game::names::Red.armTip)->addComponent<game::PlayerDirection>().setEnabled(false);
        scene().commit();
    }

    // The stick of a side held at full reach along `v` (a unit direction), or let go.
    game::StickBase& stick(bool red) { return red ? static_cast<game::StickBase&>(*right) : *left; }
    void hold(eng::Vec2 v, bool red = false) {
        stick(red).inputVector = {v.x * 0.25f, v.y * 0.25f, 0};
        stick(red).IsTouching = true;
    }
    void letGo(bool red = false) {
        stick(red).inputVector = {};
        stick(red).IsTouching = false;
    }
    // Held for `holdSteps` (the power arms), then let go: the release is read in the step after.
    void pushAndRelease(eng::Vec2 v, int holdSteps = 2, bool red = false) {
        hold(v, red);
        steps(holdSteps);
        letGo(red);
        steps(1);
    }

    // A weapon body without gravity, hanging from nothing: it moves only as the weapon drives it.
    eng::SceneObject* weaponBody(const char* name, eng::Color colour = eng::Color::white(), float mass = 0.5f) {
        eng::SceneObject* o = scene().createObject(name);
        o->setLayer(game::layers::BlueWeapon);
        o->addComponent<eng::RigidBody>(eng::RigidBody::Def{eng::BodyType::Dynamic, mass, 0.0f});
        o->addComponent<eng::SpriteRenderer>(eng::Shape::rect({0.3f, 1.5f}), colour);
        o->addComponent<eng::BoxCollider>(eng::Vec2{0.3f, 1.5f});
        return o;
    }
    // A projectile far from everything (no gravity, no collider to meet anything with), with a
    // hit component unless asked not to; switched off.
    eng::SceneObject* projectile(const char* name, float mass = 0.1f, bool hits = true) {
        eng::SceneObject* o = scene().createObject(name);
        o->setLayer(game::layers::BlueWeapon);
        o->addComponent<eng::RigidBody>(eng::RigidBody::Def{eng::BodyType::Dynamic, mass, 0.0f});
        if (hits) o->addComponent<game::WeaponCollisionManager>().DAMAGE = 0.01f;
        o->setActive(false);
        return o;
    }
    eng::ObjectPool pool(int n, float mass = 0.1f, bool hits = true) {
        std::vector<eng::SceneObject*> objects;
        for (int i = 0; i < n; ++i) objects.push_back(projectile("Balle", mass, hits));
        return eng::ObjectPool(std::move(objects));
    }

    static eng::RigidBody& body(eng::SceneObject* o) { return *o->getComponent<eng::RigidBody>(); }
    // The direction of a velocity, in degrees from +x.
    static float heading(eng::Vec2 v) { return std::atan2(v.y, v.x) * 57.29578f; }
};

} // namespace shooters
