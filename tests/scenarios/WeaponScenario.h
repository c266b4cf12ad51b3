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
// A weapon no catalogue row uses is fought with by name (`.blueComponent = "whip"`): the side's
// row is built and switched off again, and the component takes its place, as a practice fight
// will put it in a fighter's hands.
//
// One frame is one physics step (0.02 s). A stick pushed in a frame is read by the weapons in
// the next one (the sticks take the device input in their per-frame hook).

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/QuickStart.h"
#include "content/Scenes.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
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
    bool demo = false;        // the AI plays blue too (and red, whatever redIsAi says)
    int blueAiLevel = 1;
    const char* blueComponent = nullptr;   // a weapon no row uses, by name, instead of the row's
    const char* redComponent = nullptr;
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
        f.demo = s.demo;
        f.blueAiLevel = s.blueAiLevel;
        content::startFight(rt, f);
        step(2);
        ASSERT_EQ(scene().buildIndex(), content::kFightScene);
        gm = game::GameManager::instance;
        manager = scene().findObjectOfType<game::WeaponManager>(true);
        ASSERT_NE(manager, nullptr);
        fight_ = s;
        if (s.blueComponent) fightWith(Side::Blue, s.blueComponent);
        if (s.redComponent) fightWith(Side::Red, s.redComponent);
    }
    // Steps on (at most `budget` steps) until the round is decided and the fight scene is
    // loaded for the next one, whose weapons are out; the sides get their weapons by name
    // again. False when the budget runs out first.
    bool nextRound(int budget) {
        const int loads = rt.scenes().loadCount();
        for (int i = 0; i < budget && rt.scenes().loadCount() == loads; ++i) step(1);
        if (rt.scenes().loadCount() == loads) return false;
        components_ = {};   // gone with the old scene
        step(1);
        gm = game::GameManager::instance;
        manager = scene().findObjectOfType<game::WeaponManager>(true);
        if (!manager) return false;
        if (fight_.blueComponent) fightWith(Side::Blue, fight_.blueComponent);
        if (fight_.redComponent) fightWith(Side::Red, fight_.redComponent);
        return true;
    }
    // The side fights with the weapon component called `name` that no row uses, in place of
    // its row's weapon.
    void fightWith(Side side, const char* name) {
        for (int k = 0; k < 2; ++k)
            if (eng::SceneObject* o = rowWeapon(side, k)) o->setActive(false);
        ASSERT_TRUE(manager->buildComponent) << "the fight scene builds weapons by name";
        std::vector<eng::SceneObject*>& objects = components_[size_t(index(side))];
        objects = manager->buildComponent(*manager, name, side == Side::Red);
        ASSERT_FALSE(objects.empty()) << name << " is built by name";
        for (eng::SceneObject* o : objects) o->setActive(true);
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
    // Pushes for `holdSteps`, then lets go and steps twice: the sticks take the release in the
    // first step's frame, the weapons read it in the second (their power fires in it).
    void pushAndRelease(Side side, eng::Vec2 direction, int holdSteps = 3) {
        push(side, direction);
        step(holdSteps);
        release(side);
        step(2);
    }

    // ---- what there is
    // Object `k` (0 or 1, in the row's activation order) of the side's weapon; of the component
    // it fights with by name, in its builder's order.
    eng::SceneObject* weapon(Side side, int k = 0) const {
        const auto& byName = components_[size_t(index(side))];
        if (!byName.empty()) return size_t(k) < byName.size() ? byName[size_t(k)] : nullptr;
        return rowWeapon(side, k);
    }
    eng::SceneObject* rowWeapon(Side side, int k) const {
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
    // The side's weapon component of type T (on either object of its weapon).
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

    // ---- what a player sees
    // The fight drawn at w x h into the PNG `path`, as the screen shows it now.
    void screenshot(const std::string& path, int w, int h) {
        const int oldW = rt.screenWidth(), oldH = rt.screenHeight();
        rt.setScreenSize(w, h);
        std::unique_ptr<eng::Renderer> r = eng::Renderer::createOffscreen(w, h, rt);
        ASSERT_NE(r, nullptr);
        rt.setRenderer(r.get());
        step(1);   // the camera and the canvas take the screen's shape
        r->render();
        EXPECT_TRUE(r->saveScreenshot(path)) << path;
        rt.setRenderer(nullptr);
        rt.setScreenSize(oldW, oldH);
    }

private:
    static int index(Side side) { return side == Side::Red ? 1 : 0; }
    std::array<std::vector<eng::SceneObject*>, 2> components_;
    Fight fight_;
    eng::Scene& scene() const { return const_cast<eng::Runtime&>(rt).scene(); }
};

} // namespace weaponscenario
