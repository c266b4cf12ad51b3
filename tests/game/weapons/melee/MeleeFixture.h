#pragma once
// The small scene the tests of the melee weapons with a readiness symbol build on: a two-player
// configuration (blue reads the left stick), both sticks, a weapon object of a body without
// gravity and a box, with its symbol as a child, and free bodies for the arms, the torso and the
// power objects. Steps are physics steps (0.02 s).

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/fighters/PlayerDirection.h"
#include "game/fighters/StickBase.h"
#include "game/match/RoundLog.h"
#include "game/weapons/SymbolWeapon.h"
#include "support/GameFixture.h"

namespace meleetest {

// A stick at full reach, as the sticks report it.
inline constexpr float kReach = 0.25f;
// A power needs more than 100 steps of fight.
inline constexpr int kArmed = 101;

class MeleeTest : public testsupport::GameTest {
protected:
    game::GameManager* gm = nullptr;
    game::LeftJoystick* left = nullptr;
    game::RightJoystick* right = nullptr;
    eng::SceneObject* weaponObject = nullptr;
    eng::RigidBody* weaponBody = nullptr;
    eng::SpriteRenderer* symbol = nullptr;

    void SetUp() override {
        gm = &makeGameManager();
        gm->OnePlayer = false;
        left = &scene().createObject(game::names::LeftJoystick)->addComponent<game::LeftJoystick>();
        right = &scene().createObject(game::names::RightJoystick)->addComponent<game::RightJoystick>();
        auto* bout2 = scene().createObject(game::names::Red.armTip);
        bout2->addComponent<game::PlayerDirection>().setEnabled(false);
        // As in the duel: a side's weapon pieces (and what its powers put out) never meet.
        scene().physics().setLayersCollide(game::layers::BlueWeapon, game::layers::BlueWeapon, false);
        scene().commit();
    }

    // A free body of `mass` without gravity at `at`, with a small box.
    eng::RigidBody& body(const char* name, eng::Vec2 at = {}, float mass = 1, eng::SceneObject* parent = nullptr) {
        eng::SceneObject* o = scene().createObject(name, parent);
        o->transform().setPosition({at.x, at.y, 0});
        auto& rb = o->addComponent<eng::RigidBody>(eng::RigidBody::Def{eng::BodyType::Dynamic, mass, 0.0f});
        o->addComponent<eng::BoxCollider>(eng::Vec2{0.2f, 0.2f});
        return rb;
    }

    // The weapon object with its symbol, and the weapon component W on it; `wire` sets its
    // references before the first step.
    template <class W, class Wire> W& build(bool red, Wire&& wire) {
        weaponObject = scene().createObject(red ? "Arme2" : "Arme1");
        weaponObject->setLayer(game::layers::weapon(red));
        weaponObject->setTag(game::tags::Weapon);
        weaponBody = &weaponObject->addComponent<eng::RigidBody>(eng::RigidBody::Def{eng::BodyType::Dynamic, 0.5f, 0.0f});
        weaponObject->addComponent<eng::BoxCollider>(eng::Vec2{0.2f, 2.0f});
        eng::SceneObject* s = scene().createObject("symboleUlt", weaponObject);
        s->setTag(game::tags::Weapon);   // as the builder tags it
        symbol = &s->addComponent<eng::SpriteRenderer>(eng::Shape::circle(0.3f), eng::Color{0.5f, 0.5f, 0.5f, 1});
        W& w = weaponObject->addComponent<W>();
        w.PlayerOneOrTwo = red;
        w.isBlue = !red;
        w.leftJoystick = left;
        w.rightJoystick = right;
        w.symboleUlt = symbol;
        wire(w);
        scene().commit();
        return w;
    }
    template <class W> W& build(bool red = false) {
        return build<W>(red, [](W&) {});
    }

    void hold(eng::Vec2 unit, bool red = false) {
        game::StickBase* s = red ? static_cast<game::StickBase*>(right) : left;
        s->inputVector = {unit.x * kReach, unit.y * kReach, 0};
        s->IsTouching = true;
    }
    void release(bool red = false) {
        game::StickBase* s = red ? static_cast<game::StickBase*>(right) : left;
        s->inputVector = {};
        s->IsTouching = false;
    }
    // Pushes `unit` for three steps and lets go: the power fires in the release step, the last
    // one stepped here.
    void pushAndRelease(eng::Vec2 unit, bool red = false) {
        hold(unit, red);
        steps(3);
        release(red);
        steps(1);
    }
    // Past the first 100 steps, then a push and a release: the power fires in the last step.
    void fire(eng::Vec2 unit = {1, 0}, bool red = false) {
        steps(kArmed);
        pushAndRelease(unit, red);
    }
    int powers(bool red = false) const { return game::RoundLog::tally[red ? 1 : 0].powers; }
};

} // namespace meleetest
