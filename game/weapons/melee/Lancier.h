#pragma once
// The spear thrower (catalogue row 24, the spear). The stick drives the arm that holds the
// spear (`Bras`) forward and the other arm (`AutreBras`, free at the elbow) back, with the
// direction the previous step left. Its power hit throws a spear (`Montagne`) from where the
// held one is, along the last aim, with an impulse of 25; the cool-down is 200 steps.

#include "game/weapons/SymbolWeapon.h"

namespace game {

class Lancier : public SymbolWeapon {
public:
    static constexpr int kCooldown = 200;
    static constexpr float kThrow = 25;   // impulse of the thrown spear, along the power vector

    eng::SceneObject* Montagne = nullptr;   // the spear thrown
    eng::RigidBody* Bras = nullptr;         // the arm, steered forward
    eng::RigidBody* AutreBras = nullptr;    // the other arm, pushed back
    float ReculLance = 0;                   // that recoil factor
    bool StopContinue = false;              // not read
    eng::RigidBody* Corps = nullptr;        // not read

protected:
    void start() override;
    void fixedUpdate() override;
    void steerWeapon() override;

private:
    void powerHit();
};

} // namespace game
