#pragma once
// Small physics set-ups for the body components: free bodies without gravity (so that a
// move or an impulse shows as it is), a ground tagged "sol", and a body driver on an arm tip
// with a torso, a shield and an ability bar, reading two sticks whose inputs tests set.

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/fighters/DefendAbility.h"
#include "game/fighters/DestroyerManager.h"
#include "game/fighters/Equilibre.h"
#include "game/fighters/Jambe.h"
#include "game/fighters/Pied.h"
#include "game/fighters/PlayerDirection.h"
#include "game/fighters/StickBase.h"
#include "support/GameFixture.h"

namespace fightertest {

class BodyFixture : public testsupport::GameTest {
protected:
    eng::SceneObject* object(const std::string& name, eng::Vec2 at, eng::SceneObject* parent = nullptr) {
        eng::SceneObject* o = scene().createObject(name, parent);
        o->transform().setPosition({at.x, at.y, 0});
        return o;
    }
    eng::RigidBody& freeBody(const std::string& name, eng::Vec2 at, float mass = 1, eng::SceneObject* parent = nullptr) {
        eng::SceneObject* o = object(name, at, parent);
        eng::RigidBody::Def def;
        def.mass = mass;
        def.gravityScale = 0;
        def.angularDrag = 0;
        auto& rb = o->addComponent<eng::RigidBody>(def);
        o->addComponent<eng::CircleCollider>(0.2f);
        return rb;
    }
    // A static slab whose top is at y = 0.
    eng::SceneObject* ground(const char* tag = game::tags::Ground) {
        eng::SceneObject* g = object("Ground", {0, -0.5f});
        g->setTag(tag);
        g->setLayer(game::layers::Ground);
        g->addComponent<eng::RigidBody>(eng::RigidBody::Def{eng::BodyType::Static});
        g->addComponent<eng::BoxCollider>(eng::Vec2{40, 1});
        return g;
    }
    void commit() { scene().commit(); }
};

// A body driver with everything it can use. Nothing is jointed: the arm tip and the torso
// float free, so the tip's move and the torso's impulse can be read off exactly.
class DriverFixture : public BodyFixture {
protected:
    game::GameManager* gm = nullptr;
    game::LeftJoystick* left = nullptr;
    game::RightJoystick* right = nullptr;
    eng::RigidBody* tip = nullptr;
    eng::RigidBody* torso = nullptr;
    eng::SceneObject* shield = nullptr;
    game::DefendAbility* shieldBody = nullptr;
    game::DestroyerManager* shieldTimer = nullptr;
    eng::SpriteRenderer* bar = nullptr;
    game::PlayerDirection* driver = nullptr;

    static constexpr float kTorsoMass = 2.5f;

    void SetUp() override {
        gm = &makeGameManager();
        scene().createObject(game::names::SoundEffect)->addComponent<eng::AudioSource>();
        left = &scene().createObject(game::names::LeftJoystick)->addComponent<game::LeftJoystick>();
        right = &scene().createObject(game::names::RightJoystick)->addComponent<game::RightJoystick>();
    }

    game::PlayerDirection& makeDriver(bool red = false) {
        torso = &freeBody("Torse", {0, 2}, kTorsoMass);
        tip = &freeBody(red ? game::names::Red.armTip : game::names::Blue.armTip, {1, 3}, 0.4f);
        shield = object("Bouclier", {5, 5});
        shieldBody = &shield->addComponent<game::DefendAbility>();
        shieldTimer = &shield->addComponent<game::DestroyerManager>();
        shield->setActive(false);
        bar = &object("AbilityBarre", {0, 4})->addComponent<eng::SpriteRenderer>();
        driver = &tip->object().addComponent<game::PlayerDirection>();
        driver->PlayerOneOrTwo = red;
        driver->speed = 10;
        driver->rb = tip;
        driver->leftJoystick = left;
        driver->rightJoystick = right;
        driver->RelativeCorpsPoint = torso;
        driver->Shield = shield;
        driver->AbilityBarre = bar;
        driver->PowerJump = rt.audio().clip("powerjump");
        driver->PowerBlock = rt.audio().clip("powerblock");
        commit();
        return *driver;
    }

    // Holds a stick as a finger would.
    static void hold(game::StickBase& s, eng::Vec2 v) {
        s.inputVector = {v.x, v.y, 0};
        s.IsTouching = true;
    }
    // One step with the feet on the ground (they refresh the grounded timer every step).
    void groundedStep() {
        driver->ColTime = 100;
        rt.step();
    }
};

} // namespace fightertest
