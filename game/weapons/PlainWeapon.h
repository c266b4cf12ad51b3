#pragma once
// A weapon driven by the common frame alone: it steers its body with the stick and arms and
// releases like every weapon, but has no power move. Weapons whose own component is not
// written yet swing and hit with this one. A weapon of two objects has one driver, on its
// first object, which steers the second object's body too (`companion`): a release is one
// release, whatever the weapon is made of.

#include "game/weapons/WeaponFrame.h"

namespace game {

class PlainWeapon : public WeaponFrame {
public:
    eng::RigidBody* companion = nullptr;   // the weapon's second object, steered alike

protected:
    void start() override { frameStart(true); }
    void fixedUpdate() override;
};

} // namespace game
