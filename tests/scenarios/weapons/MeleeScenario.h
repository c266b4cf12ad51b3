#pragma once
// What the scenarios of the hammer, yoyo, boots and lance share on top of the weapon scenario
// fixture.

#include "engine/physics/RigidBody.h"
#include "scenarios/WeaponScenario.h"

namespace weaponscenario {

class MeleeScenario : public WeaponScenario {
protected:
    // Pushes along `aim` for `holdSteps` and lets go; the weapon has read the release after it.
    void pushAndFire(Side side, eng::Vec2 aim, int holdSteps = 4) { pushAndRelease(side, aim, holdSteps); }
    // Moves the side's whole fighter by `by`, at rest and free to move (unlike pinFighter).
    void moveFighter(Side side, eng::Vec2 by) {
        for (eng::RigidBody* rb : bodies(side)) {
            rb->transform().setPosition(rb->transform().position() + eng::Vec3(by.x, by.y, 0));
            rb->setVelocity({});
        }
    }
};

} // namespace weaponscenario
