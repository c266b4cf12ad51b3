#pragma once
// A weapon driven by the common frame alone: it steers its body with the stick and arms and
// releases like every weapon, but has no power move. Weapons whose own component is not
// written yet swing and hit with this one.

#include "game/weapons/WeaponFrame.h"

namespace game {

class PlainWeapon : public WeaponFrame {
public:
    eng::Vec2 Power;   // the last non-zero direction

protected:
    void start() override { frameStart(true); }
    void fixedUpdate() override;
};

} // namespace game
