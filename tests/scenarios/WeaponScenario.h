#pragma once
// The fixture of the weapon scenario tests: the real fight scene, headless, with the weapons,
// arena and seed a test asks for, both sides played on scripted sticks (or red by the AI), and
// read-backs of what a weapon's power did: where things are, the health bars, and the round's
// tally of powers fired, damaging contacts and health taken per side.
//
//   class KatanaScenario : public weaponscenario::WeaponScenario {};
//   TEST_F(KatanaScenario, ...) {
//       boot({.blue = 14, .red = 1});
//       pastTheOpening();
//       auto& katana = driver<game::katana>(Side::Blue);
//       pushAndRelease(Side::Blue, {1, 0});
//       ...
//   }
//
// One frame is one physics step (0.02 s). A stick pushed in a frame is read by the weapons in
// the next one (the sticks take the device input in their per-frame hook).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/QuickStart.h"
#include "content/Scenes.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "game/SceneNames.h"
#include "game/match/GameManager.h"
#include "game/match/RoundLog.h"
#include "game/match/barre.h"
#include "game/weapons/WeaponManager.h"
#include "support/GameFixture.h"

namespace weaponscenario {

enum class Side { Blue, Red };

struct Fight {
    int blue = 1;             // catalogue numbers (0: drawn)
    int red = 1;
    int arena = 0;            // flat ground with spikes at both ends
    uint64_t seed = 1;
    bool healthBars = true;
    bool redIsAi = false;     // else a second player on its own scripted stick
    int aiLevel = 1;
};

class WeaponScenario : public testsupport::GameTest {
protected:
    // The opening freeze of a fight (the bootstrap's count), in physics steps.
    static constexpr int kOpeningSteps = 50;

    game::GameManager* gm = nullptr;
    game::WeaponManager* manager = nullptr;

    void SetUp() override { content::registerScenes(rt); }

    // Starts the fight as the menu would and steps until its weapons are out.
    void boot(const Fight& s) {
        rt.random().setSeed(s.seed);
        content::FightSetup f;
        f.onePlayer = s.redIsAi;
        f.aiLevel = s.aiLevel;
        f.weaponBlue = s.blue;
        f.weaponRed = s.red;
        f.map = s.arena;
        f.healthBars = s.healthBars;
        content::startFight(rt, f);
        step(2);
        ASSERT_EQ(scene().buildIndex(), content::kFightScene);
        gm = game::GameManager::instance;
        manager = scene().findObjectOfType<game::WeaponManager>(true);
        ASSERT_NE(manager, nullptr);
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) rt.frame(0.02f);
    }
    // Steps until the fighters are free to move (and a little more).
    void pastTheOpening() { step(kOpeningSteps + 10); }
    // Steps until the weapons may fire: more than 100 steps into the fight.
    void pastTheArming() { step(110); }

    // ---- sticks: a unit direction at full reach, held; released
    void push(Side side, eng::Vec2 direction) { rt.input().setDeviceStick(index(side), {direction, true}); }
    void release(Side side) { rt.input().setDeviceStick(index(side), {{}, false}); }
    // Pushes for `holdSteps`, then lets go and steps once: the release is read in that step.
    void pushAndRelease(Side side, eng::Vec2 direction, int holdSteps = 3) {
        push(side, direction);
        step(holdSteps);
        release(side);
        step(1);
    }

    // ---- what there is
    // Object `k` (0 or 1, in the row's activation order) of the side's weapon.
    eng::SceneObject* weapon(Side side, int k = 0) const {
        const int n = number(side);
        if (n < 1) return nullptr;
        const game::WeaponManager::Row& row = game::WeaponManager::row(n);
        game::WeaponManager::Slot slot = (side == Side::Red ? row.red : row.blue)[k];
        return slot ? manager->*slot : nullptr;
    }
    // The catalogue number the side fights with (its pick when it was drawn).
    int number(Side side) const {
        const int configured = side == Side::Red ? gm->weaponR : gm->weaponB;
        if (configured != 0) return configured;
        const int pick = side == Side::Red ? manager->Choose2 : manager->Choose1;
        return pick == game::WeaponManager::kNoPick ? 0 : pick + 1;
    }
    // The side's weapon component of type T (on either object of its row).
    template <class T> T& driver(Side side) const {
        for (int k = 0; k < 2; ++k)
            if (eng::SceneObject* o = weapon(side, k))
                if (T* t = o->getComponent<T>()) return *t;
        ADD_FAILURE() << "the weapon has no such component";
        std::abort();
    }
    const game::names::Side& names(Side side) const {
        return side == Side::Red ? game::names::Red : game::names::Blue;
    }
    eng::SceneObject& part(Side side, const char* name) const {
        eng::SceneObject* o = scene().findIncludingInactive(name);
        if (!o) {
            ADD_FAILURE() << "no object " << name << " for side " << int(side);
            std::abort();
        }
        return *o;
    }
    eng::Vec2 position(const eng::SceneObject& o) const { return o.transform().position().xy(); }
    eng::Vec2 headPosition(Side side) const { return position(part(side, names(side).head)); }
    eng::Vec2 weaponPosition(Side side, int k = 0) const { return position(*weapon(side, k)); }

    // Every rigid body of the side's fighter, its weapon included.
    std::vector<eng::RigidBody*> bodies(Side side) const {
        return part(side, names(side).root).getComponentsInChildren<eng::RigidBody>();
    }
    // Moves the side's whole fighter by `by` and holds it there (a target that does not flinch).
    void pinFighter(Side side, eng::Vec2 by) {
        for (eng::RigidBody* rb : bodies(side)) {
            rb->transform().setPosition(rb->transform().position() + eng::Vec3(by.x, by.y, 0));
            rb->setConstraints(eng::FreezeAll);
        }
    }

    // ---- what happened
    float hp(Side side) const { return part(side, names(side).healthBar).getComponent<game::barre>()->Hp; }
    // The round's tally of the side's weapon: powers fired, damaging contacts, health taken.
    const game::SideTally& tally(Side side) const { return game::RoundLog::tally[side == Side::Red ? 1 : 0]; }

private:
    static int index(Side side) { return side == Side::Red ? 1 : 0; }
    eng::Scene& scene() const { return const_cast<eng::Runtime&>(rt).scene(); }
};

} // namespace weaponscenario
