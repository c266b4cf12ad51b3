#pragma once
// What the scenarios of the melee weapons with a readiness symbol share: blue fights with the
// weapon under test against red's sword, which is put away so that only blue's power decides
// what red meets; the stick is aimed, let go, and the steps run until the power has fired.

#include <gtest/gtest.h>

#include "scenarios/WeaponScenario.h"

namespace weaponscenario {

class SymbolScenario : public WeaponScenario {
protected:
    // Blue's weapon `number` against an unarmed red, past the opening and the first 100 steps.
    void fight(int number) {
        boot({.blue = number, .red = 1});
        weapon(Side::Red)->setActive(false);
        pastTheOpening();
        pastTheArming();
    }
    // Holds the stick along `aim` for `holdSteps`, lets go and steps until the power has fired
    // (the weapons read a stick one step after it moves): the step of the power is the last one.
    void aimAndRelease(eng::Vec2 aim, int holdSteps = 30) {
        const int before = tally(Side::Blue).powers;
        push(Side::Blue, aim);
        step(holdSteps);
        release(Side::Blue);
        for (int i = 0; i < 3 && tally(Side::Blue).powers == before; ++i) step(1);
        ASSERT_EQ(tally(Side::Blue).powers, before + 1) << "the release fired the power";
    }
    // Moves the side's whole fighter by `by`, free to move on (not pinned).
    void moveFighter(Side side, eng::Vec2 by) {
        for (eng::RigidBody* rb : bodies(side)) rb->transform().setPosition(rb->transform().position() + eng::Vec3(by.x, by.y, 0));
    }
    eng::Vec2 torsoPosition(Side side) const { return position(part(side, names(side).torso)); }
};

} // namespace weaponscenario
